/*
 * Probes bridges over each network interface and stores the pings in the bridges at the end.
 * NetworkMap::ping_routes picks the bridges and links pingers into chains; the head of a chain
 * starts at once and each finished pinger starts its successor. The pingers share one Session
 * through user_data, report measurements to on_measured and are counted by analyze. No explicit
 * end call exists: when the last reference to the session goes, its destructor publishes the
 * results and calls on_done.
 */
#include "libquorvel/networkmap/ping_session.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

using Effective = UpperPingProtocols::Effective;

std::size_t default_streams(Effective protocol) {
    switch (protocol) {
    case Effective::icmp:
        return 30;
    case Effective::tcp:
    case Effective::tcp_and_udp:
        return 20;
    case Effective::udp:
        return 10;
    }
    // A protocol from a newer peer starts no probe; one chain keeps the slot arithmetic sound.
    return 1;
}

// The reference is valid only while the pinger's user_data holds the session. A null user_data
// fails the cast just like an object of another type, and both throw.
ping_routes_ns::Session& session_of(const BridgePinger& pinger) {
    auto* session = dynamic_cast<ping_routes_ns::Session*>(pinger.user_data.get());
    if (session == nullptr) {
        throw std::logic_error("Bad ping session cast");
    }
    return *session;
}

// A bridge that already has a ping over the interface: whether any of its values is usable.
std::optional<bool> stored_result(const BridgeServer& bridge, NetworkInterfaceID interface_id) {
    // There are three answers. No entry, or one with both halves empty, gives nullopt and the
    // bridge is still to be probed. An entry whose only value is no_reply gives false: measured,
    // but counted as a failure. One value below no_reply is enough for true.
    const auto found = bridge.pings.find(interface_id);
    if (found == bridge.pings.end() || (!found->second.ipv4 && !found->second.ipv6)) {
        return std::nullopt;
    }
    const auto usable = [](const std::optional<Ping>& ping) {
        return ping && *ping < BridgePinger::no_reply;
    };
    return usable(found->second.ipv4) || usable(found->second.ipv6);
}

} // namespace

namespace ping_routes_ns {

Session::Session(BorrowedStopFlag stop_flag, std::shared_ptr<NetworkMap> network_map)
    : stop_flag(std::move(stop_flag))
    , network_map(std::move(network_map)) {
}

Session::~Session() {
    // finish() calls the program's functions and inserts into maps, so it may throw. An exception
    // leaving a destructor would terminate the process, hence both handlers.
    try {
        finish();
    } catch (const std::exception& e) {
        log_error_printf("Cannot complete ping session: %s", e.what());
    } catch (...) {
        log_error_printf("Cannot complete ping session: %s", "unknown exception");
    }
}

void Session::analyze(Continents continent, bool success) {
    if (success) {
        // Takes the zero-based index, before analyzed grows. If the first and third of five
        // experiments succeed, this ends as 2, with failed at 3 and analyzed at 5.
        last_success_index = analyzed;
    } else {
        ++failed;
    }
    ++analyzed;
    // The division truncates and only a changed percentage is reported. With a total of 300, the
    // first experiment reports 0, because last_progress_percent starts at -1, the second reports
    // nothing and the third reports 1. The test for zero guards the division.
    if (total != 0) {
        const std::uint64_t percent =
            std::min<std::uint64_t>(analyzed * 100 / total, std::numeric_limits<std::int32_t>::max());
        if (static_cast<std::int32_t>(percent) != last_progress_percent) {
            last_progress_percent = static_cast<std::int32_t>(percent);
            if (options.on_progress != nullptr) {
                options.on_progress(last_progress_percent, options.user_data);
            }
        }
    }
    if (options.on_route_analyzed != nullptr) {
        options.on_route_analyzed(continent, options.user_data);
    }
}

void Session::on_measured(BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping) {
    Session& session = session_of(pinger);
    // An exception from record() costs this one measurement and is not passed on to the pinger.
    try {
        session.record(pinger, protocol, ip_version, ping);
    } catch (const std::exception& e) {
        log_error_printf("Cannot process measured ping: %s", e.what());
    }
}

void Session::record(const BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping) {
    if (ip_version != 4 && ip_version != 6) {
        throw std::logic_error("Invalid IP-address version");
    }
    const NetworkInterface& network_interface = *pinger.network_interface;
    // The entry is created by the first measurement, so a bridge without one gets no entry and
    // finish() leaves its stored pings alone. The shared pointer used as key keeps the bridge
    // alive until the results are published.
    DualStackPing& entry = results[network_interface.id][pinger.bridge];
    std::optional<Ping>& half = ip_version == 4 ? entry.ipv4 : entry.ipv6;
    if (is_logging_enabled()) {
        std::string via;
        if (ip_version == 4 && network_interface.has_ipv4()) {
            via = " via " + network_interface.ipv4_address().to_string();
        } else if (ip_version == 6 && network_interface.has_ipv6()) {
            via = " via " + network_interface.ipv6_address().to_string();
        }
        log_debug("Ping to bridge #{} using {}{} is {} ms.", pinger.bridge->id.value,
                  ping_log_name(protocol, ip_version), via, ping);
    }
    // The lowest ping per IP version survives all experiments: 80, 65 and 70 ms end as 65. The
    // callback below still receives every value as measured.
    if (!half) {
        half = ping;
    } else if (ping < *half) {
        log_debug("... improved ping to bridge #{}: {} -> {} (ms)", pinger.bridge->id.value, *half, ping);
        half = ping;
    }
    if (options.on_ping_measured != nullptr) {
        options.on_ping_measured(pinger.bridge->id, static_cast<std::uint8_t>(protocol), ip_version, ping,
                                 options.user_data);
    }
}

QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC Session::detect_rate_limit() {
    QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
    statistic.successful_attempts = analyzed - failed;
    statistic.total_attempts = analyzed;
    if (analyzed >= rate_limit_min_experiments) {
        // The fraction is cut off before the comparison. With the threshold at 60, 24 failures in
        // 40 give 60 and detect a limit, while 59.9 percent counts as 59 and does not. If the
        // tenth experiment was the last success, last_success_index is 9 and limit_detected_at
        // becomes 10.
        const auto failed_percent =
            static_cast<std::uint64_t>(static_cast<float>(failed) * 100.0F / static_cast<float>(analyzed));
        if (failed_percent >= rate_limit_threshold) {
            if (options.on_ping_limit_reached != nullptr) {
                options.on_ping_limit_reached(options.user_data);
            }
            statistic.limit_detected = true;
            // last_success_index stays 0 when nothing succeeded, which also gives 1.
            statistic.limit_detected_at = last_success_index + 1;
        }
    }
    return statistic;
}

void Session::finish() {
    log_debug("Destruct ping session...");
    // Only the last step of ping_routes arms the session. One dropped by an earlier error return
    // stays silent here, because the caller already has that Error.
    if (!armed) {
        return;
    }
    // A stopped session discards its results, so the bridges keep the pings they had. on_done
    // receives a statistic with all counts at zero.
    if (stop_flag.is_stop_requested()) {
        const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC nothing;
        if (options.on_done != nullptr) {
            options.on_done(operation_cancelled, &nothing, options.user_data);
        }
        return;
    }
    for (auto& [interface_id, per_bridge] : results) {
        for (auto& [bridge, ping] : per_bridge) {
            // Replaces the whole pair for the interface. If this session measured only IPv4, an
            // older IPv6 value disappears with the old entry.
            bridge->pings.insert_or_assign(interface_id, ping);
        }
    }
    // Runs after publishing and before on_done, so on_ping_limit_reached precedes on_done and both
    // find the new pings in the bridges.
    const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic = detect_rate_limit();
    if (options.on_done != nullptr) {
        options.on_done(success, &statistic, options.user_data);
    }
}

} // namespace ping_routes_ns

