#include "platform/datagram_batch.h"
#include "platform/posix_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <span>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// A UDP socket on 127.0.0.1 with room for every datagram a test sends. Past the system's limit
// only root may raise the room; anyone else gets what the limit allows, which on a stock system
// (twice 208 KiB) still holds the longest batch here, about 870 bytes of the queue a datagram.
int loopback_socket(sockaddr_in& bound) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int room = 4 << 20;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof room) != 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    }
    bound = {};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof bound;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        ADD_FAILURE() << "loopback socket: " << std::strerror(errno);
    }
    return fd;
}

DatagramPeer peer_of(const sockaddr_in& address) {
    DatagramPeer peer;
    std::memcpy(peer.bytes.data(), &address, sizeof address);
    peer.length = sizeof address;
    return peer;
}

// Datagram `index` of a test: its number in the first bytes, then a pattern to `size`.
std::vector<std::uint8_t> numbered_payload(std::size_t index, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = std::uint8_t(index * 7 + i);
    }
    if (size != 0) {
        std::memcpy(bytes.data(), &index, std::min(sizeof index, size));
    }
    return bytes;
}

std::vector<BatchDatagram> outgoing(std::vector<std::vector<std::uint8_t>>& payloads,
                                    const DatagramPeer& to) {
    std::vector<BatchDatagram> batch;
    for (auto& bytes : payloads) {
        batch.push_back({bytes, bytes.size(), to, false});
    }
    return batch;
}

struct Reader {
    std::vector<std::vector<std::uint8_t>> room;
    std::vector<BatchDatagram> batch;

    Reader(std::size_t slots, std::size_t size) : room(slots, std::vector<std::uint8_t>(size)) {
        for (auto& bytes : room) {
            batch.push_back({bytes, 0, {}, false});
        }
    }
};

// Whether a datagram is there to read. What a test sends on the loopback is queued as the send
// returns, or a little later on a loaded machine; the time-out is for a datagram that was dropped.
bool wait_readable(int fd) {
    pollfd wait{fd, POLLIN, 0};
    const bool readable = ::poll(&wait, 1, 30'000) == 1;
    EXPECT_TRUE(readable) << "nothing arrived";
    return readable;
}

// Whether `condition` comes true within the time-out, asked every millisecond.
template <typename Condition>
bool comes_true(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Reads until `expected` datagrams came, in batches of the reader's size, or until no more come.
std::vector<std::vector<std::uint8_t>> read_all(int fd, std::size_t expected, Reader& reader) {
    std::vector<std::vector<std::uint8_t>> got;
    while (got.size() < expected) {
        if (!wait_readable(fd)) {
            break;
        }
        const BatchOutcome outcome = receive_datagrams(fd, reader.batch);
        EXPECT_EQ(outcome.error, 0);
        if (outcome.error != 0) {
            break;
        }
        for (std::size_t i = 0; i < outcome.count; ++i) {
            const BatchDatagram& datagram = reader.batch[i];
            EXPECT_FALSE(datagram.truncated);
            got.emplace_back(datagram.data.begin(), datagram.data.begin() + long(datagram.length));
        }
    }
    return got;
}

TEST(DatagramBatch, LongBatchesKeepOrderAndEveryByteBothWays) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    // Longer than one system call's share on both sides, and not a multiple of it.
    constexpr std::size_t count = 300;
    std::vector<std::vector<std::uint8_t>> payloads;
    for (std::size_t i = 0; i < count; ++i) {
        payloads.push_back(numbered_payload(i, 20 + i % 200));
    }
    const SendOutcome sent = send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address)));
    EXPECT_EQ(sent.count, count);
    EXPECT_EQ(sent.refused, 0U);
    EXPECT_EQ(sent.error, 0);

    Reader reader(100, 2048);
    const auto got = read_all(receiver.get(), count, reader);
    EXPECT_EQ(got, payloads);
    // The peer is the sender, as the system gives it.
    sockaddr_in from{};
    std::memcpy(&from, reader.batch[0].peer.bytes.data(), sizeof from);
    EXPECT_EQ(reader.batch[0].peer.length, sizeof from);
    EXPECT_EQ(from.sin_port, sender_address.sin_port);
}

