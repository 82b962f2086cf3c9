#pragma once

#include "libquorvel/api/types.h"

#include <boost/asio/ip/address.hpp>

#include <string>

namespace libquorvel {

// The address a host record holds: IPv4 for version 4 (stored as a host-order number), IPv6
// (network order) for any other version, as the probes treat it.
[[nodiscard]] boost::asio::ip::address to_ip_address(const QUORVEL_HOST_ADDRESS& host) noexcept;

// How logs name a caller's destination: "0.0.0.0" for an unset one (version 0); any version but
// 0, 4 and 6 throws std::runtime_error.
[[nodiscard]] std::string host_address_text(const QUORVEL_HOST_ADDRESS& host);

} // namespace libquorvel
