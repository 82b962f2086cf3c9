#pragma once

#include "testing/webapi_server.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The server-events route of the web-API stand-in: it reads each ServerEventRequest and answers
// with the scripted events, one set per request, or with no event once the script has run out.
// Thread-safe; the route runs on the server's thread.
class ServerEventsService {
public:
    static constexpr std::string_view path = "/a19f1d04-ecf1-4529-ad61-afc3e821226a";

    // One answer's events; what is left unset is not sent.
    struct Events {
        bool authentication_expired = false;
        bool password_expired = false;
        std::optional<std::string> alert_content;
        std::optional<std::int64_t> alert_created_at;
        // Sends an Alert message even without content or time.
        bool alert = false;
        std::string alert_error;
    };

    // A request as the service read it.
    struct Received {
        std::string authentication_token;
        std::optional<std::int64_t> last_received_alert_timestamp;
    };

    // The ServerEventResponse bytes of these events.
    [[nodiscard]] static std::string answer_body(const Events& events);

    // Serves the route on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);

    // The next request that has no earlier answer queued gets these events, or this reply.
    void queue(Events events);
    void queue(Reply reply);

    [[nodiscard]] std::vector<Received> received() const;

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    mutable std::mutex mutex;
    std::deque<Reply> script;
    std::vector<Received> requests;
};

} // namespace testing_support
