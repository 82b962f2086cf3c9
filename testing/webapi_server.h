#pragma once

#include "testing/test_pki.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// What the stand-in answers to one request.
struct Reply {
    enum class Action {
        answer, // send the response below
        hang,   // read the request and never answer
        drop,   // close the connection without answering
        raw,    // send `raw` as it stands, for what a well-formed response cannot show
    };
    enum class Framing {
        content_length,
        chunked,
        none, // neither a length nor chunks: the body, if any, runs to the end of the connection
    };

    Action action = Action::answer;
    unsigned status = 200;
    std::string body;
    Framing framing = Framing::content_length;
    // The size of each chunk, and of each piece of a trickled body.
    std::size_t chunk_size = 1000;
    // Waits this long before each piece of the body, as a server trickling its answer does.
    std::chrono::milliseconds trickle{0};
    // Extra fields, written after the framing fields (so they may replace them).
    std::vector<std::pair<std::string, std::string>> fields;
    // Answers with "Connection: close" and closes the connection afterwards.
    bool close = false;
    // Waits this long after the request before answering.
    std::chrono::milliseconds delay{0};
    // Sends only this many body bytes, then holds the connection open without a word.
    std::optional<std::size_t> stall_after;
    // Sends the body (64 KiB of filler when empty) over and over until the client goes: a server
    // streaming without end. Chunked or to the end of the connection, as `framing` says.
    bool endless = false;
    // For Action::raw: the response's bytes, each piece in a write of its own with `trickle`
    // before every piece but the first. Afterwards the connection closes when `close` is set and
    // is held open without a word otherwise.
    std::vector<std::string> raw;

    static Reply text(std::string body, unsigned status = 200) {
        Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    static Reply bytes(std::vector<std::string> pieces, bool close_after = true) {
        Reply reply;
        reply.action = Action::raw;
        reply.raw = std::move(pieces);
        reply.close = close_after;
        return reply;
    }
    static Reply of(Action action) {
        Reply reply;
        reply.action = action;
        return reply;
    }
};

// One request as the stand-in received it.
struct RecordedRequest {
    // Connections are numbered from 1 in the order the server accepted them.
    std::uint64_t connection = 0;
    std::string method;
    std::string target;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;

    // The value of the first field of that name (any case), or none.
    [[nodiscard]] std::optional<std::string> field(std::string_view name) const;
};

// A local HTTPS stand-in of the service's web API on loopback: keep-alive connections, a scripted
// reply per route and a record of every request. It runs on the I/O context it is given, in the
// test's own thread or on an IoThread; the scripting functions may be called from any thread.
// The pong of the endpoint check answers from the start.
class WebApiServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        std::uint16_t port = 0; // 0: any free port
        bool keep_records = true;
        // Called on the server's thread for each request, after it is recorded.
        std::function<void(const RecordedRequest&)> on_request;
    };

    WebApiServer(boost::asio::io_context& context, const CertifiedKey& identity);
    WebApiServer(boost::asio::io_context& context, const CertifiedKey& identity, Options options);
    // Stops the server; its connections end the next time the context runs. The server must go
    // before its I/O context does.
    ~WebApiServer();

    WebApiServer(const WebApiServer&) = delete;
    WebApiServer& operator=(const WebApiServer&) = delete;

    [[nodiscard]] std::uint16_t port() const noexcept;

    // Every later request to `target` (the whole target, or its path when no route has the
    // whole target) gets this reply. A target "/folder/*" stands for every path directly in that
    // folder that has no route of its own. Unscripted targets get 404.
    void set_reply(const std::string& target, Reply reply);
    // The next request to `target` only gets this reply; queued replies go before the set one.
    void queue_reply(const std::string& target, Reply reply);
    // Every later request to `target` is answered with what the handler makes of it, on the
    // server's thread; queued replies still go first. Replaces the set reply, and set_reply
    // replaces the handler. A handler that throws gets the request a 500 with the message.
    using Handler = std::function<Reply(const RecordedRequest&)>;
    void set_handler(const std::string& target, Handler handler);

    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    [[nodiscard]] std::vector<RecordedRequest> requests_to(std::string_view target) const;
    [[nodiscard]] std::uint64_t connections_accepted() const;
    // The body bytes that endless replies have written so far: how much a client that should
    // have cut such a reply off took in before it did.
    [[nodiscard]] std::uint64_t endless_bytes_sent() const;

    // Closes every open connection without a word, as a server dropping idle keep-alive
    // connections does.
    void close_connections();
    // Stops accepting and closes every connection.
    void stop();

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace testing_support
