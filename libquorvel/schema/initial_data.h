#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/city.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The initial data of a session: the inflated InitialData2 bytes, the message parsed from them
// and the records unpacked from them. The start sequence fills it and hands it to the network map.
struct QUORVEL_API QUORVEL_INITIAL_DATA {
    std::string buffer;
    // Kept for what is built later: the community servers and the first remote pings.
    Quorvel_WebService_Protocol_L2::InitialData2 message;
    std::unordered_map<libquorvel::AppID, std::shared_ptr<libquorvel::App>> apps;
    // In the order of the message.
    std::vector<std::shared_ptr<libquorvel::BridgeServer>> bridges;
    libquorvel::FinalServerMap final_servers;
    libquorvel::DatacenterMap datacenters;
    libquorvel::IpGroupMap ip_groups;
    // In the order of the message.
    std::vector<libquorvel::City> cities;
};

namespace libquorvel {

// Unpacks `data.buffer` into `data`: parses the whole message once, then builds the records
// straight from each sub-message's bytes. `user_country_code` holds the user's two letters, the
// first in the low byte. Returns 0, or a code of the error table: invalid_remote_data for bytes the
// message parser rejects, numeric_overflow for more than 2^32 - 1 cities or bridges,
// out_of_memory when memory runs out, the walker's
// code for malformed bytes, a city's code for a bad city. A bad bridge or app is logged and left
// out; a bad datacenter, final server or IP group throws std::runtime_error.
[[nodiscard]] QUORVEL_API std::int32_t parse_initial_data(QUORVEL_INITIAL_DATA& data,
                                                          std::uint16_t user_country_code);

} // namespace libquorvel
