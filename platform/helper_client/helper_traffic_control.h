#pragma once

#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_control.h"
#include "platform/shaped_devices.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Traffic control on network devices as the program without rights has it: the capture helper
// configures it, and this asks over the helper's socket. The helper shapes only flows of this
// user's sockets and removes everything it made when this object goes, or the program does.
namespace platform {

class HelperTrafficControl final : public ShapedDevices {
public:
    using Starter = std::function<std::variant<CaptureHelperProcess, std::string>()>;

    // Starts a helper (`start`, by default start_capture_helper) and has it open the devices.
    // Each request waits at most `answer_limit` for the helper; one that does not answer in time
    // takes no more requests (a failed opening says so).
    [[nodiscard]] static ShapedDevicesOpening
    open(const std::vector<std::string>& devices, const Starter& start = {},
         std::chrono::milliseconds answer_limit = helper_answer_limit);

    ~HelperTrafficControl() override;
    HelperTrafficControl(const HelperTrafficControl&) = delete;
    HelperTrafficControl& operator=(const HelperTrafficControl&) = delete;

    [[nodiscard]] std::vector<std::string> device_names() const override { return devices; }

    FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
    FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
    FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
    FlowStatus remove(FlowHandle handle) override;
    FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
    FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
    FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

    // A flow the helper finds no socket of this user for is not taken: attaching it fails.
    void set_flow(EndpointId id, const FlowTuple& tuple) override;
    void forget_flow(EndpointId id) override;
    FlowStatus block(EndpointId id) override;

    // Over a helper that has opened these devices.
    HelperTrafficControl(CaptureHelperProcess helper, std::vector<std::string> devices,
                         std::chrono::milliseconds answer_limit = helper_answer_limit);

private:
    [[nodiscard]] std::optional<std::vector<std::uint8_t>>
    call(HelperMessage type, const std::function<void(HelperWriter&)>& fill);

    mutable std::mutex mutex;
    CaptureHelperProcess helper;
    const std::chrono::milliseconds answer_limit;
    std::uint32_t tags = 0;
    bool gone = false;
    std::vector<std::string> devices;
    HelperFlowControl control{[this](HelperMessage type, const std::function<void(HelperWriter&)>& fill) {
        return call(type, fill);
    }};
};

} // namespace platform
