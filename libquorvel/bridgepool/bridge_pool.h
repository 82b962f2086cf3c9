#pragma once

#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/log.h"
#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/inbound_store.h"
#include "libquorvel/bridgepool/line_share.h"
#include "libquorvel/bridgepool/outbound_packet.h"
#include "libquorvel/bridgepool/outbound_packet_cache.h"
#include "libquorvel/bridgepool/outbound_store.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"
#include "libquorvel/bridgepool/proxy_protocol/field_table.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "libquorvel/networkmap/route.h"
#include "libquorvel/schema/reference_guard.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace libquorvel {

class API;
class App;
class BridgePoolSocket;
class CommunityServer;
class FinalServer;
class NetworkMap;
struct NetworkInterface;
enum class BridgeProtocol : std::uint8_t;
using NetworkInterfaces = std::vector<std::shared_ptr<NetworkInterface>>;

// The relay tunnel of one redirected game connection: its relay sockets, the numbering and
// storage of what it sends and receives, and the state its timer, failover and close work on.
// Always held by shared ownership; every operation runs on the I/O thread of its context.
//
// The members named log_error below hide the library's free log_error inside member functions:
// call that one as libquorvel::log_error there.
class QUORVEL_API BridgePool : public std::enable_shared_from_this<BridgePool> {
public:
    using Clock = std::chrono::steady_clock;
    using SessionID = std::array<std::uint8_t, 16>;

    // Bits of `flags`.
    static constexpr std::uint8_t flag_counted = 0x01;
    static constexpr std::uint8_t flag_closed = 0x02;
    static constexpr std::uint8_t flag_tcp = 0x04;
    static constexpr std::uint8_t flag_udp = 0x08;
    static constexpr std::uint8_t flag_upstream_paused = 0x10;
    static constexpr std::uint8_t flag_tcp_routes = 0x20;
    static constexpr std::uint8_t flag_app_fin_sent = 0x40;
    static constexpr std::uint8_t flag_remote_fin_received = 0x80;

    // Throws std::runtime_error for a protocol other than TCP (2) or UDP (4) or a destination of
    // unknown IP version, std::logic_error without process information. A throwing constructor
    // leaves the ID with the caller.
    BridgePool(const std::shared_ptr<API>& api, BridgePoolID id, const std::shared_ptr<const App>& app,
               const std::shared_ptr<const CommunityServer>& community_server, int protocol,
               const DesiredRoutes& routes, const std::shared_ptr<const FinalServer>& final_server,
               const QUORVEL_HOST_ADDRESS& destination, std::uint16_t destination_port,
               const std::shared_ptr<const ProcessInformation>& process);
    // Returns the ID to the session; neither closes the sockets nor calls the close callbacks.
    ~BridgePool();

    BridgePool(const BridgePool&) = delete;
    BridgePool& operator=(const BridgePool&) = delete;

    [[nodiscard]] BridgePoolID get_id() const noexcept { return id; }
    [[nodiscard]] std::shared_ptr<const FinalServer> get_fs() const { return final_server; }
    [[nodiscard]] bool is_original_conn_tcp() const noexcept { return (flags & flag_tcp) != 0; }
    [[nodiscard]] bool is_original_conn_udp() const noexcept { return (flags & flag_udp) != 0; }
    [[nodiscard]] bool is_closed() const noexcept { return (flags & flag_closed) != 0; }
    [[nodiscard]] const SessionID& get_session_id() const noexcept { return session_id; }
    // Number of the next inbound data packet due for delivery.
    [[nodiscard]] std::uint64_t next_expected_packet() const noexcept {
        return is_original_conn_tcp() ? inbound_stream.next_expected() : inbound_datagrams.next_expected();
    }
    // The occupied socket slots, in slot order.
    [[nodiscard]] std::vector<std::shared_ptr<BridgePoolSocket>> get_sockets() const;

    // Upstream: cuts the application's bytes into numbered data messages for every socket.
    // Returns 0 or an error code (lifetime_exceeded once the packet numbers are used up).
    int send_payload(const void* data, std::size_t length);
    // While held, what send_payload queues waits on its sockets and leaves at the last release,
    // a socket's queue in one write (on a datagram route one `sendmmsg`, still a datagram per
    // packet): a batch of the game's datagrams read at once goes on in one system call, not one
    // each. Holds nest; the program holds only within one turn of the I/O thread.
    void hold_sends() noexcept { ++sends_held; }
    void release_sends();
    // The application half-closed or reset its TCP connection. The FIN goes to the relay once
    // every data packet sent before it is confirmed (at once when none waits); the RST at once.
    void send_tcp_fin();
    void send_tcp_rst();
    // Delays the sockets' next reads by the program's queue length in milliseconds, at most 5 s.
    void suspend_downstream(std::uint64_t queued_packets);

