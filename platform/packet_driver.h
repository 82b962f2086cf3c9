#pragma once

#include "platform/event_wait.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The packet-filter capture driver: it sits between the protocol stack and the network adapters,
// and, per adapter switched into a capturing mode, diverts the frames its filter table selects
// into a queue that the program reads, rewrites and re-injects towards either side. Frames are
// Ethernet frames (a 14-byte header, then the IP packet) in fixed-size buffers.
namespace platform {

// The device the capture engine opens.
inline constexpr const char* packet_driver_device_name = "NDQVORL";

// The driver's name for one adapter; never 0 (0 in a filter means every adapter).
using AdapterHandle = std::uint64_t;
using MacAddress = std::array<std::uint8_t, 6>;

inline constexpr std::size_t max_listed_adapters = 32;
inline constexpr std::size_t max_adapter_name_length = 256;

struct AdapterInfo {
    // At most max_adapter_name_length bytes.
    std::string name;
    AdapterHandle handle = 0;
    // The current MAC address; all zero for adapters without one (tunnels, loopback).
    MacAddress mac{};
    std::uint16_t mtu = 0;
};

// Which frames of an adapter the driver diverts to the program (before its filter table picks
// among them). Mode 0 lets every frame through untouched.
enum AdapterMode : std::uint32_t {
    adapter_mode_normal = 0,
    adapter_mode_divert_sent = 1,     // frames the protocol stack sends
    adapter_mode_divert_received = 2, // frames the adapter receives
    adapter_mode_divert_both = 3,
};

// Where a frame was going when the driver took it: the buffer's device flags, and the
// direction bits of a filter.
enum PacketDirection : std::uint32_t {
    packet_sent_by_stack = 1,
    packet_received_from_adapter = 2,
};

inline constexpr std::size_t max_frame_length = 1514;

// One frame and what the driver knows about it. The first 1,566 bytes are laid out as below
// because the capture path addresses buffers by offset; the struct itself is 4-byte aligned (two
// bytes of tail padding), so its fields can be read and bound to references in any pool.
struct IntermediateBuffer {
    std::uint8_t link[16];      // the driver's own list link; opaque
    std::uint32_t device_flags; // a PacketDirection
    std::uint32_t length;       // frame bytes used
    std::uint32_t flags;        // packet flags; opaque
    std::uint32_t vlan_8021q;   // 802.1Q information; opaque
    std::uint32_t filter_id;    // the filter that diverted the frame; opaque
    std::uint32_t reserved[4];
    std::uint8_t frame[max_frame_length]; // the Ethernet frame: type at 12-13, IP from 14
};

inline constexpr std::size_t intermediate_buffer_layout_size = 1566;
static_assert(offsetof(IntermediateBuffer, device_flags) == 16);
static_assert(offsetof(IntermediateBuffer, length) == 20);
static_assert(offsetof(IntermediateBuffer, frame) == 52);
static_assert(offsetof(IntermediateBuffer, frame) + max_frame_length == intermediate_buffer_layout_size);

// One frame to send, on one adapter.
struct PacketRequest {
    AdapterHandle adapter = 0;
    IntermediateBuffer* buffer = nullptr;
};

// Filter table. The driver applies the first filter that matches a frame; a frame that no
// filter matches passes. Fields a filter does not mark valid match anything. Until a table is
// set, every frame of a capturing adapter's diverted directions goes to the program.
enum FilterAction : std::uint32_t {
    filter_action_pass = 1,   // let the frame through without the program
    filter_action_divert = 5, // queue the frame for the program
};

enum FilterLayers : std::uint32_t {
    filter_layer_all = 0,       // the filter matches every frame of its adapter and direction
    filter_layer_network = 2,   // the network fields below count
    filter_layer_transport = 4, // the transport fields below count (TCP and UDP only)
};

enum FilterNetwork : std::uint32_t {
    filter_network_ipv4 = 1,
    filter_network_ipv6 = 2,
};

enum FilterNetworkFields : std::uint32_t {
    filter_field_destination_address = 2,
    filter_field_protocol = 4,
};

enum FilterAddressType : std::uint32_t {
    filter_address_with_mask = 1,
};

enum FilterTransport : std::uint32_t {
    filter_transport_tcp_udp = 1,
};

enum FilterTransportFields : std::uint32_t {
    filter_field_source_port = 1,
    filter_field_destination_port = 2,
};

// Network byte order for addresses and masks; the port ranges are in host order, both ends
// included.
struct PortRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
};

