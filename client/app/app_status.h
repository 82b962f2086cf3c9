#pragma once

#include <cstdint>

namespace quorvel {

// Where the application is in its session: the texts are what the log and the diagnostics
// link show.
enum class AppStatus : std::int32_t {
    initialized = 0,
    started = 1,
    login = 2,
    loading_apps = 3,
    discover_network_interfaces = 4,
    network_map = 5,
    waiting_remote_config = 6,
    running = 7,
    do_logout = 8,
    logout = 9,
};

// "started", "login", ...; "unknown" for any other value.
[[nodiscard]] const char* app_status_name(AppStatus status) noexcept;

} // namespace quorvel
