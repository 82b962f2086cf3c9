#pragma once

#include "platform/flow_control.h"
#include "platform/flow_driver.h"
#include "platform/socket_owner.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the program and its capture helper say to each other over their socket pair. Each
// message is one packet of a SOCK_SEQPACKET pair: a fixed header, then exactly as many payload
// bytes as the header says. A message whose size, version, type or payload does not check out is
// refused as a whole; readers never read past what arrived.
namespace platform {

inline constexpr std::uint16_t capture_helper_protocol_version = 4;
inline constexpr std::size_t capture_helper_header_size = 16;
// Larger than any datagram and any rule table the program sets; the socket buffers are sized
// for it.
inline constexpr std::size_t capture_helper_message_limit = 192 * 1024;
inline constexpr std::size_t capture_helper_rule_limit = 4096;
inline constexpr std::size_t capture_helper_device_limit = 64;
inline constexpr std::size_t capture_helper_text_limit = 4096;

enum class HelperMessage : std::uint16_t {
    // Program to helper; each is answered by a reply with the same tag.
    hello = 1,           // u32 user the program acts for
    probe = 2,           // whether the capture can run here: reply text, empty when it can
    init = 3,            // u32 user, u16 count, that many device names
    free = 4,            //
    set_rules = 5,       // u16 count, that many rules
    post = 6,            // u8 outbound, u64 endpoint, sockaddr, options, u32 length, data
    set_filtering = 7,   // u64 endpoint, u8 enable
    control_add = 8,     // u64 in, u64 out
    control_chain = 9,   // u32 handle, 7 x u32
    control_modify = 10, // u32 handle, u64 in, u64 out
    control_remove = 11, // u32 handle
    control_attach = 12, // u8 udp, u64 endpoint, u32 handle
    control_stats = 13,  // u32 handle
    end_steer = 14,      // u64 endpoint, sockaddr: the flow comes to the program again
    // Program to service, first on each connection and answered by nothing: no payload, with a
    // descriptor of the program's network namespace passed beside it (SCM_RIGHTS).
    network_namespace = 16,
    // Machine-wide settings, each answered by u32 error number (0 when done), text why, and u8
    // whether any changed value still stands; what the helper changed is restored when the
    // conversation ends.
    machine_probe = 20,  // reply text: empty when the helper may change them, else why not
    machine_metric = 21, // u8 family (4 or 6), u32 interface index, u32 metric
    machine_eee = 22,    // text interface name, u8 enable
    machine_restore = 23,
    // Traffic control where no driver runs: the control_ requests then act on it.
    shaping_open = 30,   // u16 count, that many device names
    shaping_flow = 31,   // u64 endpoint, u8 udp, tuple: a flow of one of the user's sockets
    shaping_forget = 32, // u64 endpoint
    shaping_block = 33,  // u64 endpoint
    // Helper to program.
    reply = 64,   // i32 status, then what the request's answer holds
    refused = 65, // text: the message was refused, and the helper ends the conversation
    // Events of the driver, helper to program; each waits for event_done with its tag. Requests
    // the program makes while it handles one carry its tag and run within it.
    tcp_connect_request = 100, // u32 lane, u64 endpoint, connection
    tcp_connected = 101,
    tcp_closed = 102,
    udp_created = 103, // u32 lane, u64 endpoint, socket
    udp_closed = 104,
    udp_send = 105, // u32 lane, u64 endpoint, sockaddr, options, u32 length, data
    udp_receive = 106,
    // Several events at once, each waiting for its own end: u16 count, then that many whole event
    // messages of the types udp_created to udp_receive (each a u32 length and its bytes), in the
    // order they happened.
    events = 107,
    // Program to helper: the event ended (for a connect request, with the connection as decided),
    // then u16 count and that many posts made within it (u8 outbound, u64 endpoint, sockaddr,
    // options, u32 length, data), which the helper makes in order before it goes on, then u8
    // whether the datagram event's own flow goes on without the program from now on, then u16
    // the loopback port the sent datagram's flow is steered to from now on (0: none).
    event_done = 120,
    // Program to helper: the ends of several events, in the order they were handled: u16 count,
    // then that many whole event_done messages (each a u32 length and its bytes).
    events_done = 121,
};

struct HelperHeader {
    std::uint16_t version = capture_helper_protocol_version;
    HelperMessage type{};
    std::uint32_t tag = 0;
    // The event a request runs within; 0 for none.
    std::uint32_t event = 0;
    std::uint32_t length = 0;
};

// A message read whole: its header and its payload (a view into the bytes read).
struct HelperFrame {
    HelperHeader header;
    std::span<const std::uint8_t> payload;
};

// Whether the helper takes this as a network device's name.
[[nodiscard]] bool is_helper_device_name(const std::string& name);

// The frame in `bytes`, or why it is refused (its version, type, or its length and the size that
// arrived disagree).
[[nodiscard]] std::optional<HelperFrame> read_helper_frame(std::span<const std::uint8_t> bytes,
                                                           std::string& error);

// Builds a message: the header's length is filled in by `finish`.
class HelperWriter {
public:
    HelperWriter(HelperMessage type, std::uint32_t tag, std::uint32_t event = 0);

