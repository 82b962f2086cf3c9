// The bandwidth control of NetfilterFlowDriver: traffic control on the devices it was given, told

#include "platform/translatable.h"
// of the flows the driver learns of.
#include "helper/netfilter_flow_driver.h"

namespace platform {

NetfilterFlowDriver::NetfilterFlowDriver(std::vector<std::string> devices, Setup given)
    : shaped_devices(std::move(devices))
    , setup(std::move(given)) {
}

std::string NetfilterFlowDriver::flow_control_error() const {
    const std::lock_guard lock(mutex);
    return bandwidth_failure;
}

FlowControl* NetfilterFlowDriver::flow_control() {
    const std::lock_guard lock(mutex);
    return bandwidth.get();
}

void NetfilterFlowDriver::open_bandwidth() {
    bandwidth_failure.clear();
    if (shaped_devices.empty()) {
        bandwidth_failure =
            QUORVEL_TRANSLATABLE("platform", "no network device is chosen for bandwidth control");
        return;
    }
    auto opening = open_tc_flow_control_group(shaped_devices, setup.make_device);
    for (const auto& [device, refusal] : opening.refusals) {
        bandwidth_failure += (bandwidth_failure.empty() ? "" : "; ") + device + ": " + refusal;
    }
    bandwidth = std::move(opening.control);
}

void NetfilterFlowDriver::close_bandwidth() noexcept {
    if (bandwidth) {
        // Every class, filter and ifb device of ours goes with it.
        (void)bandwidth->remove(0);
        bandwidth.reset();
    }
}

void NetfilterFlowDriver::tell_flow(EndpointId id, const FlowTuple& tuple) {
    if (bandwidth) {
        bandwidth->set_flow(id, tuple);
    }
}

void NetfilterFlowDriver::forget_flow(EndpointId id) {
    if (bandwidth) {
        bandwidth->forget_flow(id);
    }
}

} // namespace platform
