#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/login/sso_flow.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "login_controller_support.h"
#include "sso_support.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/apps/service_session.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quorvel::LoginController;
using quorvel::QuorvelApp;
using quorvel::SsoFlow;

namespace {

constexpr int login_wait_ms = 60'000;

} // namespace

// A single sign-on through the login controller: the browser at the provider double, the login at
// the service stand-in, which accepts the token the double issued.
class SsoLoginTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log;
    std::unique_ptr<testing_support::OAuthProviderDouble> provider;
    std::unique_ptr<sso_test::Browser> browser;
    quorvel::MemoryCredentialStore* store = nullptr;
    SsoFlow* sso = nullptr;
    std::unique_ptr<LoginController> controller;

public:
    explicit SsoLoginTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    void trust_stand_in() {
        app().clientBase()->api()->get_web_service()->set_trusted_ca_file__threadsafe(service->ca_file());
    }

    // Tells the stand-in's control route something, over TLS with the stand-in's CA.
    void control(const QString& query) {
        QNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QStringLiteral("https://127.0.0.1:%1/standin/login?%2").arg(service->port).arg(query)));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(service->ca_file())));
        request.setSslConfiguration(ssl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(login_wait_ms));
        QCOMPARE(reply->readAll(), QByteArray("ok"));
    }

    // The next token the double issues, known to the stand-in first.
    void prepare_token(const QString& token) {
        provider->issue_next(token.toStdString());
        control(QStringLiteral("sso_token=") + token);
    }

    void fill_store() {
        store->setEmail(QStringLiteral("earlier@example.com"));
        store->setEncryptedPassword("earlier-ciphertext");
        store->setSessionToken(QStringLiteral("earlier-token"));
    }

