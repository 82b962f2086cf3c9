#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/application_controller_host.h"
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/controllers/app_controller.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/services/event_service.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/driver_support.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/apps/service_session.h"
#include "tests/libquorvel/webservice/web_service_test_access.h"

#include <memory>
#include <string>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

constexpr int event_reports_end_to_end_wait_ms = 60'000;

} // namespace

// A login through the login controller against the service stand-in, whose event service prints
// every report it receives: the session's reports reach it.
class EventReportsEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<quorvel::NetworkMapController> network_map;
    std::unique_ptr<quorvel::LoginController> controller;

public:
    explicit EventReportsEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // The bodies of the reports to the method that the stand-in printed so far.
    QList<QJsonObject> reports(const QString& method) {
        QList<QJsonObject> bodies;
        const QString prefix = QStringLiteral("event ") + method + QLatin1Char(' ');
        for (const QString& line : service->printed_lines()) {
            if (line.startsWith(prefix)) {
                bodies.append(QJsonDocument::fromJson(line.mid(prefix.size()).toUtf8()).object());
            }
        }
        return bodies;
    }

private slots:
    void initTestCase() {
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        // Without smart optimisation the login's first run pings every bridge, enabled apps or not.
        storage->routes.smart_optimization2.set(false);
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(event_reports_end_to_end_wait_ms));
        quorvel::trust_service_ca_file(*app().clientBase()->api()->get_web_service(), service->ca_file());
        // The events poll, whose first answer carries the stand-in's alert, comes soon after the login.
        libquorvel::WebServiceTestAccess::server_events_period(
            *app().clientBase()->api()->get_web_service()) = std::chrono::milliseconds(500);
        QVERIFY(QuorvelApp::eventService() == nullptr);

        network_map = std::make_unique<quorvel::NetworkMapController>();
        controller = std::make_unique<quorvel::LoginController>(
            std::make_unique<quorvel::MemoryCredentialStore>(), new quorvel::SsoFlow);
        connect(controller.get(), &quorvel::LoginController::loginSuccessful, network_map.get(),
                [this](const QSharedPointer<quorvel::InitialData>& data) {
                    QVERIFY(network_map->startNetworkMap(false, data));
                });
        QVERIFY(controller->startLogin(QString::fromStdString(service->email),
                                       QString::fromStdString(service->password), false));
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, event_reports_end_to_end_wait_ms);
    }

    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void theSessionHasAnEventServiceOnTheStandIn() {
        const quorvel::EventService* events = QuorvelApp::eventService();
        QVERIFY(events != nullptr);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(service->port);
        QCOMPARE(events->host(), address);
        QCOMPARE(events->session().value("user_id").toInt(), app().account()->id);
        QCOMPARE(events->session().value("authentication_token").toString(), app().account()->token);
        QVERIFY(!events->session().value("authentication_session_id").toString().isEmpty());
        const quorvel::AppController views(quorvel::make_application_controller_host(app()));
        QCOMPARE(views.getEventService(), address);
    }

    // The login's first route-ping run measured the stand-in's bridges: one report of them.
    void theFirstRunIsReported() {
        QTRY_COMPARE_WITH_TIMEOUT(reports(QStringLiteral("UserPingsReport")).size(), 1,
                                  event_reports_end_to_end_wait_ms);
        const QJsonObject body = reports(QStringLiteral("UserPingsReport")).front();
        QCOMPARE(body.value("session").toObject(), QuorvelApp::eventService()->session());
        QVERIFY(!body.value("items").toArray().isEmpty());
        QVERIFY(!body.value("protocols").toArray().isEmpty());
        QVERIFY(body.contains("smart_optimization"));
        QVERIFY(body.contains("elapsed_seconds"));
    }

    // A packet filter that is present but not loaded: the proxy's start fails, and the service
    // hears of it once.
    void aProxyWithoutItsDriverIsReported() {
        auto driver = std::make_shared<platform::SimPacketDriver>();
        driver->set_loaded(false);
        app().setDriverDetection(client_test::driver_detection(true, false));
        app().setProxyFactories(
            [driver](quorvel::DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                auto environment = quorvel::WinpkFilterThread::application_environment();
                environment.packet_driver = [driver] { return driver; };
                return std::make_shared<quorvel::WinpkFilterThread>(static_cast<int>(mode), std::move(table),
                                                                    std::move(environment));
            },
            {});
        QSignalSpy stopped(&app(), &QuorvelApp::proxy_stopped);
        QVERIFY(app().startProxy());
        QTRY_COMPARE_WITH_TIMEOUT(reports(QStringLiteral("Error")).size(), 1,
                                  event_reports_end_to_end_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), event_reports_end_to_end_wait_ms);
        const QJsonObject body = reports(QStringLiteral("Error")).front();
        QCOMPARE(body.value("message").toString(), QStringLiteral("WinpkFilter is not loaded"));
        QCOMPARE(body.value("session").toObject(), QuorvelApp::eventService()->session());
    }

    // The stand-in serves one message and its first events poll carried an alert: both reach the
    // views once the main screen shows, and the message is acknowledged.
    void aServedMessageAndAnAlertReachTheViews() {
        QSignalSpy messages(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::userMessageAdded);
        QSignalSpy toasts(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayToast);
        emit app().mainScreenShown();
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, event_reports_end_to_end_wait_ms);
        QCOMPARE(messages.front().at(0).toLongLong(), 77);
        QCOMPARE(messages.front().at(1).toJsonObject().value("content").toString(),
                 QStringLiteral("https://cdn.quorvel.test/m.png"));
        QTRY_COMPARE_WITH_TIMEOUT(toasts.size(), 1, event_reports_end_to_end_wait_ms);
        QCOMPARE(toasts.front(), (QVariantList{"Welcome", "Hello player@quorvel.test", "info"}));
        QTRY_COMPARE_WITH_TIMEOUT(reports(QStringLiteral("UserMessagesReceived")).size(), 1,
                                  event_reports_end_to_end_wait_ms);
        const QJsonArray items =
            reports(QStringLiteral("UserMessagesReceived")).front().value("items").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value("message_id").toInt(), 77);
    }

    void logoutDropsTheEventService() {
        QPointer<quorvel::EventService> events(QuorvelApp::eventService());
        QVERIFY(events);
        controller->logout(false);
        QTRY_VERIFY_WITH_TIMEOUT(QuorvelApp::eventService() == nullptr && events.isNull(),
                                 event_reports_end_to_end_wait_ms);
    }

    void cleanupTestCase() {
        controller.reset();
        network_map.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    QTemporaryDir files;
    const QString messages = files.filePath(QStringLiteral("messages.json"));
    QFile file(messages);
    if (!files.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(R"({"data": [{"id": 77, "timestamp": 5, "type": "dialog", "content_type": "image_url",
                      "content": "https://cdn.quorvel.test/m.png"}]})") < 0) {
        return 1;
    }
    file.close();
    auto service = std::make_unique<apps_test::ServiceStandIn>(
        QStringList{"--print-events", "--user-messages", messages, "--alert",
                    "(function () { alert.title = 'Welcome'; alert.content = 'Hello ' + user.email })"});
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<EventReportsEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_event_reports_end_to_end.moc"
