// The blocking measurement of every endpoint, callable from any thread.

#include "libquorvel/api/log.h"
#include "libquorvel/webservice/https_connection.h"
#include "libquorvel/webservice/order_by_ping.h"
#include "libquorvel/webservice/timing.h"
#include "libquorvel/webservice/web_service.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <chrono>
#include <limits>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using clock = std::chrono::steady_clock;

// Every network step of the blocking ping is capped at this.
constexpr QUORVEL_SECONDS step_timeout = 1;

// Times the pong from the end of the write to the end of the read, so the measurement is the
// endpoint's answer and not the local send path.
asio::awaitable<void> exchange_pong(HttpsConnection& connection, WebServiceEndpoint& endpoint,
                                    clock::time_point t0) {
    auto& stream = connection.get_stream();
    auto& tcp = beast::get_lowest_layer(stream);
    boost::system::error_code ec;

    http::request<http::empty_body> request(http::verb::get, pong_path, 11);
    request.set(http::field::host, endpoint.host);
    request.set(http::field::user_agent, "Boost.Beast/356");
    tcp.expires_after(std::chrono::seconds(step_timeout));
    co_await http::async_write(stream, request, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error("Cannot send HTTP-request to {} : {}", endpoint.host, ec.message());
        co_return;
    }

    const auto t1 = clock::now();
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    tcp.expires_after(std::chrono::seconds(step_timeout));
    co_await http::async_read(stream, buffer, response, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error("Cannot receive HTTP-response from {} : {}", endpoint.host, ec.message());
        co_return;
    }
    const auto t2 = clock::now();

    if (response.result() == http::status::ok && response.body() == pong_marker) {
        const auto ping = whole_ms(t2 - t1);
        endpoint.ping.store(ping);
        log_debug("Ping to {} is {} (payload) and {} (total) ms.", endpoint.host, ping,
                  whole_ms(clock::now() - t0));
    } else if (response.result() == http::status::ok) {
        log_error("Respose from {} is not a pong", endpoint.host);
    } else {
        log_error("{} replied with code HTTP {}", endpoint.host, response.result_int());
    }
}

asio::awaitable<void> ping_endpoint(std::shared_ptr<WebServiceEndpoint> endpoint, std::string ca_file) {
    const auto t0 = clock::now();
    const auto connection = std::make_shared<HttpsConnection>(co_await asio::this_coro::executor, ca_file,
                                                              default_response_body_limit);
    const auto error =
        co_await connection->connect(endpoint->host, endpoint->port, step_timeout, BorrowedStopFlag());
    if (error.failed()) {
        log_error("{}", error.text());
        co_return;
    }
    co_await exchange_pong(*connection, *endpoint, t0);
    co_await connection->close();
}

} // namespace

WebServiceEndpoints WebService::ping_webservices_and_sort_by_ping__threadsafe() {
    auto sorted = get_endpoints__threadsafe();
    const auto ca_file = get_trusted_ca_file__threadsafe();
    const auto private_context = std::make_shared<asio::io_context>();
    for (const auto& endpoint : sorted) {
        asio::co_spawn(
            *private_context, ping_endpoint(endpoint, ca_file),
            CoroutineExceptionLogger{fmt::format("Cannot ping {} due to exception: ", endpoint->host)});
    }
    private_context->run();

    sort_by_key_later_first(sorted, [](const std::shared_ptr<WebServiceEndpoint>& endpoint) {
        const auto ping = endpoint->ping.load();
        return ping ? static_cast<std::int64_t>(*ping)
                    : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    });
    return sorted;
}

} // namespace libquorvel
