#include "testing/speedtest_service.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <atomic>
#include <charconv>
#include <cmath>
#include <list>
#include <mutex>
#include <sstream>

namespace testing_support {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {
namespace paced {

using Clock = std::chrono::steady_clock;
constexpr std::size_t chunk_size = 64 * 1024;
constexpr std::uint64_t upload_limit = 256ULL * 1024 * 1024;
constexpr auto handshake_timeout = std::chrono::seconds(10);

// Hands out send and receive slots at a fixed rate to every stream of one direction, so that
// together they never go faster than the line they stand for.
class Pacer {
public:
    explicit Pacer(double mbps) : bytes_per_second(mbps * 1e6 / 8.0) {}

    // Waits until `bytes` more fit into the rate; false when the wait was cut short.
    asio::awaitable<bool> take(asio::steady_timer& timer, std::size_t bytes) {
        if (bytes_per_second <= 0.0) {
            co_return true;
        }
        const auto now = Clock::now();
        next = std::max(next, now) + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(double(bytes) / bytes_per_second));
        if (next <= now) {
            co_return true;
        }
        timer.expires_at(next);
        error_code ec;
        co_await timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        co_return !ec;
    }

private:
    double bytes_per_second;
    Clock::time_point next{};
};

struct Connection {
    Connection(asio::ip::tcp::socket socket, asio::ssl::context& tls)
        : stream(beast::tcp_stream(std::move(socket)), tls)
        , timer(stream.get_executor()) {}

    void abort() {
        error_code ec;
        beast::get_lowest_layer(stream).socket().close(ec);
        timer.cancel();
    }

    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer timer;
};

std::string host_text(const std::string& address, std::uint16_t port) {
    const bool ipv6 = address.find(':') != std::string::npos;
    return (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

std::string number_text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The image size of a download target "/speedtest/random<n>x<n>.jpg?...", 0 when it is none.
unsigned image_size(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    if (!path.starts_with(SpeedtestService::download_prefix)) {
        return 0;
    }
    std::string_view rest = path.substr(SpeedtestService::download_prefix.size());
    unsigned size = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
    const std::string expected = "x" + std::to_string(size) + ".jpg";
    if (ec != std::errc{} || size == 0 || size > 10000 ||
        std::string_view(end, rest.data() + rest.size()) != expected) {
        return 0;
    }
    return size;
}

} // namespace paced
} // namespace

struct SpeedtestService::State {
    State(asio::io_context& context, const CertifiedKey& identity, Options options_)
        : executor(context.get_executor())
        , tls(asio::ssl::context::tls_server)
        , options(std::move(options_))
        , download(options.download_mbps)
        , upload(options.upload_mbps) {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
        tls.use_certificate_chain(asio::buffer(identity.certificate));
        tls.use_private_key(asio::buffer(identity.private_key), asio::ssl::context::pem);
        for (std::size_t i = 0; i < options.servers.size(); ++i) {
            auto& acceptor = acceptors.emplace_back(context);
            const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(options.address), 0);
            acceptor.open(endpoint.protocol());
            acceptor.set_option(asio::socket_base::reuse_address(true));
            acceptor.bind(endpoint);
            acceptor.listen();
            ports.push_back(acceptor.local_endpoint().port());
        }
    }

    void stop() {
        for (auto& acceptor : acceptors) {
            error_code ec;
            acceptor.close(ec);
        }
        for (const auto& weak : connections) {
            if (const auto connection = weak.lock()) {
                connection->abort();
            }
        }
        connections.clear();
    }

