#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace libquorvel {
class BridgeServer;
}

namespace testing_support {

class IoThread;
class TcpSession;

// A kind-1 packet of field 1 = `message_id`, then field 30 = `number` when given: the UDP probe
// (message 1) and its answer (message 2).
[[nodiscard]] std::vector<std::uint8_t> probe_packet(std::uint32_t message_id,
                                                     std::optional<std::uint32_t> number);

// Bridges on loopback that answer the latency probes of the relay protocol: a TCP probe is the
// 8-byte packet with message 1, answered by the one with message 2; a UDP probe adds field 30
// (the probe's number), which the answer repeats. Each bridge listens on 127.0.0.2, 127.0.0.3, ...
// and/or ::1, with one TCP port, one UDP port and one high UDP port shared by both families, as
// a bridge record has them.
//
// The responder runs on an I/O thread of its own, like a remote host: tests drive their client
// on their own context and read what the bridges saw through the thread-safe queries below.
// Answers are scriptable per bridge, and packets that are not probes go to a handler, so that a
// fuller relay stand-in can be built on top of it.
class ProbeResponder {
public:
    enum class Answer : std::uint8_t {
        // The answer the probe expects.
        pong,
        // No answer at all.
        silence,
        // Field 1 = 3 instead of 2 (TCP: the 8-byte packet of message 3).
        wrong_message,
        // UDP: field 30 = the probe's number minus 1, as from a stale probe. TCP has no number
        // and gets wrong_message instead.
        wrong_number,
        // UDP: field 1 = 2 without field 30. TCP: the ordinary pong.
        no_number,
        // TCP: the pong in two writes, its first 3 bytes at once and the rest after the reply's
        // delay. UDP: the ordinary pong.
        split,
    };

    struct Reply {
        Answer answer = Answer::pong;
        // Before the answer is sent (split: between its two parts).
        std::chrono::milliseconds delay{0};
    };

    struct Endpoints {
        std::optional<boost::asio::ip::address_v4> ipv4;
        std::optional<boost::asio::ip::address_v6> ipv6;
        std::uint16_t tcp_port = 0;
        std::uint16_t udp_port = 0;
        std::uint16_t high_udp_port = 0;
    };

    // What one accepted TCP connection of a bridge has seen so far.
    struct TcpConnection {
        boost::asio::ip::tcp::endpoint peer;
        std::uint32_t probes = 0;
        // Answers handed to the connection (delayed ones once due); probes − answers are still
        // in flight or left silent.
        std::uint32_t answers = 0;
        bool open = true;
    };

    // One UDP probe as a bridge received it.
    struct UdpProbe {
        boost::asio::ip::udp::endpoint source;
        // The bridge's port it arrived on (its UDP or its high UDP port).
        std::uint16_t port = 0;
        // Field 30, when the probe carried one.
        std::optional<std::uint32_t> number;
    };

    // Sends bytes back to where a packet came from: down its TCP connection (in order with the
    // answers) or as one datagram to its UDP sender.
    using Send = std::function<void(std::vector<std::uint8_t>)>;
    // Called on the responder's thread with every complete packet that is not a probe.
    using PacketHandler =
        std::function<void(std::size_t bridge, libquorvel::BufferView packet, const Send& send)>;

    ProbeResponder();
    ~ProbeResponder();
    ProbeResponder(const ProbeResponder&) = delete;
    ProbeResponder& operator=(const ProbeResponder&) = delete;

    // Opens a new bridge: on the next 127.0.0.N (N from 2) when `ipv4`, on ::1 when `ipv6`.
    // Returns its index. Throws std::system_error when its sockets cannot be bound.
    std::size_t add_bridge(bool ipv4 = true, bool ipv6 = false);
    [[nodiscard]] Endpoints endpoints(std::size_t bridge) const;
    // A bridge record with this ID, pointing at the bridge's addresses and ports.
    [[nodiscard]] std::shared_ptr<libquorvel::BridgeServer> record(std::size_t bridge,
                                                                   libquorvel::BridgeServerID id) const;

    // The bridge answers its next probes (TCP and UDP alike) with these, in order, and then with
    // the default reply (a prompt pong unless changed).
    void script(std::size_t bridge, std::vector<Reply> replies);
    void set_default_reply(std::size_t bridge, Reply reply);
    // Closes the bridge's sockets for good, its open TCP connections too: from then on its
    // connection attempts are refused and its UDP probes go unanswered.
    void close_bridge(std::size_t bridge);

    [[nodiscard]] std::vector<TcpConnection> tcp_connections(std::size_t bridge) const;
    [[nodiscard]] std::vector<UdpProbe> udp_probes(std::size_t bridge) const;

    void on_other_packet(PacketHandler handler);

private:
    struct Impl;
    friend class TcpSession;
    // Runs `task` on the responder's thread and waits for it.
    void run_on_thread(const std::function<void()>& task) const;

    std::unique_ptr<IoThread> thread;
    std::shared_ptr<Impl> impl;
};

} // namespace testing_support
