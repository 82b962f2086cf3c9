#include "testing/event_service_recorder.h"

#include <utility>

namespace testing_support {

EventServiceRecorder::EventServiceRecorder(std::function<void(const Event&)> on_event_)
    : on_event(std::move(on_event_)) {
}

void EventServiceRecorder::install(WebApiServer& server) {
    server.set_handler(std::string(folder) + "*",
                       [this](const RecordedRequest& request) { return record(request); });
}

Reply EventServiceRecorder::record(const RecordedRequest& request) {
    if (request.method != "POST") {
        return Reply::text("only POST", 405);
    }
    const auto path = request.target.substr(0, request.target.find('?'));
    Event event{path.substr(folder.size()), request.body};
    {
        const std::lock_guard lock(mutex);
        recorded.push_back(event);
    }
    if (on_event) {
        on_event(event);
    }
    Reply reply = Reply::text("{}");
    reply.fields.emplace_back("Content-Type", "application/json");
    return reply;
}

std::vector<EventServiceRecorder::Event> EventServiceRecorder::events() const {
    const std::lock_guard lock(mutex);
    return recorded;
}

std::vector<EventServiceRecorder::Event> EventServiceRecorder::events_of(std::string_view method) const {
    std::vector<Event> found;
    for (auto& event : events()) {
        if (event.method == method) {
            found.push_back(std::move(event));
        }
    }
    return found;
}

} // namespace testing_support
