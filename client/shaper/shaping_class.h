#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace quorvel {

enum class ShapingPolicy : std::uint8_t {
    Unlimited = 0,
    Limited = 1,
    Prioritized = 2,
    Block = 3,
};

// One bandwidth class of the shaper. The capture threads read its policy while the shaper's own
// thread may change it, so the policy sits behind a short spin lock.
class ShapingClass {
public:
    explicit ShapingClass(std::string label, ShapingPolicy policy = ShapingPolicy::Unlimited)
        : label_(std::move(label))
        , policy_(policy) {}

    [[nodiscard]] const std::string& label() const noexcept { return label_; }

    [[nodiscard]] ShapingPolicy policy() const noexcept {
        const SpinGuard guard(lock);
        return policy_;
    }
    void set_policy(ShapingPolicy policy) noexcept {
        const SpinGuard guard(lock);
        policy_ = policy;
    }

private:
    class SpinGuard {
    public:
        explicit SpinGuard(std::atomic<std::uint32_t>& flag) noexcept : flag(flag) {
            unsigned pause = 1;
            while (flag.exchange(1, std::memory_order_acquire) != 0) {
                for (unsigned i = 0; i < pause; ++i) {
                    std::this_thread::yield();
                }
                pause = pause < 64 ? pause * 2 : 64;
            }
        }
        ~SpinGuard() { flag.store(0, std::memory_order_release); }
        SpinGuard(const SpinGuard&) = delete;
        SpinGuard& operator=(const SpinGuard&) = delete;

    private:
        std::atomic<std::uint32_t>& flag;
    };

    const std::string label_;
    mutable std::atomic<std::uint32_t> lock{0};
    ShapingPolicy policy_;
};

} // namespace quorvel
