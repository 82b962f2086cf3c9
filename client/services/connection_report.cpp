/*
 * Builds one JSON report in stages and posts it at most once. create_and_send() fills the fields
 * known from the connection, then a pool task computes the route pings and hands its list over
 * through `routes`, under routes_mutex. The queued routes_defined signal brings control back to
 * the report's own thread, where direct probes and the quality measurement may start. Whichever of
 * these stages ends last calls send(), so each completion handler first tests experiment_running,
 * quality_measurement and state. Paths that cannot go on emit `finished` without posting.
 */
#include "client/services/connection_report.h"

#include "client/app/conversions.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/login/account.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/tcp_pinger.h"
#include "client/services/event_service.h"
#include "libquorvel/api/connection_args.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"

#include <QJsonArray>

#include <chrono>
#include <exception>
#include <utility>

namespace quorvel {

namespace {

// Room for the routes of a pool; more only for unusual route counts.
constexpr std::size_t usual_route_count = 4;

// Without an application object the flags stay false and start() ends the report; a missing
// account only leaves the country unset, which drops one field.
ConnectionReport::Core application_core() {
    ConnectionReport::Core core;
    const QuorvelApp* app = QuorvelApp::instance();
    core.application = app != nullptr;
    if (app != nullptr) {
        core.client_base = app->clientBase() != nullptr;
        if (const auto account = app->account()) {
            core.country_name = account->country;
        }
    }
    return core;
}

std::vector<std::shared_ptr<Socket>> application_pool_sockets(std::uint32_t pool) {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->bridgePoolSockets(static_cast<int>(pool))
                          : std::vector<std::shared_ptr<Socket>>{};
}

// The port matters only to the TCP probe. The parent owns the probe as a fallback; start_attempt()
// normally schedules its deletion once it answers.
Pinger* make_direct_pinger(bool tcp, std::uint16_t port, QObject* parent) {
    if (tcp) {
        return new TcpPinger(port, parent);
    }
    return new IcmpPinger(parent);
}

QualityMeasurement* make_application_measurement(const Connection& connection, QObject* parent) {
    return new QualityMeasurement(connection, parent);
}

// Fills only the unset members, so a caller can replace one dependency and keep the others.
// read_route_legs may stay empty here; start() supplies its default.
ConnectionReport::Dependencies with_defaults(ConnectionReport::Dependencies dependencies) {
    if (!dependencies.core) {
        dependencies.core = application_core;
    }
    if (!dependencies.pool_sockets) {
        dependencies.pool_sockets = application_pool_sockets;
    }
    if (!dependencies.make_pinger) {
        dependencies.make_pinger = make_direct_pinger;
    }
    if (!dependencies.make_quality_measurement) {
        dependencies.make_quality_measurement = make_application_measurement;
    }
    // The network map's reader is bound to the session at the start: the task must not ask the
    // application object for it from its pool thread.
    return dependencies;
}

// Any other protocol number gives no name, and the callers then log a warning and leave the key
// out of the body.
std::optional<QString> protocol_name(std::int64_t protocol) {
    if (protocol == libquorvel::connection_protocol_tcp) {
        return QStringLiteral("tcp");
    }
    if (protocol == libquorvel::connection_protocol_udp) {
        return QStringLiteral("udp");
    }
    return std::nullopt;
}

// The standard text of the address; an IPv4-mapped IPv6 address as the IPv4 address it holds.
QString address_text(const boost::asio::ip::address& address) {
    // The is_v6() test has to come first, because to_v6() throws on an address that holds IPv4.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return QString::fromStdString(
            boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string());
    }
    return QString::fromStdString(address.to_string());
}

// Drops the library's error and keeps only whether there is a value: a failed query simply counts
// as an unknown leg.
template <typename Value>
std::optional<Value> value_of(const std::variant<libquorvel::Error, Value>& answer) {
    if (const auto* value = std::get_if<Value>(&answer)) {
        return *value;
    }
    return std::nullopt;
}

} // namespace

