#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/schema/bridge_server.h"
#include "testing/loopback.h"
#include "testing/probe_responder.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <array>

namespace testing_support {
namespace {

namespace asio = boost::asio;
namespace pp = libquorvel::proxy_protocol;
using asio::ip::tcp;
using asio::ip::udp;
using Answer = ProbeResponder::Answer;
using Bytes = std::vector<std::uint8_t>;

Bytes udp_probe(std::uint32_t number) {
    return probe_packet(pp::message::ping_request, number);
}

// A blocking client is enough here: the responder answers from its own thread.
Bytes tcp_exchange(tcp::socket& socket, std::size_t answer_size) {
    asio::write(socket, asio::buffer(pp::tcp_ping_request));
    Bytes answer(answer_size);
    asio::read(socket, asio::buffer(answer));
    return answer;
}

Bytes udp_exchange(udp::socket& socket, const udp::endpoint& to, const Bytes& probe) {
    socket.send_to(asio::buffer(probe), to);
    std::array<std::uint8_t, 64> area{};
    udp::endpoint from;
    const auto n = socket.receive_from(asio::buffer(area), from);
    return {area.begin(), area.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(ProbeResponder, AnswersTcpProbesAsScriptedAndCountsThemPerConnection) {
    ProbeResponder responder;
    const auto bridge = responder.add_bridge();
    const auto at = responder.endpoints(bridge);
    ASSERT_TRUE(at.ipv4);
    EXPECT_EQ(at.ipv4->to_string(), "127.0.0.2");
    responder.script(bridge, {{Answer::wrong_message, {}}, {Answer::split, {}}});

    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({*at.ipv4, at.tcp_port});
    EXPECT_EQ(tcp_exchange(socket, 8), (Bytes{1, 4, 0, 0, 5, 1, 1, 3}));
    EXPECT_EQ(tcp_exchange(socket, 8), Bytes(pp::pong.begin(), pp::pong.end()));
    EXPECT_EQ(tcp_exchange(socket, 8), Bytes(pp::pong.begin(), pp::pong.end()));

    const auto connections = responder.tcp_connections(bridge);
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0].probes, 3u);
    EXPECT_EQ(connections[0].answers, 3u);
    EXPECT_EQ(connections[0].peer, socket.local_endpoint());
}

TEST(ProbeResponder, AnswersUdpProbesWithTheirNumberOnBothPorts) {
    ProbeResponder responder;
    const bool ipv6 = loopback_has_ipv6();
    const auto bridge = responder.add_bridge(true, ipv6);
    const auto at = responder.endpoints(bridge);
    responder.script(bridge, {{Answer::pong, {}}, {Answer::wrong_number, {}}, {Answer::no_number, {}}});

    asio::io_context io;
    udp::socket socket(io, udp::endpoint(asio::ip::address_v4::loopback(), 0));
    const udp::endpoint to(*at.ipv4, at.udp_port);
    EXPECT_EQ(udp_exchange(socket, to, udp_probe(7)), probe_packet(pp::message::pong, 7));
    EXPECT_EQ(udp_exchange(socket, to, udp_probe(8)), probe_packet(pp::message::pong, 7));
    EXPECT_EQ(udp_exchange(socket, to, udp_probe(9)), probe_packet(pp::message::pong, std::nullopt));
    const udp::endpoint high(*at.ipv4, at.high_udp_port);
    EXPECT_EQ(udp_exchange(socket, high, udp_probe(10)), probe_packet(pp::message::pong, 10));

    const auto probes = responder.udp_probes(bridge);
    ASSERT_EQ(probes.size(), 4u);
    EXPECT_EQ(probes[0].source, socket.local_endpoint());
    EXPECT_EQ(probes[0].number, 7u);
    EXPECT_EQ(probes[0].port, at.udp_port);
    EXPECT_EQ(probes[3].port, at.high_udp_port);

    if (ipv6) {
        udp::socket socket6(io, udp::endpoint(asio::ip::address_v6::loopback(), 0));
        EXPECT_EQ(udp_exchange(socket6, udp::endpoint(*at.ipv6, at.udp_port), udp_probe(11)),
                  probe_packet(pp::message::pong, 11));
    }
}

TEST(ProbeResponder, RecordPointsAtTheBridgeAndOtherPacketsReachTheHandler) {
    ProbeResponder responder;
    const auto bridge = responder.add_bridge();
    const auto record = responder.record(bridge, libquorvel::BridgeServerID(42));
    const auto at = responder.endpoints(bridge);
    EXPECT_EQ(record->id.value, 42);
    EXPECT_EQ(record->ipv4, at.ipv4->to_uint());
    EXPECT_EQ(record->tcp_port, at.tcp_port);
    EXPECT_EQ(record->udp_port, at.udp_port);
    EXPECT_EQ(record->high_udp_port, at.high_udp_port);

    responder.on_other_packet(
        [](std::size_t, libquorvel::BufferView packet, const ProbeResponder::Send& send) {
            send(Bytes(packet.data, packet.data + packet.size));
        });
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({*at.ipv4, at.tcp_port});
    const auto keep_alive = pp::fixed_packet(pp::message::keep_alive_request);
    asio::write(socket, asio::buffer(keep_alive));
    Bytes echoed(8);
    asio::read(socket, asio::buffer(echoed));
    EXPECT_EQ(echoed, Bytes(keep_alive.begin(), keep_alive.end()));
    EXPECT_EQ(responder.tcp_connections(bridge)[0].probes, 0u);

    responder.close_bridge(bridge);
    tcp::socket refused(io);
    boost::system::error_code error;
    refused.connect({*at.ipv4, at.tcp_port}, error);
    EXPECT_EQ(error, asio::error::connection_refused);
}

} // namespace
} // namespace testing_support
