/*
 * Serves scripted HTTPS replies to a program under test. accept_loop() starts a serve() coroutine
 * for each connection, which reads a request, records it, finds its reply with next_reply() and
 * lets answer() write it, stall it or break the connection. The coroutines share ownership of the
 * State with the server object, so it can outlive that object until they end. Its mutex guards
 * routes and records, which other threads may use; the list of connections has no lock and belongs
 * to the one thread that runs the context.
 */
#include "testing/webapi_server.h"

#include "libquorvel/webservice/web_service_endpoint.h"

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
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <strings.h>

namespace testing_support {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {

// Raises Beast's limit for a request body, 1 MB by default, to 16 MB; a longer body fails the read
// and serve() ends the connection.
constexpr std::size_t request_body_limit = 16 * 1024 * 1024;
constexpr auto handshake_timeout = std::chrono::seconds(10);

struct Connection {
    Connection(std::uint64_t id, asio::ip::tcp::socket socket, asio::ssl::context& tls)
        : id(id)
        , stream(beast::tcp_stream(std::move(socket)), tls)
        , timer(stream.get_executor()) {}

    // Ends whatever the connection waits for: a read, a write, a delay or a hang.
    void abort() {
        error_code ec;
        // Socket and timer both have to be ended, as the coroutine may wait on either. It wakes
        // with an error and returns by itself, which is when the Connection is freed.
        beast::get_lowest_layer(stream).socket().close(ec);
        timer.cancel();
    }

    std::uint64_t id;
    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer timer;
};

// What one target answers: queued replies first, each once, then the handler or the standing
// reply, of which the setters keep at most one. Replies are shared and constant, so one being sent
// survives its replacement.
struct Route {
    std::deque<std::shared_ptr<const Reply>> queued;
    std::shared_ptr<const Reply> standing;
    std::shared_ptr<const WebApiServer::Handler> handler;
};

} // namespace

struct WebApiServer::State {
    State(asio::io_context& context, const CertifiedKey& identity, Options options)
        : executor(context.get_executor())
        , tls(asio::ssl::context::tls_server)
        , acceptor(context)
        , options(std::move(options)) {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
        tls.use_certificate_chain(asio::buffer(identity.certificate));
        tls.use_private_key(asio::buffer(identity.private_key), asio::ssl::context::pem);

        const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(this->options.address),
                                               this->options.port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        // Asked back from the socket because a requested port of 0 lets the system choose one. The
        // socket already listens, so clients can connect before the context runs and wait in the
        // backlog.
        port = acceptor.local_endpoint().port();
    }

    std::shared_ptr<const Reply> next_reply(const RecordedRequest& request) {
        std::shared_ptr<const Handler> handler;
        {
            const std::lock_guard lock(mutex);
            const auto& target = request.target;
            auto found = routes.find(target);
            if (found == routes.end()) {
                found = routes.find(target.substr(0, target.find('?')));
            }
            if (found == routes.end()) {
                const auto path = target.substr(0, target.find('?'));
                found = routes.find(path.substr(0, path.rfind('/') + 1) + "*");
            }
            if (found == routes.end()) {
                return not_found;
            }
            auto& route = found->second;
            if (!route.queued.empty()) {
                auto reply = std::move(route.queued.front());
                route.queued.pop_front();
                return reply;
            }
            if (!route.handler) {
                return route.standing ? route.standing : not_found;
            }
            // The shared copy keeps the handler alive while it runs, even if it replaces its own
            // route.
            handler = route.handler;
        }
        // Outside the lock: the handler may script the server itself.
        try {
            return std::make_shared<const Reply>((*handler)(request));
        } catch (const std::exception& e) {
            return std::make_shared<const Reply>(Reply::text(e.what(), 500));
        }
    }

    // on_request runs after the lock is released, so it may call the server's own methods; the
    // mutex is not recursive.
    void record(const RecordedRequest& request) {
        if (options.keep_records) {
            const std::lock_guard lock(mutex);
            recorded.push_back(request);
        }
        if (options.on_request) {
            options.on_request(request);
        }
    }

    // Only on the server's thread.
    void abort_connections() {
        for (const auto& weak : connections) {
            if (const auto connection = weak.lock()) {
                connection->abort();
            }
        }
        connections.clear();
    }

