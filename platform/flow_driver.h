#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The flow-filter capture driver: instead of frames it reports sockets. Once attached with a
// handler, it announces the UDP sockets created from then on, asks the handler before each
// outgoing TCP connect that its rule table selects (the handler may rewrite the destination or
// block the connect), and takes the datagrams of selected UDP sockets away from them: a datagram
// reaches the network or its socket only when the handler posts it back (possibly changed, or
// another one in its place). Events arrive on the driver's worker threads, several at a time.
namespace platform {

class FlowControl;

// The driver and its service.
inline constexpr const char* flow_driver_name = "nfqvorl";
// The driver build and extensions version the program is written for. A backend built with the
// program speaks exactly that interface and reports these.
inline constexpr const char* flow_driver_build = "1.7.1.6";
inline constexpr std::uint32_t flow_driver_extensions = 4;

// Answers of the driver's calls.
enum class FlowStatus : std::int32_t {
    success = 0,
    fail = -1,
    invalid_endpoint_id = -2,
    not_initialized = -3,
    io_error = -4,
    reboot_required = -5,
};

// The driver's id of one TCP connection or UDP socket; ids are never reused while it runs.
using EndpointId = std::uint64_t;

inline constexpr std::uint16_t flow_family_ipv4 = 2;
inline constexpr std::uint16_t flow_family_ipv6 = 23;

// A socket address, 28 bytes: family (2 bytes, machine order), port (2 bytes, network order),
// then either the IPv4 address (4 bytes, network order) or the IPv6 flow information (4 bytes),
// the IPv6 address (16 bytes) and its scope id (4 bytes, machine order).
using FlowSockaddr = std::array<std::uint8_t, 28>;

// The socket address of an endpoint (the IPv6 scope id kept), and its parts: the family field,
// the port in host order, and the address bytes (none for a family other than the two).
[[nodiscard]] FlowSockaddr flow_sockaddr(const boost::asio::ip::address& address,
                                         std::uint16_t port) noexcept;
[[nodiscard]] std::uint16_t flow_sockaddr_family(const FlowSockaddr& sockaddr) noexcept;
[[nodiscard]] std::uint16_t flow_sockaddr_port(const FlowSockaddr& sockaddr) noexcept;
[[nodiscard]] std::span<const std::uint8_t> flow_sockaddr_ip(const FlowSockaddr& sockaddr) noexcept;
// The bytes lie in the argument: a temporary would leave them dangling.
std::span<const std::uint8_t> flow_sockaddr_ip(const FlowSockaddr&& sockaddr) = delete;

enum FlowDirection : std::uint32_t {
    flow_direction_inbound = 1,
    flow_direction_outbound = 2,
};

// Bits of a rule's filtering flag: what the driver does with the flows the rule selects.
enum FlowFilterFlags : std::uint32_t {
    flow_allow = 0,                      // the flow goes directly; the handler is not told
    flow_filter = 2,                     // UDP datagrams go to the handler
    flow_indicate_connect_requests = 16, // outgoing connects go to the handler first
    flow_filter_as_ip_packets = 128,     // the flow's IP packets go to the IP handler...
    flow_read_only = 256,                // ...to be read only
};

// Bits a handler may set in a connect record's filtering flags.
enum FlowConnectFlags : std::uint32_t {
    flow_connect_block = 0x1,          // the connect fails
    flow_connect_flow_control = 0x200, // the connection is under bandwidth control
};

inline constexpr std::size_t flow_rule_process_name_length = 260;

// One row of the rule table. Every field left zero matches anything. The remote address matches
// exactly (the first 4 bytes for IPv4, 16 for IPv6). The process name matches the end of the
// flow's process image path, without regard to ASCII case; it ends at the first zero character
// or after flow_rule_process_name_length characters.
struct FlowRule {
    std::uint8_t protocol = 0;   // IP protocol number
    std::uint32_t direction = 0; // FlowDirection bits
    std::uint16_t ip_family = 0; // flow_family_ipv4 or flow_family_ipv6
    std::array<std::uint8_t, 16> remote_ip{};
    std::array<char16_t, flow_rule_process_name_length> process_name{};
    std::uint32_t filtering_flag = flow_allow; // FlowFilterFlags
};

// What a rule is compared with: a flow's protocol, direction, family, remote address (4 or 16
// bytes; empty when unknown) and process image path (null when unknown: no named rule matches).
struct FlowRuleKey {
    std::uint8_t protocol = 0;
    std::uint32_t direction = 0;
    std::uint16_t family = 0;
    std::span<const std::uint8_t> remote_ip;
    const std::u16string* process_path = nullptr;
};

[[nodiscard]] bool flow_rule_matches(const FlowRule& rule, const FlowRuleKey& key) noexcept;

// Copies at most flow_rule_process_name_length characters of the name into the rule.
void set_process_name(FlowRule& rule, std::u16string_view name) noexcept;

// An outgoing (or incoming) TCP connection. In a connect request the handler may change the
// remote address and set FlowConnectFlags in the filtering flags.
struct FlowTcpConnection {
    std::uint32_t filtering_flags = 0;
    std::uint32_t process_id = 0;
    std::uint32_t direction = flow_direction_outbound;
    std::uint16_t ip_family = 0;
    FlowSockaddr local_address{};
    FlowSockaddr remote_address{};

