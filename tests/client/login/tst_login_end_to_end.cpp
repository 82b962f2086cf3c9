#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "login_controller_support.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/apps/service_session.h"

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

    void cleanupTestCase() {
        controller.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const auto options =
        client_test::command_line({"--skip-update", "--ws", "127.0.0.1:" + std::to_string(service->port)});
    QuorvelApp app(argc, argv, *options);
    QuorvelApp::setInstance(&app);
    int status = 0;
    {
        LoginEndToEndTest test(std::move(service));
        status = QTest::qExec(&test, argc, argv);
    }
    QuorvelApp::setInstance(nullptr);
    return status;
}

#include "tst_login_end_to_end.moc"
