#include "platform/datagram_batch.h"
#include "testing/datagram_outbox.h"
#include "testing/joined_arrivals.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::ip::udp;

// The stand-in's outbox joins a run of one size only to a peer that has answered: before that
// the flow's first datagram may still wait in a capture's queue, and the kernel drops segments of
// a run sent meanwhile.
TEST(DatagramOutbox, JoinsARunOfOneSizeOnlyOnceThePeerHasBeenHeard) {
    asio::io_context context;
    udp::socket sender(context, udp::endpoint(asio::ip::address_v4::loopback(), 0));
    udp::socket peer(context, udp::endpoint(asio::ip::address_v4::loopback(), 0));
    ASSERT_EQ(platform::take_joined_arrivals(peer.native_handle()), 0);
    const udp::endpoint to = peer.local_endpoint();
    testing_support::DatagramOutbox outbox;

    // The arrivals a flushed run of four makes at the peer: their segment sizes, 0 for a lone one.
    const auto arrivals_of_a_run = [&] {
        for (int i = 0; i < 4; ++i) {
            (void)outbox.queue(&to, std::vector<std::uint8_t>(100, std::uint8_t(i)));
        }
        EXPECT_FALSE(outbox.flush(sender));
        const auto arrivals = testing_support::read_arrivals(peer.native_handle(), 4);
        EXPECT_EQ(arrivals.bytes, 400u) << "a datagram of the run was lost";
        return arrivals.segments;
    };

    EXPECT_EQ(arrivals_of_a_run(), (std::vector<std::size_t>{0, 0, 0, 0})) << "joined before an answer";
    outbox.peer_heard();
    EXPECT_EQ(arrivals_of_a_run(), std::vector<std::size_t>{100}) << "apart after the peer answered";
}

} // namespace
