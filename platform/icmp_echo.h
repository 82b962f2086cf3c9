#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

// One ICMP or ICMPv6 echo at a time per channel, without blocking: the answer (or its absence
// within the time-out) is delivered on the executor the backend was made with.
namespace platform {

enum class IcmpEchoStatus : std::uint8_t {
    // The destination answered.
    reply,
    // A router reported that no route leads to the destination network.
    network_unreachable,
    // The hop limit ran out on the way, or reassembly took too long.
    time_exceeded,
    // Any other ICMP error about the request (host or port unreachable, parameter problem, ...).
    other_error,
    // Nothing came back within the time-out.
    no_reply,
    // Waiting for the answer failed; `error` says why.
    failed,
};

struct IcmpEchoResult {
    IcmpEchoStatus status = IcmpEchoStatus::no_reply;
    // From the send to the answer, truncated to whole milliseconds; 0 without an answer.
    std::chrono::milliseconds round_trip{0};
    std::error_code error;
    // Who answered: the destination for a reply, the reporting router for an ICMP error;
    // unspecified without an answer or when the system does not say.
    boost::asio::ip::address from;
    // The answer's ICMP or ICMPv6 type and code; 0 without an answer.
    std::uint8_t type = 0;
    std::uint8_t code = 0;
};

struct IcmpEchoRequest {
    // The unspecified address lets the system choose the source. An IPv6 source may carry a
    // scope ID.
    boost::asio::ip::address source;
    boost::asio::ip::address destination;
    std::span<const std::uint8_t> payload;
    std::chrono::milliseconds timeout{1000};
    // IPv4 time-to-live or IPv6 unicast hop limit of the request; without one, the system's
    // default (what the library's bridge probes have always sent with).
    std::optional<std::uint8_t> hop_limit;
};

using IcmpEchoHandler = std::function<void(const IcmpEchoResult&)>;

// What one echo is sent from. Destroying it abandons a pending echo: its handler is then
// dropped without being called.
class IcmpEchoChannel {
public:
    virtual ~IcmpEchoChannel() = default;

    // Sends the request. On success the handler is called exactly once, later, on the backend's
    // executor. Send may be called from another thread than the executor's; the channel must then
    // still be destroyed on the executor, where its handler runs. On failure nothing is pending and the
    // handler is dropped without being called; std::errc::network_unreachable means no route leads to the
    // destination. A channel carries one echo: a second send fails with std::errc::operation_in_progress.
    virtual std::error_code send(const IcmpEchoRequest& request, IcmpEchoHandler handler) = 0;
};

class IcmpEcho {
public:
    virtual ~IcmpEcho() = default;

    // A channel for IPv6 echoes when `ipv6`, else for IPv4; null with `error` set when the system
    // refuses one.
    [[nodiscard]] virtual std::unique_ptr<IcmpEchoChannel> open(bool ipv6, std::error_code& error) = 0;
};

enum class IcmpSocketKind : std::uint8_t {
    // ICMP datagram sockets where the system allows them to this process
    // (net.ipv4.ping_group_range), raw sockets otherwise.
    automatic,
    datagram,
    raw,
};

// The system's ICMP, over sockets of the given kind.
[[nodiscard]] std::shared_ptr<IcmpEcho>
make_system_icmp_echo(boost::asio::any_io_executor executor, IcmpSocketKind kind = IcmpSocketKind::automatic);

} // namespace platform
