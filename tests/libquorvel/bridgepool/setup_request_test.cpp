#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/setup_request.h"
#include "testing/relay_wire.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace libquorvel {
namespace {

namespace field = proxy_protocol::field;
using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 16> session = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

Bytes bytes_of(BufferView view) {
    return {view.data, view.data + view.size};
}

// The (ID, value) pairs of a kind-1 packet in the order they were written.
std::vector<std::pair<std::uint32_t, Bytes>> fields_in_order(BufferView packet) {
    std::vector<std::pair<std::uint32_t, Bytes>> fields;
    const auto* p = packet.data + 4;
    const auto* end = packet.data + packet.size;
    auto read = [&](int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(*p++) << (8 * i);
        }
        return value;
    };
    while (p < end) {
        const auto descriptor = *p++;
        const auto id = read(descriptor & 3);
        const auto length = read((descriptor >> 2) & 3);
        fields.emplace_back(id, Bytes(p, p + length));
        p += length;
    }
    return fields;
}

std::vector<std::uint32_t> ids_of(BufferView packet) {
    std::vector<std::uint32_t> ids;
    for (const auto& f : fields_in_order(packet)) {
        ids.push_back(f.first);
    }
    return ids;
}

setup_request::Request make_request(std::string_view email = "player@quorvel.test") {
    setup_request::Request request{.session_id = session};
    request.flags = 0x0C;
    request.final_server_alias = "fs-frankfurt-1";
    request.destination = {4, {}};
    const std::uint32_t ipv4 = 0xC0A8010A; // 192.168.1.10
    std::memcpy(request.destination.address, &ipv4, sizeof(ipv4));
    request.destination_port = 443;
    request.user_email = email;
    return request;
}

Bytes openssl_decrypt(const Bytes& ciphertext, std::string_view alias) {
    const auto key = setup_request::credential_key(alias);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EXPECT_EQ(EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                 setup_request::credential_iv.data()),
              1);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    Bytes plain(ciphertext.size() + 16);
    int written = 0;
    int last = 0;
    EXPECT_EQ(EVP_DecryptUpdate(context.get(), plain.data(), &written, ciphertext.data(),
                                static_cast<int>(ciphertext.size())),
              1);
    EXPECT_EQ(EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last), 1);
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}

TEST(SetupRequest, WritesItsFieldsInWireOrder) {
    Buffer out;
    auto request = make_request();
    request.user_asn = "AS3320";
    ASSERT_EQ(setup_request::encode(out, request), success);

    EXPECT_EQ(ids_of(out.view()), (std::vector<std::uint32_t>{1, 3, 10, 11, 12, 14, 16, 17}));
    // Header, then field 1 = 3 and field 3 = the 16 raw session bytes.
    const Bytes head(out.data(), out.data() + 4 + 4 + 3);
    EXPECT_EQ(head, (Bytes{0x01, static_cast<std::uint8_t>(out.size() - 4),
                           static_cast<std::uint8_t>((out.size() - 4) >> 8), 0x00, 0x05, 0x01, 0x01, 0x03,
                           0x05, 0x03, 0x10}));
    EXPECT_EQ(bytes_of(proxy_protocol::find_field(out.view(), field::session_id)),
              Bytes(session.begin(), session.end()));
    EXPECT_EQ(proxy_protocol::find_field(out.view(), field::final_server_alias).text(), "fs-frankfurt-1");
    EXPECT_EQ(bytes_of(proxy_protocol::find_field(out.view(), field::destination_ipv4)),
              (Bytes{0x0A, 0x01, 0xA8, 0xC0}));
    EXPECT_EQ(bytes_of(proxy_protocol::find_field(out.view(), field::destination_port)), (Bytes{0xBB, 0x01}));
    // No head constant: the set-up request is built apart from the other messages.
    EXPECT_FALSE(proxy_protocol::find_field(out.view(), field::head_constant).present());
}

TEST(SetupRequest, ConnectionFlagsFollowTheConnectionAndTheAskedRoutes) {
    struct Case {
        bool udp;
        DesiredRoutes routes;
        std::uint8_t flags;
    };
    for (const auto& c : {Case{false, {2, 1}, 0x0C}, Case{true, {2, 1}, 0x0D}, Case{false, {0, 2}, 0x08},
                          Case{true, {0, 1}, 0x09}, Case{false, {1, 0}, 0x04}, Case{false, {0, 0}, 0x00}}) {
        SCOPED_TRACE(testing::Message() << "udp " << c.udp << " tcp " << int(c.routes.tcp_routes) << " udp "
                                        << int(c.routes.udp_routes));
        EXPECT_EQ(setup_request::connection_flags(c.udp, c.routes), c.flags);
        Buffer out;
        auto request = make_request();
        request.flags = c.flags;
        ASSERT_EQ(setup_request::encode(out, request), success);
        const auto value = proxy_protocol::find_field(out.view(), field::connection_flags);
        if (c.flags == 0) {
            EXPECT_FALSE(value.present());
        } else {
            EXPECT_EQ(bytes_of(value), Bytes{c.flags});
        }
    }
}