    bool operator==(const FlowTcpConnection&) const = default;
};

struct FlowUdpSocket {
    std::uint32_t process_id = 0;
    std::uint16_t ip_family = 0;
    FlowSockaddr local_address{};

    bool operator==(const FlowUdpSocket&) const = default;
};

// A UDP socket's connect; the handler may change the remote address.
struct FlowUdpConnectRequest {
    std::uint32_t filtering_flags = 0;
    std::uint16_t ip_family = 0;
    FlowSockaddr remote_address{};

    bool operator==(const FlowUdpConnectRequest&) const = default;
};

// What travels with a datagram besides its bytes (ancillary data); the handler hands it back
// unchanged with the post.
struct FlowUdpOptions {
    std::uint32_t flags = 0;
    std::uint32_t length = 0; // bytes of `data` in use
    std::array<std::uint8_t, 16> data{};

    bool operator==(const FlowUdpOptions&) const = default;
};

// The driver's events, in its slot order. The driver calls them from its worker threads, for
// different endpoints at the same time; every slot does nothing unless overridden. A handler
// must stay alive until FlowDriver::free returns.
class FlowEventHandler {
public:
    virtual ~FlowEventHandler() = default;

    virtual void thread_start() {}
    virtual void thread_end() {}
    virtual void tcp_connect_request(EndpointId /*id*/, FlowTcpConnection& /*connection*/) {}
    virtual void tcp_connected(EndpointId /*id*/, const FlowTcpConnection& /*connection*/) {}
    virtual void tcp_closed(EndpointId /*id*/, const FlowTcpConnection& /*connection*/) {}
    virtual void tcp_receive(EndpointId /*id*/, std::span<const std::uint8_t> /*data*/) {}
    virtual void tcp_send(EndpointId /*id*/, std::span<const std::uint8_t> /*data*/) {}
    virtual void tcp_can_receive(EndpointId /*id*/) {}
    virtual void tcp_can_send(EndpointId /*id*/) {}
    virtual void udp_created(EndpointId /*id*/, const FlowUdpSocket& /*socket*/) {}
    virtual void udp_connect_request(EndpointId /*id*/, FlowUdpConnectRequest& /*request*/) {}
    virtual void udp_closed(EndpointId /*id*/, const FlowUdpSocket& /*socket*/) {}
    // A datagram from `remote` for the socket: delivered only if the handler posts it.
    virtual void udp_receive(EndpointId /*id*/, const FlowSockaddr& /*remote*/,
                             std::span<const std::uint8_t> /*data*/, const FlowUdpOptions& /*options*/) {}
    // A datagram of the socket to `remote`: sent only if the handler posts it.
    virtual void udp_send(EndpointId /*id*/, const FlowSockaddr& /*remote*/,
                          std::span<const std::uint8_t> /*data*/, const FlowUdpOptions& /*options*/) {}
    virtual void udp_can_receive(EndpointId /*id*/) {}
    virtual void udp_can_send(EndpointId /*id*/) {}
};

// Read-only IP packets of the flows a flow_filter_as_ip_packets rule selects: the packet starts
// with its IP header.
class FlowIpEventHandler {
public:
    virtual ~FlowIpEventHandler() = default;

