/*
 * Answers event polls from a queue of prepared replies. Events are serialised when they are
 * queued, not when they are polled, and share one first-in, first-out queue with ready-made
 * replies. Each POST whose body parses is recorded and takes the front reply. One mutex guards
 * both the queue and the record.
 */
#include "testing/server_events_service.h"

#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

namespace testing_support {

namespace protocol = Quorvel_WebService_Protocol_L2;

std::string ServerEventsService::answer_body(const Events& events) {
    protocol::ServerEventResponse response;
    if (events.authentication_expired) {
        response.set_authentication_expired(true);
    }
    if (events.password_expired) {
        response.set_password_expired(true);
    }
    // Tests presence, not value: a creation time of 0 alone still sends an alert.
    if (events.alert || events.alert_content || events.alert_created_at) {
        auto& alert = *response.mutable_alert();
        if (events.alert_content) {
            alert.set_content(*events.alert_content);
        }
        if (events.alert_created_at) {
            alert.set_created_at(*events.alert_created_at);
        }
    }
    if (!events.alert_error.empty()) {
        response.set_alert_error(events.alert_error);
    }
    return response.SerializeAsString();
}

void ServerEventsService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) { return answer(request); });
}

void ServerEventsService::queue(Events events) {
    queue(Reply::text(answer_body(events)));
}

void ServerEventsService::queue(Reply reply) {
    const std::lock_guard lock(mutex);
    script.push_back(std::move(reply));
}

std::vector<ServerEventsService::Received> ServerEventsService::received() const {
    const std::lock_guard lock(mutex);
    // The copy is made under the lock, so the caller can read it while requests keep arriving.
    return requests;
}

Reply ServerEventsService::answer(const RecordedRequest& request) {
    protocol::ServerEventRequest message;
    // A refused request is neither recorded nor uses up a queued reply.
    if (request.method != "POST" || !message.ParseFromString(request.body)) {
        return Reply::text("bad request", 400);
    }
    Received received{.authentication_token = message.authentication_token()};
    // An absent timestamp stays unset, which keeps it distinct from a sent 0.
    if (message.has_last_received_alert_timestamp()) {
        received.last_received_alert_timestamp = message.last_received_alert_timestamp();
    }
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(received));
    if (script.empty()) {
        // With two replies queued, the third request gets this empty body.
        return Reply::text(std::string());
    }
    auto reply = std::move(script.front());
    script.pop_front();
    return reply;
}

} // namespace testing_support
