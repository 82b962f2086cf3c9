#pragma once

#include "libquorvel/api/types.h"

#include <boost/asio/ip/address.hpp>

namespace libquorvel {

// The address a host record holds: IPv4 for version 4 (stored as a host-order number), IPv6
// (network order) for any other version, as the probes treat it.
[[nodiscard]] boost::asio::ip::address to_ip_address(const QUORVEL_HOST_ADDRESS& host) noexcept;

} // namespace libquorvel
