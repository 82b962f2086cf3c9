#pragma once

#include "platform/flow_control.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The driver's bandwidth control in memory, for tests: flow controls, their chain links and
// counters, the attached flows, and traffic on a virtual clock. The test offers bytes per flow
// for one tick and learns what passed.
//
// Each flow control is a token bucket per direction, refilled at its limits and holding at most
// `bucket_depth` of them; a limit of 0 never limits. Bytes of an attached flow pass the flow
// control and every one it is chained under, are taken from each of their buckets and counted by
// each. A flow control chained under none (a monitor) only counts. Flows attached to nothing pass
// untouched and uncounted.
//
// Queueing, where flows compete for one bucket: strict priority by chain length, so the flows of
// a shorter chain are served first (under one parent, the flows of a primary queue before those
// of the secondary queue chained below it); flows of one length share round-robin in packets of
// `packet_size` bytes.
//
// Every call is recorded, and a call can be made to fail (`inject`). Thread-safe.
class SimFlowControl final : public FlowControl {
public:
    enum class Operation : std::uint8_t { add, chain, modify, remove, attach_tcp, attach_udp, stats };

    struct Call {
        Operation operation{};
        FlowHandle handle = 0;    // the handle the call named, or the one add created
        EndpointId endpoint = 0;  // attach calls
        FlowLimits limits;        // add and modify
        FlowQueueParams params{}; // chain
        FlowStatus status = FlowStatus::success;

        bool operator==(const Call&) const = default;
    };

    struct Offer {
        EndpointId endpoint = 0;
        bool tcp = true;
        std::uint64_t in_bytes = 0;
        std::uint64_t out_bytes = 0;
    };

    struct Passed {
        std::uint64_t in_bytes = 0;
        std::uint64_t out_bytes = 0;

        bool operator==(const Passed&) const = default;
    };

    static constexpr std::chrono::milliseconds bucket_depth{50};
    static constexpr std::uint64_t packet_size = 1500;

    // The next call of `operation` after `skip` further ones answers `status` instead of doing
    // its work; `times` calls in a row do so.
    void inject(Operation operation, FlowStatus status, std::size_t skip = 0, std::size_t times = 1);

    // One tick of `elapsed` virtual time with the bytes each flow offers; answers what passed, in
    // the order of the offers. An offer of an unknown or detached flow passes whole.
    std::vector<Passed> tick(std::chrono::microseconds elapsed, std::span<const Offer> offers);

    [[nodiscard]] std::vector<Call> calls() const;
    // The calls of one kind, in order.
    [[nodiscard]] std::vector<Call> calls(Operation operation) const;
    void clear_calls();
    // The flow controls that exist now, in creation order.
    [[nodiscard]] std::vector<FlowHandle> handles() const;
    // What the flow is attached to; 0 when nothing.
    [[nodiscard]] FlowHandle attached(EndpointId id, bool tcp) const;
    // The flow control's limits and parent; nothing about an unknown handle.
    [[nodiscard]] FlowLimits limits(FlowHandle handle) const;
    [[nodiscard]] FlowHandle parent(FlowHandle handle) const;

    FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
    FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
    FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
    FlowStatus remove(FlowHandle handle) override;
    FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
    FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
    FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

private:
    struct Node {
        FlowLimits limits;
        FlowHandle parent = 0;
        double in_tokens = 0;
        double out_tokens = 0;
        FlowCounters counters;
    };

    struct Injection {
        Operation operation{};
        FlowStatus status{};
        std::size_t skip = 0;
        std::size_t times = 0;
    };

    // The injected answer for this call of `operation`, when one is due; `mutex` held.
    [[nodiscard]] std::optional<FlowStatus> injected(Operation operation);
    FlowStatus attach(Operation operation, EndpointId id, FlowHandle handle);
    // The flow control and all it is chained under, nearest first; `mutex` held.
    [[nodiscard]] std::vector<FlowHandle> path(FlowHandle handle) const;
    // Moves up to `wanted` bytes of one direction along the path; what moved.
    std::uint64_t pass(const std::vector<FlowHandle>& path, bool inbound, std::uint64_t wanted);

    mutable std::mutex mutex;
    std::map<FlowHandle, Node> nodes;
    std::map<std::pair<EndpointId, bool>, FlowHandle> flows;
    FlowHandle next_handle = 1;
    std::vector<Injection> injections;
    std::vector<Call> journal;
};

} // namespace platform
