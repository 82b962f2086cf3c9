#pragma once

#include "platform/connection_tables.h"
#include "platform/flow_tuples.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace quorvel {

class ShapingClass;
class TrafficShaper;

// When the watcher looks at the sockets again.
class PollPacer {
public:
    virtual ~PollPacer() = default;
    // Waits until the next look is due: false once `stop` is requested.
    virtual bool wait(std::stop_token stop) = 0;
};

// A look every `interval` of the steady clock.
[[nodiscard]] std::unique_ptr<PollPacer> make_interval_pacer(std::chrono::milliseconds interval);

// Feeds the shaper with the machine's sockets where no capture driver reports flows: it reads the
// system's TCP connections and UDP sockets over and over, binds each new one to the shaping class
// of the process holding it, hands its 5-tuple to the flow control and unbinds it once it is gone.
// The flows of a class whose rule blocks are dropped outright. Sockets of this program and of
// loopback never pass a shaped device and are left alone.
//
// Its looks run on a thread of its own between start and stop; poll() is the same look for a
// caller while it is not started.
class SocketWatcher {
public:
    static constexpr std::chrono::milliseconds poll_interval{500};

    SocketWatcher(TrafficShaper& shaper, platform::FlowTuples& flows,
                  std::shared_ptr<platform::ConnectionTables> tables, std::uint32_t own_process_id);
    ~SocketWatcher();
    SocketWatcher(const SocketWatcher&) = delete;
    SocketWatcher& operator=(const SocketWatcher&) = delete;

    // Looks at once, then whenever the pacer says.
    void start(std::unique_ptr<PollPacer> pacer);
    // Ends the looks and unbinds every flow the watcher bound.
    void stop();
    void poll();

    // Looks done so far, and the flows bound now.
    [[nodiscard]] std::uint64_t polls() const noexcept { return completed.load(); }
    [[nodiscard]] std::size_t boundFlows() const;

private:
    // A socket as the kernel names it: its transport and its cookie.
    using SocketKey = std::pair<bool, std::uint64_t>;

    struct Watched {
        // 0: a socket that is not shaped (this program's).
        std::uint64_t endpointId = 0;
        std::shared_ptr<ShapingClass> shapingClass;
        std::uint64_t seenIn = 0;
        bool blocked = false;
        // The class's rule handle when the flow was blocked: a new one has taken the flow over.
        std::uint32_t blockedUnder = 0;
    };

    // With `mutex` held.
    void visit(bool tcp, const platform::SocketRow& row, std::uint64_t generation);
    void enforceBlock(bool tcp, Watched& watched);
    void release(const SocketKey& key, Watched& watched);

    TrafficShaper& shaper;
    platform::FlowTuples& flows;
    const std::shared_ptr<platform::ConnectionTables> tables;
    const std::uint32_t ownProcessId;

    mutable std::mutex mutex;
    std::map<SocketKey, Watched> sockets;
    std::uint64_t nextEndpointId = 1;
    std::atomic<std::uint64_t> completed{0};

    std::unique_ptr<PollPacer> pacer;
    std::jthread thread;
};

} // namespace quorvel