    asio::any_io_executor executor;
    asio::ssl::context tls;
    asio::ip::tcp::acceptor acceptor;
    Options options;
    std::uint16_t port = 0;

    mutable std::mutex mutex;
    std::map<std::string, Route, std::less<>> routes;
    std::vector<RecordedRequest> recorded;
    std::uint64_t accepted = 0;
    std::atomic<std::uint64_t> endless_sent{0};
    const std::shared_ptr<const Reply> not_found =
        std::make_shared<const Reply>(Reply::text("not found", 404));

    // Only on the server's thread.
    std::list<std::weak_ptr<Connection>> connections;
};

namespace {

using State = WebApiServer::State;

// Waits for a time that never comes, until abort() cancels the timer. The error of that goes into
// ec instead of being thrown, and the callers end the connection afterwards.
asio::awaitable<void> hold(Connection& connection) {
    connection.timer.expires_at(asio::steady_timer::time_point::max());
    error_code ec;
    co_await connection.timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
}

// Waits `period` (nothing when it is zero); false when the connection ended meanwhile.
asio::awaitable<bool> pause(Connection& connection, std::chrono::milliseconds period) {
    if (period.count() <= 0) {
        co_return true;
    }
    connection.timer.expires_after(period);
    error_code ec;
    co_await connection.timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec;
}

// Sends the scripted pieces as they are, with no HTTP head added, pausing between them but not
// before the first. Afterwards it stays silent on the open connection or, with close set, shuts
// TLS down.
asio::awaitable<void> answer_raw(Connection& connection, const Reply& reply) {
    error_code ec;
    for (std::size_t i = 0; i < reply.raw.size(); ++i) {
        if (i > 0 && !co_await pause(connection, reply.trickle)) {
            co_return;
        }
        co_await asio::async_write(connection.stream, asio::buffer(reply.raw[i]),
                                   asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            co_return;
        }
    }
    if (!reply.close) {
        co_await hold(connection);
        co_return;
    }
    // The client gets one second to return its close_notify; abort() then closes the socket
    // whether it did or not.
    beast::get_lowest_layer(connection.stream).expires_after(std::chrono::seconds(1));
    co_await connection.stream.async_shutdown(asio::redirect_error(asio::use_awaitable, ec));
    connection.abort();
}

// Writes the reply; false when the connection is to end afterwards.
asio::awaitable<bool> answer(State& state, Connection& connection, const Reply& reply,
                             bool request_keeps_alive) {
    auto& stream = connection.stream;
    error_code ec;
    // The delay comes before the choice of action, so it also postpones a hang, a drop or raw
    // pieces.
    if (reply.delay.count() > 0) {
        connection.timer.expires_after(reply.delay);
        co_await connection.timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            co_return false;
        }
    }
    switch (reply.action) {
    case Reply::Action::hang:
        co_await hold(connection);
        co_return false;
    case Reply::Action::drop:
        connection.abort();
        co_return false;
    case Reply::Action::raw:
        co_await answer_raw(connection, reply);
        co_return false;
    case Reply::Action::answer:
        break;
    }

    http::response<http::empty_body> head(static_cast<http::status>(reply.status), 11);
    if (reply.framing == Reply::Framing::content_length) {
        head.content_length(reply.body.size());
    } else if (reply.framing == Reply::Framing::chunked) {
        head.chunked(true);
    }
    // A body without length or chunks ends with the connection.
    const bool body_to_eof = reply.framing == Reply::Framing::none && (!reply.body.empty() || reply.endless);
    // Keeping the connection needs the client's wish, no scripted close and a body whose end the
    // client can tell.
    const bool keep_alive = request_keeps_alive && !reply.close && !body_to_eof;
    head.keep_alive(keep_alive);
    // Set after the computed fields, so a scripted field replaces one of the same name, for
    // instance a Content-Length that differs from the body.
    for (const auto& [name, value] : reply.fields) {
        head.set(name, value);
    }
    http::response_serializer<http::empty_body> serializer(head);
    co_await http::async_write_header(stream, serializer, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return false;
    }

