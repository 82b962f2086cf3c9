#pragma once

#include <QDir>
#include <QStringList>

namespace quorvel {

// The stored high-DPI switch of the settings database in the folder; false when there is none yet
// (which this call does not make) or it cannot be opened. Usable before the application object
// exists, while no other store is open. This first open makes the folder and the file private:
// what it found open to others is handed to `findings`, for the log that does not exist yet.
[[nodiscard]] bool read_high_dpi_switch(const QDir& folder, QStringList* findings = nullptr);

} // namespace quorvel