TEST(DatagramBatch, AReadEndsWhereTheQueueDoes) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    Reader reader(10, 512);
    // Nothing waits: no datagram and no error.
    BatchOutcome outcome = receive_datagrams(receiver.get(), reader.batch);
    EXPECT_EQ(outcome.count, 0U);
    EXPECT_EQ(outcome.error, 0);

    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 10), numbered_payload(1, 11),
                                                    numbered_payload(2, 12)};
    ASSERT_EQ(send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address))).count, 3U);
    EXPECT_EQ(read_all(receiver.get(), 3, reader), payloads);
    outcome = receive_datagrams(receiver.get(), reader.batch);
    EXPECT_EQ(outcome.count, 0U);
    EXPECT_EQ(outcome.error, 0);
}

std::int64_t system_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A datagram read long after it came keeps the time it came: what a late read of a confirmation
// measures its round trip to.
TEST(DatagramBatch, AStampedSocketTellsWhenEachDatagramCameNotWhenItWasRead) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    sockaddr_in plain_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    const Descriptor plain(loopback_socket(plain_address));
    ASSERT_EQ(stamp_receptions(receiver.get()), 0);
    // The kernel starts stamping arrivals a moment after the first socket asks (later on a loaded
    // machine), and until then stamps a datagram as it is read: a probe shows when it has.
    const auto stamps_arrivals = [&] {
        std::vector<std::vector<std::uint8_t>> probe{numbered_payload(9, 8)};
        if (send_datagrams(sender.get(), outgoing(probe, peer_of(receiver_address))).count != 1 ||
            !wait_readable(receiver.get())) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Reader one(1, 64);
        return receive_datagrams(receiver.get(), one.batch).count == 1 &&
               system_clock_ns() - one.batch[0].received_ns >= 5'000'000;
    };
    ASSERT_TRUE(comes_true(stamps_arrivals)) << "no datagram read told an arrival older than its read";
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 30), numbered_payload(1, 31)};
    // The memory the receiver's queue holds grows with each datagram: both are there before the
    // hold begins, however late a loaded machine delivers them.
    const auto queued_memory = [&receiver] {
        std::array<std::uint32_t, SK_MEMINFO_VARS> memory{};
        socklen_t length = sizeof memory;
        EXPECT_EQ(::getsockopt(receiver.get(), SOL_SOCKET, SO_MEMINFO, memory.data(), &length), 0);
        return memory[SK_MEMINFO_RMEM_ALLOC];
    };
    const std::int64_t sent_from = system_clock_ns();
    const auto all = outgoing(payloads, peer_of(receiver_address));
    ASSERT_EQ(send_datagrams(sender.get(), std::span(all).first(1)).count, 1U);
    ASSERT_TRUE(wait_readable(receiver.get()));
    const std::uint32_t one = queued_memory();
    ASSERT_EQ(send_datagrams(sender.get(), std::span(all).last(1)).count, 1U);
    ASSERT_TRUE(comes_true([&] { return queued_memory() > one; })) << "the second datagram never arrived";
    const std::int64_t arrived_by = system_clock_ns();
    ASSERT_EQ(send_datagrams(sender.get(), outgoing(payloads, peer_of(plain_address))).count, 2U);
    constexpr std::int64_t held_ns = 60'000'000;
    std::this_thread::sleep_for(std::chrono::nanoseconds(held_ns));

    Reader reader(4, 256);
    ASSERT_EQ(read_all(receiver.get(), 2, reader), payloads);
    const std::int64_t read_at = system_clock_ns();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(reader.batch[i].received_ns, sent_from) << i;
        EXPECT_LE(reader.batch[i].received_ns, arrived_by) << i;
        EXPECT_GE(read_at - reader.batch[i].received_ns, held_ns) << i;
    }
    Reader unstamped(4, 256);
    ASSERT_EQ(read_all(plain.get(), 2, unstamped), payloads);
    EXPECT_EQ(unstamped.batch[0].received_ns, 0);
    EXPECT_EQ(unstamped.batch[1].received_ns, 0);
}

TEST(DatagramBatch, TheLargestDatagramWholeAndALongerOneMarkedTruncated) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    const int room = 1 << 20;
    ::setsockopt(sender.get(), SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    // The largest payload IPv4 carries.
    constexpr std::size_t largest = 65507;
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, largest), numbered_payload(1, 3000)};
    ASSERT_EQ(send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address))).count, 2U);

    Reader whole(1, 65535);
    EXPECT_EQ(read_all(receiver.get(), 1, whole), std::vector<std::vector<std::uint8_t>>{payloads[0]});
    Reader short_room(1, 1000);
    ASSERT_TRUE(wait_readable(receiver.get()));
    const BatchOutcome outcome = receive_datagrams(receiver.get(), short_room.batch);
    ASSERT_EQ(outcome.count, 1U);
    EXPECT_TRUE(short_room.batch[0].truncated);
    EXPECT_EQ(short_room.batch[0].length, 1000U);
}

