#pragma once

#include "helper/tc_flow_control.h"
#include "platform/flow_control.h"
#include "platform/shaped_devices.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Flow control on several network devices at once: each flow control exists on every device and
// each flow is filtered on every device, so whichever device carries a flow's packets holds it
// to its limits; the counters are the devices' sums. A call fails when it fails on one device
// (the others still take it), and a flow control that cannot be made on every device is made on
// none. Thread-safe.
class TcFlowControlGroup final : public ShapedDevices {
public:
    // Flow controls that are open already.
    explicit TcFlowControlGroup(std::vector<std::unique_ptr<TcFlowControl>> devices);
    ~TcFlowControlGroup() override;
    TcFlowControlGroup(const TcFlowControlGroup&) = delete;
    TcFlowControlGroup& operator=(const TcFlowControlGroup&) = delete;

    [[nodiscard]] std::vector<std::string> device_names() const override;

    FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
    FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
    FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
    FlowStatus remove(FlowHandle handle) override;
    FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
    FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
    FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

    void set_flow(EndpointId id, const FlowTuple& tuple) override;
    void forget_flow(EndpointId id) override;
    FlowStatus block(EndpointId id) override;

private:
    // With `mutex` held: the devices' handles of one of ours, or null.
    [[nodiscard]] const std::vector<FlowHandle>* device_handles(FlowHandle handle) const;
    FlowStatus attach(EndpointId id, bool tcp, FlowHandle handle);

    const std::vector<std::unique_ptr<TcFlowControl>> devices;
    mutable std::mutex mutex;
    FlowHandle next_handle = 1;
    // Ours, with the handle of each device in the order of `devices`.
    std::map<FlowHandle, std::vector<FlowHandle>> handles;
};

// Opens the traffic control of each device in this process (`make_device` by default the real
// one) and groups those that opened.
[[nodiscard]] ShapedDevicesOpening open_tc_flow_control_group(
    const std::vector<std::string>& devices,
    const std::function<std::unique_ptr<TcFlowControl>(const std::string&)>& make_device = {});

} // namespace platform
