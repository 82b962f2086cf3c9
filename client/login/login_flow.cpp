// The login's three entries, the common step, the start on the library's I/O thread and its
// outcome on the GUI thread.
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/app/startup_options.h"
#include "client/diagnostics/diagnostics.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/login/login_failure.h"
#include "client/login/login_start.h"
#include "client/login/protected_credential_store.h"
#include "libquorvel/api/api.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonObject>
#include <QNetworkInformation>
#include <QTimer>
#include <QWindow>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/dispatch.hpp>

#include <exception>
#include <utility>

namespace quorvel {

namespace {

// Ends a start: hands the outcome to the GUI thread unless the controller is gone by then.
void post_start_completion(libquorvel::Error error, const LoginController::InitialDataWithThis& context,
                           const LoginController::StartCompletion& done) {
    try {
        if (context.initial_data.isNull()) {
            log_error("Context (initial data) is not defined");
            return;
        }
        LoginController* initiator = context.initiator.data();
        if (initiator == nullptr) {
            log_error("Initiator of the start does not exist");
            return;
        }
        log_debug("Post start completion to the GUI thread...");
        std::optional<std::string> text;
        if (error.failed()) {
            text = std::string(error.text());
        }
        post_to_gui_thread(initiator,
                           [done, text = std::move(text), data = context.initial_data] { done(text, data); });
    } catch (const std::exception& failure) {
        log_error_fmt(log_format("Cannot handle start completion: %1%") % failure.what());
    }
}

void send_account_event(const Account& account) {
    // Asking for the instance would make one: only a program started with a diagnostics link has it.
    if (!Diagnostics::isActive()) {
        return;
    }
    QJsonObject event;
    event.insert(QStringLiteral("email"), account.email);
    event.insert(QStringLiteral("country_code"), account.country_code);
    event.insert(QStringLiteral("city"), account.city);
    event.insert(QStringLiteral("asn"), account.asn);
    event.insert(QStringLiteral("isp"), account.isp);
    Diagnostics::sendJsonObject("user_account", event);
}

} // namespace

LoginController::LoginController(QObject* parent)
    : LoginController(make_user_credential_store(), new SsoFlow, parent) {
}

LoginController::LoginController(std::unique_ptr<CredentialStore> store, SsoFlow* sso, QObject* parent)
    : QObject(parent)
    , sso_flow(sso)
    , credentials_store(std::move(store))
    , url_opener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    sso_flow->setParent(this);
    library_start = [this](const UserPassword& credentials, bool mobile_isp, StartCompletion done) {
        const auto* app = QuorvelApp::instance();
        std::shared_ptr<ClientBase> client_base = app != nullptr ? app->clientBase() : nullptr;
        if (client_base == nullptr) {
            return;
        }
        boost::asio::dispatch(*client_base->io_context(),
                              [this, credentials, mobile_isp, client_base, done = std::move(done)]() mutable {
                                  startClientBase(credentials, mobile_isp, client_base, std::move(done));
                              });
    };
    progress_read = [](ClientBase& client_base) {
        libquorvel::StartProgress::Snapshot snapshot;
        const auto api = client_base.api();
        (void)client_base.dispatch_and_wait([&snapshot, api] { snapshot = api->get_start_progress().get(); });
        return snapshot;
    };
    connect(sso_flow, &SsoFlow::finished, this, &LoginController::on_sso_finished);
    connect(sso_flow, &SsoFlow::errorOccurred, this, [](const QString& error) {
        emit ErrorInterface::instance()->displaySnackbar(tr("Error"), error, QStringLiteral("error"));
    });
    connect_application();
}

LoginController::~LoginController() {
    progress_future.cancel();
    progress_future.waitForFinished();
}

void LoginController::connect_application() {
    auto* app = QuorvelApp::instance();
    if (app == nullptr) {
        return;
    }
    connect(app, &QuorvelApp::checkUpdates, this, &LoginController::checkUpdates);
    connect(app, &QuorvelApp::started, this, &LoginController::appStarted);
    connect(app, &QuorvelApp::startNetworkMapAfterLogin, this, &LoginController::startNetworkMapAfterLogin);
    connect(app, &QuorvelApp::statusChanged, this, &LoginController::on_status_changed);
    connect(app, &QuorvelApp::onLogout, this, [this] {
        // A login still running ends here, silently: its outcome, which the library's stop
        // hastens, is the logout's.
        ++login_attempt;
        end_login_without_outcome();
        progress_future.cancel();
        progress_future.waitForFinished();
        public_key.reset();
        sso_flow->stop();
    });
    connect(app, &QuorvelApp::loggedOut, this,
            [this, app] { emit loggedOut(forget_credentials, app->isClosing()); });
    connect(app, &QuorvelApp::passwordExpired, this,
            [this] { emit loginFailed(LoginFailureReason::PasswordExpired, QString()); });
}