TEST(SetupRequest, DestinationVersionAndMissingEmail) {
    Buffer out;
    auto request = make_request();
    request.destination = {6, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    request.destination_port = 0;
    ASSERT_EQ(setup_request::encode(out, request), success);
    EXPECT_EQ(ids_of(out.view()), (std::vector<std::uint32_t>{1, 3, 10, 11, 13, 14, 16, 17}));
    EXPECT_EQ(bytes_of(proxy_protocol::find_field(out.view(), field::destination_ipv6)),
              Bytes(request.destination.address, request.destination.address + 16));
    const auto port = proxy_protocol::find_field(out.view(), field::destination_port);
    EXPECT_TRUE(port.present());
    EXPECT_EQ(port.size, 0u);

    request.destination.version = 0;
    EXPECT_EQ(setup_request::encode(out, request), bad_ip_version);
    EXPECT_EQ(setup_request::encode(out, make_request("")), not_enough_data);
}

TEST(SetupRequest, CredentialBlockIsPaddedOnlyWhenNeededAndOpensWithOpenSsl) {
    // The block is 11 bytes of framing plus the e-mail: 37 bytes of e-mail make exactly 48.
    struct Case {
        std::size_t email_length;
        std::string asn;
        std::uint64_t plain;
        std::size_t sent;
    };
    for (const auto& c : {Case{37, "", 48, 48}, Case{38, "", 49, 64}, Case{10, "AS64500", 31, 32}}) {
        SCOPED_TRACE(c.email_length);
        const std::string email(c.email_length, 'e');
        auto request = make_request(email);
        request.user_asn = c.asn;
        Buffer out;
        ASSERT_EQ(setup_request::encode(out, request), success);

        const auto sent = bytes_of(proxy_protocol::find_field(out.view(), field::credential_block));
        ASSERT_EQ(sent.size(), c.sent);
        EXPECT_EQ(proxy_protocol::read_uint<std::uint64_t>(
                      proxy_protocol::find_field(out.view(), field::credential_block_length)),
                  c.plain);

        auto plain = openssl_decrypt(sent, request.final_server_alias);
        EXPECT_TRUE(std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(c.plain), plain.end(),
                                [](std::uint8_t b) { return b == 0; }));
        plain.resize(c.plain);
        const BufferView block(plain);
        const std::vector<std::uint32_t> expected_ids =
            c.asn.empty() ? std::vector<std::uint32_t>{19, 18} : std::vector<std::uint32_t>{19, 18, 23};
        EXPECT_EQ(ids_of(block), expected_ids);
        EXPECT_EQ(proxy_protocol::find_field(block, field::user_email).text(), email);
        EXPECT_EQ(bytes_of(proxy_protocol::find_field(block, field::credential_marker)), Bytes{0x2E});
        EXPECT_EQ(proxy_protocol::find_field(block, field::user_asn).text(), c.asn);
    }
}

TEST(SetupRequest, TheRelayStandInReadsIt) {
    auto request = make_request();
    request.user_asn = "AS3320";
    request.final_server_alias = "an-alias-longer-than-the-thirty-two-bytes-of-a-key";
    Buffer out;
    ASSERT_EQ(setup_request::encode(out, request), success);

    const auto read = testing_support::relay::read_setup_request(out.view(), setup_request::credential_iv);
    EXPECT_EQ(read.status, testing_support::relay::status::accepted) << read.problem;
    EXPECT_EQ(read.session, session);
    EXPECT_EQ(read.flags, 0x0C);
    EXPECT_EQ(read.alias, request.final_server_alias);
    EXPECT_EQ(read.destination.to_string(), "192.168.1.10");
    EXPECT_EQ(read.destination_port, 443);
    EXPECT_EQ(read.email, "player@quorvel.test");
    EXPECT_EQ(read.asn, "AS3320");
    EXPECT_FALSE(read.bridge_pair.has_value());
}

