/*
 * Replaces a pool's failed bridge connection while the pool stays open. process_bridge_failure
 * takes the socket out of its slot, closes it, checks that its network interface still works and
 * then picks a route: the same bridge over IPv4 after an IPv6 failure, otherwise a spare from the
 * network map. ignored_bridges is the shared memory of bridges not to be offered, filled here and
 * through disallow_to_use_bridge_as_spare. A step that fails puts the closed socket back, which is
 * what makes a later attempt possible.
 */
#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/bridgepool/spare_route_search.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/community_server.h"

#include <boost/asio/ip/udp.hpp>

#include <new>
#include <optional>

namespace libquorvel {

namespace {

// Binds a throw-away socket to the interface's address of the version the failed socket used:
// an interface that lost that address (cable out, adapter gone) fails here, and searching spares
// over it would only fail the same way. Empty when the interface is usable.
std::optional<boost::system::error_code> interface_unavailable(const BridgePoolSocket& socket) {
    // A socket not tied to an interface has nothing to test, so it counts as usable.
    const auto& network_interface = socket.get_network_interface();
    if (!network_interface) {
        return std::nullopt;
    }
    std::optional<boost::asio::ip::address> local;
    if (socket.has_flag(BridgePoolSocket::flag_ipv4) && network_interface->has_ipv4()) {
        local = network_interface->ipv4_address();
    } else if (socket.has_flag(BridgePoolSocket::flag_ipv6) && network_interface->has_ipv6()) {
        local = network_interface->ipv6_address();
    }
    // No address of the failed socket's IP version is known, so there is nothing to bind and the
    // interface is given the benefit of the doubt.
    if (!local) {
        return std::nullopt;
    }
    // The context is never run: opening and binding are synchronous, and the probe closes when the
    // function returns.
    boost::asio::io_context context;
    boost::asio::ip::udp::socket probe(context);
    // Port 0 lets the system choose a free port, so the probe cannot fail merely because a port is
    // taken.
    const boost::asio::ip::udp::endpoint endpoint(*local, 0);
    boost::system::error_code error;
    probe.open(endpoint.protocol(), error);
    if (!error) {
        probe.bind(endpoint, error);
    }
    if (error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// Turns running out of memory into a return code; other exceptions pass through to the caller.
int BridgePool::disallow_to_use_bridge_as_spare(BridgeServerID bridge) {
    try {
        failover::ignore_bridge(ignored_bridges, bridge);
        return success;
    } catch (const std::bad_alloc&) {
        return out_of_memory;
    }
}

// An out-of-range or empty slot is ignored, so a repeated call does no harm. Past that point, each
// return before the new connection is started must call put_back, or the slot would stay empty and
// the failure would not be seen again.
void BridgePool::process_bridge_failure(std::size_t slot, Clock::time_point now) {
    if (slot >= sockets.size()) {
        return;
    }
    // Emptying the slot keeps the failed socket out of the walk over active sockets below, while
    // the local pointer keeps it alive for its route, protocol and interface.
    const auto failed = std::exchange(sockets[slot], nullptr);
    if (!failed) {
        return;
    }
    // Every early way out leaves the closed socket in its slot: it stays broken or silent, so the
    // next tick tries again.
    const auto put_back = [&] { sockets[slot] = failed; };
    const auto failed_route = failed->get_route();
    const auto failed_bridge = failed_route.first_bridge;

    close_if_no_udp_payload(now);
    failed->close();
    // The call above may have closed the whole pool for lack of UDP payload, and a closed pool
    // needs no spare.
    if (is_closed()) {
        put_back();
        return;
    }

    if (const auto error = interface_unavailable(*failed)) {
        log_warning(
            "[BridgePool #{}] Broken socket {} used network interface {}, but now the interface is not "
            "available (underlying error: \"{}\"), therefore no attempt will be made to find a spare "
            "bridge for now.",
            id.value, fmt::ptr(failed.get()), failed->get_network_interface()->describe(), error->message());
        put_back();
        return;
    }

    // Holds a strong reference until the method returns, so the session cannot go away during the
    // search.
    const auto session = api.lock();
    if (!session) {
        libquorvel::log_error("[BridgePool #{}] {}: {}", id.value,
                              "Pointer to the API is undefined or expired.",
                              quorvel_error_to_string(null_pointer));
        put_back();
        return;
    }
    const auto map = session->get_nullable_network_map();
    if (!map) {
        libquorvel::log_error("Pointer to the network map is undefined or expired.");
        put_back();
        return;
    }

    Route route;
    // Stays empty unless the IPv4 retry is chosen; then initiate_new_bridge_connection gets a null
    // pointer and no version is forced.
    std::optional<std::uint8_t> ip_version;
    // An IPv6 path that failed may still work over IPv4 to the same bridge; but once that retry
    // could not even start (a bridge without an IPv4 address), only another bridge can help.
    if (failed->has_flag(BridgePoolSocket::flag_ipv6) &&
        !failed->has_flag(BridgePoolSocket::flag_ipv4_retry_failed)) {
        log_debug("[BridgePool #{}] Attempt to use IPv4 for bridge {}...", id.value, failed_bridge.value);
        route = failed_route;
        ip_version = 4;
    } else {
        try {
            // An empty list is first seeded with the bridges in use, so that a spare adds a new
            // one. The failed bridge is not among them, as its slot was emptied, and is added
            // separately below. With three slots, room for six is reserved and up to two active
            // bridges plus the failed one go in.
            if (ignored_bridges.empty()) {
                ignored_bridges.reserve(sockets.size() * 2);
                for (const auto& active : sockets) {
                    if (active) {
                        failover::ignore_bridge(ignored_bridges, active->get_route().first_bridge);
                    }
                }
            }
            failover::ignore_bridge(ignored_bridges, failed_bridge);
        } catch (const std::exception& e) {
            libquorvel::log_error("[BridgePool #{}] {}: {}", id.value,
                                  "Cannot reserve buffer for spare bridges", e.what());
            put_back();
            return;
        }

        const auto apps = session->get_nullable_apps();
        if (!apps) {
            libquorvel::log_error("Applications do not exist");
            put_back();
            return;
        }
        // For a community server the route is looked up under its original application, not the
        // pool's own.
        const auto app_id = community_server ? community_server->original_app_id : app->id;
        const auto found_app = apps->find(app_id);
        if (found_app == apps->end() || !found_app->second) {
            libquorvel::log_error("Referenced application was not found");
            put_back();
            return;
        }

        const auto network_interface =
            std::const_pointer_cast<NetworkInterface>(failed->get_network_interface());
        // Captures by reference, so the map, the application and the interface must outlive it;
        // they do, as the search finishes within this method. The failed route's expensive setting
        // is passed on to the map.
        const failover::SpareRouteQuery query = [&](std::span<const BridgeServerID> excluded, Route& out) {
            return map->get_best_spare_route(found_app->second.get(), final_server->id, excluded.data(),
                                             excluded.size(), failed_route.is_expensive(), network_interface,
                                             &out);
        };
        const failover::DescribeBridge describe = [&](BridgeServerID bridge) {
            const auto record = map->find_bs(bridge);
            return record ? record->describe_address() : std::string();
        };
        std::optional<Route> spare;
        try {
            spare = failover::find_spare_route(id, failed_bridge, ignored_bridges, query, describe);
        } catch (const std::exception& e) {
            libquorvel::log_error("[BridgePool #{}] {}: {}", id.value,
                                  "Cannot disallow to use found bridge as spare", e.what());
            put_back();
            return;
        }
        if (spare) {
            route = *spare;
        } else {
            log_warning("[BridgePool #{}] No spare route found, current route will be reused...", id.value);
            // Only the first bridge is carried over; the other members of the route keep their
            // defaults. The bridge is tried again although it is on the ignored list, as a poor
            // route beats none.
            route = Route{.first_bridge = failed_bridge};
        }
    }

    // Bridge number 0 means none. The check covers each way the route was chosen, including a
    // spare returned without a bridge.
    if (route.first_bridge.value == 0) {
        libquorvel::log_error("[BridgePool #{}] Spare route does not contain bridges", id.value);
        put_back();
        return;
    }

    // The new connection takes over the failed one's protocol and interface. The version pointer
    // refers to the local optional and is valid only during this call.
    const auto error =
        initiate_new_bridge_connection(*map, route, failed->get_protocol(),
                                       ip_version ? &*ip_version : nullptr, failed->get_network_interface());
    if (error.failed()) {
        log_error("Cannot initiate spare bridge connection", error);
        // Marks only a retry that could not start. The socket goes back with the flag, so the next
        // attempt skips IPv4 and looks for a spare; without it the same retry would repeat on each
        // tick.
        if (ip_version) {
            failed->set_flag(BridgePoolSocket::flag_ipv4_retry_failed);
        }
        put_back();
    }
}

} // namespace libquorvel
