#pragma once

#include "platform/energy_efficient_ethernet.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {

// Drivers for tests: a state per interface as set, scripted failures, and every write that
// reached a driver.
class FakeEeeSwitch final : public EeeSwitch {
public:
    std::map<std::string, EeeState> states;          // interfaces not listed answer no_such_device
    std::map<std::string, std::error_code> failures; // reads and writes of these fail so
    std::string refusal; // when set, every write is refused with operation_not_permitted
    std::vector<std::pair<std::string, bool>> writes; // (interface, enabled), in order

    std::error_code read(const std::string& interface, EeeState& state) override;
    // An interface without support answers operation_not_supported, as drivers without it do.
    std::error_code write(const std::string& interface, bool enabled) override;
    std::string write_refusal() const override { return refusal; }

private:
    std::error_code lookup(const std::string& interface, EeeState*& state);
};

} // namespace platform
