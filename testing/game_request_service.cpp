#include "testing/game_request_service.h"

#include <utility>

namespace testing_support {

void GameRequestService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) { return answer(request); });
}

void GameRequestService::queue(Reply reply) {
    const std::lock_guard lock(mutex);
    script.push_back(std::move(reply));
}

void GameRequestService::queue_status(unsigned status) {
    queue(Reply::text("{}", status));
}

std::vector<GameRequestService::Received> GameRequestService::received() const {
    const std::lock_guard lock(mutex);
    return requests;
}

Reply GameRequestService::answer(const RecordedRequest& request) {
    if (request.method != "POST") {
        return Reply::text("{}", 405);
    }
    const std::lock_guard lock(mutex);
    requests.push_back({.body = request.body,
                        .account_token = request.field(account_header),
                        .content_type = request.field("Content-Type"),
                        .accept = request.field("Accept")});
    if (script.empty()) {
        return Reply::text("{}");
    }
    auto reply = std::move(script.front());
    script.pop_front();
    return reply;
}

} // namespace testing_support
