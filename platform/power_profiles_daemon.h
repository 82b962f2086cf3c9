#pragma once

#include "platform/power_profiles.h"

#include <memory>

class QDBusConnection;

namespace platform {

// power-profiles-daemon ("net.hadess.PowerProfiles") on `bus`, the system bus in the program.
// Calls block the calling thread for at most two seconds each; any thread may make them.
[[nodiscard]] std::unique_ptr<PowerProfiles> make_power_profiles_daemon(const QDBusConnection& bus);

} // namespace platform
