/*
 * Opens a TCP connection to a diagnostics server, agrees on the protocol and then streams queued
 * frames to it. attempt() resolves, connects, checks whose server it reached and reads the
 * greeting, driving the io_context on the calling thread through run_step(), which puts a time
 * limit on each asynchronous step. After the handshake it hands the socket to a send thread, which
 * shares only mutex-guarded state with the producers. cancel() ends an attempt from another
 * thread; close() ends the streaming and joins the send thread, which has to happen before a
 * further attempt starts a new one.
 */
#include "client/diagnostics/diagnostics_link.h"

#include "client/app/log.h"
#include "client/diagnostics/diagnostics_wire.h"

#include <QtGlobal>
#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

namespace quorvel {

namespace asio = boost::asio;
using boost::asio::ip::tcp;

namespace {

std::int64_t system_milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Rounds to the nearest tenth of a second and drops a zero tenth: 5000 ms gives 50 tenths and "5
// s", 1250 ms gives 13 and "1.3 s".
std::string seconds_text(std::chrono::milliseconds limit) {
    const auto tenths = (limit.count() + 50) / 100;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + " s";
}

platform::ListenerOwner system_listener_owner(const boost::asio::ip::address& address, std::uint16_t port) {
    return platform::tcp_listener_owner(address, port);
}

// Empty when the server may be sent to.
std::string listener_refusal(platform::ListenerOwner owner, std::uint16_t port) {
    switch (owner) {
    case platform::ListenerOwner::own:
        return {};
    case platform::ListenerOwner::other:
        return "The diagnostics server on port " + std::to_string(port) +
               " of this machine belongs to another user: nothing is sent to it";
    case platform::ListenerOwner::none:
    case platform::ListenerOwner::unknown:
        break;
    }
    return "Cannot tell which user the diagnostics server on port " + std::to_string(port) +
           " of this machine belongs to: nothing is sent to it";
}

} // namespace

DiagnosticsLink::DiagnosticsLink(Clock clock, FailureHandler on_write_failure)
    : clock(clock ? std::move(clock) : Clock(&system_milliseconds))
    , on_write_failure(std::move(on_write_failure))
    , listener_check(&system_listener_owner) {
}

DiagnosticsLink::~DiagnosticsLink() {
    close();
}

// Can run with nothing connected or a second time: it then finds no socket and no joinable thread.
// It must not be called from on_write_failure, since the send thread would be joining itself.
void DiagnosticsLink::close() {
    {
        const std::lock_guard lock(mutex);
        running = false;
        if (socket) {
            // A server that stopped reading leaves the send thread blocked in its write.
            boost::system::error_code ignored;
            socket->shutdown(tcp::socket::shutdown_both, ignored);
        }
    }
    wake.notify_all();
    // The send thread uses the socket through a plain pointer without the lock, so the socket is
    // only shut down above and destroyed after the join.
    if (sender.joinable()) {
        sender.join();
    }
    const std::lock_guard lock(mutex);
    if (socket) {
        boost::system::error_code ignored;
        socket->close(ignored);
        socket.reset();
    }
    queue.clear();
}

// Runs one asynchronous step to its end: `start` launches it with a completion handler while a
// timer runs beside it. Completion cancels the timer; expiry aborts the attempt's operations.
// run() returns only when both handlers have run, so they may hold references to the locals here.
template <typename Start>
boost::system::error_code DiagnosticsLink::run_step(Start&& start, std::chrono::milliseconds limit) {
    boost::system::error_code result = asio::error::would_block;
    bool timed_out = false;
    attempt_timer->expires_after(limit);
    attempt_timer->async_wait([&](const boost::system::error_code& error) {
        if (!error) {
            timed_out = true;
            abort_operations();
        }
    });
    start([&](const boost::system::error_code& error) {
        result = error;
        attempt_timer->cancel();
    });
    // A context that ran out of work stays stopped, and without this restart run() would return at
    // once for the next step.
    context.restart();
    context.run();
    // An aborted step reports operation_aborted whatever the reason, so the cause is taken from
    // the flags, and a cancellation wins over a timeout.
    if (cancelled) {
        return asio::error::operation_aborted;
    }
    if (timed_out) {
        return asio::error::timed_out;
    }
    return result;
}

void DiagnosticsLink::abort_operations() noexcept {
    boost::system::error_code ignored;
    if (attempt_resolver != nullptr) {
        attempt_resolver->cancel();
    }
    if (attempt_socket != nullptr) {
        attempt_socket->close(ignored);
    }
    if (attempt_timer != nullptr) {
        attempt_timer->cancel();
    }
}

void DiagnosticsLink::cancel() {
    cancelled = true;
    // Whatever the attempt waits for is closed on the thread that runs it.
    asio::post(context, [this] { abort_operations(); });
}

DiagnosticsAttempt DiagnosticsLink::attempt(const std::string& host, const std::string& port,
                                            const DiagnosticsLimits& limits) {
    DiagnosticsAttempt outcome;
    if (connected()) {
        outcome.connected = true;
        return outcome;
    }
    if (cancelled) {
        outcome.error = "Unknown error occurred";
        return outcome;
    }
    tcp::resolver resolver(context);
    auto stream = std::make_unique<tcp::socket>(context);
    asio::steady_timer timer(context);
    attempt_resolver = &resolver;
    attempt_socket = stream.get();
    attempt_timer = &timer;
    // The pointers lead to objects of this call, so each return has to clear them. Declared after
    // the resolver and the timer, this is destroyed before them.
    struct Forget {
        DiagnosticsLink& link;
        ~Forget() {
            link.attempt_resolver = nullptr;
            link.attempt_socket = nullptr;
            link.attempt_timer = nullptr;
        }
    } forget{*this};

    const auto fail = [&](const std::string& description) {
        log_error("Diagnostics connect error: " + description);
        outcome.error = description;
        boost::system::error_code ignored;
        stream->close(ignored);
        return outcome;
    };
    const auto describe = [&](const boost::system::error_code& error, const char* waiting_for,
                              std::chrono::milliseconds limit) {
        if (error == asio::error::timed_out) {
            return std::string("No ") + waiting_for + " from the diagnostics server within " +
                   seconds_text(limit);
        }
        if (error == asio::error::operation_aborted) {
            return std::string("Cancelled");
        }
        return error.message();
    };

    // Resolution and connection share one limit, as the user waits for both.
    const auto connect_started = std::chrono::steady_clock::now();
    tcp::resolver::results_type endpoints;
    auto error = run_step(
        [&](auto done) {
            resolver.async_resolve(
                tcp::v4(), host, port, tcp::resolver::flags(),
                [&endpoints, done](const boost::system::error_code& e, tcp::resolver::results_type results) {
                    endpoints = std::move(results);
                    done(e);
                });
        },
        limits.connect);
    if (!error) {
        // With a limit of 5000 ms and 4200 ms spent on the name, 800 ms remain for connecting; a
        // limit already used up still leaves 1 ms instead of a zero or negative wait.
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - connect_started);
        error = run_step(
            [&](auto done) {
                asio::async_connect(
                    *stream, endpoints,
                    [done](const boost::system::error_code& e, const tcp::endpoint&) { done(e); });
            },
            std::max(limits.connect - spent, std::chrono::milliseconds(1)));
    }
    if (error) {
        return fail(describe(error, "connection", limits.connect));
    }
    boost::system::error_code unknown;
    const tcp::endpoint peer = stream->remote_endpoint(unknown);
    // A connection to one of this machine's own addresses arrives from that same address.
    const bool this_machine =
        peer.address().is_loopback() || stream->local_endpoint(unknown).address() == peer.address();
    // Decided before the greeting is read and an answer is written, so a server refused here has
    // been sent no data.
    if (this_machine) {
        const std::string refusal =
            listener_refusal(listener_check(peer.address(), peer.port()), peer.port());
        if (!refusal.empty()) {
            return fail(refusal);
        }
    }
    qDebug("Diagnostics connected, starting handshake");

