#include "libquorvel/webservice/aes256.h"

#include <algorithm>
#include <array>

namespace libquorvel {
namespace {

constexpr int rounds = 14;
constexpr int key_words = 8;
constexpr int total_words = 4 * (rounds + 1);

constexpr std::array<std::uint8_t, 256> sbox = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Round constants for the seven rounds of the AES-256 key schedule that use one.
constexpr std::array<std::uint8_t, 8> round_constants = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t times_x(std::uint8_t value) noexcept {
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) != 0 ? 0x1b : 0x00));
}

void add_round_key(std::span<std::uint8_t, aes_block_size> state,
                   std::span<const std::uint8_t, aes256_round_keys_size> round_keys, int round) noexcept {
    const auto key = round_keys.subspan(static_cast<std::size_t>(round) * aes_block_size, aes_block_size);
    for (std::size_t i = 0; i < aes_block_size; ++i) {
        state[i] ^= key[i];
    }
}

// SubBytes and ShiftRows in one pass. The state is column-major, byte r + 4c holding row r of
// column c; row r moves r columns to the left.
void substitute_and_shift_rows(std::span<std::uint8_t, aes_block_size> state) noexcept {
    std::array<std::uint8_t, aes_block_size> shifted{};
    for (std::size_t column = 0; column < 4; ++column) {
        for (std::size_t row = 0; row < 4; ++row) {
            shifted[row + 4 * column] = sbox[state[row + 4 * ((column + row) % 4)]];
        }
    }
    std::copy(shifted.begin(), shifted.end(), state.begin());
}

void mix_columns(std::span<std::uint8_t, aes_block_size> state) noexcept {
    for (std::size_t column = 0; column < 4; ++column) {
        std::uint8_t* const a = &state[4 * column];
        const std::uint8_t all = a[0] ^ a[1] ^ a[2] ^ a[3];
        const std::uint8_t first = a[0];
        // b_i = 2a_i + 3a_(i+1) + a_(i+2) + a_(i+3) = a_i + all + 2(a_i + a_(i+1)).
        a[0] ^= all ^ times_x(a[0] ^ a[1]);
        a[1] ^= all ^ times_x(a[1] ^ a[2]);
        a[2] ^= all ^ times_x(a[2] ^ a[3]);
        a[3] ^= all ^ times_x(a[3] ^ first);
    }
}

} // namespace

void aes256_expand_key(std::span<std::uint8_t, aes256_round_keys_size> round_keys,
                       std::span<const std::uint8_t, aes256_key_size> key) noexcept {
    std::copy(key.begin(), key.end(), round_keys.begin());
    for (int i = key_words; i < total_words; ++i) {
        std::array<std::uint8_t, 4> word{};
        const auto* previous = &round_keys[4 * static_cast<std::size_t>(i - 1)];
        std::copy(previous, previous + 4, word.begin());
        if (i % key_words == 0) {
            // RotWord, SubWord, then the round constant.
            word = {static_cast<std::uint8_t>(sbox[word[1]] ^ round_constants[i / key_words]), sbox[word[2]],
                    sbox[word[3]], sbox[word[0]]};
        } else if (i % key_words == 4) {
            for (auto& byte : word) {
                byte = sbox[byte];
            }
        }
        const auto* older = &round_keys[4 * static_cast<std::size_t>(i - key_words)];
        auto* next = &round_keys[4 * static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < 4; ++j) {
            next[j] = older[j] ^ word[j];
        }
    }
}

void aes256_encrypt_block(std::span<std::uint8_t, aes_block_size> block,
                          std::span<const std::uint8_t, aes256_round_keys_size> round_keys) noexcept {
    add_round_key(block, round_keys, 0);
    for (int round = 1; round < rounds; ++round) {
        substitute_and_shift_rows(block);
        mix_columns(block);
        add_round_key(block, round_keys, round);
    }
    substitute_and_shift_rows(block);
    add_round_key(block, round_keys, rounds);
}

} // namespace libquorvel
