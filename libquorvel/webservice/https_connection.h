#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/webservice/http_request.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace libquorvel {

// The largest response body the web-service client accepts.
inline constexpr std::uint64_t default_response_body_limit = 24 * 1024 * 1024;

// One TLS connection to one web-service endpoint, carrying HTTP/1.1 requests one after another
// while the server keeps it alive. The peer's certificate chain and host name are always
// verified. Each operation must be awaited to completion before the next one starts; after a
// failed request or a close the owner drops the connection (it is never reconnected).
class HttpsConnection : public std::enable_shared_from_this<HttpsConnection> {
public:
    using Stream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    // `ca_file` names a PEM file of trusted certificates; empty means the system's store.
    HttpsConnection(const boost::asio::any_io_executor& executor, const std::string& ca_file,
                    std::uint64_t body_limit);

    HttpsConnection(const HttpsConnection&) = delete;
    HttpsConnection& operator=(const HttpsConnection&) = delete;

    // Null when the connection is ready for requests.
    boost::asio::awaitable<Error> connect(std::string host, std::uint16_t port, QUORVEL_SECONDS timeout,
                                          BorrowedStopFlag stop);

    // Null when a complete response arrived; `status` then holds its status (any status) and
    // `body` the body. After a failure both may hold what arrived before it. Each step waits at
    // most the request's time-out and never past `deadline`; passing it fails the request with
    // "Exchange deadline exceeded" in the step's text.
    boost::asio::awaitable<Error> send_request(
        std::shared_ptr<const HttpRequest> request, QUORVEL_HTTP_CODE& status, std::string& body,
        BorrowedStopFlag stop,
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

    // Ends the connection gracefully; never fails.
    boost::asio::awaitable<void> close();
    // Closes the socket at once: every operation under way, and every later one, fails.
    void cancel() noexcept;

    [[nodiscard]] bool is_tcp_connected() const noexcept { return tcp_connected; }
    [[nodiscard]] bool is_tls_established() const noexcept { return tls_established; }

    // For exchanges that time the wire themselves (the endpoint ping) on a connected stream.
    [[nodiscard]] Stream& get_stream() noexcept { return stream; }

private:
    bool tcp_connected = false;
    bool tls_established = false;
    // Why the trusted certificates could not be loaded; connect reports it.
    Error trust_error;
    boost::asio::ssl::context tls_context;
    Stream stream;
    std::uint64_t body_limit;
};

} // namespace libquorvel
