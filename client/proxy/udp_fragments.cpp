#include "client/proxy/udp_fragments.h"

#include "client/proxy/ip_packet_view.h"

#include <algorithm>
#include <functional>

namespace quorvel {

FragmentKey FragmentKey::of(const std::uint8_t* ipv4) noexcept {
    FragmentKey key;
    std::copy_n(ipv4 + 12, 4, key.source.begin());
    std::copy_n(ipv4 + 16, 4, key.destination.begin());
    key.identification = ipv4_identification(ipv4);
    return key;
}

std::size_t FragmentKeyHash::operator()(const FragmentKey& key) const noexcept {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : key.source) {
        value = (value << 8) | byte;
    }
    for (const std::uint8_t byte : key.destination) {
        value = (value << 8) | byte;
    }
    return std::hash<std::uint64_t>{}(value) ^ (std::size_t(key.identification) * 0x9E3779B97F4A7C15ULL);
}

} // namespace quorvel
