// Feeds arbitrary bytes to the web-service client as a server's answer to one request (header,
// then a body with a length, in chunks, or neither), read in pieces of a size the first byte
// chooses. Reading ends with the status and the body or with an error, never with a crash or an
// exception, and a body never grows past its limit whatever the header declares.
#include "libquorvel/webservice/https_response.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/_experimental/test/stream.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using namespace libquorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Small, so that bodies over it stay short inputs.
constexpr std::uint64_t body_limit = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    boost::asio::io_context context;
    boost::beast::test::stream stream(context,
                                      std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Small pieces, or ones larger than the chunk buffer.
    stream.read_size((data[0] & 0x80) != 0 ? 2048 + data[0] : 1 + (data[0] & 0x3F));
    stream.close_remote();

    HttpRequest request(HttpRequest::get, "/");
    std::optional<std::uint64_t> declared;
    std::uint64_t last_total = 0;
    request.on_content_length = [&](std::uint64_t length) {
        check(!declared);
        declared = length;
    };
    request.on_bytes_received = [&](std::uint64_t total) {
        check(total >= last_total);
        last_total = total;
    };
    const https_response::Reading reading{
        request, {}, std::chrono::steady_clock::time_point::max(), body_limit};
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    std::optional<https_response::Outcome> outcome;
    boost::asio::co_spawn(
        context,
        [&]() -> boost::asio::awaitable<void> {
            outcome = co_await https_response::read_response(
                stream, reading, [](std::chrono::steady_clock::time_point) {}, status, body);
        },
        [](const std::exception_ptr& failure) { check(!failure); });
    context.run();

    check(outcome.has_value());
    check(body.size() <= body_limit);
    if (outcome->error.succeeded()) {
        check(!declared || body.size() == *declared);
        check(last_total == body.size());
    }
    return 0;
}
