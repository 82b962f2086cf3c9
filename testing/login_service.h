#pragma once

#include "testing/initial_data_service.h"
#include "testing/webapi_server.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// The service's RSA-2048 key pair, made fresh with OpenSSL in each process unless read from a
// PEM private key (the stand-in's state folder keeps one across its restarts).
class ServiceRsaKey {
public:
    ServiceRsaKey();
    // Throws std::runtime_error when the text is not an RSA private key in PEM.
    explicit ServiceRsaKey(std::string_view private_key_pem);
    ~ServiceRsaKey();
    ServiceRsaKey(const ServiceRsaKey&) = delete;
    ServiceRsaKey& operator=(const ServiceRsaKey&) = delete;

    // The one instance of the process, made on first use.
    static const ServiceRsaKey& shared();

    // The public key as PEM (SubjectPublicKeyInfo), what the public-key route serves.
    [[nodiscard]] const std::string& public_key_pem() const noexcept { return public_pem; }
    // The private half as PEM (PKCS #8, unencrypted), for a state file only its owner reads.
    [[nodiscard]] std::string private_key_pem() const;
    // Undoes RSAES-OAEP with SHA-256, MGF1-SHA-256 and an empty label, each set explicitly;
    // none when the ciphertext does not decrypt under exactly that scheme.
    [[nodiscard]] std::optional<std::string> decrypt(std::string_view ciphertext) const;

private:
    struct Key;
    std::unique_ptr<Key> key;
    std::string public_pem;
};

// The login of the web-API stand-in: the public-key route and "/v2/client/login", over a set of
// accounts. The login route refuses, with HTTP 400 and the field's name, a request whose fixed
// fields are not what every client sends; answers a wrong e-mail or password as the service does
// (HTTP 401 "Incorrect email or password"); and issues a fresh session token on each success,
// which a later token login may use. Thread-safe; the routes run on the server's thread.
class LoginService {
public:
    struct Account {
        std::string email;
        std::string password;
        std::int32_t user_id = 1;
        std::int32_t vip = 0;
        std::string country = "Germany";
        std::string country_code = "DE";
        std::string region = "Hesse";
        std::string city = "Frankfurt am Main";
        std::string asn = "AS3320";
        std::string isp = "Deutsche Telekom AG";
        std::string ip = "192.0.2.10";
        // Whether the answer names the account's e-mail; the service sometimes leaves it out.
        bool answer_with_email = true;
    };

    static constexpr std::string_view public_key_path = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";
    static constexpr std::string_view login_path = "/v2/client/login";
    // POST "?refuse=<status>": refuse_next with that status, for a client in another process;
    // POST "?sso_token=<token>": accept_provider_token for the first account.
    static constexpr std::string_view control_path = "/standin/login";

    explicit LoginService(const ServiceRsaKey& key = ServiceRsaKey::shared());

    // The bytes of an AuthResponse that carries only this status, undeclared values included.
    [[nodiscard]] static std::string status_answer(std::uint32_t status);

    // Serves the key and the login on this server from now on; the service must outlive the
    // server.
    void install(WebApiServer& server);

    void add_account(Account account);
    // Where a successful login sends the client for its initial data.
    void set_initial_data_link(std::string link);
    // The next login request that passes the field checks is answered with this status and
    // nothing else, whoever asks.
    void refuse_next(std::uint32_t status);

    // A Google or Discord sign-on with this provider's access token logs in as the account.
    void accept_provider_token(std::string token, std::string email);

    // Every token issued so far is valid; the last one, or empty before the first login.
    [[nodiscard]] std::string last_token() const;
    // Whether a login issued this session token.
    [[nodiscard]] bool issued(std::string_view token) const;

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    const ServiceRsaKey& key;
    mutable std::mutex mutex;
    std::map<std::string, Account, std::less<>> accounts;
    std::map<std::string, std::string, std::less<>> token_owners;
    std::map<std::string, std::string, std::less<>> provider_token_owners;
    std::string last_issued_token;
    std::string initial_data_link = std::string(testing_support::initial_data_link);
    std::optional<std::uint32_t> refusal;
};

} // namespace testing_support
