#pragma once

#include <csignal>
#include <cstdint>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

// A `sleep 60` child of the test, ended and reaped with the object whatever the test did.
class SleepingChild {
public:
    SleepingChild() {
        const char* argv[] = {"sleep", "60", nullptr};
        if (::posix_spawnp(&pid, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            pid = -1;
        }
    }
    ~SleepingChild() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    SleepingChild(const SleepingChild&) = delete;
    SleepingChild& operator=(const SleepingChild&) = delete;

    [[nodiscard]] std::uint32_t id() const { return static_cast<std::uint32_t>(pid); }

    pid_t pid = -1; // -1 when it could not be started
};

// The id of a process that has ended: one started and reaped at once.
inline std::uint32_t ended_process_id() {
    const SleepingChild child;
    return child.id();
}

} // namespace testing_support