    if (reply.endless) {
        // A piece is 64 KiB of filler unless the reply has a body, which is then repeated. The
        // loop ends with a failed write: the client closed, the 30 seconds ran out or abort() was
        // called. No closing chunk is sent.
        const std::string piece = reply.body.empty() ? std::string(64 * 1024, 'x') : reply.body;
        const bool chunked = reply.framing == Reply::Framing::chunked;
        while (!ec) {
            // A client that stops reading without closing would hold the loop for ever.
            beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(30));
            if (chunked) {
                co_await asio::async_write(stream, http::make_chunk(asio::buffer(piece)),
                                           asio::redirect_error(asio::use_awaitable, ec));
            } else {
                co_await asio::async_write(stream, asio::buffer(piece),
                                           asio::redirect_error(asio::use_awaitable, ec));
            }
            if (!ec) {
                state.endless_sent += piece.size();
            }
        }
        connection.abort();
        co_return false;
    }
    // stall_after shortens what is sent but not what was announced. With a chunked body of 10
    // bytes, a stall after 6 and chunks of 4, pieces of 4 and 2 go out and the client waits for
    // the rest. A value past the body's end changes nothing.
    const std::size_t to_send = std::min(reply.body.size(), reply.stall_after.value_or(reply.body.size()));
    // At least 1, since a step of 0 would never advance the loops.
    const std::size_t step = std::max<std::size_t>(reply.chunk_size, 1);
    if (reply.framing == Reply::Framing::chunked) {
        for (std::size_t offset = 0; offset < to_send && !ec; offset += step) {
            if (!co_await pause(connection, reply.trickle)) {
                co_return false;
            }
            const auto size = std::min(step, to_send - offset);
            co_await asio::async_write(stream,
                                       http::make_chunk(asio::buffer(reply.body.data() + offset, size)),
                                       asio::redirect_error(asio::use_awaitable, ec));
        }
        // The closing chunk would tell the client that the body is complete, so a stalled reply
        // must leave it out.
        if (!ec && to_send == reply.body.size()) {
            co_await asio::async_write(stream, http::make_chunk_last(),
                                       asio::redirect_error(asio::use_awaitable, ec));
        }
    } else if (reply.trickle.count() > 0) {
        for (std::size_t offset = 0; offset < to_send && !ec; offset += step) {
            if (!co_await pause(connection, reply.trickle)) {
                co_return false;
            }
            co_await asio::async_write(
                stream, asio::buffer(reply.body.data() + offset, std::min(step, to_send - offset)),
                asio::redirect_error(asio::use_awaitable, ec));
        }
    } else if (to_send > 0) {
        co_await asio::async_write(stream, asio::buffer(reply.body.data(), to_send),
                                   asio::redirect_error(asio::use_awaitable, ec));
    }
    if (ec) {
        co_return false;
    }
    if (to_send < reply.body.size()) {
        co_await hold(connection);
        co_return false;
    }
    if (!keep_alive) {
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(1));
        co_await stream.async_shutdown(asio::redirect_error(asio::use_awaitable, ec));
        connection.abort();
        co_return false;
    }
    co_return true;
}

// Runs one connection from the handshake to its end, answering one request after another. Both
// pointers are taken by value, so the coroutine's frame keeps server state and connection alive
// across each wait.
asio::awaitable<void> serve(std::shared_ptr<State> state, std::shared_ptr<Connection> connection) {
    auto& stream = connection->stream;
    error_code ec;
    // A client that connects and stays silent is dropped after this limit. Between requests there
    // is none, hence expires_never() afterwards.
    beast::get_lowest_layer(stream).expires_after(handshake_timeout);
    co_await stream.async_handshake(asio::ssl::stream_base::server,
                                    asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        co_return;
    }
    beast::get_lowest_layer(stream).expires_never();

    // Lives outside the loop because a read may already take in the start of the next request. The
    // parser is made anew, as it handles one message.
    beast::flat_buffer buffer;
    for (;;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(request_body_limit);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
        if (ec == http::error::end_of_stream || ec == asio::error::eof) {
            // The client said goodbye: answer its close_notify.
            beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(1));
            co_await stream.async_shutdown(asio::redirect_error(asio::use_awaitable, ec));
            co_return;
        }
        if (ec) {
            co_return;
        }
        const auto& message = parser.get();
        RecordedRequest request;
        request.connection = connection->id;
        request.method = std::string(message.method_string());
        request.target = std::string(message.target());
        request.body = message.body();
        for (const auto& field : message) {
            request.fields.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        // Recorded before the reply is chosen, so where records are kept, a handler or a client
        // that has its answer finds the request among them.
        state->record(request);

        const auto reply = state->next_reply(request);
        if (!co_await answer(*state, *connection, *reply, message.keep_alive())) {
            co_return;
        }
    }
}

