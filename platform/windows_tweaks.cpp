#include "platform/windows_tweaks.h"

namespace platform {

namespace {

// Keeps no state: a switch that cannot exist here has nothing to remember.
class UnavailableSwitch final : public TweakSwitch {
public:
    [[nodiscard]] std::string unavailable_reason() const override { return "not available on Linux"; }
    [[nodiscard]] bool applied() const override { return false; }
    bool apply(bool) override { return false; }
};

} // namespace

std::shared_ptr<TweakSwitch> system_tweak_switch(WindowsTweak) {
    return std::make_shared<UnavailableSwitch>();
}

} // namespace platform
