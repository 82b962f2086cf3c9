/*
 * Simulates a tree of rate limiters in memory, with time advanced only by tick. Handles name
 * nodes, chain links them to parents, and attached endpoints send their traffic through a node and
 * its ancestors. Control calls first consult the injected failures, then change the tree, and are
 * journaled with their status either way. The public methods take the mutex, which is not
 * recursive, while injected, path and pass rely on the caller holding it. No stored parent or
 * attachment names a removed node, and the walks depend on that.
 */
#include "platform/fakes/sim_flow_control.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double seconds(std::chrono::microseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

void SimFlowControl::inject(Operation operation, FlowStatus status, std::size_t skip, std::size_t times) {
    const std::lock_guard lock(mutex);
    injections.push_back({operation, status, skip, times});
}

// The oldest injection for the operation decides alone; later ones wait until it is used up. With
// skip 2 and times 1, two calls run normally, the third gets the status and the fourth is normal
// again.
std::optional<FlowStatus> SimFlowControl::injected(Operation operation) {
    for (auto it = injections.begin(); it != injections.end(); ++it) {
        if (it->operation != operation) {
            continue;
        }
        if (it->skip > 0) {
            --it->skip;
            return std::nullopt;
        }
        const auto status = it->status;
        if (--it->times == 0) {
            injections.erase(it);
        }
        return status;
    }
    return std::nullopt;
}

FlowStatus SimFlowControl::add(const FlowLimits& limits, FlowHandle& handle) {
    const std::lock_guard lock(mutex);
    Call call{Operation::add, 0, 0, limits, {}, FlowStatus::success};
    if (const auto status = injected(Operation::add)) {
        call.status = *status;
    } else {
        // Reached only without an injected failure; otherwise the caller's handle stays untouched
        // and the journal shows handle 0.
        handle = next_handle++;
        nodes[handle].limits = limits;
        call.handle = handle;
    }
    journal.push_back(call);
    return call.status;
}

FlowStatus SimFlowControl::chain(FlowHandle handle, const FlowQueueParams& params) {
    const std::lock_guard lock(mutex);
    Call call{Operation::chain, handle, 0, {}, params, FlowStatus::success};
    if (const auto status = injected(Operation::chain)) {
        // The first parameter is the parent, and 0 makes the node a root. Both nodes must exist
        // before the walk below, because it looks parents up with at(), which throws for a missing
        // one.
        call.status = *status;
    } else if (!nodes.contains(handle) || (params[0] != 0 && !nodes.contains(params[0]))) {
        call.status = FlowStatus::fail;
    } else {
        // A link under its own descendant would make a loop.
        for (FlowHandle above = params[0]; above != 0; above = nodes.at(above).parent) {
            // With 1 already under 2, linking 2 under 1 walks from 1 to 2 and is refused; linking
            // a node to itself is caught on the first step. Keeping the tree free of loops is what
            // lets this walk and path end.
            if (above == handle) {
                call.status = FlowStatus::fail;
                break;
            }
        }
        if (call.status == FlowStatus::success) {
            nodes.at(handle).parent = params[0];
        }
    }
    journal.push_back(call);
    return call.status;
}

FlowStatus SimFlowControl::modify(FlowHandle handle, const FlowLimits& limits) {
    const std::lock_guard lock(mutex);
    Call call{Operation::modify, handle, 0, limits, {}, FlowStatus::success};
    if (const auto status = injected(Operation::modify)) {
        call.status = *status;
    } else if (const auto found = nodes.find(handle); found == nodes.end()) {
        call.status = FlowStatus::fail;
    } else {
        // Only the limits are replaced: parent, counters and saved tokens stay, and the next tick
        // trims the tokens to the new cap.
        found->second.limits = limits;
    }
    journal.push_back(call);
    return call.status;
}

FlowStatus SimFlowControl::remove(FlowHandle handle) {
    const std::lock_guard lock(mutex);
    Call call{Operation::remove, handle, 0, {}, {}, FlowStatus::success};
    if (const auto status = injected(Operation::remove)) {
        // Handle 0 removes everything. The handle counter is not reset, so later nodes continue
        // the numbering.
        call.status = *status;
    } else if (handle == 0) {
        nodes.clear();
        flows.clear();
    } else if (nodes.erase(handle) == 0) {
        call.status = FlowStatus::fail;
    } else {
        // Children become roots instead of moving to the grandparent, so they also lose the limits
        // above the removed node.
        for (auto& [other, node] : nodes) {
            if (node.parent == handle) {
                node.parent = 0;
            }
        }
        // Endpoints of the removed node become unattached and pass without limit from the next
        // tick. A leftover entry would give tick an empty chain.
        std::erase_if(flows, [handle](const auto& flow) { return flow.second == handle; });
    }
    journal.push_back(call);
    return call.status;
}