ConnectionReport::ConnectionReport(EventService* events_, int kind_, QObject* parent)
    : ConnectionReport(events_, kind_, Dependencies{}, parent) {
}

ConnectionReport::ConnectionReport(EventService* events_, int kind_, Dependencies dependencies_,
                                   QObject* parent)
    : QObject(parent)
    , dependencies(with_defaults(std::move(dependencies_)))
    , events(events_)
    , kind(kind_) {
    // The signal is emitted on a pool thread, so the connection is queued explicitly: the slot
    // then runs in the thread this object lives in, where the body and the probes are handled.
    connect(this, &ConnectionReport::routes_defined, this, &ConnectionReport::on_routes_defined,
            Qt::QueuedConnection);
}

ConnectionReport::~ConnectionReport() {
    // The task's lambda holds a raw `this` and locks routes_mutex, so the wait must happen here in
    // the destructor's body, before the members are destroyed.
    if (background_task && !background_task->isDone()) {
        log_error("[ConnectionReport] Background task is still in progress, wait for finished...");
        background_task->wait();
    }
}

void ConnectionReport::create_and_send(
    const Connection& connection, std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>> sockets) {
    try {
        held_sockets = std::move(sockets);
        if (logging_enabled()) {
            log_debug_fmt(log_format("[ConnectionReport] Initiate report for connection #%1%...") %
                          connection.id);
        }
        // The body doubles as the mark of a started report: start() inserts "session" before it
        // can return early, so a second call is refused even when the first one stopped at a
        // missing application.
        if (!body_.isEmpty()) {
            log_error("[ConnectionReport] Already initiated");
            emit finished();
            return;
        }
        start(connection);
    } catch (const std::exception& error) {
        // An exception from start() still leads to `finished`, which the owner relies on to
        // dispose of the report.
        log_error(std::string("[ConnectionReport] ") + error.what());
        emit finished();
    }
}