struct PacketFilter {
    AdapterHandle adapter = 0;   // 0: every adapter
    std::uint32_t direction = 0; // PacketDirection bits
    std::uint32_t action = 0;    // FilterAction
    std::uint32_t valid_layers = filter_layer_all;

    std::uint32_t network = 0;        // FilterNetwork
    std::uint32_t network_fields = 0; // FilterNetworkFields bits
    std::uint32_t address_type = 0;   // FilterAddressType of the destination address
    // IPv4 uses the first four bytes of the address and the mask.
    std::array<std::uint8_t, 16> destination_address{};
    std::array<std::uint8_t, 16> destination_mask{};
    std::uint8_t protocol = 0; // IP protocol number (IPv6: after the extension headers)

    std::uint32_t transport = 0;        // FilterTransport
    std::uint32_t transport_fields = 0; // FilterTransportFields bits
    PortRange source_ports;
    PortRange destination_ports;
};

class PacketDriver {
public:
    virtual ~PacketDriver() = default;

    [[nodiscard]] virtual bool is_driver_loaded() const = 0;
    [[nodiscard]] virtual std::uint32_t version() const = 0;

    // The adapters bound to the protocol stack, at most max_listed_adapters of them; nothing when
    // the driver cannot list them.
    [[nodiscard]] virtual std::optional<std::vector<AdapterInfo>> adapters() = 0;

    // The adapter's packet event: a ManualResetEvent descriptor that the driver sets whenever it
    // queues a frame for the program and resets once the queue is empty. -1 detaches the event.
    // Each of these calls answers false when the driver refuses or the handle is unknown.
    virtual bool set_packet_event(AdapterHandle adapter, int event_fd) = 0;
    virtual bool set_adapter_mode(AdapterHandle adapter, std::uint32_t mode) = 0;
    // Drops every frame queued for the program on the adapter.
    virtual bool flush_adapter_queue(AdapterHandle adapter) = 0;
    // A ManualResetEvent descriptor that the driver sets when adapters come or go (-1: none).
    virtual bool set_adapter_list_change_event(int event_fd) = 0;
    // Replaces the filter table as a whole; a table the driver cannot apply is refused and the
    // old one stays.
    virtual bool set_filter_table(std::span<const PacketFilter> filters) = 0;

    // Moves up to `buffers.size()` queued frames of the adapter into the buffers, oldest first,
    // and answers how many; 0 when none is queued or the adapter is unknown.
    virtual std::size_t read_packets(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers) = 0;

    // Re-injection: towards the network through the adapter, or up to the protocol stack as if
    // the adapter had received them. The driver does not divert these frames again. A batch
    // answers false, having sent none, when a frame is longer than max_frame_length or the
    // adapter is unknown.
    virtual bool send_packets_to_adapter(AdapterHandle adapter,
                                         std::span<IntermediateBuffer* const> buffers) = 0;
    virtual bool send_packets_to_stack(AdapterHandle adapter,
                                       std::span<IntermediateBuffer* const> buffers) = 0;
    virtual bool send_packet_to_adapter(const PacketRequest& request) = 0;
    virtual bool send_packet_to_stack(const PacketRequest& request) = 0;

    // Waits for the first of the events this driver's user listens to (its own packet and
    // list-change events among them). Descriptor events are never abandoned here.
    [[nodiscard]] virtual EventWait wait_for_events(std::span<const int> events) {
        return wait_for_any_event(events);
    }
};

} // namespace platform
