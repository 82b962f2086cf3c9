#include "helper/service_connections.h"

#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <map>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How long a refused socket is kept for what its caller still sends, once it was told why.
constexpr auto refusal_linger = std::chrono::milliseconds(2000);

std::vector<std::uint8_t> refusal_message(const std::string& why) {
    return HelperWriter(HelperMessage::refused, 0).text(why.substr(0, capture_helper_text_limit)).finish();
}

// Reads and drops what the caller sent so far (a passed descriptor is closed with it): true when
// the caller is gone. A socket closed with unread messages in it would reset the caller's end, and
// its first read would be that reset rather than the refusal.
bool drain(int socket) {
    std::array<std::uint8_t, 256> dropped{};
    for (;;) {
        const ssize_t got = ::recv(socket, dropped.data(), dropped.size(), MSG_TRUNC | MSG_DONTWAIT);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            return errno != EAGAIN && errno != EINTR;
        }
    }
}

// The refusal goes at once, into an empty socket, and the end of the conversation after it: the
// caller reads why, then the end. Its own messages are still taken (drained) until it closes.
void tell_refusal(int socket, const std::string& why) {
    const auto message = refusal_message(why);
    (void)::send(socket, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)::shutdown(socket, SHUT_WR);
}

struct Lingering {
    int socket = -1;
    Clock::time_point deadline;
};

// Refused by the loop itself, which never waits for a caller: the socket is kept among `lingering`
// until its caller closes it or the linger ends, and drained meanwhile.
void refuse_at_once(int socket, const std::string& why, std::vector<Lingering>& lingering, std::size_t most) {
    tell_refusal(socket, why);
    if (drain(socket) || lingering.size() >= most) {
        ::close(socket);
        return;
    }
    lingering.push_back({socket, Clock::now() + refusal_linger});
}

// Closes the lingering sockets whose caller went, or whose linger ended, drained first.
void end_lingering(std::vector<Lingering>& lingering) {
    const auto now = Clock::now();
    std::erase_if(lingering, [now](const Lingering& each) {
        if (drain(each.socket) || now >= each.deadline) {
            (void)drain(each.socket);
            ::close(each.socket);
            return true;
        }
        return false;
    });
}

void reap(std::map<pid_t, uid_t>& connections) {
    for (;;) {
        const pid_t ended = ::waitpid(-1, nullptr, WNOHANG);
        if (ended <= 0) {
            return;
        }
        connections.erase(ended);
    }
}

std::size_t served_for(const std::map<pid_t, uid_t>& connections, uid_t user) {
    std::size_t count = 0;
    for (const auto& [process, peer] : connections) {
        count += peer == user ? 1 : 0;
    }
    return count;
}

// Why a connection of `user` would be one too many; empty when it may be served.
std::string over_bounds(const std::map<pid_t, uid_t>& connections, uid_t user, const ServiceLimits& limits) {
    if (connections.size() >= limits.total) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper already serves %1 connections, the most it serves "
                                      "at once: start Quorvel again later"),
                      {std::to_string(limits.total)});
    }
    if (served_for(connections, user) >= limits.per_user) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "user %1 already runs %2 capture helpers, the most one user may at "
                                      "once: end another Quorvel first"),
                      {std::to_string(user), std::to_string(limits.per_user)});
    }
    return {};
}

struct Waiting {
    int socket = -1;
    uid_t peer = 0;
    Clock::time_point deadline;
};

// How long a caller over a bound waits for a connection to end before it is refused.
constexpr auto bound_wait = std::chrono::milliseconds(200);

// Starts the connection's process; false when it could not, and `socket` was told why.
bool start_connection(int socket, uid_t peer, const ServeConnection& serve,
                      std::map<pid_t, uid_t>& connections) {
    const pid_t service = ::getpid();
    const pid_t process = ::fork();
    if (process < 0) {
        tell_refusal(socket, QUORVEL_TRANSLATABLE("platform",
                                                  "the capture helper cannot serve another connection now: "
                                                  "start Quorvel again later"));
        return false;
    }
    if (process > 0) {
        connections.emplace(process, peer);
        return true;
    }
    // A service killed outright takes its connections with it: what they changed is undone by its
    // next start, before it serves anyone, not by processes left serving on their own.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != service) {
        ::_exit(EXIT_FAILURE);
    }
    // Its own caller's socket alone: not the listener, the signals, nor any other caller's
    // socket, waiting or refused, which would stay open as long as this connection lives.
    ::close_range(STDERR_FILENO + 1, unsigned(socket) - 1, 0);
    ::close_range(unsigned(socket) + 1, ~0U, 0);
    ::_exit(serve(socket, peer));
}

