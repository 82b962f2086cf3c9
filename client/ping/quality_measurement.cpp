/*
 * Finds a direct ping for one connection by trying up to three sources in turn, then emits the
 * outcome through finished. start() looks for the datacenter that contains the server's address
 * and asks the network map for the best bridge there. If that gives no ping,
 * next_direct_ping_method() moves on to the server itself and then to the datacenter's ping
 * address. Both of these run through ping_three_times(), whose completion either ends in finish()
 * or steps on. The network map read blocks the calling thread, while the pings are driven by the
 * pinger's signals.
 */
#include "client/ping/quality_measurement.h"

#include "client/app/client_base.h"
#include "client/app/conversions.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/apps/datacenter.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/tcp_pinger.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

Pinger* make_measurement_pinger(QualityMeasurement::PingerKind kind, std::uint16_t port, QObject* parent) {
    if (kind == QualityMeasurement::PingerKind::tcp) {
        return new TcpPinger(port, parent);
    }
    return new IcmpPinger(parent);
}

NetworkMapRead read_application_network_map(std::function<void(const BridgePingQuery&)> job) {
    const auto* application = QuorvelApp::instance();
    // Without a running application the client is null, which read_network_map() reports as
    // no_client_base.
    return read_network_map(application == nullptr ? nullptr : application->clientBase().get(),
                            std::move(job));
}

// Each member is filled in separately, so a caller can replace the pinger alone and still read the
// real network map.
QualityMeasurement::Dependencies with_defaults(QualityMeasurement::Dependencies dependencies) {
    if (!dependencies.makePinger) {
        dependencies.makePinger = make_measurement_pinger;
    }
    if (!dependencies.readNetworkMap) {
        dependencies.readNetworkMap = read_application_network_map;
    }
    return dependencies;
}

} // namespace

std::optional<libquorvel::Ping> dual_stack_value(const libquorvel::DualStackPing& ping) {
    if (ping.ipv4 && ping.ipv6) {
        return *ping.ipv4 < *ping.ipv6 ? *ping.ipv4 : *ping.ipv6;
    }
    // With neither known this returns the empty IPv6 value, so the caller gets no ping.
    return ping.ipv4 ? ping.ipv4 : ping.ipv6;
}

NetworkMapRead read_network_map(ClientBase* client, std::function<void(const BridgePingQuery&)> job) {
    return read_route_legs(
        client, [job = std::move(job)](const RouteLegQueries& legs) { job(legs.client_to_bridge); });
}

NetworkMapRead read_route_legs(ClientBase* client, std::function<void(const RouteLegQueries&)> job) {
    if (client == nullptr) {
        return NetworkMapRead::no_client_base;
    }
    const auto& api = client->api();
    auto map = api ? api->get_nullable_network_map() : nullptr;
    if (!map) {
        return NetworkMapRead::no_network_map;
    }
    // The map and the job are moved into the lambda, so nothing in it refers to this stack frame,
    // which may be gone if the lambda runs after the wait was cut short.
    const bool ran = client->dispatch_and_wait([map = std::move(map), job = std::move(job)] {
        // The queries refer to the lambda's own map, so the job may use them only until it returns
        // and must not store them.
        const RouteLegQueries legs{
            [&map](libquorvel::NetworkInterfaceID interface, libquorvel::BridgeServerID bridge) {
                return map->get_ping_from_client_to_bridge(interface, bridge);
            },
            [&map](libquorvel::BridgeServerID a, libquorvel::BridgeServerID b) {
                return map->get_ping_from_bridge_to_bridge(a, b);
            },
            [&map](libquorvel::BridgeServerID bridge, libquorvel::FinalServerID final_server) {
                return map->get_ping_from_bridge_to_final(bridge, final_server);
            }};
        job(legs);
    });
    return ran ? NetworkMapRead::done : NetworkMapRead::stopping;
}

