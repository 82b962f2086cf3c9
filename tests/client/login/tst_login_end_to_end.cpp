#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/login/protected_credential_store.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "login_controller_support.h"
#include "platform/data_protector.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/apps/service_session.h"

#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quorvel::LoginController;
using quorvel::QuorvelApp;
using Reason = quorvel::LoginController::LoginFailureReason;

namespace {

constexpr int login_wait_ms = 60'000;

} // namespace

// The login controller against the service stand-in, through the application's own client base.
class LoginEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;

public:
    explicit LoginEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    quorvel::MemoryCredentialStore* store = nullptr;
    std::unique_ptr<LoginController> controller;

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    void trust_stand_in() {
        app().clientBase()->api()->get_web_service()->set_trusted_ca_file__threadsafe(service->ca_file());
    }

    // The session token the library's login received.
    QString library_token() {
        std::string token;
        const auto api = app().clientBase()->api();
        (void)app().clientBase()->dispatch_and_wait([&] { token = api->get_authentication_token(); });
        return QString::fromStdString(token);
    }

    // The next login the stand-in answers is refused with this status.
    void script_refusal(int status) {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(
            QStringLiteral("https://127.0.0.1:%1/standin/login?refuse=%2").arg(service->port).arg(status)));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(service->ca_file())));
        request.setSslConfiguration(ssl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray()));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(login_wait_ms));
        QCOMPARE(reply->readAll(), QByteArray("ok"));
    }

    void expect_failure(QSignalSpy& failed, Reason reason) {
        QVERIFY(failed.wait(login_wait_ms));
        QVERIFY2(failed.at(0).at(0).value<Reason>() == reason, qPrintable(failed.at(0).at(1).toString()));
        QVERIFY(!controller->isLoginInProgress());
    }

