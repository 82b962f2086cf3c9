/*
 * Polls the system's socket tables on a thread of its own and keeps the shaper's flows in step
 * with them. A new socket with a known owner gets an endpoint id, has its addresses registered
 * with the flow control and is then bound to the owner's shaping class. Each look stamps the
 * sockets it meets with its generation number, and those left with an older stamp are released.
 * One mutex guards the map of sockets for the whole of a look. The shaper and the flow control are
 * held by reference and must outlive the watcher.
 */
#include "client/shaper/socket_watcher.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/shaper/shaping_class.h"
#include "client/shaper/traffic_shaper.h"

#include <algorithm>
#include <condition_variable>

namespace quorvel {

namespace {

int protocol_of(bool tcp) {
    return tcp ? TrafficShaper::protocol_tcp : TrafficShaper::protocol_udp;
}

class IntervalPacer final : public PollPacer {
public:
    explicit IntervalPacer(std::chrono::milliseconds interval) : interval(interval) {}

    bool wait(std::stop_token stop) override {
        std::unique_lock lock(mutex);
        // Nothing but a stop request ends the wait early.
        woken.wait_for(lock, stop, interval, [] { return false; });
        return !stop.stop_requested();
    }

private:
    const std::chrono::milliseconds interval;
    std::mutex mutex;
    std::condition_variable_any woken;
};

bool is_loopback(const boost::asio::ip::address& address) {
    return address.is_loopback() ||
           (address.is_v6() && address.to_v6().is_v4_mapped() &&
            boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).is_loopback());
}

// A socket that can carry shaped traffic: held by a process, bound to a port and, for TCP, a
// connection (not a listener).
bool is_shapeable(bool tcp, const platform::SocketRow& row) {
    if (row.inode == 0 || row.kernel_id.cookie == 0 || row.local_port == 0) {
        return false;
    }
    if (tcp && row.remote_port == 0) {
        return false;
    }
    return !is_loopback(row.local_address) && !is_loopback(row.remote_address);
}

} // namespace

std::unique_ptr<PollPacer> make_interval_pacer(std::chrono::milliseconds interval) {
    return std::make_unique<IntervalPacer>(interval);
}

SocketWatcher::SocketWatcher(TrafficShaper& shaper, platform::FlowTuples& flows,
                             std::shared_ptr<platform::ConnectionTables> tables, std::uint32_t own_process_id)
    : shaper(shaper)
    , flows(flows)
    , tables(std::move(tables))
    , ownProcessId(own_process_id) {
}

SocketWatcher::~SocketWatcher() {
    stop();
}

void SocketWatcher::start(std::unique_ptr<PollPacer> pacer_) {
    // While a thread is there, a second start changes nothing and drops the pacer it was given;
    // after stop the watcher can be started again.
    if (thread.joinable()) {
        return;
    }
    pacer = std::move(pacer_);
    thread = std::jthread([this](std::stop_token stop) {
        // The first look comes before the first wait, so existing sockets are picked up without
        // the delay of an interval.
        do {
            poll();
        } while (pacer->wait(stop));
    });
}

void SocketWatcher::stop() {
    // The thread is joined before the mutex is taken: a look in progress needs that mutex to end,
    // so joining under it could wait forever. The stop request also cuts the pacer's wait short.
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    const std::lock_guard lock(mutex);
    for (auto& [key, watched] : sockets) {
        release(key, watched);
    }
    sockets.clear();
}

std::size_t SocketWatcher::boundFlows() const {
    const std::lock_guard lock(mutex);
    // Entries without an endpoint id, such as this program's own sockets, are remembered but not
    // counted.
    return static_cast<std::size_t>(std::count_if(
        sockets.begin(), sockets.end(), [](const auto& entry) { return entry.second.endpointId != 0; }));
}

