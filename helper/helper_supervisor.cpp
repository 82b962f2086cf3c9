#include "helper/helper_supervisor.h"

#include "platform/owner_lock.h"
#include "platform/translatable.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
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

// A request on the holds channel: 'h' and a name to take, 'r' and a name to let go. The answer to
// a take is empty when held, otherwise why not.
constexpr std::size_t hold_message_size = 512;

// The owner locks the supervisor holds for its server, by name.
using Holds = std::map<std::string, OwnerLock>;

void answer_holds(int channel, Holds& holds) {
    std::array<char, hold_message_size> message{};
    const ssize_t got = ::recv(channel, message.data(), message.size(), MSG_DONTWAIT);
    if (got < 1) {
        return;
    }
    const std::string name(message.data() + 1, std::size_t(got - 1));
    if (message[0] == 'r') {
        holds.erase(name);
        return;
    }
    std::string why;
    if (!holds.contains(name)) {
        if (auto lock = OwnerLock::take(name, &why)) {
            holds.emplace(name, std::move(*lock));
        }
    }
    (void)::send(channel, why.data(), why.size(), MSG_NOSIGNAL);
}

// Waits for `server` to end, and ends it when it keeps us waiting: its exit status. Meanwhile it
// takes and lets go of the locks the server asks for on `channel`.
int watch_server(pid_t server, int program_socket, int signals, int channel, Holds& holds,
                 std::chrono::milliseconds grace) {
    std::optional<Clock::time_point> deadline;
    bool killed = false;
    pollfd watched[3]{{signals, POLLIN, 0}, {program_socket, POLLRDHUP, 0}, {channel, POLLIN, 0}};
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
        const int ready = ::poll(watched, 3, timeout);
        if (ready < 0 && errno != EINTR) {
            // Nothing left to watch with: only the server's end is waited for.
            watched[0].fd = -1;
            watched[1].fd = -1;
            watched[2].fd = -1;
            continue;
        }
        if ((watched[2].revents & POLLIN) != 0) {
            answer_holds(channel, holds);
        } else if ((watched[2].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            watched[2].fd = -1; // the server has ended, or closed it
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

int split_off_supervisor(HelperRecord& record, int program_socket, const SupervisorUndo& undo,
                         std::chrono::milliseconds grace) {
    int channel[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, channel) != 0) {
        channel[0] = channel[1] = -1;
    }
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
        if (channel[1] >= 0) {
            ::close(channel[1]);
        }
        if (server < 0 && channel[0] >= 0) {
            ::close(channel[0]);
            channel[0] = -1;
        }
        return channel[0];
    }
    if (channel[0] >= 0) {
        ::close(channel[0]);
    }
    const int signals = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    Holds holds;
    const int status = watch_server(server, program_socket, signals, channel[1], holds, grace);
    // Held until the undoing is done: the program sees its helper gone only then.
    if (record.exists()) {
        std::set<std::string> held;
        for (const auto& [name, lock] : holds) {
            held.insert(name);
        }
        if (const auto changes = record.read(); changes && undo(*changes, held).empty()) {
            record.remove();
        }
    }
    // The holds go with this process, after the undo.
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

std::variant<std::shared_ptr<void>, std::string> held_by_supervisor(int holds, const std::string& name) {
    if (holds < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper has no supervisor to hold \"%1\""),
                      {name});
    }
    if (name.empty() || name.size() + 1 > hold_message_size) {
        return filled(QUORVEL_TRANSLATABLE("platform", "no lock may be named \"%1\""), {name});
    }
    const std::string take = "h" + name;
    if (::send(holds, take.data(), take.size(), MSG_NOSIGNAL) != ssize_t(take.size())) {
        return std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper's supervisor has ended"));
    }
    // The supervisor answers at once, between watching the server and the program.
    pollfd answer{holds, POLLIN, 0};
    std::array<char, hold_message_size> why{};
    const ssize_t got = ::poll(&answer, 1, 10'000) == 1 ? ::recv(holds, why.data(), why.size(), 0) : -1;
    if (got < 0) {
        return std::string(
            QUORVEL_TRANSLATABLE("platform", "the capture helper's supervisor did not answer"));
    }
    if (got > 0) {
        return std::string(why.data(), std::size_t(got));
    }
    return std::shared_ptr<void>(nullptr, [holds, let_go = "r" + name](void*) {
        (void)::send(holds, let_go.data(), let_go.size(), MSG_NOSIGNAL);
    });
}

} // namespace platform
