#pragma once

#include "helper/tc_flow_control.h"
#include "platform/flow_control.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/shaped_devices.h"
#include "platform/socket_owner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The capture helper's traffic control for a program whose shaper watches the sockets itself
// (no capture driver runs): it opens the devices the program names, and takes a flow only while
// a socket of those addresses belongs to a user the helper acts for, so that a program can limit,
// count or drop its own user's traffic and nobody else's. The filters follow the socket the
// kernel has at those addresses, not the addresses the program named: the whole address pair of
// a connected socket, the local address and port of an unconnected one. A flow ends once that
// socket is gone (a sweep looks at a short interval, and every request naming it looks again), so
// no filter outlives its socket to catch whoever's socket has the port next.
namespace platform {

struct HelperShapingConfig {
    // The traffic control of one device; by default the real one.
    std::function<std::unique_ptr<TcFlowControl>(const std::string& device)> make_device;
    // The socket of these addresses, nothing when there is none; by default the kernel's socket
    // diagnostics say.
    std::function<std::optional<SocketIdentity>(bool udp, const SocketTuple& tuple)> socket_of;
};

[[nodiscard]] bool is_helper_shaping_request(HelperMessage type) noexcept;

class HelperShaping {
public:
    // `acts_for` tells whether a socket of that user is one the helper may shape.
    HelperShaping(HelperShapingConfig config, std::function<bool(std::uint32_t user)> acts_for);
    ~HelperShaping();
    HelperShaping(const HelperShaping&) = delete;
    HelperShaping& operator=(const HelperShaping&) = delete;

    // The reply to one of the shaping requests. None opens while a capture driver runs.
    [[nodiscard]] std::vector<std::uint8_t> execute(const HelperRequest& request, std::uint32_t tag,
                                                    bool driver_runs);
    // What the control requests act on while the devices are open; null otherwise.
    [[nodiscard]] FlowControl* control() noexcept;
    [[nodiscard]] bool is_open() const noexcept { return devices != nullptr; }
    // Removes every class, filter, qdisc and device it made.
    void close() noexcept;
    // Forgets every flow whose socket is gone or no longer the user's.
    void sweep();

private:
    // Attaching checks the owner again: the socket the tuple was accepted for may be gone.
    class OwnFlows final : public FlowControl {
    public:
        explicit OwnFlows(HelperShaping& shaping) : shaping(shaping) {}
        FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
        FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
        FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
        FlowStatus remove(FlowHandle handle) override;
        FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
        FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
        FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

    private:
        HelperShaping& shaping;
    };

    struct Flow {
        bool udp = false;
        // The addresses the program named, which found the socket.
        SocketTuple tuple;
        SocketIdentity socket;
    };

    // The socket the flow was taken for, still there and still the user's.
    [[nodiscard]] bool owned(const Flow& flow) const;
    // Whether the flow may be attached now; forgets one whose socket is no longer the user's.
    [[nodiscard]] bool still_owned(EndpointId id);
    [[nodiscard]] std::vector<std::uint8_t> open(const std::vector<std::string>& names, std::uint32_t tag,
                                                 bool driver_runs);

    HelperShapingConfig config;
    const std::function<bool(std::uint32_t)> acts_for;
    std::unique_ptr<ShapedDevices> devices;
    std::map<EndpointId, Flow> flows;
    OwnFlows own{*this};
};

} // namespace platform
