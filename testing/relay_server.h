#pragma once

#include "testing/impairment.h"
#include "testing/relay_wire.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Bridges and a final server of the relay service on loopback, speaking the server side of the
// relay tunnel: set-up with the encrypted credentials, sessions that every route and replacement
// socket of a pool joins, one destination connection per session, numbered data with
// confirmations both ways, retransmission, keep-alive, FIN and RST both ways, the UDP port change
// and kind-2 error reports. Each bridge answers the latency probes too.
//
// It runs on the I/O context it is given (in the test's thread or on an IoThread); the controls
// and queries may be called from any thread and wait for the context to run them.
class RelayServer {
public:
    struct BridgeOptions {
        std::uint32_t id = 1;
        // Where the bridge listens: its own 127.0.0.N and, when loopback has it, ::1.
        boost::asio::ip::address_v4 ipv4 = boost::asio::ip::make_address_v4("127.0.0.2");
        bool ipv6 = true;
        bool high_udp_port = true;
        // 0 picks free ports, the same number for both families.
        std::uint16_t tcp_port = 0;
        std::uint16_t udp_port = 0;
        std::uint16_t high_udp_port_number = 0;
    };

    struct Options {
        std::vector<BridgeOptions> bridges = {BridgeOptions{}};
        // Aliases of the final servers this relay plays; a set-up naming another gets status 3.
        std::vector<std::string> final_server_aliases = {"fs-local"};
        // The only user accepted (status 10 for others); empty accepts any e-mail.
        std::string user_email;
        // Every session goes here instead of to its requested destination (to the TCP or the UDP
        // port by the session's kind); without it, only loopback destinations are served (status 9
        // for others), so the stand-in relays to nothing beyond this machine.
        struct Destination {
            boost::asio::ip::address address;
            std::uint16_t tcp_port = 0;
            std::uint16_t udp_port = 0;
        };
        std::optional<Destination> destination_override;
        // Without an override, destinations inside these prefixes are served as requested too:
        // the networks a test built in namespaces of its own. Empty by default.
        struct Prefix {
            boost::asio::ip::address address;
            unsigned length = 0;
        };
        std::vector<Prefix> requested_prefixes;
        // The source addresses of the relay's own sockets towards destinations; the system
        // chooses when unset.
        std::optional<boost::asio::ip::address_v4> outgoing_ipv4;
        std::optional<boost::asio::ip::address_v6> outgoing_ipv6;
        // The session's own timer: keep-alive requests after this much silence both ways, and
        // re-requests of missing upstream data.
        std::chrono::milliseconds tick{1000};
        // A session without a packet from any of its sockets for this long ends.
        std::chrono::milliseconds idle_limit{30000};
        // Downstream data of UDP connections is kept this long for resending.
        std::chrono::milliseconds udp_keep{5000};
        // One line per notable event, on the relay's thread; nothing when empty.
        std::function<void(std::string_view)> log;
    };

    struct BridgeInfo {
        std::uint32_t id = 0;
        boost::asio::ip::address_v4 ipv4;
        std::optional<boost::asio::ip::address_v6> ipv6;
        std::uint16_t tcp_port = 0;
        std::uint16_t udp_port = 0;
        std::uint16_t high_udp_port = 0; // 0: none
    };

    // One relay socket of a session, as the relay sees it.
    struct LinkInfo {
        std::uint32_t bridge = 0;
        bool tcp = false;
        bool open = true;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> bridge_pair;
        // The client's address on the socket: the interface it left through.
        boost::asio::ip::address peer;
    };

    struct SessionInfo {
        relay::SessionId id{};
        std::string alias;
        std::string email;
        std::string asn;
        std::uint8_t flags = 0;
        std::vector<LinkInfo> links;
        // The client's address on every relay socket the session accepted, in order: also those
        // closed since, which `links` no longer holds.
        std::vector<boost::asio::ip::address> joined_from;
        // Upstream payload bytes passed to the destination, in order, and the packets behind them.
        std::uint64_t upstream_bytes = 0;
        std::uint64_t upstream_packets = 0;
        std::uint64_t duplicates = 0;
        // Downstream data packets numbered so far, and those still waiting for a confirmation.
        std::uint64_t downstream_packets = 0;
        std::uint64_t unconfirmed = 0;
        std::uint64_t confirmations_sent = 0;
        std::uint64_t keep_alive_requests = 0;
        // The client's FIN, applied at once as a strict relay may: the destination's side is
        // shut once what came before the FIN is written, and later upstream data goes nowhere.
        bool fin_from_client = false;
        std::uint64_t upstream_bytes_after_fin = 0;
        bool fin_from_destination = false;
        // The relay's own FIN went to the client: it waits until every downstream data packet is
        // confirmed, and over datagram routes goes again with every resend.
        bool fin_to_client = false;
        bool rst = false;
        bool ended = false;
        // Message 14, when it came.
        std::optional<std::uint32_t> app_id;
        std::optional<std::uint32_t> community_server_id;
        std::string process_name;
        std::optional<std::uint32_t> process_id;
        // Upstream data packets passed on when message 14 came: what was sent before it.
        std::optional<std::uint64_t> upstream_packets_before_process_information;
    };

    RelayServer(boost::asio::io_context& context, Options options);
    // Closes every socket; the relay must go before its I/O context does.
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    [[nodiscard]] const std::vector<BridgeInfo>& bridges() const noexcept;
    [[nodiscard]] const BridgeInfo& bridge(std::uint32_t id) const;

    // Closes the bridge's listeners and connections: connects are refused, datagrams unanswered.
    void kill(std::uint32_t bridge);
    // Opens a killed bridge again on its ports.
    void revive(std::uint32_t bridge);
    // A muted bridge keeps its sockets open but neither answers nor passes anything on.
    void mute(std::uint32_t bridge, bool muted = true);
    // Set-up requests on the bridge get this status; none accepts again.
    void reject(std::uint32_t bridge, std::optional<std::uint32_t> setup_status);
    // Applied to every relay packet the bridge sends and, with the next seed, to those it receives.
    // A TCP connection of the bridge keeps every byte in order and feels losses as stalls.
    void impair(std::uint32_t bridge, const ImpairmentSettings& settings);
    // Moves the bridge's UDP sockets of every session to a new port of the bridge (message 6) and
    // returns the port.
    std::uint16_t change_udp_port(std::uint32_t bridge);
    // Sends a kind-2 error report on every socket of the bridge that belongs to a session.
    void report_error(std::uint32_t bridge, const std::string& text);

    [[nodiscard]] std::vector<SessionInfo> sessions() const;
    // The distinct addresses latency probes to the bridge came from, in the order they first came.
    [[nodiscard]] std::vector<boost::asio::ip::address> probe_sources(std::uint32_t bridge) const;

    struct State;

private:
    void run(const std::function<void()>& task) const;

    boost::asio::io_context& context;
    std::vector<BridgeInfo> bridge_infos;
    std::shared_ptr<State> state;
};

} // namespace testing_support
