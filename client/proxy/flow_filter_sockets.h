#pragma once

#include "client/proxy/proxy_conn.h"
#include "client/rules/proxy_rule.h"

#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace quorvel {

class App;
class Connection;
class ShapingClass;

// The verdict of one destination of a flow-filter UDP socket; type 0 until decided.
struct UdpRuleInfo {
    ProxyRule::Type verdict = ProxyRule::Type::default_rule;
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
};

// One UDP socket the flow-filter driver announced. Every field is guarded by the socket mutex.
// Held by shared pointer so that a datagram callback that released the mutex keeps a valid
// record when another driver thread reports the socket closed; `closed` then tells it that its
// late results no longer count.
struct UdpSocketRecord {
    SockaddrBytes local_address{};
    std::uint16_t family = 0;
    // Most sockets talk to one or two servers.
    boost::container::small_vector<std::pair<SockaddrBytes, std::shared_ptr<UdpRuleInfo>>, 2> destinations;
    bool reset_requested = false;
    ProxyConnOwner owner;
    bool owner_resolved = false;
    bool proxified = false;
    bool special_seen = false;
    bool shaping_on = false;
    bool connected = false;
    bool whitelisted = false;
    bool whitelist_tested = false;
    bool closed = false;
    std::shared_ptr<ShapingClass> shaping_class;

    // The destination's verdict record, made (undecided) on first use.
    const std::shared_ptr<UdpRuleInfo>& destination(const SockaddrBytes& key);
};

// A relayed UDP flow whose game socket went away, kept for a new socket of the same game.
struct DetachedUdpConnection {
    std::weak_ptr<Connection> connection;
    std::chrono::steady_clock::time_point deadline;
    // Host order: with the remote address, the flow's key in the redirect table.
    std::uint16_t closed_socket_port = 0;
};

// The flow-filter path's own state inside the capture engine.
struct FlowFilterSockets {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, std::shared_ptr<UdpSocketRecord>> sockets;

    // Taken after the redirect table's UDP mutex when both are held, never before it.
    std::mutex detached_mutex;
    // Keyed by the flow's remote endpoint.
    std::map<std::pair<boost::asio::ip::address, std::uint16_t>, DetachedUdpConnection> detached;

    // Outbound datagrams taken from their sockets and not handed to the relay.
    std::atomic<std::uint64_t> discarded{0};
    std::atomic<bool> upstream_refusal_logged{false};
};

// The key of a datagram's destination: the remote side of the flow as a socket address.
[[nodiscard]] SockaddrBytes udp_destination_key(const ProxyConn& connection) noexcept;

// DNS header tests on a UDP payload; `port` is the flow's remote port in host order.
[[nodiscard]] bool is_dns_query(std::uint16_t port, std::span<const std::uint8_t> payload) noexcept;
[[nodiscard]] bool is_dns_response(std::uint16_t port, std::span<const std::uint8_t> payload) noexcept;

// Games whose sockets the traffic shaper never touches; `name` is lower-cased.
[[nodiscard]] bool is_traffic_shaper_whitelisted(std::u16string_view name);

} // namespace quorvel
