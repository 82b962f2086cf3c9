// The server-events poll of a logged-in session: one request per period, its answer turned into
// calls of the program's handlers.

#include "libquorvel/webservice/server_events.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/api/printable_text.h"
#include "libquorvel/schema/server_event_messages.h"
#include "libquorvel/webservice/timing.h"
#include "libquorvel/webservice/web_service.h"
#include "libquorvel/webservice/with_io_context.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

quorvel_webservice_event_handler quorvel_webservice_on_authentication_expired = nullptr;
quorvel_webservice_event_handler quorvel_webservice_on_password_expired = nullptr;
quorvel_webservice_alert_handler quorvel_webservice_on_alert_received = nullptr;

libquorvel::Error quorvel_webservice_mark_alert_as_read(libquorvel::API* api, std::int64_t created_at) {
    if (api == nullptr) {
        return libquorvel::Error("API is not defined.");
    }
    api->get_web_service()->set_last_alert_timestamp__threadsafe(created_at);
    return {};
}

namespace libquorvel {
namespace {

namespace asio = boost::asio;

constexpr std::string_view server_events_path = "/a19f1d04-ecf1-4529-ad61-afc3e821226a";

// Steps 8 to 11 of an answer, in this order: one answer may carry several events.
void deliver(const DecodedServerEventResponse& response, WebService& web_service) {
    if (response.authentication_expired.present && response.authentication_expired.value) {
        log_debug_printf("[WebService] Server notified that the authentication has expired");
        if (const auto handler = quorvel_webservice_on_authentication_expired) {
            handler();
        }
    }
    if (response.password_expired.present && response.password_expired.value) {
        log_debug_printf("[WebService] Server notified that the password has expired");
        if (const auto handler = quorvel_webservice_on_password_expired) {
            handler();
        }
    }
    if (response.alert.present) {
        const auto& alert = response.alert.value;
        if (alert.content.empty() || !alert.created_at.present) {
            log_error_printf("[WebService] Received alert is ill-formed");
            return;
        }
        log_debug_printf("[WebService] Received alert with timestamp %lli",
                         static_cast<long long>(alert.created_at.value));
        if (const auto handler = quorvel_webservice_on_alert_received) {
            handler(alert.created_at.value, alert.content.c_str(), alert.content.size());
        }
        web_service.set_last_alert_timestamp__threadsafe(alert.created_at.value);
    } else if (!response.alert_error.empty()) {
        // The service's own words: escaped like a relay's, so that they cannot forge log lines.
        log_error("[WebService] Cannot receive alert: {}", printable_text(response.alert_error));
    }
}

} // namespace

Error WebService::start_get_server_events(const std::shared_ptr<API>& api, const BorrowedStopFlag& stop) {
    if (stop.is_stop_requested()) {
        return Error("Stopped.");
    }
    auto timer = std::make_shared<ServerEventsTimer>(context);
    if (!server_events_timer.expired()) {
        return Error("Attempt to overwrite existing timer.");
    }
    // Taken before the timer is published, so a WebService without an owner leaves no trace.
    auto self = shared_from_this();
    server_events_timer = timer;
    asio::co_spawn(*context, server_events_loop(api, std::move(self), std::move(timer), stop),
                   CoroutineExceptionLogger{"[WebService] Cannot get server events due to exception: "});
    return {};
}

asio::awaitable<void> WebService::server_events_loop(std::shared_ptr<API> api,
                                                     std::shared_ptr<WebService> self,
                                                     std::shared_ptr<ServerEventsTimer> timer,
                                                     BorrowedStopFlag stop) {
    while (!stop.is_stop_requested()) {
        timer->timer.expires_at(deadline_after(self->server_events_period));
        boost::system::error_code ec;
        co_await timer->timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            if (ec != asio::error::operation_aborted || !stop.is_stop_requested()) {
                log_error("[WebService] Server events timer broken: {}", ec.message());
            }
            co_return;
        }
        if (auto error = co_await self->get_server_events(*api, stop); error.failed()) {
            // A stop cancels the request under way: the poll ends as silently as between requests.
            if (stop.is_stop_requested()) {
                co_return;
            }
            log_error("[WebService] Cannot get server events: {}", error.text());
        }
    }
}

asio::awaitable<Error> WebService::get_server_events(API& api, const BorrowedStopFlag& stop) {
    if (stop.is_stop_requested()) {
        co_return Error("Stopped.");
    }
    ServerEventRequestData data{.authentication_token = api.get_authentication_token()};
    if (const auto timestamp = last_alert_timestamp.load(); timestamp != 0) {
        data.last_received_alert_timestamp.assign(timestamp);
    }
    auto request = std::make_shared<HttpRequest>(HttpRequest::post, std::string(server_events_path));
    if (const auto code = serialize_server_event_request(&data, request->body); code != success) {
        co_return make_code_error("Cannot serialize request", code);
    }
    log_debug_printf("[WebService] Get server events...");

    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    if (auto error = co_await send_http_request(request, status, body, stop); error.failed()) {
        co_return make_error("Cannot send HTTP-request: {}", error.text());
    }
    if (status != http_ok) {
        co_return make_error("Received response HTTP {}", status);
    }
    DecodedServerEventResponse response;
    if (const auto code = decode_server_event_response(body.data(), body.size(), response); code != success) {
        co_return make_code_error("Cannot parse response", code);
    }
    deliver(response, *this);
    co_return Error();
}

void WebService::stop_get_server_events() noexcept {
    const auto timer = server_events_timer.lock();
    if (!timer) {
        return;
    }
    server_events_timer.reset();
    try {
        timer->timer.cancel();
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot stop server events timer: {}", e.what());
    }
}

} // namespace libquorvel
