#pragma once

#include "libquorvel/api/start_progress.h"

#include <QString>

#include <optional>

namespace quorvel {

// One reading of the library's start progress as the login view shows it.
struct LoginProgressReading {
    int percent = 0;
    QString text;

    bool operator==(const LoginProgressReading&) const = default;
};

// The library's percent is kept below the application's later stages (80 and 90); a finished
// start (100) shows nothing, since those stages follow at once.
[[nodiscard]] std::optional<LoginProgressReading>
login_progress_reading(const libquorvel::StartProgress::Snapshot& snapshot);

} // namespace quorvel
