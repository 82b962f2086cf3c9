#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/setup_request.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/route_selection.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/final_server.h"

#include <chrono>
#include <span>

// Bringing a pool up: the set-up request encoded once, one relay socket per initial route, the
// first payload queued; then the bridges' answers to the request.
namespace libquorvel {

namespace {

// The pool's member of the same name hides the namespace inside member functions.
namespace setup_codec = setup_request;

// Status 90 has no text of its own in the error table: no route could be opened.
constexpr int no_route_opened = 90;

std::span<const std::uint8_t> initial_payload(const void* data, std::size_t length) noexcept {
    if (data == nullptr) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(data), length};
}

// The routes chosen for every interface of the map. A community server belongs to the pool's
// app, whose rules the choice follows either way.
Error find_initial_routes(const NetworkMap& map, const API& session, const App& app, FinalServerID fs,
                          Port port, const GetBestInitialRoutesFlags& route_flags, std::size_t count,
                          InitialRoutesByInterface& out) {
    const auto interfaces = map.interfaces.read();
    const RouteSources sources{map.bridges, map.remote_pings.get(), *interfaces};
    const InitialRoutesRequest request{
        app, fs, port, route_flags, session.get_settings().multibridge_routes.load(), 0, count};
    return select_initial_routes(sources, request, out);
}

} // namespace

int BridgePool::start(const void* initial_data, std::size_t length) {
    auto payload = initial_payload(initial_data, length);
    switch (setup_codec::inspect_initial_payload(payload, is_original_conn_udp())) {
    case setup_codec::ProbePayload::truncated:
        log_debug("[BridgePool #{}] Initial data looks like SDR ping, truncate to {} bytes", id.value,
                  setup_codec::probe_payload_kept);
        payload = payload.first(setup_codec::probe_payload_kept);
        break;
    case setup_codec::ProbePayload::tail_not_zero:
        log_warning("[BridgePool #{}] Initial data is not a SDR ping because of tail", id.value);
        break;
    case setup_codec::ProbePayload::no_signature:
        log_warning("[BridgePool #{}] Initial data is not a SDR ping because of signature", id.value);
        break;
    case setup_codec::ProbePayload::not_inspected:
        break;
    }

    const auto session = api.lock();
    if (!session) {
        return and_log_error("Reference to the API is undefined or expired", null_pointer);
    }

    try {
        if (desired_routes.tcp_routes > 0) {
            flags |= flag_tcp_routes;
        }
        setup_codec::Request request{.session_id = session_id};
        request.flags = setup_codec::connection_flags(is_original_conn_udp(), desired_routes);
        request.final_server_alias = final_server->alias;
        request.destination = destination;
        request.destination_port = destination_port;
        request.user_email = session->get_user_email();
        request.user_asn = session->get_user_asn();
        switch (setup_codec::encode(setup_request, request)) {
        case success:
            break;
        case bad_ip_version:
            return and_log_error("Bad destination IP version", bad_ip_version);
        case not_enough_data:
            return and_log_error("Cannot create connection setup request: the user's e-mail is unknown",
                                 not_enough_data);
        default:
            return and_log_error("Cannot create connection setup request", low_level_exception);
        }
    } catch (const std::exception& e) {
        return and_log_exception("Cannot create connection setup request", e);
    }

    const auto map = session->get_nullable_network_map();
    if (!map) {
        return and_log_error("Reference to the network map is undefined or expired.", null_pointer);
    }

    InitialRoutesByInterface routes;
    {
        const auto started = std::chrono::steady_clock::now();
        const GetBestInitialRoutesFlags route_flags{false, desired_routes.prefer_local,
                                                    desired_routes.prefer_ipv6};
        const Port port(destination_port);
        auto error = find_initial_routes(*map, *session, *app, final_server->id, port, route_flags,
                                         desired_routes.tcp_routes + desired_routes.udp_routes, routes);
        if (error.failed()) {
            log_error("Cannot get initial routes", error);
            return initial_routes_not_found;
        }
        if (is_logging_enabled()) {
            const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started);
            log_debug("[BridgePool #{}] Time to compute initial routes: {} us.", id.value, spent.count());
        }
    }

    int opened = 0;
    {
        const auto interfaces = map->interfaces.read();
        if (is_logging_enabled()) {
            log_initial_routes(*map, *interfaces, routes);
        }
        if (!sockets.empty()) {
            return assertion_failed;
        }
        std::size_t slots = 0;
        for (const auto& entry : routes) {
            slots += entry.second.count;
        }
        sockets.resize(slots);

        for (const auto& network_interface : *interfaces) {
            const auto found = routes.find(network_interface->id);
            if (found == routes.end()) {
                continue;
            }
            const auto& chosen = found->second;
            for (std::size_t i = 0; i < chosen.count; ++i) {
                const auto protocol =
                    i < desired_routes.tcp_routes ? BridgeProtocol::tcp : BridgeProtocol::udp;
                auto error = initiate_new_bridge_connection(*map, chosen.routes[i], protocol, nullptr,
                                                            network_interface);
                if (error.failed()) {
                    libquorvel::log_error("[BridgePool #{}] {}: {}", id.value,
                                          "Cannot initiate new bridge connection", error.text());
                    continue;
                }
                ++opened;
            }
        }
    }

    if (!payload.empty()) {
        log_debug("[BridgePool #{}] Initial upstream payload: {} bytes", id.value, payload.size());
        if (const auto code = send_payload(payload.data(), payload.size()); code != success) {
            return and_log_error("Cannot send initial payload", code);
        }
    }
    if (opened == 0) {
        return no_route_opened;
    }

    spawn_timer_loop();
    return success;
}

