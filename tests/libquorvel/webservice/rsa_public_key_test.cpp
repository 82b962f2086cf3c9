/*
 * Encrypts texts with RsaPublicKey and lets ServiceRsaKey, which holds the matching private key,
 * decrypt them, so that the result is judged by a second party and not by its size alone. A bad
 * key makes the constructor throw, while a failed encryption comes back as an Error; the tests
 * cover both ways. The helpers call OpenSSL directly to make inputs that RsaPublicKey cannot
 * produce, such as an EC key or a ciphertext with other digests.
 */
#include "libquorvel/webservice/rsa_public_key.h"
#include "testing/login_service.h"
#include "testing/openssl_ptr.h"
#include "testing/test_pki.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace libquorvel {
namespace {

using ::testing::AnyOf;
using ::testing::StartsWith;
using testing_support::Bio;
using testing_support::Key;
using testing_support::KeyContext;
using testing_support::ServiceRsaKey;

// Each call parses the PEM again and gives an independent key, so a test can move from one without
// affecting the others.
RsaPublicKey service_key() {
    const auto& pem = ServiceRsaKey::shared().public_key_pem();
    return {pem.data(), pem.size()};
}

// BIO_new_mem_buf reads from the given memory without copying it, so the text must outlive the
// returned Bio.
Bio read_bio(const std::string& text) {
    return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

// The public half of the test PKI's EC (P-256) server key, as PEM.
std::string ec_public_key_pem() {
    const auto in = read_bio(testing_support::TestPki::shared().localhost().private_key);
    const Key key(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    const Bio out(BIO_new(BIO_s_mem()));
    // An empty string stands for failure in this helper; the test that uses it asserts that the
    // text is not empty.
    if (!key || !out || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1) {
        return {};
    }
    // Will point into the buffer owned by the Bio, so the bytes are copied into the returned
    // string before the Bio is freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

// OAEP under the service's key, but with OpenSSL's default digests (SHA-1).
std::string encrypt_with_oaep_sha1(const std::string& plaintext) {
    const auto in = read_bio(ServiceRsaKey::shared().public_key_pem());
    const Key key(PEM_read_bio_PUBKEY(in.get(), nullptr, nullptr, nullptr));
    const KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::string ciphertext(256, '\0');
    // Read and written by EVP_PKEY_encrypt: it goes in as the room in the buffer and comes out as
    // the number of bytes produced.
    std::size_t size = ciphertext.size();
    if (EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()), &size,
                         reinterpret_cast<const unsigned char*>(plaintext.data()), plaintext.size()) != 1) {
        return {};
    }
    return ciphertext;
}

// Turns the outcome of the constructor into a text that can be compared. Only std::runtime_error
// is caught; the overflow exception of the length check derives from std::bad_cast and would pass
// through.
std::string error_of_constructing(const std::string& pem) {
    try {
        RsaPublicKey key(pem.data(), pem.size());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "constructed";
}

TEST(RsaPublicKey, TheServiceDecryptsThePassword) {
    auto key = service_key();
    std::string first;
    ASSERT_TRUE(key.encrypt("correct horse battery staple", first).succeeded());
    // An RSA ciphertext is as long as the modulus, 2048 bits or 256 bytes, however short the
    // password is.
    EXPECT_EQ(first.size(), 256U);
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(first), "correct horse battery staple");

    // Fresh padding each time: the same password never gives the same ciphertext.
    std::string second;
    ASSERT_TRUE(key.encrypt("correct horse battery staple", second).succeeded());
    EXPECT_NE(first, second);
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(second), "correct horse battery staple");
}

TEST(RsaPublicKey, PlaintextLengthsAroundTheOaepLimit) {
    auto key = service_key();
    std::string ciphertext;
    ASSERT_TRUE(key.encrypt("", ciphertext).succeeded());
    EXPECT_EQ(ciphertext.size(), 256U);
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), "");

    // 2048 bits: 256 - 2 * 32 - 2 = 190 bytes at most.
    const std::string longest(190, 'x');
    ASSERT_TRUE(key.encrypt(longest, ciphertext).succeeded());
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), longest);

    // One byte over the limit. The ciphertext still holds the 256 bytes of the previous call,
    // which is what makes the check for an empty string below meaningful.
    const auto error = key.encrypt(std::string(191, 'x'), ciphertext);
    EXPECT_THAT(std::string(error.text()), StartsWith("Cannot encrypt: error "));
    EXPECT_TRUE(error.is_owned());
    EXPECT_TRUE(ciphertext.empty());

    // The failure leaves the key usable.
    ASSERT_TRUE(key.encrypt("again", ciphertext).succeeded());
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), "again");
}

