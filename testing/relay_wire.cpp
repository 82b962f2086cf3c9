#include "testing/relay_wire.h"

#include "libquorvel/bridgepool/proxy_protocol/error_report.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "testing/openssl_ptr.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <algorithm>

namespace testing_support::relay {
namespace {

namespace pp = libquorvel::proxy_protocol;
using libquorvel::Buffer;
using libquorvel::BufferView;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, OpenSslFree<EVP_CIPHER_CTX_free>>;

Buffer with_head(std::uint32_t message, const SessionId& session) {
    Buffer packet;
    packet.reserve(64);
    pp::append_uint_field(packet, pp::field::message_id, message);
    pp::append_uint_field(packet, pp::field::head_constant, pp::head_constant_value);
    pp::append_bytes_field(packet, pp::field::session_id, session.data(), session.size());
    return packet;
}

Bytes bytes_of(const Buffer& packet) {
    return {packet.data(), packet.data() + packet.size()};
}

// Appends a Protocol Buffers varint.
void put_varint(Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

std::string text_of(BufferView value) {
    return std::string(value.text());
}

} // namespace

Bytes head_only(std::uint32_t message, const SessionId& session) {
    return bytes_of(with_head(message, session));
}

Bytes setup_response(const SessionId& session, std::uint32_t status) {
    auto packet = with_head(pp::message::setup_response, session);
    pp::append_uint_field(packet, pp::field::setup_status, status);
    return bytes_of(packet);
}

Bytes data_message(const SessionId& session, std::uint64_t number, std::span<const std::uint8_t> payload) {
    auto packet = with_head(pp::message::data, session);
    packet.reserve(packet.size() + payload.size() + 32);
    pp::append_uint64_field(packet, pp::field::packet_number, number);
    pp::append_bytes_field(packet, pp::field::payload, payload.data(), payload.size());
    pp::append_uint8_field(packet, pp::field::confirmation_requested, 1);
    return bytes_of(packet);
}

Bytes confirmation(const SessionId& session, std::uint64_t number) {
    auto packet = with_head(pp::message::confirmation, session);
    pp::append_uint64_field(packet, pp::field::confirmed_packet_number, number);
    return bytes_of(packet);
}

Bytes retransmission_request(const SessionId& session, std::uint64_t first, std::uint64_t last) {
    auto packet = with_head(pp::message::retransmission_request, session);
    pp::append_uint64_field(packet, pp::field::first_missing_packet, first);
    pp::append_uint64_field(packet, pp::field::last_missing_packet, last);
    return bytes_of(packet);
}

Bytes server_port_changed(const SessionId& session, std::uint16_t port) {
    auto packet = with_head(pp::message::server_port_changed, session);
    pp::append_uint_field(packet, pp::field::new_remote_port, port);
    return bytes_of(packet);
}

Bytes pong(BufferView number) {
    if (!number.present()) {
        return {pp::pong.begin(), pp::pong.end()};
    }
    Buffer packet;
    packet.reserve(24);
    pp::append_uint_field(packet, pp::field::message_id, pp::message::pong);
    pp::append_bytes_field(packet, pp::field::probe_number, number.data, number.size);
    return bytes_of(packet);
}

Bytes error_report(std::string_view text) {
    Bytes body{0x0A};
    put_varint(body, text.size());
    body.insert(body.end(), text.begin(), text.end());
    Bytes packet{2, 0, 0, static_cast<std::uint8_t>(pp::error_report_type)};
    const auto length = static_cast<std::uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        packet.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}

std::uint64_t read_field(BufferView packet, std::uint32_t field) {
    return pp::read_uint<std::uint64_t>(pp::find_field(packet, field));
}

std::uint32_t message_of(BufferView packet) {
    return pp::read_uint<std::uint32_t>(pp::find_field(packet, pp::field::message_id));
}

std::optional<Bytes> decrypt_credentials(std::string_view alias, std::span<const std::uint8_t, 16> iv,
                                         std::span<const std::uint8_t> ciphertext) {
    if (ciphertext.empty() || ciphertext.size() % 16 != 0) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 32> key{};
    std::copy_n(alias.begin(), std::min(alias.size(), key.size()), key.begin());
    const CipherContext context(EVP_CIPHER_CTX_new());
    Bytes plain(ciphertext.size() + 16);
    int written = 0;
    int final_written = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &written, ciphertext.data(),
                          static_cast<int>(ciphertext.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain.data() + written, &final_written) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + final_written));
    return plain;
}

SetupRequest read_setup_request(BufferView packet, std::span<const std::uint8_t, 16> iv) {
    SetupRequest request;
    const auto refuse = [&request](std::uint32_t status, std::string problem) {
        request.status = status;
        request.problem = std::move(problem);
        return request;
    };
    const auto session = pp::find_field(packet, pp::field::session_id);
    if (session.size != request.session.size()) {
        return refuse(status::refused, "session ID is not 16 bytes");
    }
    std::copy_n(session.data, request.session.size(), request.session.begin());
    request.flags = static_cast<std::uint8_t>(read_field(packet, pp::field::connection_flags));
    request.alias = text_of(pp::find_field(packet, pp::field::final_server_alias));

    const auto ipv4 = pp::find_field(packet, pp::field::destination_ipv4);
    const auto ipv6 = pp::find_field(packet, pp::field::destination_ipv6);
    if (ipv4.present()) {
        request.destination = boost::asio::ip::address_v4(pp::read_uint<std::uint32_t>(ipv4));
    } else if (ipv6.size == 16) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::copy_n(ipv6.data, bytes.size(), bytes.begin());
        request.destination = boost::asio::ip::address_v6(bytes);
    } else {
        return refuse(status::refused, "no destination address");
    }
    request.destination_port = static_cast<std::uint16_t>(read_field(packet, pp::field::destination_port));

    if (const auto pair = pp::find_field(packet, pp::field::bridge_pair); pair.present()) {
        const auto big_endian = [&pair](std::size_t at) {
            return (std::uint32_t{pair.data[at]} << 24) | (std::uint32_t{pair.data[at + 1]} << 16) |
                   (std::uint32_t{pair.data[at + 2]} << 8) | pair.data[at + 3];
        };
        request.bridge_pair.emplace(0, 0);
        if (pair.size == 8) {
            request.bridge_pair.emplace(big_endian(0), big_endian(4));
        }
    }

    const auto block = pp::find_field(packet, pp::field::credential_block);
    const auto length = read_field(packet, pp::field::credential_block_length);
    const auto plain = decrypt_credentials(request.alias, iv, block.bytes());
    if (!plain || length > plain->size() || length + 16 <= plain->size()) {
        return refuse(status::invalid_authentication, "credential block does not decrypt");
    }
    const BufferView credentials(plain->data(), length);
    if (read_field(credentials, pp::field::credential_marker) != pp::credential_marker_value) {
        return refuse(status::invalid_authentication, "credential marker missing");
    }
    request.email = text_of(pp::find_field(credentials, pp::field::user_email));
    request.asn = text_of(pp::find_field(credentials, pp::field::user_asn));
    if (request.email.empty()) {
        return refuse(status::invalid_authentication, "no user e-mail");
    }
    return request;
}

} // namespace testing_support::relay
