/*
 * Answers for the daemon from public fields, so a successful change is visible to the next query.
 */
#include "platform/fakes/fake_power_profiles.h"

namespace platform {
namespace {

const std::string not_answering = "the power-profiles daemon does not answer";

} // namespace

std::optional<std::string> FakePowerProfiles::active_profile(std::string& error) {
    if (!answering) {
        error = not_answering;
        return std::nullopt;
    }
    return active;
}

bool FakePowerProfiles::set_active_profile(const std::string& profile, std::string& error) {
    if (!answering) {
        error = not_answering;
        return false;
    }
    // Recorded before the profile is checked, so rejected names are listed too; a rejected one
    // leaves the active profile as it was.
    requested.push_back(profile);
    if (!accepted.contains(profile)) {
        error = "invalid profile " + profile;
        return false;
    }
    active = profile;
    return true;
}

} // namespace platform
