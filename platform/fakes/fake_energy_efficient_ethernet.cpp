/*
 * Answers reads and writes from in-memory state, with lookup deciding for both whether an
 * interface can be reached at all. A write is checked in a fixed order, refusal, scripted failure,
 * unknown interface, missing support, and only one that passes them all changes the state and is
 * logged.
 */
#include "platform/fakes/fake_energy_efficient_ethernet.h"

namespace platform {

std::error_code FakeEeeSwitch::lookup(const std::string& interface, EeeState*& state) {
    // A scripted failure wins over a listed state, so a test can break an interface without
    // removing it from the states.
    if (const auto failure = failures.find(interface); failure != failures.end()) {
        return failure->second;
    }
    const auto known = states.find(interface);
    if (known == states.end()) {
        return std::make_error_code(std::errc::no_such_device);
    }
    // Points into the map, so a write through it changes what later reads see.
    state = &known->second;
    return {};
}

std::error_code FakeEeeSwitch::read(const std::string& interface, EeeState& state) {
    EeeState* known = nullptr;
    if (const auto error = lookup(interface, known)) {
        return error;
    }
    state = *known;
    return {};
}

std::error_code FakeEeeSwitch::write(const std::string& interface, bool enabled) {
    if (!refusal.empty()) {
        return std::make_error_code(std::errc::operation_not_permitted);
    }
    EeeState* known = nullptr;
    if (const auto error = lookup(interface, known)) {
        return error;
    }
    if (!known->supported) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    known->enabled = enabled;
    writes.emplace_back(interface, enabled);
    return {};
}

} // namespace platform
