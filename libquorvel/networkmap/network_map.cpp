#include "libquorvel/networkmap/network_map.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/server_filters.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/initial_data.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/schema/server_lists.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace libquorvel {
namespace {

FinalServerInfo describe(const FinalServer& fs) noexcept {
    return {
        .id = static_cast<std::uint32_t>(fs.id.value),
        .name = fs.name.data(),
        .name_length = fs.name.size(),
        .alias = fs.alias.data(),
        .alias_length = fs.alias.size(),
        .group_alias = fs.group_alias.data(),
        .group_alias_length = fs.group_alias.size(),
        .country_code = fs.country_code.data(),
        .country_code_length = fs.country_code.size(),
        .continent = fs.continent,
        .can_proxify_ipv6 = static_cast<std::uint8_t>(fs.can_proxify_ipv6 ? 1 : 0),
    };
}

BridgeServerInfo describe(const BridgeServer& bridge) noexcept {
    BridgeServerInfo info{
        .id = static_cast<std::uint32_t>(bridge.id.value),
        .name = bridge.name.data(),
        .name_length = bridge.name.size(),
        .ipv4_slot = {},
        .ipv6_slot = {},
        .tcp_port = bridge.tcp_port,
        .udp_port = bridge.udp_port,
        .country_code = bridge.country_code,
        .country_code_length = 2,
        .continent = bridge.continent,
    };
    if (bridge.ipv4 != 0) {
        info.ipv4_slot.version = 4;
        std::memcpy(info.ipv4_slot.address, &bridge.ipv4, sizeof bridge.ipv4);
    }
    constexpr std::uint8_t no_ipv6[16] = {};
    if (std::memcmp(bridge.ipv6, no_ipv6, sizeof no_ipv6) != 0) {
        info.ipv6_slot.version = 6;
        std::memcpy(info.ipv6_slot.address, bridge.ipv6, sizeof bridge.ipv6);
    }
    return info;
}

} // namespace

NetworkMapClock NetworkMapClock::system() {
    return {
        .wall_time_100ns =
            [] {
                const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
                return static_cast<std::uint64_t>(
                    std::chrono::duration_cast<
                        std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since_epoch)
                        .count());
            },
        .steady_now_ns = [] { return quorvel_steady_clock_now(); },
    };
}

NetworkMap::NetworkMap(const std::shared_ptr<API>& owner, const StartupOptions* options,
                       const QUORVEL_INITIAL_DATA& initial_data, QUORVEL_COUNTRY_CODE,
                       const std::shared_ptr<WebService>& service, NetworkMapClock map_clock)
    : api(owner)
    , io_context(owner ? owner->get_io_context() : nullptr)
    , web_service(service)
    , default_interface(std::make_shared<NetworkInterface>())
    , interfaces(NetworkInterfaces{default_interface})
    , clock(std::move(map_clock)) {
    if (options == nullptr) {
        throw std::logic_error("Startup options are not defined.");
    }
    // One reading for both group picks, so that they agree on t.
    const std::uint64_t now_100ns = clock.wall_time_100ns();
    take_final_servers(*options, initial_data, now_100ns);
    take_bridges(*options, initial_data, now_100ns);
    log_debug_printf("Initial network map: BS=%zu, FS=%zu", bridges.size(), finals.size());

    if (!initial_data.message.has_remote_pings3()) {
        throw std::runtime_error("Remote pings is not defined.");
    }
    remote_pings = std::make_shared<RemotePings>(initial_data.message.remote_pings3());
    print_remote_pings("Initial remote pings");

    on_remote_pings_updated = options->on_remote_pings_updated;
    if (on_remote_pings_updated) {
        on_remote_pings_updated(remote_pings);
    }
}

NetworkMap::~NetworkMap() = default;

void NetworkMap::take_final_servers(const StartupOptions& options, const QUORVEL_INITIAL_DATA& initial_data,
                                    std::uint64_t now_100ns) {
    std::vector<const FinalServer*> kept;
    std::vector<std::pair<std::string_view, FinalServerID>> aliases;
    for (const auto& [id, fs] : initial_data.final_servers) {
        if (passes_branch_filter(fs->git_branch, options.git_branch_usage_mode, options.git_branches)) {
            kept.push_back(fs.get());
            aliases.emplace_back(fs->group_alias, id);
        }
    }
    const auto chosen = choose_group_members(aliases, now_100ns);
    for (const FinalServer* fs : kept) {
        if (!fs->group_alias.empty()) {
            if (chosen.at(fs->group_alias) != fs->id) {
                log_debug("[NetworkMap] Skip FS #{} because it is not selected for group '{}'", fs->id.value,
                          fs->group_alias);
                continue;
            }
            log_debug("[NetworkMap] Construct FS #{} because it is selected for group '{}'", fs->id.value,
                      fs->group_alias);
        }
        finals.insert_or_assign(fs->id, find_record(initial_data.final_servers, fs->id));
        if (options.on_final_server_constructed != nullptr) {
            const FinalServerInfo info = describe(*fs);
            options.on_final_server_constructed(&info, options.user_data);
        }
    }
}

void NetworkMap::take_bridges(const StartupOptions& options, const QUORVEL_INITIAL_DATA& initial_data,
                              std::uint64_t now_100ns) {
    std::vector<const std::shared_ptr<BridgeServer>*> kept;
    std::vector<std::pair<std::string_view, BridgeServerID>> aliases;
    for (const auto& bridge : initial_data.bridges) {
        if (passes_branch_filter(bridge->git_branch, options.git_branch_usage_mode, options.git_branches)) {
            kept.push_back(&bridge);
            aliases.emplace_back(bridge->group_alias, bridge->id);
        }
    }
    // Groups are chosen before the restriction: a group whose pick is not allowed gives nothing.
    const auto chosen = choose_group_members(aliases, now_100ns);
    const auto& allowed = options.restricted_bridge_ids;
    for (const auto* shared : kept) {
        const BridgeServer& bridge = **shared;
        if (!allowed.empty() && !allowed.contains(bridge.id)) {
            log_debug("[NetworkMap] Ignore BS #{} because it is not in allowed list", bridge.id.value);
            continue;
        }
        if (!bridge.group_alias.empty()) {
            if (chosen.at(bridge.group_alias) != bridge.id) {
                log_debug("Skip BS #{} because it is not selected for group '{}'", bridge.id.value,
                          bridge.group_alias);
                continue;
            }
            log_debug("Construct BS #{} because it is selected for group '{}'", bridge.id.value,
                      bridge.group_alias);
        }
        bridges.insert_or_assign(bridge.id, *shared);
        if (options.on_bridge_server_constructed != nullptr) {
            const BridgeServerInfo info = describe(bridge);
            options.on_bridge_server_constructed(&info, options.user_data);
        }
    }
}

void NetworkMap::set_multi_internet_interfaces(NetworkInterfaces new_interfaces) {
    if (new_interfaces.empty()) {
        new_interfaces.push_back(default_interface);
    }
    auto list = interfaces.write();
    *list = std::move(new_interfaces);
}

} // namespace libquorvel
