#include "testing/echo_server.h"
#include "testing/io_thread.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// A peer that sends everything and half-closes before reading any of it leaves most of the echo
// queued in the server when the server sees the end of the stream: that echo must still arrive
// whole, then the server's FIN.
TEST(EchoServer, APeerThatHalfClosesBeforeReadingGetsTheWholeEchoThenTheEnd) {
    testing_support::IoThread io;
    testing_support::EchoServer echo{io.io_context()};

    asio::io_context context;
    tcp::socket peer(context);
    peer.connect({echo.address(), echo.tcp_port()});
    std::vector<std::uint8_t> sent(8 << 20);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::uint8_t>(i * 7 + (i >> 13));
    }
    asio::write(peer, asio::buffer(sent));
    peer.shutdown(tcp::socket::shutdown_send);

    std::vector<std::uint8_t> received;
    boost::system::error_code end;
    asio::read(peer, asio::dynamic_buffer(received), end);
    EXPECT_EQ(end, asio::error::eof);
    ASSERT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
}

} // namespace
