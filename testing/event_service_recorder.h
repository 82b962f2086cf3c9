#pragma once

#include "testing/webapi_server.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The event service's routes of the web-API stand-in: every POST to one of its methods (Error,
// AppConnReport, UserPingsReport, ConnectionCsatReport or any other) is recorded and answered
// 200 "{}". The record may be read from any thread.
class EventServiceRecorder {
public:
    static constexpr std::string_view folder = "/event.v1.EventService/";

    struct Event {
        // The method: the path's last part, "Error" for "/event.v1.EventService/Error".
        std::string method;
        std::string body;
    };

    // Called on the server's thread for each event, after it is recorded.
    explicit EventServiceRecorder(std::function<void(const Event&)> on_event = {});

    // Serves the routes on this server from now on; the recorder must outlive the server.
    void install(WebApiServer& server);

    [[nodiscard]] std::vector<Event> events() const;
    [[nodiscard]] std::vector<Event> events_of(std::string_view method) const;

private:
    Reply record(const RecordedRequest& request);

    std::function<void(const Event&)> on_event;
    mutable std::mutex mutex;
    std::vector<Event> recorded;
};

} // namespace testing_support
