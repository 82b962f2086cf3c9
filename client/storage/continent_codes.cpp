/*
 * Translates between continent bits and two-letter codes, scanning one shared table in both
 * directions so that the two functions cannot disagree.
 */
#include "client/storage/continent_codes.h"

#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::array<std::pair<libquorvel::Continents, const char*>, 6> codes{{
    {libquorvel::continent::north_america, "NA"},
    {libquorvel::continent::south_america, "SA"},
    {libquorvel::continent::europe, "EU"},
    {libquorvel::continent::asia, "AS"},
    {libquorvel::continent::africa, "AF"},
    {libquorvel::continent::oceania, "OC"},
}};

} // namespace

std::string continent_code(libquorvel::Continents continent) {
    for (const auto& [bit, code] : codes) {
        // Equality, not a bit test: a value combining Europe and Asia matches no row.
        if (bit == continent) {
            return code;
        }
    }
    return {};
}

libquorvel::Continents parse_continent_code(const std::string& code) {
    for (const auto& [bit, text] : codes) {
        // Compares the text itself, case included, so "eu" is not found.
        if (code == text) {
            return bit;
        }
    }
    return 0;
}

} // namespace quorvel