    std::string received;
    // The buffer may not grow past the limit, so 32 bytes without a newline end the read with
    // not_found instead of collecting input without bound.
    error = run_step(
        [&](auto done) {
            asio::async_read_until(*stream, asio::dynamic_buffer(received, diagnostics_greeting_limit), '\n',
                                   [done](const boost::system::error_code& e, std::size_t) { done(e); });
        },
        limits.greeting);
    if (error == asio::error::not_found) {
        return fail("The diagnostics server's greeting is longer than " +
                    std::to_string(diagnostics_greeting_limit) + " bytes");
    }
    if (error) {
        return fail(describe(error, "greeting", limits.greeting));
    }
    // The line only: what a fast server sent after it does not change the verdict.
    const std::string greeting = received.substr(0, received.find('\n') + 1);
    qDebug("Diagnostics handshake: %s", greeting.c_str());

    const bool valid = is_valid_diagnostics_greeting(greeting);
    boost::system::error_code written;
    asio::write(*stream, asio::buffer(valid ? diagnostics_accepted_answer : diagnostics_refused_answer),
                written);
    if (!valid) {
        log_error("Diagnostics protocol error");
        outcome.error = "A protocol error has occurred. Ensure to use a compatible server";
        boost::system::error_code ignored;
        stream->close(ignored);
        return outcome;
    }
    if (written) {
        return fail(written.message());
    }
    // No run_step() follows, so a cancellation that came after the last one is noticed only here.
    if (cancelled) {
        return fail("Cancelled");
    }
    qDebug("Diagnostics handshake successful");

