#pragma once

#include "platform/datagram_batch.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace testing_support {

// What a socket that takes joined arrivals (platform::take_joined_arrivals) holds, read at once,
// up to `most` arrivals of at most 2 KiB each: whether a sender's run crossed the stack joined.
struct Arrivals {
    // Each arrival's segment size; 0 for a datagram that came alone.
    std::vector<std::size_t> segments;
    std::size_t bytes = 0;
};

inline Arrivals read_arrivals(int fd, std::size_t most) {
    constexpr std::size_t room_each = 2048;
    std::vector<std::uint8_t> room(most * room_each);
    std::vector<platform::BatchDatagram> batch;
    for (std::size_t i = 0; i < most; ++i) {
        batch.push_back({std::span(room).subspan(i * room_each, room_each)});
    }
    const platform::BatchOutcome read = platform::receive_datagrams(fd, batch);
    Arrivals arrivals;
    for (std::size_t i = 0; i < read.count; ++i) {
        arrivals.segments.push_back(batch[i].segment);
        arrivals.bytes += batch[i].length;
    }
    return arrivals;
}

} // namespace testing_support
