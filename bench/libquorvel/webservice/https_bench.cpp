// Reading a large body over loopback TLS through HttpsConnection, against a plain Beast read of the
// same body from the same stand-in in the same run: the connection's own read loop (known length
// read straight into the caller's string, stop checks, progress callbacks) should cost next to
// nothing beyond TLS itself.

#include "bench/smoke.h"
#include "libquorvel/webservice/https_connection.h"
#include "testing/io_thread.h"
#include "testing/run_coroutine.h"
#include "testing/temp_dir.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <chrono>
#include <stdexcept>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace testing_support;
using clock_type = std::chrono::steady_clock;
using libquorvel::HttpsConnection;

// A smoke run reads a tenth of it: still many TLS records through both read loops.
const std::size_t body_size = bench_smoke::smoke_or<std::size_t>(2, 20) * 1024 * 1024;
constexpr const char* target = "/body";

asio::awaitable<void> connect_plain(HttpsConnection::Stream& stream, std::uint16_t port) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    co_await beast::get_lowest_layer(stream).async_connect(endpoint, asio::use_awaitable);
    stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
    co_await stream.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
}

// The baseline: Beast's own request and whole-message read. The body string is handed to the
// parser and taken back, so it keeps its one allocation across rounds.
asio::awaitable<void> read_plain(HttpsConnection::Stream& stream, std::string& body) {
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1");
    co_await http::async_write(stream, request, asio::use_awaitable);
    http::response_parser<http::string_body> parser;
    parser.body_limit(2 * body_size);
    body.clear();
    parser.get().body() = std::move(body);
    beast::flat_buffer buffer;
    co_await http::async_read(stream, buffer, parser, asio::use_awaitable);
    body = std::move(parser.get().body());
}

void BM_Https20MiBBody(benchmark::State& state) {
    IoThread server_thread;
    const auto& pki = TestPki::shared();
    const TempDir dir;
    const auto ca_file = (dir.path() / "ca.pem").string();
    pki.write_ca_file(ca_file);
    WebApiServer server(server_thread.io_context(), pki.localhost());
    server.set_reply(target, Reply::text(std::string(body_size, 'q')));

    asio::io_context client;
    const auto connection = std::make_shared<HttpsConnection>(client.get_executor(), ca_file, 2 * body_size);
    if (const auto error = run_coroutine(client, connection->connect("127.0.0.1", server.port(), 10, {}));
        error.failed()) {
        state.SkipWithError(error.c_str());
        return;
    }
    asio::ssl::context plain_tls(asio::ssl::context::tls_client);
    plain_tls.set_verify_mode(asio::ssl::verify_peer);
    plain_tls.load_verify_file(ca_file);
    HttpsConnection::Stream plain(client, plain_tls);
    run_coroutine(client, connect_plain(plain, server.port()));

    const auto request = std::make_shared<libquorvel::HttpRequest>(libquorvel::HttpRequest::get, target);
    std::string body;
    body.reserve(body_size);
    std::string plain_body;
    plain_body.reserve(body_size);
    QUORVEL_HTTP_CODE status = 0;
    clock_type::duration connection_time{};
    clock_type::duration plain_time{};

    for (auto _ : state) {
        const auto t0 = clock_type::now();
        const auto error = run_coroutine(client, connection->send_request(request, status, body, {}));
        const auto t1 = clock_type::now();
        run_coroutine(client, read_plain(plain, plain_body));
        const auto t2 = clock_type::now();
        if (error.failed() || body.size() != body_size || plain_body.size() != body_size) {
            state.SkipWithError(error.failed() ? error.c_str() : "short body");
            return;
        }
        connection_time += t1 - t0;
        plain_time += t2 - t1;
    }

    const auto megabytes = static_cast<double>(body_size) * static_cast<double>(state.iterations()) / 1e6;
    const auto connection_mbps = megabytes / std::chrono::duration<double>(connection_time).count();
    const auto plain_mbps = megabytes / std::chrono::duration<double>(plain_time).count();
    state.counters["HttpsConnection_MB/s"] = connection_mbps;
    state.counters["plain_Beast_MB/s"] = plain_mbps;
    state.counters["ratio"] = connection_mbps / plain_mbps;
    state.SetBytesProcessed(static_cast<std::int64_t>(2 * body_size) * state.iterations());
}
BENCHMARK(BM_Https20MiBBody)->Unit(benchmark::kMillisecond)->MinTime(bench_smoke::smoke_or(0.01, 2.0));

} // namespace
