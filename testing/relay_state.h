#pragma once

// The relay stand-in's objects on its I/O context. Everything here runs on that one thread;
// asynchronous operations hold shared references to the object they serve and check `open`
// (or the state's `stopped`) before acting.

#include "platform/datagram_batch.h"
#include "platform/readable_wait.h"
#include "testing/datagram_outbox.h"
#include "testing/impairment.h"
#include "testing/relay_server.h"
#include "testing/relay_wire.h"
#include "testing/stream_writer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace testing_support::relay {

using Clock = std::chrono::steady_clock;
struct Bridge;
struct Session;
struct State;

// One client socket as the relay sees it: an accepted TCP connection, or one peer of a bridge's
// UDP socket.
struct Link : std::enable_shared_from_this<Link> {
    std::weak_ptr<Bridge> bridge;
    std::weak_ptr<Session> session;
    bool tcp = false;
    bool open = true;
    // Joined a session that accepted it; only such links carry the session's traffic.
    bool joined = false;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> bridge_pair;
    // The client's address, either kind.
    boost::asio::ip::address peer_address;

    // TCP. A connection loses no bytes and keeps their order whatever its path does, so its
    // impairments are its own stream paths: a loss there costs time, never a packet.
    std::optional<boost::asio::ip::tcp::socket> stream;
    std::optional<StreamWriter> writer;
    libquorvel::Buffer received;
    std::unique_ptr<ImpairedPath> outbound_stream;
    std::unique_ptr<ImpairedPath> inbound_stream;
    // Counted per bridge from 1; seeds the stream paths.
    std::uint64_t connection = 0;
    // UDP.
    std::shared_ptr<boost::asio::ip::udp::socket> datagram_socket;
    boost::asio::ip::udp::endpoint peer;

    // Puts the bytes on the wire now (impairments are applied before this).
    void write(Bytes bytes);
    void close();
};

struct Bridge : std::enable_shared_from_this<Bridge> {
    Bridge(boost::asio::io_context& context, std::weak_ptr<State> state, RelayServer::BridgeInfo info,
           bool listen_ipv6);

    void open();
    void close();
    // Through mute and the outbound impairments to the wire.
    void send(const std::shared_ptr<Link>& link, Bytes bytes);
    // Datagrams meet the settings as they are; each TCP connection feels them as a stream.
    void impair(const ImpairmentSettings& settings);
    std::uint16_t change_udp_port();

    boost::asio::io_context& context;
    std::weak_ptr<State> state;
    RelayServer::BridgeInfo info;
    bool listen_ipv6;
    bool killed = false;
    bool muted = false;
    std::optional<std::uint32_t> reject_status;
    // Shared by the bridge's datagram peers.
    ImpairedPath outbound;
    ImpairedPath inbound;
    ImpairmentSettings impairments;
    std::uint64_t tcp_connections = 0;

    std::vector<std::shared_ptr<boost::asio::ip::tcp::acceptor>> acceptors;
    std::vector<std::shared_ptr<boost::asio::ip::udp::socket>> udp_sockets;
    // Per socket, what a turn sends on it.
    std::map<boost::asio::ip::udp::socket*, DatagramOutbox> outboxes;
    std::vector<std::shared_ptr<Link>> tcp_links;
    std::map<std::pair<boost::asio::ip::udp::socket*, boost::asio::ip::udp::endpoint>, std::shared_ptr<Link>>
        udp_links;

private:
    void accept(const std::shared_ptr<boost::asio::ip::tcp::acceptor>& acceptor);
    void read(const std::shared_ptr<Link>& link);
    // Reads what waits on the socket in batches, then waits for the next arrival. A datagram is
    // copied out before the next read, so the bridge's sockets share one batch.
    void receive(const std::shared_ptr<boost::asio::ip::udp::socket>& socket);
    void on_datagram(const std::shared_ptr<boost::asio::ip::udp::socket>& socket,
                     const boost::asio::ip::udp::endpoint& from, libquorvel::BufferView datagram);
    void open_udp(const boost::asio::ip::address& address, std::uint16_t port);
    void impair_stream(Link& link) const;
    // Hands a complete packet on, through mute and the inbound impairments.
    void received(const std::shared_ptr<Link>& link, libquorvel::BufferView packet);
    void flush(const std::shared_ptr<boost::asio::ip::udp::socket>& socket);

    std::vector<Bytes> datagram_room;
    std::vector<platform::BatchDatagram> datagram_batch;
    std::map<boost::asio::ip::udp::socket*, std::shared_ptr<platform::ReadableWait>> waits;

public:
    // Sends the datagram with the others of this turn.
    void send_datagram(const std::shared_ptr<boost::asio::ip::udp::socket>& socket,
                       const boost::asio::ip::udp::endpoint& peer, Bytes bytes);
};

struct Session : std::enable_shared_from_this<Session> {
    Session(boost::asio::io_context& context, std::weak_ptr<State> state, SetupRequest setup);

    enum class Phase : std::uint8_t { connecting, open, ended };

