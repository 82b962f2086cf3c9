#pragma once

#include "testing/webapi_server.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The game-request route of the web-API stand-in: it keeps each posted body with the account
// header it came with and answers with the scripted replies in order (an accepted request once
// the script has run out). Thread-safe; the route runs on the server's thread.
class GameRequestService {
public:
    static constexpr std::string_view path = "/v1/games/request";
    static constexpr std::string_view account_header = "X-Account-Token";

    struct Received {
        std::string body;
        std::optional<std::string> account_token;
        std::optional<std::string> content_type;
        std::optional<std::string> accept;
    };

    // Serves the route on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);

    // The next request without an earlier reply queued gets this one: a status with an empty JSON
    // object, or silence (Reply::of(Reply::Action::hang)).
    void queue(Reply reply);
    void queue_status(unsigned status);

    [[nodiscard]] std::vector<Received> received() const;

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    mutable std::mutex mutex;
    std::deque<Reply> script;
    std::vector<Received> requests;
};

} // namespace testing_support
