// The race that opens a new connection: every endpoint is pinged over its own connection and the
// fastest one's connection is kept for the request.

#include "libquorvel/api/log.h"
#include "libquorvel/webservice/https_connection.h"
#include "libquorvel/webservice/order_by_ping.h"
#include "libquorvel/webservice/timing.h"
#include "libquorvel/webservice/web_service.h"
#include "libquorvel/webservice/with_io_context.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <chrono>
#include <limits>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
using clock = std::chrono::steady_clock;

struct Undefined {};
using PingResult = std::variant<Undefined, Error, Ping>;

// One participant of a race.
struct Server {
    Server(std::string host, std::uint16_t port, std::int64_t ping_ms)
        : host(std::move(host))
        , port(port)
        , ping_ms(ping_ms) {}

    std::string host;
    std::uint16_t port;
    std::shared_ptr<HttpsConnection> connection;
    PingResult result;
    // Sort key: the time-out until a pong is measured.
    std::int64_t ping_ms;
};

using RaceTimer = WithIoContext<asio::steady_timer>;

// Shared by the pings of one race: when the last of them ends, the race's wait ends with it.
class CancelTimerOnScopeExit {
public:
    explicit CancelTimerOnScopeExit(const std::shared_ptr<RaceTimer>& timer) : timer(timer) {}
    CancelTimerOnScopeExit(const CancelTimerOnScopeExit&) = delete;
    CancelTimerOnScopeExit& operator=(const CancelTimerOnScopeExit&) = delete;

    ~CancelTimerOnScopeExit() {
        try {
            if (const auto strong = timer.lock()) {
                strong->timer.cancel();
            }
        } catch (const boost::system::system_error& e) {
            log_error("Cannot cancel timer: {}", e.code().message());
        } catch (const std::exception& e) {
            log_error("Cannot perform timer cancellation destructor: {}", e.what());
        }
    }

private:
    std::weak_ptr<RaceTimer> timer;
};

std::int64_t saturating_ms(QUORVEL_SECONDS seconds) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if (seconds > max / 1000) {
        return max;
    }
    if (seconds < min / 1000) {
        return min;
    }
    return seconds * 1000;
}

asio::awaitable<PingResult>
ping_server(BorrowedStopFlag stop, std::shared_ptr<Server> server, std::shared_ptr<const HttpRequest> pong,
            QUORVEL_SECONDS timeout, [[maybe_unused]] std::shared_ptr<CancelTimerOnScopeExit> cancel_on_end) {
    log_debug("Ping {}:{}...", server->host, server->port);
    if (auto error = co_await server->connection->connect(server->host, server->port, timeout, stop);
        error.failed()) {
        co_return error;
    }
    const auto t0 = clock::now();
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    if (auto error = co_await server->connection->send_request(pong, status, body, stop); error.failed()) {
        co_return error;
    }
    const auto t1 = clock::now();
    if (status == 200 && body == pong_marker) {
        co_return whole_ms(t1 - t0);
    }
    if (status == 200) {
        co_return Error("Response is not a pong");
    }
    co_return make_error("Bad pong: HTTP {}", status);
}

// Runs one ping and stores its outcome; an exception that ends it is stored as its error by the
// completion handler.
asio::awaitable<void> store_ping_result(std::shared_ptr<Server> server, asio::awaitable<PingResult> ping) {
    server->result = co_await std::move(ping);
}

void store_ping_exception(Server& server, std::exception_ptr exception) noexcept {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        server.result = make_error("Unhandled exception: {}", e.what());
    } catch (...) {
        server.result = Error("Unhandled exception: unknown");
    }
}

} // namespace

asio::awaitable<std::variant<Error, std::shared_ptr<HttpsConnection>>>
WebService::connect(QUORVEL_SECONDS timeout, const BorrowedStopFlag& stop) {
    const auto self = shared_from_this();
    log_debug("Ping servers over HTTPS...");

    boost::container::small_vector<std::shared_ptr<Server>, 4> servers;
    {
        const std::lock_guard lock(endpoints_mutex);
        for (const auto& endpoint : endpoints) {
            servers.push_back(
                std::make_shared<Server>(endpoint->host, endpoint->port, saturating_ms(timeout)));
        }
    }
    if (servers.empty()) {
        co_return Error("No servers to ping");
    }
    if (!pong_request) {
        pong_request = std::make_shared<HttpRequest>(HttpRequest::get, std::string(pong_path));
    }

    const auto timer = std::make_shared<RaceTimer>(context);
    auto cancel_on_end = std::make_shared<CancelTimerOnScopeExit>(timer);
    const auto ca_file = get_trusted_ca_file__threadsafe();
    for (const auto& server : servers) {
        server->connection =
            std::make_shared<HttpsConnection>(context->get_executor(), ca_file, default_response_body_limit);
        track(server->connection);
        asio::co_spawn(
            *context,
            store_ping_result(server, ping_server(stop, server, pong_request, timeout, cancel_on_end)),
            [server](std::exception_ptr exception) { store_ping_exception(*server, std::move(exception)); });
    }
    cancel_on_end.reset();

    // A ping that fails before its first wait (an unreadable trust store) may already have ended,
    // and a cancel that came before the wait would not shorten it.
    const bool all_ended = std::none_of(servers.begin(), servers.end(), [](const auto& server) {
        return std::holds_alternative<Undefined>(server->result);
    });
    if (!all_ended) {
        timer->timer.expires_at(deadline_after(timeout));
        boost::system::error_code ec;
        co_await timer->timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        if (ec && ec != asio::error::operation_aborted) {
            co_return make_error("Cannot do pause: {}", ec.message());
        }
    }

    bool any_pong = false;
    for (const auto& server : servers) {
        if (const auto* ping = std::get_if<Ping>(&server->result)) {
            any_pong = true;
            server->ping_ms = *ping;
            log_debug("Ping to {} is {} ms.", server->host, server->ping_ms);
        } else if (const auto* error = std::get_if<Error>(&server->result)) {
            log_error("Cannot ping {}: {}", server->host, error->text());
        } else {
            log_debug("Ping to {} is still in progress, ignore.", server->host);
        }
    }
    if (!any_pong) {
        co_return Error("no one server available");
    }

    sort_by_key_later_first(servers, [](const std::shared_ptr<Server>& server) { return server->ping_ms; });
    if (on_webservices_pinged) {
        PingedWebServices pinged;
        for (const auto& server : servers) {
            pinged.push_back(
                {server->host, server->port, boost::numeric_cast<std::int32_t>(server->ping_ms)});
        }
        on_webservices_pinged(pinged);
    }
    co_return servers.front()->connection;
}

} // namespace libquorvel
