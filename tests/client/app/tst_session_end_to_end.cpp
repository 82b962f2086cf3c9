#include <QFile>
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
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/apps/app.h"
#include "client/controllers/app_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/models/apps_model.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/domain_name_server.h"
#include "client/services/remote_config.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/demo_app.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/apps/service_session.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

constexpr int session_end_to_end_wait_ms = 60'000;
constexpr const char* dns_override_server = "9.9.9.9";
constexpr const char* newsblog = R"([{"title":"Season 4"}])";

// A configuration that names a DNS server for the demo account's country ("DE") and the home
// page's news.
QString write_remote_config(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("remote_config.json"));
    QFile file(path);
    const QJsonArray overrides{QJsonObject{{"country", "DE"}, {"dns_server", dns_override_server}}};
    const QJsonArray data{
        QJsonObject{{"key", "win_dns_override"},
                    {"value", QString::fromUtf8(QJsonDocument(overrides).toJson(QJsonDocument::Compact))}},
        QJsonObject{{"key", "win_homepage_newsblog"}, {"value", newsblog}}};
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"data", data}}).toJson()) < 0) {
        return {};
    }
    return path;
}

} // namespace

// A login through the login controller against the service stand-in, handed on as the views do,
// up to the running session.
class SessionEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit SessionEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void loginRunsTheSessionUpToTheFirstMeasurement() {
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(session_end_to_end_wait_ms));
        quorvel::trust_service_ca_file(*app().clientBase()->api()->get_web_service(), service->ca_file());

        quorvel::NetworkMapController network_map;
        quorvel::LoginController controller(std::make_unique<quorvel::MemoryCredentialStore>(),
                                            new quorvel::SsoFlow);
        // As the views do: the login data go to the network map controller.
        connect(&controller, &quorvel::LoginController::loginSuccessful, &network_map,
                [&network_map](const QSharedPointer<quorvel::InitialData>& data) {
                    QVERIFY(network_map.startNetworkMap(false, data));
                });
        QSignalSpy succeeded(&controller, &quorvel::LoginController::loginSuccessful);
        QSignalSpy loaded(&app(), &QuorvelApp::appsLoaded);
        QSignalSpy measurements(&network_map, &quorvel::NetworkMapController::networkMapStarted);
        QSignalSpy completed(&network_map, &quorvel::NetworkMapController::networkMapCompleted);
        QSignalSpy statuses(&app(), &QuorvelApp::statusChanged);

        QVERIFY(controller.startLogin(QString::fromStdString(service->email),
                                      QString::fromStdString(service->password), false));
        QVERIFY(succeeded.wait(session_end_to_end_wait_ms));
        const auto data = succeeded.at(0).at(0).value<QSharedPointer<quorvel::InitialData>>();
        QVERIFY(!data->apps.isEmpty());
        QVERIFY(app().dnsServer() != nullptr);
        QVERIFY(loaded.wait(session_end_to_end_wait_ms));
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, session_end_to_end_wait_ms);

        QCOMPARE(measurements.size(), 1);
        QCOMPARE(completed.size(), 1);
        std::set<std::int32_t> expected;
        for (const auto& definition : data->apps) {
            expected.insert(static_cast<std::int32_t>(definition.id.value));
        }
        std::set<std::int32_t> registered;
        for (const auto& entry : app().appsRegistry()->apps()) {
            registered.insert(entry.first);
        }
        std::set<std::int32_t> modelled;
        const quorvel::AppsModel* model = app().appsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            modelled.insert(model->index(row).data(quorvel::AppsModel::Id).toInt());
        }
        QCOMPARE(registered, expected);
        QCOMPARE(modelled, expected);
        // The demo app's lobby rule has the address set that the session's DNS server fills.
        const auto lobby = std::string(testing_support::demo_app_lobby);
        QVERIFY(app().appsRegistry()->find_app(1)->find_domain_record(lobby) ==
                app().dnsServer()->add_domain_template(lobby));
        QVERIFY(app().appsRegistry()->find_app(1)->find_domain_record(lobby) != nullptr);

        std::vector<AppStatus> path;
        for (const auto& arguments : statuses) {
            path.push_back(arguments.at(0).value<AppStatus>());
        }
        const auto at = [&](AppStatus status) {
            return std::find(path.begin(), path.end(), status) - path.begin();
        };
        QVERIFY(at(AppStatus::loading_apps) < at(AppStatus::network_map));
        QVERIFY(at(AppStatus::network_map) < at(AppStatus::running));
        QCOMPARE(path.back(), AppStatus::running);

        // The stand-in's configuration file names a DNS server for the account's country, and the
        // session's DNS override, made once the configuration arrived, uses it.
        QVERIFY(app().remoteConfig() != nullptr && app().remoteConfig()->isAvailable());
        QCOMPARE(app().remoteConfig()->dnsOverrideServer(), std::optional<QString>(dns_override_server));
        QVERIFY(app().dnsOverride() != nullptr);
        QVERIFY(app().dnsOverride()->enabled());
        // The stand-in adds its own speed-test service to the file's configuration, and a speed
        // test started now asks there and finds its server (the transfers are not what is asked).
        QVERIFY(app().remoteConfig()->speedtestEndpoints().has_value());
        quorvel::Speedtest speedtest(false, false, false);
        QSignalSpy chosen(&speedtest, &quorvel::Speedtest::bestServerFound);
        speedtest.start();
        QVERIFY(QTest::qWaitFor([&speedtest] { return speedtest.isDone(); }, session_end_to_end_wait_ms));
        QCOMPARE(chosen.size(), 1);
        const quorvel::AppController views(quorvel::make_application_controller_host(app()));
        QCOMPARE(views.homepageNewsblogJson(), QString::fromUtf8(newsblog));
        controller.logout(false);
    }

    void cleanupTestCase() { service.reset(); }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    const QTemporaryDir config_dir;
    const QString config = write_remote_config(config_dir);
    if (config.isEmpty()) {
        qCritical("Cannot write the remote configuration for the stand-in");
        return 1;
    }
    auto service = std::make_unique<apps_test::ServiceStandIn>(QStringList{"--remote-config", config});
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<SessionEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_session_end_to_end.moc"
