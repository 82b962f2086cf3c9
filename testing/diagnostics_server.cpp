/*
 * Accepts the client's diagnostics connections and records what they send, so that a test on
 * another thread can wait for it. A connection passes from greeting to a three-byte answer and on
 * to frames, which are cut out of a growing buffer; options make it stall or close on the way.
 * After construction the sockets and the connection list are handled on the io_context, while the
 * recording is shared with callers under a mutex. The constructor already listens, but clients are
 * served only while some thread runs the context.
 */
#include "testing/diagnostics_server.h"

#include "client/diagnostics/diagnostics_wire.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <future>
#include <mutex>

namespace testing_support {

namespace asio = boost::asio;
using boost::asio::ip::tcp;

// greet reads this as a C string, so the characters behind it have to end with a null.
const char* const diagnostics_prefix = quorvel::diagnostics_greeting_prefix.data();

namespace {

// Digits before the first "|": a frame's length. No frame of the client comes near this.
constexpr std::size_t longest_frame = 64 * 1024 * 1024;

// Checked before each number conversion because std::stoull itself would accept leading blanks or
// a sign, and would throw on text without digits.
bool all_digits(const std::string& text) {
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Splits "|time|sequence|event|payload" at its first four bars, so the payload may hold bars of
// its own: "|5|1|ev|a|b" gives time 5, sequence 1, event "ev" and payload "a|b". The bytes field
// is left for the caller to fill.
std::optional<DiagnosticsFrame> parse_diagnostics_body(const std::string& body) {
    if (body.empty() || body[0] != '|') {
        return std::nullopt;
    }
    const auto second = body.find('|', 1);
    // A bar that is missing carries npos through to fourth, so one check covers all of them.
    const auto third = second == std::string::npos ? second : body.find('|', second + 1);
    const auto fourth = third == std::string::npos ? third : body.find('|', third + 1);
    if (fourth == std::string::npos) {
        return std::nullopt;
    }
    const std::string time = body.substr(1, second - 1);
    const std::string sequence = body.substr(second + 1, third - second - 1);
    if (!all_digits(time) || !all_digits(sequence)) {
        return std::nullopt;
    }
    DiagnosticsFrame frame;
    frame.time = std::stoll(time);
    frame.sequence = std::stoull(sequence);
    frame.event = body.substr(third + 1, fourth - third - 1);
    frame.payload = body.substr(fourth + 1);
    return frame;
}

// Shared with every pending handler through shared_from_this, so that one completing after the
// server object is gone still finds its state. It therefore has to be made by make_shared, and
// accept cannot be called from its constructor.
struct DiagnosticsServer::State : std::enable_shared_from_this<DiagnosticsServer::State> {
    State(asio::io_context& context, DiagnosticsServerOptions options, FrameHandler on_frame)
        : context(context)
        , options(std::move(options))
        , on_frame(std::move(on_frame))
        , acceptor(context) {}

    struct Connection {
        explicit Connection(asio::io_context& context) : socket(context) {}
        tcp::socket socket;
        std::string buffer;
        std::string greeting;
        std::array<char, 16 * 1024> chunk{};
        std::size_t frames = 0;
        bool stalled = false;
        // Set by resume and never cleared: the connection does not stall again, even if it had not
        // yet stalled at that time. Connections accepted later still do.
        bool resumed = false;
    };

    asio::io_context& context;
    const DiagnosticsServerOptions options;
    const FrameHandler on_frame;
    tcp::acceptor acceptor;
    // Held here too: a stalled connection waits for nothing that would keep it.
    std::vector<std::shared_ptr<Connection>> connections;

    // Guards recorded only; the fields above it are left to the context's handlers.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Recording recorded;

    template <typename Change>
    void record(Change&& change) {
        {
            const std::lock_guard lock(mutex);
            change(recorded);
        }
        // Notified after the lock is released, so a woken waiter does not run straight into the
        // mutex.
        changed.notify_all();
    }

    void accept() {
        auto connection = std::make_shared<Connection>(context);
        acceptor.async_accept(connection->socket, [self = shared_from_this(), connection](auto error) {
            // Closing the acceptor in the destructor also arrives here as an error, and ends the
            // chain of accepts.
            if (error) {
                return;
            }
            self->connections.push_back(connection);
            self->record([](Recording& r) { ++r.accepted; });
            self->greet(connection);
            self->accept();
        });
    }

    void greet(const std::shared_ptr<Connection>& connection) {
        if (!options.greet) {
            read_answer(connection);
            return;
        }
        // Stored in the connection because the buffer must stay valid until the asynchronous write
        // has completed.
        connection->greeting =
            (options.greeting.empty() ? std::string(diagnostics_prefix) + " v1" : options.greeting) + "\n";
        asio::async_write(connection->socket, asio::buffer(connection->greeting),
                          [self = shared_from_this(), connection](auto error, std::size_t) {
                              if (!error) {
                                  self->read_answer(connection);
                              }
                          });
    }

    void read_answer(const std::shared_ptr<Connection>& connection) {
        // Reads exactly the answer; frame bytes sent right behind it stay in the socket for
        // read_frames.
        asio::async_read(connection->socket, asio::dynamic_buffer(connection->buffer),
                         asio::transfer_exactly(3),
                         [self = shared_from_this(), connection](auto error, std::size_t) {
                             if (error) {
                                 self->closed(connection);
                                 return;
                             }
                             std::string answer = connection->buffer.substr(0, 3);
                             connection->buffer.erase(0, 3);
                             self->record([&](Recording& r) { r.answers.push_back(answer); });
                             if (answer != quorvel::diagnostics_accepted_answer) {
                                 self->closed(connection);
                                 return;
                             }
                             self->read_frames(connection);
                         });
    }

    bool stall_now(const Connection& connection) const {
        // With stall_after 0 this holds before the first frame, so the connection stops right
        // after its answer.
        return options.stall_after && !connection.resumed && connection.frames >= *options.stall_after;
    }
    bool close_now(const Connection& connection) const {
        return options.close_after && connection.frames >= *options.close_after;
    }

    // Takes every whole frame out of the buffer; false when the stream is not frames.
    bool take_frames(Connection& connection) {
        while (!stall_now(connection) && !close_now(connection)) {
            std::string& buffer = connection.buffer;
            const auto bar = buffer.find('|');
            if (bar == std::string::npos) {
                // A length may have arrived only in part: "12" waits for more, while "GET" can
                // never become a frame.
                return buffer.empty() || all_digits(buffer);
            }
            const std::string digits = buffer.substr(0, bar);
            // The bound also limits how much the buffer gathers while waiting for one frame.
            if (!all_digits(digits) || std::stoull(digits) > longest_frame) {
                return false;
            }
            const std::size_t length = std::stoull(digits);
            // The length counts from the bar onwards. For "10|5|1|ev|hi" the bar is at 2 and the
            // length 10, so the frame is whole at 12 bytes; one byte fewer and the buffer is kept
            // for the next read.
            if (buffer.size() < bar + length) {
                return true;
            }
            std::optional<DiagnosticsFrame> frame = parse_diagnostics_body(buffer.substr(bar, length));
            if (!frame) {
                return false;
            }
            // The raw frame with its length digits, copied before the erase removes it.
            frame->bytes = buffer.substr(0, bar + length);
            buffer.erase(0, bar + length);
            ++connection.frames;
            if (on_frame) {
                // Called before the frame is moved into the recording, so a waiter that sees the
                // frame there knows the handler has returned.
                on_frame(*frame);
            }
            record([&](Recording& r) { r.frames.push_back(std::move(*frame)); });
        }
        return true;
    }

    void read_frames(const std::shared_ptr<Connection>& connection) {
        // Works off the buffer before reading again, since a resumed connection may still hold
        // whole frames from its last read.
        if (!take_frames(*connection)) {
            record([](Recording& r) { ++r.bad_streams; });
            closed(connection);
            return;
        }
        // Asked before the stall, so closing wins when both limits are reached at the same frame.
        if (close_now(*connection)) {
            closed(connection);
            return;
        }
        if (stall_now(*connection)) {
            // No read is left pending, so the client's data piles up in the kernel's buffers until
            // resume calls read_frames again.
            connection->stalled = true;
            return;
        }
        connection->socket.async_read_some(
            asio::buffer(connection->chunk),
            [self = shared_from_this(), connection](auto error, std::size_t size) {
                if (error) {
                    self->closed(connection);
                    return;
                }
                connection->buffer.append(connection->chunk.data(), size);
                self->read_frames(connection);
            });
    }

    void closed(const std::shared_ptr<Connection>& connection) {
        // Counts a connection once however many paths lead here, and leaves out those the
        // destructor has closed itself.
        if (!connection->socket.is_open()) {
            return;
        }
        boost::system::error_code ignored;
        connection->socket.close(ignored);
        record([](Recording& r) { ++r.closed_connections; });
    }

    void resume() {
        for (const auto& connection : connections) {
            if (!connection->resumed) {
                connection->resumed = true;
                if (connection->stalled) {
                    connection->stalled = false;
                    read_frames(connection);
                }
            }
        }
    }
};

DiagnosticsServer::DiagnosticsServer(asio::io_context& context, DiagnosticsServerOptions options,
                                     FrameHandler on_frame)
    : state(std::make_shared<State>(context, std::move(options), std::move(on_frame))) {
    const tcp::endpoint endpoint(asio::ip::make_address(state->options.address), state->options.port);
    state->acceptor.open(endpoint.protocol());
    state->acceptor.set_option(tcp::acceptor::reuse_address(true));
    if (state->options.stall_after) {
        // A small window lets a stalled reader hold the client back soon.
        state->acceptor.set_option(asio::socket_base::receive_buffer_size(4096));
    }
    state->acceptor.bind(endpoint);
    state->acceptor.listen();
    // Asked of the socket because port 0 lets the system choose one.
    bound_port = state->acceptor.local_endpoint().port();
    // Posted so that accepting starts on the context's thread; clients connecting earlier wait in
    // the listen backlog.
    asio::post(context, [state = state] { state->accept(); });
}

DiagnosticsServer::~DiagnosticsServer() {
    // The context's thread owns the sockets; close them there and wait.
    std::promise<void> done;
    asio::post(state->context, [state = state, &done] {
        boost::system::error_code ignored;
        state->acceptor.close(ignored);
        for (const auto& connection : state->connections) {
            connection->socket.close(ignored);
        }
        state->connections.clear();
        done.set_value();
    });
    // A stopped context would not run the task, and waiting for it would never end. Otherwise
    // another thread must be running the context, or the wait below blocks.
    if (state->context.stopped()) {
        return;
    }
    done.get_future().wait();
}

DiagnosticsServer::Recording DiagnosticsServer::recording() const {
    const std::lock_guard lock(state->mutex);
    return state->recorded;
}

DiagnosticsServer::Recording
DiagnosticsServer::wait_for(const std::function<bool(const Recording&)>& condition) const {
    std::unique_lock lock(state->mutex);
    // Gives up after a minute and answers the recording as it stands, so the caller must check it
    // again. The condition runs with the mutex held and must not call recording(), which would
    // lock it a second time.
    state->changed.wait_for(lock, std::chrono::minutes(1), [&] { return condition(state->recorded); });
    return state->recorded;
}

void DiagnosticsServer::resume() {
    // Posted because connections and their stall flags belong to the context's thread; the call
    // returns before reading has gone on.
    asio::post(state->context, [state = state] { state->resume(); });
}

} // namespace testing_support
