#pragma once

#include "bench/libquorvel/tunnel/tunnel_harness.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One relayed game connection of the tunnel network, with bridge 1 (127.0.0.2) and the spare
// bridge 2 (127.0.0.3), to a destination socket of its own instead of the echo server: this
// thread serves it without blocking, so each direction can be driven and measured alone.
namespace bench_tunnel {

using namespace std::chrono_literals;
using Access = libquorvel::BridgePoolTestAccess;

inline constexpr std::uint32_t first_bridge = 1;
inline constexpr std::uint32_t spare_bridge = 2;

class RelayRoute {
public:
    // `tcp`: a TCP game, on a TCP route unless `datagram_route`; otherwise a UDP game on a UDP route.
    explicit RelayRoute(bool tcp, bool datagram_route = false)
        : tcp(tcp)
        , datagram_route(datagram_route || !tcp) {
        destination_udp.non_blocking(true);
        acceptor.non_blocking(true);
    }

    ~RelayRoute() {
        if (pool) {
            pool->close("benchmark over");
        }
    }

    RelayRoute(const RelayRoute&) = delete;
    RelayRoute& operator=(const RelayRoute&) = delete;

    // Starts the pool and carries one payload to the destination, so that both directions are
    // open; an empty text when that worked, otherwise what failed.
    std::string open() {
        pool = make_pool();
        if (pool->start(nullptr, 0) != libquorvel::success) {
            return "the pool did not start";
        }
        // The stand-in drops data that comes before its session is open; a game's first packet
        // would be resent, a benchmark's must not wait for that.
        if (!run_until([&] { return working_socket() != nullptr; }, [&] { drain_destination(); })) {
            return "the relay did not accept the pool";
        }
        send("hello");
        const auto before = destination_bytes;
        if (!run_until([&] { return destination_bytes > before && upstream_settled(); },
                       [&] { drain_destination(); })) {
            return "the first payload did not reach the destination";
        }
        return {};
    }

    [[nodiscard]] libquorvel::BridgePool& bridge_pool() { return *pool; }
    [[nodiscard]] testing_support::RelayServer& relay_server() { return network.relay; }

    // The game sends.
    void send(std::string_view payload) { pool->send_payload(payload.data(), payload.size()); }

    // The destination sends towards the game.
    void answer(std::string_view payload) {
        boost::system::error_code error;
        if (tcp && destination_tcp) {
            boost::asio::write(*destination_tcp, boost::asio::buffer(payload), error);
        } else if (!tcp && relay_endpoint) {
            destination_udp.send_to(boost::asio::buffer(payload), *relay_endpoint, 0, error);
        }
    }

    // Takes in what reached the destination; returns the payload bytes it read.
    std::size_t drain_destination() {
        boost::system::error_code error;
        std::size_t total = 0;
        if (!tcp) {
            for (;;) {
                boost::asio::ip::udp::endpoint sender;
                const auto length =
                    destination_udp.receive_from(boost::asio::buffer(scratch), sender, 0, error);
                if (error) {
                    break;
                }
                relay_endpoint = sender;
                total += length;
            }
        } else {
            if (!destination_tcp) {
                boost::asio::ip::tcp::socket accepted(destination_context);
                acceptor.accept(accepted, error);
                if (error) {
                    return 0;
                }
                accepted.non_blocking(true);
                destination_tcp.emplace(std::move(accepted));
            }
            for (;;) {
                const auto length = destination_tcp->read_some(boost::asio::buffer(scratch), error);
                if (error) {
                    break;
                }
                total += length;
            }
        }
        destination_bytes += total;
        return total;
    }

    [[nodiscard]] std::uint64_t delivered_bytes() const noexcept { return quorvel_bench::pool_sink().bytes; }
    [[nodiscard]] std::uint64_t destination_total() const noexcept { return destination_bytes; }

    // Every socket has written all it was given.
    [[nodiscard]] bool sockets_idle() {
        for (const auto& socket : Access::sockets(*pool)) {
            if (socket != nullptr && (!socket->get_send_queue().empty() ||
                                      socket->has_flag(libquorvel::BridgePoolSocket::flag_sender_running))) {
                return false;
            }
        }
        return true;
    }

    // Everything the game sent is out and confirmed.
    [[nodiscard]] bool upstream_settled() {
        return Access::unconfirmed_count(*pool) == 0 && Access::outbound_packets(*pool).read()->empty() &&
               sockets_idle();
    }

    // The pool's accepted, working socket, if it has one.
    [[nodiscard]] std::shared_ptr<libquorvel::BridgePoolSocket> working_socket() {
        for (const auto& socket : Access::sockets(*pool)) {
            if (socket != nullptr && socket->has_flag(libquorvel::BridgePoolSocket::flag_accepted) &&
                !socket->is_broken() && !socket->is_closed()) {
                return socket;
            }
        }
        return nullptr;
    }

    // Runs the pool's context, calling `step` between handlers, until `done` holds; false after
    // the bound without it. Without a step it blocks in the context between handlers.
    template <typename Predicate, typename Step = void (*)()>
    bool run_until(
        Predicate done, Step step = [] {}, std::chrono::seconds bound = 20s) {
        constexpr bool stepping = !std::is_same_v<Step, void (*)()>;
        const auto deadline = std::chrono::steady_clock::now() + bound;
        network.context->restart();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            if constexpr (stepping) {
                step();
                network.context->poll();
                network.context->run_one_for(1ms);
            } else {
                network.context->run_one_for(100ms);
            }
        }
        return true;
    }

private:
    std::shared_ptr<libquorvel::BridgePool> make_pool() {
        Quorvel_WebService_Protocol_L2::FinalServer message;
        message.set_id(quorvel_bench::TunnelNetwork::final_server_id);
        message.set_alias("fs-local");
        message.set_country_code("DE");
        QUORVEL_HOST_ADDRESS address{4, {}};
        const auto loopback = boost::asio::ip::make_address_v4("127.0.0.1").to_uint();
        std::memcpy(address.address, &loopback, sizeof(loopback));
        const auto port = tcp ? acceptor.local_endpoint().port() : destination_udp.local_endpoint().port();
        const auto routes =
            datagram_route ? libquorvel::DesiredRoutes{0, 1} : libquorvel::DesiredRoutes{1, 0};
        return std::make_shared<libquorvel::BridgePool>(
            network.api, libquorvel::ApiTestAccess::ids(*network.api).acquire().value(),
            libquorvel::test::make_app(7), nullptr,
            tcp ? libquorvel::connection_protocol_tcp : libquorvel::connection_protocol_udp, routes,
            libquorvel::test::make_final_server(message), address, port,
            std::make_shared<libquorvel::ProcessInformation>(libquorvel::ProcessInformation{"game", 42}));
    }

    bool tcp;
    bool datagram_route;
    quorvel_bench::TunnelNetwork network{2};
    std::shared_ptr<libquorvel::BridgePool> pool;

    boost::asio::io_context destination_context;
    boost::asio::ip::udp::socket destination_udp{destination_context,
                                                 {boost::asio::ip::make_address_v4("127.0.0.1"), 0}};
    boost::asio::ip::tcp::acceptor acceptor{destination_context,
                                            {boost::asio::ip::make_address_v4("127.0.0.1"), 0}};
    std::optional<boost::asio::ip::tcp::socket> destination_tcp;
    std::optional<boost::asio::ip::udp::endpoint> relay_endpoint;
    std::uint64_t destination_bytes = 0;
    std::array<char, 65536> scratch{};
};

} // namespace bench_tunnel
