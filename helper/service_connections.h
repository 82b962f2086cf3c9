#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// The capture helper's service loop: every connection is served in a process of its own, so that
// one caller's stalled, frozen or never-reading program, and any lock its conversation holds, holds
// no other caller's. The loop itself only accepts, counts and reaps: nothing a caller sends reaches
// it.
namespace platform {

// How many connections one user's programs may have served at once, and all users' together: the
// bound of their tables, queues, qdiscs and ifb devices too. Counted by the service alone, as it
// accepts.
inline constexpr std::size_t helpers_per_user = 16;
inline constexpr std::size_t helpers_in_all = 128;

struct ServiceLimits {
    // Connections served at once, for one user and in all.
    std::size_t per_user = helpers_per_user;
    std::size_t total = helpers_in_all;
    // How long the connections have to end in order once the service is asked to stop, before
    // they are killed (their records are then undone by the next start).
    std::chrono::milliseconds stop_limit{8000};
};

// Runs in the process made for one connection: serves `socket`, whose caller the kernel says is
// `peer`, and gives the process's exit status.
using ServeConnection = std::function<int(int socket, uid_t peer)>;

// Accepts on `listener` until `stops` (a signal descriptor of the stop signals, SIGCHLD among
// them) reads a stop; then asks every connection's process to stop, waits for them within the
// limit and returns. A caller over the limits is refused with a message saying why.
void serve_connections(int listener, int stops, const ServeConnection& serve,
                       const ServiceLimits& limits = {});

// Tells a caller why it is refused, as the answer to its first message (read first, so that a
// caller still sending finds its socket open), and gives the exit status of a refused connection.
int refuse_connection(int socket, const std::string& why);

} // namespace platform
