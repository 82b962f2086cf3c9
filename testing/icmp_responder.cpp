#include "testing/icmp_responder.h"

#include "platform/icmp_packet.h"

#include <boost/asio/ip/udp.hpp>

#include <cerrno>
#include <cstring>
#include <linux/icmp.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace testing_support {
namespace {

namespace asio = boost::asio;

[[noreturn]] void throw_system_error(const char* what) {
    throw std::system_error(errno, std::system_category(), what);
}

int open_raw(bool ipv6) {
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_RAW | SOCK_CLOEXEC,
                            ipv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
    if (fd < 0) {
        throw_system_error("raw ICMP socket");
    }
    return fd;
}

void put16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

std::uint16_t get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// The IPv6 header the request travelled with, which raw sockets do not hand over.
std::vector<std::uint8_t> ipv6_header(const IcmpResponder::Request& request) {
    std::vector<std::uint8_t> header(40, 0);
    header[0] = 0x60;
    put16(header.data() + 4, static_cast<std::uint16_t>(request.packet.size()));
    header[6] = IPPROTO_ICMPV6;
    header[7] = 64;
    const auto source = request.source.to_v6().to_bytes();
    const auto destination = request.destination.to_v6().to_bytes();
    std::memcpy(header.data() + 8, source.data(), 16);
    std::memcpy(header.data() + 24, destination.data(), 16);
    return header;
}

} // namespace

IcmpResponder::IcmpResponder(bool ipv6) : ipv6(ipv6), fd(open_raw(ipv6)) {
    if (ipv6) {
        icmp6_filter filter;
        ICMP6_FILTER_SETBLOCKALL(&filter);
        ICMP6_FILTER_SETPASS(ICMP6_ECHO_REQUEST, &filter);
        const int on = 1;
        if (::setsockopt(fd, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof filter) != 0 ||
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof on) != 0) {
            ::close(fd);
            throw_system_error("raw ICMPv6 socket options");
        }
    } else {
        icmp_filter filter{~(1u << platform::icmp::echo_request_v4)};
        if (::setsockopt(fd, SOL_RAW, ICMP_FILTER, &filter, sizeof filter) != 0) {
            ::close(fd);
            throw_system_error("raw ICMP socket filter");
        }
    }
}

IcmpResponder::~IcmpResponder() {
    ::close(fd);
}

std::optional<IcmpResponder::Request> IcmpResponder::next_request(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        std::vector<std::uint8_t> packet(2048);
        sockaddr_storage sender{};
        alignas(cmsghdr) char control[256];
        iovec vector{packet.data(), packet.size()};
        msghdr message{};
        message.msg_name = &sender;
        message.msg_namelen = sizeof sender;
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const auto n = ::recvmsg(fd, &message, MSG_DONTWAIT);
        if (n < 0) {
            continue;
        }
        packet.resize(static_cast<std::size_t>(n));
        Request request;
        std::size_t icmp_at = 0;
        if (ipv6) {
            const auto& from = reinterpret_cast<const sockaddr_in6&>(sender);
            asio::ip::address_v6::bytes_type bytes;
            std::memcpy(bytes.data(), from.sin6_addr.s6_addr, 16);
            request.source = asio::ip::address_v6(bytes);
            for (auto* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
                if (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_PKTINFO) {
                    in6_pktinfo info;
                    std::memcpy(&info, CMSG_DATA(c), sizeof info);
                    std::memcpy(bytes.data(), info.ipi6_addr.s6_addr, 16);
                    request.destination = asio::ip::address_v6(bytes);
                }
            }
        } else {
            if (packet.size() < 20) {
                continue;
            }
            icmp_at = (packet[0] & 0x0Fu) * 4u;
            request.source = asio::ip::address_v4(
                asio::ip::address_v4::bytes_type{packet[12], packet[13], packet[14], packet[15]});
            request.destination = asio::ip::address_v4(
                asio::ip::address_v4::bytes_type{packet[16], packet[17], packet[18], packet[19]});
        }
        if (packet.size() < icmp_at + platform::icmp::header_size) {
            continue;
        }
        request.identifier = get16(packet.data() + icmp_at + 4);
        request.sequence = get16(packet.data() + icmp_at + 6);
        request.packet = std::move(packet);
        return request;
    }
}

void IcmpResponder::reply(const Request& request, int sequence_offset,
                          std::optional<std::uint16_t> identifier) {
    const std::size_t icmp_at = ipv6 ? 0 : (request.packet[0] & 0x0Fu) * 4u;
    std::vector<std::uint8_t> message(request.packet.begin() + static_cast<std::ptrdiff_t>(icmp_at),
                                      request.packet.end());
    message[0] = ipv6 ? platform::icmp::echo_reply_v6 : platform::icmp::echo_reply_v4;
    put16(message.data() + 4, identifier.value_or(request.identifier));
    put16(message.data() + 6, static_cast<std::uint16_t>(request.sequence + sequence_offset));
    send_from(request.destination, request.source, std::move(message));
}

void IcmpResponder::report_error(const Request& request, std::uint8_t type, std::uint8_t code,
                                 std::optional<asio::ip::address> from) {
    std::vector<std::uint8_t> message(platform::icmp::header_size, 0);
    message[0] = type;
    message[1] = code;
    if (ipv6) {
        const auto header = ipv6_header(request);
        message.insert(message.end(), header.begin(), header.end());
    }
    message.insert(message.end(), request.packet.begin(), request.packet.end());
    send_from(from.value_or(request.destination), request.source, std::move(message));
}

void IcmpResponder::send_from(const asio::ip::address& source, const asio::ip::address& destination,
                              std::vector<std::uint8_t> message) {
    if (!ipv6) {
        message[2] = message[3] = 0;
        put16(message.data() + 2, platform::icmp::checksum(message));
    }
    const int sender = open_raw(ipv6);
    const asio::ip::udp::endpoint local(source, 0);
    const asio::ip::udp::endpoint remote(destination, 0);
    const bool sent = ::bind(sender, local.data(), static_cast<socklen_t>(local.size())) == 0 &&
                      ::sendto(sender, message.data(), message.size(), 0, remote.data(),
                               static_cast<socklen_t>(remote.size())) == static_cast<ssize_t>(message.size());
    const int error = errno;
    ::close(sender);
    if (!sent) {
        errno = error;
        throw_system_error("sending the ICMP answer");
    }
}

} // namespace testing_support
