#pragma once

#include "libquorvel/api/api.h"

#include <chrono>
#include <string>

namespace libquorvel {

// Reaches the session's private state that tests need to arrange. One definition for every test
// file, as the class is the session's friend.
class ApiTestAccess {
public:
    static StopFlag& stop_flag(API& api) { return api.stop_flag; }
    static BridgePoolIdPool& ids(API& api) { return api.bridge_pool_ids; }
    static std::string& authentication_token(API& api) { return api.authentication_token; }
    static std::string& authentication_session_id(API& api) { return api.authentication_session_id; }
    static std::string& user_email(API& api) { return api.user_email; }
    static std::shared_ptr<AppsMap>& apps(API& api) { return api.apps; }
    static std::shared_ptr<NetworkMap>& network_map(API& api) { return api.network_map; }
    static std::chrono::steady_clock::duration& timer_events_period(API& api) { return api.timer_events_period; }
    // Whether the 1-second loop still holds its timer.
    static bool timer_loop_runs(const API& api) { return !api.events_timer.expired(); }
};

} // namespace libquorvel