asio::awaitable<void> accept_loop(std::shared_ptr<State> state) {
    for (;;) {
        error_code ec;
        auto socket = co_await state->acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
        // Closing the acceptor in stop() ends the loop here. is_open() is asked too, for an accept
        // that had already finished with a client when the close came.
        if (ec == asio::error::operation_aborted || !state->acceptor.is_open()) {
            co_return;
        }
        if (ec) {
            continue;
        }
        // Replies go out as a header write and body writes: without this, Nagle's algorithm and
        // the client's delayed acknowledgement would hold the body back.
        socket.set_option(asio::ip::tcp::no_delay(true), ec);
        std::uint64_t id = 0;
        {
            const std::lock_guard lock(state->mutex);
            id = ++state->accepted;
        }
        auto connection = std::make_shared<Connection>(id, std::move(socket), state->tls);
        // Ended connections are removed at each accept, so the list does not grow over a long run.
        // The new one is listed before its pointer is moved into serve().
        state->connections.remove_if([](const auto& weak) { return weak.expired(); });
        state->connections.push_back(connection);
        asio::co_spawn(state->executor, serve(state, std::move(connection)), asio::detached);
    }
}

} // namespace

// Names are compared without regard to case, as HTTP wants. The lengths must agree first, or
// "Hostname" would match a search for "Host". A repeated field gives its first value.
std::optional<std::string> RecordedRequest::field(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

WebApiServer::WebApiServer(asio::io_context& context, const CertifiedKey& identity)
    : WebApiServer(context, identity, Options{}) {
}

WebApiServer::WebApiServer(asio::io_context& context, const CertifiedKey& identity, Options options)
    : state(std::make_shared<State>(context, identity, std::move(options))) {
    set_reply(std::string(libquorvel::pong_path), Reply::text(std::string(libquorvel::pong_marker)));
    asio::co_spawn(state->executor, accept_loop(state), asio::detached);
}

WebApiServer::~WebApiServer() {
    stop();
}

std::uint16_t WebApiServer::port() const noexcept {
    return state->port;
}

// A handler on the target is dropped, while replies still queued there are sent before this one.
void WebApiServer::set_reply(const std::string& target, Reply reply) {
    const std::lock_guard lock(state->mutex);
    auto& route = state->routes[target];
    route.standing = std::make_shared<const Reply>(std::move(reply));
    route.handler.reset();
}

void WebApiServer::set_handler(const std::string& target, Handler handler) {
    const std::lock_guard lock(state->mutex);
    auto& route = state->routes[target];
    route.handler = std::make_shared<const Handler>(std::move(handler));
    route.standing.reset();
}

void WebApiServer::queue_reply(const std::string& target, Reply reply) {
    const std::lock_guard lock(state->mutex);
    // An unknown target gets a route, which stays when the queue is used up and then answers 404
    // unless a reply or handler was set, even where a folder route would match.
    state->routes[target].queued.push_back(std::make_shared<const Reply>(std::move(reply)));
}

std::vector<RecordedRequest> WebApiServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->recorded;
}

// Compares the whole target with its query, so "/a?x=1" is not among the requests to "/a".
std::vector<RecordedRequest> WebApiServer::requests_to(std::string_view target) const {
    auto all = requests();
    std::erase_if(all, [&](const RecordedRequest& request) { return request.target != target; });
    return all;
}

std::uint64_t WebApiServer::connections_accepted() const {
    const std::lock_guard lock(state->mutex);
    return state->accepted;
}

std::uint64_t WebApiServer::endless_bytes_sent() const {
    return state->endless_sent.load();
}

// Aborts the open connections but goes on accepting. dispatch() runs this at once on the context's
// thread and otherwise posts it, so the caller may go on before the sockets are closed.
void WebApiServer::close_connections() {
    asio::dispatch(state->executor, [state = state] { state->abort_connections(); });
}

// Closing the acceptor first keeps new connections out while the open ones are aborted. The lambda
// owns the State, since the destructor calls this too and the work may run after the object is
// gone.
void WebApiServer::stop() {
    asio::dispatch(state->executor, [state = state] {
        error_code ec;
        state->acceptor.close(ec);
        state->abort_connections();
    });
}

} // namespace testing_support
