#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

// Plain records that cross the library boundary, and the identifier types of its objects.

struct QUORVEL_HOST_ADDRESS {
    // 4 IPv4, 6 IPv6, 0 none.
    std::uint8_t version = 0;
    // IPv4: the address as a host-order uint32 in the first four bytes. IPv6: network order.
    std::uint8_t address[16] = {};
};

// A caller's value that the library hands back unchanged and never interprets.
union QUORVEL_USER_DATA {
    void* pointer;
    std::uintptr_t value;
};

// A two-letter country code packed into 16 bits, the first letter in the low byte.
using QUORVEL_COUNTRY_CODE = std::uint16_t;

using QUORVEL_SECONDS = std::int64_t;
using QUORVEL_HTTP_CODE = std::uint32_t;

namespace libquorvel {

// A distinct value type per kind of object, so that an app ID never passes for a server ID.
template <typename Tag, typename Rep>
struct Identifier {
    using rep_type = Rep;
    Rep value{};

    constexpr Identifier() = default;
    constexpr explicit Identifier(Rep v) noexcept : value(v) {}
    constexpr auto operator<=>(const Identifier&) const = default;
};

using AppID = Identifier<struct AppTag, std::uint32_t>;
using CommunityServerID = Identifier<struct CommunityServerTag, std::uint32_t>;
using FinalServerID = Identifier<struct FinalServerTag, std::int32_t>;
using BridgeServerID = Identifier<struct BridgeServerTag, std::int32_t>;
using BridgePoolID = Identifier<struct BridgePoolTag, std::uint32_t>;
using DatacenterID = Identifier<struct DatacenterTag, std::int32_t>;
using RegionID = Identifier<struct RegionTag, std::uint32_t>;
using IpGroupID = Identifier<struct IpGroupTag, std::uint32_t>;
using NetworkInterfaceID = Identifier<struct NetworkInterfaceTag, std::int32_t>;
using Port = Identifier<struct PortTag, std::uint16_t>;

// One round-trip time in whole milliseconds.
using Ping = std::uint32_t;

} // namespace libquorvel

template <typename Tag, typename Rep>
struct std::hash<libquorvel::Identifier<Tag, Rep>> {
    std::size_t operator()(libquorvel::Identifier<Tag, Rep> id) const noexcept {
        return std::hash<Rep>{}(id.value);
    }
};
