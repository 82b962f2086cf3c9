#pragma once

#include "platform/packet_driver.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

// The packet-filter role on Linux, as a bump in the wire between two TUN devices. The stack-side
// device is the route of the namespace the program runs in: what the kernel writes into it was
// "sent by the stack", and what is written into it reaches the stack. The wire-side device is
// opened here too and then moved by whoever builds the network into a peer namespace that routes
// the program's prefixes back through it: writing to it goes "to the adapter", reading from it is
// what the adapter "received". Both are one adapter with a fixed MAC to the capture engine.
namespace platform {

struct TunPairConfig {
    std::string stack_device;
    std::string wire_device;

    bool operator==(const TunPairConfig&) const = default;
};

// The configuration file: "stack_device = NAME" and "wire_device = NAME" lines; blank lines and
// lines starting with '#' are ignored. Device names are what the kernel accepts (1 to 15
// letters, digits, '-', '_' or '.'). Answers the configuration, or what is wrong with the text.
[[nodiscard]] std::variant<TunPairConfig, std::string> parse_tun_pair_configuration(std::string_view text);
[[nodiscard]] std::variant<TunPairConfig, std::string>
read_tun_pair_configuration(const std::filesystem::path& file);

// Opens (creating it where needed) a TUN device of the calling thread's namespace, without packet
// information, non-blocking and up; -1 with `error` set when refused.
[[nodiscard]] int open_tun_device(const std::string& name, std::string& error);

class TunPairPacketDriver final : public PacketDriver {
public:
    static constexpr AdapterHandle adapter_handle = 1;
    // Locally administered, so it can never be a real card's.
    static constexpr MacAddress adapter_mac{0x02, 0x51, 0x56, 0x00, 0x00, 0x01};
    // The other end of the synthetic link, the source of what the adapter receives.
    static constexpr MacAddress wire_mac{0x02, 0x51, 0x56, 0x00, 0x00, 0x02};
    static constexpr std::uint16_t mtu = 1500;
    static constexpr std::uint32_t driver_version = 0x03040000;
    // Frames waiting for the program beyond this many are dropped, as a driver with a fixed pool
    // of buffers would.
    static constexpr std::size_t queue_limit = 8192;

    // What the backend did with frames on its own.
    struct Counters {
        std::uint64_t passed_to_wire = 0;
        std::uint64_t passed_to_stack = 0;
        std::uint64_t diverted = 0;
        std::uint64_t dropped_queue_full = 0;
        std::uint64_t dropped_too_long = 0;
        std::uint64_t injected_to_wire = 0;
        std::uint64_t injected_to_stack = 0;
        std::uint64_t write_failures = 0;
    };

    // Opens the wire-side device, then the stack-side one (both created when missing, MTU 1,500,
    // up), and starts forwarding. Never throws: when either does not open, the driver is not
    // loaded and open_error() says why.
    explicit TunPairPacketDriver(TunPairConfig config);
    ~TunPairPacketDriver() override;
    TunPairPacketDriver(const TunPairPacketDriver&) = delete;
    TunPairPacketDriver& operator=(const TunPairPacketDriver&) = delete;

    [[nodiscard]] const std::string& open_error() const noexcept { return failure; }
    [[nodiscard]] const TunPairConfig& configuration() const noexcept { return config; }
    [[nodiscard]] Counters counters() const;
    [[nodiscard]] std::size_t queued() const;

    bool is_driver_loaded() const override;
    std::uint32_t version() const override;
    std::optional<std::vector<AdapterInfo>> adapters() override;
    bool set_packet_event(AdapterHandle adapter, int event_fd) override;
    bool set_adapter_mode(AdapterHandle adapter, std::uint32_t mode) override;
    bool flush_adapter_queue(AdapterHandle adapter) override;
    bool set_adapter_list_change_event(int event_fd) override;
    bool set_filter_table(std::span<const PacketFilter> filters) override;
    std::size_t read_packets(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers) override;
    bool send_packets_to_adapter(AdapterHandle adapter,
                                 std::span<IntermediateBuffer* const> buffers) override;
    bool send_packets_to_stack(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers) override;
    bool send_packet_to_adapter(const PacketRequest& request) override;
    bool send_packet_to_stack(const PacketRequest& request) override;

private:
    struct QueuedFrame {
        std::uint32_t direction = 0;
        std::uint32_t filter_id = 0;
        std::vector<std::uint8_t> frame;
    };

    void pump();
    // `frame` holds the packet after room for the synthetic Ethernet header, written here.
    void take_packet(std::uint32_t direction, std::uint8_t* frame, std::size_t packet_length);
    bool inject(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers, bool to_stack);
    void stop_pump() noexcept;

    TunPairConfig config;
    std::string failure;
    int stack_fd = -1;
    int wire_fd = -1;
    int stop_fd = -1;

    mutable std::mutex mutex;
    std::uint32_t mode = adapter_mode_normal;
    int event_fd = -1;
    // Whether this driver set the event since it last reset it; the program may reset it too.
    bool event_signalled = false;
    bool has_table = false;
    std::vector<PacketFilter> table;
    // The frames waiting for the program, a ring of queue_limit slots from queue_head on; a
    // slot keeps its storage once used, so queueing a frame allocates nothing after warm-up.
    std::vector<QueuedFrame> queue;
    std::size_t queue_head = 0;
    std::size_t queue_count = 0;
    Counters counts;
    // What inject() did, kept apart from the lock the forwarding thread takes for every frame:
    // the program injects a frame at a time while the thread queues the next ones.
    std::atomic<std::uint64_t> injected_to_stack{0};
    std::atomic<std::uint64_t> injected_to_wire{0};
    std::atomic<std::uint64_t> failed_injections{0};

    std::thread pump_thread;
};

} // namespace platform