std::size_t NetworkMap::get_number_of_ping_experiments(const PingRoutesOptions& options, Effective protocol) {
    // An explicit number wins for any protocol, even one that the switch below does not know.
    if (options.experiments != 0) {
        return options.experiments;
    }
    switch (static_cast<std::uint8_t>(protocol)) {
    case 0:
        throw std::logic_error("Must be provided concrete protocol (not automatic) to get number of ping "
                               "experiments");
    case static_cast<std::uint8_t>(Effective::icmp):
        return 3;
    case static_cast<std::uint8_t>(Effective::tcp):
    case static_cast<std::uint8_t>(Effective::udp):
    case static_cast<std::uint8_t>(Effective::tcp_and_udp):
        return 1;
    default:
        log_warning("Undefined ping protocol");
        // With no experiments, ping_routes creates no pinger and the session ends at once, with
        // on_done reporting zero attempts.
        return 0;
    }
}

// Plans the whole session and returns while the probes go on. After an Error, on_done is not
// called, although on_continents_defined and on_ranges_defined may already have been, since the
// check of pings_per_connection follows them.
Error NetworkMap::ping_routes(const PingRoutesOptions& options) {
    const auto owner = api.lock();
    if (!owner) {
        return Error("Pointer to the API is undefined or expired");
    }
    const Effective protocol = UpperPingProtocols::effective();
    const std::size_t experiments = get_number_of_ping_experiments(options, protocol);

    const BorrowedStopFlag stop_flag = owner->get_stop_flag();
    // The session owns the map through shared_from_this(), so the map itself must be held by a
    // shared pointer.
    auto session = std::make_shared<ping_routes_ns::Session>(stop_flag, shared_from_this());
    session->options = options;
    // The caller's list need only live during this call.
    session->options.bridge_ids = nullptr;
    // The separate flag lets a caller ask for a threshold of 0; without it the default of 60
    // stays.
    if (options.has_rate_limit_threshold) {
        session->rate_limit_threshold = options.rate_limit_threshold;
    }

    std::vector<std::shared_ptr<BridgeServer>> chosen;
    Continents continents = 0;
    try {
        const bool filtered = std::ranges::any_of(options.allowed_continents, [](bool on) { return on; });
        const auto take = [&](const std::shared_ptr<BridgeServer>& bridge) {
            if (filtered && !is_continent_allowed(owner->get_user_continent(), bridge->continent,
                                                  options.allowed_continents)) {
                log_debug("Skip bridge #{} due to location ({})", bridge->id.value,
                          continent_to_code(bridge->continent));
                return;
            }
            continents |= bridge->continent;
            chosen.push_back(bridge);
        };
        if (options.bridge_count == 0) {
            chosen.reserve(bridges.size());
            for (const auto& [id, bridge] : bridges) {
                take(bridge);
            }
        } else {
            if (options.bridge_ids == nullptr) {
                throw std::invalid_argument("no bridge list");
            }
            // An id listed twice is taken twice and gets twice the experiments. Unknown ids are
            // dropped, so chosen can be shorter than bridge_count.
            for (std::size_t k = 0; k < options.bridge_count; ++k) {
                const BridgeServerID id = options.bridge_ids[k];
                if (auto bridge = find_bs(id)) {
                    take(bridge);
                } else {
                    log_warning("Bridge #%{} does not exist, ignore", id.value);
                }
            }
        }
    } catch (const std::exception&) {
        return Error("Cannot create the collection of bridges to ping");
    }
    if (options.on_continents_defined != nullptr) {
        options.on_continents_defined(continents, options.user_data);
    }

    const auto chain_interfaces = interfaces.read();
    const std::size_t streams = options.streams != 0 ? options.streams : default_streams(protocol);
    if (options.on_ranges_defined != nullptr) {
        options.on_ranges_defined(chosen.size(), chain_interfaces->size() * experiments, streams,
                                  options.user_data);
    }
    // The number is narrowed to std::uint8_t for each pinger below, where 256 would turn into 0.
    if (options.pings_per_connection > std::numeric_limits<std::uint8_t>::max()) {
        return Error("Too many pings per connection");
    }
    log_debug("Ping experiments: {} for each of {} network interfaces", experiments,
              chain_interfaces->size());

    const auto chain_step = [owner, stop_flag](BridgePinger& done) {
        try {
            // Counting comes before the stop check, so an experiment that has finished is counted
            // even when a stop keeps its successor from starting.
            session_of(done).analyze(done.bridge->continent, done.has_good_ping);
            if (done.next_chained_pinger && !stop_flag.is_stop_requested()) {
                if (Error error = done.next_chained_pinger->start(owner, stop_flag); error.failed()) {
                    log_error_printf("Cannot start next chained pinger: %s", error.c_str());
                }
            }
        } catch (const std::exception& e) {
            log_error_printf("Cannot complete ping session: %s", e.what());
        }
    };

    // Counted before any experiment finishes, so that skipped bridges cannot show 100 percent
    // while the rest of the job is still being planned.
    session->total = chain_interfaces->size() * experiments * chosen.size();
    for (const auto& network_interface : *chain_interfaces) {
        // The last pinger of each chain; a chain grows at its tail.
        // More chains than pingers would stay empty.
        std::vector<std::shared_ptr<BridgePinger>> slots(std::min(streams, chosen.size() * experiments));
        std::size_t slot = 0;
        for (std::size_t experiment = 0; experiment < experiments; ++experiment) {
            for (const auto& bridge : chosen) {
                if (options.skip_measured_bridges) {
                    // The stored pings change only when the session ends, so every experiment gets
                    // the same answer here. With three experiments a measured bridge is counted
                    // three times, which keeps analyzed in step with total.
                    if (const auto usable = stored_result(*bridge, network_interface->id)) {
                        session->analyze(bridge->continent, *usable);
                        continue;
                    }
                }
                auto pinger = std::make_shared<BridgePinger>(bridge, network_interface);
                if (options.pings_per_connection != 0) {
                    pinger->pings_per_connection = static_cast<std::uint8_t>(options.pings_per_connection);
                }
                // This reference keeps the session alive after ping_routes returns.
                pinger->user_data = session;
                pinger->icmp_echo = icmp_echo;
                pinger->on_ping_measured[1] = &ping_routes_ns::Session::on_measured;
                pinger->on_done = chain_step;
                if (slots[slot]) {
                    slots[slot]->next_chained_pinger = pinger;
                } else if (Error error = pinger->start(owner, stop_flag); error.failed()) {
                    log_error_printf("Cannot start first chained pinger: %s", error.c_str());
                    // The slot stays empty and slot does not advance, so the next pinger is tried
                    // as head of the same chain.
                    continue;
                }
                slots[slot] = std::move(pinger);
                // Deals the pingers out in turn. With two streams, two experiments and bridges A,
                // B and C, the first chain runs A, C, B and the second B, A, C. The divisor cannot
                // be zero, because this line is reached only with a bridge, an experiment and a
                // stream.
                slot = (slot + 1) % slots.size();
            }
        }
    }
    // From here on the destructor reports the end. If no pinger holds the session, as when every
    // bridge was skipped, that happens before ping_routes returns.
    session->armed = true;
    return {};
}

} // namespace libquorvel
