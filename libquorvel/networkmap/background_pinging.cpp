#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/bridge_pinger.h"
#include "libquorvel/networkmap/network_map.h"

#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

constexpr std::int64_t background_ping_period_ns = 2'000'000'000;
constexpr std::size_t chain_length = 5;

// The pass over one bridge, shared by every pinger of the pass; the last pinger to let go
// publishes what the pass measured, replacing the bridge's previous table.
class BackgroundSession : public BridgePinger::UserData {
public:
    explicit BackgroundSession(std::shared_ptr<BridgeServer> probed) : bridge(std::move(probed)) {}
    ~BackgroundSession() override { bridge->pings = std::move(results); }
    BackgroundSession(const BackgroundSession&) = delete;
    BackgroundSession& operator=(const BackgroundSession&) = delete;

    std::shared_ptr<BridgeServer> bridge;
    InterfacePings results;
};

const char* continent_name(Continents continent) {
    switch (continent) {
    case continent::north_america:
        return "North America";
    case continent::south_america:
        return "South America";
    case continent::europe:
        return "Europe";
    case continent::asia:
        return "Asia";
    case continent::africa:
        return "Africa";
    case continent::oceania:
        return "Oceania";
    default:
        throw std::logic_error("Unknown continent.");
    }
}

void record_background_ping(BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping) {
    auto* session = dynamic_cast<BackgroundSession*>(pinger.user_data.get());
    if (session == nullptr) {
        throw std::logic_error("Bad ping session cast");
    }
    if (is_logging_enabled()) {
        std::string address;
        if (ip_version == 4) {
            address = pinger.network_interface->ipv4_address().to_string();
        } else if (ip_version == 6) {
            address = pinger.network_interface->ipv6_address().to_string();
        } else {
            throw std::logic_error("Invalid IP-address version");
        }
        log_debug("Background ping to bridge #{} ({}) using {} via {} is {} ms.", session->bridge->id.value,
                  continent_name(session->bridge->continent), ping_log_name(protocol, ip_version), address,
                  ping);
    }
    DualStackPing& entry = session->results[pinger.network_interface->id];
    std::optional<Ping>& half = ip_version == 4 ? entry.ipv4 : entry.ipv6;
    if (!half || static_cast<std::int32_t>(ping) < static_cast<std::int32_t>(*half)) {
        half = ping;
    }
}

std::array<bool, continent::count> snapshot_of(const BackgroundPingSmartOptimizationFilter* filter) {
    std::array<bool, continent::count> snapshot{};
    if (filter != nullptr && filter->enabled.load() != 0) {
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            snapshot[i] = filter->continents[i].load() != 0;
        }
    }
    return snapshot;
}

} // namespace

void NetworkMap::process_1s_timer_event(std::int64_t now_ns, const BorrowedStopFlag& stop_flag) {
    if (stop_flag.is_stop_requested()) {
        return;
    }
    if ((flags & background_pinging) != 0 && now_ns - last_background_ping >= background_ping_period_ns) {
        // A failed pass has logged why; the next tick tries again.
        (void)async_ping_next_available_bridge(stop_flag);
    }
    if ((flags & remote_pings_refresh) != 0) {
        async_update_remote_pings_if_obsolete(now_ns, stop_flag);
    }
}

Error NetworkMap::start_background_update(const BorrowedStopFlag& stop_flag) {
    flags |= background_pinging;
    if (Error error = async_ping_next_available_bridge(stop_flag); error.failed()) {
        Error result;
        make_error(result, "{} (on ping the first available bridge)", error.text());
        return result;
    }
    flags |= remote_pings_refresh;
    async_update_remote_pings_if_obsolete(clock.steady_now_ns(), stop_flag);
    return {};
}

void NetworkMap::stop_background_update() noexcept {
    flags &= static_cast<std::uint8_t>(~(background_pinging | remote_pings_refresh));
}

void NetworkMap::rebuild_background_bridges(const std::array<bool, continent::count>& snapshot, bool filtered,
                                            Continents user_continent) {
    log_debug("Rebuild the collection of bridges to ping in background...");
    {
        auto list = background_bridges.write();
        list->clear();
        list->reserve(bridges.size());
        for (const auto& [id, bridge] : bridges) {
            if (!filtered || is_continent_allowed(user_continent, bridge->continent, snapshot)) {
                list->push_back(bridge);
            }
        }
        log_debug("... collected {} bridges", list->size());
    }
    background_filter_snapshot = snapshot;
    background_bridges_built = true;
}

Error NetworkMap::async_ping_next_available_bridge(const BorrowedStopFlag& stop_flag) {
    if (stop_flag.is_stop_requested()) {
        return {};
    }
    const auto owner = api.lock();
    if (!owner) {
        return Error("Pointer to the API is undefined or expired");
    }
    if (!owner->get_settings().background_routes_update.load()) {
        return {};
    }
    const auto self = shared_from_this();
    const auto filter = owner->get_background_ping_smart_optimization_filter__threadsafe();
    const auto snapshot = snapshot_of(filter.get());
    const bool filtered = filter && filter->enabled.load() != 0;

    bool any_chain_started = false;
    try {
        if (!background_bridges_built || background_filter_snapshot != snapshot) {
            rebuild_background_bridges(snapshot, filtered, owner->get_user_continent());
        }
        const auto list = background_bridges.read();
        if (list->empty()) {
            log_error_printf("Cannot ping routes in background: %s",
                             quorvel_error_to_string(not_initialized));
            return {};
        }
        std::size_t index = background_next_index;
        if (index >= list->size()) {
            index = 0;
        }
        background_next_index = index + 1;
        const auto session = std::make_shared<BackgroundSession>((*list)[index]);

        const auto chain_interfaces = interfaces.read();
        for (const auto& network_interface : *chain_interfaces) {
            std::shared_ptr<BridgePinger> next;
            for (std::size_t k = 0; k < chain_length; ++k) {
                auto pinger = std::make_shared<BridgePinger>(session->bridge, network_interface);
                pinger->user_data = session;
                pinger->icmp_echo = icmp_echo;
                pinger->on_ping_measured[1] = &record_background_ping;
                pinger->on_done = [owner, stop_flag](BridgePinger& done) {
                    if (!done.next_chained_pinger) {
                        return;
                    }
                    if (Error error = done.next_chained_pinger->start(owner, stop_flag); error.failed()) {
                        log_error_printf("Cannot start next background pinger: %s", error.c_str());
                    }
                };
                pinger->next_chained_pinger = std::move(next);
                next = std::move(pinger);
            }
            if (Error error = next->start(owner, stop_flag); error.failed()) {
                log_error_printf("Cannot ping routes in background: %s", error.c_str());
                Error result;
                make_error(result, "{} (on the first pinger start)", error.text());
                return result;
            }
            any_chain_started = true;
        }
    } catch (...) {
        if (any_chain_started) {
            last_background_ping = clock.steady_now_ns();
        } else {
            log_error_printf("Cannot ping routes in background: %s",
                             quorvel_error_to_string(not_initialized));
        }
        throw;
    }
    last_background_ping = clock.steady_now_ns();
    return {};
}

} // namespace libquorvel
