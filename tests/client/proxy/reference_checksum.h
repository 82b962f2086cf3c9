#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace proxy_test {

// RFC 1071 as written: 16-bit words in network order, a last odd byte padded with zero; `sum`
// carries a pseudo-header's words already added.
inline std::uint16_t reference_checksum(const std::vector<std::uint8_t>& data, std::uint32_t sum = 0) {
    std::size_t i = 0;
    for (; i + 1 < data.size(); i += 2) {
        sum += std::uint32_t(data[i]) << 8 | data[i + 1];
    }
    if (i < data.size()) {
        sum += std::uint32_t(data[i]) << 8;
    }
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return std::uint16_t(~sum);
}

} // namespace proxy_test
