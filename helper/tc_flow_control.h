#pragma once

#include "helper/tc_output.h"
#include "platform/command_runner.h"
#include "platform/flow_control.h"
#include "platform/flow_tuples.h"
#include "platform/owner_lock.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The classes, and the flows of a program's own shaper, one helper holds at most: past them a
// request is refused, so that no caller grows the helper without end (nor the sweep that looks at
// each flow's socket).
inline constexpr std::size_t max_shaped_flows = 4096;

// Flow control with Linux traffic control on one network device. Upload goes through an HTB tree
// on the device itself, download through the same tree on an "ifb" device that the device's
// ingress is redirected to. Flow controls become HTB classes: the first one chained under none
// as a queue is the global class (51:1), queues chained below it become its children with
// falling priority (51:10, 51:20, ...), flow controls chained under a queue are classes inside
// it, and one never chained sits outside the global class and only counts. A limit of 0 is a
// ceiling no link reaches. Attaching a flow installs a u32 filter on its 5-tuple (the reversed
// one on the ifb device) pointing at the class; traffic of flows attached to nothing passes
// untouched.
//
// Whoever learns of the flows tells this object their 5-tuples by endpoint id (`set_flow`).
// The tools run by absolute path with a time limit, their arguments as they are; nothing passes
// through a shell. Thread-safe.
class TcFlowControl final : public FlowControl, public FlowTuples {
public:
    using Runner = std::function<CommandOutcome(const std::vector<std::string>&)>;

    static constexpr std::uint32_t handle_major = 0x51;
    // The rate that stands for "no limit", in bits per second.
    static constexpr std::uint64_t unlimited_bits = 10'000'000'000ULL;

    // `runner` runs one tool invocation; by default the real one with a time limit.
    explicit TcFlowControl(std::string device, Runner runner = {});
    ~TcFlowControl() override;
    TcFlowControl(const TcFlowControl&) = delete;
    TcFlowControl& operator=(const TcFlowControl&) = delete;

    // Checks that the device may and can be shaped here (a valid name, not loopback, present in
    // this network namespace, the CAP_NET_ADMIN capability, the tools installed, no other live
    // instance owning its traffic control, and no root or ingress qdisc or ifb device of anyone
    // else's on it: what an earlier run left is undone from the capture helper's record);
    // the device stays owned until this object is destroyed. Empty when it can, otherwise why not; until it
    // has succeeded every call answers not_initialized and nothing is configured.
    [[nodiscard]] std::string open();
    [[nodiscard]] const std::string& device() const noexcept { return upload_device; }
    // The ifb device that carries the download direction.
    [[nodiscard]] const std::string& download_device() const noexcept { return ifb_device; }

    void set_flow(EndpointId id, const FlowTuple& tuple) override;
    void forget_flow(EndpointId id) override;
    FlowStatus block(EndpointId id) override;

    FlowStatus add(const FlowLimits& limits, FlowHandle& handle) override;
    FlowStatus chain(FlowHandle handle, const FlowQueueParams& params) override;
    FlowStatus modify(FlowHandle handle, const FlowLimits& limits) override;
    FlowStatus remove(FlowHandle handle) override;
    FlowStatus attach_tcp(EndpointId id, FlowHandle handle) override;
    FlowStatus attach_udp(EndpointId id, FlowHandle handle) override;
    FlowStatus stats(FlowHandle handle, FlowCounters& counters) override;

    // The tc class of a flow control (0 while it has none on the devices).
    [[nodiscard]] TcClassId class_of(FlowHandle handle) const;

private:
    struct Node {
        FlowLimits limits;
        bool chained = false;
        bool queue = false;
        FlowHandle parent = 0;
        int depth = 0; // queues below the global one
        TcClassId tc_parent = 0;
        TcClassId classid = 0;
        int priority = 0;
        bool created = false;
    };

    struct Attachment {
        FlowHandle handle = 0;
        std::uint32_t preference = 0;
        // The family of its filters.
        bool ipv6 = false;
    };

    // The flow control that drops what reaches it; never handed out.
    static constexpr FlowHandle blocking_handle = 0xffffffffU;

    // The following hold `mutex`.
    // The node of a handle, or why a call naming it fails.
    [[nodiscard]] FlowStatus known(FlowHandle handle, Node*& node);
    [[nodiscard]] std::string tc(std::vector<std::string> arguments);
    [[nodiscard]] CommandOutcome tc_output(std::vector<std::string> arguments);
    [[nodiscard]] std::string ip(std::vector<std::string> arguments);
    // Why the device's traffic control is someone else's (a root or ingress qdisc, our ifb
    // device's name taken); empty when it is free.
    [[nodiscard]] std::string foreign_traffic_control();
    [[nodiscard]] bool ensure_devices();
    // A filter block of no qdisc yet, for the ingress qdisc: one in use would carry its filters
    // to this device's traffic, and this device's to its own.
    [[nodiscard]] std::string unused_block();
    void remove_devices();
    void tear_down();
    [[nodiscard]] TcClassId free_class(std::uint32_t preferred_minor) const;
    [[nodiscard]] FlowStatus create_class(Node& node);
    [[nodiscard]] std::vector<std::string> class_arguments(const char* verb, const std::string& device,
                                                           const Node& node, std::uint64_t limit_Bps) const;
    [[nodiscard]] FlowStatus attach(EndpointId id, bool tcp, FlowHandle handle);
    [[nodiscard]] FlowStatus detach(EndpointId id);
    [[nodiscard]] std::uint32_t free_preference() const;

    std::string upload_device;
    std::string ifb_device;
    Runner runner;
    std::string tc_path;
    std::string ip_path;

    mutable std::mutex mutex;
    // Taken by open, before anything on the device is touched; dropped after the tear-down.
    std::optional<OwnerLock> owner;
    bool opened = false;
    bool devices_ready = false;
    // The marks this instance gives what it makes, each set as the object is made, so that no step
    // leaves an object of ours without its mark: the ifb device's hardware address, the htb roots'
    // default class (one no class of the tree has, so that unclassified traffic goes direct as
    // with none) and the ingress qdisc's filter block. The record names each with its mark.
    struct Marks {
        std::string ifb_address;
        std::uint32_t default_minor = 0;
        std::string ingress_block;
    } marks;
    // What this instance made of the devices' tree: only that is removed again.
    struct Made {
        bool ifb = false;
        bool root = false;
        bool ingress = false;
    } made;
    FlowHandle next_handle = 1;
    std::map<FlowHandle, Node> nodes;
    std::map<EndpointId, FlowTuple> tuples;
    std::map<EndpointId, Attachment> attachments;
};

} // namespace platform