    outcome.loopback = peer.address().is_loopback();
    outcome.connected = true;
    {
        // `running` has to be true before the thread starts, or send_loop() would return at its
        // first wait.
        const std::lock_guard lock(mutex);
        socket = std::move(stream);
        running = true;
    }
    sender = std::thread([this] { send_loop(); });
    return outcome;
}

bool DiagnosticsLink::connected() const {
    const std::lock_guard lock(mutex);
    return socket != nullptr;
}

bool DiagnosticsLink::queue_event(std::string_view event, std::string_view payload) {
    // The time is read before the lock is taken, so with several producers the sequence numbers,
    // not the times, give the order in the queue.
    const std::int64_t now = clock();
    const std::lock_guard lock(mutex);
    if (!socket) {
        return false;
    }
    // With 512 frames waiting, an event that takes number 600 is dropped and the next one gets
    // 601. The count carries on across connections, as nothing resets it.
    const std::uint64_t number = sequence++;
    if (queue.size() >= queue_limit) {
        return false;
    }
    queue.push_back(diagnostics_frame(now, number, event, payload));
    wake.notify_one();
    return true;
}

std::size_t DiagnosticsLink::waiting_frames() const {
    const std::lock_guard lock(mutex);
    return queue.size();
}

void DiagnosticsLink::send_loop() {
    for (;;) {
        std::string frame;
        tcp::socket* stream = nullptr;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return !queue.empty() || !running; });
            if (!running) {
                return;
            }
            // The frame is moved out so that the blocking write below holds no lock and producers
            // can go on queueing.
            frame = std::move(queue.front());
            queue.pop_front();
            stream = socket.get();
        }
        boost::system::error_code error;
        asio::write(*stream, asio::buffer(frame), error);
        if (!error) {
            continue;
        }
        // The socket leaves the member under the lock and the handler is called after the lock is
        // released, so by then connected() is false and the handler can query the link without a
        // deadlock.
        std::unique_ptr<tcp::socket> dropped;
        bool report = false;
        {
            const std::lock_guard lock(mutex);
            report = running;
            dropped = std::move(socket);
            queue.clear();
        }
        boost::system::error_code ignored;
        dropped->close(ignored);
        // A write cut short by shutting down is no server error.
        if (report && on_write_failure) {
            on_write_failure(error.message());
        }
        return;
    }
}

} // namespace quorvel
