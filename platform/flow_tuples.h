#pragma once

#include "platform/flow_control.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// What the program and the part that configures traffic control both know of shaped flows: their
// 5-tuples and the names of the ifb devices that carry a shaped device's download direction.
namespace platform {

// The ifb device that carries the download direction of the device with this index while its
// traffic is shaped; only the shaper makes devices of this name.
[[nodiscard]] std::string tc_ifb_device_name(unsigned index);
[[nodiscard]] bool is_tc_ifb_device(std::string_view name) noexcept;

// The 5-tuple of a TCP connection or UDP socket, as this machine sees it.
struct FlowTuple {
    bool tcp = true;
    boost::asio::ip::address local;
    std::uint16_t local_port = 0;
    boost::asio::ip::address remote;
    std::uint16_t remote_port = 0;

    bool operator==(const FlowTuple&) const = default;
};

// A flow control that filters on 5-tuples: whoever learns of the flows tells it theirs by
// endpoint id, and it can drop a flow outright.
class FlowTuples {
public:
    virtual ~FlowTuples() = default;

    // The flow's 5-tuple; replacing it does not move filters already installed.
    virtual void set_flow(EndpointId id, const FlowTuple& tuple) = 0;
    // Detaches the flow and forgets its 5-tuple.
    virtual void forget_flow(EndpointId id) = 0;
    // Drops every packet of the flow, both ways, until it is attached elsewhere or detached.
    virtual FlowStatus block(EndpointId id) = 0;
};

} // namespace platform
