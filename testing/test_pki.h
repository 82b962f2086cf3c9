#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A certificate and its private key, both PEM.
struct CertifiedKey {
    std::string certificate;
    std::string private_key;
};

// A throw-away certificate authority and the server certificates the TLS tests need, made
// fresh with OpenSSL in each process: no key is ever stored in the tree.
class TestPki {
public:
    // `more_alt_names` ("IP:10.0.0.2") are named by the localhost certificate too, for a server
    // that a benchmark reaches on an address of a network namespace.
    explicit TestPki(const std::string& more_alt_names = {});

    // The one instance of the process, made on first use.
    static const TestPki& shared();

    // The CA certificate clients are told to trust.
    [[nodiscard]] const std::string& ca_certificate() const noexcept { return ca_certificate_pem; }
    // Signed by the CA for localhost, 127.0.0.1, ::1 and the names the maker added.
    [[nodiscard]] const CertifiedKey& localhost() const noexcept { return localhost_leaf; }
    // Signed by the CA for the address the multi-internet test network gives its public hosts
    // (203.0.113.10, see multi_internet_network.h).
    [[nodiscard]] const CertifiedKey& public_host() const noexcept { return public_host_leaf; }
    // Signed by the CA, but for another name only.
    [[nodiscard]] const CertifiedKey& wrong_name() const noexcept { return wrong_name_leaf; }
    // For the local names, but signed by a CA nobody trusts.
    [[nodiscard]] const CertifiedKey& unknown_ca() const noexcept { return unknown_ca_leaf; }

    // Writes the CA certificate as a PEM file.
    void write_ca_file(const std::filesystem::path& path) const;

private:
    std::string ca_certificate_pem;
    CertifiedKey localhost_leaf;
    CertifiedKey wrong_name_leaf;
    CertifiedKey public_host_leaf;
    CertifiedKey unknown_ca_leaf;
};

} // namespace testing_support
