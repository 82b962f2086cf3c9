#pragma once

#include "platform/datagram_batch.h"
#include "platform/readable_wait.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace libquorvel {

// How a relay socket of a UDP route reads: what waits on it in one batch a wake-up, each datagram
// one packet, and a wait queued once the queue is empty.
struct DatagramReception {
    // Datagrams one read takes: a burst of confirmations or of a game's downstream frames.
    static constexpr std::size_t batch_size = 16;

    explicit DatagramReception(std::size_t datagram_room);

    // When the kernel took the datagram in on the steady clock, read from its stamp at `now`
    // (taken once a batch); `now` itself when it carries none.
    [[nodiscard]] static std::chrono::steady_clock::time_point
    reception_time(const platform::BatchDatagram& datagram, std::chrono::steady_clock::time_point now,
                   std::chrono::system_clock::time_point system_now) noexcept;

    std::vector<std::vector<std::uint8_t>> room;
    std::vector<platform::BatchDatagram> batch;
    std::shared_ptr<platform::ReadableWait> wait;
};

} // namespace libquorvel
