#pragma once

// A pool's side of the relay tunnel written by hand over plain sockets, to drive the relay
// stand-in in tests and benchmarks without the library's pool.

#include "libquorvel/bridgepool/proxy_protocol/error_report.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "libquorvel/bridgepool/setup_request.h"
#include "libquorvel/webservice/aes256.h"
#include "platform/datagram_batch.h"
#include "testing/relay_wire.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testing_support::raw_relay {

namespace pp = libquorvel::proxy_protocol;
using testing_support::relay::Bytes;
using testing_support::relay::SessionId;
using namespace std::chrono_literals;

inline Bytes to_bytes(const libquorvel::Buffer& packet) {
    return {packet.data(), packet.data() + packet.size()};
}
inline Bytes to_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline libquorvel::BufferView view(const Bytes& bytes) {
    return {bytes.data(), bytes.size()};
}
inline std::string text_of(libquorvel::BufferView value) {
    return std::string(value.text());
}

struct SetupFields {
    SessionId session{};
    std::uint8_t flags = 0x04; // a TCP connection asking for TCP routes
    std::string alias = "fs-local";
    boost::asio::ip::address destination = boost::asio::ip::make_address("127.0.0.1");
    std::uint16_t port = 0;
    std::string email = "player@quorvel.test";
    std::string asn;
    // Encrypt with this alias instead (a client holding the wrong key).
    std::optional<std::string> key_alias;
};

// The set-up request as a pool writes it, its credential block encrypted with the library's own
// AES in CBC mode, so that the relay's OpenSSL decryption checks the pair.
inline Bytes setup_request(const SetupFields& fields) {
    libquorvel::Buffer credentials;
    credentials.reserve(256);
    pp::append_string_field(credentials, pp::field::user_email, fields.email);
    pp::append_uint8_field(credentials, pp::field::credential_marker, pp::credential_marker_value);
    if (!fields.asn.empty()) {
        pp::append_string_field(credentials, pp::field::user_asn, fields.asn);
    }
    const auto length = credentials.size();
    credentials.resize((length + 15) / 16 * 16);
    std::memset(credentials.data() + length, 0, credentials.size() - length);
    std::array<std::uint8_t, 32> key{};
    const auto& key_alias = fields.key_alias.value_or(fields.alias);
    std::memcpy(key.data(), key_alias.data(), std::min(key_alias.size(), key.size()));
    std::array<std::uint8_t, libquorvel::aes256_round_keys_size> round_keys{};
    libquorvel::aes256_expand_key(round_keys, key);
    auto chain = libquorvel::setup_request::credential_iv;
    for (std::uint64_t at = 0; at < credentials.size(); at += 16) {
        std::span<std::uint8_t, 16> block(credentials.data() + at, 16);
        for (std::size_t i = 0; i < 16; ++i) {
            block[i] ^= chain[i];
        }
        libquorvel::aes256_encrypt_block(block, round_keys);
        std::memcpy(chain.data(), block.data(), 16);
    }

    libquorvel::Buffer request;
    request.reserve(512);
    pp::append_uint_field(request, pp::field::message_id, pp::message::setup_request);
    pp::append_bytes_field(request, pp::field::session_id, fields.session.data(), fields.session.size());
    if (fields.flags != 0) {
        pp::append_uint8_field(request, pp::field::connection_flags, fields.flags);
    }
    pp::append_string_field(request, pp::field::final_server_alias, fields.alias);
    if (fields.destination.is_v4()) {
        pp::append_uint_field(request, pp::field::destination_ipv4, fields.destination.to_v4().to_uint());
    } else {
        const auto bytes = fields.destination.to_v6().to_bytes();
        pp::append_bytes_field(request, pp::field::destination_ipv6, bytes.data(), bytes.size());
    }
    pp::append_uint_field(request, pp::field::destination_port, fields.port);
    pp::append_bytes_field(request, pp::field::credential_block, credentials.data(), credentials.size());
    pp::append_uint64_field(request, pp::field::credential_block_length, length);
    return to_bytes(request);
}

inline Bytes with_head(std::uint32_t message, const SessionId& session) {
    libquorvel::Buffer packet;
    packet.reserve(64);
    pp::append_uint_field(packet, pp::field::message_id, message);
    pp::append_uint_field(packet, pp::field::head_constant, pp::head_constant_value);
    pp::append_bytes_field(packet, pp::field::session_id, session.data(), session.size());
    return to_bytes(packet);
}

inline Bytes data(const SessionId& session, std::uint64_t number, std::string_view payload,
                  bool confirm = true) {
    libquorvel::Buffer packet;
    packet.reserve(payload.size() + 64);
    pp::append_uint_field(packet, pp::field::message_id, pp::message::data);
    pp::append_bytes_field(packet, pp::field::session_id, session.data(), session.size());
    pp::append_uint64_field(packet, pp::field::packet_number, number);
    pp::append_string_field(packet, pp::field::payload, payload);
    pp::append_uint8_field(packet, pp::field::confirmation_requested, confirm ? 1 : 0);
    return to_bytes(packet);
}

