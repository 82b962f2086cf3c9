#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {
class PowerProfiles;
}

namespace quorvel {

// The power-plan switch of the PC boost over the system's power profiles. Switching on remembers
// the active profile and selects "performance"; switching off gives the remembered profile back,
// or "balanced" when nothing was remembered. What it remembers lasts for the program run only.
// None of its functions throws: failures are logged, and callers learn the outcome from
// is_ultimate_active.
class PowerConfig {
public:
    // The program's own profile: the one enable_ultimate selects.
    static constexpr const char* own_profile = "performance";
    static constexpr const char* fallback_profile = "balanced";

    explicit PowerConfig(std::shared_ptr<platform::PowerProfiles> profiles);

    // The switch the PC boost uses: the power-profiles daemon on the system bus.
    [[nodiscard]] static PowerConfig& instance();

    // Whether the power profiles can be asked at all.
    [[nodiscard]] bool is_available();
    [[nodiscard]] bool is_ultimate_active();
    void save_active_plan();
    void enable_ultimate();
    // Leaves a profile the user chose after the switch-on as it is.
    void restore_saved_plan();

private:
    std::shared_ptr<platform::PowerProfiles> profiles;
    // The PC boost changes one property at a time, but on pool threads: this keeps the two
    // remembered values whole between them.
    std::mutex mutex;
    std::optional<std::string> saved;
    std::optional<std::string> own;
};

} // namespace quorvel
