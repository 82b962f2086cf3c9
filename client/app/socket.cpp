/*
 * Fills the record of a relay socket from the library's start-up information and folds each RTT
 * sample into a running minimum, maximum, count and sum.
 */
#include "client/app/socket.h"

#include "client/ping/rtt_samples_generator.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <algorithm>

namespace quorvel {

Socket::Socket(const libquorvel::BridgePoolSocketStartupInfo& info)
    : socket(info.socket)
    , address(info.socket.get())
    , pool(info.pool)
    , protocol(static_cast<std::uint32_t>(info.protocol))
    , ip_version(static_cast<std::uint8_t>(info.ip_version & 0xFF))
    , route(info.route)
    , created_at(info.creation_time) {
    // Without a library socket pool_id stays empty.
    if (info.socket) {
        pool_id = info.socket->get_pool_id().value;
    }
}

void Socket::addRttSample(std::uint16_t milliseconds) {
    const std::int32_t value = milliseconds;
    last_rtt = milliseconds;
    // The bounds start at opposite ends of the 32-bit range, so a first sample of 40 becomes both.
    rtt_min = std::min(rtt_min, value);
    rtt_max = std::max(rtt_max, value);
    ++rtt_count;
    rtt_total += milliseconds;
    if (rtt_series) {
        std::optional<RTT_Samples::time_point> now;
        rtt_series->samples().addSample(milliseconds, now);
    }
}

} // namespace quorvel
