#pragma once

#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy_conn.h"

#include <boost/asio/ip/address.hpp>
#include <boost/endian/conversion.hpp>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace proxy_test {

// The capture engine's side of the redirect table, as its threads drive it: flows registered,
// datagrams queued, creation mutexes held. No driver behind it.
class FakeCaptureEngine {
public:
    explicit FakeCaptureEngine(std::shared_ptr<quorvel::ProtocolControlBlocks> table)
        : table(std::move(table)) {}

    static quorvel::ProxyConn flow(std::uint8_t protocol, const std::string& local, std::uint16_t local_port,
                                   const std::string& remote, std::uint16_t remote_port) {
        return quorvel::ProxyConn::fromEndpoints(protocol, local_port, remote_port,
                                                 boost::asio::ip::make_address(local),
                                                 boost::asio::ip::make_address(remote));
    }

    void register_tcp(const quorvel::ProxyConn& conn, quorvel::App* app = nullptr,
                      std::shared_ptr<quorvel::ProxyRule> rule = nullptr) {
        table->register_tcp_flow(
            quorvel::TcpPcbKey{static_cast<std::uint8_t>(conn.local_address.is_v4() ? 1 : 0),
                               conn.local_port},
            app, conn, std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe"), std::move(rule));
    }

    bool register_udp(const quorvel::ProxyConn& conn, std::uint64_t endpoint_id = 0,
                      quorvel::App* app = nullptr, std::shared_ptr<quorvel::ProxyRule> rule = nullptr) {
        quorvel::UdpPcb description;
        description.app = app;
        description.rule = std::move(rule);
        description.conn = conn;
        description.owner = std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe");
        description.nf_endpoint_id = endpoint_id;
        return table->register_udp_flow(quorvel::UdpPcbKey{conn.local_port, conn.remote_address},
                                        description);
    }

    // A socket address as the flow-filter driver reports it: a sockaddr_in or a sockaddr_in6.
    static quorvel::SockaddrBytes sockaddr(const boost::asio::ip::address& address, std::uint16_t port) {
        quorvel::SockaddrBytes bytes{};
        const std::uint16_t family =
            address.is_v4() ? quorvel::address_family_ipv4 : quorvel::address_family_ipv6;
        const std::uint16_t port_n = boost::endian::native_to_big(port);
        std::memcpy(bytes.data(), &family, 2);
        std::memcpy(bytes.data() + 2, &port_n, 2);
        if (address.is_v4()) {
            const auto raw = address.to_v4().to_bytes();
            std::memcpy(bytes.data() + 4, raw.data(), raw.size());
        } else {
            const auto raw = address.to_v6().to_bytes();
            const std::uint32_t scope = address.to_v6().scope_id();
            std::memcpy(bytes.data() + 8, raw.data(), raw.size());
            std::memcpy(bytes.data() + 24, &scope, 4);
        }
        return bytes;
    }

    // Queues one datagram of the flow as the flow-filter engine does.
    bool queue_datagram(const quorvel::ProxyConn& flow, const void* data, std::size_t length) {
        return table->enqueue_upstream(flow.remote_address.is_v4() ? 4 : 6, flow.local_port,
                                       sockaddr(flow.remote_address, flow.remote_port), data, length);
    }

    bool send_datagram(std::uint16_t app_port, std::size_t length, char fill = 'x') {
        const std::vector<char> payload(length, fill);
        return table->enqueue_upstream(4, app_port, quorvel::SockaddrBytes{}, payload.data(), payload.size());
    }

private:
    std::shared_ptr<quorvel::ProtocolControlBlocks> table;
};

} // namespace proxy_test