TEST(DatagramBatch, ARefusedDatagramIsSkippedAndTheRestGoInOrder) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    // Over what UDP on IPv4 can carry: the socket refuses it alone.
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 100), numbered_payload(1, 70'000),
                                                    numbered_payload(2, 100), numbered_payload(3, 100)};
    const SendOutcome sent = send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address)));
    EXPECT_EQ(sent.count, 4U);
    EXPECT_EQ(sent.refused, 1U);
    EXPECT_EQ(sent.error, 0);
    Reader reader(10, 512);
    const std::vector<std::vector<std::uint8_t>> expected{payloads[0], payloads[2], payloads[3]};
    EXPECT_EQ(read_all(receiver.get(), 3, reader), expected);
}

TEST(DatagramBatch, AFullSocketEndsTheWriteAndSaysHowFarItGot) {
    // A datagram socket pair: its queue fills and refuses more without waiting, as a full UDP
    // send buffer does, and each send goes to the connected peer.
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair.data()), 0);
    const Descriptor writer(pair[0]);
    const Descriptor reader_end(pair[1]);
    std::vector<std::vector<std::uint8_t>> payloads;
    for (std::size_t i = 0; i < 300; ++i) {
        payloads.push_back(numbered_payload(i, 1000));
    }
    const std::vector<BatchDatagram> batch = outgoing(payloads, DatagramPeer{});
    const SendOutcome sent = send_datagrams(writer.get(), batch);
    EXPECT_EQ(sent.error, 0);
    EXPECT_EQ(sent.refused, 0U);
    ASSERT_GT(sent.count, 0U);
    ASSERT_LT(sent.count, payloads.size());

    // What went arrives in order, and the rest follows from where the write stopped once the
    // reader has made room.
    Reader reader(64, 2048);
    std::vector<std::vector<std::uint8_t>> got = read_all(reader_end.get(), sent.count, reader);
    for (std::size_t next = sent.count; next < batch.size();) {
        const SendOutcome more = send_datagrams(writer.get(), std::span(batch).subspan(next));
        ASSERT_EQ(more.error, 0);
        ASSERT_GT(more.count, 0U);
        next += more.count;
        auto arrived = read_all(reader_end.get(), more.count, reader);
        got.insert(got.end(), arrived.begin(), arrived.end());
    }
    EXPECT_TRUE(got == payloads);
}

// Runs of one size cross the stack joined and still arrive one datagram each, whatever the batch
// mixes: sizes, a shorter last, an empty datagram, another peer.
TEST(DatagramBatch, JoinedRunsArriveAsTheirDatagramsInOrder) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    sockaddr_in other_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    const Descriptor other(loopback_socket(other_address));
    ASSERT_EQ(segments_for(sender.get()), Segments::joined);
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair.data()), 0);
    const Descriptor unix_end(pair[0]);
    const Descriptor unix_peer(pair[1]);
    EXPECT_EQ(segments_for(unix_end.get()), Segments::apart);

    std::vector<std::size_t> sizes{200, 200, 200, 120, 200, 300, 300, 0, 64, 64};
    for (std::size_t i = 0; i < 150; ++i) {
        sizes.push_back(100); // over one send's segments
    }
    std::vector<std::vector<std::uint8_t>> payloads;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        payloads.push_back(numbered_payload(i, sizes[i]));
    }
    std::vector<BatchDatagram> batch = outgoing(payloads, peer_of(receiver_address));
    std::vector<std::vector<std::uint8_t>> to_other;
    for (const std::size_t at : {5UL, 6UL}) { // a run split by its peer
        batch[at].peer = peer_of(other_address);
        to_other.push_back(payloads[at]);
    }
    const SendOutcome sent = send_datagrams(sender.get(), batch, Refusal::skip, Segments::joined);
    EXPECT_EQ(sent.count, batch.size());
    EXPECT_EQ(sent.refused, 0U);
    EXPECT_FALSE(sent.segments_refused);

    std::vector<std::vector<std::uint8_t>> expected;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        if (i != 5 && i != 6) {
            expected.push_back(payloads[i]);
        }
    }
    Reader reader(64, 2048);
    EXPECT_EQ(read_all(receiver.get(), expected.size(), reader), expected);
    EXPECT_EQ(read_all(other.get(), to_other.size(), reader), to_other);
}

