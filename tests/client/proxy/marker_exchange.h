#pragma once

#include "platform/fakes/sim_packet_driver.h"

#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace proxy_test {

// What came out of the simulated driver for the frames handed in.
struct Outcome {
    std::vector<std::vector<std::uint8_t>> stack;
    std::vector<std::vector<std::uint8_t>> network;
};

// Hands `frames` in from one side, then `marker`, a frame that nobody owns; once the marker is
// out, the frames before it were handled, and what came out for them is the answer.
inline Outcome exchange_with_marker(platform::SimPacketDriver& sim, platform::AdapterHandle adapter,
                                    const std::vector<std::vector<std::uint8_t>>& frames,
                                    const std::vector<std::uint8_t>& marker, bool from_stack) {
    using Fate = platform::SimPacketDriver::Fate;
    const std::size_t network_before = sim.sent_to_network().size();
    const std::size_t stack_before = sim.delivered_to_stack().size();
    for (const auto& frame : frames) {
        const auto fate =
            from_stack ? sim.send_from_stack(adapter, frame) : sim.receive_from_network(adapter, frame);
        if (fate != Fate::diverted) {
            qWarning("frame not diverted");
            return {};
        }
    }
    (void)(from_stack ? sim.send_from_stack(adapter, marker) : sim.receive_from_network(adapter, marker));
    const auto marker_seen = [&] {
        const auto side = from_stack ? sim.sent_to_network() : sim.delivered_to_stack();
        return std::any_of(side.begin() + long(from_stack ? network_before : stack_before), side.end(),
                           [&](const auto& delivery) { return delivery.frame == marker; });
    };
    if (!QTest::qWaitFor(marker_seen, 20000)) {
        qWarning("marker never came out");
        return {};
    }
    Outcome out;
    const auto stack = sim.delivered_to_stack();
    for (std::size_t i = stack_before; i < stack.size(); ++i) {
        if (stack[i].frame != marker) {
            out.stack.push_back(stack[i].frame);
        }
    }
    const auto network = sim.sent_to_network();
    for (std::size_t i = network_before; i < network.size(); ++i) {
        if (network[i].frame != marker) {
            out.network.push_back(network[i].frame);
        }
    }
    return out;
}

} // namespace proxy_test