void ConnectionReport::start(const Connection& connection) {
    // With the event service already gone, the key is still written, holding an empty object.
    body_.insert(QStringLiteral("session"), events ? events->session() : QJsonObject());
    body_.insert(QStringLiteral("connection_id"), connection.uuid);
    body_.insert(QStringLiteral("is_conn_end"), kind == end_report);

    const Core core = dependencies.core();
    // These are needed for everything below, so the report ends here with only the three fields
    // above in its body. The log names the first one missing, in the order tested.
    if (!core.application || !core.client_base || connection.app == nullptr) {
        log_error(!core.application   ? "[ConnectionReport] Core application is not defined"
                  : !core.client_base ? "[ConnectionReport] Client Base is not defined"
                                      : "[Connection] Application is not defined");
        emit finished();
        return;
    }
    const App& app = *connection.app;

    // The id goes through a signed 32-bit value before it is widened, so an unsigned id of
    // 4294967295 would be written as -1.
    body_.insert(QStringLiteral("app_id"), static_cast<qint64>(static_cast<std::int32_t>(app.id().value)));
    if (core.country_name) {
        body_.insert(QStringLiteral("user_country_name"), *core.country_name);
    }
    body_.insert(QStringLiteral("fs_id"), static_cast<qint64>(connection.fs_id));
    // Only modes 1 to 4 are reported; for any other value the key is left out rather than sent
    // with a number outside that range.
    if (connection.fs_selection_mode >= 1 && connection.fs_selection_mode <= 4) {
        body_.insert(QStringLiteral("fs_selection_mode"), static_cast<qint64>(connection.fs_selection_mode));
    } else {
        log_warning("[ConnectionReport] FS selection mode is undefined");
    }
    // Zero means there is no community server, and the key is then absent instead of 0.
    if (connection.community_server_id != 0) {
        body_.insert(QStringLiteral("community_server_id"),
                     static_cast<qint64>(connection.community_server_id));
    }
    body_.insert(QStringLiteral("ds_ip"), address_text(connection.conn.remote_address));
    body_.insert(QStringLiteral("ds_port"), connection.conn.remote_port);
    if (const auto name = protocol_name(connection.protocol)) {
        body_.insert(QStringLiteral("ds_proto"), *name);
    } else {
        log_warning("[ConnectionReport] DS protocol is undefined");
    }

    // Lifetime and traffic are written only for the end report. The steady clock keeps the
    // lifetime independent of changes to the system time, and the cast cuts off fractions: 59.9
    // seconds become 59.
    if (kind == end_report) {
        const auto lifetime = std::chrono::steady_clock::now() - connection.created_at;
        body_.insert(QStringLiteral("conn_lifetime_seconds"),
                     static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(lifetime).count()));
        body_.insert(QStringLiteral("bytes_sent"), static_cast<qint64>(connection.upstream_bytes.load()));
        body_.insert(QStringLiteral("bytes_received"),
                     static_cast<qint64>(connection.downstream_bytes.load()));
        std::int32_t min = 0;
        std::int32_t max = 0;
        std::int32_t average = 0;
        // When the connection has no statistics to give, all three keys are left out, so the zeros
        // above never reach the body.
        if (connection.rtt_stats(min, max, average)) {
            body_.insert(QStringLiteral("prox_min_rtt"), min);
            body_.insert(QStringLiteral("prox_max_rtt"), max);
            body_.insert(QStringLiteral("prox_avg_rtt"), average);
        }
    }

    // The probes start after this call has returned, and the report keeps no reference to the
    // connection, so what they need is copied here.
    destination_protocol = connection.protocol;
    destination_address = to_qhostaddress(connection.conn.remote_address);
    destination_port = connection.conn.remote_port;
    send_direct_rtt = app.send_direct_rtt();

    // The measurement is created while the connection is at hand but started only in
    // on_routes_defined(), once the network interfaces are known. From here until its result
    // arrives, the non-null pointer holds back the sending.
    if (app.matches_quality_measurement_rule(connection.protocol, connection.conn.remote_port)) {
        quality_measurement = dependencies.make_quality_measurement(connection, this);
        connect(quality_measurement, &QualityMeasurement::finished, this,
                &ConnectionReport::on_quality_result);
        log_warning("[ConnectionReport] Quality measurement prepared");
    }

    // Shared between this call and the task. After the task starts, this thread does not touch the
    // list again until the task publishes it through `routes`.
    auto listed = std::make_shared<std::vector<Route>>();
    listed->reserve(usual_route_count);
    for (auto& socket : dependencies.pool_sockets(connection.id)) {
        listed->push_back(Route{std::move(socket), std::nullopt, {}});
    }

    auto read = dependencies.read_route_legs;
    if (!read) {
        const QuorvelApp* application = QuorvelApp::instance();
        read = [client = application != nullptr ? application->clientBase()
                                                : nullptr](std::function<void(const RouteLegQueries&)> job) {
            return read_route_legs(client.get(), std::move(job));
        };
    }
    const libquorvel::FinalServerID final_server(static_cast<std::int32_t>(connection.fs_id));
    // The task captures `this`, which the destructor's wait keeps valid. The list and the final
    // server are captured by value, so the job does not depend on this function's locals.
    background_task = PoolTask::start([this, read = std::move(read), listed, final_server] {
        const NetworkMapRead outcome = read([listed, final_server](const RouteLegQueries& queries) {
            compute_route_pings(*listed, final_server, queries);
        });
        // Only these two outcomes end the report. With any other, the list is published as it
        // stands, and routes without a ping are reported without one.
        if (outcome == NetworkMapRead::no_network_map || outcome == NetworkMapRead::no_client_base) {
            // The report ends unsent; `finished` belongs to the GUI thread like the rest of it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    log_error("Pointer to the network map is undefined");
                    emit finished();
                },
                Qt::QueuedConnection);
            return;
        }
        {
            // The list must be published before the signal below, since the slot takes whatever
            // `routes` holds when it runs.
            const std::lock_guard lock(routes_mutex);
            routes = listed;
        }
        emit routes_defined();
    });
    // The queued slot cannot overtake this assignment even if the task finishes at once, because
    // it needs this thread's event loop to run.
    state = State::task_started;
}

