#pragma once

#include "libquorvel/webservice/web_service.h"

#include <chrono>

namespace libquorvel {

// Reaches the web service's private state that tests arrange: the period of the events poll.
class WebServiceTestAccess {
public:
    static std::chrono::steady_clock::duration& server_events_period(WebService& web_service) {
        return web_service.server_events_period;
    }
};

} // namespace libquorvel