    HelperWriter& u8(std::uint8_t value);
    HelperWriter& u16(std::uint16_t value);
    HelperWriter& u32(std::uint32_t value);
    HelperWriter& u64(std::uint64_t value);
    HelperWriter& bytes(std::span<const std::uint8_t> value);
    // A u32 length and the bytes.
    HelperWriter& blob(std::span<const std::uint8_t> value);
    HelperWriter& text(std::string_view value);
    HelperWriter& sockaddr(const FlowSockaddr& value);
    HelperWriter& options(const FlowUdpOptions& value);
    HelperWriter& connection(const FlowTcpConnection& value);
    HelperWriter& socket(const FlowUdpSocket& value);
    HelperWriter& rule(const FlowRule& value);
    // u8 4 or 6, the local address (16 bytes), u16 port, the remote address, u16 port.
    HelperWriter& tuple(const SocketTuple& value);

    // The message; empty when it would be larger than capture_helper_message_limit.
    [[nodiscard]] std::vector<std::uint8_t> finish();

private:
    std::vector<std::uint8_t> buffer;
};

// Reads a payload in order. A read past its end, or a field out of its range, fails the reader
// for good and gives zeros; `done` is true only when every byte was read and none failed.
class HelperReader {
public:
    explicit HelperReader(std::span<const std::uint8_t> payload) noexcept : rest(payload) {}

    std::uint8_t u8() noexcept;
    std::uint16_t u16() noexcept;
    std::uint32_t u32() noexcept;
    std::uint64_t u64() noexcept;
    // A u8 that must be 0 or 1.
    bool flag() noexcept;
    std::span<const std::uint8_t> bytes(std::size_t count) noexcept;
    std::span<const std::uint8_t> blob() noexcept;
    std::string text(std::size_t limit = capture_helper_text_limit);
    FlowSockaddr sockaddr() noexcept;
    FlowUdpOptions options() noexcept;
    FlowTcpConnection connection() noexcept;
    FlowUdpSocket socket() noexcept;
    FlowRule rule() noexcept;
    // A count that must not exceed `limit`.
    std::size_t count(std::size_t limit) noexcept;

    [[nodiscard]] bool ok() const noexcept { return !failed; }
    [[nodiscard]] bool done() const noexcept { return !failed && rest.empty(); }
    void fail() noexcept { failed = true; }

private:
    std::span<const std::uint8_t> rest;
    bool failed = false;
};

// A datagram event's or post's fields.
struct HelperDatagram {
    bool outbound = false;
    EndpointId id = 0;
    FlowSockaddr remote{};
    FlowUdpOptions options;
    std::span<const std::uint8_t> data;
};

// A machine-wide setting a request names: the default routes of one family through an interface
// and their metric, or an interface's Energy-Efficient Ethernet by its name.
struct HelperMachineSetting {
    bool ipv6 = false;
    std::uint32_t interface_index = 0;
    std::uint32_t metric = 0;
    std::string interface_name;
};

[[nodiscard]] bool is_machine_setting_request(HelperMessage type) noexcept;

// One request of the program as the helper reads it, checked whole: the fields its type holds,
// the others left at their defaults. Gives nothing for a type that is no request or a payload that
// does not read exactly.
struct HelperRequest {
    HelperMessage type{};
    std::uint32_t user = 0;
    std::vector<std::string> devices;
    std::vector<FlowRule> rules;
    HelperDatagram datagram;
    bool enable = false;
    bool udp = false;
    FlowLimits limits;
    FlowHandle handle = 0;
    FlowQueueParams params{};
    HelperMachineSetting machine;
    // A shaped flow's addresses: family AF_INET or AF_INET6, an IPv4 address in its first 4
    // bytes and zeros after them; `udp` tells its transport.
    SocketTuple tuple;
};

[[nodiscard]] std::optional<HelperRequest> read_helper_request(const HelperFrame& frame);

// One event of the driver as the program reads it, checked whole in the same way.
struct HelperEvent {
    HelperMessage type{};
    std::uint32_t lane = 0;
    EndpointId id = 0;
    FlowTcpConnection connection;
    FlowUdpSocket socket;
    HelperDatagram datagram;
};

[[nodiscard]] std::optional<HelperEvent> read_helper_event(const HelperFrame& frame);

// The end of an event as the helper reads it: the connection for a connect request's, and the
// posts that came with it (views into the frame's bytes).
struct HelperEventEnd {
    std::optional<FlowTcpConnection> connection;
    std::vector<HelperDatagram> posts;
    bool let_flow_go = false;
    std::uint16_t steer_port = 0;
};

inline constexpr std::size_t capture_helper_post_limit = 64;

[[nodiscard]] std::optional<HelperEventEnd> read_helper_event_end(const HelperFrame& frame,
                                                                  bool connect_request);

// Most messages one events or events_done message carries.
inline constexpr std::size_t capture_helper_batch_limit = 64;

// The messages an events or events_done frame carries, each checked to read as a frame of its
// kind (an event of the datagram worker, or an event's end); nothing when any does not.
[[nodiscard]] std::optional<std::vector<HelperFrame>> read_helper_batch(const HelperFrame& frame);

// Whole messages put in as few messages of `type` (events or events_done) as the size and count
// limits allow, in order; one too large to share a batch goes as it is.
[[nodiscard]] std::vector<std::vector<std::uint8_t>>
write_helper_batch(HelperMessage type, std::span<const std::vector<std::uint8_t>> messages);

// The message of an event, as the helper writes it.
[[nodiscard]] std::vector<std::uint8_t> write_helper_event(const HelperEvent& event, std::uint32_t tag);

} // namespace platform
