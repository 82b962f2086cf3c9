#include "testing/analytics_service.h"

#include <utility>

namespace testing_support {

void AnalyticsService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) { return answer(request); });
}

void AnalyticsService::queue(Reply reply) {
    const std::lock_guard lock(mutex);
    script.push_back(std::move(reply));
}

void AnalyticsService::set_standing(Reply reply) {
    const std::lock_guard lock(mutex);
    standing = std::move(reply);
}

std::vector<AnalyticsService::Received> AnalyticsService::received() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::size_t AnalyticsService::count() const {
    const std::lock_guard lock(mutex);
    return requests.size();
}

Reply AnalyticsService::answer(const RecordedRequest& request) {
    if (request.method != "POST") {
        return Reply::text("{}", 405);
    }
    const std::lock_guard lock(mutex);
    requests.push_back({.body = request.body, .content_type = request.field("Content-Type")});
    if (script.empty()) {
        return standing;
    }
    auto reply = std::move(script.front());
    script.pop_front();
    return reply;
}

} // namespace testing_support
