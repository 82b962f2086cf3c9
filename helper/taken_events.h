#pragma once

#include "platform/flow_driver.h"

#include <cstdint>
#include <functional>
#include <span>

// The datagram worker's events handed over a turn at a time and answered later, so that the
// worker reads on while its handler (in another process) decides: a handler that implements
// TakenEventHandler gets them this way, any other one event at a time, from within each.
namespace platform {

struct TakenEvent {
    enum class Kind : std::uint8_t { udp_created, udp_closed, tcp_closed, udp_send, udp_receive };
    Kind kind = Kind::udp_send;
    // What the driver knows the event by until its end.
    std::uint64_t handle = 0;
    EndpointId id = 0;
    FlowUdpSocket socket;
    FlowTcpConnection connection;
    FlowSockaddr remote{};
    // Kept by the driver until the event ends.
    std::span<const std::uint8_t> data;
};

// Runs the handler's answers on the datagram worker, in the order they are given.
class TakenEventRunner {
public:
    virtual ~TakenEventRunner() = default;
    // Safe from any thread: `work` runs on the worker after all work given before it, or at once
    // on the caller's thread when the worker no longer runs.
    virtual void on_worker(std::function<void()> work) = 0;
    // Within `work` given to on_worker: runs `inside` within the event `handle`, as a handler's
    // calls run within an event it handles (a datagram posted unchanged goes on from the queue),
    // and ends the event afterwards when `ends`. False, running nothing, for an event that ended.
    virtual bool within(std::uint64_t handle, const std::function<void()>& inside, bool ends) = 0;
};

class TakenEventHandler {
public:
    virtual ~TakenEventHandler() = default;
    // On the datagram worker, once per turn that took any; each event waits for its end, made
    // through `runner`, and at most a bounded number wait at once (beyond, the queue fills).
    virtual void events_taken(std::span<const TakenEvent> events, TakenEventRunner& runner) = 0;
};

} // namespace platform
