/*
 * Turns termination signals into bytes on a non-blocking pipe. The handler finds the write end
 * through a process-wide atomic, which install() claims before it sets a handler and the
 * destructor gives up only after the default actions are back. The event loop waits on the read
 * end and calls take() to learn which signal came.
 */
#include "platform/termination_signals.h"

#include "platform/error_text.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// SIGQUIT's default would end the program as a crash does, leaving what it changed.
constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The handler has no other way to its pipe: a process-wide descriptor, -1 while none is installed.
std::atomic<int>& signal_pipe() noexcept {
    static std::atomic<int> write_end{-1};
    return write_end;
}

void set_default_actions() noexcept {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int number : handled) {
        ::sigaction(number, &fallback, nullptr);
    }
}

// errno is put back at the end because the interrupted code may be just about to read it after a
// failed call of its own.
extern "C" void on_termination_signal(int number) {
    const int saved = errno;
    // Async-signal-safe only: the stop itself runs on the event loop.
    set_default_actions();
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(signal_pipe().load(), &byte, 1);
    errno = saved;
}

} // namespace

std::optional<TerminationSignals> TerminationSignals::install(std::string* error) noexcept {
    const auto fail = [error](const char* why) {
        tell_error(error, why);
        return std::nullopt;
    };
    // Non-blocking at both ends: the handler's write cannot hang on a full pipe, and take() can
    // read until nothing is left.
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return fail(platform::system_error_words(errno));
    }
    int none = -1;
    // Only a slot holding -1 is claimed, so a second object fails here without disturbing the
    // first.
    if (!signal_pipe().compare_exchange_strong(none, ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        return fail(QUORVEL_TRANSLATABLE("platform", "the termination signals are already taken"));
    }
    // From here the object owns both ends and the slot: a failing sigaction below returns through
    // its destructor, which undoes the handlers already set.
    TerminationSignals signals(ends[0], ends[1]);
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    // Each of the four is held back while the handler runs, so a second one takes effect only
    // after the byte is written.
    for (const int number : handled) {
        sigaddset(&action.sa_mask, number);
    }
    // Interrupted system calls go on: the program learns of the signal from the pipe alone.
    action.sa_flags = SA_RESTART;
    for (const int number : handled) {
        if (::sigaction(number, &action, nullptr) != 0) {
            return fail(platform::system_error_words(errno));
        }
    }
    return signals;
}

// The moved-from object is left with -1, which makes its destructor do nothing.
TerminationSignals::TerminationSignals(TerminationSignals&& other) noexcept
    : read_end(std::exchange(other.read_end, -1))
    , write_end(std::exchange(other.write_end, -1)) {
}

TerminationSignals::~TerminationSignals() {
    if (write_end < 0) {
        return;
    }
    // The order matters: were the pipe closed first, a signal arriving in between would write to a
    // closed or reused descriptor.
    set_default_actions();
    signal_pipe().store(-1);
    ::close(read_end);
    ::close(write_end);
}

// Empties the pipe but keeps only the first byte. The loop goes on after an interrupted read and
// ends when the pipe has nothing more.
int TerminationSignals::take() noexcept {
    int first = 0;
    unsigned char bytes[16];
    ssize_t got = 0;
    while ((got = ::read(read_end, bytes, sizeof bytes)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0 && first == 0) {
            first = bytes[0];
        }
    }
    return first;
}

std::string termination_signal_name(int number) {
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    case SIGQUIT:
        return "SIGQUIT";
    default:
        return filled(QUORVEL_TRANSLATABLE("platform", "signal %1"), {std::to_string(number)});
    }
}

} // namespace platform
