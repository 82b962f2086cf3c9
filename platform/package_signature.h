#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Checks that a downloaded file is the publisher's: a detached Ed25519 signature over the file's
// bytes, verified with the publisher's public key. Stands in for the system's code-signing check.
namespace platform {

// An Ed25519 signature is 64 bytes.
inline constexpr std::size_t package_signature_size = 64;

// The signature a signature file holds: the 64 raw bytes, or their base64 text (blanks and line
// ends around it allowed). Empty when the file holds neither.
[[nodiscard]] std::string decode_package_signature(std::string_view file_text);

// Verifies `signature` (64 raw bytes) over the whole file at `path`, read without following a
// link, with the Ed25519 public key in PEM form ("-----BEGIN PUBLIC KEY-----"). Returns an empty
// text when the signature is valid, else why it is not (no usable key, a key of another kind, an
// unreadable file, a signature that does not match).
[[nodiscard]] std::string verify_package_signature(const std::string& path,
                                                   std::span<const unsigned char> signature,
                                                   std::string_view public_key_pem);

} // namespace platform
