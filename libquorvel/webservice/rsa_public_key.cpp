#include "libquorvel/webservice/rsa_public_key.h"

#include <boost/numeric/conversion/cast.hpp>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace libquorvel {
namespace {

// A failed OpenSSL call leaves its reasons in the thread's error queue, where a later TLS failure
// on this thread would otherwise find and report them as its own.
[[noreturn]] void fail(const char* text) {
    ERR_clear_error();
    throw std::runtime_error(text);
}

} // namespace

void RsaPublicKey::FreeBio::operator()(BIO* object) const noexcept {
    BIO_free(object);
}

void RsaPublicKey::FreeKey::operator()(EVP_PKEY* object) const noexcept {
    EVP_PKEY_free(object);
}

void RsaPublicKey::FreeContext::operator()(EVP_PKEY_CTX* object) const noexcept {
    EVP_PKEY_CTX_free(object);
}

RsaPublicKey::RsaPublicKey(const char* pem, std::size_t length) {
    const int size = boost::numeric_cast<int>(length);
    bio.reset(BIO_new_mem_buf(pem, size));
    if (!bio) {
        fail("Cannot allocate BIO memory buffer.");
    }
    key.reset(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        fail("Bad public key.");
    }
    context.reset(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context) {
        fail("Cannot create encryption context.");
    }
    switch (EVP_PKEY_encrypt_init(context.get())) {
    case 1:
        break;
    case -2:
        fail("The operation is not supported by the public key algorithm.");
    default:
        fail("Cannot initialize encryption context due to unknown error.");
    }
    if (EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0) {
        fail("Cannot set padding");
    }
    // MGF1 follows the OAEP digest and the label stays empty: RSAES-OAEP-SHA-256 of PKCS #1 v2.2.
    if (EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) <= 0) {
        fail("Cannot set digest algorithm.");
    }
}

RsaPublicKey::~RsaPublicKey() {
    release();
}

RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&& other) noexcept {
    if (this != &other) {
        release();
        bio = std::move(other.bio);
        key = std::move(other.key);
        context = std::move(other.context);
    }
    return *this;
}

void RsaPublicKey::release() noexcept {
    context.reset();
    key.reset();
    bio.reset();
}

Error RsaPublicKey::encrypt(const std::string& plaintext, std::string& ciphertext) {
    ciphertext.clear();
    const auto* input = reinterpret_cast<const unsigned char*>(plaintext.data());
    std::size_t size = 0;
    // A moved-from key has no context left and fails like a context that cannot size the output.
    if (const int r = context ? EVP_PKEY_encrypt(context.get(), nullptr, &size, input, plaintext.size()) : 0;
        r <= 0) {
        ERR_clear_error();
        return make_error("Cannot compute size of encrypted data: error {}", r);
    }
    ciphertext.resize(size);
    if (const int r = EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()),
                                       &size, input, plaintext.size());
        r <= 0) {
        ERR_clear_error();
        ciphertext.clear();
        return make_error("Cannot encrypt: error {}", r);
    }
    ciphertext.resize(size);
    return {};
}

} // namespace libquorvel
