#pragma once

#include "platform/power_profiles.h"

#include <set>
#include <vector>

namespace platform {

// A power-profiles daemon for tests: the active profile as set, the profiles it accepts, and
// every profile asked for.
class FakePowerProfiles final : public PowerProfiles {
public:
    bool answering = true; // false: the daemon is not there
    std::string active = "balanced";
    std::set<std::string> accepted{"performance", "balanced", "power-saver"};
    std::vector<std::string> requested; // while answering, in order, accepted or not

    std::optional<std::string> active_profile(std::string& error) override;
    bool set_active_profile(const std::string& profile, std::string& error) override;
};

} // namespace platform