    virtual void ip_received(std::span<const std::uint8_t> /*packet*/) {}
    virtual void ip_sent(std::span<const std::uint8_t> /*packet*/) {}
};

// The state of the driver's system service, as a service manager reports it.
enum class FlowServiceLookup : std::uint8_t {
    found,
    manager_unavailable,
    not_installed,
    query_failed,
};

inline constexpr std::uint32_t flow_service_stopped = 1;
inline constexpr std::uint32_t flow_service_running = 4;

struct FlowServiceStatus {
    FlowServiceLookup lookup = FlowServiceLookup::found;
    std::uint32_t current_state = 0;
    std::uint32_t service_exit_code = 0;
    std::uint32_t system_exit_code = 0;
};

class FlowDriver {
public:
    virtual ~FlowDriver() = default;

    // Attaches the handler: from now on the driver reports to it. Fails with
    // FlowStatus::fail for another driver name or while attached.
    virtual FlowStatus init(std::string_view driver_name, FlowEventHandler& handler) = 0;
    // Detaches: returns once no handler call runs any more, and the rule table is gone. Not to
    // be called from a handler.
    virtual void free() = 0;

    // Replaces the rule table; the first rule that matches a flow decides.
    virtual FlowStatus set_rules(std::span<const FlowRule> rules) = 0;
    // Where the packets of flow_filter_as_ip_packets rules go (null: nowhere). A handler must
    // stay alive until the driver is freed, even once replaced: reported packets may still reach
    // it.
    virtual FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) = 0;

    // Hand a datagram on: to `remote` from the socket, or to the socket as if from `remote`.
    virtual FlowStatus udp_post_send(EndpointId id, const FlowSockaddr& remote,
                                     std::span<const std::uint8_t> data, const FlowUdpOptions& options) = 0;
    virtual FlowStatus udp_post_receive(EndpointId id, const FlowSockaddr& remote,
                                        std::span<const std::uint8_t> data,
                                        const FlowUdpOptions& options) = 0;
    // A socket whose filtering is disabled sends and receives directly, whatever the rules say.
    // Enabling it again also takes back every flow of the socket that udp_let_flow_go let go.
    virtual FlowStatus udp_disable_filtering(EndpointId id) = 0;
    virtual FlowStatus udp_enable_filtering(EndpointId id) = 0;
    // Within the event of a datagram between the socket and `remote`, once it was posted back
    // unchanged: the flow's later datagrams, both ways, go directly and unseen, until the socket
    // closes, the rule table changes or its filtering is enabled again. A backend that cannot
    // carry a flow by itself answers fail, and the handler keeps seeing every datagram.
    virtual FlowStatus udp_let_flow_go(EndpointId /*id*/, const FlowSockaddr& /*remote*/) {
        return FlowStatus::fail;
    }

    // Within the event of a datagram the socket sends to `remote`, which the handler then posts
    // as it came: that datagram and the flow's later ones go to loopback's `port` (of the flow's
    // family) instead, by the kernel alone, and what a socket there sends to the game socket's
    // address arrives as from `remote`; until the socket closes, the rule table changes, its
    // filtering is enabled again or udp_end_steer. A backend that cannot answers fail (before
    // the post: the handler then does with the datagram what it would have done), and the
    // handler keeps seeing every datagram.
    virtual FlowStatus udp_steer_flow(EndpointId /*id*/, const FlowSockaddr& /*remote*/,
                                      std::uint16_t /*port*/) {
        return FlowStatus::fail;
    }
    // The flow steered to loopback comes to the handler again.
    virtual FlowStatus udp_end_steer(EndpointId /*id*/, const FlowSockaddr& /*remote*/) {
        return FlowStatus::fail;
    }

    // The image path of a process as the kernel knows it; nothing when the driver cannot tell.
    [[nodiscard]] virtual std::optional<std::u16string>
    process_name_from_kernel(std::uint32_t process_id) = 0;

    // The installed driver's build ("1.7.1.6"); empty when it cannot be read.
    [[nodiscard]] virtual std::string driver_version() const = 0;
    [[nodiscard]] virtual std::uint32_t extensions_version() const = 0;

    [[nodiscard]] virtual FlowServiceStatus service_status() const = 0;
    // Starts the service; 0 or the system's error number.
    virtual int start_service() = 0;

    // The driver's bandwidth control (platform/flow_control.h), owned by the driver and usable
    // while it is attached; null when this backend has none.
    [[nodiscard]] virtual FlowControl* flow_control() { return nullptr; }
};

} // namespace platform
