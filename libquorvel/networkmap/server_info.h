#pragma once

#include "libquorvel/api/types.h"

#include <cstdint>

namespace libquorvel {

// Which servers a session may use by their git branch: `use` keeps only servers of the listed
// branches; `add` keeps servers without a branch plus those of the listed branches.
enum class GitBranchUsageMode : std::uint8_t {
    use = 0,
    add = 1,
};

// A bridge that entered the network map, as handed to the program during construction. The
// pointers are valid only during the call; the texts are not NUL-terminated.
struct BridgeServerInfo {
    std::uint32_t id = 0;
    const char* name = nullptr;
    std::uint64_t name_length = 0;
    // Version 4 with the host-order address, or version 0.
    QUORVEL_HOST_ADDRESS ipv4_slot;
    // Version 6 with the network-order address, or version 0.
    QUORVEL_HOST_ADDRESS ipv6_slot;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    // Always two characters, zero bytes when the bridge has no country.
    const char* country_code = nullptr;
    std::uint64_t country_code_length = 0;
    std::uint8_t continent = 0;
};

// A final server that entered the network map, as handed to the program during construction.
// The pointers are valid only during the call; the texts are not NUL-terminated.
struct FinalServerInfo {
    std::uint32_t id = 0;
    const char* name = nullptr;
    std::uint64_t name_length = 0;
    const char* alias = nullptr;
    std::uint64_t alias_length = 0;
    const char* group_alias = nullptr;
    std::uint64_t group_alias_length = 0;
    const char* country_code = nullptr;
    std::uint64_t country_code_length = 0;
    std::uint8_t continent = 0;
    // 0 or 1.
    std::uint8_t can_proxify_ipv6 = 0;
};

} // namespace libquorvel
