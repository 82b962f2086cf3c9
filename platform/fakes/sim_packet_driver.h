#pragma once

#include "platform/packet_driver.h"
#include "platform/packet_filter.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The packet-filter driver in memory, for tests: adapters are made up, the "stack" and the
// "network" are the test, and the driver's own rules are kept: a frame of a capturing adapter
// is run through the filter table, a diverted frame waits in the adapter's queue (and sets its
// packet event) until the program reads it, and whatever the program re-injects goes to the side
// it names without being diverted again. Every frame that leaves for either side is recorded,
// and so is every configuration call. Safe to use from the capture thread and the test at once.
class SimPacketDriver final : public PacketDriver {
public:
    // What became of a frame the test handed in.
    enum class Fate : std::uint8_t {
        diverted, // queued for the program
        passed,   // went on to the other side at once
        refused,  // unknown adapter, or longer than max_frame_length
    };

    // A frame that left the driver towards the network or the stack: passed by the driver, or
    // re-injected by the program.
    struct Delivery {
        AdapterHandle adapter = 0;
        std::vector<std::uint8_t> frame;
        bool injected = false;

        bool operator==(const Delivery&) const = default;
    };

    enum class CallKind : std::uint8_t {
        set_packet_event,
        set_adapter_mode,
        flush_adapter_queue,
        set_adapter_list_change_event,
        set_filter_table,
    };

    struct Call {
        CallKind kind{};
        AdapterHandle adapter = 0;
        // The mode; whether an event was attached (1) or detached (0); the number of filters.
        std::uint32_t value = 0;
        bool succeeded = false;

        bool operator==(const Call&) const = default;
    };

    // Calls that can be made to fail, for one adapter or for every one (handle 0).
    enum class Failure : std::uint8_t {
        list_adapters,
        set_packet_event,
        set_adapter_mode,
        flush_adapter_queue,
        set_adapter_list_change_event,
        set_filter_table,
        send_to_adapter,
        send_to_stack,
    };

    SimPacketDriver() = default;
    SimPacketDriver(const SimPacketDriver&) = delete;
    SimPacketDriver& operator=(const SimPacketDriver&) = delete;

    // Settings of the driver itself (loaded, version 0x03040000 unless changed).
    void set_loaded(bool loaded);
    void set_version(std::uint32_t version);

    // A new adapter in normal mode, listed after the others; sets the list-change event.
    AdapterHandle add_adapter(std::string name, const MacAddress& mac, std::uint16_t mtu = 1500);
    // Drops the adapter with its queue (its handle stays unknown from then on); sets the
    // list-change event. False for an unknown handle.
    bool remove_adapter(AdapterHandle adapter);

    void fail(Failure call, AdapterHandle adapter = 0);
    void clear_failures();
    // The next waits answer these outcomes, in order, without waiting; then waits are real.
    void script_waits(std::vector<EventWait> outcomes);

    // A frame the protocol stack sends out through the adapter, and one the adapter receives.
    Fate send_from_stack(AdapterHandle adapter, std::span<const std::uint8_t> frame);
    Fate receive_from_network(AdapterHandle adapter, std::span<const std::uint8_t> frame);

    // Frames that went out on the network, and frames that reached the protocol stack, in order.
    [[nodiscard]] std::vector<Delivery> sent_to_network() const;
    [[nodiscard]] std::vector<Delivery> delivered_to_stack() const;
    [[nodiscard]] std::vector<Call> calls() const;
    void clear_records();

    // Frames waiting for the program; frames dropped by flushes (both per adapter).
    [[nodiscard]] std::size_t queued(AdapterHandle adapter) const;
    [[nodiscard]] std::size_t flushed(AdapterHandle adapter) const;
    [[nodiscard]] std::uint32_t adapter_mode(AdapterHandle adapter) const;
    // The attached packet event, -1 without one.
    [[nodiscard]] int packet_event(AdapterHandle adapter) const;
    [[nodiscard]] std::vector<PacketFilter> filter_table() const;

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
    EventWait wait_for_events(std::span<const int> events) override;

private:
    struct QueuedFrame {
        std::uint32_t direction = 0;
        std::uint32_t filter_id = 0;
        std::vector<std::uint8_t> frame;
    };

    struct Adapter {
        AdapterInfo info;
        std::uint32_t mode = adapter_mode_normal;
        int event_fd = -1;
        std::deque<QueuedFrame> queue;
        std::size_t flushed = 0;
    };

    Fate take_frame(AdapterHandle adapter, std::uint32_t direction, std::span<const std::uint8_t> frame);
    bool inject(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers, bool to_stack);
    [[nodiscard]] bool failing(Failure call, AdapterHandle adapter) const;
    Adapter* find(AdapterHandle adapter);
    const Adapter* find(AdapterHandle adapter) const;
    template <class Self>
    static auto* find_in(Self& self, AdapterHandle adapter);
    void record(CallKind kind, AdapterHandle adapter, std::uint32_t value, bool succeeded);
    // The table's verdict: the 1-based index of the first matching filter and its action; index
    // 0 when no filter matched (the frame passes, or, without a table, is diverted).
    [[nodiscard]] std::pair<std::uint32_t, std::uint32_t>
    classify(AdapterHandle adapter, std::uint32_t direction, std::span<const std::uint8_t> frame) const;

    mutable std::mutex mutex;
    bool loaded = true;
    std::uint32_t driver_version = 0x03040000;
    AdapterHandle next_handle = 0x1000;
    // Adapters in the order they were added.
    std::vector<std::pair<AdapterHandle, Adapter>> adapter_list;
    int list_change_event = -1;
    bool has_table = false;
    std::vector<PacketFilter> table;
    std::set<std::pair<Failure, AdapterHandle>> failures;
    std::deque<EventWait> scripted_waits;
    std::vector<Delivery> network;
    std::vector<Delivery> stack;
    std::vector<Call> recorded;
};

} // namespace platform
