#pragma once

#include "libquorvel/api/export.h"

#include <atomic>
#include <memory>

namespace libquorvel {

using StopFlag = std::shared_ptr<std::atomic<bool>>;

// A view of a session's stop flag that never keeps the flag alive: once the flag is gone
// (the session replaced or dropped it), the view reads "not stopped".
class QUORVEL_API BorrowedStopFlag {
public:
    BorrowedStopFlag() = default;
    explicit BorrowedStopFlag(const StopFlag& flag) noexcept : flag(flag) {}

    [[nodiscard]] bool is_stop_requested() const noexcept {
        const auto strong = flag.lock();
        return strong && strong->load(std::memory_order_acquire);
    }

private:
    std::weak_ptr<std::atomic<bool>> flag;
};

} // namespace libquorvel
