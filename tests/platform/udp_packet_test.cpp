#include "platform/udp_packet.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace platform {
namespace {

UdpEnd end(int family, std::uint8_t last, std::uint16_t port) {
    UdpEnd result{family, {}, port};
    if (family == AF_INET) {
        result.ip = {10, 99, 0, last};
    } else {
        result.ip = {0xfd, 0x99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, last};
    }
    return result;
}

// The one's-complement sum over the pseudo header and the UDP part, checksum included: all
// ones when the checksum is right.
std::uint16_t verify(const std::vector<std::uint8_t>& packet, const UdpEnd& source,
                     const UdpEnd& destination) {
    const bool ipv6 = source.family == AF_INET6;
    const std::size_t header = ipv6 ? 40 : 20;
    const std::size_t length = packet.size() - header;
    std::vector<std::uint8_t> pseudo(source.ip.begin(), source.ip.begin() + (ipv6 ? 16 : 4));
    pseudo.insert(pseudo.end(), destination.ip.begin(), destination.ip.begin() + (ipv6 ? 16 : 4));
    pseudo.insert(pseudo.end(), {0, 17, std::uint8_t(length >> 8), std::uint8_t(length)});
    pseudo.insert(pseudo.end(), packet.begin() + long(header), packet.end());
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < pseudo.size(); i += 2) {
        sum += std::uint32_t(pseudo[i] << 8) | (i + 1 < pseudo.size() ? pseudo[i + 1] : 0);
    }
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return std::uint16_t(sum);
}

TEST(UdpPacket, BuiltPacketsCarryTheirEndsPayloadAndAValidChecksum) {
    for (const int family : {AF_INET, AF_INET6}) {
        for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(1400)}) {
            std::vector<std::uint8_t> payload(size);
            for (std::size_t i = 0; i < size; ++i) {
                payload[i] = std::uint8_t(i * 31 + 7);
            }
            const UdpEnd from = end(family, 1, 40000);
            const UdpEnd to = end(family, 2, 7000);
            const auto packet = build_udp_packet(from, to, payload);
            ASSERT_EQ(packet.size(), (family == AF_INET ? 28U : 48U) + size);
            EXPECT_EQ(verify(packet, from, to), 0xFFFF) << family << " " << size;
            const auto parsed = parse_udp_packet(packet);
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->source, from);
            EXPECT_EQ(parsed->destination, to);
            EXPECT_TRUE(std::ranges::equal(parsed->payload, payload));
        }
    }
    EXPECT_TRUE(build_udp_packet(end(AF_INET, 1, 1), end(AF_INET6, 2, 2), {}).empty()) << "mixed families";
    EXPECT_TRUE(build_udp_packet(end(AF_INET, 1, 1), end(AF_INET, 2, 2),
                                 std::vector<std::uint8_t>(max_udp_payload + 1))
                    .empty());
}

TEST(UdpPacket, WhatIsNoWholeDatagramIsNotRead) {
    const auto good = build_udp_packet(end(AF_INET, 1, 1), end(AF_INET, 2, 2), std::vector<std::uint8_t>(8));
    const auto good6 =
        build_udp_packet(end(AF_INET6, 1, 1), end(AF_INET6, 2, 2), std::vector<std::uint8_t>(8));
    const auto changed = [](std::vector<std::uint8_t> packet, std::size_t at, std::uint8_t value) {
        packet[at] = value;
        return packet;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> packet;
    } cases[] = {
        {"empty", {}},
        {"cut short", {good.begin(), good.begin() + 30}},
        {"TCP", changed(good, 9, 6)},
        {"a first fragment", changed(good, 6, 0x20)},
        {"a later fragment", changed(good, 7, 0x01)},
        {"an IPv4 length past the end", changed(good, 3, 200)},
        {"a UDP length past the IP length", changed(good, 25, 200)},
        {"a UDP length below its header", changed(good, 25, 4)},
        {"an IPv6 extension header", changed(good6, 6, 0)},
        {"an IPv6 length past the end", changed(good6, 5, 200)},
        {"another version", changed(good, 0, 0x55)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(parse_udp_packet(c.packet)) << c.what;
    }
}

} // namespace
} // namespace platform