std::optional<std::pair<libquorvel::BridgeServerID, libquorvel::Ping>>
best_bridge_ping(const std::vector<std::uint32_t>& bridges,
                 const std::vector<libquorvel::NetworkInterfaceID>& interfaces,
                 const BridgePingQuery& query) {
    std::optional<std::pair<libquorvel::BridgeServerID, libquorvel::Ping>> best;
    for (const auto bridge_id : bridges) {
        const libquorvel::BridgeServerID bridge(static_cast<std::int32_t>(bridge_id));
        for (const auto interface : interfaces) {
            const auto answer = query(interface, bridge);
            const auto* ping = std::get_if<libquorvel::DualStackPing>(&answer);
            if (ping == nullptr) {
                continue;
            }
            const auto value = dual_stack_value(*ping);
            if (value && (!best || *value < best->second)) {
                best.emplace(bridge, *value);
            }
        }
    }
    return best;
}

QualityMeasurement::QualityMeasurement(const Connection& connection, QObject* parent)
    : QualityMeasurement(connection, Dependencies{}, parent) {
}

// Takes from the connection what the measurement needs later and keeps no reference to it. The
// last round-trip time is read here too, so the improvement is computed against its value at
// construction, not at start() or at the end.
QualityMeasurement::QualityMeasurement(const Connection& connection, Dependencies dependencies_,
                                       QObject* parent)
    : QObject(parent)
    , dependencies(with_defaults(std::move(dependencies_)))
    , app(connection.app)
    , ds_address(to_qhostaddress(connection.conn.remote_address))
    , ds_port(connection.conn.remote_port)
    , fs_id(connection.fs_id)
    , transport(connection.protocol) {
    if (const auto last = connection.last_rtt()) {
        relay_rtt = static_cast<std::uint32_t>(*last);
    }
}

void QualityMeasurement::start(std::vector<libquorvel::NetworkInterfaceID> interfaces_) {
    if (started) {
        log_warning("[QualityMeasurement] Already started");
        return;
    }
    log_debug("[QualityMeasurement] Start");
    interfaces = std::move(interfaces_);
    started = true;

    // A server address that is not IPv4 gets no datacenter. The bridge and ping-address sources
    // then drop out, leaving the ping of the server itself, and finish() adds no latency figures.
    if (app != nullptr && ds_address.protocol() == QAbstractSocket::IPv4Protocol) {
        const std::uint32_t address = ds_address.toIPv4Address();
        const auto& candidates = app->game_datacenters();
        const auto found =
            std::find_if(candidates.begin(), candidates.end(), [address](const auto& candidate) {
                // toIPv4Address() gives the address in host byte order, and that is the form
                // passed to contains(). Null candidates are skipped, and the first match wins.
                return candidate && contains(*candidate, address);
            });
        if (found != candidates.end()) {
            datacenter = *found;
            log_debug_fmt(log_format("[QualityMeasurement] DS is within DC %1%") % datacenter->id.value);
            if (datacenter->sorted_bridge_ids.empty()) {
                log_debug("[QualityMeasurement] No BS in DC");
            }
        }
    }
    // This can emit finished before start() returns, for example when there is no client base, so
    // the owner has to connect to the signal before calling start().
    measure_quality_via_bs_in_dc();
}

void QualityMeasurement::measure_quality_via_bs_in_dc() {
    // Without an interface or a bridge there is no pair to ask about, so the blocking read is
    // skipped and the first fallback starts at once.
    if (interfaces.empty() || !datacenter || datacenter->sorted_bridge_ids.empty()) {
        next_direct_ping_method();
        return;
    }
    // Shared with the job, which may outlive this call when a stop cuts the wait short.
    auto best = std::make_shared<std::optional<std::pair<libquorvel::BridgeServerID, libquorvel::Ping>>>();
    const auto read = dependencies.readNetworkMap(
        [best, bridges = datacenter->sorted_bridge_ids, ids = interfaces](const BridgePingQuery& query) {
            *best = best_bridge_ping(bridges, ids, query);
        });
    switch (read) {
    // A missing client or map ends the measurement without trying the ping fallbacks. finish()
    // still adds the final server's latency, because the datacenter is known here.
    case NetworkMapRead::no_client_base:
        log_error("[QualityMeasurement] Client base undefined");
        finish();
        return;
    case NetworkMapRead::no_network_map:
        log_error("[QualityMeasurement] Network map is undefined");
        finish();
        return;
    case NetworkMapRead::stopping:
        // The session is going away with its network map; nothing here is worth reporting, but
        // the owner still waits for the end.
        log_debug("[QualityMeasurement] Session is stopping");
        emit finished(Result{});
        return;
    case NetworkMapRead::done:
        break;
    }
    // The answer is handled from the event loop, not inside start(). With this object as the
    // context, the call is dropped if the measurement is destroyed first. Reading the shared value
    // needs no lock, since the result done means the job has already run.
    QMetaObject::invokeMethod(
        this,
        [this, best] {
            if (*best) {
                const auto& [bridge, value] = **best;
                log_debug_fmt(log_format("[QualityMeasurement] Use BS #%1% as the direct ping (%2% ms)") %
                              bridge.value % value);
                // The map gives a single value, so it stands for minimum, maximum and average
                // alike: a bridge at 35 ms yields 35 three times, with method 0.
                const auto ping = static_cast<std::int32_t>(value);
                result.direct_ping = DirectPing{0, ping, ping, ping};
                finish();
            } else {
                next_direct_ping_method();
            }
        },
        Qt::QueuedConnection);
}

