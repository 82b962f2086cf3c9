// Requests of the web API over the kept connection, with one retry over a new one.

#include "libquorvel/api/log.h"
#include "libquorvel/webservice/https_connection.h"
#include "libquorvel/webservice/timing.h"
#include "libquorvel/webservice/web_service.h"

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace libquorvel {

void WebService::track(const std::shared_ptr<HttpsConnection>& connection) {
    std::erase_if(open_connections, [](const auto& weak) { return weak.expired(); });
    open_connections.push_back(connection);
}

void WebService::cancel_requests() noexcept {
    // Taken first: a cancelled exchange may finish, and drop its connection, inside the loop.
    auto connections = std::exchange(open_connections, {});
    for (const auto& weak : connections) {
        if (const auto connection = weak.lock()) {
            connection->cancel();
        }
    }
    kept_connection.reset();
}

// Not a coroutine itself: the request and the stop flag are copied into the coroutine's frame at
// once, so the awaitable stays valid when the caller's arguments were temporaries.
boost::asio::awaitable<Error> WebService::send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                            QUORVEL_HTTP_CODE& status, std::string& body,
                                                            const BorrowedStopFlag& stop) {
    return send_with_retry(shared_from_this(), request, status, body, stop);
}

boost::asio::awaitable<Error> WebService::send_with_retry(std::shared_ptr<WebService> self,
                                                          std::shared_ptr<const HttpRequest> request,
                                                          QUORVEL_HTTP_CODE& status, std::string& body,
                                                          BorrowedStopFlag stop) {

    // One deadline for both attempts: a retry gets only the time the first one left.
    const auto deadline =
        deadline_after(QUORVEL_SECONDS{self->get_exchange_time_limit__threadsafe().count()});
    // Taken out so that no other request uses it at the same time.
    auto connection = std::exchange(self->kept_connection, nullptr);
    for (int attempt = 1;; ++attempt) {
        if (stop.is_stop_requested()) {
            co_return Error("Stopped.");
        }
        if (!connection || attempt == 2) {
            log_debug("[WebService] Establish new connection...");
            auto raced = co_await self->connect(request->timeout, stop);
            if (const auto* error = std::get_if<Error>(&raced)) {
                if (stop.is_stop_requested()) {
                    co_return Error("Stopped.");
                }
                co_return make_error("{} (on connect)", error->text());
            }
            connection = std::get<std::shared_ptr<HttpsConnection>>(std::move(raced));
        } else {
            log_debug("[WebService] Use existing connection");
        }
        if (!connection) {
            co_return make_error("Connection is undefined (attempt {})", attempt);
        }

        auto error = co_await connection->send_request(request, status, body, stop, deadline);
        if (error.succeeded()) {
            self->kept_connection = std::move(connection);
            co_return Error();
        }
        // A stop cancelled the exchange: that, not the broken connection, is why it ended.
        if (stop.is_stop_requested()) {
            co_return Error("Stopped.");
        }
        if (attempt == 2 || std::chrono::steady_clock::now() >= deadline) {
            co_return error;
        }
        log_debug("[WebService] Cannot send request in existing connection ({}), try again...", error.text());
    }
}

} // namespace libquorvel