    // Flushes (TCP connections) and closes every socket and tells the program before and after.
    // Only the first call acts. The reason is borrowed for the call.
    void close(std::string_view reason);

    // Debug line when a writer is filled to 75 % or more.
    void print_packet_writer_usage(const proxy_protocol::PacketBufferWriter& writer,
                                   std::string_view name) const;
    // Debug line with the count and size of the stored outbound packets; warns when the cached
    // number of unconfirmed packets disagrees.
    void print_outbound_packets_memory_usage() const;

    // Error lines of this pool; the and_ forms return their code (low_level_exception for an exception) so
    // that a caller can log and return in one step.
    int and_log_error(std::string_view text, int code) const;
    int and_log_error(const BridgePoolSocket& socket, std::string_view text, int code) const;
    int and_log_exception(std::string_view text, const std::exception& exception) const;
    void log_error(std::string_view text, const Error& error) const;
    void log_error(std::string_view text, int code) const;
    void log_error(std::string_view text, const boost::system::error_code& error) const;
    void log_exception(std::string_view text, const std::exception& exception) const;
    void log_error(const BridgePoolSocket& socket, std::string_view text) const;
    void log_error(const BridgePoolSocket& socket, std::string_view text, const Error& error) const;
    void log_error(const BridgePoolSocket& socket, std::string_view text,
                   const std::exception& exception) const;
    void log_error(const BridgePoolSocket& socket, std::string_view text, int code) const;
    void log_error(const BridgePoolSocket& socket, std::string_view text,
                   const boost::system::error_code& error) const;

    // Pools alive in this process that were counted while logging was on.
    [[nodiscard]] static std::int64_t total() noexcept;

    // Encodes the set-up request, opens one relay socket per initial route and queues the first
    // payload (the 500 bytes that matter of a recognised 1,300-byte UDP probe). Returns 0 or a
    // code of the error table; a second call returns assertion_failed and opens
    // nothing.
    int start(const void* initial_data, std::size_t length);

    // Opens a relay socket for the route in the first free slot and starts its connect; the
    // version is chosen from the route and the pings unless `ip_version` points at 4 or 6.
    Error initiate_new_bridge_connection(const NetworkMap& map, const Route& route, BridgeProtocol protocol,
                                         const std::uint8_t* ip_version,
                                         const std::shared_ptr<const NetworkInterface>& network_interface);

    // The pool's timer loop: one tick a second from start until the pool closes. The caller
    // spawns it on the pool's context, holding the pool, and does not wait for it.
    boost::asio::awaitable<void> process_timer_events();

private:
    friend class BridgePoolTestAccess;

    // Timer (bridge_pool_timer.cpp). Every step takes the tick's time, so that tests can run a
    // tick at any moment they choose.
    // Spawns process_timer_events detached; the loop holds the pool until it ends.
    void spawn_timer_loop();
    void process_timer_tick(Clock::time_point now);
    int erase_obsolete_outbound_packets(Clock::time_point now);
    int ensure_data_sequences_integrity(Clock::time_point now);
    void close_if_no_udp_payload(Clock::time_point now);
    void detect_lost_packets(const API& session, Clock::time_point now);
    void process_bridges_inactivity();

    // Failover (bridge_pool_failover.cpp): closes the socket of the slot and starts a
    // replacement, or puts the closed socket back for the next tick to try again.
    void process_bridge_failure(std::size_t slot, Clock::time_point now);
    // 0, or 11 when the list cannot grow.
    int disallow_to_use_bridge_as_spare(BridgeServerID bridge);

