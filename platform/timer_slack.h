#pragma once

#include "platform/windows_tweaks.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace platform {

// The timer slack of the games' processes: how much later than asked the kernel may wake their
// timers, to gather wake-ups (50 µs by default). While applied, every game being optimised has the
// least slack there is, so that its sleeps end on time; switched off, when the game's last
// connection closes and when the switch goes, each gets its own back. Another process's slack is
// set through /proc/PID/timerslack_ns, which takes the CAP_SYS_NICE capability; without it the
// switch is unavailable. Thread-safe.
class ProcessTimerSlack final : public TweakSwitch, public GameFollower {
public:
    static constexpr std::uint64_t least_slack_ns = 1;

    explicit ProcessTimerSlack(std::filesystem::path proc_root = "/proc");
    ~ProcessTimerSlack() override;
    ProcessTimerSlack(const ProcessTimerSlack&) = delete;
    ProcessTimerSlack& operator=(const ProcessTimerSlack&) = delete;

    [[nodiscard]] std::string unavailable_reason() const override;
    [[nodiscard]] bool applied() const override;
    // False when a game's slack could not be changed (the others are).
    bool apply(bool on) override;

    void game_started(std::uint32_t pid) override;
    void game_ended(std::uint32_t pid) override;

    // The process's slack in nanoseconds; nothing when it cannot be read.
    [[nodiscard]] std::optional<std::uint64_t> slack_of(std::uint32_t pid) const;

private:
    // With `mutex` held; 0 or the error number.
    int write_slack(std::uint32_t pid, std::uint64_t slack_ns) const;
    int lower(std::uint32_t pid);
    int restore(std::uint32_t pid);

    const std::filesystem::path root;
    mutable std::mutex mutex;
    bool on = false;
    std::set<std::uint32_t> games;
    struct Lowered {
        std::uint64_t slack_ns = 0;
        // Whose process it was: by the time it is given back, its number may be another user's
        // process's, which a program the superuser runs could change as well.
        std::uint32_t owner = 0;
    };
    // What each lowered game had.
    std::map<std::uint32_t, Lowered> former;
};

} // namespace platform
