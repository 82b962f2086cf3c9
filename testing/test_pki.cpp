/*
 * Builds a throwaway certificate hierarchy in memory with OpenSSL and keeps the results as PEM
 * text for TLS tests. The constructor creates one CA, whose certificate is kept for use as a trust
 * anchor, and signs three leaves with it. A second CA signs a fourth leaf, and its own certificate
 * is not kept. Each OpenSSL step that fails ends in an exception, so a constructed object has all
 * its certificates and keys.
 */
#include "testing/test_pki.h"

#include "testing/openssl_ptr.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace testing_support {
namespace {

// 30 days, or 2,592,000 seconds, counted from the moment of creation.
constexpr long validity_seconds = 30L * 24 * 3600;
// In the last entry "IP:" is the type prefix and "::1" the address, hence three colons in a row.
constexpr const char* local_alt_names = "DNS:localhost,IP:127.0.0.1,IP:::1";

// Takes the oldest entry from OpenSSL's error queue; "no detail" remains when the queue is empty.
[[noreturn]] void fail(const char* step) {
    char text[256] = "no detail";
    if (const auto code = ERR_get_error()) {
        ERR_error_string_n(code, text, sizeof text);
    }
    throw std::runtime_error(std::string("test PKI: ") + step + ": " + text);
}

void check_pki_step(bool ok, const char* step) {
    if (!ok) {
        fail(step);
    }
}

Key make_key() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    check_pki_step(key != nullptr, "key generation");
    return key;
}

// X509_add_ext stores a copy, so the local extension can be freed on return; -1 appends it after
// the existing ones.
void add_extension(X509* certificate, X509V3_CTX& context, int nid, const char* value) {
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    check_pki_step(extension != nullptr, "extension");
    check_pki_step(X509_add_ext(certificate, extension.get(), -1) == 1, "adding an extension");
}

// Borrows both pointers; their owners must outlive each call that uses the issuer.
struct Issuer {
    X509* certificate;
    EVP_PKEY* key;
};

// A CA certificate when `alt_names` is null (self-signed when `issuer` is too), else a TLS
// server certificate for those names.
Certificate make_certificate(const char* common_name, EVP_PKEY* key, const Issuer* issuer,
                             const char* alt_names) {
    Certificate certificate(X509_new());
    check_pki_step(certificate != nullptr, "certificate");
    X509* const x = certificate.get();
    check_pki_step(X509_set_version(x, X509_VERSION_3) == 1, "version");

    const BigNumber serial(BN_new());
    // At most 63 random bits, so the serial is non-negative and fits in eight bytes.
    check_pki_step(serial && BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "serial");
    check_pki_step(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(x)) != nullptr, "serial");
    // Starts an hour in the past, so a peer whose clock runs slightly behind still accepts the
    // certificate.
    check_pki_step(X509_gmtime_adj(X509_getm_notBefore(x), -3600) != nullptr, "validity");
    check_pki_step(X509_gmtime_adj(X509_getm_notAfter(x), validity_seconds) != nullptr, "validity");
    check_pki_step(X509_set_pubkey(x, key) == 1, "public key");

    // This points into the certificate itself, so adding the entry changes the subject in place.
    X509_NAME* subject = X509_get_subject_name(x);
    check_pki_step(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                              reinterpret_cast<const unsigned char*>(common_name), -1, -1,
                                              0) == 1,
                   "subject");
    X509* const issuer_certificate = issuer ? issuer->certificate : x;
    check_pki_step(X509_set_issuer_name(x, X509_get_subject_name(issuer_certificate)) == 1, "issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // For a self-signed certificate, issuer and subject are the same object here.
    X509V3_set_ctx(&context, issuer_certificate, x, nullptr, nullptr, 0);
    if (alt_names == nullptr) {
        add_extension(x, context, NID_basic_constraints, "critical,CA:TRUE");
        add_extension(x, context, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        add_extension(x, context, NID_basic_constraints, "critical,CA:FALSE");
        add_extension(x, context, NID_key_usage, "critical,digitalSignature");
        add_extension(x, context, NID_ext_key_usage, "serverAuth");
        add_extension(x, context, NID_subject_alt_name, alt_names);
    }
    // The hash is taken over the subject's public key, which must already be set. This must also
    // precede the authority identifier: a self-signed CA copies its own subject key identifier
    // from here.
    add_extension(x, context, NID_subject_key_identifier, "hash");
    add_extension(x, context, NID_authority_key_identifier, "keyid:always");

    // Signing comes last because the signature covers all the fields and extensions above.
    // X509_sign returns the signature length, hence the test for a positive value.
    check_pki_step(X509_sign(x, issuer ? issuer->key : key, EVP_sha256()) > 0, "signing");
    return certificate;
}

// The BIO keeps ownership of the buffer, so the text is copied out before the caller frees it.
std::string bio_text(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string certificate_pem(X509* certificate) {
    const Bio bio(BIO_new(BIO_s_mem()));
    check_pki_step(bio && PEM_write_bio_X509(bio.get(), certificate) == 1, "writing a certificate");
    return bio_text(bio.get());
}

// The null cipher means the key is written unencrypted, with no passphrase needed to load it.
std::string private_key_pem(EVP_PKEY* key) {
    const Bio bio(BIO_new(BIO_s_mem()));
    check_pki_step(bio &&
                       PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
                   "writing a key");
    return bio_text(bio.get());
}

CertifiedKey make_leaf(const char* common_name, const char* alt_names, const Issuer& issuer) {
    const auto key = make_key();
    const auto certificate = make_certificate(common_name, key.get(), &issuer, alt_names);
    return {certificate_pem(certificate.get()), private_key_pem(key.get())};
}

} // namespace

TestPki::TestPki(const std::string& more_alt_names) {
    const auto ca_key = make_key();
    const auto ca = make_certificate("Quorvel Test CA", ca_key.get(), nullptr, nullptr);
    ca_certificate_pem = certificate_pem(ca.get());
    const Issuer issuer{ca.get(), ca_key.get()};
    const std::string alt_names = more_alt_names.empty()
                                      ? std::string(local_alt_names)
                                      : std::string(local_alt_names) + "," + more_alt_names;
    localhost_leaf = make_leaf("localhost", alt_names.c_str(), issuer);
    // Signed by the same CA as the localhost leaf, so a client connecting to localhost can reject
    // it only for its name.
    wrong_name_leaf = make_leaf("other.invalid", "DNS:other.invalid", issuer);
    public_host_leaf = make_leaf("203.0.113.10", "IP:203.0.113.10", issuer);

    const auto stranger_key = make_key();
    const auto stranger = make_certificate("Untrusted Test CA", stranger_key.get(), nullptr, nullptr);
    // Carries the usual local names, so the name check passes and only the chain to the stored CA
    // fails.
    unknown_ca_leaf = make_leaf("localhost", local_alt_names, Issuer{stranger.get(), stranger_key.get()});
}

const TestPki& TestPki::shared() {
    // Created on first use and then reused, which avoids repeated key generation; C++ makes this
    // initialization thread-safe.
    static const TestPki instance;
    return instance;
}

void TestPki::write_ca_file(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ca_certificate_pem;
    // Closing before the check flushes buffered data, so a late write error also sets the stream
    // state and is reported.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace testing_support
