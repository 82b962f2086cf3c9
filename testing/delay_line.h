#pragma once

#include "testing/impairment.h"
#include "testing/io_thread.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace testing_support {

// A line between two packet descriptors (the two TUN devices of a routed path, or datagram
// sockets): what one side reads, the other writes once the direction's path let it through.
// It looks into no packet. Runs on a thread of its own.
class DelayLine {
public:
    enum class Direction : std::uint8_t { first_to_second, second_to_first };

    struct Counters {
        std::uint64_t carried = 0;
        std::uint64_t dropped = 0;
    };

    // Takes both descriptors (closed with the line). Carries everything unimpaired until configured.
    DelayLine(int first, int second);
    ~DelayLine();
    DelayLine(const DelayLine&) = delete;
    DelayLine& operator=(const DelayLine&) = delete;

    // Applies to packets read from now on, with the schedule started again from its seed.
    void configure(Direction direction, const ImpairmentSettings& settings);
    [[nodiscard]] Counters counters(Direction direction) const;

private:
    struct Side;
    struct Way {
        std::unique_ptr<ImpairedPath> path;
        std::atomic<std::uint64_t> carried{0};
        std::atomic<std::uint64_t> dropped{0};
    };

    void read_from(std::size_t side);

    IoThread io;
    std::array<std::unique_ptr<Side>, 2> sides;
    std::array<Way, 2> ways;
};

} // namespace testing_support
