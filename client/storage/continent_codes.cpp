#include "client/storage/continent_codes.h"

namespace quorvel {

std::string continent_code(libquorvel::Continents continent) {
    switch (continent) {
    case 1:
        return "NA";
    case 2:
        return "SA";
    case 4:
        return "EU";
    case 8:
        return "AS";
    case 16:
        return "AF";
    case 32:
        return "OC";
    default:
        return {};
    }
}

} // namespace quorvel