    asio::any_io_executor executor;
    asio::ssl::context tls;
    Options options;
    paced::Pacer download;
    paced::Pacer upload;
    std::list<asio::ip::tcp::acceptor> acceptors;
    std::vector<std::uint16_t> ports;
    std::atomic<std::uint16_t> documents_port{0};
    std::atomic<std::uint64_t> uploaded{0};
    std::atomic<unsigned> uploads{0};
    std::atomic<unsigned> downloads{0};
    mutable std::mutex mutex;
    std::vector<unsigned> probes = std::vector<unsigned>(options.servers.size(), 0);
    std::list<std::weak_ptr<paced::Connection>> connections;
};

namespace {
namespace paced {

using State = SpeedtestService::State;

asio::awaitable<bool> pause(Connection& connection, std::chrono::milliseconds period) {
    if (period.count() <= 0) {
        co_return true;
    }
    connection.timer.expires_after(period);
    error_code ec;
    co_await connection.timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec;
}

asio::awaitable<bool> write_head(Connection& connection, unsigned status, std::uint64_t length,
                                 bool keep_alive) {
    http::response<http::empty_body> head(static_cast<http::status>(status), 11);
    head.content_length(length);
    head.keep_alive(keep_alive);
    head.set(http::field::content_type, "application/octet-stream");
    head.set(http::field::cache_control, "no-store");
    http::response_serializer<http::empty_body> serializer(head);
    error_code ec;
    co_await http::async_write_header(connection.stream, serializer,
                                      asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec;
}

asio::awaitable<bool> write_text(Connection& connection, unsigned status, const std::string& text,
                                 bool keep_alive) {
    if (!co_await write_head(connection, status, text.size(), keep_alive)) {
        co_return false;
    }
    error_code ec;
    co_await asio::async_write(connection.stream, asio::buffer(text),
                               asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec;
}

asio::awaitable<bool> write_image(State& state, Connection& connection, std::uint64_t bytes,
                                  bool keep_alive) {
    static const std::string chunk(chunk_size, '\xA5');
    if (!co_await write_head(connection, 200, bytes, keep_alive)) {
        co_return false;
    }
    for (std::uint64_t sent = 0; sent < bytes;) {
        const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), bytes - sent));
        if (!co_await state.download.take(connection.timer, size)) {
            co_return false;
        }
        error_code ec;
        co_await asio::async_write(connection.stream, asio::buffer(chunk.data(), size),
                                   asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            co_return false;
        }
        sent += size;
    }
    co_return true;
}

// Reads the rest of the request's body at the upload pace and counts it; its size, or none when
// the connection failed.
asio::awaitable<std::optional<std::uint64_t>> drain_body(State& state, Connection& connection,
                                                         beast::flat_buffer& buffer,
                                                         http::request_parser<http::buffer_body>& parser) {
    std::array<char, chunk_size> chunk{};
    std::uint64_t total = 0;
    while (!parser.is_done()) {
        parser.get().body().data = chunk.data();
        parser.get().body().size = chunk.size();
        error_code ec;
        co_await http::async_read_some(connection.stream, buffer, parser,
                                       asio::redirect_error(asio::use_awaitable, ec));
        if (ec == http::error::need_buffer) {
            ec = {};
        }
        if (ec) {
            co_return std::nullopt;
        }
        const std::size_t size = chunk.size() - parser.get().body().size;
        total += size;
        state.uploaded += size;
        if (size > 0 && !co_await state.upload.take(connection.timer, size)) {
            co_return std::nullopt;
        }
    }
    co_return total;
}

asio::awaitable<void> serve(std::shared_ptr<State> state, std::shared_ptr<Connection> connection,
                            std::size_t index) {
    const SpeedtestService::TestServer& server = state->options.servers[index];
    auto& stream = connection->stream;
    error_code ec;
    beast::get_lowest_layer(stream).expires_after(handshake_timeout);
    co_await stream.async_handshake(asio::ssl::stream_base::server,
                                    asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return;
    }
    beast::get_lowest_layer(stream).expires_never();
    beast::flat_buffer buffer;
    for (;;) {
        http::request_parser<http::buffer_body> parser;
        parser.body_limit(upload_limit);
        co_await http::async_read_header(stream, buffer, parser,
                                         asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            co_return;
        }
        const auto& request = parser.get();
        const std::string target(request.target());
        const std::string_view path = std::string_view(target).substr(0, target.find('?'));
        const bool keep_alive = request.keep_alive();
        const bool get = request.method() == http::verb::get;
        if (request.method() == http::verb::post && path == SpeedtestService::upload_path &&
            state->uploads.fetch_add(1) < state->options.failing_uploads) {
            // Refused before the body, as a server that is full answers.
            (void)co_await write_text(*connection, 500, "full", false);
            connection->abort();
            co_return;
        }
        const auto body = co_await drain_body(*state, *connection, buffer, parser);
        if (!body) {
            co_return;
        }
        bool ok = false;
        if (get && path == SpeedtestService::latency_path) {
            {
                const std::lock_guard lock(state->mutex);
                ++state->probes[index];
            }
            ok = co_await pause(*connection, server.latency) &&
                 co_await write_text(*connection, server.probe_status, "test=test", keep_alive);
        } else if (get && image_size(target) > 0 && server.download_status != 200) {
            ok = co_await write_text(*connection, server.download_status, "", keep_alive);
            state->downloads += ok ? 1 : 0;
        } else if (get && image_size(target) > 0) {
            ok = co_await pause(*connection, server.latency) &&
                 co_await write_image(*state, *connection, SpeedtestService::image_bytes(image_size(target)),
                                      keep_alive);
            state->downloads += ok ? 1 : 0;
        } else if (request.method() == http::verb::post && path == SpeedtestService::upload_path) {
            ok = co_await write_text(*connection, 200, "size=" + std::to_string(*body), keep_alive);
        } else {
            ok = co_await write_text(*connection, 404, "not found", keep_alive);
        }
        if (!ok || !keep_alive) {
            connection->abort();
            co_return;
        }
    }
}

asio::awaitable<void> accept_loop(std::shared_ptr<State> state, asio::ip::tcp::acceptor& acceptor,
                                  std::size_t index) {
    for (;;) {
        error_code ec;
        auto socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) {
            co_return;
        }
        if (ec) {
            continue;
        }
        socket.set_option(asio::ip::tcp::no_delay(true), ec);
        auto connection = std::make_shared<Connection>(std::move(socket), state->tls);
        state->connections.remove_if([](const auto& weak) { return weak.expired(); });
        state->connections.push_back(connection);
        asio::co_spawn(state->executor, serve(state, std::move(connection), index), asio::detached);
    }
}

} // namespace paced
} // namespace

