#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

// After the Qt headers: moc cannot parse <compare>, which the library's types include first,
// when it is the first standard header it reads.
#include "client/login/credential_store.h"
#include "client/login/initial_data.h"
#include "client/login/login_progress.h"
#include "client/login/sso_flow.h"
#include "libquorvel/api/types.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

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

struct Account;
class ClientBase;
// Declared without its underlying type (int either way): lupdate misreads a declaration that
// names one and files the translated texts of the class below under a context the program
// never asks for.
enum class AppStatus;

// Logs the user in through the routing library and follows its start. This part holds what
// the library's start hands back: the credentials put into the start options, the service's
// public key and the encrypted password of the latest start, and the start callbacks, which
// fill the login's InitialData on the library's I/O thread.
class LoginController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString loginStatus READ loginStatus NOTIFY loginStatusChanged)
    Q_PROPERTY(int loginProgress READ loginProgress NOTIFY loginProgressChanged)

public:
    // The views compare the numbers; 1 and 3 are not used.
    enum class LoginFailureReason {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        SocialAccountEmailRequired = 4,
        SocialAccountEmailAlreadyLinked = 5,
        CbtNotAllowed = 6,
        InternalError = 7,
        AuthServerChanged = 8,
        PasswordExpired = 9,
        Other = 10,
    };
    Q_ENUM(LoginFailureReason)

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

    // Ends a start on the GUI thread: the library's error text (none on success) and the record.
    using StartCompletion =
        std::function<void(std::optional<std::string> error, QSharedPointer<InitialData> data)>;
    // Starts the library for a login; called on the GUI thread by the common step. The default
    // runs startClientBase on the library's I/O thread.
    using LibraryStart =
        std::function<void(const UserPassword& credentials, bool mobile_isp, StartCompletion done)>;
    // Reads the library's start progress for the progress updater, on a pool thread.
    using ProgressRead = std::function<libquorvel::StartProgress::Snapshot(ClientBase& client_base)>;

    // The QML engine makes the one instance; the store and the single sign-on flow are taken over.
    explicit LoginController(QObject* parent = nullptr);
    LoginController(std::unique_ptr<CredentialStore> store, SsoFlow* sso, QObject* parent = nullptr);
    ~LoginController() override;

    void setLibraryStart(LibraryStart start) { library_start = std::move(start); }
    void setProgressRead(ProgressRead read) { progress_read = std::move(read); }
    // Opens a page of the portal, or a provider's sign-in page, in the user's browser; tests
    // record the address or follow it instead.
    using UrlOpener = std::function<void(const QUrl& url)>;
    void setUrlOpener(UrlOpener opener) {
        sso_flow->setUrlOpener(opener);
        url_opener = std::move(opener);
    }

    [[nodiscard]] QString loginStatus() const { return login_status; }
    [[nodiscard]] int loginProgress() const noexcept { return login_progress; }

    Q_INVOKABLE void onCloseRequested();
    Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save_credentials);
    Q_INVOKABLE bool startAutoLogin();
    Q_INVOKABLE bool startDiscordAuth();
    Q_INVOKABLE bool startGoogleAuth();
    Q_INVOKABLE void stopOAuth2Flow();
    Q_INVOKABLE void logout(bool flush_credentials);
    Q_INVOKABLE bool shouldStartMinimized() const;
    Q_INVOKABLE bool isDevMode() const { return false; }
    Q_INVOKABLE void mainScreenShown();
    Q_INVOKABLE bool isLoginInProgress() const { return progress_timer != nullptr; }
    // Whether an automatic login has something to start from: a session token that opens, or
    // an e-mail with a stored password.
    Q_INVOKABLE bool hasSavedCredentials();
    // After the user changed the password: keeps the new one for automatic logins, encrypted
    // with the key of the latest start, or forgets every stored value.
    Q_INVOKABLE void updateCredentials(const QString& email, const QString& password, bool save_credentials);
    // Opens the portal's page that links a single sign-on account to the user's account.
    Q_INVOKABLE void startLinkSSOAccount();

    // The start on the library's I/O thread: the options, then the start coroutine, whose end
    // `done` receives on the GUI thread. `done` is also told the failures before the start.
    void startClientBase(const UserPassword& credentials, bool mobile_isp,
                         const std::shared_ptr<ClientBase>& client_base, StartCompletion done);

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

signals:
    void loginStatusChanged(const QString& value);
    void loginProgressChanged(int value);
    void appStarted();
    void checkUpdates(bool done);
    void loginStarted();
    void loginSuccessful(QSharedPointer<quorvel::InitialData> initial_data);
    void loginFailed(quorvel::LoginController::LoginFailureReason reason, const QString& message);
    void loggedOut(bool creds_flushed, bool about_to_quit);
    void startNetworkMapAfterLogin();
    // A single sign-on ended without a login to follow: the provider refused or failed, the
    // redirect was refused, the listener could not open, or the provider has no registration.
    // Not after stopOAuth2Flow, and not for a start refused because a login runs.
    void ssoFlowFailed();

private:
    void connect_application();
    bool begin_login(const QString& email, const UserPassword& credentials);
    bool start_sso(SsoFlow::Provider provider);
    bool login_with_sso_token(int provider, const QString& token);
    void on_sso_finished(SsoFlow::Provider provider, const QString& token);
    void on_start_completed(const std::optional<std::string>& error, const QSharedPointer<InitialData>& data);
    void report_failure(const std::optional<std::string>& error, const InitialData& data);
    void store_credentials(const Account& account);
    void save_encrypted_password(const std::string& encrypted);
    [[nodiscard]] std::string load_encrypted_password();
    void save_session_token(const QString& token);
    [[nodiscard]] QString load_session_token();
    void end_progress();
    // Ends a login that failed or was left: no stage of it stays on show.
    void end_login_without_outcome();
    void fail_early(const QString& message);
    void setLoginStatus(const QString& value);
    void setLoginProgress(int value);
    void restart_progress_updater();
    void deliver_progress(const std::optional<LoginProgressReading>& reading);
    void on_status_changed(AppStatus status);

    // GUI thread, from the posts of the callbacks.
    void setPublicKey(std::shared_ptr<libquorvel::RsaPublicKey> key);
    void setEncryptedPassword(std::string password);

    QString login_status;
    int login_progress = 0;
    SsoFlow* sso_flow = nullptr;
    // Exists exactly while a login is in progress.
    QTimer* progress_timer = nullptr;
    // Counts the logins begun and the logouts: an outcome that arrives for an earlier count
    // belongs to a login the user has left.
    std::uint64_t login_attempt = 0;
    QString last_progress_text;
    QString pending_link_token;
    bool save_credentials = false;
    bool forget_credentials = false;
    QFuture<void> progress_future;
    std::string encrypted_password;
    std::shared_ptr<libquorvel::RsaPublicKey> public_key;
    bool keep_token = false;
    std::unique_ptr<CredentialStore> credentials_store;
    LibraryStart library_start;
    ProgressRead progress_read;
    UrlOpener url_opener;
};

// Replaces each datacenter's pings to the final servers, in the application object's
// datacenter map, with the refreshed remote pings; datacenters the map lacks are skipped.
// Library I/O thread. Throws std::logic_error while the library writes the pings.
void on_remote_pings_updated(const std::shared_ptr<libquorvel::RemotePings>& pings);

} // namespace quorvel
