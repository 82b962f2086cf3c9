#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace proxy_test {

// The pieces the capture tests build their expected frames from, in network byte order.

inline std::vector<std::uint8_t> address_bytes(const std::string& text) {
    const auto address = boost::asio::ip::make_address(text);
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        return {bytes.begin(), bytes.end()};
    }
    const auto bytes = address.to_v6().to_bytes();
    return {bytes.begin(), bytes.end()};
}

inline void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, std::uint16_t(value >> 16));
    put16(out, std::uint16_t(value));
}

} // namespace proxy_test
