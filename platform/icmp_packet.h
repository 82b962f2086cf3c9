#pragma once

#include "platform/icmp_echo.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <optional>
#include <span>

// The bytes of ICMP and ICMPv6 echo messages, and which received message answers which echo.
namespace platform::icmp {

inline constexpr std::uint8_t echo_reply_v4 = 0;
inline constexpr std::uint8_t unreachable_v4 = 3;
inline constexpr std::uint8_t echo_request_v4 = 8;
inline constexpr std::uint8_t time_exceeded_v4 = 11;
inline constexpr std::uint8_t parameter_problem_v4 = 12;
inline constexpr std::uint8_t unreachable_v6 = 1;
inline constexpr std::uint8_t time_exceeded_v6 = 3;
inline constexpr std::uint8_t parameter_problem_v6 = 4;
inline constexpr std::uint8_t echo_request_v6 = 128;
inline constexpr std::uint8_t echo_reply_v6 = 129;

inline constexpr std::size_t header_size = 8;

// The Internet checksum (RFC 1071) of `bytes`.
[[nodiscard]] std::uint16_t checksum(std::span<const std::uint8_t> bytes) noexcept;

// Writes an echo request into `out` and returns its length, or 0 when `out` is too small. The
// IPv4 checksum is filled in; the system computes the ICMPv6 one.
std::size_t write_echo_request(bool ipv6, std::uint16_t identifier, std::uint16_t sequence,
                               std::span<const std::uint8_t> payload, std::span<std::uint8_t> out) noexcept;

// The echo a received message may answer. Without an identifier (datagram sockets, where the
// system picks it and filters on it) only the sequence number is compared.
struct EchoExpectation {
    bool ipv6 = false;
    std::optional<std::uint16_t> identifier;
    std::uint16_t sequence = 0;
    boost::asio::ip::address destination;
};

// How an ICMP error of this type and code ends an echo.
[[nodiscard]] IcmpEchoStatus status_of_error(bool ipv6, std::uint8_t type, std::uint8_t code) noexcept;

// Whether `message` (starting at its ICMP header) is the expected echo request itself, as the
// system hands it back with an error report.
[[nodiscard]] bool is_expected_request(std::span<const std::uint8_t> message,
                                       const EchoExpectation& expected) noexcept;

// The ICMP message of `received`, after the IPv4 header when `with_ip_header`; empty when no
// whole ICMP header is there.
[[nodiscard]] std::span<const std::uint8_t> message_of(std::span<const std::uint8_t> received,
                                                       bool with_ip_header) noexcept;

// What `received` says about the expected echo: its reply, an error about it, or nothing (it
// concerns something else, or is too short to tell). Raw IPv4 sockets deliver the IP header
// first (`with_ip_header`); `sender` is where the message came from.
[[nodiscard]] std::optional<IcmpEchoStatus> classify(std::span<const std::uint8_t> received,
                                                     bool with_ip_header,
                                                     const boost::asio::ip::address& sender,
                                                     const EchoExpectation& expected) noexcept;

} // namespace platform::icmp