// Starts the next untried source, or finishes when none is left. The step is advanced before the
// call because a source can come straight back here: without a datacenter,
// measure_quality_via_ip_latency() returns to this function at once, finds step 2 and finishes.
// Advancing it afterwards would start the same source again without end.
void QualityMeasurement::next_direct_ping_method() {
    switch (fallback_step) {
    case 0:
        fallback_step = 1;
        measure_quality_via_ds_ping();
        return;
    case 1:
        fallback_step = 2;
        measure_quality_via_ip_latency();
        return;
    default:
        log_debug("[QualityMeasurement] Could not measure direct ping");
        finish();
        return;
    }
}

void QualityMeasurement::measure_quality_via_ds_ping() {
    log_debug("[QualityMeasurement] Pinging the DS directly");
    // Transport 2 is probed by a TCP connection to the connection's own remote port; any other
    // value uses ICMP, for which the port is passed as 0.
    auto* pinger = transport == 2 ? dependencies.makePinger(PingerKind::tcp, ds_port, this)
                                  : dependencies.makePinger(PingerKind::icmp, 0, this);
    ping_three_times(pinger, ds_address, [this] {
        if (result.direct_ping) {
            // ping_three_times() leaves the method at 0, so each caller puts in its own number
            // before finishing.
            result.direct_ping->method = 1;
            log_debug_fmt(log_format("[QualityMeasurement] Direct DS ping successful: %1% ms") %
                          result.direct_ping->min);
            finish();
        } else {
            log_debug("[QualityMeasurement] Direct DS ping failed");
            next_direct_ping_method();
        }
    });
}

// Last source: pings the datacenter's ping address in place of the server. The address is stored
// in network byte order while QHostAddress takes host order, hence the conversion. Both early
// exits go through next_direct_ping_method(), which by now has no source left and finishes.
void QualityMeasurement::measure_quality_via_ip_latency() {
    if (!datacenter) {
        log_debug("[QualityMeasurement] IP latency cannot be measured because DC is undefined");
        next_direct_ping_method();
        return;
    }
    if (datacenter->ipv4_address == 0) {
        log_debug("[QualityMeasurement] IP latency cannot be measured because the IP address is undefined");
        next_direct_ping_method();
        return;
    }
    // ICMP whatever the datacenter's own ping method: the address answers echoes.
    const QHostAddress address(qFromBigEndian(datacenter->ipv4_address));
    ping_three_times(dependencies.makePinger(PingerKind::icmp, 0, this), address, [this, address] {
        if (result.direct_ping) {
            result.direct_ping->method = 2;
            log_debug_fmt(log_format("[QualityMeasurement] IP latency ping successful: %1% ms") %
                          result.direct_ping->min);
            finish();
        } else {
            log_debug_fmt(log_format("[QualityMeasurement] IP latency ping of %1% failed") %
                          address.toString().toStdString());
            next_direct_ping_method();
        }
    });
}

