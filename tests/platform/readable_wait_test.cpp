#include "platform/datagram_batch.h"
#include "platform/readable_wait.h"

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

using boost::asio::ip::udp;
using namespace std::chrono_literals;

// A socket on the loopback read the way a hot socket is: a batched read until it comes back
// short, then a wait for the next arrival.
struct Reading {
    boost::asio::io_context context;
    udp::socket receiver{context, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    udp::socket sender{context, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    std::vector<std::vector<std::uint8_t>> room =
        std::vector<std::vector<std::uint8_t>>(4, std::vector<std::uint8_t>(64));
    std::vector<BatchDatagram> batch;
    std::vector<std::uint8_t> received;
    std::vector<boost::system::error_code> ends;
    std::shared_ptr<ReadableWait> wait;

    Reading() {
        for (auto& bytes : room) {
            batch.push_back({bytes, 0, {}, false, 0});
        }
        wait = ReadableWait::make([this](const boost::system::error_code& error) {
            ends.push_back(error);
            if (!error) {
                drain();
            }
        });
    }

    void drain() {
        for (;;) {
            const BatchOutcome read = receive_datagrams(receiver.native_handle(), batch);
            for (std::size_t i = 0; i < read.count; ++i) {
                received.push_back(batch[i].data[0]);
            }
            if (read.count < batch.size()) {
                wait->wait(receiver);
                return;
            }
        }
    }

    void send(std::uint8_t mark) {
        const std::uint8_t byte = mark;
        sender.send_to(boost::asio::buffer(&byte, 1), receiver.local_endpoint());
    }

    // Runs the context until its handlers have run out or the time is up.
    void run_for(std::chrono::milliseconds time) {
        context.restart();
        context.run_for(time);
    }
};

TEST(ReadableWait, EachArrivalEndsTheWaitAfterAnEmptyingAndNothingElseDoes) {
    Reading reading;
    reading.drain();
    reading.run_for(50ms);
    // Nothing came: the wait is still queued, and ended only once, at once, as a new
    // registration's first does.
    EXPECT_TRUE(reading.wait->waiting());
    EXPECT_TRUE(reading.received.empty());
    EXPECT_LE(reading.ends.size(), 1U);

    reading.send(1);
    reading.run_for(200ms);
    EXPECT_EQ(reading.received, (std::vector<std::uint8_t>{1}));

    // A burst longer than a batch, read in batches and in order, and the wait queued again.
    for (std::uint8_t mark = 2; mark < 12; ++mark) {
        reading.send(mark);
    }
    reading.run_for(200ms);
    EXPECT_EQ(reading.received, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(reading.wait->waiting());
    for (const auto& error : reading.ends) {
        EXPECT_FALSE(error) << error.message();
    }
}

TEST(ReadableWait, ADatagramThatCameWhileNoWaitWasQueuedEndsTheNextAtOnce) {
    Reading reading;
    reading.drain();
    reading.run_for(50ms);
    reading.send(1);
    reading.run_for(200ms);
    ASSERT_EQ(reading.received.size(), 1U);
    // Taken out of the reading: the next datagram arrives while no wait is queued.
    reading.receiver.cancel();
    reading.run_for(50ms);
    ASSERT_FALSE(reading.wait->waiting());
    reading.send(2);
    reading.run_for(50ms);
    reading.wait->wait(reading.receiver);
    reading.run_for(200ms);
    EXPECT_EQ(reading.received, (std::vector<std::uint8_t>{1, 2}));
}

TEST(ReadableWait, ClosingTheSocketAbortsTheWaitAndReleasesWhatItKept) {
    Reading reading;
    auto kept = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = kept;
    // A new registration ends its first wait at once; the one after waits.
    reading.drain();
    reading.run_for(50ms);
    reading.receiver.cancel();
    reading.run_for(50ms);
    reading.wait->wait(reading.receiver, std::move(kept));
    reading.run_for(50ms);
    ASSERT_TRUE(reading.wait->waiting());
    EXPECT_FALSE(watch.expired());
    reading.receiver.close();
    reading.run_for(200ms);
    ASSERT_FALSE(reading.ends.empty());
    EXPECT_EQ(reading.ends.back(), boost::asio::error::operation_aborted);
    EXPECT_FALSE(reading.wait->waiting());
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace platform
