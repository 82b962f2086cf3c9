#pragma once

#include "libquorvel/api/export.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace libquorvel {

// A bit set of continents; a single continent is one bit, 0 means unknown.
using Continents = std::uint8_t;

namespace continent {
inline constexpr Continents north_america = 1;
inline constexpr Continents south_america = 2;
inline constexpr Continents europe = 4;
inline constexpr Continents asia = 8;
inline constexpr Continents africa = 16;
inline constexpr Continents oceania = 32;
inline constexpr std::size_t count = 6;
} // namespace continent

// One flag per continent, indexed as continent_to_index numbers them.
using ContinentFlags = std::array<bool, continent::count>;

// "NA", "SA", "EU", "AS", "AF", "OC"; empty for anything but a single continent bit.
[[nodiscard]] QUORVEL_API std::string continent_to_code(Continents continent);
// 0 for North America up to 5 for Oceania; throws std::logic_error "Unknown continent code."
// for anything but a single continent bit.
[[nodiscard]] QUORVEL_API std::size_t continent_to_index(Continents continent);

// The continent of an ISO 3166 alpha-2 country code (upper case); 0 when the text is not two
// characters long, both are NUL, or the code is not known. Country and continent codes are
// separate vocabularies: the country "NA" is in Africa.
[[nodiscard]] QUORVEL_API Continents continent_by_country_code(const std::string& country_code);
[[nodiscard]] QUORVEL_API Continents continent_by_country_code(char first, char second);

// Whether a server on `candidate` is worth using for a user on `own` who wants to reach the
// continents flagged in `targets`: always on the user's own continent, on a target continent,
// and on the continents that lie on the way between the user and a target. Throws
// std::logic_error "Unknown continent code." for a candidate that is not a single continent bit
// (unless it equals `own` or no target is flagged).
[[nodiscard]] QUORVEL_API bool is_continent_allowed(Continents own, Continents candidate,
                                                    const ContinentFlags& targets);

// One entry of the country table.
struct QUORVEL_API CountryContinent {
    // Throws std::invalid_argument "Bad country code: <code>" unless the code is exactly two
    // non-NUL characters.
    CountryContinent(std::string_view code, Continents continent);

    char code[2];
    Continents continent;
};

} // namespace libquorvel