void LoginController::onCloseRequested() {
    if (auto* app = QuorvelApp::instance(); app != nullptr) {
        app->requestClose(false);
    }
}

bool LoginController::startLogin(const QString& email, const QString& password, bool save) {
    const auto* app = QuorvelApp::instance();
    if (app == nullptr || app->clientBase() == nullptr) {
        return false;
    }
    keep_token = false;
    save_credentials = save;
    forget_credentials = !save;
    UserPassword credentials;
    credentials.password = password.toStdString();
    return begin_login(email, credentials);
}

bool LoginController::startAutoLogin() {
    const auto* app = QuorvelApp::instance();
    if (app == nullptr || app->clientBase() == nullptr) {
        return false;
    }
    keep_token = false;
    save_credentials = false;
    forget_credentials = false;
    UserPassword credentials;
    if (const QString token = load_session_token(); !token.isEmpty()) {
        credentials.token = token.toStdString();
        keep_token = true;
        return begin_login(QString(), credentials);
    }
    const QString email = credentials_store->email();
    if (email.isEmpty()) {
        log_debug("cannot autologin: email not set");
        return false;
    }
    credentials.encrypted_password = load_encrypted_password();
    if (credentials.encrypted_password.empty()) {
        log_debug("cannot autologin: password not set");
        return false;
    }
    return begin_login(email, credentials);
}

bool LoginController::startDiscordAuth() {
    return start_sso(SsoFlow::Discord);
}

bool LoginController::startGoogleAuth() {
    return start_sso(SsoFlow::Google);
}

bool LoginController::start_sso(SsoFlow::Provider provider) {
    if (isLoginInProgress()) {
        return false;
    }
    // A start that fails on its listener has already ended the flow through finished, which
    // reported it; a start refused for want of a registration ends without a word.
    bool ended = false;
    const auto watch = connect(sso_flow, &SsoFlow::finished, this, [&ended] { ended = true; });
    const bool started = sso_flow->start(provider);
    disconnect(watch);
    if (!started && !ended) {
        emit ssoFlowFailed();
    }
    return started;
}

void LoginController::stopOAuth2Flow() {
    sso_flow->stop();
    pending_link_token.clear();
}

void LoginController::logout(bool flush_credentials) {
    forget_credentials = flush_credentials;
    if (auto* app = QuorvelApp::instance(); app != nullptr) {
        app->logout(flush_credentials);
    }
}

bool LoginController::shouldStartMinimized() const {
    return QuorvelApp::startMinimized();
}

void LoginController::mainScreenShown() {
    if (auto* app = QuorvelApp::instance(); app != nullptr) {
        emit app->mainScreenShown();
    }
}

void LoginController::on_sso_finished(SsoFlow::Provider provider, const QString& token) {
    if (auto* app = QuorvelApp::instance(); app != nullptr && app->mainWindowId() != 0) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->winId() == app->mainWindowId()) {
                window->requestActivate();
            }
        }
    }
    if (token.isEmpty()) {
        // The views' waiting dialog would otherwise wait for a login that cannot come.
        emit ssoFlowFailed();
        return;
    }
    if (provider == SsoFlow::Google) {
        pending_link_token = token;
    }
    if (!login_with_sso_token(provider, token)) {
        pending_link_token.clear();
    }
}

bool LoginController::login_with_sso_token(int provider, const QString& token) {
    log_debug("[OAuth2] Access token received, performing login");
    const auto* app = QuorvelApp::instance();
    if (app == nullptr || app->clientBase() == nullptr) {
        log_error("Client base undefined, cannot proceed");
        return false;
    }
    keep_token = true;
    save_credentials = false;
    forget_credentials = true;
    UserPassword credentials;
    credentials.provider = provider;
    credentials.sso_token = token.toStdString();
    return begin_login(QString(), credentials);
}

bool LoginController::begin_login(const QString& email, const UserPassword& credentials) {
    if (isLoginInProgress()) {
        return false;
    }
    sso_flow->stop();
    auto* app = QuorvelApp::instance();
    log_debug("Start login");
    setLoginStatus(tr("Logging in"));
    app->setStatus(AppStatus::login);
    emit loginStarted();
    setLoginProgress(0);
    restart_progress_updater();

    auto account = std::make_shared<Account>();
    account->email = email;
    app->setAccount(account);
    log_info("User: " + email.toStdString());

    bool mobile_isp = false;
    if (QNetworkInformation* network = app->networkInformation(); network != nullptr) {
        mobile_isp = network->isMetered();
    } else {
        log_error("Cannot set mobile ISP flag, because network information is not available");
    }

    const std::shared_ptr<ClientBase> client_base = app->clientBase();
    if (client_base == nullptr || client_base->is_stopping()) {
        // Nothing will answer this login: end it now rather than leave it in progress.
        fail_early(QStringLiteral("Client base is stopping"));
        return true;
    }
    const std::uint64_t attempt = ++login_attempt;
    library_start(credentials, mobile_isp,
                  [this, attempt](std::optional<std::string> error, QSharedPointer<InitialData> data) {
                      if (attempt != login_attempt) {
                          log_debug("Outcome of an abandoned login ignored");
                          return;
                      }
                      on_start_completed(error, data);
                  });
    return true;
}

