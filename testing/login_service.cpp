#include "testing/login_service.h"

#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/openssl_ptr.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace testing_support {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;

constexpr std::size_t key_bits = 2048;
constexpr std::size_t token_bytes = 24;

void check(bool ok, const char* step) {
    if (!ok) {
        ERR_clear_error();
        throw std::runtime_error(std::string("service RSA key: ") + step);
    }
}

std::string random_hex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    check(RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) == 1, "random");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : raw) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

// The name of the first field that every login sets to a fixed value and this request does not,
// or empty.
std::string_view wrong_fixed_field(const protocol::AuthRequest& request) {
    if (!request.has_email()) {
        return "email";
    }
    if (!request.has_operating_system() || request.operating_system() != protocol::OPERATING_SYSTEM_WINDOWS) {
        return "operating_system";
    }
    if (!request.has_initial_data_version() || request.initial_data_version() != 2) {
        return "initial_data_version";
    }
    if (!request.has_use_app_regions() || !request.use_app_regions()) {
        return "use_app_regions";
    }
    if (!request.has_use_community_servers() || !request.use_community_servers()) {
        return "use_community_servers";
    }
    if (!request.has_client_supports_proxy_server_git_branch() ||
        !request.client_supports_proxy_server_git_branch()) {
        return "client_supports_proxy_server_git_branch";
    }
    return {};
}

Reply protobuf_reply(std::string body) {
    auto reply = Reply::text(std::move(body));
    reply.fields.emplace_back("Content-Type", "application/x-protobuf");
    return reply;
}

Reply status_reply(std::uint32_t status) {
    return protobuf_reply(LoginService::status_answer(status));
}

} // namespace

struct ServiceRsaKey::Key {
    testing_support::Key pair;
};

namespace {

std::string bio_text(BIO& bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(&bio, &data);
    return {data, static_cast<std::size_t>(size)};
}

std::string public_key_text(EVP_PKEY& pair) {
    const Bio bio(BIO_new(BIO_s_mem()));
    check(bio && PEM_write_bio_PUBKEY(bio.get(), &pair) == 1, "PEM");
    return bio_text(*bio);
}

} // namespace

ServiceRsaKey::ServiceRsaKey() : key(std::make_unique<Key>()) {
    key->pair.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", key_bits));
    check(key->pair != nullptr, "key generation");
    public_pem = public_key_text(*key->pair);
}

ServiceRsaKey::ServiceRsaKey(std::string_view private_key_pem) : key(std::make_unique<Key>()) {
    const Bio in(BIO_new_mem_buf(private_key_pem.data(), static_cast<int>(private_key_pem.size())));
    check(in != nullptr, "PEM buffer");
    key->pair.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    check(key->pair != nullptr && EVP_PKEY_is_a(key->pair.get(), "RSA") == 1,
          "not an RSA private key in PEM");
    public_pem = public_key_text(*key->pair);
}

std::string ServiceRsaKey::private_key_pem() const {
    const Bio bio(BIO_new(BIO_s_mem()));
    check(bio && PEM_write_bio_PrivateKey(bio.get(), key->pair.get(), nullptr, nullptr, 0, nullptr,
                                          nullptr) == 1,
          "private PEM");
    return bio_text(*bio);
}

ServiceRsaKey::~ServiceRsaKey() = default;

const ServiceRsaKey& ServiceRsaKey::shared() {
    static const ServiceRsaKey instance;
    return instance;
}

