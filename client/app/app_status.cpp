/*
 * Turns each state into a fixed text; the pointer refers to a string literal, so it stays valid
 * for the whole run and the caller frees nothing.
 */
#include "client/app/app_status.h"

namespace quorvel {

const char* app_status_name(AppStatus status) noexcept {
    switch (status) {
    case AppStatus::initialized:
        return "initialized";
    case AppStatus::started:
        return "started";
    case AppStatus::login:
        return "login";
    case AppStatus::loading_apps:
        return "loading_apps";
    case AppStatus::discover_network_interfaces:
        return "discover_network_interfaces";
    case AppStatus::network_map:
        return "network_map";
    case AppStatus::waiting_remote_config:
        return "waiting_remote_config";
    case AppStatus::running:
        return "running";
    case AppStatus::do_logout:
        return "do_logout";
    case AppStatus::logout:
        return "logout";
    }
    // Reached by a number outside 0 to 9 cast to the enum.
    return "unknown";
}

} // namespace quorvel
