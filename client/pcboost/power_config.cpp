#include "client/pcboost/power_config.h"

#include "client/app/log_format.h"
#include "platform/power_profiles_daemon.h"

#include <QDBusConnection>

namespace quorvel {

PowerConfig::PowerConfig(std::shared_ptr<platform::PowerProfiles> power_profiles)
    : profiles(std::move(power_profiles)) {
}

PowerConfig& PowerConfig::instance() {
    static PowerConfig config(platform::make_power_profiles_daemon(QDBusConnection::systemBus()));
    return config;
}

bool PowerConfig::is_available() {
    std::string error;
    if (profiles->active_profile(error)) {
        return true;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[PowerConfig] Unavailable: %1%") % error);
    }
    return false;
}

bool PowerConfig::is_ultimate_active() {
    std::string error;
    const auto active = profiles->active_profile(error);
    if (!active) {
        log_error("[PowerConfig] Getting active scheme failed");
        return false;
    }
    return *active == own_profile;
}

void PowerConfig::save_active_plan() {
    std::string error;
    auto active = profiles->active_profile(error);
    if (!active) {
        log_error("[PowerConfig] Save power plan failed");
        return;
    }
    const std::lock_guard lock(mutex);
    saved = std::move(active);
}

void PowerConfig::enable_ultimate() {
    const std::lock_guard lock(mutex);
    std::string error;
    if (!profiles->set_active_profile(own_profile, error)) {
        log_error("[PowerConfig] Setting power plan failed");
        return;
    }
    own = own_profile;
}

void PowerConfig::restore_saved_plan() {
    const std::lock_guard lock(mutex);
    std::string error;
    if (saved) {
        if (own) {
            const auto active = profiles->active_profile(error);
            if (!active) {
                log_error("[PowerConfig] Getting active scheme failed");
                return;
            }
            if (*active != *own) {
                return; // the user has chosen another profile since
            }
        }
        if (profiles->set_active_profile(*saved, error)) {
            return;
        }
    }
    if (!profiles->set_active_profile(fallback_profile, error)) {
        log_error("[PowerConfig] Setting scheme failed");
    }
}

} // namespace quorvel
