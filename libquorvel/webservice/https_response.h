#pragma once

// Reading one HTTP/1.1 response of the web API, kept apart from the TLS connection so that it can
// be driven over any stream (the fuzz target reads from memory).

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/timing.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace libquorvel::https_response {

inline constexpr std::size_t header_limit = 8192;
inline constexpr std::size_t chunk_buffer_size = 1024;
// How much of a declared body is made writable at a time. Zero-filling and first-touching a whole
// large body at once would hold the I/O thread, which also carries the games' traffic, for tens of
// milliseconds; a step at a time spreads that over the reads.
inline constexpr std::uint64_t body_step = 256 * 1024;

// The expiry of one step: its own time-out, cut short by the exchange's deadline.
[[nodiscard]] inline std::chrono::steady_clock::time_point
step_expiry(QUORVEL_SECONDS timeout, std::chrono::steady_clock::time_point deadline) noexcept {
    return std::min(deadline_after(timeout), deadline);
}

// The text of a failed step: a time-out at the deadline says so, whatever the stream's own word.
[[nodiscard]] inline std::string step_failure(const boost::system::error_code& ec,
                                              std::chrono::steady_clock::time_point deadline) {
    if (ec == boost::beast::error::timeout && std::chrono::steady_clock::now() >= deadline) {
        return "Exchange deadline exceeded";
    }
    return ec.message();
}

// What one response is read against.
struct Reading {
    // Its time-out for each step and its progress functions.
    const HttpRequest& request;
    BorrowedStopFlag stop;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::uint64_t body_limit = 0;
};

// How reading a response ended: no error once it is complete; then `keep_alive` tells whether
// the server lets the connection carry another request.
struct Outcome {
    Error error;
    bool keep_alive = false;
};

// Reads the response header and body from `stream`, calling `set_expiry(time_point)` before each
// read. The status is stored as soon as the header is in (it stays set when the body fails), and
// `body` holds what arrived, also after a failure. `reading` must outlive the coroutine.
template <typename Stream, typename SetExpiry>
boost::asio::awaitable<Outcome> read_response(Stream& stream, const Reading& reading, SetExpiry set_expiry,
                                              QUORVEL_HTTP_CODE& status, std::string& body) {
    namespace asio = boost::asio;
    namespace http = boost::beast::http;
    const HttpRequest& request = reading.request;
    boost::system::error_code ec;

    http::response_parser<http::buffer_body> parser;
    parser.header_limit(header_limit);
    parser.body_limit(reading.body_limit);
    boost::beast::flat_buffer buffer;
    set_expiry(step_expiry(request.timeout, reading.deadline));
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return Outcome{make_error("Cannot receive HTTP header: {}", step_failure(ec, reading.deadline))};
    }

    status = parser.get().result_int();
    auto content_length = parser.content_length();
    if (content_length && parser.is_done()) {
        // A 1xx, 204 or 304 answer has no body whatever length its header declares.
        content_length = 0;
    }
    const bool chunked = parser.chunked();
    log_debug("... received HTTP {}{}{}", status,
              content_length ? fmt::format(", {}", *content_length) : std::string(),
              chunked ? ", chunked" : "");

    body.clear();
    if (content_length) {
        if (request.on_content_length) {
            request.on_content_length(*content_length);
        }
        // Room without writing: the bytes become part of the body a step at a time below.
        body.reserve(*content_length);
    } else if (!chunked) {
        log_debug("Response without content, return only code.");
    }

    if (content_length || chunked) {
        std::array<char, chunk_buffer_size> chunk;
        std::uint64_t total = 0;
        while (!parser.is_done()) {
            if (reading.stop.is_stop_requested()) {
                body.resize(total);
                co_return Outcome{Error("Stopped.")};
            }
            auto& space = parser.get().body();
            if (content_length) {
                if (total == body.size()) {
                    body.resize(total + std::min(*content_length - total, body_step));
                }
                space.data = body.data() + total;
                space.size = body.size() - total;
            } else {
                space.data = chunk.data();
                space.size = chunk.size();
            }
            const auto offered = space.size;

            set_expiry(step_expiry(request.timeout, reading.deadline));
            co_await http::async_read_some(stream, buffer, parser,
                                           asio::redirect_error(asio::use_awaitable, ec));
            // A full buffer is the parser asking for more room, which the next round gives.
            const auto received = offered - parser.get().body().size;
            if (ec && ec != http::error::need_buffer) {
                body.resize(total + (content_length ? received : 0));
                co_return Outcome{make_error("{} (on receiving data)", step_failure(ec, reading.deadline))};
            }
            if (!content_length) {
                body.append(chunk.data(), received);
            }
            total += received;
            log_debug("... received {} bytes (total: {})", received, total);
            if (request.on_bytes_received) {
                request.on_bytes_received(total);
            }
        }
    }
    co_return Outcome{Error(), parser.keep_alive()};
}

} // namespace libquorvel::https_response
