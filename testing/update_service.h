#pragma once

#include "testing/openssl_ptr.h"
#include "testing/webapi_server.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A publisher's Ed25519 key pair made for one run: the private key lives in memory only, and the
// program under test is given the public one in place of the real publisher's.
class TestSigningKey {
public:
    TestSigningKey();

    // "-----BEGIN PUBLIC KEY-----" ...
    [[nodiscard]] std::string public_key_pem() const;
    // The 64-byte signature over the bytes.
    [[nodiscard]] std::string sign(std::string_view bytes) const;
    // As a ".sig" file holds it: base64 and a line end.
    [[nodiscard]] std::string signature_file(std::string_view bytes) const;

private:
    Key key;
};

// The update-check route of the web-API stand-in: by default it offers nothing (an empty answer).
// An offer serves a package and its ".sig" signature file, made with the service's own test key,
// from the same server. It keeps the target of every check it answered. Thread-safe; the route
// runs on the server's thread.
class UpdateService {
public:
    static constexpr std::string_view path = "/check_update";
    // Where offered packages are served.
    static constexpr std::string_view package_folder = "/updates/";

    // An UpdateResponse body: field 1 the version, field 2 the package address; empty texts are
    // left out, as the service leaves them out.
    [[nodiscard]] static std::string answer(std::string_view version, std::string_view url);
    static constexpr std::string_view signature_suffix = ".sig";

    // Serves the route on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);
    // Every later check gets this body as it stands (empty: no update).
    void set_answer(std::string body);
    // The name a Debian package of the program at `version` has: "quorvel_<version>_amd64.deb".
    [[nodiscard]] static std::string package_name(std::string_view version);
    // A Debian package that dpkg reads, of the given name and version, holding no files: its
    // control file, and `note` as its description. Built in memory, uncompressed.
    [[nodiscard]] static std::string debian_package(std::string_view name, std::string_view version,
                                                    std::string_view note = "stand-in package");
    // Offers `version`: package_name(version) holding `package` under package_folder of the
    // server, whose address `base` gives ("https://127.0.0.1:443"), with its signature file beside
    // it. Returns the package's address.
    std::string offer(WebApiServer& server, const std::string& base, const std::string& version,
                      const std::string& package);
    // As above with the package file at `file`, signed as it is now and read afresh for each
    // download: what is served is what the file then holds, so a file changed after the offer is
    // served with a signature that no longer matches, as from a mirror serving a tampered copy.
    // Throws when the file cannot be read.
    std::string offer_file(WebApiServer& server, const std::string& base, const std::string& version,
                           const std::filesystem::path& file);

    [[nodiscard]] std::vector<std::string> checks() const;
    // The key the packages are signed with.
    [[nodiscard]] const TestSigningKey& signing_key() const noexcept { return key; }

private:
    const TestSigningKey key;
    mutable std::mutex mutex;
    std::string body;
    std::vector<std::string> targets;
};

} // namespace testing_support
