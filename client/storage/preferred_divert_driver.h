#pragma once

#include "client/app/divert_driver.h"

#include <QString>

namespace quorvel {

class DiskStorage;

// The capture driver the user asked for in the setting `method2`. "auto" follows the service's
// remote configuration (`remote_default_method`, empty until it has been received); a text
// that names no driver gives the flow-filter driver.
[[nodiscard]] DivertDriver preferred_divert_driver(const DiskStorage& storage,
                                                   const QString& remote_default_method);

} // namespace quorvel
