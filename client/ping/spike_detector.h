#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvel {

// Decides for a stream of one connection's round-trip times whether the newest is a spike: above
// the mean of the last 10 values plus three population standard deviations plus 3 ms. The first
// value only arms the detector, and nothing is a spike while fewer than three values are held.
// A plain value; one thread at a time.
class SpikeDetector {
public:
    // Tests `rtt` (milliseconds) against the values held, then holds it too.
    bool addSample(std::int32_t rtt) noexcept;

private:
    static constexpr std::size_t capacity = 10;

    bool armed = false;
    // A ring of the last values; `count` of them are held, the oldest at `oldest`.
    std::array<std::int32_t, capacity> samples{};
    std::uint8_t oldest = 0;
    std::uint8_t count = 0;
};

} // namespace quorvel
