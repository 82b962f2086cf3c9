#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace libquorvel {

// A server of the service at the far end of a relay route, from which traffic leaves towards
// the game server. Immutable once built.
class QUORVEL_API FinalServer {
public:
    // Parses a serialized FinalServer message. Throws std::runtime_error "Cannot deserialize
    // final server" for bytes that do not parse and "Bad continent" for a country code that
    // the country table does not know.
    FinalServer(const void* data, std::uint32_t length);

    FinalServerID id;
    std::string alias;
    std::string name;
    std::string country_code;
    std::string group_alias;
    Continents continent = 0;
    bool can_proxify_ipv6 = false;
    std::string git_branch;
};

using FinalServerMap = std::unordered_map<FinalServerID, std::shared_ptr<const FinalServer>>;

} // namespace libquorvel
