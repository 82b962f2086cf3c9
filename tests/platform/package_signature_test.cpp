/*
 * Signs data with throwaway Ed25519 keys and checks both halves of package verification: turning a
 * signature file's text into raw bytes, and judging a file on disk against those bytes and a PEM
 * public key. The two functions report failure in opposite ways. An empty string from
 * decode_package_signature means the text was refused, while an empty string from
 * verify_package_signature means the signature is valid and other text gives the reason it isn't.
 */
#include "platform/package_signature.h"
#include "testing/temp_dir.h"
#include "testing/update_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The span only borrows the string's memory. Passing a temporary works in these tests because it
// lives until the end of the full expression that contains the call.
std::span<const unsigned char> bytes_of(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Truncating lets a test rewrite the same path with changed contents.
void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// An RSA key in PEM form: a valid public key of the wrong kind.
const char* const rsa_public_key = "-----BEGIN PUBLIC KEY-----\n"
                                   "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAKakpQx2cnij0Va88CoaDUGGLlKcHoKc\n"
                                   "vwqoHi3Rmy21id0x9d6kVyD7UiCK4GavHL0DfYkZZSqJSXX+MwbJg/0CAwEAAQ==\n"
                                   "-----END PUBLIC KEY-----\n";

} // namespace

TEST(PackageSignature, SignatureFilesHoldRawBytesOrBase64) {
    const testing_support::TestSigningKey key;
    const std::string raw = key.sign("package");
    ASSERT_EQ(raw.size(), platform::package_signature_size);
    EXPECT_EQ(platform::decode_package_signature(raw), raw);
    EXPECT_EQ(platform::decode_package_signature(key.signature_file("package")), raw);
    EXPECT_EQ(platform::decode_package_signature("  " + key.signature_file("package") + "\r\n"), raw);
    const std::string encoded = key.signature_file("package");
    // An Ed25519 signature has 64 bytes, which base64 writes as 88 characters ending in two
    // padding signs. The refused texts are nothing at all, 63 characters, a base64 text cut to 80,
    // one of 88 characters whose single padding sign makes it decode to 65 bytes, and one of the
    // right length outside the alphabet.
    for (const std::string& bad : {std::string(), std::string(63, 'a'), encoded.substr(0, 80),
                                   encoded.substr(0, 86) + "A=", std::string(88, '!')}) {
        EXPECT_EQ(platform::decode_package_signature(bad), std::string()) << bad;
    }
}

TEST(PackageSignature, OnlyTheKeysOwnSignatureOverTheWholeFileIsValid) {
    const testing_support::TempDir dir;
    const testing_support::TestSigningKey key;
    const std::string pem = key.public_key_pem();
    const auto path = (dir.path() / "quorvel.deb").string();
    const std::string package = "the package's bytes";
    write_file(path, package);
    const std::string signature = key.sign(package);

    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(signature), pem), "");
    // The right key over other bytes and, next, another key over the right bytes give the same
    // message, since a failed check can't tell the two apart.
    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(key.sign("other bytes")), pem),
              "the signature does not match the publisher's key");
    EXPECT_EQ(platform::verify_package_signature(
                  path, bytes_of(testing_support::TestSigningKey().sign(package)), pem),
              "the signature does not match the publisher's key");
    // Dropping the first byte leaves 63, so the length is refused before the key has any say.
    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(signature.substr(1)), pem),
              "the signature is not an Ed25519 signature");
    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(signature), rsa_public_key),
              "the publisher's key is not an Ed25519 key");
    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(signature), "not a key"),
              "the publisher's key is not a PEM public key");

    // The signature stays as it was and the file grows by one byte, so the verdict must follow the
    // file's present contents.
    write_file(path, package + "!");
    EXPECT_EQ(platform::verify_package_signature(path, bytes_of(signature), pem),
              "the signature does not match the publisher's key");

    // An empty file can be signed too, and a link is not followed.
    const auto empty = (dir.path() / "empty.deb").string();
    write_file(empty, "");
    EXPECT_EQ(platform::verify_package_signature(empty, bytes_of(key.sign("")), pem), "");
    // The link leads to a file that has just passed with this signature and key, so only the link
    // itself can cause the refusal.
    const auto link = dir.path() / "link.deb";
    std::filesystem::create_symlink(empty, link);
    EXPECT_NE(platform::verify_package_signature(link.string(), bytes_of(key.sign("")), pem), "");
}
