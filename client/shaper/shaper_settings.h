#pragma once

#include "client/app/log.h"
#include "client/storage/setting.h"

#include <QVariant>

#include <cstdint>
#include <exception>

// How the shaper reads and writes its settings. A limit is stored in units of 1024/8 of a
// kbit/s, so that it reads back unchanged.
namespace quorvel {

[[nodiscard]] inline std::uint64_t kbps_to_stored(std::uint64_t kbps) noexcept {
    return kbps * 1024 / 8;
}

[[nodiscard]] inline std::uint64_t stored_to_kbps(const Setting& setting) {
    return setting.get().toULongLong() * 8 / 1024;
}

[[nodiscard]] inline bool read_flag(const Setting& setting) {
    return setting.get().toBool();
}

// A refusal of the database is logged by the setting; the switch keeps working for this run.
template <typename Value>
void store_setting(Setting& setting, const Value& value) noexcept {
    try {
        setting.set(QVariant::fromValue(value));
    } catch (const std::exception& error) {
        log_error(std::string("[TrafficShaper] ") + error.what());
    }
}

// A list the shaper could not read may hold the user's choices alone: it is kept before the next
// change writes a sound one over it.
inline void keep_unreadable_setting(Setting& setting) noexcept {
    try {
        setting.keep_unreadable();
    } catch (const std::exception& error) {
        log_error(std::string("[TrafficShaper] ") + error.what());
    }
}

} // namespace quorvel