private slots:
    void initTestCase() {
        log = client_test::CapturedLog::install();
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        connect(&app(), &QuorvelApp::restarted, this, [this] { trust_stand_in(); });
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(login_wait_ms));
        trust_stand_in();
        provider = std::make_unique<testing_support::OAuthProviderDouble>();
        browser = std::make_unique<sso_test::Browser>();
        auto owned = std::make_unique<quorvel::MemoryCredentialStore>();
        store = owned.get();
        sso = new SsoFlow;
        sso->setSettings(sso_test::double_settings(*provider));
        sso->setStagingRead([] { return false; });
        controller = std::make_unique<LoginController>(std::move(owned), sso);
        controller->setUrlOpener([this](const QUrl& url) { browser->open(url); });
    }

    void cleanup() {
        client_test::show_log_if_failed(*log, 40);
        log->clear();
        provider->set_authorize(testing_support::OAuthProviderDouble::Authorize::grant);
        sso->setSettings(sso_test::double_settings(*provider));
        browser->follow = true;
    }

    // Waits for the browser's next final page: the flow's part of the redirect is over by then.
    void wait_for_page(std::size_t pages_before) {
        QTRY_VERIFY_WITH_TIMEOUT(browser->pages.size() > pages_before, login_wait_ms);
        QCoreApplication::processEvents();
    }

    void googleSignOnLogsIn() {
        prepare_token(QStringLiteral("google-access-1"));
        fill_store();
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        QVERIFY(controller->startGoogleAuth());
        QVERIFY(succeeded.wait(login_wait_ms));
        QCOMPARE(flow_failures.size(), 0);
        QCOMPARE(app().account()->email, QString::fromStdString(service->email));
        QVERIFY(!app().sessionId().isEmpty());
        QCOMPARE(store->email(), QString());
        QVERIFY(store->encryptedPassword().empty());
        // The answer's token is kept for the next start's automatic login.
        std::string token;
        const auto api = app().clientBase()->api();
        QVERIFY(app().clientBase()->dispatch_and_wait([&] { token = api->get_authentication_token(); }));
        QVERIFY(!token.empty());
        QCOMPARE(store->sessionToken(), QString::fromStdString(token));
        QVERIFY(!sso->isRunning());
        const auto token_requests = provider->requests_to("/token");
        QCOMPARE(token_requests.size(), 1U);
        QCOMPARE(sso_test::form_value(token_requests.at(0), "client_secret"),
                 QStringLiteral("google-secret"));
        // A successful login has no use for the link token any more.
        browser->follow = false;
        controller->startLinkSSOAccount();
        QVERIFY(!browser->opened.back().toString().contains(QStringLiteral("google-access-1")));
        browser->follow = true;
    }

    // A sign-on whose login the service refuses keeps the token for linking the accounts.
    void refusedGoogleLoginKeepsLinkToken() {
        controller->logout(false);
        prepare_token(QStringLiteral("google-access-2"));
        control(QStringLiteral("refuse=3"));
        QSignalSpy failed(controller.get(), &LoginController::loginFailed);
        QVERIFY(controller->startGoogleAuth());
        QVERIFY(failed.wait(login_wait_ms));
        browser->follow = false;
        controller->startLinkSSOAccount();
        QVERIFY2(
            browser->opened.back().toString().endsWith(QStringLiteral("/google/link/init/google-access-2")),
            qPrintable(browser->opened.back().toString()));
        browser->follow = true;
        controller->stopOAuth2Flow();
        controller->startLinkSSOAccount();
        QVERIFY(browser->opened.back().toString().endsWith(QStringLiteral("/login")));
    }

    void discordSignOnLogsIn() {
        controller->logout(false);
        prepare_token(QStringLiteral("discord-access-1"));
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QVERIFY(controller->startDiscordAuth());
        QVERIFY(succeeded.wait(login_wait_ms));
        QCOMPARE(app().account()->email, QString::fromStdString(service->email));
        const auto token_requests = provider->requests_to("/token");
        QVERIFY(!sso_test::has_form_value(token_requests.back(), "client_secret"));
    }

    void emptyTokenStartsNoLogin() {
        controller->logout(false);
        QSignalSpy started(controller.get(), &LoginController::loginStarted);
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        emit sso->finished(SsoFlow::Google, QString());
        QCOMPARE(started.size(), 0);
        QCOMPARE(flow_failures.size(), 1);
        QVERIFY(!controller->isLoginInProgress());
    }

    // Each end of a flow without a login to follow is told once, so that the views stop waiting.
    void flowEndWithoutLoginIsReported_data() {
        QTest::addColumn<testing_support::OAuthProviderDouble::Authorize>("answer");
        QTest::addColumn<bool>("port_taken");
        QTest::newRow("access denied") << testing_support::OAuthProviderDouble::Authorize::deny << false;
        QTest::newRow("wrong state") << testing_support::OAuthProviderDouble::Authorize::wrong_state << false;
        QTest::newRow("listener port taken")
            << testing_support::OAuthProviderDouble::Authorize::grant << true;
    }
    void flowEndWithoutLoginIsReported() {
        QFETCH(testing_support::OAuthProviderDouble::Authorize, answer);
        QFETCH(bool, port_taken);
        controller->logout(false);
        provider->set_authorize(answer);
        QTcpServer occupant;
        if (port_taken) {
            QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
            sso->setSettings(sso_test::double_settings(*provider, occupant.serverPort()));
        }
        QSignalSpy started(controller.get(), &LoginController::loginStarted);
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        const std::size_t pages_before = browser->pages.size();
        QCOMPARE(controller->startDiscordAuth(), !port_taken);
        if (!port_taken) {
            QVERIFY(flow_failures.wait(login_wait_ms));
            wait_for_page(pages_before);
        }
        QCOMPARE(flow_failures.size(), 1);
        QCOMPARE(started.size(), 0);
        QVERIFY(!sso->isRunning());
    }

    void missingRegistrationIsReported() {
        controller->logout(false);
        auto settings = sso_test::double_settings(*provider);
        settings.google.client_id.clear();
        sso->setSettings(settings);
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        const std::size_t opened_before = browser->opened.size();
        QVERIFY(!controller->startGoogleAuth());
        QCOMPARE(flow_failures.size(), 1);
        QCOMPARE(browser->opened.size(), opened_before);
    }

    // A redirect that arrives after the user cancelled finds no listener and reports nothing.
    void stoppedFlowReportsNothing() {
        controller->logout(false);
        browser->follow = false;
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        QSignalSpy started(controller.get(), &LoginController::loginStarted);
        QVERIFY(controller->startGoogleAuth());
        controller->stopOAuth2Flow();
        QVERIFY(!sso->isRunning());
        const std::size_t pages_before = browser->pages.size();
        browser->follow = true;
        browser->open(browser->opened.back());
        wait_for_page(pages_before);
        QCOMPARE(flow_failures.size(), 0);
        QCOMPARE(started.size(), 0);
    }

    void signOnWhileLoginRunsIsRefused() {
        controller->logout(false);
        QVERIFY(controller->startLogin(QString::fromStdString(service->email),
                                       QString::fromStdString(service->password), false));
        QSignalSpy flow_failures(controller.get(), &LoginController::ssoFlowFailed);
        QVERIFY(!controller->startGoogleAuth());
        QVERIFY(!sso->isRunning());
        QCOMPARE(flow_failures.size(), 0);
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QVERIFY(succeeded.wait(login_wait_ms));
    }

    // With an account document that carries a token, the sign-on keeps it as the session token and
    // forgets the stored e-mail and password.
    void signOnKeepsTheAccountToken() {
        controller->logout(false);
        auto owned = std::make_unique<quorvel::MemoryCredentialStore>();
        auto* own_store = owned.get();
        auto* own_sso = new SsoFlow;
        own_sso->setSettings(sso_test::double_settings(*provider));
        own_sso->setStagingRead([] { return false; });
        LoginController own(std::move(owned), own_sso);
        own.setUrlOpener([this](const QUrl& url) { browser->open(url); });
        LoginController::StartCompletion completion;
        std::vector<LoginController::UserPassword> starts;
        own.setLibraryStart([&](const LoginController::UserPassword& credentials, bool,
                                LoginController::StartCompletion done) {
            starts.push_back(credentials);
            completion = std::move(done);
        });
        own_store->setEmail(QStringLiteral("earlier@example.com"));
        own_store->setEncryptedPassword("earlier-ciphertext");
        provider->issue_next("google-access-3");
        QSignalSpy begun(&own, &LoginController::loginStarted);
        QVERIFY(own.startGoogleAuth());
        QVERIFY(begun.wait(login_wait_ms));
        QCOMPARE(starts.size(), 1U);
        QCOMPARE(starts.at(0).provider, LoginController::UserPassword::provider_google);
        QCOMPARE(starts.at(0).sso_token, std::string("google-access-3"));
        QSignalSpy succeeded(&own, &LoginController::loginSuccessful);
        completion(std::nullopt, login_test::accepted_login());
        QCOMPARE(succeeded.size(), 1);
        QCOMPARE(own_store->sessionToken(), QStringLiteral("token-new"));
        QCOMPARE(own_store->email(), QString());
        QVERIFY(own_store->encryptedPassword().empty());
        own.logout(false);
    }

    void cleanupTestCase() {
        controller.reset();
        browser.reset();
        provider.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<SsoLoginTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_sso_login.moc"
