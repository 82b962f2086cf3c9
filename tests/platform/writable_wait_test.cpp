#include "platform/writable_wait.h"
#include "testing/process_descriptors.h"

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

using boost::asio::ip::udp;
using namespace std::chrono_literals;

// A datagram socket whose peer reads nothing until told: its queue fills and refuses more without
// waiting, as a full UDP send buffer does, and room comes back as the peer reads.
struct FullSocket {
    boost::asio::io_context context;
    udp::socket writer{context};
    int reader = -1;
    std::optional<boost::system::error_code> ended;
    WritableWait wait;

    FullSocket() {
        std::array<int, 2> pair{};
        if (::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair.data()) != 0) {
            throw std::runtime_error("no socket pair");
        }
        writer.assign(udp::v4(), pair[0]);
        reader = pair[1];
    }
    ~FullSocket() { ::close(reader); }

    // Sends until the socket refuses; how many went.
    std::size_t fill() {
        const std::array<char, 1000> datagram{};
        std::size_t sent = 0;
        while (::send(writer.native_handle(), datagram.data(), datagram.size(), MSG_DONTWAIT) > 0) {
            ++sent;
        }
        return sent;
    }

    std::size_t read_all() {
        std::array<char, 2000> room{};
        std::size_t read = 0;
        while (::recv(reader, room.data(), room.size(), MSG_DONTWAIT) > 0) {
            ++read;
        }
        return read;
    }

    void start() {
        wait.wait(writer, [this](const boost::system::error_code& error) { ended = error; });
    }

    void run_for(std::chrono::milliseconds time) {
        context.restart();
        context.run_for(time);
    }

    // Runs the context until the wait has ended, at most `limit`.
    void run_until_ended(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            run_for(10ms);
        }
    }
};

// The wait ends once the socket has room, and afterwards neither sends nor the room they leave
// behind stir the socket's registration: it asks for no room, and the wait's own copy is gone.
TEST(WritableWait, EndsWithRoomAndLeavesTheSocketAskingForNone) {
    FullSocket socket;
    const std::size_t descriptors = testing_support::open_descriptors();
    ASSERT_GT(socket.fill(), 0U) << "the pair took nothing";
    ASSERT_FALSE(testing_support::asks_for_room(socket.writer.native_handle()))
        << "the socket asked for room before any wait";

    socket.start();
    socket.run_for(50ms);
    EXPECT_FALSE(socket.ended) << "ended while the socket was still full";
    EXPECT_TRUE(socket.wait.waiting()) << "no wait under way while the socket is full";

    EXPECT_GT(socket.read_all(), 0U);
    socket.run_until_ended(5000ms);
    ASSERT_TRUE(socket.ended) << "no end once the peer had read";
    EXPECT_FALSE(*socket.ended) << socket.ended->message();
    EXPECT_FALSE(socket.wait.waiting()) << "still waiting after the wait ended";

    const auto interest = testing_support::reactor_interest(socket.writer.native_handle());
    ASSERT_TRUE(interest) << "the socket left its reactor";
    EXPECT_EQ(*interest & EPOLLOUT, 0U) << "the socket's registration still asks for room";
    EXPECT_NE(*interest & EPOLLIN, 0U) << "the socket no longer asks for arrivals";
    EXPECT_EQ(testing_support::open_descriptors(), descriptors) << "the wait's copy stayed open";
}

// A cancelled wait ends as aborted and lets its copy of the descriptor go at once; so does a new
// wait the one before it.
TEST(WritableWait, ACancelledOrReplacedWaitEndsAbortedAndKeepsNoDescriptor) {
    FullSocket socket;
    const std::size_t descriptors = testing_support::open_descriptors();
    ASSERT_GT(socket.fill(), 0U) << "the pair took nothing";

    socket.start();
    socket.run_for(20ms);
    socket.wait.cancel();
    EXPECT_FALSE(socket.wait.waiting()) << "still waiting after the cancel";
    EXPECT_EQ(testing_support::open_descriptors(), descriptors) << "the cancelled wait's copy stayed open";
    socket.run_until_ended(5000ms);
    ASSERT_TRUE(socket.ended) << "the cancelled wait never ended";
    EXPECT_EQ(*socket.ended, boost::asio::error::operation_aborted) << socket.ended->message();

    std::optional<boost::system::error_code> first;
    socket.wait.wait(socket.writer, [&first](const boost::system::error_code& error) { first = error; });
    socket.ended.reset();
    socket.start();
    socket.run_for(100ms);
    ASSERT_TRUE(first) << "the replaced wait never ended";
    EXPECT_EQ(*first, boost::asio::error::operation_aborted) << first->message();
    EXPECT_FALSE(socket.ended) << "the new wait ended while the socket was still full";
    socket.wait.cancel();
    socket.run_for(100ms);
    EXPECT_EQ(testing_support::open_descriptors(), descriptors) << "a wait's copy stayed open";
}

} // namespace
} // namespace platform
