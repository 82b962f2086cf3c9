#include "libquorvel/bridgepool/datagram_reception.h"

namespace libquorvel {

DatagramReception::DatagramReception(std::size_t datagram_room)
    : room(batch_size, std::vector<std::uint8_t>(datagram_room)) {
    batch.reserve(batch_size);
    for (auto& bytes : room) {
        batch.push_back({bytes, 0, {}, false, 0});
    }
}

std::chrono::steady_clock::time_point
DatagramReception::reception_time(const platform::BatchDatagram& datagram,
                                  std::chrono::steady_clock::time_point now,
                                  std::chrono::system_clock::time_point system_now) noexcept {
    if (datagram.received_ns == 0) {
        return now;
    }
    const auto age = system_now.time_since_epoch() - std::chrono::nanoseconds(datagram.received_ns);
    // A system clock set back since the arrival would put it in the future.
    if (age <= std::chrono::nanoseconds::zero()) {
        return now;
    }
    return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(age);
}

} // namespace libquorvel
