/*
 * Checks the building and the classifying of ICMP messages on bytes in memory, without a socket.
 * Small helpers make messages and bare IP headers, and operator+ joins them into what a socket
 * would deliver: a reply, or an error followed by the packet it quotes. Tables of such packets
 * then go through classify() with the echo that is awaited, where an empty result means that the
 * packet is no answer to it.
 */
#include "platform/icmp_packet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform::icmp {
namespace {

namespace asio = boost::asio;
using Bytes = std::vector<std::uint8_t>;

// Local end, destination and router all differ, so a check that compares the wrong address shows
// up.
const auto local_v4 = asio::ip::make_address("127.0.0.1");
const auto target_v4 = asio::ip::make_address("192.0.2.7");
const auto router_v4 = asio::ip::make_address("198.51.100.1");
const auto target_v6 = asio::ip::make_address("2001:db8::7");
const auto router_v6 = asio::ip::make_address("2001:db8::1");

// Builds a request and then overwrites its type, so replies share its layout. The checksum is not
// recomputed: an IPv4 reply carries the request's, and the cases expect it to be accepted all the
// same.
Bytes echo(bool ipv6, std::uint8_t type, std::uint16_t identifier, std::uint16_t sequence) {
    const std::array<std::uint8_t, 4> payload{'a', 'b', 'c', 'd'};
    Bytes message(header_size + payload.size());
    write_echo_request(ipv6, identifier, sequence, payload, message);
    message[0] = type;
    return message;
}

// Fills only the version, length, protocol and addresses; total length, TTL and checksum stay
// zero. Both addresses must be IPv4, as to_v4 throws otherwise.
Bytes ipv4_header(const asio::ip::address& source, const asio::ip::address& destination,
                  std::uint8_t protocol = 1) {
    Bytes header(20, 0);
    // Version 4 and a header length of 5 words of 4 bytes: the 20 bytes allocated above.
    header[0] = 0x45;
    header[9] = protocol;
    const auto s = source.to_v4().to_bytes();
    const auto d = destination.to_v4().to_bytes();
    std::copy(s.begin(), s.end(), header.begin() + 12);
    std::copy(d.begin(), d.end(), header.begin() + 16);
    return header;
}

// Fills the version, the next header (58 is ICMPv6) and the destination at byte 24; the source, at
// byte 8, stays all zero.
Bytes ipv6_header(const asio::ip::address& destination, std::uint8_t next = 58) {
    Bytes header(40, 0);
    header[0] = 0x60;
    header[6] = next;
    const auto d = destination.to_v6().to_bytes();
    std::copy(d.begin(), d.end(), header.begin() + 24);
    return header;
}

// Takes the left side by value, so sums can be chained: an error, an IP header and a request
// become one packet, in that order.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The 8 bytes that precede the quoted packet in an ICMP error: type, code, a checksum left at zero
// and four further bytes.
Bytes error(std::uint8_t type, std::uint8_t code) {
    return {type, code, 0, 0, 0, 0, 0, 0};
}

TEST(IcmpPacket, EchoRequestCarriesIdentifierSequenceAndChecksum) {
    // An odd length, so the checksum also has to take in a last byte that has no partner. With the
    // 8-byte header the message is exactly the 11 bytes of `out`.
    const std::array<std::uint8_t, 3> payload{'x', 'y', 'z'};
    std::array<std::uint8_t, 11> out{};
    ASSERT_EQ(write_echo_request(false, 0x1234, 0xBEEF, payload, out), 11u);
    EXPECT_EQ(out[0], echo_request_v4);
    EXPECT_EQ(out[4], 0x12);
    EXPECT_EQ(out[5], 0x34);
    EXPECT_EQ(out[6], 0xBE);
    EXPECT_EQ(out[7], 0xEF);
    EXPECT_EQ(checksum(out), 0) << "a message with its checksum sums to zero";

    // Reuses the buffer on purpose: it still holds the IPv4 checksum, 0x3462 here, so the zero
    // below shows that the field is cleared and not just left alone.
    ASSERT_EQ(write_echo_request(true, 1, 2, payload, out), 11u);
    EXPECT_EQ(out[0], echo_request_v6);
    EXPECT_EQ(out[2] | out[3], 0) << "the system fills the ICMPv6 checksum";

    // One byte short of the 11 needed; the result is 0 and not a shortened message.
    std::array<std::uint8_t, 10> small{};
    EXPECT_EQ(write_echo_request(false, 1, 2, payload, small), 0u);
}

struct ClassifyCase {
    const char* name;
    Bytes received;
    // Whether `received` starts with an IPv4 header, as it does when read from a raw IPv4 socket.
    bool with_ip_header;
    asio::ip::address sender;
    // Empty when the packet must be passed over and the wait go on.
    std::optional<IcmpEchoStatus> expected;
};

TEST(IcmpPacket, OnlyAnswersToTheExpectedEchoCount) {
    // A reply must come from the destination itself, with this identifier and sequence. An error
    // may come from any router, so there the quoted packet has to match: its protocol, its
    // destination, and the identifier and sequence of the request in it.
    const EchoExpectation v4{false, 0x0102, 7, target_v4};
    const auto request_v4 = echo(false, echo_request_v4, 0x0102, 7);
    // What a router sends back inside an error: the request behind its IP header, 20 + 12 = 32
    // bytes.
    const auto quoted_v4 = ipv4_header(local_v4, target_v4) + request_v4;
    const std::vector<ClassifyCase> cases = {
        {"reply", echo(false, echo_reply_v4, 0x0102, 7), false, target_v4, IcmpEchoStatus::reply},
        {"reply behind its IP header",
         ipv4_header(target_v4, local_v4) + echo(false, echo_reply_v4, 0x0102, 7), true, target_v4,
         IcmpEchoStatus::reply},
        {"reply with another identifier", echo(false, echo_reply_v4, 0x0103, 7), false, target_v4,
         std::nullopt},
        {"reply to another sequence", echo(false, echo_reply_v4, 0x0102, 6), false, target_v4, std::nullopt},
        {"reply from another host", echo(false, echo_reply_v4, 0x0102, 7), false, router_v4, std::nullopt},
        {"our own request", request_v4, false, target_v4, std::nullopt},
        {"network unreachable", error(3, 0) + quoted_v4, false, router_v4,
         IcmpEchoStatus::network_unreachable},
        {"host unreachable", error(3, 1) + quoted_v4, false, router_v4, IcmpEchoStatus::other_error},
        {"TTL exceeded in transit", error(11, 0) + quoted_v4, false, router_v4,
         IcmpEchoStatus::time_exceeded},
        {"reassembly time exceeded", error(11, 1) + quoted_v4, false, router_v4,
         IcmpEchoStatus::time_exceeded},
        {"parameter problem", error(12, 0) + quoted_v4, false, router_v4, IcmpEchoStatus::other_error},
        {"error about another destination", error(3, 0) + ipv4_header(local_v4, router_v4) + request_v4,
         false, router_v4, std::nullopt},
        {"error about a UDP packet", error(3, 0) + ipv4_header(local_v4, target_v4, 17) + request_v4, false,
         router_v4, std::nullopt},
        {"error about another sequence",
         error(11, 0) + ipv4_header(local_v4, target_v4) + echo(false, echo_request_v4, 0x0102, 8), false,
         router_v4, std::nullopt},
        {"error quoting too little", error(3, 0) + ipv4_header(local_v4, target_v4) + Bytes{8, 0, 0, 0},
         false, router_v4, std::nullopt},
        {"source quench is not an answer", error(4, 0) + quoted_v4, false, router_v4, std::nullopt},
        {"seven bytes", Bytes(7, 0), false, target_v4, std::nullopt},
        {"IP header length beyond the packet",
         Bytes{0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, target_v4, std::nullopt},
    };
    // The last cases cover lengths: a quote that stops 4 bytes into the ICMP header has no
    // identifier or sequence to compare, and first byte 0x4F claims a header of 15 * 4 = 60 bytes
    // in a packet of 20.
    for (const auto& c : cases) {
        EXPECT_EQ(classify(c.received, c.with_ip_header, c.sender, v4), c.expected) << c.name;
    }
}

TEST(IcmpPacket, Ipv6AnswersAndDatagramExpectations) {
    // Sequence 300 is 0x012C, so both of its bytes count, unlike the 7 of the IPv4 cases.
    const EchoExpectation v6{true, 0x0A0B, 300, target_v6};
    const auto request = echo(true, echo_request_v6, 0x0A0B, 300);
    const auto quoted = ipv6_header(target_v6) + request;
    // The same number means different things in the two families: type 3 is "time exceeded" here
    // but "unreachable" in IPv4. The scoped sender checks that the scope is ignored, as asio holds
    // addresses with different scopes to be unequal.
    const std::vector<ClassifyCase> cases = {
        {"reply", echo(true, echo_reply_v6, 0x0A0B, 300), false, target_v6, IcmpEchoStatus::reply},
        {"reply from a scoped address", echo(true, echo_reply_v6, 0x0A0B, 300), false,
         asio::ip::make_address("2001:db8::7%1"), IcmpEchoStatus::reply},
        {"IPv4 reply type", echo(true, echo_reply_v4, 0x0A0B, 300), false, target_v6, std::nullopt},
        {"no route to destination", error(1, 0) + quoted, false, router_v6,
         IcmpEchoStatus::network_unreachable},
        {"address unreachable", error(1, 3) + quoted, false, router_v6, IcmpEchoStatus::other_error},
        {"hop limit exceeded", error(3, 0) + quoted, false, router_v6, IcmpEchoStatus::time_exceeded},
        {"parameter problem", error(4, 1) + quoted, false, router_v6, IcmpEchoStatus::other_error},
        {"error about a TCP segment", error(1, 0) + ipv6_header(target_v6, 6) + request, false, router_v6,
         std::nullopt},
        {"error about another destination", error(1, 0) + ipv6_header(router_v6) + request, false, router_v6,
         std::nullopt},
    };
    for (const auto& c : cases) {
        // The header flag is always false, since IPv6 raw sockets deliver the ICMPv6 message
        // without its IP header.
        EXPECT_EQ(classify(c.received, false, c.sender, v6), c.expected) << c.name;
    }

    // A datagram socket's identifier is the system's: any identifier answers.
    const EchoExpectation datagram{true, std::nullopt, 300, target_v6};
    EXPECT_EQ(classify(echo(true, echo_reply_v6, 0x7777, 300), false, target_v6, datagram),
              IcmpEchoStatus::reply);
    // With the identifier left open, the sequence still has to match: 300 is accepted and 301 is
    // not.
    EXPECT_TRUE(is_expected_request(echo(true, echo_request_v6, 0x7777, 300), datagram));
    EXPECT_FALSE(is_expected_request(echo(true, echo_request_v6, 0x7777, 301), datagram));
}

} // namespace
} // namespace platform::icmp
