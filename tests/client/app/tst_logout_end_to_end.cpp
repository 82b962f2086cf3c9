// A login against the service stand-in with the proxy running on the simulated drivers, then a
// logout: the proxy stops, the session's objects go, a new routing-library session runs, and the
// kept credentials log in again.
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/login/protected_credential_store.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/services/mixpanel_client.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "platform/data_protector.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/simulated_capture.h"
#include "tests/client/apps/service_session.h"

#include <memory>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

constexpr int logout_end_to_end_wait_ms = 60'000;

} // namespace

class LogoutEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit LogoutEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    void trustTheService() {
        quorvel::trust_service_ca_file(*app().clientBase()->api()->get_web_service(), service->ca_file());
    }

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 80); }

    void logoutStopsTheProxyAndTheNextLoginRuns() {
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        quorvel::TrafficShaper shaper;
        client_test::use_simulated_packet_filter(app(), *storage, shaper);
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(logout_end_to_end_wait_ms));
        trustTheService();
        // Each new session asks the service anew.
        connect(&app(), &QuorvelApp::restarted, this, &LogoutEndToEndTest::trustTheService);

        quorvel::NetworkMapController network_map;
        quorvel::LoginController controller(
            std::make_unique<quorvel::ProtectedCredentialStore>(
                storage->user, std::make_shared<platform::KeyFileDataProtector>(dir.path().toStdString()),
                [](const QString&, const QString&) {}),
            new quorvel::SsoFlow);
        connect(&controller, &quorvel::LoginController::loginSuccessful, &network_map,
                [&network_map](const QSharedPointer<quorvel::InitialData>& data) {
                    QVERIFY(network_map.startNetworkMap(false, data));
                });
        QSignalSpy succeeded(&controller, &quorvel::LoginController::loginSuccessful);
        QSignalSpy restarted(&app(), &QuorvelApp::restarted);
        QSignalSpy proxy_stopped(&app(), &QuorvelApp::proxy_stopped);

        QVERIFY(controller.startLogin(QString::fromStdString(service->email),
                                      QString::fromStdString(service->password), true));
        QVERIFY(succeeded.wait(logout_end_to_end_wait_ms));
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, logout_end_to_end_wait_ms);
        QVERIFY(app().startProxy());

        const std::weak_ptr<quorvel::ClientBase> first_base = app().clientBase();
        const QPointer<quorvel::MixpanelClient> analytics = app().analyticsClient();
        const QPointer<quorvel::IconCache> icons = app().iconCache();
        const QPointer<quorvel::AppsRegistry> registry = app().appsRegistry();
        QVERIFY(analytics && icons && registry);

        controller.logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, logout_end_to_end_wait_ms);
        QCOMPARE(proxy_stopped.count(), 1);
        QVERIFY(!app().hasProxy());
        QCOMPARE(app().status(), AppStatus::started);
        QVERIFY(app().clientBase() != nullptr);
        QVERIFY(app().clientBase() != first_base.lock());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(analytics.isNull());
        QVERIFY(icons.isNull());
        // The registry stays a child of the application object with the last login's apps, which
        // hold that login's map and its stopped session until the application goes.
        QVERIFY(registry);
        QCOMPARE(app().appsRegistry(), nullptr);
        QCOMPARE(app().networkMap(), nullptr);
        const auto old_base = first_base.lock();
        QVERIFY(old_base == nullptr || old_base->is_stopping());

        // The kept credentials log in again, automatically.
        QVERIFY(controller.startAutoLogin());
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 2, logout_end_to_end_wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, logout_end_to_end_wait_ms);
        QVERIFY(app().appsRegistry() != nullptr);

        controller.logout(true);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 2, logout_end_to_end_wait_ms);
        QVERIFY(!controller.hasSavedCredentials());
        QVERIFY(!controller.startAutoLogin());
    }

    void cleanupTestCase() { service.reset(); }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<LogoutEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_logout_end_to_end.moc"
