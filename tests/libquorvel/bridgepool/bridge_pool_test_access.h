#pragma once

#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace libquorvel {

// Reaches the pool's private state that tests need to arrange. One definition for every test
// file, as the class is the pool's friend.
class BridgePoolTestAccess {
public:
    static std::vector<std::shared_ptr<BridgePoolSocket>>& sockets(BridgePool& pool) { return pool.sockets; }
    static GuardedOutboundPackets& outbound_packets(BridgePool& pool) { return pool.outbound_packets; }
    static std::uint16_t& unconfirmed_count(BridgePool& pool) { return pool.unconfirmed_count; }
    static std::uint8_t& flags(BridgePool& pool) { return pool.flags; }
    static std::uint64_t next_expected_packet(const BridgePool& pool) { return pool.next_expected_packet(); }
    static BridgePool::Clock::time_point last_app_payload_time(const BridgePool& pool) {
        return pool.last_app_payload_time;
    }
    static std::weak_ptr<boost::asio::steady_timer>& timer(BridgePool& pool) { return pool.timer; }
    static std::uint64_t& last_packet_number(BridgePool& pool) { return pool.last_packet_number; }
    static const downstream::RequestedRetransmissions& requested_retransmissions(const BridgePool& pool) {
        return pool.requested_retransmissions;
    }
    // Timer and failover, run at a time the test chooses.
    static void tick(BridgePool& pool, BridgePool::Clock::time_point now) { pool.process_timer_tick(now); }
    static void spawn_timer_loop(BridgePool& pool) { pool.spawn_timer_loop(); }
    static void fail(BridgePool& pool, std::size_t slot, BridgePool::Clock::time_point now) {
        pool.process_bridge_failure(slot, now);
    }
    static BridgePool::Clock::time_point& last_bridge_packet_time(BridgePool& pool) {
        return pool.last_bridge_packet_time;
    }
    static BridgePool::Clock::time_point& last_send_time(BridgePool& pool) { return pool.last_send_time; }
    static BridgePool::Clock::time_point& app_payload_time(BridgePool& pool) {
        return pool.last_app_payload_time;
    }
    static BridgePool::Clock::time_point& remote_payload_time(BridgePool& pool) {
        return pool.last_remote_payload_time;
    }
    static std::vector<BridgeServerID>& ignored_bridges(BridgePool& pool) { return pool.ignored_bridges; }
    static std::uint64_t idle_resend_requests(const BridgePool& pool) { return pool.idle_resend_requests; }
    static std::chrono::milliseconds resend_period(const BridgePool& pool) {
        return pool.resend_pacer.period();
    }
    // A TCP socket's read ended with `error` before any byte came.
    static void tcp_receive_failed(BridgePool& pool, const std::shared_ptr<BridgePoolSocket>& socket,
                                   const boost::system::error_code& error) {
        pool.on_tcp_bridge_sent_data(socket, error, 0, 0);
    }
    // Reads what waits on a UDP route's socket, as its wake-up does.
    static int read_udp(BridgePool& pool, const std::shared_ptr<BridgePoolSocket>& socket) {
        return pool.receive_data_from_udp_bridge(socket);
    }
    // Hands one whole relay packet to the pool as its socket's reception path does.
    static void receive(BridgePool& pool, const std::shared_ptr<BridgePoolSocket>& socket,
                        std::span<const std::uint8_t> packet, BridgePool::Clock::time_point received) {
        const auto detection = proxy_protocol::PacketBuffer::find_complete_packet(packet);
        if (detection.state != proxy_protocol::PacketBuffer::State::complete) {
            throw std::invalid_argument("not a whole relay packet");
        }
        pool.process_packet_from_bridge(socket, packet, detection.packet, received);
    }
};

class BridgePoolSocketTestAccess {
public:
    static std::chrono::milliseconds& synchronous_send_limit(BridgePoolSocket& socket) {
        return socket.synchronous_send_limit;
    }
    static BridgePoolSocket::Clock::time_point& last_receive_time(BridgePoolSocket& socket) {
        return socket.last_receive_time;
    }
    static BridgePoolSocket::Clock::time_point receive_not_before(const BridgePoolSocket& socket) {
        return socket.receive_not_before;
    }
};

} // namespace libquorvel