void stop_all(std::map<pid_t, uid_t>& connections, std::chrono::milliseconds limit) {
    for (const auto& [process, peer] : connections) {
        (void)::kill(process, SIGTERM);
    }
    const auto deadline = Clock::now() + limit;
    while (!connections.empty() && Clock::now() < deadline) {
        reap(connections);
        ::usleep(10'000);
    }
    for (const auto& [process, peer] : connections) {
        (void)::kill(process, SIGKILL);
    }
    for (const auto& [process, peer] : connections) {
        (void)::waitpid(process, nullptr, 0);
    }
    connections.clear();
}

} // namespace

int refuse_connection(int socket, const std::string& why) {
    if (!drain(socket)) {
        tell_refusal(socket, why);
        const auto deadline = Clock::now() + refusal_linger;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd readable{socket, POLLIN, 0};
            if (left <= 0 || ::poll(&readable, 1, int(left)) < 0 || drain(socket)) {
                break;
            }
        }
    }
    return EXIT_FAILURE;
}

void serve_connections(int listener, int stops, const ServeConnection& serve, const ServiceLimits& limits) {
    std::map<pid_t, uid_t> connections;
    // Callers over a bound, kept a moment: a program that just closed a connection sees its end
    // before the service has reaped the connection's process.
    std::deque<Waiting> waiting;
    std::vector<Lingering> lingering;
    const auto refuse = [&](int socket, const std::string& why) {
        refuse_at_once(socket, why, lingering, limits.total);
    };
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign({{stops, POLLIN, 0}, {listener, POLLIN, 0}});
        for (const auto& each : lingering) {
            watched.push_back({each.socket, POLLIN, 0});
        }
        auto next = Clock::time_point::max();
        if (!waiting.empty()) {
            next = waiting.front().deadline;
        }
        for (const auto& each : lingering) {
            next = std::min(next, each.deadline);
        }
        int timeout = -1;
        if (next != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            timeout = int(std::max<decltype(left)>(left, 0));
        }
        if (::poll(watched.data(), watched.size(), timeout) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (::read(stops, &info, sizeof info) == ssize_t(sizeof info) && info.ssi_signo != SIGCHLD) {
                break;
            }
        }
        end_lingering(lingering);
        reap(connections);
        // The waiting callers in the order they came, each started once the bounds allow it, or
        // told why not at its deadline.
        for (std::size_t left = waiting.size(); left > 0; --left) {
            Waiting caller = waiting.front();
            waiting.pop_front();
            if (auto why = over_bounds(connections, caller.peer, limits); why.empty()) {
                if (!start_connection(caller.socket, caller.peer, serve, connections)) {
                    (void)drain(caller.socket);
                }
                ::close(caller.socket);
            } else if (Clock::now() >= caller.deadline) {
                refuse(caller.socket, why);
            } else {
                waiting.push_back(caller);
            }
        }
        if ((watched[1].revents & POLLIN) == 0) {
            continue;
        }
        const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            continue; // a caller gone before it was taken, or no descriptor to spare now
        }
        ucred peer{};
        socklen_t length = sizeof peer;
        if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) {
            refuse(socket,
                   QUORVEL_TRANSLATABLE("platform", "the capture helper cannot tell who the caller is"));
        } else if (over_bounds(connections, peer.uid, limits).empty()) {
            if (!start_connection(socket, peer.uid, serve, connections)) {
                (void)drain(socket);
            }
            ::close(socket);
        } else if (waiting.size() < limits.total) {
            waiting.push_back({socket, peer.uid, Clock::now() + bound_wait});
        } else {
            refuse(socket, over_bounds(connections, peer.uid, limits));
        }
    }
    for (const auto& caller : waiting) {
        ::close(caller.socket);
    }
    for (const auto& each : lingering) {
        (void)drain(each.socket);
        ::close(each.socket);
    }
    stop_all(connections, limits.stop_limit);
}

} // namespace platform
