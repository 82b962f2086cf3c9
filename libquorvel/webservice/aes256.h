#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The library's own AES-256 (FIPS-197): key expansion and the encryption of one block. The relay
// tunnel chains blocks in CBC mode itself; there is no decryption, the library only encrypts.

namespace libquorvel {

inline constexpr std::size_t aes256_key_size = 32;
inline constexpr std::size_t aes_block_size = 16;
// Fifteen round keys of one block each: the 60 expanded words in order.
inline constexpr std::size_t aes256_round_keys_size = 240;

void aes256_expand_key(std::span<std::uint8_t, aes256_round_keys_size> round_keys,
                       std::span<const std::uint8_t, aes256_key_size> key) noexcept;

// Encrypts the block in place, exactly as AES-256 in ECB mode would.
void aes256_encrypt_block(std::span<std::uint8_t, aes_block_size> block,
                          std::span<const std::uint8_t, aes256_round_keys_size> round_keys) noexcept;

} // namespace libquorvel
