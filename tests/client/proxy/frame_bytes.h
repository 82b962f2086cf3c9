#pragma once

#include "tests/client/proxy/reference_checksum.h"

#include <boost/asio/ip/address.hpp>

#include <array>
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

// An Ethernet frame to `to` from `from` carrying one unfragmented IPv4 packet (identification 1,
// DF set, TTL 64) with a valid header checksum around the given transport bytes.
inline std::vector<std::uint8_t> ipv4_frame(const std::array<std::uint8_t, 6>& to,
                                            const std::array<std::uint8_t, 6>& from, std::uint8_t protocol,
                                            const std::vector<std::uint8_t>& source,
                                            const std::vector<std::uint8_t>& destination,
                                            const std::vector<std::uint8_t>& transport) {
    std::vector<std::uint8_t> frame(to.begin(), to.end());
    frame.insert(frame.end(), from.begin(), from.end());
    put16(frame, 0x0800);
    std::vector<std::uint8_t> ip = {0x45, 0};
    put16(ip, std::uint16_t(20 + transport.size()));
    ip.insert(ip.end(), {0, 1, 0x40, 0, 64, protocol, 0, 0});
    ip.insert(ip.end(), source.begin(), source.end());
    ip.insert(ip.end(), destination.begin(), destination.end());
    const std::uint16_t sum = reference_checksum(ip);
    ip[10] = std::uint8_t(sum >> 8);
    ip[11] = std::uint8_t(sum);
    frame.insert(frame.end(), ip.begin(), ip.end());
    frame.insert(frame.end(), transport.begin(), transport.end());
    return frame;
}

} // namespace proxy_test
