#pragma once

#include "libquorvel/api/types.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <cstring>

namespace client_test {

// The start's record of an address: an IPv4 address as a host-order number in the first four
// bytes, an IPv6 address as its 16 bytes.
inline QUORVEL_HOST_ADDRESS host_address(const boost::asio::ip::address& address) {
    QUORVEL_HOST_ADDRESS host;
    if (address.is_v4()) {
        host.version = 4;
        const std::uint32_t host_order = address.to_v4().to_uint();
        std::memcpy(host.address, &host_order, sizeof(host_order));
    } else {
        host.version = 6;
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(host.address, bytes.data(), bytes.size());
    }
    return host;
}

} // namespace client_test
