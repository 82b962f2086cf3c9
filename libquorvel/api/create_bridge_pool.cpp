#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/networkmap/host_address.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/server_lists.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <array>
#include <cstring>
#include <stdexcept>

namespace libquorvel {
namespace {

constexpr std::uint8_t max_routes = 4;

// Gives a pool ID back to the session unless a pool took it over.
class PoolIdHold {
public:
    PoolIdHold(BridgePoolIdPool& pool, BridgePoolID id) noexcept : pool(pool), id(id) {}
    ~PoolIdHold() {
        if (held) {
            pool.release(id);
        }
    }
    PoolIdHold(const PoolIdHold&) = delete;
    PoolIdHold& operator=(const PoolIdHold&) = delete;

    void hand_over() noexcept { held = false; }

private:
    BridgePoolIdPool& pool;
    BridgePoolID id;
    bool held = true;
};

} // namespace

std::variant<Error, std::shared_ptr<BridgePool>> API::create_bridge_pool(const CreateConnectionArgs& args) {
    if (args.protocol != connection_protocol_tcp && args.protocol != connection_protocol_udp) {
        return Error("Invalid protocol");
    }
    const auto map = network_map;
    if (!map) {
        return Error("Not started");
    }
    AppID app_id;
    std::shared_ptr<const CommunityServer> community_server;
    if (const auto* id = std::get_if<AppID>(&args.target)) {
        app_id = *id;
    } else if (const auto* server_id = std::get_if<CommunityServerID>(&args.target)) {
        community_server = find_record(map->community_servers, *server_id);
        if (!community_server) {
            return make_error("CommunityServer #{} not found", server_id->value);
        }
        app_id = community_server->original_app_id;
    } else {
        return Error("Must be specified ID of application or community server");
    }
    const auto all_apps = apps;
    if (!all_apps) {
        return Error("Not started");
    }
    const std::shared_ptr<const App> app = find_record(*all_apps, app_id);
    if (!app) {
        return make_error("App #{} not found", app_id.value);
    }
    if (args.tcp_routes > max_routes || args.udp_routes > max_routes) {
        return Error("Invalid number of routes to use (negative or greater than allowed)");
    }
    if (args.tcp_routes + args.udp_routes > max_routes) {
        return Error("Exceeded total allowed number of routes to use");
    }
    const DesiredRoutes routes{args.tcp_routes, args.udp_routes,
                               (args.route_preferences & CreateConnectionArgs::prefer_local_routes) != 0,
                               (args.route_preferences & CreateConnectionArgs::prefer_ipv6_routes) != 0};

    const auto pool_id = bridge_pool_ids.acquire();
    if (!pool_id) {
        return Error("Reached maximal number of existing bridge pools.");
    }
    PoolIdHold hold(bridge_pool_ids, *pool_id);

    FinalServerID fs_id;
    if (const auto* fixed = std::get_if<FinalServerID>(&args.fs_choice)) {
        log_debug("[BridgePool #{}] Use static FS #{}", pool_id->value, fixed->value);
        fs_id = *fixed;
    } else {
        log_debug("[BridgePool #{}] Search FS automatically...", pool_id->value);
        bool registered = false;
        const auto code =
            map->get_best_fs(*app, community_server.get(), std::get_if<RegionID>(&args.fs_choice),
                             std::get_if<Continents>(&args.fs_choice), args.destination, Port{args.port},
                             pool_id->value, &fs_id, &registered);
        if (code != success) {
            return make_error("{}: {}", "Cannot find FS automatically", quorvel_error_to_string(code));
        }
        if (!registered) {
            // Named even while logging is off: an address of unknown version fails
            // the call.
            const auto destination = host_address_text(args.destination);
            log_warning("No registered route for app #{} and {}", app_id.value, destination);
        }
    }
    auto fs = map->find_fs(fs_id);
    if (!fs) {
        return make_error("FS {} not found", fs_id.value);
    }
    try {
        auto pool =
            std::make_shared<BridgePool>(shared_from_this(), *pool_id, app, community_server, args.protocol,
                                         routes, std::move(fs), args.destination, args.port, args.process);
        hold.hand_over();
        return pool;
    } catch (const std::exception& e) {
        return make_error("{}", e.what());
    }
}

} // namespace libquorvel
