#pragma once

#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy_conn.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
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

    bool register_udp(const quorvel::ProxyConn& conn, std::uint64_t endpoint_id = 0) {
        quorvel::UdpPcb description;
        description.conn = conn;
        description.owner = std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe");
        description.nf_endpoint_id = endpoint_id;
        return table->register_udp_flow(quorvel::UdpPcbKey{conn.local_port, conn.remote_address},
                                        description);
    }

    bool send_datagram(std::uint16_t app_port, std::size_t length, char fill = 'x') {
        const std::vector<char> payload(length, fill);
        return table->enqueue_upstream(4, app_port, quorvel::SockaddrBytes{}, payload.data(), payload.size());
    }

private:
    std::shared_ptr<quorvel::ProtocolControlBlocks> table;
};

} // namespace proxy_test