// Works per route: a route that cannot be measured keeps an unset ping and empty legs, and the
// loop goes on with the next one. Results are gathered in locals and stored only at the end, so a
// route abandoned midway holds no partial values.
void ConnectionReport::compute_route_pings(std::vector<Route>& routes, libquorvel::FinalServerID final_server,
                                           const RouteLegQueries& queries) {
    for (auto& route : routes) {
        route.ping.reset();
        route.legs.clear();
        // The record refers to the library's socket weakly; the lock keeps it alive while its
        // interface is read. A null record, an expired socket or a first bridge of 0 means there
        // is nothing to measure.
        const auto library_socket = route.socket ? route.socket->socket.lock() : nullptr;
        const auto& path = route.socket ? route.socket->route : libquorvel::Route{};
        if (path.first_bridge.value == 0 || !library_socket) {
            continue;
        }
        const auto& network_interface = library_socket->get_network_interface();
        // Id 0 stands for a socket without a network interface, here as well as in
        // on_routes_defined().
        const libquorvel::NetworkInterfaceID interface =
            network_interface ? network_interface->id : libquorvel::NetworkInterfaceID(0);
        // Two things can be missing: the query can fail, or its dual-stack answer can hold no
        // usable value. Either way the route stays without a ping.
        const auto dual = value_of(queries.client_to_bridge(interface, path.first_bridge));
        const auto first = dual ? dual_stack_value(*dual) : std::nullopt;
        if (!first) {
            continue;
        }
        std::vector<std::uint32_t> legs{*first};
        std::uint32_t sum = *first;
        libquorvel::BridgeServerID last_bridge = path.first_bridge;
        // For legs of 20 and 15 between client and bridges and 8 to the final server, the ping is
        // 35 and the legs are 20, 15, 8. With one bridge, legs of 20 and 8 give a ping of 20: the
        // final leg is never part of the sum.
        if (path.second_bridge.value != 0) {
            const auto between = value_of(queries.bridge_to_bridge(path.first_bridge, path.second_bridge));
            if (!between) {
                continue;
            }
            legs.push_back(*between);
            sum += *between;
            last_bridge = path.second_bridge;
        }
        if (const auto to_final = value_of(queries.bridge_to_final(last_bridge, final_server))) {
            legs.push_back(*to_final);
        } else {
            // An unknown final leg does not spoil the ping, which excludes it, but the list of
            // legs would be incomplete and is therefore dropped as a whole.
            legs.clear();
        }
        route.ping = sum;
        route.legs = std::move(legs);
    }
}

// Requires a non-null socket record, which on_routes_defined() checks before calling. Unknown
// values are left out of the object instead of being written as zero or null.
QJsonObject ConnectionReport::route_object(const Route& route) {
    QJsonObject object;
    const auto& path = route.socket->route;
    if (path.first_bridge.value != 0) {
        QJsonArray bridges{static_cast<qint64>(path.first_bridge.value)};
        if (path.second_bridge.value != 0) {
            bridges.append(static_cast<qint64>(path.second_bridge.value));
        }
        object.insert(QStringLiteral("bridges_id"), bridges);
    }
    if (route.ping) {
        object.insert(QStringLiteral("ping"), static_cast<qint64>(*route.ping));
    } else {
        log_warning("[ConnectionReport] Route ping is undefined");
    }
    // A complete list has two legs for one bridge or three for two; an empty one means the legs
    // are unknown, and the key is omitted.
    if (route.legs.size() >= 2) {
        QJsonArray legs;
        for (const auto leg : route.legs) {
            legs.append(static_cast<qint64>(leg));
        }
        object.insert(QStringLiteral("pings"), legs);
    }
    if (const auto name = protocol_name(route.socket->protocol)) {
        object.insert(QStringLiteral("protocol"), *name);
    } else {
        log_warning("[ConnectionReport] Route protocol is undefined");
    }
    return object;
}