TEST(RsaPublicKey, RefusesTextsThatAreNoPublicKey) {
    const auto& pki = testing_support::TestPki::shared();
    // A certificate contains a public key, and a private key implies one, but neither text is a
    // public key in PEM form, so both are refused.
    EXPECT_EQ(error_of_constructing(pki.localhost().certificate), "Bad public key.");
    EXPECT_EQ(error_of_constructing(pki.localhost().private_key), "Bad public key.");
    EXPECT_EQ(error_of_constructing("not a key at all"), "Bad public key.");
    EXPECT_EQ(error_of_constructing(""), "Bad public key.");
    // A cut-off key.
    const auto& pem = ServiceRsaKey::shared().public_key_pem();
    EXPECT_EQ(error_of_constructing(pem.substr(0, pem.size() / 2)), "Bad public key.");
}

TEST(RsaPublicKey, AnEcKeyIsReadButCannotDoOaep) {
    const auto pem = ec_public_key_pem();
    ASSERT_FALSE(pem.empty());
    // Reading the key succeeds, so "Bad public key." is not among the accepted texts. The refusal
    // may come at any of three later steps, each with its own message.
    EXPECT_THAT(error_of_constructing(pem),
                AnyOf("The operation is not supported by the public key algorithm.",
                      "Cannot initialize encryption context due to unknown error.", "Cannot set padding"));
}

TEST(RsaPublicKey, LengthBeyondThirtyOneBitsOverflows) {
    // The cast comes before the addition, because INT_MAX + 1 would overflow as an int. The real
    // text is far shorter than the claimed 2147483648 bytes, so reading it by that length would
    // run past its end.
    const auto& pem = ServiceRsaKey::shared().public_key_pem();
    // Refused before a byte is read.
    EXPECT_THROW(RsaPublicKey(pem.data(), static_cast<std::size_t>(INT_MAX) + 1),
                 boost::numeric::positive_overflow);
}

TEST(RsaPublicKey, MovingHandsTheKeyOver) {
    auto original = service_key();
    RsaPublicKey moved(std::move(original));
    std::string ciphertext;
    ASSERT_TRUE(moved.encrypt("secret", ciphertext).succeeded());
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), "secret");

    // A moved-from key fails cleanly instead of touching freed objects.
    const auto error = original.encrypt("secret", ciphertext); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(error.text(), "Cannot compute size of encrypted data: error 0");

    // Assignment frees what the target held (the sanitizer build checks that each object is freed
    // once), and a key assigned back works again.
    auto other = service_key();
    // The target holds a key of its own here, while in the next line it is the emptied one; both
    // kinds of assignment target are covered.
    other = std::move(moved);
    original = std::move(other);
    ASSERT_TRUE(original.encrypt("secret", ciphertext).succeeded());
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), "secret");
}

TEST(RsaPublicKey, TheStandInDecryptsOnlyTheExactScheme) {
    // What the stand-in accepts above is therefore SHA-256 with MGF1-SHA-256, not the defaults.
    const auto ciphertext = encrypt_with_oaep_sha1("secret");
    // The helper returns an empty string when it fails, which would also be refused below, but for
    // the wrong reason.
    ASSERT_EQ(ciphertext.size(), 256U);
    // No value means refused; a successful decryption of an empty text gives "" instead, as the
    // length test shows.
    EXPECT_EQ(ServiceRsaKey::shared().decrypt(ciphertext), std::nullopt);
}

} // namespace
} // namespace libquorvel
