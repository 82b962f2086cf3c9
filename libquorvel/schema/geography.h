#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/schema/city.h"

#include <boost/asio/ip/address_v4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace libquorvel {

class NetworkMap;

// The cities of the initial data and the lookup of an address's city through the datacenters'
// ranges. Not thread-safe: built and queried on the session's I/O thread.
class QUORVEL_API GeoDictionary {
public:
    struct City {
        std::string name;
        char country_code[2] = {};
    };

    // Cities with a negative ID or without a country code are left out with an error line; a
    // later city with the same ID replaces the earlier one.
    explicit GeoDictionary(const std::vector<libquorvel::City>& cities);

    // The city of the first datacenter (in the map's order) that owns the address, or empty
    // when none does or its city is unknown. Answers for recent addresses come from a small
    // cache, empty answers included.
    [[nodiscard]] std::shared_ptr<const City> find_location(const NetworkMap& network_map,
                                                            const boost::asio::ip::address_v4& address) const;

private:
    struct CacheSlot {
        std::uint32_t address = 0;
        std::uint32_t hits = 0;
        std::shared_ptr<const City> city;
    };

    [[nodiscard]] std::shared_ptr<const City> look_up(const NetworkMap& network_map,
                                                      std::uint32_t address) const;

    std::unordered_map<std::uint32_t, std::shared_ptr<const City>> cities;
    // Lookups through a const session refresh the cache, as any cache does.
    mutable std::array<CacheSlot, 8> cache{};
};

} // namespace libquorvel