std::optional<std::string> ServiceRsaKey::decrypt(std::string_view ciphertext) const {
    const KeyContext context(EVP_PKEY_CTX_new(key->pair.get(), nullptr));
    check(context && EVP_PKEY_decrypt_init(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
              EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) == 1 &&
              EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) == 1 &&
              EVP_PKEY_CTX_set0_rsa_oaep_label(context.get(), nullptr, 0) == 1,
          "decryption context");
    const auto* input = reinterpret_cast<const unsigned char*>(ciphertext.data());
    std::size_t size = 0;
    if (EVP_PKEY_decrypt(context.get(), nullptr, &size, input, ciphertext.size()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    std::string plaintext(size, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plaintext.data()), &size, input,
                         ciphertext.size()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    plaintext.resize(size);
    return plaintext;
}

LoginService::LoginService(const ServiceRsaKey& key) : key(key) {
}

std::string LoginService::status_answer(std::uint32_t status) {
    // Field 1 as a varint, written by hand: the generated setter refuses undeclared values.
    std::string body(1, '\x08');
    for (;; status >>= 7) {
        if (status < 0x80) {
            body += static_cast<char>(status);
            return body;
        }
        body += static_cast<char>((status & 0x7f) | 0x80);
    }
}

void LoginService::install(WebApiServer& server) {
    server.set_reply(std::string(public_key_path), Reply::text(key.public_key_pem()));
    server.set_handler(std::string(login_path),
                       [this](const RecordedRequest& request) { return answer(request); });
    server.set_handler(std::string(control_path), [this](const RecordedRequest& request) {
        const auto question = request.target.find('?');
        const std::string_view query = question == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(request.target).substr(question + 1);
        constexpr std::string_view key = "refuse=";
        constexpr std::string_view sso_key = "sso_token=";
        std::uint32_t status = 0;
        if (request.method == "POST" && query.starts_with(sso_key) && query.size() > sso_key.size()) {
            std::string email;
            {
                const std::lock_guard lock(mutex);
                if (accounts.empty()) {
                    return Reply::text("no account", 400);
                }
                email = accounts.begin()->first;
            }
            accept_provider_token(std::string(query.substr(sso_key.size())), std::move(email));
            return Reply::text("ok");
        }
        if (request.method != "POST" || !query.starts_with(key)) {
            return Reply::text("expected POST ?refuse=<status> or ?sso_token=<token>", 400);
        }
        const std::string_view digits = query.substr(key.size());
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
        if (failure != std::errc() || end != digits.data() + digits.size()) {
            return Reply::text("bad status", 400);
        }
        refuse_next(status);
        return Reply::text("ok");
    });
}

void LoginService::add_account(Account account) {
    const std::lock_guard lock(mutex);
    auto email = account.email;
    accounts.insert_or_assign(std::move(email), std::move(account));
}

void LoginService::accept_provider_token(std::string token, std::string email) {
    const std::lock_guard lock(mutex);
    provider_token_owners.insert_or_assign(std::move(token), std::move(email));
}

void LoginService::set_initial_data_link(std::string link) {
    const std::lock_guard lock(mutex);
    initial_data_link = std::move(link);
}

void LoginService::refuse_next(std::uint32_t status) {
    const std::lock_guard lock(mutex);
    refusal = status;
}

std::string LoginService::last_token() const {
    const std::lock_guard lock(mutex);
    return last_issued_token;
}

bool LoginService::issued(std::string_view token) const {
    const std::lock_guard lock(mutex);
    return token_owners.find(token) != token_owners.end();
}

Reply LoginService::answer(const RecordedRequest& request) {
    protocol::AuthRequest login;
    if (request.method != "POST" || !login.ParseFromString(request.body)) {
        return Reply::text("bad request", 400);
    }
    if (const auto field = wrong_fixed_field(login); !field.empty()) {
        return Reply::text("bad field: " + std::string(field), 400);
    }

    const std::lock_guard lock(mutex);
    if (refusal) {
        const auto status = *refusal;
        refusal.reset();
        return status_reply(status);
    }

    const Account* account = nullptr;
    switch (login.auth_method()) {
    case protocol::AuthRequest::AUTH_METHOD_EMAIL_PASSWORD: {
        if (login.email().find('@') == std::string::npos) {
            return Reply::text("username invalid-email", 400);
        }
        const auto password = key.decrypt(login.encrypted_password());
        if (!password) {
            return Reply::text("cannot decrypt password", 400);
        }
        const auto found = accounts.find(login.email());
        if (found == accounts.end() || found->second.password != *password) {
            return Reply::text("Incorrect email or password", 401);
        }
        account = &found->second;
        break;
    }
    case protocol::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN: {
        const auto owner = token_owners.find(login.authentication_token());
        const auto found = owner == token_owners.end() ? accounts.end() : accounts.find(owner->second);
        if (found == accounts.end()) {
            return status_reply(protocol::AuthResponse::TOKEN_NOT_FOUND);
        }
        account = &found->second;
        break;
    }
    case protocol::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH:
    case protocol::AuthRequest::AUTH_METHOD_DISCORD_OAUTH: {
        const auto& credential = login.auth_method() == protocol::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH
                                     ? login.google_account_credential()
                                     : login.discord_account_credential();
        const auto owner = provider_token_owners.find(credential);
        const auto found =
            owner == provider_token_owners.end() ? accounts.end() : accounts.find(owner->second);
        if (found == accounts.end()) {
            return status_reply(protocol::AuthResponse::TOKEN_NOT_FOUND);
        }
        account = &found->second;
        break;
    }
    default:
        return Reply::text("unsupported auth method", 400);
    }

    protocol::AuthResponse response;
    response.set_status(protocol::AuthResponse::SUCCESS);
    auto& user = *response.mutable_user();
    user.set_id(account->user_id);
    user.set_vip(account->vip);
    if (account->answer_with_email) {
        user.set_email(account->email);
    }
    user.set_country(account->country);
    user.set_country_code(account->country_code);
    user.set_region(account->region);
    user.set_city(account->city);
    user.set_asn(account->asn);
    user.set_isp(account->isp);
    user.set_ip(account->ip);
    last_issued_token = random_hex(token_bytes);
    token_owners.emplace(last_issued_token, account->email);
    response.set_authentication_token(last_issued_token);
    response.set_authentication_session_id(random_hex(token_bytes / 2));
    response.set_initial_data_relative_link(initial_data_link);
    return protobuf_reply(response.SerializeAsString());
}

} // namespace testing_support
