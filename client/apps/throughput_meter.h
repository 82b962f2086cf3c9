#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace quorvel {

// The bytes one direction of a connection carried in each of its last five seconds with
// traffic, and the rate they make. One thread adds (the local relay server's I/O thread); any
// thread reads the rate without a lock. Each slot is one atomic word holding its second and its
// byte count together, so a reader sees a slot either before or after a change, never half of
// one. `Clock` is a steady clock type (tests give one they move by hand).
template <typename Clock>
class BasicThroughputMeter {
public:
    BasicThroughputMeter() = default;
    BasicThroughputMeter(const BasicThroughputMeter&) = delete;
    BasicThroughputMeter& operator=(const BasicThroughputMeter&) = delete;

    // Counts the bytes in the current second (32-bit unsigned arithmetic, as the slot holds
    // them). Writer thread only; one clock read, no lock, no allocation.
    void add(std::int32_t bytes) noexcept {
        const std::uint32_t now = current_second();
        const std::uint64_t held = slot_ring[current].load(std::memory_order_relaxed);
        std::uint32_t count = 0;
        if (second_of(held) == now) {
            count = bytes_of(held);
        } else {
            current = (current + 1) % slot_count;
        }
        // The only writer: a plain store after the load loses nothing.
        slot_ring[current].store(pack(now, count + static_cast<std::uint32_t>(bytes)),
                                 std::memory_order_relaxed);
    }

    // The bytes of the five seconds before the current one, divided by five: the current
    // second never counts, and a silent second counts as zero. Any thread.
    [[nodiscard]] std::uint32_t bytes_per_second() const noexcept {
        return bytes_per_second_at(Clock::now());
    }
    // The same as seen at `now` of the meter's clock (a caller with its own notion of now).
    [[nodiscard]] std::uint32_t bytes_per_second_at(typename Clock::time_point at) const noexcept {
        const std::uint32_t now = second_at(at);
        std::uint64_t sum = 0;
        for (const auto& slot : slot_ring) {
            const std::uint64_t held = slot.load(std::memory_order_relaxed);
            const std::uint32_t second = second_of(held);
            if (second != now && static_cast<std::uint32_t>(now - second) <= slot_count) {
                sum += bytes_of(held);
            }
        }
        return static_cast<std::uint32_t>(sum / slot_count);
    }

private:
    static constexpr std::size_t slot_count = 5;

    // Whole seconds of the clock, kept modulo 2^32 so that a slot fits one atomic word; ages
    // are taken modulo 2^32 too, which is exact for any two seconds less than 136 years apart.
    [[nodiscard]] static std::uint32_t current_second() noexcept { return second_at(Clock::now()); }
    [[nodiscard]] static std::uint32_t second_at(typename Clock::time_point at) noexcept {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch());
        return static_cast<std::uint32_t>(seconds.count());
    }
    [[nodiscard]] static constexpr std::uint64_t pack(std::uint32_t second, std::uint32_t bytes) noexcept {
        return (std::uint64_t{second} << 32) | bytes;
    }
    [[nodiscard]] static constexpr std::uint32_t second_of(std::uint64_t slot) noexcept {
        return static_cast<std::uint32_t>(slot >> 32);
    }
    [[nodiscard]] static constexpr std::uint32_t bytes_of(std::uint64_t slot) noexcept {
        return static_cast<std::uint32_t>(slot);
    }

    std::array<std::atomic<std::uint64_t>, slot_count> slot_ring{};
    // The slot of the newest second with traffic; the writer's alone.
    std::size_t current = 0;
};

using ThroughputMeter = BasicThroughputMeter<std::chrono::steady_clock>;

} // namespace quorvel