void SocketWatcher::poll() {
    const std::lock_guard lock(mutex);
    // If the last look was 4, this one stamps 5 on every socket it meets; one that still carries 4
    // after the four tables were read has closed. The number is published only at the end, when
    // the map is up to date.
    const auto generation = completed.load() + 1;
    bool complete = true;
    for (const bool tcp : {true, false}) {
        for (const auto family : {platform::IpFamily::v4, platform::IpFamily::v6}) {
            const auto error = tables->for_each(tcp ? platform::Transport::tcp : platform::Transport::udp,
                                                family, {}, [&](const platform::SocketRow& row) {
                                                    visit(tcp, row, generation);
                                                    return true;
                                                });
            if (error) {
                complete = false;
                log_error_fmt(log_format("[TrafficShaper] Cannot read the %1% sockets: %2%") %
                              (tcp ? "TCP" : "UDP") % error.message());
            }
        }
    }
    // A table that could not be read says nothing about which sockets are gone.
    if (complete) {
        for (auto it = sockets.begin(); it != sockets.end();) {
            if (it->second.seenIn != generation) {
                release(it->first, it->second);
                it = sockets.erase(it);
            } else {
                ++it;
            }
        }
    }
    completed.store(generation);
}

void SocketWatcher::visit(bool tcp, const platform::SocketRow& row, std::uint64_t generation) {
    if (!is_shapeable(tcp, row)) {
        return;
    }
    // The kernel's cookie identifies the socket itself, so a new socket that takes over an old
    // one's port is a new entry and gets its own owner lookup.
    const SocketKey key{tcp, row.kernel_id.cookie};
    if (const auto known = sockets.find(key); known != sockets.end()) {
        known->second.seenIn = generation;
        enforceBlock(tcp, known->second);
        return;
    }
    const auto owner = tables->owning_process(row);
    if (owner == 0) {
        // Its holder may show up on the next look.
        return;
    }
    // The entry is made before the check for this program, so its own sockets are found by key on
    // later looks and their owner is not searched for again. Their endpoint id stays 0, which
    // makes release skip them.
    auto& watched = sockets[key];
    watched.seenIn = generation;
    if (owner == ownProcessId) {
        return;
    }
    const auto id = nextEndpointId++;
    const int protocol = protocol_of(tcp);
    // The shaper names a flow by its id alone, so the addresses behind the id are registered
    // before the id is used. If no class comes back, the id stays in the entry and release still
    // forgets the flow.
    flows.set_flow(id, {tcp, row.local_address, row.local_port, row.remote_address, row.remote_port});
    watched.endpointId = id;
    watched.shapingClass = shaper.bindEndpoint(id, protocol, owner);
    if (watched.shapingClass) {
        shaper.shapeConnection(id, protocol, watched.shapingClass, true, false, nullptr);
        enforceBlock(tcp, watched);
    }
}

void SocketWatcher::enforceBlock(bool tcp, Watched& watched) {
    const auto& shaping_class = watched.shapingClass;
    if (!shaping_class || !shaper.isEnabled()) {
        return;
    }
    if (!shaper.blocksFlow(watched.endpointId, protocol_of(tcp), *shaping_class)) {
        // A new rule's handle, or the monitor handle of an exception, has taken the flow over
        // already.
        watched.blocked = false;
        return;
    }
    const auto rule_handle = shaping_class->ruleHandle.load();
    // A block belongs to the rule handle it was made under. If it was made under handle 7 and the
    // class now has 9, the flow is blocked anew; with 7 still in place there is nothing to do.
    if (watched.blocked && watched.blockedUnder == rule_handle) {
        return;
    }
    // A failed block leaves the flag false, so the next look tries again.
    watched.blocked =
        TrafficShaper::checkNfStatus(flows.block(watched.endpointId), "block flow", watched.endpointId);
    watched.blockedUnder = rule_handle;
}

void SocketWatcher::release(const SocketKey& key, Watched& watched) {
    if (watched.endpointId == 0) {
        return;
    }
    if (watched.shapingClass) {
        shaper.unbindEndpoint(watched.endpointId, protocol_of(key.first));
    }
    flows.forget_flow(watched.endpointId);
    // Back to endpoint id 0, so that releasing the same entry again does nothing.
    watched = {};
}

} // namespace quorvel
