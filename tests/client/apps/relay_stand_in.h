#pragma once

#include "testing/child_process.h"

#include <QStringList>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ip/v6_only.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace apps_test {

// The relay stand-in `quorvel-relay` on bridge ports of its own, ready once constructed. On the
// fixed ports the web-API stand-in names by default, two test programs running at once (in this
// checkout or in another one) would meet at one relay: the second could not listen, and its test
// would carry on through the first one's relay until that one stopped mid-transfer. The web-API
// stand-in learns the ports from `service_options()`.
class RelayStandIn {
public:
    explicit RelayStandIn(const std::string& program) {
        // A port found free can be taken before the relay binds it; the relay then ends at once.
        for (int attempt = 0; attempt < 5 && !ready_; ++attempt) {
            tcp_port = free_port<boost::asio::ip::tcp::acceptor>();
            udp_port = free_port<boost::asio::ip::udp::socket>();
            process = std::make_unique<testing_support::PipedChildProcess>(
                std::vector<std::string>{program, "--quiet", "--tcp-port", std::to_string(tcp_port),
                                         "--udp-port", std::to_string(udp_port)});
            ready_ = process->started() && listening();
        }
    }

    // Whether the relay listens on both bridges.
    [[nodiscard]] bool ready() const noexcept { return ready_; }

    // The web-API stand-in's options under which its network names this relay's ports.
    [[nodiscard]] QStringList service_options() const {
        return {QStringLiteral("--bridge-tcp-port"), QString::number(tcp_port),
                QStringLiteral("--bridge-udp-port"), QString::number(udp_port)};
    }

    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;

private:
    // A port no socket of this kind holds on any address: bound on the wildcard of both families,
    // or of IPv4 alone where the machine has no IPv6.
    template <typename Socket>
    static std::uint16_t free_port() {
        boost::asio::io_context context;
        Socket socket(context);
        boost::system::error_code error;
        socket.open(Socket::protocol_type::v6(), error);
        if (!error) {
            socket.set_option(boost::asio::ip::v6_only(false), error);
        }
        if (!error) {
            socket.bind({Socket::protocol_type::v6(), 0}, error);
        }
        if (error) {
            socket = Socket(context, {Socket::protocol_type::v4(), 0});
        }
        return socket.local_endpoint().port();
    }

    // The relay lists its bridges once they listen, then names its echo server; it prints nothing
    // more under --quiet, so the pipe left unread never fills.
    bool listening() {
        using namespace std::chrono_literals;
        while (const auto line = process->next_line(120s)) {
            if (line->find("every session goes to the echo server") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<testing_support::PipedChildProcess> process;
    bool ready_ = false;
};

} // namespace apps_test