SpeedtestService::SpeedtestService(asio::io_context& context, const CertifiedKey& identity, Options options)
    : state(std::make_shared<State>(context, identity, std::move(options))) {
    std::size_t index = 0;
    for (auto& acceptor : state->acceptors) {
        asio::co_spawn(state->executor, paced::accept_loop(state, acceptor, index++), asio::detached);
    }
}

SpeedtestService::~SpeedtestService() {
    asio::dispatch(state->executor, [state = state] { state->stop(); });
}

void SpeedtestService::install(WebApiServer& server) {
    state->documents_port = server.port();
    const auto document = [](std::string body) {
        Reply reply = Reply::text(std::move(body));
        reply.fields.emplace_back("Content-Type", "application/xml");
        return reply;
    };
    server.set_reply(std::string(config_path), document(config_document()));
    for (const auto path : server_list_paths) {
        server.set_reply(std::string(path), document(server_list()));
    }
}

std::vector<std::uint16_t> SpeedtestService::ports() const {
    return state->ports;
}

std::string SpeedtestService::documents_origin() const {
    const std::uint16_t port =
        state->documents_port != 0 ? state->documents_port.load() : state->ports.front();
    return "https://" + paced::host_text(state->options.address, port);
}

std::string SpeedtestService::config_document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n  <client ip=\"" +
           std::string(client_ip) + "\" isp=\"" + std::string(client_isp) +
           "\" lat=\"0\" lon=\"0\"/>\n  <server-filter ignoreids=\"\"/>\n"
           "  <upload threads=\"2\"/>\n</settings>\n";
}

std::string SpeedtestService::server_list() const {
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n  <servers>\n";
    for (std::size_t i = 0; i < state->options.servers.size(); ++i) {
        const TestServer& server = state->options.servers[i];
        const std::string host = paced::host_text(state->options.address, state->ports[i]);
        list += "    <server url=\"https://" + host + std::string(upload_path) + "\" lat=\"" +
                paced::number_text(server.lat) + "\" lon=\"" + paced::number_text(server.lon) + "\" name=\"" +
                server.name + "\" country=\"Stand-in Country\" id=\"" + std::to_string(i + 1) + "\" host=\"" +
                host + "\"/>\n";
    }
    return list + "  </servers>\n</settings>\n";
}

std::string SpeedtestService::endpoints_json() const {
    const std::string origin = documents_origin();
    return "{\"config\":\"" + origin + std::string(config_path) + "\",\"servers\":[\"" + origin +
           std::string(server_list_paths[0]) + "\",\"" + origin + std::string(server_list_paths[1]) +
           "\"],\"latency\":\"https://%1" + std::string(latency_path) + "\"}";
}

std::string SpeedtestService::remote_config_pair() const {
    return "{\"key\":\"speedtest_endpoints\",\"value\":" + endpoints_json() + "}";
}

std::vector<unsigned> SpeedtestService::latency_probes() const {
    const std::lock_guard lock(state->mutex);
    return state->probes;
}

std::uint64_t SpeedtestService::uploaded_bytes() const {
    return state->uploaded;
}

unsigned SpeedtestService::downloads_answered() const {
    return state->downloads;
}

std::uint64_t SpeedtestService::image_bytes(unsigned size) {
    const double side = double(size) / 350.0;
    return static_cast<std::uint64_t>(side * side * 245388.0);
}

std::string with_remote_config_pair(const std::string& body, std::string_view key, const std::string& pair) {
    if (body.find("\"" + std::string(key) + "\"") != std::string::npos) {
        return body;
    }
    const auto data = body.find("\"data\"");
    const auto open = data == std::string::npos ? std::string::npos : body.find('[', data);
    if (open == std::string::npos) {
        return body;
    }
    const auto next = body.find_first_not_of(" \t\r\n", open + 1);
    const bool empty = next != std::string::npos && body[next] == ']';
    return body.substr(0, open + 1) + pair + (empty ? "" : ",") + body.substr(open + 1);
}

} // namespace testing_support
