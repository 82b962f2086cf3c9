#pragma once

#include "libquorvel/schema/continents.h"

#include <string>

namespace quorvel {

// The two-letter code of a continent bit ("NA", "SA", "EU", "AS", "AF", "OC"); empty for any
// other value. Stored choices name an automatic continent by it.
[[nodiscard]] std::string continent_code(libquorvel::Continents continent);

} // namespace quorvel
