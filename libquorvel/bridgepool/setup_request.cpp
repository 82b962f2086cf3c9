#include "libquorvel/bridgepool/setup_request.h"

#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/webservice/aes256.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace libquorvel::setup_request {
namespace {

namespace field = proxy_protocol::field;

void put_big_endian(std::uint8_t* out, std::uint32_t value) noexcept {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

} // namespace

std::uint8_t connection_flags(bool udp_connection, const DesiredRoutes& routes) noexcept {
    std::uint8_t flags = 0;
    if (udp_connection) {
        flags |= flag_udp_connection;
    }
    if (routes.tcp_routes > 0) {
        flags |= flag_tcp_routes;
    }
    if (routes.udp_routes > 0) {
        flags |= flag_udp_routes;
    }
    return flags;
}

std::array<std::uint8_t, credential_key_size> credential_key(std::string_view alias) noexcept {
    std::array<std::uint8_t, credential_key_size> key{};
    std::memcpy(key.data(), alias.data(), std::min(alias.size(), key.size()));
    return key;
}

Buffer encode_credentials(std::string_view email, std::string_view asn) {
    Buffer block;
    block.reserve(credential_block_reserve);
    proxy_protocol::append_string_field(block, field::user_email, email);
    proxy_protocol::append_uint8_field(block, field::credential_marker,
                                       proxy_protocol::credential_marker_value);
    if (!asn.empty()) {
        proxy_protocol::append_string_field(block, field::user_asn, asn);
    }
    return block;
}

std::uint64_t encrypt_credentials(Buffer& block, std::string_view alias) {
    const auto plain_length = block.size();
    const auto tail = plain_length % aes_block_size;
    if (tail != 0) {
        block.resize(plain_length + (aes_block_size - tail));
        std::memset(block.data() + plain_length, 0, aes_block_size - tail);
    }

    std::array<std::uint8_t, aes256_round_keys_size> round_keys{};
    aes256_expand_key(round_keys, credential_key(alias));
    const std::uint8_t* previous = credential_iv.data();
    for (std::uint64_t offset = 0; offset < block.size(); offset += aes_block_size) {
        const std::span<std::uint8_t, aes_block_size> chunk(block.data() + offset, aes_block_size);
        for (std::size_t i = 0; i < aes_block_size; ++i) {
            chunk[i] ^= previous[i];
        }
        aes256_encrypt_block(chunk, round_keys);
        previous = chunk.data();
    }
    // The expanded key is derived from the alias, which travels in the clear anyway; wiping it is
    // cheap hygiene all the same.
    std::fill(round_keys.begin(), round_keys.end(), std::uint8_t{0});
    return plain_length;
}

std::int32_t encode(Buffer& out, const Request& request) {
    out.resize(0);
    out.reserve(request_reserve);
    proxy_protocol::append_uint_field(out, field::message_id, proxy_protocol::message::setup_request);
    proxy_protocol::append_bytes_field(out, field::session_id, request.session_id.data(),
                                       request.session_id.size());
    if (request.flags != 0) {
        proxy_protocol::append_uint8_field(out, field::connection_flags, request.flags);
    }
    proxy_protocol::append_string_field(out, field::final_server_alias, request.final_server_alias);
    if (request.destination.version == 4) {
        std::uint32_t ipv4 = 0;
        std::memcpy(&ipv4, request.destination.address, sizeof(ipv4));
        proxy_protocol::append_uint_field(out, field::destination_ipv4, ipv4);
    } else if (request.destination.version == 6) {
        proxy_protocol::append_bytes_field(out, field::destination_ipv6, request.destination.address,
                                           sizeof(request.destination.address));
    } else {
        return bad_ip_version;
    }
    proxy_protocol::append_uint_field(out, field::destination_port, request.destination_port);

    if (request.user_email.empty()) {
        return not_enough_data;
    }
    auto credentials = encode_credentials(request.user_email, request.user_asn);
    const auto plain_length = encrypt_credentials(credentials, request.final_server_alias);
    proxy_protocol::append_bytes_field(out, field::credential_block, credentials.data(), credentials.size());
    proxy_protocol::append_uint64_field(out, field::credential_block_length, plain_length);
    return success;
}

std::int32_t encode_with_bridge_pair(Buffer& out, BufferView pool_request, BridgeServerID first,
                                     BridgeServerID second) {
    constexpr std::uint64_t pair_size = 8;
    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    if (pool_request.size > largest || pool_request.size + 2 * pair_size > largest) {
        return numeric_overflow;
    }
    out.resize(0);
    out.reserve(pool_request.size + 2 * pair_size);
    out.resize(pool_request.size);
    if (pool_request.size != 0) {
        std::memcpy(out.data(), pool_request.data, pool_request.size);
    }
    if (first.value == 0) {
        proxy_protocol::append_field_header(out, field::bridge_pair, 0);
        return success;
    }
    std::uint8_t pair[pair_size];
    put_big_endian(pair, static_cast<std::uint32_t>(first.value));
    put_big_endian(pair + 4, static_cast<std::uint32_t>(second.value));
    proxy_protocol::append_bytes_field(out, field::bridge_pair, pair, pair_size);
    return success;
}

const char* rejection_reason(std::uint32_t status) noexcept {
    switch (status) {
    case 1:
        return "FS is connecting to DS";
    case 3:
        // A fixed tag that the program compares byte for byte to recognise an offline final server.
        return "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";
    case 4:
        return "Refused";
    case 6:
        return "Too many connections on FS";
    case 7:
        return "Too many connections on FS for this user";
    case 9:
        return "DS is offline";
    case 10:
        return "Invalid authentication token";
    case 11:
        return "Incompatible BS";
    case 12:
        return "Incompatible FS";
    default:
        return "<unknown>";
    }
}

ProbePayload inspect_initial_payload(std::span<const std::uint8_t> payload, bool udp_connection) noexcept {
    if (!udp_connection || payload.size() != probe_payload_size) {
        return ProbePayload::not_inspected;
    }
    const std::string_view head(reinterpret_cast<const char*>(payload.data()), probe_signature_window);
    if (head.find(probe_signature) == std::string_view::npos) {
        return ProbePayload::no_signature;
    }
    const auto tail = payload.subspan(probe_payload_kept);
    const bool zero_tail = std::all_of(tail.begin(), tail.end(), [](std::uint8_t b) { return b == 0; });
    return zero_tail ? ProbePayload::truncated : ProbePayload::tail_not_zero;
}

} // namespace libquorvel::setup_request
