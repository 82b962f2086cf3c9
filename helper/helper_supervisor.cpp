#include "helper/helper_supervisor.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until `deadline` for poll: -1 without one.
int wait_time(const std::optional<Clock::time_point>& deadline) {
    if (!deadline) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for `server` to end, and ends it when it keeps us waiting: its exit status.
int watch_server(pid_t server, int program_socket, int signals, std::chrono::milliseconds grace) {
    std::optional<Clock::time_point> deadline;
    bool killed = false;
    pollfd watched[2]{{signals, POLLIN, 0}, {program_socket, POLLRDHUP, 0}};
    for (;;) {
        int status = 0;
        if (::waitpid(server, &status, WNOHANG) == server) {
            return status;
        }
        if (deadline && !killed && Clock::now() >= *deadline) {
            // Stopped or stuck, it would hold what it made for good; SIGKILL ends even a stopped
            // process.
            (void)::kill(server, SIGKILL);
            killed = true;
        }
        int timeout = killed ? -1 : wait_time(deadline);
        if (watched[0].fd < 0 && (timeout < 0 || timeout > 100)) {
            // Without the signals' descriptor the server's end is looked for now and then.
            timeout = 100;
        }
        const int ready = ::poll(watched, 2, timeout);
        if (ready < 0 && errno != EINTR) {
            // Nothing left to watch with: only the server's end is waited for.
            watched[0].fd = -1;
            watched[1].fd = -1;
            continue;
        }
        if ((watched[1].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0) {
            // The program has left: the server sees it too and has its grace to end.
            watched[1].fd = -1;
            deadline = deadline.value_or(Clock::now() + grace);
        }
        if ((watched[0].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (::read(signals, &info, sizeof info) == ssize_t(sizeof info) && info.ssi_signo != SIGCHLD) {
                (void)::kill(server, SIGTERM);
                deadline = deadline.value_or(Clock::now() + grace);
            }
        }
    }
}

} // namespace

void split_off_supervisor(HelperRecord& record, int program_socket, const RecordUndo& undo,
                          std::chrono::milliseconds grace) {
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&watched, signal);
    }
    // Blocked before the fork: a server that ends at once is still seen.
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &watched, &before);
    const pid_t supervisor = ::getpid();
    const pid_t server = ::fork();
    if (server <= 0) {
        if (server == 0) {
            // The supervisor's end is a stop asked; one that ended before this line is seen too.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != supervisor) {
                ::raise(SIGTERM);
            }
        }
        // No fork, no supervisor: the next start undoes what this one leaves.
        sigset_t child = before;
        sigdelset(&child, SIGCHLD);
        ::pthread_sigmask(SIG_SETMASK, &child, nullptr);
        return;
    }
    const int signals = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    const int status = watch_server(server, program_socket, signals, grace);
    // Held until the undoing is done: the program sees its helper gone only then.
    if (record.exists()) {
        if (const auto changes = record.read(); changes && undo(*changes).empty()) {
            record.remove();
        }
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

} // namespace platform