// Runs once the route list is published: it writes the routes, starts the direct probes and the
// quality measurement where wanted, and sends at once if neither is pending.
void ConnectionReport::on_routes_defined() {
    try {
        state = State::routes_defined;
        std::shared_ptr<std::vector<Route>> taken;
        {
            // The lock covers only the move, so the JSON is built without holding it.
            const std::lock_guard lock(routes_mutex);
            taken = std::move(routes);
        }
        QJsonArray listed;
        if (taken) {
            for (const auto& route : *taken) {
                if (!route.socket) {
                    continue;
                }
                // A route whose library socket has gone is left out entirely, even if its pings
                // were computed. The sockets kept in held_sockets cannot expire this way.
                const auto library_socket = route.socket->socket.lock();
                if (!library_socket) {
                    continue;
                }
                const auto& network_interface = library_socket->get_network_interface();
                // The set removes duplicates and orders the ids: routes on interfaces 3, 0 and 3
                // give the measurement 0 and 3.
                interfaces.insert(network_interface ? network_interface->id.value : 0);
                listed.append(route_object(route));
            }
        }
        // The key is written even when no route remains, with an empty array.
        body_.insert(QStringLiteral("routes"), listed);

        // Three cases: an unset flag only logs a warning, false skips the probes silently, and
        // true starts the first one.
        if (!send_direct_rtt) {
            log_warning("[ConnectionReport] Flag to send direct RTT is underfined");
        } else if (*send_direct_rtt) {
            log_debug("[ConnectionReport] Init ping experiment");
            start_attempt();
        }
        if (quality_measurement) {
            std::vector<libquorvel::NetworkInterfaceID> ids;
            for (const auto id : interfaces) {
                ids.emplace_back(id);
            }
            quality_measurement->start(std::move(ids));
        }
        // The measurement counts as running from its creation: an experiment that ended at once
        // must not send the report before the measurement's result is in.
        if (!experiment_running && !quality_measurement && state != State::sent) {
            send();
        }
    } catch (const std::exception& error) {
        log_error(std::string("[ConnectionReport] ") + error.what());
        emit finished();
    }
}

// Starts one probe; on_attempt_result() calls it again after each success until the limit. The
// attempt is counted before the checks, and a failed check reports its result directly, without a
// pinger and with experiment_running still false on the first attempt.
void ConnectionReport::start_attempt() {
    state = State::experiment_started;
    ++attempts;
    if (!destination_protocol || !destination_address || !destination_port) {
        log_warning("[ConnectionReport] One or more connection fields is undefined to measure direct ping");
        on_attempt_result(std::nullopt);
        return;
    }
    const bool tcp = *destination_protocol == libquorvel::connection_protocol_tcp;
    if (!tcp && *destination_protocol != libquorvel::connection_protocol_udp) {
        log_error("[ConnectionReport] Unknown connection protocol");
        on_attempt_result(std::nullopt);
        return;
    }
    // Set before the probe is created, so an answer that comes from within ping() already finds
    // the experiment marked as running.
    experiment_running = true;
    Pinger* pinger = dependencies.make_pinger(tcp, *destination_port, this);
    // One answer per probe; the probe goes once it has answered.
    auto answered = std::make_shared<bool>(false);
    // Both handlers share the flag, so a second signal from the same probe cannot count twice or
    // start an extra attempt. Deletion is deferred because the probe is still emitting. A negative
    // time is raised to 0; converted to unsigned, -1 would become 4294967295 and distort the
    // maximum.
    connect(pinger, &Pinger::success, this, [this, pinger, answered](int rtt) {
        if (!std::exchange(*answered, true)) {
            pinger->deleteLater();
            on_attempt_result(static_cast<std::uint32_t>(std::max(rtt, 0)));
        }
    });
    connect(pinger, &Pinger::failed, this, [this, pinger, answered](QAbstractSocket::SocketError) {
        if (!std::exchange(*answered, true)) {
            pinger->deleteLater();
            on_attempt_result(std::nullopt);
        }
    });
    pinger->ping(*destination_address, direct_ping_timeout);
}

