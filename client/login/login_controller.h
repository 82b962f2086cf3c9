#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

// After the Qt headers: moc cannot parse <compare>, which the library's types include first,
// when it is the first standard header it reads.
#include "client/login/initial_data.h"
#include "libquorvel/api/types.h"

#include <boost/container/small_vector.hpp>

#include <memory>
#include <string>

namespace libquorvel {
class App;
class CommunityServer;
class RemotePings;
class RsaPublicKey;
struct BridgeServerInfo;
struct CityInfo;
struct DatacenterInfo;
struct DatacenterMap;
struct EncryptedPassword;
struct FinalServerInfo;
struct IpGroupMap;
struct LoginResult;
struct PingedWebService;
struct StartupOptions;
} // namespace libquorvel

namespace quorvel {

// Logs the user in through the routing library and follows its start. This part holds what
// the library's start hands back: the credentials put into the start options, the service's
// public key and the encrypted password of the latest start, and the start callbacks, which
// fill the login's InitialData on the library's I/O thread.
class LoginController : public QObject {
    Q_OBJECT

public:
    // The credentials of one login attempt; one way is filled.
    struct UserPassword {
        // Typed by the user.
        std::string password;
        // Stored by an earlier login with the service's key.
        std::string encrypted_password;
        static constexpr int provider_discord = 0;
        static constexpr int provider_google = 1;
        // The single sign-on provider of `sso_token`.
        int provider = provider_discord;
        std::string sso_token;
        // A stored session token.
        std::string token;
    };

    // What the start and its callbacks share; its address is the user data of the options.
    struct InitialDataWithThis {
        QSharedPointer<InitialData> initial_data;
        // Null once the controller that started is gone.
        QPointer<LoginController> initiator;
    };

    explicit LoginController(QObject* parent = nullptr);
    ~LoginController() override;

    // The service's key and the password as the library encrypted it during the latest start
    // that used a typed password; GUI thread.
    [[nodiscard]] const std::shared_ptr<libquorvel::RsaPublicKey>& publicKey() const noexcept {
        return public_key;
    }
    [[nodiscard]] const std::string& encryptedPassword() const noexcept { return encrypted_password; }

    // Puts the first filled way of the credentials into the options: plain password, encrypted
    // password, single sign-on token (Google for provider 1, Discord for 0), session token.
    // False, leaving the options' credentials empty, when none applies; a token of any other
    // provider applies to none.
    [[nodiscard]] static bool apply_credentials(libquorvel::StartupOptions& options,
                                                const UserPassword& credentials);

    // Installs the start callbacks with `context` as their user data; the context must live as
    // long as the library keeps the options.
    static void install_start_callbacks(libquorvel::StartupOptions& options, InitialDataWithThis* context);

    // The start callbacks, called by the library on its I/O thread with the context as user
    // data. Each checks its context first; what each catches is in the definitions.
    static void on_libquorvel_public_key_received(const std::shared_ptr<libquorvel::RsaPublicKey>& key,
                                                  QUORVEL_USER_DATA user_data);
    static void on_libquorvel_encrypted_password_generated(const libquorvel::EncryptedPassword& password,
                                                           QUORVEL_USER_DATA user_data);
    static void on_authentication_response(const libquorvel::LoginResult* result,
                                           QUORVEL_USER_DATA user_data);
    static void on_city_received(const libquorvel::CityInfo* city, QUORVEL_USER_DATA user_data);
    static void on_bridge_server_received(const libquorvel::BridgeServerInfo* server,
                                          QUORVEL_USER_DATA user_data);
    static void on_final_server_received(const libquorvel::FinalServerInfo* server,
                                         QUORVEL_USER_DATA user_data);
    static void on_datacenter_received(const libquorvel::DatacenterInfo* datacenter,
                                       QUORVEL_USER_DATA user_data);
    static void on_datacenters_received(const libquorvel::DatacenterMap* datacenters,
                                        QUORVEL_USER_DATA user_data);
    static void on_ip_groups_received(const libquorvel::IpGroupMap* groups, QUORVEL_USER_DATA user_data);
    static void on_app_received(const std::shared_ptr<libquorvel::App>& app, QUORVEL_USER_DATA user_data);
    static void on_community_server_received(const std::shared_ptr<libquorvel::CommunityServer>& server,
                                             QUORVEL_USER_DATA user_data);
    // Not while the application logs out; the endpoints reach the application object on the
    // GUI thread.
    static void
    on_webservices_pinged(const boost::container::small_vector<libquorvel::PingedWebService, 5>& pinged);

private:
    // GUI thread, from the posts of the callbacks.
    void setPublicKey(std::shared_ptr<libquorvel::RsaPublicKey> key);
    void setEncryptedPassword(std::string password);

    std::string encrypted_password;
    std::shared_ptr<libquorvel::RsaPublicKey> public_key;
};

// Replaces each datacenter's pings to the final servers, in the application object's
// datacenter map, with the refreshed remote pings; datacenters the map lacks are skipped.
// Library I/O thread. Throws std::logic_error while the library writes the pings.
void on_remote_pings_updated(const std::shared_ptr<libquorvel::RemotePings>& pings);

} // namespace quorvel
