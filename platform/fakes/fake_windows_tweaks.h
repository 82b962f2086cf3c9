#pragma once

#include "platform/windows_tweaks.h"

#include <string>
#include <vector>

namespace platform {

// A switch that holds its state in memory and records what it was asked to do.
class FakeTweakSwitch final : public TweakSwitch {
public:
    std::string reason;
    bool state = false;
    bool refuse = false;
    std::vector<bool> applies;

    [[nodiscard]] std::string unavailable_reason() const override { return reason; }
    [[nodiscard]] bool applied() const override { return state; }
    bool apply(bool on) override {
        applies.push_back(on);
        if (refuse) {
            return false;
        }
        state = on;
        return true;
    }
};

} // namespace platform
