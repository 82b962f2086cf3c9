#pragma once

#include "libquorvel/schema/continents.h"

#include <string>

namespace quorvel {

// The two-letter code of a continent bit ("NA", "SA", "EU", "AS", "AF", "OC"); empty for any
// other value. Stored choices name an automatic continent by it.
[[nodiscard]] std::string continent_code(libquorvel::Continents continent);

// The continent bit of one of those codes, exactly as written (two capitals); 0 for any other
// text.
[[nodiscard]] libquorvel::Continents parse_continent_code(const std::string& code);

} // namespace quorvel
