#pragma once

#include "libquorvel/api/types.h"

#include <QString>

#include <cstdint>

namespace quorvel {

// The figures of an app's current session that the home page shows once the session ends.
struct LastSessionRecord {
    // One entry per folded sample; the receiver shows the mean.
    struct Accumulator {
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };

    libquorvel::AppID app_id{0};
    // The identifier of the last connection whose statistics were folded in.
    QString connection_id;
    // 0 until a sample gives one.
    std::int32_t min_ping = 0;
    std::int32_t max_ping = 0;
    // Filled when the session ends.
    std::int64_t duration = 0;
    Accumulator average_ping;
    Accumulator jitter;
};

} // namespace quorvel