inline Bytes with_numbers(std::uint32_t message, const SessionId& session,
                          std::initializer_list<std::pair<std::uint32_t, std::uint64_t>> fields) {
    libquorvel::Buffer packet;
    packet.reserve(64);
    pp::append_uint_field(packet, pp::field::message_id, message);
    pp::append_bytes_field(packet, pp::field::session_id, session.data(), session.size());
    for (const auto& [field, value] : fields) {
        pp::append_uint64_field(packet, field, value);
    }
    return to_bytes(packet);
}

inline std::uint32_t message_of(const Bytes& packet) {
    return testing_support::relay::message_of(view(packet));
}
inline std::uint64_t field_of(const Bytes& packet, std::uint32_t field) {
    return testing_support::relay::read_field(view(packet), field);
}

// One relay socket of a pool: a TCP connection or a connected UDP socket to a bridge.
class RawLink {
public:
    RawLink(bool tcp, const boost::asio::ip::address& address, std::uint16_t port) : tcp(tcp) {
        sockaddr_storage storage{};
        socklen_t length = 0;
        if (address.is_v4()) {
            auto* in = reinterpret_cast<sockaddr_in*>(&storage);
            in->sin_family = AF_INET;
            in->sin_port = htons(port);
            const auto bytes = address.to_v4().to_bytes();
            std::memcpy(&in->sin_addr, bytes.data(), 4);
            length = sizeof(sockaddr_in);
        } else {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
            in6->sin6_family = AF_INET6;
            in6->sin6_port = htons(port);
            const auto bytes = address.to_v6().to_bytes();
            std::memcpy(&in6->sin6_addr, bytes.data(), 16);
            length = sizeof(sockaddr_in6);
        }
        fd = ::socket(storage.ss_family, tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
            connect_error = errno;
            return;
        }
        if (tcp) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
    }
    ~RawLink() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    [[nodiscard]] bool connected() const noexcept { return connect_error == 0; }

    void send(const Bytes& bytes) const {
        if (::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("send failed");
        }
    }
    // A UDP link's datagrams in one send, crossing the stack joined where the system can, as a
    // pool's held sends of one size leave.
    void send_joined(const std::vector<Bytes>& datagrams) const {
        std::vector<platform::BatchDatagram> batch;
        for (const Bytes& bytes : datagrams) {
            // The send only reads the bytes; the batch's type serves reads as well.
            batch.push_back({std::span(const_cast<std::uint8_t*>(bytes.data()), bytes.size()), bytes.size()});
        }
        const auto sent =
            platform::send_datagrams(fd, batch, platform::Refusal::stop, platform::segments_for(fd));
        if (sent.count != batch.size()) {
            throw std::runtime_error("joined send failed");
        }
    }
    // Moves a UDP socket to another port of the same host, as a pool does after message 6.
    void reconnect_port(std::uint16_t port) {
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length);
        reinterpret_cast<sockaddr_in*>(&storage)->sin_port = htons(port); // same offset for IPv6
        ::connect(fd, reinterpret_cast<sockaddr*>(&storage), length);
    }

    // The next complete packet, or none within `limit` (or when the stream ended).
    std::optional<Bytes> receive(std::chrono::milliseconds limit = 2000ms) {
        if (!set_aside.empty()) {
            auto packet = std::move(set_aside.front());
            set_aside.pop_front();
            return packet;
        }
        return read(limit);
    }
    // The next packet of this message; packets of other messages that come first are set aside
    // for later calls. Throws when none comes.
    Bytes expect(std::uint32_t message, std::chrono::milliseconds limit = 2000ms) {
        const auto matches = [message](const Bytes& packet) {
            return packet.front() == 1 && message_of(packet) == message;
        };
        if (const auto found = std::find_if(set_aside.begin(), set_aside.end(), matches);
            found != set_aside.end()) {
            auto packet = std::move(*found);
            set_aside.erase(found);
            return packet;
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            auto packet = read(std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()));
            if (!packet) {
                break;
            }
            if (matches(*packet)) {
                return *packet;
            }
            set_aside.push_back(std::move(*packet));
        }
        throw std::runtime_error("no packet with message " + std::to_string(message));
    }
    [[nodiscard]] bool stream_ended() const noexcept { return ended; }

private:
    std::optional<Bytes> read(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto found = pp::PacketBuffer::find_complete_packet(view(buffer));
            if (found.state == pp::PacketBuffer::State::complete) {
                Bytes packet(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(found.packet.size));
                buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(found.packet.size));
                if (!tcp) {
                    buffer.clear();
                }
                return packet;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            std::uint8_t chunk[65536];
            const auto count = ::recv(fd, chunk, sizeof chunk, 0);
            if (count <= 0) {
                ended = true;
                return std::nullopt;
            }
            if (!tcp) {
                buffer.clear();
            }
            buffer.insert(buffer.end(), chunk, chunk + count);
        }
    }
    bool tcp;
    int fd = -1;
    int connect_error = 0;
    bool ended = false;
    Bytes buffer;
    std::deque<Bytes> set_aside;
};

} // namespace testing_support::raw_relay
