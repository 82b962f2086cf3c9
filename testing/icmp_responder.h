#pragma once

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

// The far end of ICMP echoes sent to local addresses, played by the test: with the system's own
// echo replies switched off ("net/ipv4/icmp_echo_ignore_all", "net/ipv6/icmp/echo_ignore_all",
// inside a private network only), it sees each request and answers as the test asks.
// Needs raw sockets; the constructor throws std::system_error without them.
class IcmpResponder {
public:
    struct Request {
        boost::asio::ip::address source;
        boost::asio::ip::address destination;
        std::uint16_t identifier = 0;
        std::uint16_t sequence = 0;
        // IPv4: the whole packet as received, IP header first. IPv6: the ICMPv6 message.
        std::vector<std::uint8_t> packet;
    };

    explicit IcmpResponder(bool ipv6);
    ~IcmpResponder();
    IcmpResponder(const IcmpResponder&) = delete;
    IcmpResponder& operator=(const IcmpResponder&) = delete;

    // The next echo request, waiting at most `limit` for it.
    [[nodiscard]] std::optional<Request> next_request(std::chrono::milliseconds limit);

    // Sends the echo reply, from the address the request went to; a sequence offset or another
    // identifier make it the reply to some other request.
    void reply(const Request& request, int sequence_offset = 0, std::optional<std::uint16_t> identifier = {});
    // Sends an ICMP error of this type and code quoting the request, from `from` (default: the
    // request's destination).
    void report_error(const Request& request, std::uint8_t type, std::uint8_t code,
                      std::optional<boost::asio::ip::address> from = {});

private:
    void send_from(const boost::asio::ip::address& source, const boost::asio::ip::address& destination,
                   std::vector<std::uint8_t> message);

    bool ipv6;
    int fd = -1;
};

} // namespace testing_support
