#include "platform/windows_tweaks.h"

#include "platform/cpu_latency_hold.h"
#include "platform/keyboard_repeat.h"
#include "platform/timer_slack.h"
#include "platform/translatable.h"

namespace platform {

namespace {

// Keeps no state: a switch that cannot exist here has nothing to remember.
class UnavailableSwitch final : public TweakSwitch {
public:
    [[nodiscard]] std::string unavailable_reason() const override {
        return QUORVEL_TRANSLATABLE("platform", "not available on Linux");
    }
    [[nodiscard]] bool applied() const override { return false; }
    bool apply(bool) override { return false; }
};

} // namespace

std::shared_ptr<TweakSwitch> system_tweak_switch(WindowsTweak tweak) {
    switch (tweak) {
    case WindowsTweak::filter_keys:
        return std::make_shared<KeyboardRepeatSwitch>();
    case WindowsTweak::timer_resolution:
        return std::make_shared<ProcessTimerSlack>();
    case WindowsTweak::core_parking:
        return std::make_shared<CpuLatencyHold>();
    default:
        return std::make_shared<UnavailableSwitch>();
    }
}

} // namespace platform
