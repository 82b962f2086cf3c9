#pragma once

#include "client/apps/server_records.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/dual_stack_ping.h"

#include <QString>
#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace libquorvel {
class NetworkMap;
}

namespace quorvel {

class App;
class ClientBase;
struct InitialData;

// The client's registry of the service's relay servers: every bridge and final server of the
// login by id, and the ping and route questions the views and the game model ask about them. The
// questions are answered by the routing library on its I/O thread while the caller waits; the
// registry itself measures nothing. Filled once by init and immutable afterwards, so the lookups
// take no lock.
class NetworkMap {
public:
    // Routes per network interface, ordered by interface id.
    using RouteTable = boost::container::flat_map<
        libquorvel::NetworkInterfaceID, std::vector<Route>, std::less<libquorvel::NetworkInterfaceID>,
        boost::container::small_vector<std::pair<libquorvel::NetworkInterfaceID, std::vector<Route>>, 2>>;
    // Whom routes are asked for: an app, or the community server a player chose for it.
    using RouteTarget = std::variant<libquorvel::AppID, libquorvel::CommunityServerID>;

    // The session of the running application, if any.
    NetworkMap();
    // The given session; an empty one answers every library question with nothing.
    explicit NetworkMap(std::shared_ptr<ClientBase> client_base);

    NetworkMap(const NetworkMap&) = delete;
    NetworkMap& operator=(const NetworkMap&) = delete;

    // Builds the records of the login's servers. A record that cannot be built is logged and
    // skipped; of two entries with the same id the later one stays. Call once, before sharing.
    void init(const InitialData& data);

    // Any thread.
    [[nodiscard]] std::shared_ptr<BridgeServer> find_bs(libquorvel::BridgeServerID id) const;
    [[nodiscard]] std::shared_ptr<FinalServer> find_fs(libquorvel::FinalServerID id) const;
    // Of several final servers with the alias, the one with the lowest id.
    [[nodiscard]] std::shared_ptr<FinalServer> find_fs_by_alias(const std::string& alias) const;
    // Of several final servers with the name, the one with the lowest id.
    [[nodiscard]] std::shared_ptr<FinalServer> find_fs_by_name(const QString& name) const;
    // The ids of the final servers that can carry IPv6, in no particular order.
    [[nodiscard]] std::vector<libquorvel::FinalServerID> ipv6_capable_fs_ids() const;

    // The library's answers, empty when it has none, when the session has stopped or before its
    // network map exists. Each blocks until the I/O thread has answered (inline on that thread).
    [[nodiscard]] libquorvel::DualStackPing
    find_best_ping_from_us_to_bs(libquorvel::NetworkInterfaceID interface,
                                 libquorvel::BridgeServerID bridge) const;
    [[nodiscard]] std::optional<libquorvel::Ping>
    find_ping_from_bs_to_bs(libquorvel::BridgeServerID from, libquorvel::BridgeServerID to) const;
    [[nodiscard]] std::optional<libquorvel::Ping> find_ping_from_bs_to_fs(libquorvel::BridgeServerID bridge,
                                                                          libquorvel::FinalServerID fs) const;
    // The library's best initial routes per interface with this registry's bridge records. A
    // route through a bridge the registry does not know is left out; its interface stays.
    [[nodiscard]] RouteTable get_best_routes(const RouteTarget& target, libquorvel::FinalServerID fs,
                                             libquorvel::Port port, bool allow_local_routes,
                                             bool allow_ipv6_routes, std::size_t route_count) const;
    // The routes the app's next connection would get: for its selected community server when it
    // has one, with the app's own route preferences and count.
    [[nodiscard]] RouteTable get_best_routes_for_app(const App& app, libquorvel::FinalServerID fs,
                                                     libquorvel::Port port) const;
    // Whom the app's connections are routed for: its selected community server, else the app.
    [[nodiscard]] static RouteTarget route_target(const App& app);

    // The estimated end-to-end ping of a route: the faster address family to the first bridge
    // (IPv6 on a tie), each bridge-to-bridge hop and the last bridge to the final server; none
    // when a leg is unknown. One blocking question per leg: not for hot paths.
    [[nodiscard]] std::optional<libquorvel::Ping> compute_route_ping(libquorvel::NetworkInterfaceID interface,
                                                                     const Route& route,
                                                                     libquorvel::FinalServerID fs) const;
    // The smallest estimate over every route of the table; none unless the final server's
    // continent has been measured in the current ping run.
    [[nodiscard]] std::optional<libquorvel::Ping> find_best_route_ping(const RouteTable& routes,
                                                                       libquorvel::FinalServerID fs) const;

private:
    // Runs the job with the library's network map on the I/O thread and waits for it; true once
    // it has run here. Nothing runs without a session, after it stopped, or (logged) before the
    // map exists. A stop ends the wait but may leave the job queued: it must own what it touches,
    // and the caller reads its answer only after a true result.
    bool with_library_map(std::function<void(const libquorvel::NetworkMap&)> job) const;
    void index_aliases();

    std::shared_ptr<ClientBase> client_base;
    std::unordered_map<libquorvel::BridgeServerID, std::shared_ptr<BridgeServer>> bridge_servers;
    std::unordered_map<libquorvel::FinalServerID, std::shared_ptr<FinalServer>> final_servers;
    std::unordered_map<std::string, std::shared_ptr<FinalServer>> final_servers_by_alias;
};

} // namespace quorvel
