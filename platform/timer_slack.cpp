/*
 * Lowers the timer slack of followed games and gives each its former value back. `games` holds the
 * processes to follow whether the switch is on or not, `former` those actually lowered; both are
 * guarded by one mutex. apply(), the game events and the destructor all work through lower() and
 * restore(), which expect that mutex to be held.
 */
#include "platform/timer_slack.h"

#include "platform/file_io.h"
#include "platform/privileges.h"
#include "platform/processes.h"
#include "platform/translatable.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <linux/capability.h>
#include <unistd.h>

namespace platform {

ProcessTimerSlack::ProcessTimerSlack(std::filesystem::path proc_root) : root(std::move(proc_root)) {
}

ProcessTimerSlack::~ProcessTimerSlack() {
    const std::lock_guard lock(mutex);
    while (!former.empty()) {
        (void)restore(former.begin()->first);
    }
}

std::string ProcessTimerSlack::unavailable_reason() const {
    std::error_code error;
    // The error_code form does not throw; a lookup that fails counts as a missing file.
    if (!std::filesystem::exists(root / "self" / "timerslack_ns", error)) {
        return QUORVEL_TRANSLATABLE("platform",
                                    "this kernel does not let a program set another one's timer slack");
    }
    if (!holds_capability(CAP_SYS_NICE)) {
        return QUORVEL_TRANSLATABLE("platform",
                                    "setting a game's timer slack needs the CAP_SYS_NICE capability");
    }
    return {};
}

bool ProcessTimerSlack::applied() const {
    const std::lock_guard lock(mutex);
    return on;
}

bool ProcessTimerSlack::apply(bool apply_on) {
    const std::lock_guard lock(mutex);
    on = apply_on;
    bool changed = true;
    if (on) {
        for (const auto pid : games) {
            // The call stands before `&&`, so one failure does not keep the remaining games from
            // being tried.
            changed = lower(pid) == 0 && changed;
        }
    } else {
        while (!former.empty()) {
            changed = restore(former.begin()->first) == 0 && changed;
        }
    }
    return changed;
}

void ProcessTimerSlack::game_started(std::uint32_t pid) {
    const std::lock_guard lock(mutex);
    // Remembered even while switched off, so that a later apply(true) reaches this game too.
    games.insert(pid);
    if (on) {
        (void)lower(pid);
    }
}

void ProcessTimerSlack::game_ended(std::uint32_t pid) {
    const std::lock_guard lock(mutex);
    games.erase(pid);
    (void)restore(pid);
}

// Takes no lock: it reads only the constant root, and lower() calls it with the mutex already
// held, where locking again would deadlock.
std::optional<std::uint64_t> ProcessTimerSlack::slack_of(std::uint32_t pid) const {
    std::string text;
    if (pid == 0 || read_whole_file(root / std::to_string(pid) / "timerslack_ns", text) != 0) {
        return std::nullopt;
    }
    std::uint64_t slack = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), slack);
    // Text after the digits is allowed, as the kernel ends the value with a newline: "50000\n"
    // gives 50000.
    if (ec != std::errc{} || end == text.data()) {
        return std::nullopt;
    }
    return slack;
}

int ProcessTimerSlack::write_slack(std::uint32_t pid, std::uint64_t slack_ns) const {
    const auto path = root / std::to_string(pid) / "timerslack_ns";
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) {
        return errno;
    }
    const std::string text = std::to_string(slack_ns);
    const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // errno is read before close, which may change it.
    const int error = written ? 0 : errno;
    ::close(file);
    return error;
}

int ProcessTimerSlack::lower(std::uint32_t pid) {
    // A game already lowered must not be read again: its slack is now 1, and storing that would
    // lose the value to give back.
    if (pid == 0 || former.contains(pid)) {
        return 0;
    }
    const auto slack = slack_of(pid);
    const auto owner = ProcessTable(root).owner(pid);
    if (!slack || !owner) {
        return ESRCH;
    }
    if (const int error = write_slack(pid, least_slack_ns); error != 0) {
        return error;
    }
    // Recorded only after the write succeeded, so restore() touches no process that was left
    // unchanged.
    former[pid] = Lowered{*slack, *owner};
    return 0;
}

int ProcessTimerSlack::restore(std::uint32_t pid) {
    const auto found = former.find(pid);
    if (found == former.end()) {
        return 0;
    }
    const Lowered lowered = found->second;
    // Erased before the write and whatever its outcome: the loops that run until `former` is empty
    // rely on this to end. A failed restore is therefore not tried again.
    former.erase(found);
    // A game that has ended needs nothing back, nor does another user's process that got its
    // number since.
    if (ProcessTable(root).owner(pid) != lowered.owner) {
        return 0;
    }
    const int error = write_slack(pid, lowered.slack_ns);
    // The process may end between the owner check and the write; that is no failure.
    return error == ESRCH || error == ENOENT ? 0 : error;
}

} // namespace platform