// What tells a joined send from datagrams sent one by one: a receiver that takes joined runs
// (UDP_GRO) gets a run in one read, with its segments' size.
TEST(DatagramBatch, ARunOfOneSizeLeavesInOneSend) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    ASSERT_EQ(take_joined_arrivals(receiver.get()), 0);
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 150), numbered_payload(1, 150),
                                                    numbered_payload(2, 150), numbered_payload(3, 90)};
    ASSERT_EQ(send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address)), Refusal::skip,
                             Segments::joined)
                  .count,
              4U);
    ASSERT_TRUE(wait_readable(receiver.get()));
    std::vector<std::uint8_t> room(4096);
    std::array<BatchDatagram, 2> batch{};
    batch[0].data = std::span(room).first(2048);
    batch[1].data = std::span(room).last(2048);
    ASSERT_EQ(receive_datagrams(receiver.get(), batch).count, 1U);
    std::vector<std::uint8_t> joined;
    for (const auto& payload : payloads) {
        joined.insert(joined.end(), payload.begin(), payload.end());
    }
    ASSERT_EQ(batch[0].length, joined.size());
    EXPECT_TRUE(std::equal(joined.begin(), joined.end(), room.begin()));
    EXPECT_EQ(batch[0].segment, 150U);
}

// A socket whose sends cannot be joined (here: one sending without checksums) sends the run apart
// and says so; a refusal the socket has for whatever it sends is the run's first datagram's, and
// ends a write that stops on refusals, as a send of it alone would.
TEST(DatagramBatch, ARunTheSocketCannotJoinGoesApartAndARefusalStaysTheFirstDatagrams) {
    sockaddr_in sender_address{};
    sockaddr_in receiver_address{};
    const Descriptor sender(loopback_socket(sender_address));
    const Descriptor receiver(loopback_socket(receiver_address));
    const int on = 1;
    ASSERT_EQ(::setsockopt(sender.get(), SOL_SOCKET, SO_NO_CHECK, &on, sizeof on), 0);
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 80), numbered_payload(1, 80),
                                                    numbered_payload(2, 80)};
    const SendOutcome apart = send_datagrams(sender.get(), outgoing(payloads, peer_of(receiver_address)),
                                             Refusal::skip, Segments::joined);
    EXPECT_EQ(apart.count, 3U);
    EXPECT_EQ(apart.refused, 0U);
    EXPECT_TRUE(apart.segments_refused);
    Reader reader(8, 256);
    EXPECT_EQ(read_all(receiver.get(), 3, reader), payloads);

    // Connected to a port nobody holds: the first send brings an ICMP report back, which the
    // next send is refused with.
    sockaddr_in closed_address{};
    Descriptor closed(loopback_socket(closed_address));
    const Descriptor refused_sender(loopback_socket(sender_address));
    ASSERT_EQ(::connect(refused_sender.get(), reinterpret_cast<const sockaddr*>(&closed_address),
                        sizeof closed_address),
              0);
    ASSERT_EQ(closed.close(), 0);
    ASSERT_GT(::send(refused_sender.get(), "x", 1, 0), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const SendOutcome stopped = send_datagrams(refused_sender.get(), outgoing(payloads, DatagramPeer{}),
                                               Refusal::stop, Segments::joined);
    EXPECT_EQ(stopped.count, 0U);
    EXPECT_EQ(stopped.refused, 1U);
    EXPECT_EQ(stopped.first_refusal, ECONNREFUSED);
}

TEST(DatagramBatch, AClosedDescriptorIsAnErrorNotADatagram) {
    std::vector<std::vector<std::uint8_t>> payloads{numbered_payload(0, 10)};
    const SendOutcome sent = send_datagrams(-1, outgoing(payloads, DatagramPeer{}));
    EXPECT_EQ(sent.count, 0U);
    EXPECT_EQ(sent.error, EBADF);
    Reader reader(2, 64);
    const BatchOutcome received = receive_datagrams(-1, reader.batch);
    EXPECT_EQ(received.count, 0U);
    EXPECT_EQ(received.error, EBADF);
}

} // namespace
} // namespace platform
