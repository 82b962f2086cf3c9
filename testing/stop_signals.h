#pragma once

#include <csignal>
#include <sys/signalfd.h>

namespace testing_support {

// SIGINT and SIGTERM as a descriptor to poll, so that a stand-in stopped by them ends the way it
// ends by itself (reporting what it measured, running its destructors); -1 when refused. Call it
// before any thread starts: every thread inherits the block.
inline int stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (::sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) {
        return -1;
    }
    return ::signalfd(-1, &signals, SFD_CLOEXEC);
}

} // namespace testing_support
