#pragma once

#include "libquorvel/schema/subnet_set.h"

#include <cstdint>

namespace libquorvel {

// A city of the initial data as the start hands it to the program. The pointers are valid only
// during the call; the texts are not NUL-terminated.
struct CityInfo {
    std::int32_t id = 0;
    const char* name = nullptr;
    std::uint64_t name_length = 0;
    const char* country_code = nullptr;
    std::uint64_t country_code_length = 0;
    // The country's continent bit.
    std::uint8_t continent = 0;
};

// A datacenter of the initial data as the start hands it to the program. The pointers are valid
// only during the call; the game-ping fields are zero when the datacenter has no game ping.
struct DatacenterInfo {
    std::uint32_t id = 0;
    std::uint32_t city_id = 0;
    // Mask groups from the longest mask down, addresses ascending within a group.
    std::uint64_t range_count = 0;
    const QUORVEL_IP_RANGE* ranges = nullptr;
    std::uint32_t game_ping_ipv4 = 0;
    std::uint32_t game_ping_protocol = 0;
    std::uint16_t game_ping_port = 0;
    const std::uint8_t* game_ping_payload = nullptr;
    std::uint64_t game_ping_payload_length = 0;
    const char* alias = nullptr;
    std::uint64_t alias_length = 0;
};

} // namespace libquorvel
