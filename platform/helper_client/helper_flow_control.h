#pragma once

#include "platform/flow_control.h"
#include "platform/helper_protocol/capture_helper_protocol.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Sends one request to the capture helper and gives its reply's payload; nothing once the helper
// is gone or refused it.
using HelperCall = std::function<std::optional<std::vector<std::uint8_t>>(
    HelperMessage type, const std::function<void(HelperWriter&)>& fill)>;

// The status a reply starts with; an I/O error for none or one that does not read.
[[nodiscard]] FlowStatus helper_reply_status(const std::optional<std::vector<std::uint8_t>>& reply);

// Flow control as the program asks the capture helper for it: each call one request.
class HelperFlowControl final : public FlowControl {
public:
    explicit HelperFlowControl(HelperCall call) : call(std::move(call)) {}

    FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
    FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
    FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
    FlowStatus remove(FlowHandle handle) override;
    FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
    FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
    FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

private:
    FlowStatus status(HelperMessage type, const std::function<void(HelperWriter&)>& fill) const {
        return helper_reply_status(call(type, fill));
    }

    const HelperCall call;
};

} // namespace platform