void BridgePool::log_initial_routes(const NetworkMap& map, const NetworkInterfaces& interfaces,
                                    const InitialRoutesByInterface& routes) const {
    for (const auto& network_interface : interfaces) {
        log_debug("[BridgePool #{}] Initial routes via {}:", id.value, network_interface->describe());
        const auto found = routes.find(network_interface->id);
        if (found == routes.end()) {
            continue;
        }
        for (std::size_t i = 0; i < found->second.count; ++i) {
            const auto& route = found->second.routes[i];
            int bridge_number = 0;
            for (const auto bridge_id : {route.first_bridge, route.second_bridge}) {
                if (bridge_id.value == 0) {
                    continue;
                }
                ++bridge_number;
                if (const auto bridge = map.find_bs(bridge_id)) {
                    log_debug("[BridgePool #{}]   {}/{}: Bridge #{} ({})", id.value, i + 1, bridge_number,
                              bridge_id.value, bridge->describe_address());
                }
            }
        }
    }
}

void BridgePool::process_connection_setup_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                                   std::uint32_t status) {
    if (status == setup_codec::status_none) {
        log_limited(LogLevel::error, Clock::now(),
                    "[BridgePool #{}] Connection response from socket {} does not contain status", id.value,
                    fmt::ptr(socket.get()));
        return;
    }
    if (status == setup_codec::status_accepted) {
        socket->set_flag(BridgePoolSocket::flag_accepted);
        log_limited(LogLevel::debug, Clock::now(), "[BridgePool #{}] Bridge socket {} accepted us", id.value,
                    fmt::ptr(socket.get()));
        return;
    }
    const char* reason = setup_codec::rejection_reason(status);
    log_limited(LogLevel::warning, Clock::now(), "[BridgePool #{}] Socket {} rejected connection: {}",
                id.value, fmt::ptr(socket.get()), reason);
    if (quorvel_callback_connection_rejected != nullptr) {
        quorvel_callback_connection_rejected(*this, reason);
    }
    socket->set_flag(BridgePoolSocket::flag_broken);
}

} // namespace libquorvel