void LoginController::startClientBase(const UserPassword& credentials, bool mobile_isp,
                                      const std::shared_ptr<ClientBase>& client_base, StartCompletion done) {
    log_debug("Starting client base");
    const auto fail = [this](const char* message) {
        post_to_gui_thread(this, [this, message] {
            // A logout meanwhile has ended the login already.
            if (isLoginInProgress()) {
                fail_early(QString::fromLatin1(message));
            }
        });
    };
    std::shared_ptr<libquorvel::StartupOptions> options = build_startup_options(mobile_isp);
    if (options == nullptr) {
        fail("Startup failed");
        return;
    }
    if (!apply_credentials(*options, credentials)) {
        log_error("[Login] No login method available");
        fail("No login method available");
        return;
    }
    log_debug(mobile_isp ? "Mobile ISP" : "Not a mobile ISP");
    auto context = std::make_shared<InitialDataWithThis>();
    context->initial_data = QSharedPointer<InitialData>::create();
    context->initiator = this;
    install_start_callbacks(*options, context.get());
    boost::asio::co_spawn(
        *client_base->io_context(),
        run_login_start(client_base->api(), std::shared_ptr<const libquorvel::StartupOptions>(options),
                        context),
        [context, done = std::move(done)](std::exception_ptr thrown, libquorvel::Error error) {
            if (thrown) {
                try {
                    std::rethrow_exception(thrown);
                } catch (const std::exception& failure) {
                    error = libquorvel::make_error("{} (exception)", failure.what());
                } catch (...) {
                    error = libquorvel::make_error("{} (exception)", "unknown exception");
                }
            }
            post_start_completion(std::move(error), *context, done);
        });
}

void LoginController::end_progress() {
    if (progress_timer != nullptr) {
        progress_timer->stop();
        progress_timer->deleteLater();
        progress_timer = nullptr;
    }
}

void LoginController::end_login_without_outcome() {
    end_progress();
    setLoginProgress(0);
    setLoginStatus(QString());
}

void LoginController::fail_early(const QString& message) {
    end_login_without_outcome();
    emit loginFailed(LoginFailureReason::InternalError, message);
}

void LoginController::report_failure(const std::optional<std::string>& error, const InitialData& data) {
    if (logging_enabled()) {
        if (error) {
            log_error_fmt(log_format("Not started due to error: %1%") % *error);
        }
        if (!data.properties.auth_error.isEmpty()) {
            log_error_fmt(log_format("Not started due to authentication error: %1%") %
                          data.properties.auth_error.toStdString());
        }
    }
    const LoginFailure failure = login_failure(error, data.properties.auth_error);
    emit loginFailed(failure.reason, failure.message);
}

void LoginController::on_start_completed(const std::optional<std::string>& error,
                                         const QSharedPointer<InitialData>& data) {
    if (data.isNull()) {
        end_login_without_outcome();
        emit loginFailed(LoginFailureReason::InternalError,
                         QStringLiteral("Context (initial data) is not defined"));
        return;
    }
    if (error || !data->properties.auth_error.isEmpty()) {
        end_login_without_outcome();
        report_failure(error, *data);
        return;
    }
    end_progress();
    auto* app = QuorvelApp::instance();
    std::shared_ptr<Account> account = app->account();
    if (account == nullptr) {
        account = std::make_shared<Account>();
        app->setAccount(account);
    }
    fill_account_from_login(*account, data->properties);
    if (app->replacePingRuleMonitor(*data)) {
        log_warning("Ping rule monitor has been already created; the earlier one is replaced");
    }
    send_account_event(*account);
    store_credentials(*account);
    pending_link_token.clear();
    app->onLoggedIn(data->properties.session_id);
    log_debug("Logged in");
    emit loginSuccessful(data);
}

void LoginController::store_credentials(const Account& account) {
    if (save_credentials) {
        log_debug("Saving login credentials");
        credentials_store->setEmail(account.email);
        save_encrypted_password(encrypted_password);
    } else if (forget_credentials) {
        credentials_store->eraseEmail();
        credentials_store->eraseEncryptedPassword();
    }
    if (keep_token && !account.token.isEmpty()) {
        log_debug("Saving token");
        save_session_token(account.token);
    } else {
        credentials_store->eraseSessionToken();
    }
}

void LoginController::setLoginStatus(const QString& value) {
    if (login_status != value) {
        login_status = value;
        emit loginStatusChanged(value);
    }
}

void LoginController::setLoginProgress(int value) {
    if (login_progress != value) {
        login_progress = value;
        emit loginProgressChanged(value);
    }
}

} // namespace quorvel