FlowStatus SimFlowControl::attach_tcp(EndpointId id, FlowHandle handle) {
    return attach(Operation::attach_tcp, id, handle);
}

FlowStatus SimFlowControl::attach_udp(EndpointId id, FlowHandle handle) {
    return attach(Operation::attach_udp, id, handle);
}

FlowStatus SimFlowControl::attach(Operation operation, EndpointId id, FlowHandle handle) {
    const std::lock_guard lock(mutex);
    Call call{operation, handle, id, {}, {}, FlowStatus::success};
    // The protocol is part of the key, so the same id can be attached to one node for TCP and to
    // another for UDP.
    const std::pair key{id, operation == Operation::attach_tcp};
    if (const auto status = injected(operation)) {
        call.status = *status;
    } else if (id == 0) {
        // Checked before the handle, so even detaching needs a nonzero id. Detaching an endpoint
        // that is not attached succeeds.
        call.status = FlowStatus::invalid_endpoint_id;
    } else if (handle == 0) {
        flows.erase(key);
    } else if (!nodes.contains(handle)) {
        call.status = FlowStatus::fail;
    } else {
        flows[key] = handle;
    }
    journal.push_back(call);
    return call.status;
}

FlowStatus SimFlowControl::stats(FlowHandle handle, FlowCounters& counters) {
    const std::lock_guard lock(mutex);
    Call call{Operation::stats, handle, 0, {}, {}, FlowStatus::success};
    if (const auto status = injected(Operation::stats)) {
        call.status = *status;
    } else if (const auto found = nodes.find(handle); found == nodes.end()) {
        call.status = FlowStatus::fail;
    } else {
        // Copies the running totals without resetting them; on failure the caller's counters are
        // left as they were.
        counters = found->second.counters;
    }
    journal.push_back(call);
    return call.status;
}

// Lists the node itself first and its root last. An unknown handle gives an empty list.
std::vector<FlowHandle> SimFlowControl::path(FlowHandle handle) const {
    std::vector<FlowHandle> chain;
    for (FlowHandle at = handle; at != 0;) {
        const auto found = nodes.find(at);
        if (found == nodes.end()) {
            break;
        }
        chain.push_back(at);
        at = found->second.parent;
    }
    return chain;
}

// Moves as much of one packet as the tightest limit on the chain allows. If a child holds 1500
// tokens and its parent 400, 400 of 1000 wanted bytes pass and both are charged 400. The amount
// must be settled over the whole chain before charging, or lower nodes would pay for bytes that an
// ancestor holds back.
std::uint64_t SimFlowControl::pass(const std::vector<FlowHandle>& chain, bool inbound, std::uint64_t wanted) {
    std::uint64_t moved = wanted;
    for (const auto handle : chain) {
        const Node& node = nodes.at(handle);
        const auto limit = inbound ? node.limits.in_Bps : node.limits.out_Bps;
        if (limit != 0) {
            const double tokens = inbound ? node.in_tokens : node.out_tokens;
            // Only whole bytes move: 99.7 tokens let 99 through, and the remaining 0.7 counts
            // toward the next tick.
            moved = std::min(moved, static_cast<std::uint64_t>(std::max(0.0, std::floor(tokens))));
        }
    }
    for (const auto handle : chain) {
        // Nodes without a limit in this direction keep their tokens but still count the bytes.
        Node& node = nodes.at(handle);
        if ((inbound ? node.limits.in_Bps : node.limits.out_Bps) != 0) {
            (inbound ? node.in_tokens : node.out_tokens) -= static_cast<double>(moved);
        }
        (inbound ? node.counters.in_bytes : node.counters.out_bytes) += moved;
    }
    return moved;
}

