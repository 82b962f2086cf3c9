#pragma once

#include "libquorvel/api/export.h"

#include <boost/asio/ip/address_v4.hpp>

#include <memory>
#include <string>

namespace libquorvel {

class NetworkMap;

// The cities of the initial data and the lookup of an address's city.
class QUORVEL_API GeoDictionary {
public:
    struct City {
        std::string name;
        char country_code[2] = {};
    };

    // The city of the datacenter that owns the address, or empty when none is known.
    [[nodiscard]] std::shared_ptr<const City> find_location(const NetworkMap& network_map,
                                                            const boost::asio::ip::address_v4& address) const;
};

} // namespace libquorvel
