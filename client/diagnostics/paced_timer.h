#pragma once

#include "client/diagnostics/diagnostic_test.h"

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace quorvel {

// Runs a step at a steady pace on a test's clock. Each turn is due one interval after the
// previous one was due, not after it ran, so a late turn does not slow the rate; after a stall
// the next turn comes at once and the pace starts again from there.
class PacedTimer {
public:
    PacedTimer(const DiagnosticTest::Clock& clock, QObject* owner, std::chrono::milliseconds interval,
               std::function<void()> step);

    // The first turn one interval from now.
    void start();
    void stop();
    [[nodiscard]] bool isActive() const noexcept { return active; }

private:
    void onTurn();

    std::function<std::chrono::milliseconds()> now;
    std::chrono::milliseconds interval;
    std::function<void()> step;
    std::unique_ptr<StepTimer> timer;
    std::chrono::milliseconds due{0};
    bool active = false;
};

} // namespace quorvel
