#pragma once

#include "client/proxy/proxy_conn.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>

namespace quorvel {

// The endpoints of a redirected flow as its connection record keeps them: those of its
// redirect-table entry less the protocol and the network-order ports.
struct ConnectionEndpoints {
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    // Where the game addressed the flow when it was sent elsewhere; the unspecified address when
    // it went where the game addressed it.
    boost::asio::ip::address requested_address;
    // The IPv4 address inside an IPv4-mapped remote address, else 0.0.0.0.
    boost::asio::ip::address remote_ipv4;
    // Host order.
    std::uint16_t app_port = 0;
    std::uint16_t remote_port = 0;

    ConnectionEndpoints() = default;
    explicit ConnectionEndpoints(const ProxyConn& flow)
        : local_address(flow.local_address)
        , remote_address(flow.remote_address)
        , remote_ipv4(flow.remote_ipv4)
        , app_port(flow.local_port)
        , remote_port(flow.remote_port) {}
};

} // namespace quorvel
