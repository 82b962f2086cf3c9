#pragma once

#include <QDir>

namespace quorvel {

// The stored high-DPI switch of the settings database in the folder; false when the database
// cannot be opened. Usable before the application object exists, while no other store is open.
[[nodiscard]] bool read_high_dpi_switch(const QDir& folder);

} // namespace quorvel