    void connect(const boost::asio::ip::address& address, std::uint16_t port);
    // The relay's configured source for a destination of that family, if any.
    [[nodiscard]] std::optional<boost::asio::ip::address>
    outgoing_source(const boost::asio::ip::address& destination) const;
    // A link whose set-up named this session: answered at once, or when the destination is known.
    void join(const std::shared_ptr<Link>& link);
    void on_packet(const std::shared_ptr<Link>& link, libquorvel::BufferView packet, std::uint32_t message);
    // A packet of a link that waits for the destination: handled once the link is accepted.
    void hold(const std::shared_ptr<Link>& link, libquorvel::BufferView packet);
    void end(std::string_view why);
    [[nodiscard]] RelayServer::SessionInfo snapshot() const;

    boost::asio::io_context& context;
    std::weak_ptr<State> state;
    SetupRequest setup;
    Phase phase = Phase::connecting;
    std::vector<std::weak_ptr<Link>> links;
    std::vector<std::weak_ptr<Link>> waiting;

private:
    // What links sent right behind their set-up, while the destination was still being reached.
    static constexpr std::size_t held_limit = 4096;
    std::vector<std::pair<std::weak_ptr<Link>, Bytes>> held;

    [[nodiscard]] bool tcp_connection() const noexcept { return !setup.udp_connection(); }
    // A reliable stream over datagram routes only: it resends instead of answering keep-alive.
    [[nodiscard]] bool stream_over_datagrams() const noexcept {
        return tcp_connection() && !setup.tcp_routes();
    }
    void accept_link(const std::shared_ptr<Link>& link);
    void send(const std::shared_ptr<Link>& link, Bytes bytes);
    void send_all(const Bytes& bytes);
    void resend_kept(const std::shared_ptr<Link>& link, std::uint64_t first, std::uint64_t last);
    // What a quiet stream over datagram routes may have lost: every unconfirmed packet, then the
    // FIN once it is out.
    void resend_unconfirmed();

    void on_data(const std::shared_ptr<Link>& link, libquorvel::BufferView packet);
    void deliver_upstream(libquorvel::BufferView payload);
    // Sends what this turn queued for a datagram destination.
    void flush_destination();
    void request_missing(std::uint64_t first, std::uint64_t last);
    void request_again();
    void on_confirmation(libquorvel::BufferView packet);
    void on_client_fin();
    void on_client_rst();
    void shutdown_destination_when_flushed();
    void send_fin_when_confirmed();
    void end_when_both_fins_are_out();

    void read_destination();
    void on_destination_bytes(std::span<const std::uint8_t> bytes);
    void on_destination_closed(const boost::system::error_code& error);
    void tick();

    std::optional<boost::asio::ip::tcp::socket> destination_tcp;
    std::optional<boost::asio::ip::udp::socket> destination_udp;
    DatagramOutbox destination_outbox;
    std::optional<StreamWriter> destination_writer;
    Bytes destination_buffer;
    bool destination_paused = false;
    bool destination_reading = false;
    boost::asio::steady_timer timer;

    // Upstream: the next number due, data received ahead of it (TCP), numbers skipped with the
    // time they were noticed (UDP) and numbers asked for again (TCP).
    std::uint64_t next_expected = 1;
    std::map<std::uint64_t, Bytes> pending;
    std::map<std::uint64_t, Clock::time_point> missing;
    std::set<std::uint64_t> requested;
    // Downstream: the last number given out and the packets not confirmed yet.
    struct Kept {
        Bytes packet;
        Clock::time_point created;
    };
    std::uint64_t last_number = 0;
    std::map<std::uint64_t, Kept> kept;

    Clock::time_point last_received = Clock::now();
    Clock::time_point last_sent = Clock::now();
    RelayServer::SessionInfo counters;
};

struct State : std::enable_shared_from_this<State> {
    State(boost::asio::io_context& context, RelayServer::Options options)
        : context(context)
        , options(std::move(options)) {}

    void on_packet(const std::shared_ptr<Link>& link, libquorvel::BufferView packet);
    void on_setup(const std::shared_ptr<Link>& link, libquorvel::BufferView packet);
    void shutdown();
    [[nodiscard]] std::shared_ptr<Bridge> find_bridge(std::uint32_t id) const;

    template <typename... Args>
    void log(fmt::format_string<Args...> format, Args&&... args) const {
        if (options.log) {
            options.log(fmt::format(format, std::forward<Args>(args)...));
        }
    }

    // Sends what a datagram made the relay send once the read batch it came in is served (a bridge
    // sets `serving_batch` while it serves one), else in the next turn.
    void send_after_batch(std::function<void()> flush);
    void end_batch();
    bool serving_batch = false;
    std::vector<std::function<void()>> batch_flushes;
    std::vector<std::function<void()>> flushing;

    boost::asio::io_context& context;
    RelayServer::Options options;
    std::vector<std::shared_ptr<Bridge>> bridges;
    std::map<SessionId, std::shared_ptr<Session>> sessions;
    // By bridge: where its latency probes came from.
    std::map<std::uint32_t, std::vector<boost::asio::ip::address>> probe_sources;
    bool stopped = false;
};

} // namespace testing_support::relay
