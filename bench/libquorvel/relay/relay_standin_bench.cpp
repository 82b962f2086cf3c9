// Round trips through the local stand-ins, for the cost they add to measurements taken through
// them: one relay packet up through a bridge to the echo destination and back, and one datagram
// through the impairment forwarder with no impairment set.

#include "testing/echo_server.h"
#include "testing/impairment_forwarder.h"
#include "testing/io_thread.h"
#include "testing/relay_raw_client.h"
#include "testing/relay_server.h"

#include <benchmark/benchmark.h>
#include <boost/asio/ip/udp.hpp>

namespace {

using namespace testing_support::raw_relay;

void RelayRoundTrip(benchmark::State& state) {
    const bool tcp = state.range(0) != 0;
    testing_support::IoThread io;
    testing_support::EchoServer echo(io.io_context());
    testing_support::RelayServer relay(io.io_context(), {});
    SetupFields setup;
    setup.session.fill(0x42);
    setup.flags = tcp ? 0x04 : 0x09;
    setup.port = tcp ? echo.tcp_port() : echo.udp_port();
    const auto& bridge = relay.bridge(1);
    RawLink link(tcp, bridge.ipv4, tcp ? bridge.tcp_port : bridge.udp_port);
    link.send(setup_request(setup));
    link.expect(pp::message::setup_response);
    const std::string payload(static_cast<std::size_t>(state.range(1)), 'x');
    std::uint64_t number = 0;
    for (auto _ : state) {
        link.send(data(setup.session, ++number, payload, false));
        const auto answer = link.expect(pp::message::data);
        link.send(
            with_numbers(pp::message::confirmation, setup.session,
                         {{pp::field::confirmed_packet_number, field_of(answer, pp::field::packet_number)}}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
}
BENCHMARK(RelayRoundTrip)->ArgNames({"tcp", "bytes"})->Args({1, 100})->Args({0, 100})->Args({0, 1200});

void ForwarderDatagramRoundTrip(benchmark::State& state) {
    testing_support::IoThread io;
    testing_support::EchoServer echo(io.io_context());
    testing_support::ImpairmentForwarder::Options options;
    options.target_udp_port = echo.udp_port();
    testing_support::ImpairmentForwarder forwarder(io.io_context(), options);
    boost::asio::io_context context;
    boost::asio::ip::udp::socket socket(context, boost::asio::ip::udp::v4());
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), forwarder.udp_port()});
    std::array<char, 1200> buffer{};
    for (auto _ : state) {
        socket.send(boost::asio::buffer(buffer));
        socket.receive(boost::asio::buffer(buffer));
    }
}
BENCHMARK(ForwarderDatagramRoundTrip);

} // namespace
