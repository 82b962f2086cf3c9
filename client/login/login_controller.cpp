#include "client/login/login_controller.h"

#include "libquorvel/api/api.h"
#include "libquorvel/webservice/rsa_public_key.h"
#include "libquorvel/webservice/web_service_endpoint.h"

#include <utility>

namespace quorvel {

bool LoginController::apply_credentials(libquorvel::StartupOptions& options,
                                        const UserPassword& credentials) {
    if (!credentials.password.empty()) {
        options.credentials = libquorvel::PlainPassword{credentials.password};
    } else if (!credentials.encrypted_password.empty()) {
        options.credentials = libquorvel::EncryptedPassword{credentials.encrypted_password};
    } else if (!credentials.sso_token.empty()) {
        if (credentials.provider == UserPassword::provider_google) {
            options.credentials = libquorvel::GoogleAccountCredential{credentials.sso_token};
        } else if (credentials.provider == UserPassword::provider_discord) {
            options.credentials = libquorvel::DiscordAccountCredential{credentials.sso_token};
        } else {
            options.credentials = std::monostate{};
        }
    } else if (!credentials.token.empty()) {
        options.credentials = libquorvel::AuthenticationToken{credentials.token};
    } else {
        options.credentials = std::monostate{};
    }
    return !std::holds_alternative<std::monostate>(options.credentials);
}

void LoginController::install_start_callbacks(libquorvel::StartupOptions& options,
                                              InitialDataWithThis* context) {
    options.on_webservices_pinged = &LoginController::on_webservices_pinged;
    options.on_remote_pings_updated = &quorvel::on_remote_pings_updated;
    options.on_public_key_received = &LoginController::on_libquorvel_public_key_received;
    options.on_encrypted_password_generated = &LoginController::on_libquorvel_encrypted_password_generated;
    options.on_authentication_response = &LoginController::on_authentication_response;
    options.on_city = &LoginController::on_city_received;
    options.on_bridge_server_constructed = &LoginController::on_bridge_server_received;
    options.on_final_server_constructed = &LoginController::on_final_server_received;
    options.on_datacenter = &LoginController::on_datacenter_received;
    options.on_datacenters = &LoginController::on_datacenters_received;
    options.on_ip_groups = &LoginController::on_ip_groups_received;
    options.on_app = &LoginController::on_app_received;
    options.on_community_server = &LoginController::on_community_server_received;
    options.user_data.pointer = context;
}

void LoginController::setPublicKey(std::shared_ptr<libquorvel::RsaPublicKey> key) {
    public_key = std::move(key);
}

void LoginController::setEncryptedPassword(std::string password) {
    encrypted_password = std::move(password);
}

} // namespace quorvel

#include "moc_login_controller.cpp"
