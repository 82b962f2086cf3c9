#pragma once

#include "platform/flow_driver.h"

#include <array>
#include <cstdint>

// Bandwidth control of the flow-filter driver: flow controls are limiters the program creates,
// chains into a tree and attaches TCP connections and UDP sockets to; each counts what passes it.
namespace platform {

// A flow control; 0 is none.
using FlowHandle = std::uint32_t;

// Limits in bytes per second, inbound (download) then outbound (upload); 0 is unlimited.
struct FlowLimits {
    std::uint64_t in_Bps = 0;
    std::uint64_t out_Bps = 0;

    bool operator==(const FlowLimits&) const = default;
};

// How a flow control takes its place in the tree. The first field is the handle it is chained
// under (0: under none); the driver gives the others their meaning, and a caller passes what it
// was told to.
using FlowQueueParams = std::array<std::uint32_t, 7>;

// Bytes that passed a flow control, inbound then outbound.
struct FlowCounters {
    std::uint64_t in_bytes = 0;
    std::uint64_t out_bytes = 0;

    bool operator==(const FlowCounters&) const = default;
};

class FlowControl {
public:
    virtual ~FlowControl() = default;

    // Creates a flow control with the limits; `handle` receives it.
    virtual FlowStatus add(const FlowLimits& limits, FlowHandle& handle) = 0;
    // Chains and configures one.
    virtual FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) = 0;
    virtual FlowStatus modify(FlowHandle handle, const FlowLimits& limits) = 0;
    // Deletes one, or every flow control of the program with 0; flows attached to a deleted one
    // go unlimited.
    virtual FlowStatus remove(FlowHandle handle) = 0;
    // Attaches a flow to a flow control, or detaches it with 0.
    virtual FlowStatus attach_tcp(EndpointId id, FlowHandle handle) = 0;
    virtual FlowStatus attach_udp(EndpointId id, FlowHandle handle) = 0;
    virtual FlowStatus stats(FlowHandle handle, FlowCounters& counters) = 0;
};

} // namespace platform
