#pragma once

#include "platform/datagram_batch.h"

#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <vector>

namespace testing_support {

// What a stand-in sends on one datagram socket during a turn of its I/O context, sent together
// when the turn ends: one `sendmmsg` for a turn's confirmations or a burst's datagrams, where a
// send each cost a system call each; once the socket's peer has answered, a run of one size to
// one peer leaves joined, as a route of the library sends it. The owner schedules `flush` when
// `queue` says the outbox was empty, and waits for room when `flush` leaves some.
class DatagramOutbox {
public:
    // `to` null: the socket's connected peer.
    [[nodiscard]] bool queue(const boost::asio::ip::udp::endpoint* to, std::vector<std::uint8_t> bytes);
    // Sends what is queued, in order; true when the socket's buffer is full and some are left.
    // A datagram the socket refuses on its own is lost, as on a wire.
    [[nodiscard]] bool flush(boost::asio::ip::udp::socket& socket);
    [[nodiscard]] bool empty() const noexcept { return pending.empty(); }
    // The socket's peer answered: from now on a run of one size leaves joined.
    void peer_heard() noexcept { joined.peer_heard(); }

private:
    struct Pending {
        platform::DatagramPeer peer;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Pending> pending;
    std::vector<platform::BatchDatagram> batch;
    platform::JoinedRuns joined;
};

} // namespace testing_support
