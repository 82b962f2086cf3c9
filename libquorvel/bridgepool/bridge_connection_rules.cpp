#include "libquorvel/bridgepool/bridge_connection_rules.h"

#include "libquorvel/api/error.h"

#include <algorithm>

namespace libquorvel::bridge_connection {

IpVersionChoice choose_ip_version(std::optional<std::uint8_t> fixed, bool route_ipv6, bool bridge_has_ipv6,
                                  const std::optional<DualStackPing>& ping) noexcept {
    if (fixed && (*fixed == 4 || *fixed == 6)) {
        return {*fixed, false};
    }
    if (route_ipv6) {
        return {static_cast<std::uint8_t>(bridge_has_ipv6 ? 6 : 4), false};
    }
    if (!ping) {
        return {4, true};
    }
    const bool ipv6_faster = ping->ipv6 && (!ping->ipv4 || *ping->ipv4 >= *ping->ipv6);
    return {static_cast<std::uint8_t>(ipv6_faster ? 6 : 4), false};
}

std::uint16_t udp_port(std::uint16_t udp, std::uint16_t high_udp, bool high_udp_ports) noexcept {
    return high_udp_ports && high_udp != 0 ? high_udp : udp;
}

std::chrono::steady_clock::time_point resume_time(std::chrono::steady_clock::time_point now,
                                                  std::int32_t queue_length) noexcept {
    const auto pause = std::clamp<std::int64_t>(queue_length, 0, longest_suspension.count());
    return now + std::chrono::milliseconds(pause);
}

std::int32_t make_tcp_receive_room(Buffer& buffer) {
    const auto held = buffer.size();
    if (held < buffer.capacity()) {
        buffer.resize(buffer.capacity());
        return success;
    }
    if (held > tcp_receive_limit) {
        return no_buffer_space;
    }
    // Doubling, so that a packet near the limit costs a handful of copies of what is held rather
    // than one per step; the most a buffer may come to hold stays the limit and one step.
    buffer.resize(
        std::min(std::max(held * 2, held + tcp_receive_growth), tcp_receive_limit + tcp_receive_growth));
    return success;
}

} // namespace libquorvel::bridge_connection