// A failure ends the experiment but keeps the earlier successes: answers of 40 and 50 followed by
// a failure leave a minimum of 40, a maximum of 50 and a count of 2, which send() turns into an
// average of 45.
void ConnectionReport::on_attempt_result(std::optional<std::uint32_t> rtt) {
    if (rtt) {
        direct.min = std::min(direct.min, *rtt);
        direct.max = std::max(direct.max, *rtt);
        ++direct.count;
        direct.total += *rtt;
        // start_attempt() has already counted the current probe, so with a limit of 3 the third
        // success falls through and ends the experiment.
        if (attempts < direct_ping_attempts) {
            start_attempt();
            return;
        }
    }
    log_debug("[ConnectionReport] Ping experiment done");
    const bool was_running = experiment_running;
    experiment_running = false;
    // An experiment that could not start leaves the sending to the routes handler.
    if (was_running && !quality_measurement && state != State::sent) {
        send();
    }
}

// The result is copied before the measurement is scheduled for deletion. The pointer is cleared at
// once, since deletion happens later and on_attempt_result() reads a non-null pointer as a result
// still awaited.
void ConnectionReport::on_quality_result(const QualityMeasurement::Result& result) {
    quality_result = result;
    if (quality_measurement) {
        quality_measurement->deleteLater();
        quality_measurement = nullptr;
    }
    if (!experiment_running && state != State::sent) {
        send();
    }
}

void ConnectionReport::send() {
    if (state == State::sent) {
        log_error("[ConnectionReport] Already sent");
        return;
    }
    // Set before the body is completed and `finished` is emitted, so nothing triggered from here
    // can send a second time.
    state = State::sent;
    // The report's own probes take precedence over the measurement's direct ping. The count test
    // also guards the division and keeps the initial minimum, the largest 32-bit number, out of
    // the body. The average is cut to a whole number: 101 over 2 answers gives 50.
    if (direct.count > 0) {
        body_.insert(QStringLiteral("orig_min_rtt"), static_cast<qint64>(direct.min));
        body_.insert(QStringLiteral("orig_max_rtt"), static_cast<qint64>(direct.max));
        body_.insert(QStringLiteral("orig_avg_rtt"), static_cast<qint64>(direct.total / direct.count));
    } else if (quality_result && quality_result->direct_ping) {
        body_.insert(QStringLiteral("orig_min_rtt"), quality_result->direct_ping->min);
        body_.insert(QStringLiteral("orig_max_rtt"), quality_result->direct_ping->max);
        body_.insert(QStringLiteral("orig_avg_rtt"), quality_result->direct_ping->avg);
    }
    // These two values are independent of where the direct times came from, and each is written
    // only if the measurement delivered it.
    if (quality_result && quality_result->fs_to_datacenter_latency) {
        body_.insert(QStringLiteral("fs_to_datacenter_latency"), *quality_result->fs_to_datacenter_latency);
    }
    if (quality_result && quality_result->latency_improvement) {
        body_.insert(QStringLiteral("improvement_rtt"), *quality_result->latency_improvement);
    }
    if (logging_enabled()) {
        log_debug("[ConnectionReport] Send report");
    }
    // If the event service was deleted meanwhile, nothing is posted, but `finished` below is still
    // emitted so that the owner can let the report go.
    if (events) {
        events->post(QString::fromLatin1(path), body_);
    }
    emit finished();
}

} // namespace quorvel

#include "moc_connection_report.cpp"