    // Connection set-up and reception of the relay sockets.
    void log_initial_routes(const NetworkMap& map, const NetworkInterfaces& interfaces,
                            const InitialRoutesByInterface& routes) const;
    void process_connection_setup_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                           std::uint32_t status);
    void on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                    const boost::system::error_code& error);
    void on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                          const boost::system::error_code& error, std::size_t bytes);
    void queue_process_information(BridgePoolSocket& socket);
    int receive_data_from_bridge_now_or_later(const std::shared_ptr<BridgePoolSocket>& socket);
    int receive_data_from_tcp_bridge(const std::shared_ptr<BridgePoolSocket>& socket);
    int receive_data_from_udp_bridge(const std::shared_ptr<BridgePoolSocket>& socket);
    void on_tcp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                 const boost::system::error_code& error, std::uint64_t held,
                                 std::uint64_t received);
    // Reads what waits on the socket in one batch, then waits for the next arrival.
    void on_udp_bridge_readable(const std::shared_ptr<BridgePoolSocket>& socket,
                                const boost::system::error_code& error);
    void process_datagrams_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket, std::size_t count);

    void set_need_confirmation_to_false_in_all_outbound_data_packets();

    // Data path (bridge_pool_upstream.cpp, bridge_pool_downstream.cpp).
    // Makes a message with the common head in `reserve` bytes. With `size`, reports the head's
    // size there and leaves the reserve for the caller to write on; otherwise shrinks to the head.
    std::shared_ptr<OutboundPacket> make_shared_outbound_packet(std::uint32_t message_id, std::size_t reserve,
                                                                Clock::time_point time,
                                                                std::size_t* size = nullptr);
    // Stores a data packet and queues any packet on every socket; 90 (a code without a name or
    // text) when every socket failed.
    int send_to_bridges(const std::shared_ptr<OutboundPacket>& packet, Clock::time_point time);
    void resume_upstream_if_possible();
    // A TCP connection carried over datagram bridges only.
    [[nodiscard]] bool is_tcp_over_udp_bridges() const noexcept;
    void close_if_both_sides_finished(std::string_view reason);
    // Sends the application's FIN once nothing sent before it waits for a confirmation.
    void send_tcp_fin_when_due(Clock::time_point now);
    void send_held_tcp_fin(Clock::time_point now);
    // Our FIN went out to the relay (it may have been held back for a while after the
    // application's half-close).
    [[nodiscard]] bool tcp_fin_on_wire() const noexcept { return app_fin == AppFin::sent; }
    // Our FIN is kept for resending and neither the relay's FIN nor a reset answered it yet.
    [[nodiscard]] bool tcp_fin_unanswered() const noexcept;
    // The occupied socket slots: a packet handed to the bridges goes out on each.
    [[nodiscard]] std::size_t socket_count() const noexcept;
    // What the stored packets and the kept FIN take on the wire, every socket's copy counted.
    [[nodiscard]] std::uint64_t resend_window(const OutboundPacketList& stored) const noexcept;
    // Sends a stored packet, or the FIN kept for it, again for the relay unless the pacer holds
    // it back; true when it went out. A failed hand-over leaves its code in `code`.
    bool resend_paced(const std::shared_ptr<OutboundPacket>& packet, Clock::time_point time,
                      std::uint64_t window, int& code);
    // Repeats an unanswered FIN on datagram bridges, which a relay that lacks nothing never asks
    // for again; at most max_fin_repeats times.
    void repeat_unanswered_tcp_fin(Clock::time_point now);
    // Counts a request of the relay that made nothing go out again.
    void note_resend_request(std::size_t resent);
    // Handles one complete packet a socket received.
    void process_packet_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket, BufferView packet,
                                    proxy_protocol::PacketBuffer::CompletePacket complete,
                                    Clock::time_point received);
    int process_data_message_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const proxy_protocol::FieldTable& fields,
                                         Clock::time_point received);
    int receive_stream_packet(const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                              BufferView payload, Clock::time_point received, bool& confirm);
    int receive_datagram_packet(const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                                BufferView payload, Clock::time_point received);
    void process_payload_from_original_remote_peer(const std::uint8_t* data, std::uint64_t length);
    int send_confirmation(const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                          Clock::time_point time);
    int process_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                             const proxy_protocol::FieldTable& fields, Clock::time_point received);
    int send_retransmission_request(std::uint64_t first, std::uint64_t last, Clock::time_point time);
    int send_retransmission_request_if_ranges_defined(const std::shared_ptr<BridgePoolSocket>& socket,
                                                      std::uint64_t first, std::uint64_t last,
                                                      Clock::time_point time);
    int send_retransmission_request_if_not_requested_yet(const std::shared_ptr<BridgePoolSocket>& socket,
                                                         std::uint64_t first, std::uint64_t last,
                                                         Clock::time_point time);
    int process_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                       const proxy_protocol::FieldTable& fields, Clock::time_point time);
    void process_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket, Clock::time_point time);
    void processKeepAliveResponse();
    void process_tcp_fin_from_original_remote_peer();
    // Takes in a held remote FIN once the data sent before it has been delivered.
    void take_remote_fin_when_due();
    void process_tcp_rst_from_original_remote_peer();
    Error process_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket, std::uint16_t port);
    // Error reports (bridge_pool_error_reports.cpp): each text escaped and cut, the lines limited
    // to the pool's share.
    void process_error_message(const std::shared_ptr<BridgePoolSocket>& socket, BufferView body,
                               Clock::time_point received);
    // Whether a line caused by a relay's report may be written now; says so when lines start to
    // be dropped, and how many were before the next one written.
    bool admit_relay_error_line(Clock::time_point now);
    // The same for every other line that the pool's peers can cause at their own rate: a share
    // for warnings and errors, one for debug lines. `now` is when the cause arrived.
    [[nodiscard]] bool admit_peer_line(LogLevel level, Clock::time_point now) const;
    // A line that the pool's peers can cause at their own rate, within its level's share.
    template <typename... Args>
    void log_limited(LogLevel level, Clock::time_point now, fmt::format_string<Args...> format,
                     Args&&... args) const {
        if (is_log_level_active(level) && admit_peer_line(level, now)) {
            detail::log_formatted(level, fmt::string_view(format), fmt::make_format_args(args...));
        }
    }
    // Says how many lines each share dropped since its last line, when the pool closes.
    void report_dropped_lines();

    // The pool's context, which its owner keeps while it runs the pool's work; throws
    // std::logic_error once the context is gone.
    [[nodiscard]] std::shared_ptr<boost::asio::io_context> context() const;

    // Locked when needed; an expired reference is null_pointer.
    std::weak_ptr<API> api;
    // Every socket and timer of the pool runs on it. Not owned: the context's pending handlers
    // own the pool, so a context given up with work pending must be able to free them both.
    std::weak_ptr<boost::asio::io_context> io_context;
    BridgePoolID id;
    std::shared_ptr<const App> app;
    std::shared_ptr<const FinalServer> final_server;
    QUORVEL_HOST_ADDRESS destination;
    std::uint16_t destination_port = 0;
    // Empty unless the connection goes to a community server.
    std::shared_ptr<const CommunityServer> community_server;
    std::shared_ptr<const ProcessInformation> process;
    std::uint8_t flags = 0;
    // The relay reported a TCP reset of the remote peer.
    bool rst_received = false;
    // The lines the relays' error reports may still cause.
    LineShare relay_error_lines{relay_error_lines_per_window, relay_error_window};
    // The other lines the pool's peers may still cause; taken by const logging members too.
    mutable LineShare problem_lines{relay_problem_lines_per_window, relay_error_window};
    mutable LineShare debug_lines{relay_debug_lines_per_window, relay_error_window};
    // Socket slots; an empty slot is free.
    std::vector<std::shared_ptr<BridgePoolSocket>> sockets;
    // Stored outbound data packets, oldest first.
    GuardedOutboundPackets outbound_packets;
    // Where the pool's outbound packets come from.
    OutboundPacketCache packet_cache;
    // Stored outbound data packets that no socket has confirmed yet.
    std::uint16_t unconfirmed_count = 0;
    // Number of the last outbound data packet.
    std::uint64_t last_packet_number = 0;
    // Random UUID of version 4, in field 3 of every packet.
    SessionID session_id{};
    // The fields after the message ID that every message of the pool repeats, encoded once.
    struct HeadFields {
        std::array<std::uint8_t, 32> bytes{};
        std::size_t size = 0;
    };
    [[nodiscard]] static HeadFields encode_head_fields(const SessionID& session);
    HeadFields head_fields;
    DesiredRoutes desired_routes;
    // The encoded set-up request.
    proxy_protocol::PacketBufferWriter setup_request;
    Clock::time_point created_time;
    Clock::time_point last_send_time;
    Clock::time_point last_bridge_packet_time;
    // Start now for UDP connections, at the epoch for TCP ones.
    Clock::time_point last_app_payload_time{};
    Clock::time_point last_remote_payload_time{};
    // Bridges not to be used as spares.
    std::vector<BridgeServerID> ignored_bridges;
    // Inbound data of a TCP connection: the next number due and what arrived ahead of its turn.
    downstream::InboundStream inbound_stream;
    // Inbound data of a UDP connection: the next number due and the numbers skipped lately.
    downstream::InboundDatagrams inbound_datagrams;
    // Inbound numbers already requested again, and through which sockets; ordered, so that the
    // timer asks again for the oldest gap first.
    downstream::RequestedRetransmissions requested_retransmissions;
    // A remote FIN that overtook data sent before it: it waits until the gap closes.
    bool remote_fin_held = false;
    // The application's FIN. It waits until every data packet sent before it is confirmed, so
    // that a relay that applies it at once cannot cut the stream short. Over datagram routes a
    // lost FIN would never be noticed, so it is kept and goes out again with the resends that a
    // keep-alive request asks for and with the pool's own keep-alive requests, until the relay's
    // FIN or RST arrives.
    enum class AppFin : std::uint8_t { none, held, sent };
    AppFin app_fin = AppFin::none;
    std::shared_ptr<OutboundPacket> kept_tcp_fin;
    // Resends asked for by the relay: at most once per round trip for each packet, within a
    // budget that the game's own data earns.
    upstream::ResendPacer resend_pacer;
    // Nested holds of the sockets' sending (hold_sends).
    std::uint32_t sends_held = 0;
    // Ticks that may still send an unanswered FIN again.
    std::uint8_t fin_repeats_left = upstream::max_fin_repeats;
    // Keep-alive and retransmission requests that made nothing go out again.
    std::uint64_t idle_resend_requests = 0;
    // Set by the timer loop, cancelled by close.
    std::weak_ptr<boost::asio::steady_timer> timer;
};

} // namespace libquorvel