private slots:
    void initTestCase() {
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        connect(&app(), &QuorvelApp::restarted, this, [this] { trust_stand_in(); });
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(login_wait_ms));
        trust_stand_in();
        auto owned = std::make_unique<quorvel::MemoryCredentialStore>();
        store = owned.get();
        controller = std::make_unique<LoginController>(std::move(owned), new quorvel::SsoFlow);
    }

    void demoAccountLogsIn() {
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QVERIFY(controller->startLogin(QString::fromStdString(service->email),
                                       QString::fromStdString(service->password), true));
        QVERIFY(succeeded.wait(login_wait_ms));
        const auto data = succeeded.at(0).at(0).value<QSharedPointer<quorvel::InitialData>>();
        QVERIFY(!data.isNull());
        QVERIFY(!data->bridge_servers.isEmpty());
        QVERIFY(!data->apps.isEmpty());
        bool custom_regions = false;
        for (const auto& definition : data->apps) {
            custom_regions = custom_regions || !definition.custom_regions.empty();
        }
        QVERIFY(custom_regions);
        QCOMPARE(app().account()->email, QString::fromStdString(service->email));
        QCOMPARE(app().account()->id, 1);
        QCOMPARE(app().account()->country_code, QStringLiteral("DE"));
        // The answer's token is the account's: the game requests' header and the ping rule's
        // request carry it.
        const QString token = library_token();
        QVERIFY(!token.isEmpty());
        QCOMPARE(app().account()->token, token);
        QCOMPARE(app().accountHeaderValue(), token);
        QVERIFY(!app().sessionId().isEmpty());
        QVERIFY(QuorvelApp::pingRuleMonitor() != nullptr);
        // Saved: the e-mail and the password as the library encrypted it, never the typed one.
        QCOMPARE(store->email(), QString::fromStdString(service->email));
        QVERIFY(!store->encryptedPassword().empty());
        QVERIFY(store->encryptedPassword() != service->password);
        QVERIFY(!controller->isLoginInProgress());
    }

    void wrongPasswordIsTokenNotFound() {
        controller->logout(false);
        QSignalSpy failed(controller.get(), &LoginController::loginFailed);
        QVERIFY(
            controller->startLogin(QString::fromStdString(service->email), QStringLiteral("wrong"), false));
        expect_failure(failed, Reason::TokenNotFound);
    }

    void scriptedRefusalGivesItsReason() {
        controller->logout(false);
        script_refusal(3); // e-mail not approved
        QSignalSpy failed(controller.get(), &LoginController::loginFailed);
        QVERIFY(controller->startLogin(QString::fromStdString(service->email),
                                       QString::fromStdString(service->password), false));
        expect_failure(failed, Reason::EmailNotApproved);
    }

    void logoutThenStoredCredentialsLogIn() {
        controller->logout(false);
        store->setEmail(QString::fromStdString(service->email));
        QVERIFY(controller->startLogin(QString::fromStdString(service->email),
                                       QString::fromStdString(service->password), true));
        QSignalSpy first(controller.get(), &LoginController::loginSuccessful);
        QVERIFY(first.wait(login_wait_ms));
        const QString first_session = app().sessionId();

        QSignalSpy logged_out(controller.get(), &LoginController::loggedOut);
        controller->logout(false);
        QCOMPARE(logged_out.size(), 1);
        QCOMPARE(logged_out.at(0).at(0).toBool(), false);
        QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
        QVERIFY(controller->startAutoLogin());
        QVERIFY(succeeded.wait(login_wait_ms));
        QCOMPARE(app().account()->email, QString::fromStdString(service->email));
        QVERIFY(app().sessionId() != first_session);
    }

    // As after a restart of the program: a new controller reads what the earlier one stored, under
    // the same key, and nothing secret is in the database in clear.
    void storedCredentialsSurviveRestart() {
        controller->logout(false);
        const std::string keys = (dir.path() + QStringLiteral("/keys")).toStdString();
        int dialogs = 0;
        const auto restarted_controller = [&] {
            return std::make_unique<LoginController>(
                std::make_unique<quorvel::ProtectedCredentialStore>(
                    app().diskStorage()->user, std::make_shared<platform::KeyFileDataProtector>(keys),
                    [&dialogs](const QString&, const QString&) { ++dialogs; }),
                new quorvel::SsoFlow);
        };
        const QString email = QString::fromStdString(service->email);
        std::vector<QByteArray> secrets{QByteArray::fromStdString(service->password)};

        auto typed = restarted_controller();
        QSignalSpy typed_in(typed.get(), &LoginController::loginSuccessful);
        QVERIFY(typed->startLogin(email, QString::fromStdString(service->password), true));
        QVERIFY(typed_in.wait(login_wait_ms));
        QVERIFY(typed->hasSavedCredentials());
        secrets.push_back(QByteArray::fromStdString(typed->encryptedPassword()));
        typed->logout(false);
        typed.reset();

        auto restarted = restarted_controller();
        QVERIFY(restarted->hasSavedCredentials());
        QSignalSpy automatic_in(restarted.get(), &LoginController::loginSuccessful);
        QVERIFY(restarted->startAutoLogin());
        QVERIFY(automatic_in.wait(login_wait_ms));
        QCOMPARE(app().account()->email, email);
        QCOMPARE(dialogs, 0);
        restarted->logout(false);
        restarted.reset();

        // A password login keeps no session token, so one is kept the way a sign-on keeps it.
        const QString token = QStringLiteral("session-token-kept-for-the-next-start");
        secrets.push_back(token.toUtf8());
        quorvel::ProtectedCredentialStore(app().diskStorage()->user,
                                          std::make_shared<platform::KeyFileDataProtector>(keys),
                                          [](const QString&, const QString&) {})
            .setSessionToken(token);
        QCOMPARE(quorvel::ProtectedCredentialStore(app().diskStorage()->user,
                                                   std::make_shared<platform::KeyFileDataProtector>(keys),
                                                   [](const QString&, const QString&) {})
                     .sessionToken(),
                 token);

        QDirIterator files(dir.path(), {QStringLiteral("storage.db*")}, QDir::Files);
        // The e-mail is kept as it is: finding it shows the search reads what the database holds.
        bool email_found = false;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            email_found = email_found || content.contains(email.toUtf8());
            for (const QByteArray& secret : secrets) {
                QVERIFY(!secret.isEmpty());
                QVERIFY2(!content.contains(secret), qPrintable(file.fileName()));
                QVERIFY2(!content.contains(secret.toBase64()), qPrintable(file.fileName()));
            }
        }
        QVERIFY(email_found);
    }

    void cleanupTestCase() {
        controller.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<LoginEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_login_end_to_end.moc"