TEST(SetupRequest, OnlyTheFirst32BytesOfTheAliasKeyTheBlock) {
    const std::string alias = "an-alias-of-forty-bytes-for-the-key-test";
    ASSERT_EQ(alias.size(), 40u);
    const auto key = setup_request::credential_key(alias);
    EXPECT_EQ(std::string(key.begin(), key.end()), alias.substr(0, 32));
    const auto short_key = setup_request::credential_key("abc");
    EXPECT_EQ(Bytes(short_key.begin() + 3, short_key.end()), Bytes(29, 0));

    auto block = setup_request::encode_credentials("player@quorvel.test", "");
    const Bytes plain(block.data(), block.data() + block.size());
    setup_request::encrypt_credentials(block, alias);
    auto shortened = setup_request::encode_credentials("player@quorvel.test", "");
    setup_request::encrypt_credentials(shortened, alias.substr(0, 32));
    EXPECT_EQ(bytes_of(block.view()), bytes_of(shortened.view()));

    auto decrypted = openssl_decrypt(bytes_of(block.view()), alias.substr(0, 32));
    decrypted.resize(plain.size());
    EXPECT_EQ(decrypted, plain);
}

TEST(SetupRequest, BridgePairIsAppendedBigEndian) {
    Buffer pool_request;
    ASSERT_EQ(setup_request::encode(pool_request, make_request()), success);

    Buffer out;
    ASSERT_EQ(setup_request::encode_with_bridge_pair(out, pool_request.view(), BridgeServerID(0x01020304),
                                                     BridgeServerID(0x0A0B0C0D)),
              success);
    EXPECT_EQ(ids_of(out.view()), (std::vector<std::uint32_t>{1, 3, 10, 11, 12, 14, 16, 17, 21}));
    EXPECT_EQ(bytes_of(proxy_protocol::find_field(out.view(), field::bridge_pair)),
              (Bytes{0x01, 0x02, 0x03, 0x04, 0x0A, 0x0B, 0x0C, 0x0D}));
    // Everything but the body length is the pool's request unchanged.
    EXPECT_EQ(Bytes(out.data() + 4, out.data() + pool_request.size()),
              Bytes(pool_request.data() + 4, pool_request.data() + pool_request.size()));
    EXPECT_EQ(out.size(), pool_request.size() + 3 + 8);
    const auto read = testing_support::relay::read_setup_request(out.view(), setup_request::credential_iv);
    EXPECT_EQ(read.bridge_pair, (std::pair<std::uint32_t, std::uint32_t>{0x01020304, 0x0A0B0C0D}));

    ASSERT_EQ(setup_request::encode_with_bridge_pair(out, pool_request.view(), BridgeServerID(0),
                                                     BridgeServerID(9)),
              success);
    const auto empty = proxy_protocol::find_field(out.view(), field::bridge_pair);
    EXPECT_TRUE(empty.present());
    EXPECT_EQ(empty.size, 0u);
}

TEST(SetupRequest, EveryRefusingStatusHasItsReason) {
    const std::pair<std::uint32_t, std::string_view> table[] = {
        {1, "FS is connecting to DS"},
        {3, "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}"},
        {4, "Refused"},
        {5, "<unknown>"},
        {6, "Too many connections on FS"},
        {7, "Too many connections on FS for this user"},
        {8, "<unknown>"},
        {9, "DS is offline"},
        {10, "Invalid authentication token"},
        {11, "Incompatible BS"},
        {12, "Incompatible FS"},
        {13, "<unknown>"},
        {0xFFFFFFFF, "<unknown>"},
    };
    for (const auto& [status, reason] : table) {
        EXPECT_EQ(setup_request::rejection_reason(status), reason) << status;
    }
    EXPECT_EQ(std::string_view(setup_request::rejection_reason(3)).size(), 38u);
}

TEST(SetupRequest, ProbePayloadRule) {
    using setup_request::ProbePayload;
    struct Case {
        const char* what;
        std::size_t size;
        std::size_t signature_at;
        std::size_t non_zero_at; // 0: none
        bool udp;
        ProbePayload expected;
    };
    const Case cases[] = {
        {"plain probe", 1300, 0, 0, true, ProbePayload::truncated},
        {"signature ending at byte 29", 1300, 24, 0, true, ProbePayload::truncated},
        {"signature ending at byte 30", 1300, 25, 0, true, ProbePayload::no_signature},
        {"last kept byte set", 1300, 0, 499, true, ProbePayload::truncated},
        {"first tail byte set", 1300, 0, 500, true, ProbePayload::tail_not_zero},
        {"last byte set", 1300, 0, 1299, true, ProbePayload::tail_not_zero},
        {"TCP connection", 1300, 0, 0, false, ProbePayload::not_inspected},
        {"one byte short", 1299, 0, 0, true, ProbePayload::not_inspected},
        {"one byte long", 1301, 0, 0, true, ProbePayload::not_inspected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes payload(c.size, 0);
        std::memcpy(payload.data() + c.signature_at, "sdping", 6);
        if (c.non_zero_at != 0) {
            payload[c.non_zero_at] = 0x7F;
        }
        EXPECT_EQ(setup_request::inspect_initial_payload(payload, c.udp), c.expected);
    }
}

} // namespace
} // namespace libquorvel