std::vector<SimFlowControl::Passed> SimFlowControl::tick(std::chrono::microseconds elapsed,
                                                         std::span<const Offer> offers) {
    const std::lock_guard lock(mutex);
    // The cap grows with a long tick, so its refill is not cut to the usual depth: at 1000 bytes
    // per second, a 2 s tick can fill an empty bucket with 2000 tokens even if the bucket depth is
    // shorter.
    const double depth = seconds(std::max<std::chrono::microseconds>(bucket_depth, elapsed));
    for (auto& [handle, node] : nodes) {
        node.in_tokens = std::min(node.in_tokens + static_cast<double>(node.limits.in_Bps) * seconds(elapsed),
                                  static_cast<double>(node.limits.in_Bps) * depth);
        node.out_tokens =
            std::min(node.out_tokens + static_cast<double>(node.limits.out_Bps) * seconds(elapsed),
                     static_cast<double>(node.limits.out_Bps) * depth);
    }

    std::vector<Passed> passed(offers.size());
    // Attached offers by chain length: the shorter chains are served first.
    std::map<std::size_t, std::vector<std::size_t>> by_priority;
    std::vector<std::vector<FlowHandle>> chains(offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto found = flows.find({offers[i].endpoint, offers[i].tcp});
        if (found == flows.end()) {
            // Unattached endpoints pass their whole offer and touch no node's tokens or counters.
            passed[i] = {offers[i].in_bytes, offers[i].out_bytes};
            continue;
        }
        chains[i] = path(found->second);
        // Results and chains stay indexed by offer, so serving by priority does not change the
        // order of the results.
        by_priority[chains[i].size()].push_back(i);
    }
    for (const bool inbound : {true, false}) {
        // The map iterates by ascending length, so endpoints attached to a root drain its tokens
        // before those attached to its children.
        for (const auto& [length, members] : by_priority) {
            std::vector<std::uint64_t> left;
            for (const auto i : members) {
                left.push_back(inbound ? offers[i].in_bytes : offers[i].out_bytes);
            }
            // Endpoints of equal chain length take turns, one packet per round, so the first
            // cannot use up a shared bucket alone. The rounds end once one moves nothing.
            for (bool progress = true; progress;) {
                progress = false;
                for (std::size_t m = 0; m < members.size(); ++m) {
                    if (left[m] == 0) {
                        continue;
                    }
                    const auto chunk = std::min(packet_size, left[m]);
                    const auto moved = pass(chains[members[m]], inbound, chunk);
                    (inbound ? passed[members[m]].in_bytes : passed[members[m]].out_bytes) += moved;
                    // A packet that did not pass whole waits for the next tick.
                    left[m] = moved < chunk ? 0 : left[m] - moved;
                    progress = progress || moved > 0;
                }
            }
        }
    }
    return passed;
}

std::vector<SimFlowControl::Call> SimFlowControl::calls() const {
    const std::lock_guard lock(mutex);
    return journal;
}

// Journal order is kept, and failed calls are included.
std::vector<SimFlowControl::Call> SimFlowControl::calls(Operation operation) const {
    const std::lock_guard lock(mutex);
    std::vector<Call> selected;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(selected),
                 [operation](const Call& call) { return call.operation == operation; });
    return selected;
}

void SimFlowControl::clear_calls() {
    const std::lock_guard lock(mutex);
    journal.clear();
}

std::vector<FlowHandle> SimFlowControl::handles() const {
    const std::lock_guard lock(mutex);
    std::vector<FlowHandle> existing;
    for (const auto& [handle, node] : nodes) {
        existing.push_back(handle);
    }
    return existing;
}

FlowHandle SimFlowControl::attached(EndpointId id, bool tcp) const {
    const std::lock_guard lock(mutex);
    const auto found = flows.find({id, tcp});
    // Returns 0 when unattached, which cannot be confused with a node because attach never stores
    // handle 0.
    return found == flows.end() ? 0 : found->second;
}

FlowLimits SimFlowControl::limits(FlowHandle handle) const {
    const std::lock_guard lock(mutex);
    const auto found = nodes.find(handle);
    // An unknown handle gives default limits, so use handles() to tell whether a node exists.
    return found == nodes.end() ? FlowLimits{} : found->second.limits;
}

FlowHandle SimFlowControl::parent(FlowHandle handle) const {
    const std::lock_guard lock(mutex);
    const auto found = nodes.find(handle);
    // Gives 0 both for a root and for an unknown handle.
    return found == nodes.end() ? 0 : found->second.parent;
}

} // namespace platform
