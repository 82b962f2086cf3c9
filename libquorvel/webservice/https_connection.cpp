#include "libquorvel/webservice/https_connection.h"

#include "libquorvel/api/log.h"
#include "libquorvel/webservice/https_response.h"
#include "libquorvel/webservice/timing.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

constexpr const char* user_agent = "Boost.Beast/356";

// Verification is never switched off: only where the trusted roots come from is a setting. The
// context is complete before any stream is made from it, since a stream copies its verify mode.
asio::ssl::context make_tls_context(const std::string& ca_file, Error& trust_error) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
    context.set_verify_mode(asio::ssl::verify_peer);
    error_code ec;
    if (ca_file.empty()) {
        context.set_default_verify_paths(ec);
        if (ec) {
            trust_error = make_error("Cannot load the system's trusted certificates: {}", ec.message());
        }
    } else {
        context.load_verify_file(ca_file, ec);
        if (ec) {
            trust_error = make_error("Cannot load trusted certificates from {}: {}", ca_file, ec.message());
        }
    }
    return context;
}

std::string last_tls_error_text() {
    const auto code = static_cast<int>(::ERR_get_error());
    return error_code(code, asio::error::get_ssl_category()).message();
}

// Characters that would end the request line or a field early and let a value smuggle
// fields or a second request in.
bool is_safe_target(std::string_view target) {
    for (const unsigned char c : target) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool is_safe_field_value(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

HttpsConnection::HttpsConnection(const asio::any_io_executor& executor, const std::string& ca_file,
                                 std::uint64_t body_limit)
    : tls_context(make_tls_context(ca_file, trust_error))
    , stream(executor, tls_context)
    , body_limit(body_limit) {
}

asio::awaitable<Error> HttpsConnection::connect(std::string host, std::uint16_t port, QUORVEL_SECONDS timeout,
                                                BorrowedStopFlag stop) {
    const auto self = shared_from_this();
    if (trust_error.failed()) {
        co_return make_error("{}", trust_error.text());
    }

    log_debug("Look up domain name...");
    error_code ec;
    asio::ip::tcp::resolver resolver(stream.get_executor());
    const auto addresses = co_await resolver.async_resolve(host, std::to_string(port),
                                                           asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return make_error("Cannot resolve {}:{}: {}", host, port, ec.message());
    }
    if (stop.is_stop_requested()) {
        co_return Error("Stopped.");
    }

    log_debug("Establish TCP connection...");
    auto& tcp = beast::get_lowest_layer(stream);
    tcp.expires_at(deadline_after(timeout));
    co_await tcp.async_connect(addresses, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return make_error("Cannot connect to {}:{}: {}", host, port, ec.message());
    }
    tcp_connected = true;
    if (stop.is_stop_requested()) {
        co_return Error("Stopped.");
    }

    log_debug("Establish SSL connection...");
    if (::SSL_set_tlsext_host_name(stream.native_handle(), host.c_str()) != 1) {
        co_return make_error("Cannot set hostname {} in SSL-context: {}", host, last_tls_error_text());
    }
    stream.set_verify_callback(asio::ssl::host_name_verification(host));

    tcp.expires_at(deadline_after(timeout));
    co_await stream.async_handshake(asio::ssl::stream_base::client,
                                    asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return make_error("Cannot perform SSL-handshake with {} : {}", host, ec.message());
    }
    tls_established = true;
    if (stop.is_stop_requested()) {
        co_return Error("Stopped.");
    }
    co_return Error();
}

asio::awaitable<Error> HttpsConnection::send_request(std::shared_ptr<const HttpRequest> request,
                                                     QUORVEL_HTTP_CODE& status, std::string& body,
                                                     BorrowedStopFlag stop,
                                                     std::chrono::steady_clock::time_point deadline) {
    const auto self = shared_from_this();
    if (request->target.empty()) {
        co_return Error("HTTP path is not defined");
    }
    if (!is_safe_target(request->target)) {
        co_return Error("HTTP path has a space or a control character");
    }
    for (const auto& [field, value] : request->headers) {
        if (field == http::field::unknown || !is_safe_field_value(value)) {
            co_return make_error("Bad HTTP header field {}", http::to_string(field));
        }
    }
    log_debug("Send HTTPS request: {}", request->target);

    const char* server_name = ::SSL_get_servername(stream.native_handle(), TLSEXT_NAMETYPE_host_name);
    if (server_name == nullptr) {
        co_return Error("SSL server name is not assigned.");
    }

    // The request body is written straight from the caller's record, which outlives the write.
    http::request<http::span_body<const char>> message(
        request->verb == HttpRequest::post ? http::verb::post : http::verb::get, request->target, 11);
    message.set(http::field::host, server_name);
    message.set(http::field::user_agent, user_agent);
    if (!request->body.empty()) {
        message.body() = {request->body.data(), request->body.size()};
        message.content_length(request->body.size());
    }
    for (const auto& [field, value] : request->headers) {
        message.set(field, value);
    }

    auto& tcp = beast::get_lowest_layer(stream);
    error_code ec;
    tcp.expires_at(https_response::step_expiry(request->timeout, deadline));
    co_await http::async_write(stream, message, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return make_error("Cannot write HTTP-request: {}", https_response::step_failure(ec, deadline));
    }

    // Named, not a temporary of the co_await expression: GCC destroys such temporaries twice.
    const https_response::Reading reading{*request, stop, deadline, body_limit};
    auto outcome = co_await https_response::read_response(
        stream, reading, [&tcp](std::chrono::steady_clock::time_point expiry) { tcp.expires_at(expiry); },
        status, body);
    if (outcome.error.failed()) {
        co_return std::move(outcome.error);
    }
    if (!outcome.keep_alive) {
        log_debug("Server asked to close connection");
        co_await close();
        beast::get_lowest_layer(stream).socket().close(ec);
    }
    co_return Error();
}

asio::awaitable<void> HttpsConnection::close() {
    const auto self = shared_from_this();
    error_code ec;
    if (tls_established) {
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(1));
        co_await stream.async_shutdown(asio::redirect_error(asio::use_awaitable, ec));
        tls_established = false;
    }
    if (tcp_connected) {
        beast::get_lowest_layer(stream).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    }
}

void HttpsConnection::cancel() noexcept {
    error_code ec;
    // The socket alone: the stream's timer goes with the last operation that used it.
    beast::get_lowest_layer(stream).socket().close(ec);
    tls_established = false;
    tcp_connected = false;
}

} // namespace libquorvel
