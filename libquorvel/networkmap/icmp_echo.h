#pragma once

#include "libquorvel/api/types.h"
#include "platform/icmp_echo.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace libquorvel {

struct NetworkInterface;

// One ICMP (IPv4) or ICMPv6 (IPv6) echo, sent without blocking and completed on the I/O
// context. A pinger serves one echo only.
class IcmpPinger {
public:
    // Error code of the library's table and the round-trip time; without a reply the time is
    // `no_reply`, which consumers read as "no usable answer".
    using Completion = std::function<void(int error_code, Ping round_trip)>;

    static constexpr std::chrono::milliseconds timeout{1000};
    static constexpr Ping no_reply = 1000;
    static constexpr std::string_view payload = "abcdefghijklmnopqrstuvwabcdefghi";

    // Echoes through `backend`, whose executor runs the completions.
    explicit IcmpPinger(std::shared_ptr<platform::IcmpEcho> backend) noexcept;
    // Echoes through the system's ICMP, completed on `io_context`.
    explicit IcmpPinger(boost::asio::io_context& io_context);

    IcmpPinger(const IcmpPinger&) = delete;
    IcmpPinger& operator=(const IcmpPinger&) = delete;

    // Sends one echo to `target` (IPv4 when its version is 4, IPv6 otherwise) from the source's
    // address of that version, or from a system-chosen one when it has none. Returns 0 and later
    // calls `completion` exactly once on the I/O context with 0, network_unreachable, timeout
    // or underlying_library_error (any other failure); or returns already_in_progress (already
    // started), network_unreachable (no route) or underlying_library_error (the system refused)
    // and never calls it.
    [[nodiscard]] static int start(const std::shared_ptr<IcmpPinger>& self, const NetworkInterface& source,
                                   const QUORVEL_HOST_ADDRESS& target, Completion completion);

private:
    std::shared_ptr<platform::IcmpEcho> backend;
    // Open from the start on: a second start finds it and is refused.
    std::unique_ptr<platform::IcmpEchoChannel> channel;
};

} // namespace libquorvel