// Runs three pings one after another on the same pinger, each started when the previous one ends,
// whether it succeeded or failed. Afterwards result.direct_ping is set if at least one succeeded,
// and the completion runs. The counters belong to the object and are reset here, so two series
// must not overlap.
void QualityMeasurement::ping_three_times(Pinger* pinger, const QHostAddress& address,
                                          std::function<void()> completion) {
    attempts = 0;
    stats = Statistics{};
    // No pinger counts as a failed series: the completion finds no direct ping and moves on to the
    // next source.
    if (pinger == nullptr) {
        completion();
        return;
    }
    connect(pinger, &Pinger::success, this, [this, pinger, address, completion](int rtt) {
        // The minimum starts at the largest integer and the maximum at the smallest, so the first
        // answer replaces both.
        stats.min = std::min(stats.min, rtt);
        stats.max = std::max(stats.max, rtt);
        ++stats.count;
        stats.sum += rtt;
        end_attempt(pinger, address, completion);
    });
    connect(pinger, &Pinger::failed, this, [this, pinger, address, completion](QAbstractSocket::SocketError) {
        end_attempt(pinger, address, completion);
    });
    pinger->ping(address, ping_timeout);
}

void QualityMeasurement::end_attempt(Pinger* pinger, const QHostAddress& address,
                                     const std::function<void()>& completion) {
    ++attempts;
    if (attempts < 3) {
        // A ping that fails at once re-enters this function from here. The count has already been
        // raised, so the nesting stops at the third attempt.
        pinger->ping(address, ping_timeout);
        return;
    }
    // Three answers were asked for and three came: nothing more reaches this series.
    disconnect(pinger, nullptr, this, nullptr);
    // Deletion has to wait for the event loop, because this code runs inside one of the pinger's
    // own signals.
    pinger->deleteLater();
    // Lost attempts do not enter the figures: 20 ms, a failure and 25 ms give minimum 20, maximum
    // 25 and average 22, cut down from 22.5. With three failures the direct ping stays unset.
    if (stats.count != 0) {
        const auto average = static_cast<double>(stats.sum) / static_cast<double>(stats.count);
        result.direct_ping = DirectPing{0, stats.min, stats.max, static_cast<std::int32_t>(average)};
    }
    // A copy: the pinger's connections, which hold the original, are gone.
    const auto done = completion;
    done();
}

// Adds the figures that need the datacenter and emits the result. It also runs when no direct ping
// was found; the final server's latency can then still be set, but not the improvement.
void QualityMeasurement::finish() {
    if (datacenter) {
        const auto pings = datacenter->final_server_pings();
        // The binary search relies on the pairs being sorted by final server id. For an id that is
        // not listed it stops at the next larger one or at the end, so both cases are checked.
        const auto entry =
            std::lower_bound(pings.begin(), pings.end(), fs_id,
                             [](const auto& pair, std::uint32_t id) { return pair.first < id; });
        if (entry == pings.end() || entry->first != fs_id) {
            log_debug_fmt(log_format("[QualityMeasurement] FS #%1% to DC #%2% latency is missing, skipping "
                                     "latency calculation") %
                          fs_id % datacenter->id.value);
        } else {
            log_debug_fmt(log_format("[QualityMeasurement] FS #%1% to DC #%2% latency is %3% ms") % fs_id %
                          datacenter->id.value % entry->second);
            result.fs_to_datacenter_latency = static_cast<std::int32_t>(entry->second);
            // A relay time of 60, a direct minimum of 95 and a datacenter latency of 10 give 60 -
            // 95 + 10 = -25, so a negative figure means the way through the relay is the shorter
            // one.
            if (relay_rtt && result.direct_ping) {
                // Wrapping like the 32-bit sum it is, without signed overflow.
                result.latency_improvement = static_cast<std::int32_t>(
                    *relay_rtt - static_cast<std::uint32_t>(result.direct_ping->min) + entry->second);
                log_debug_fmt(log_format("[QualityMeasurement] Latency improvement: %1% ms") %
                              *result.latency_improvement);
            }
        }
    } else {
        log_debug("[QualityMeasurement] DS is not within a DC, skipping latency calculation");
    }
    emit finished(result);
}

} // namespace quorvel

#include "moc_quality_measurement.cpp"
