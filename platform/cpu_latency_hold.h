#pragma once

#include "platform/windows_tweaks.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace platform {

// Keeps the processors out of their deep idle states while a game is optimised: a request for no
// wake-up latency at all, held open on the kernel's CPU latency device while the switch is on and
// a game has optimised connections, and let go when either ends or the switch goes. The device is
// the root's alone. Thread-safe.
class CpuLatencyHold final : public TweakSwitch, public GameFollower {
public:
    explicit CpuLatencyHold(std::filesystem::path device = "/dev/cpu_dma_latency");
    ~CpuLatencyHold() override;
    CpuLatencyHold(const CpuLatencyHold&) = delete;
    CpuLatencyHold& operator=(const CpuLatencyHold&) = delete;

    [[nodiscard]] std::string unavailable_reason() const override;
    [[nodiscard]] bool applied() const override;
    // False when the request could not be made now.
    bool apply(bool on) override;

    void game_started(std::uint32_t pid) override;
    void game_ended(std::uint32_t pid) override;

    // Whether the request is held now.
    [[nodiscard]] bool holding() const;

private:
    // With `mutex` held: holds or lets go as the switch and the games say; false when a request
    // that is due could not be made.
    bool update();

    const std::filesystem::path device;
    mutable std::mutex mutex;
    bool on = false;
    std::set<std::uint32_t> games;
    int request = -1;
};

} // namespace platform
