#pragma once

#include "testing/webapi_server.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The analytics batch route of the service stand-in: it keeps every posted batch and answers with
// the scripted replies in order, then with the standing reply (200 "1" unless set). Thread-safe;
// the route runs on the server's thread.
class AnalyticsService {
public:
    static constexpr std::string_view path = "/v1/analytics/events";

    struct Received {
        std::string body;
        std::optional<std::string> content_type;
    };

    // Serves the route on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);

    // The next request without an earlier reply queued gets this one.
    void queue(Reply reply);
    // What every request gets once the queue is empty.
    void set_standing(Reply reply);

    [[nodiscard]] std::vector<Received> received() const;
    [[nodiscard]] std::size_t count() const;

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    mutable std::mutex mutex;
    std::deque<Reply> script;
    Reply standing = Reply::text("1");
    std::vector<Received> requests;
};

} // namespace testing_support
