#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"

#include <openssl/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace libquorvel {

// The service's RSA public key, read from its PEM text (SubjectPublicKeyInfo), with an encryption
// context prepared for RSAES-OAEP with SHA-256 and MGF1-SHA-256 and an empty label. The password
// only ever leaves the machine encrypted with it.
//
// One context serves every call of encrypt, so a key must not be used by two threads at once.
class QUORVEL_API RsaPublicKey {
public:
    // Throws std::runtime_error when the text holds no usable RSA public key ("Bad public key."
    // for anything that is not a public key), boost::numeric::positive_overflow for a length
    // over 2^31 - 1. The text is read here only.
    RsaPublicKey(const char* pem, std::size_t length);

    RsaPublicKey(RsaPublicKey&&) noexcept = default;
    RsaPublicKey& operator=(RsaPublicKey&& other) noexcept;
    RsaPublicKey(const RsaPublicKey&) = delete;
    RsaPublicKey& operator=(const RsaPublicKey&) = delete;
    ~RsaPublicKey();

    // Encrypts the whole plaintext into `ciphertext` (as long as the key's modulus; fresh random
    // padding each time). Plaintexts longer than the modulus size minus 66 bytes fail. Never
    // throws for OpenSSL failures; `ciphertext` is left empty after one.
    [[nodiscard]] Error encrypt(const std::string& plaintext, std::string& ciphertext);

private:
    // Each object with the OpenSSL function that frees it.
    struct FreeBio {
        void operator()(BIO* bio) const noexcept;
    };
    struct FreeKey {
        void operator()(EVP_PKEY* key) const noexcept;
    };
    struct FreeContext {
        void operator()(EVP_PKEY_CTX* context) const noexcept;
    };

    void release() noexcept;

    // Released in reverse order: the context, then the key, then the stream.
    std::unique_ptr<BIO, FreeBio> bio;
    std::unique_ptr<EVP_PKEY, FreeKey> key;
    std::unique_ptr<EVP_PKEY_CTX, FreeContext> context;
};

} // namespace libquorvel
