/*
 * Sends datagrams and a TCP stream through an ImpairmentForwarder to an echo server and compares
 * what returns with what was sent. The server and the forwarder share the context of the IoThread,
 * while the test's own sockets make blocking calls from the test's thread. For datagrams, a
 * schedule built from the same settings foretells the survivors; the stream must come back whole
 * whatever the settings.
 */
#include "testing/echo_server.h"
#include "testing/impairment_forwarder.h"
#include "testing/io_thread.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
using testing_support::ImpairmentForwarder;
using testing_support::ImpairmentSchedule;
using testing_support::ImpairmentSettings;
using namespace std::chrono_literals;

class ImpairmentForwarderTest : public ::testing::Test {
protected:
    // Only the way out takes the given settings; what is not set here keeps the defaults of
    // Options.
    ImpairmentForwarder::Options to_echo(const ImpairmentSettings& outbound = {}) const {
        ImpairmentForwarder::Options options;
        options.target_tcp_port = echo.tcp_port();
        options.target_udp_port = echo.udp_port();
        options.outbound = outbound;
        return options;
    }

    // Declared before the echo server, which uses its context, and so destroyed after it.
    testing_support::IoThread io;
    testing_support::EchoServer echo{io.io_context()};
    asio::io_context client;
};

TEST_F(ImpairmentForwarderTest, DatagramsAreLostExactlyAsTheSeedSays) {
    ImpairmentSettings lossy;
    lossy.drop = 0.5;
    lossy.seed = 7;
    ImpairmentForwarder forwarder(io.io_context(), to_echo(lossy));

    // The first flow's way out follows the settings' own seed.
    ImpairmentSchedule schedule(lossy);
    std::vector<std::string> expected;
    std::vector<std::string> sent;
    for (int i = 0; i < 40; ++i) {
        sent.push_back("datagram " + std::to_string(i));
        // One verdict is drawn per datagram in sending order, dropped or not, to keep the schedule
        // in step with the forwarder's.
        if (!schedule.next().drop) {
            expected.push_back(sent.back());
        }
    }
    // An empty list would make expected.back() below undefined.
    ASSERT_FALSE(expected.empty());

    asio::ip::udp::socket socket(client, asio::ip::udp::v4());
    socket.connect({asio::ip::make_address("127.0.0.1"), forwarder.udp_port()});
    for (const auto& text : sent) {
        socket.send(asio::buffer(text));
    }
    // Nothing delays or reorders here, so the last survivor's echo closes the list.
    std::vector<std::string> received;
    // Each text is unique, so the last one marks the end: if 38 and 39 are lost, the loop stops at
    // the echo of "datagram 37".
    while (received.empty() || received.back() != expected.back()) {
        std::array<char, 256> buffer{};
        const auto count = socket.receive(asio::buffer(buffer));
        received.emplace_back(buffer.data(), count);
    }
    EXPECT_EQ(received, expected);
}

TEST_F(ImpairmentForwarderTest, StreamsArriveWholeAndInOrderThroughEveryImpairment) {
    ImpairmentSettings rough;
    rough.drop = 0.3;
    rough.duplicate = 0.3;
    rough.reorder = 0.3;
    rough.jitter = 2ms;
    rough.loss_stall = 1ms;
    ImpairmentForwarder forwarder(io.io_context(), to_echo(rough));
    forwarder.impair(rough, rough);

    asio::ip::tcp::socket socket(client);
    socket.connect({asio::ip::make_address("127.0.0.1"), forwarder.tcp_port()});
    std::string sent;
    // Counting numbers make a lost, repeated or swapped piece visible in the final comparison.
    for (int i = 0; sent.size() < 100000; ++i) {
        sent += std::to_string(i) + " ";
    }
    asio::write(socket, asio::buffer(sent));
    socket.shutdown(asio::ip::tcp::socket::shutdown_send);
    // The echo ends its side after the last byte, and the forwarder passes that on in order.
    std::string received;
    boost::system::error_code error;
    // This read ends only with an error, so eof is the expected outcome.
    asio::read(socket, asio::dynamic_buffer(received), error);
    EXPECT_EQ(error, asio::error::eof);
    EXPECT_EQ(received, sent);
}

} // namespace
