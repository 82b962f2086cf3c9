/*
 * Carries flow control operations to the capture helper as requests and turns the answers back
 * into statuses, handles and counters. Operations answered by a bare status go through status and
 * helper_reply_status, while add and stats decode their own replies because values follow the
 * status there. An absent or unreadable reply becomes io_error, so a caller cannot tell a lost
 * helper from a garbled answer.
 */
#include "platform/helper_client/helper_flow_control.h"

namespace platform {

FlowStatus helper_reply_status(const std::optional<std::vector<std::uint8_t>>& reply) {
    if (!reply) {
        return FlowStatus::io_error;
    }
    HelperReader reader(*reply);
    const auto status = static_cast<FlowStatus>(reader.u32());
    return reader.ok() ? status : FlowStatus::io_error;
}

FlowStatus HelperFlowControl::add(const FlowLimits& limits, FlowHandle& handle) {
    const auto reply = call(HelperMessage::control_add,
                            [&](HelperWriter& writer) { writer.u64(limits.in_Bps).u64(limits.out_Bps); });
    if (!reply) {
        return FlowStatus::io_error;
    }
    HelperReader reader(*reply);
    const auto result = static_cast<FlowStatus>(reader.u32());
    const FlowHandle made = reader.u32();
    if (!reader.done()) {
        return FlowStatus::io_error;
    }
    // Written once the whole reply has read, so io_error leaves the caller's handle as it was. It
    // is also written when the helper reports a failure, so check the status first.
    handle = made;
    return result;
}

FlowStatus HelperFlowControl::chain(FlowHandle handle, const FlowQueueParams& params) {
    return status(HelperMessage::control_chain, [&](HelperWriter& writer) {
        writer.u32(handle);
        // The values go in order with no count before them, so both ends must agree on how many
        // there are.
        for (const auto value : params) {
            writer.u32(value);
        }
    });
}

FlowStatus HelperFlowControl::modify(FlowHandle handle, const FlowLimits& limits) {
    return status(HelperMessage::control_modify,
                  [&](HelperWriter& writer) { writer.u32(handle).u64(limits.in_Bps).u64(limits.out_Bps); });
}

FlowStatus HelperFlowControl::remove(FlowHandle handle) {
    return status(HelperMessage::control_remove, [&](HelperWriter& writer) { writer.u32(handle); });
}

FlowStatus HelperFlowControl::attach_tcp(EndpointId id, FlowHandle handle) {
    // The leading byte picks the protocol of the endpoint: 0 for TCP here, 1 for UDP in
    // attach_udp.
    return status(HelperMessage::control_attach,
                  [&](HelperWriter& writer) { writer.u8(0).u64(id).u32(handle); });
}

FlowStatus HelperFlowControl::attach_udp(EndpointId id, FlowHandle handle) {
    return status(HelperMessage::control_attach,
                  [&](HelperWriter& writer) { writer.u8(1).u64(id).u32(handle); });
}

FlowStatus HelperFlowControl::stats(FlowHandle handle, FlowCounters& counters) {
    const auto reply = call(HelperMessage::control_stats, [&](HelperWriter& writer) { writer.u32(handle); });
    if (!reply) {
        return FlowStatus::io_error;
    }
    HelperReader reader(*reply);
    const auto result = static_cast<FlowStatus>(reader.u32());
    // Braces evaluate their items left to right, which keeps the two reads in wire order.
    const FlowCounters read{reader.u64(), reader.u64()};
    if (!reader.done()) {
        return FlowStatus::io_error;
    }
    counters = read;
    return result;
}

} // namespace platform
