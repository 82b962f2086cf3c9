#pragma once

#include <optional>
#include <string>

namespace platform {

// The system's power profiles ("performance", "balanced", "power-saver"), as the daemon that
// keeps them answers.
class PowerProfiles {
public:
    PowerProfiles() = default;
    virtual ~PowerProfiles() = default;
    PowerProfiles(const PowerProfiles&) = delete;
    PowerProfiles& operator=(const PowerProfiles&) = delete;

    // The active profile; nothing, with the reason in `error`, when the daemon does not answer.
    [[nodiscard]] virtual std::optional<std::string> active_profile(std::string& error) = 0;
    // False, with the reason in `error`, when the daemon refuses the profile or does not answer.
    [[nodiscard]] virtual bool set_active_profile(const std::string& profile, std::string& error) = 0;
};

} // namespace platform
