#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The PC-boost switches that exist only on Windows, one family each.
enum class WindowsTweak {
    filter_keys,           // accessibility filter keys of the signed-in user
    timer_resolution,      // the process's system timer resolution
    core_parking,          // parking of processor cores
    game_bar,              // Game Bar capture and background recording
    ntfs_last_access,      // last-access time updates of the file system
    sysmain,               // the SysMain service
    perf_counters,         // system-wide performance-counter collection
    windows_search,        // the Windows Search indexing service
    delivery_optimization, // peer-to-peer update delivery
};

// One family's switch: whether the tweak is applied, and applying or undoing it.
class TweakSwitch {
public:
    TweakSwitch() = default;
    virtual ~TweakSwitch() = default;
    TweakSwitch(const TweakSwitch&) = delete;
    TweakSwitch& operator=(const TweakSwitch&) = delete;

    // Empty when the switch works on this machine; otherwise why it does not.
    [[nodiscard]] virtual std::string unavailable_reason() const = 0;
    [[nodiscard]] bool available() const { return unavailable_reason().empty(); }
    // Whether the tweak is applied; an unavailable switch answers false.
    [[nodiscard]] virtual bool applied() const = 0;
    // False when nothing was changed.
    virtual bool apply(bool on) = 0;
};

// A switch whose tweak acts on the games being optimised: told when a game's first optimised
// connection opens and when its last one closes.
class GameFollower {
public:
    virtual ~GameFollower() = default;
    virtual void game_started(std::uint32_t pid) = 0;
    virtual void game_ended(std::uint32_t pid) = 0;
};

// A new switch of the family for this machine; one that changes the system holds what it changed
// and gives it back when switched off and when it goes. On Linux the filter keys are the X11
// keyboard's repeat, the timer resolution is the timer slack of the games' processes (also a
// GameFollower) and core parking is a CPU latency request held while a game is optimised (also a
// GameFollower); every other family is unavailable, reads as not applied and changes nothing.
[[nodiscard]] std::shared_ptr<TweakSwitch> system_tweak_switch(WindowsTweak tweak);

} // namespace platform
