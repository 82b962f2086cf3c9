#include "libquorvel/webservice/aes256.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <random>

namespace libquorvel {
namespace {

using Block = std::array<std::uint8_t, aes_block_size>;
using AesKey = std::array<std::uint8_t, aes256_key_size>;
using RoundKeys = std::array<std::uint8_t, aes256_round_keys_size>;

Block encrypt(const AesKey& key, Block block) {
    RoundKeys round_keys{};
    aes256_expand_key(round_keys, key);
    aes256_encrypt_block(block, round_keys);
    return block;
}

Block openssl_ecb(const AesKey& key, const Block& block) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Block out{};
    int written = 0;
    const bool ok = context &&
                    EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr) == 1 &&
                    EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                    EVP_EncryptUpdate(context.get(), out.data(), &written, block.data(), block.size()) == 1;
    EXPECT_TRUE(ok);
    EXPECT_EQ(written, static_cast<int>(block.size()));
    return out;
}

template <std::size_t N>
std::array<std::uint8_t, N> counting() {
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

TEST(Aes256, ReproducesTheFips197ExampleVector) {
    // FIPS-197 Appendix C.3: key 00 01 .. 1f.
    const Block plaintext = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                             0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const Block expected = {0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf,
                            0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    EXPECT_EQ(encrypt(counting<aes256_key_size>(), plaintext), expected);
}

TEST(Aes256, KeyExpansionMatchesFips197) {
    // FIPS-197 Appendix A.3: the cipher key, then the last four words w[56..59].
    const AesKey key = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                        0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                        0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
    RoundKeys round_keys{};
    aes256_expand_key(round_keys, key);
    EXPECT_TRUE(std::equal(key.begin(), key.end(), round_keys.begin()));
    const Block last = {0xfe, 0x48, 0x90, 0xd1, 0xe6, 0x18, 0x8d, 0x0b,
                        0x04, 0x6d, 0xf3, 0x44, 0x70, 0x6c, 0x63, 0x1e};
    EXPECT_TRUE(std::equal(last.begin(), last.end(), round_keys.end() - aes_block_size));
}

TEST(Aes256, MatchesOpenSslEcbOnRandomBlocks) {
    std::mt19937 random(20240611); // fixed, so that a failure repeats
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 500; ++round) {
        AesKey key{};
        Block block{};
        for (auto& b : key) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        for (auto& b : block) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        ASSERT_EQ(encrypt(key, block), openssl_ecb(key, block)) << "round " << round;
    }
}

} // namespace
} // namespace libquorvel
