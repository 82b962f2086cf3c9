#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace libquorvel {

// One local network interface that relay and probe sockets are bound to; shared, never changed
// once made. A record of all zeros is the system's default route: sockets over it bind no local
// address and the system chooses.
struct QUORVEL_API NetworkInterface {
    NetworkInterfaceID id{0};
    // Network byte order; all zero when the interface has no IPv4 address.
    std::array<std::uint8_t, 4> ipv4{};
    // All zero when the interface has no IPv6 address.
    std::array<std::uint8_t, 16> ipv6{};
    std::uint32_t ipv6_scope_id = 0;

    [[nodiscard]] bool has_ipv4() const noexcept { return ipv4 != std::array<std::uint8_t, 4>{}; }
    [[nodiscard]] bool has_ipv6() const noexcept { return ipv6 != std::array<std::uint8_t, 16>{}; }
    // The unspecified address when the interface has none of that version.
    [[nodiscard]] boost::asio::ip::address_v4 ipv4_address() const noexcept {
        return boost::asio::ip::address_v4(ipv4);
    }
    [[nodiscard]] boost::asio::ip::address_v6 ipv6_address() const noexcept {
        return boost::asio::ip::address_v6(ipv6, ipv6_scope_id);
    }

    // How log lines name it: "<IPv4> or <IPv6>", the one address it has, or "default interface".
    [[nodiscard]] std::string describe() const;
};

} // namespace libquorvel
