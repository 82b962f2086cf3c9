// The application object's teardown: close requests, logouts (asked and forced), the waits of a
// close, the network-map task during a logout and the account's connection totals. The proxy
// runs over an engine that only records; the analytics batches go to a recorder on loopback;
// timers are fired by the test, never waited for.
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_fixture.h"
#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/login/account.h"
#include "client/login/initial_data.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/services/mixpanel_client.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"
#include "driver_support.h"
#include "failed_case_log.h"
#include "testing/analytics_service.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/services/https_double.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using quorvel::AppStatus;
using quorvel::CaptureEngine;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::MixpanelClient;
using quorvel::ProtocolControlBlocks;
using quorvel::QuorvelApp;

namespace {

std::shared_ptr<client_test::CapturedLog> stop_and_logout_captured;

bool stop_and_logout_logged(const std::string& part) {
    const auto lines = stop_and_logout_captured->lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.second.find(part) != std::string::npos; });
}

// Stops on a later turn, as the real engine does, or never when told.
class StopEngine final : public CaptureEngine {
public:
    explicit StopEngine(bool reports_stop) : reports_stop(reports_stop) {}

    void set_local_tcp_ports(std::uint16_t, std::uint16_t) override {}
    void set_local_udp_port(std::uint16_t) override {}
    bool start() override { return true; }
    void stop(bool synchronous) override {
        ++stops;
        if (synchronous) {
            emit stopped();
        } else if (reports_stop) {
            QMetaObject::invokeMethod(
                this, [this] { emit stopped(); }, Qt::QueuedConnection);
        }
    }

    const bool reports_stop;
    int stops = 0;
};

// The login data of two apps without rules or icons.
QSharedPointer<quorvel::InitialData> stop_and_logout_login_data() {
    auto data = QSharedPointer<quorvel::InitialData>::create();
    for (const std::uint32_t id : {1U, 2U}) {
        data->apps.append(apps_test::definition(id));
    }
    return data;
}

QString expected_key(std::int32_t id, const QString& email) {
    const QByteArray digest =
        QCryptographicHash::hash(email.toLower().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1@%2").arg(id).arg(QString::fromLatin1(digest));
}

// The analytics batch route on loopback, with a certificate of the test CA.
struct AnalyticsRecorder {
    AnalyticsRecorder() {
        client_test::HttpsDouble::trustTestCa();
        analytics.install(server);
    }
    ~AnalyticsRecorder() { server.stop(); }

    // The events of each batch received so far.
    [[nodiscard]] std::vector<QJsonArray> batches() const {
        std::vector<QJsonArray> events;
        for (const auto& received : analytics.received()) {
            const auto body = QJsonDocument::fromJson(QByteArray::fromStdString(received.body)).object();
            events.push_back(body.value(QStringLiteral("app_events")).toArray());
        }
        return events;
    }

    testing_support::IoThread io;
    // Before the server, whose route calls it.
    testing_support::AnalyticsService analytics;
    testing_support::WebApiServer server{io.io_context(), testing_support::TestPki::shared().localhost()};
};

// One started application object with a recording proxy and the dialogs, notifications and
// overlays it shows.
struct Harness {
    explicit Harness(bool engine_reports_stop = true) : fixture({"--skip-update"}), app(*fixture.app) {
        app.setDriverDetection(client_test::driver_detection(true, false));
        app.setAnalyticsSettings([this](quorvel::AnalyticsSettings& settings) {
            settings.batch_host = QStringLiteral("127.0.0.1:%1").arg(recorder.server.port());
            settings.timers = clock.factory();
        });
        fixture.storage->packet_redirection.method2.set(QStringLiteral("winpkf"));
        // A login asks the service for its statistics: a loopback port that refuses keeps it local.
        app.setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});
        // The remote configuration of a network map never answers here.
        app.setRemoteConfigSource([](quorvel::RemoteConfig&) {});
        app.setProxyFactories(
            [this, engine_reports_stop](DivertDriver, std::shared_ptr<ProtocolControlBlocks>) {
                engines.push_back(std::make_shared<StopEngine>(engine_reports_stop));
                return std::static_pointer_cast<CaptureEngine>(engines.back());
            },
            [this](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table) {
                servers.push_back(std::make_shared<LocalServer>(mode, std::move(table), base, nullptr));
                return servers.back();
            });
        QSignalSpy started(&app, &QuorvelApp::started);
        app.init(fixture.storage);
        ready = fixture.opened && started.wait(10000);

        auto* errors = quorvel::ErrorInterface::instance();
        QObject::connect(errors, &quorvel::ErrorInterface::displayDialog, &receiver,
                         [this](const QString& title) { dialogs.append(title); });
        QObject::connect(errors, &quorvel::ErrorInterface::displayNotification, &receiver,
                         [this](const QString& title, const QString& message) {
                             notifications.append(title + QLatin1Char('|') + message);
                         });
        QObject::connect(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::displayBlur, &receiver,
                         [this](const QString& text, const QString& progress) {
                             overlay.append(text + QLatin1Char('|') + progress);
                         });
        stop_and_logout_captured->clear();
    }

    ~Harness() {
        // No I/O thread runs the servers' session: their pending reads hold it until they stop
        // and the posted jobs have run.
        for (const auto& server : servers) {
            server->stop();
        }
        base->io_context()->restart();
        base->io_context()->poll();
        for (std::size_t i = 0; i <= quorvel::ErrorInterface::max_queued_dialogs; ++i) {
            quorvel::ErrorInterface::instance()->dismissed();
        }
        client_test::show_log_if_failed(*stop_and_logout_captured, 60);
    }

    // Logs in the account (none for id < 0) and makes the login's analytics client; `answer`
    // tells whether the recorder answers its batches.
    MixpanelClient* login(std::int32_t id, const QString& email, bool answer = true) {
        if (id >= 0) {
            auto account = std::make_shared<quorvel::Account>();
            account->id = id;
            account->email = email;
            account->token = QStringLiteral("token");
            app.setAccount(account);
        }
        if (!answer) {
            recorder.analytics.set_standing(testing_support::Reply::of(testing_support::Reply::Action::hang));
        }
        app.onLoggedIn(QStringLiteral("session"));
        return app.analyticsClient();
    }

    void storeCredentials() {
        fixture.storage->user.email.set(QStringLiteral("user@example.org"));
        fixture.storage->user.auth_token_enc2.set(QByteArray("sealed"));
        fixture.storage->user.jwt_token.set(QStringLiteral("token"));
    }
    [[nodiscard]] int storedCredentials() const {
        auto& user = fixture.storage->user;
        return int(!user.email.get().toString().isEmpty()) +
               int(!user.auth_token_enc2.get().toByteArray().isEmpty()) +
               int(!user.jwt_token.get().toString().isEmpty());
    }

    // Before the application, whose analytics client sends there on this clock.
    AnalyticsRecorder recorder;
    client_test::VirtualClock clock;
    client_test::AppFixture fixture;
    QuorvelApp& app;
    bool ready = false;
    QObject receiver;
    std::shared_ptr<quorvel::ClientBase> base = std::make_shared<quorvel::ClientBase>();
    std::vector<std::shared_ptr<StopEngine>> engines;
    std::vector<std::shared_ptr<LocalServer>> servers;
    QStringList dialogs;
    QStringList notifications;
    QStringList overlay;
};

QStringList event_names(const QJsonArray& events) {
    QStringList names;
    for (const auto& event : events) {
        names.append(event.toObject().value(QStringLiteral("name")).toString());
    }
    return names;
}

QString event_property(const QJsonValue& event, const QString& key) {
    return event.toObject().value(QStringLiteral("props")).toObject().value(key).toString();
}

// Holds the settings database's lock on a thread of its own until released, so that the
// network-map task, which reads the stored preferences under it, cannot finish meanwhile.
class StorageHold {
public:
    explicit StorageHold(quorvel::DiskStorage& storage)
        : thread([this, &storage] {
            auto held = storage.connection();
            std::unique_lock lock(mutex);
            taken = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
        }) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return taken; });
    }
    ~StorageHold() {
        release();
        thread.join();
    }
    StorageHold(const StorageHold&) = delete;
    StorageHold& operator=(const StorageHold&) = delete;

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool taken = false;
    bool released = false;
    std::thread thread;
};

} // namespace

class StopAndLogoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        stop_and_logout_captured = client_test::CapturedLog::install();
        qRegisterMetaType<AppStatus>();
    }

    void logoutForgetsTheCredentialsOnlyWhenAsked_data() {
        QTest::addColumn<bool>("forget");
        QTest::newRow("forget") << true;
        QTest::newRow("keep") << false;
    }

    void logoutForgetsTheCredentialsOnlyWhenAsked() {
        QFETCH(bool, forget);
        Harness harness;
        QVERIFY(harness.ready);
        harness.storeCredentials();
        int stored_when_stopping = -1;
        QObject::connect(&harness.app, &QuorvelApp::statusChanged, &harness.receiver, [&](AppStatus status) {
            if (status == AppStatus::do_logout) {
                stored_when_stopping = harness.storedCredentials();
            }
        });
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        harness.app.logout(forget);
        QCOMPARE(stored_when_stopping, forget ? 0 : 3);
        QCOMPARE(harness.storedCredentials(), forget ? 0 : 3);
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(harness.app.status(), AppStatus::started);
        QVERIFY(!harness.app.isStopping());
        QVERIFY(harness.app.clientBase() != nullptr);
    }

    void loggedOutOnlyForAnAccountTheFlushAlways_data() {
        QTest::addColumn<int>("user_id");      // -1: no account
        QTest::addColumn<QStringList>("sent"); // the names of the one batch; empty: none
        QTest::newRow("no account") << -1 << QStringList{};
        QTest::newRow("user id 0") << 0 << QStringList{"earlier"};
        QTest::newRow("user id 42") << 42 << QStringList{"earlier", "logged_out"};
    }

    void loggedOutOnlyForAnAccountTheFlushAlways() {
        QFETCH(int, user_id);
        QFETCH(QStringList, sent);
        // The proxy's stop holds the teardown, so that the client is still there when its batch
        // arrives.
        Harness harness(false);
        QVERIFY(harness.ready);
        const QString email = QStringLiteral("Player@Example.org");
        harness.fixture.storage->state.total_connections_json.set(
            QStringLiteral("{\"%1\":3}").arg(expected_key(42, email)));
        // Unanswered, so that the flush's deadline is still running when the batch is read.
        MixpanelClient* client = harness.login(user_id, email, false);
        QVERIFY(harness.app.startProxy());
        harness.fixture.settle();
        client->track("earlier", {});
        QPointer<MixpanelClient> guard(client);
        harness.app.logout(false);

        if (sent.isEmpty()) {
            // Without an account there is no token to send with.
            QVERIFY(stop_and_logout_logged("[Analytics] missing login data"));
            QVERIFY(!client->hasPendingEvents());
        } else {
            QTRY_COMPARE(harness.recorder.analytics.count(), std::size_t{1});
            const QJsonArray batch = harness.recorder.batches().front();
            QCOMPARE(event_names(batch), sent);
            if (sent.contains(QStringLiteral("logged_out"))) {
                QCOMPARE(event_property(batch.last(), QStringLiteral("total_connections_id")),
                         expected_key(42, email));
                QCOMPARE(event_property(batch.last(), QStringLiteral("total_connections")),
                         QStringLiteral("3"));
            }
            // The flush's deadline of 5 seconds runs.
            std::chrono::milliseconds deadline{};
            QVERIFY(harness.clock.nextDeadline(deadline));
            QCOMPARE(deadline, std::chrono::milliseconds(5000));
        }
        QVERIFY(guard);
        emit harness.engines.back()->stopped();
        // The analytics client goes with the login.
        QCOMPARE(harness.app.analyticsClient(), nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    void aSecondCloseDuringAStopChangesNothing() {
        Harness harness(false);
        QVERIFY(harness.ready);
        QVERIFY(harness.app.startProxy());
        // The start's overlay arrives posted.
        harness.fixture.settle();
        harness.overlay.clear();
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);

        harness.app.requestClose(true);
        QVERIFY(harness.app.isClosing());
        QVERIFY(harness.app.isStopping());
        QCOMPARE(harness.engines.back()->stops, 1);
        harness.fixture.settle();
        QCOMPARE(harness.overlay, QStringList{QStringLiteral("Closing Quorvel|")});
        QVERIFY(!stop_and_logout_logged("Stop already in progress"));

        for (const bool force : {false, true}) {
            harness.app.requestClose(force);
        }
        harness.fixture.settle();
        QVERIFY(stop_and_logout_logged("Stop already in progress"));
        QCOMPARE(harness.engines.back()->stops, 1);
        QCOMPARE(harness.overlay.size(), 1);
        QVERIFY(harness.dialogs.isEmpty());
        QVERIFY(harness.app.hasProxy());
        QCOMPARE(logged_out.count(), 0);
    }

    // Nobody answers a question for a signal: live connections or not, the stop runs at once.
    void aSignalStopsAsAConfirmedClose() {
        Harness harness(false);
        QVERIFY(harness.ready);
        QVERIFY(harness.app.startProxy());
        harness.fixture.settle();
        const auto live = apps_test::connection();

        harness.app.stopOnSignal("SIGTERM");
        QVERIFY(stop_and_logout_logged("Received SIGTERM: stopping"));
        QVERIFY(harness.dialogs.isEmpty());
        QVERIFY(harness.app.isClosing());
        QVERIFY(harness.app.isStopping());
        QCOMPARE(harness.engines.back()->stops, 1);
    }

    // A signal while a logout or a change of capture method is under way: its end is the quit, not
    // a new session or a new capture.
    void aSignalDuringALogoutOrACaptureChangeEndsInTheQuit_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("signal");
        for (const char* state : {"logout", "capture change"}) {
            for (const char* signal : {"SIGTERM", "SIGINT", "SIGHUP"}) {
                QTest::addRow("%s, %s", state, signal) << state << signal;
            }
        }
    }
    void aSignalDuringALogoutOrACaptureChangeEndsInTheQuit() {
        QFETCH(QString, state);
        QFETCH(QString, signal);
        Harness harness;
        QVERIFY(harness.ready);
        QVERIFY(harness.app.startProxy());
        harness.fixture.settle();
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        QSignalSpy proxy_started(&harness.app, &QuorvelApp::proxy_started);
        if (state == "logout") {
            harness.app.logout(false);
            QVERIFY(harness.app.isStopping());
            harness.app.stopOnSignal(signal.toStdString());
        } else {
            // The signal comes between the old capture's stop and the start of the new one.
            QObject::connect(
                &harness.app, &QuorvelApp::proxy_stopped, &harness.receiver,
                [&harness, signal] { harness.app.stopOnSignal(signal.toStdString()); }, Qt::QueuedConnection);
            harness.app.changeDivertDriver();
        }
        QTRY_COMPARE(logged_out.count(), 1);
        harness.fixture.settle();
        QVERIFY(stop_and_logout_logged("Received " + signal.toStdString() + ": stopping"));
        QVERIFY(harness.app.isClosing());
        QCOMPARE(restarted.count(), 0);
        QCOMPARE(proxy_started.count(), 0);
        QCOMPARE(harness.engines.size(), std::size_t(1));
        QCOMPARE(harness.app.clientBase(), nullptr);
        QCOMPARE(harness.app.status(), AppStatus::logout);
    }

    void aCloseWithLiveConnectionsAsksFirst() {
        Harness harness;
        QVERIFY(harness.ready);
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        const auto live = apps_test::connection();
        auto* errors = quorvel::ErrorInterface::instance();

        harness.app.requestClose(false);
        QCOMPARE(harness.dialogs, QStringList{QStringLiteral("Turn off Quorvel optimization")});
        errors->leftButtonClicked();
        errors->dismissed();
        harness.fixture.settle();
        QVERIFY(!harness.app.isClosing());
        QVERIFY(!harness.app.isStopping());
        QCOMPARE(logged_out.count(), 0);

        harness.app.requestClose(false);
        QCOMPARE(harness.dialogs.size(), 2);
        errors->rightButtonClicked();
        errors->dismissed();
        QVERIFY(harness.app.isClosing());
        // Closing ends the teardown without a new session.
        QCOMPARE(logged_out.count(), 1);
        QCOMPARE(restarted.count(), 0);
        QCOMPARE(harness.app.clientBase(), nullptr);
        QCOMPARE(harness.app.status(), AppStatus::logout);
    }

    void logoutDuringTheNetworkMapTask_data() {
        QTest::addColumn<bool>("with_proxy");
        QTest::newRow("no proxy") << false;
        QTest::newRow("running proxy") << true;
    }

    void logoutDuringTheNetworkMapTask() {
        QFETCH(bool, with_proxy);
        Harness harness;
        QVERIFY(harness.ready);
        if (with_proxy) {
            QVERIFY(harness.app.startProxy());
        }
        QSignalSpy loaded(&harness.app, &QuorvelApp::appsLoaded);
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        QSignalSpy proxy_stopped(&harness.app, &QuorvelApp::proxy_stopped);
        auto hold = std::make_unique<StorageHold>(*harness.fixture.storage);
        QVERIFY(harness.app.startNetworkMap(stop_and_logout_login_data()));

        if (!with_proxy) {
            // The teardown blocks on the task; the task goes on once the teardown has begun.
            QObject::connect(&harness.app, &QuorvelApp::statusChanged, &harness.receiver,
                             [&hold](AppStatus status) {
                                 if (status == AppStatus::do_logout) {
                                     hold->release();
                                 }
                             });
            harness.app.logout(false);
            QVERIFY(stop_and_logout_logged("Waiting for network map task to finish..."));
            QCOMPARE(restarted.count(), 1);
            harness.fixture.settle();
            QCOMPARE(loaded.count(), 0);
        } else {
            harness.app.logout(false);
            QTRY_COMPARE(proxy_stopped.count(), 1);
            harness.fixture.settle();
            // The task still runs: the teardown waits for its last step.
            QVERIFY(harness.app.isStopping());
            QVERIFY(harness.app.status() != AppStatus::do_logout);
            QCOMPARE(logged_out.count(), 0);
            hold->release();
            QTRY_COMPARE(restarted.count(), 1);
        }
        QCOMPARE(logged_out.count(), 1);
        QCOMPARE(harness.app.appsRegistry(), nullptr);
        QCOMPARE(harness.app.networkMap(), nullptr);
        QCOMPARE(harness.app.status(), AppStatus::started);
        QVERIFY(!harness.app.isStopping());
        hold.reset();
    }

    void totalsLoad_data() {
        QTest::addColumn<QString>("stored"); // %1: the account's key
        QTest::addColumn<int>("total");
        QTest::newRow("count") << "{\"%1\":5}" << 5;
        QTest::newRow("zero") << "{\"%1\":0}" << 0;
        QTest::newRow("negative") << "{\"%1\":-3}" << 0;
        QTest::newRow("fraction") << "{\"%1\":2.5}" << 0;
        QTest::newRow("text") << "{\"%1\":\"5\"}" << 0;
        QTest::newRow("another account only") << "{\"1@0000000000000000\":5}" << 0;
        QTest::newRow("array") << "[5]" << 0;
        QTest::newRow("not JSON") << "%1=5" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void totalsLoad() {
        QFETCH(QString, stored);
        QFETCH(int, total);
        Harness harness;
        QVERIFY(harness.ready);
        auto account = std::make_shared<quorvel::Account>();
        account->id = 7;
        account->email = QStringLiteral("A@Example.org");
        harness.app.setAccount(account);
        harness.fixture.storage->state.total_connections_json.set(
            QString(stored).replace(QStringLiteral("%1"), harness.app.totalConnectionsKey()));
        harness.app.loadTotalConnections();
        QCOMPARE(harness.app.totalConnections(), std::int64_t{total});
        // A total of 0 is not written.
        if (total == 0) {
            const QString before = harness.fixture.storage->state.total_connections_json.get().toString();
            harness.app.saveTotalConnections();
            QCOMPARE(harness.fixture.storage->state.total_connections_json.get().toString(), before);
        }
    }

    void totalsAreKeptPerAccount() {
        Harness harness;
        QVERIFY(harness.ready);
        auto& setting = harness.fixture.storage->state.total_connections_json;
        const auto sign_in = [&](std::int32_t id, const QString& email) {
            auto account = std::make_shared<quorvel::Account>();
            account->id = id;
            account->email = email;
            harness.app.setAccount(account);
            harness.app.loadTotalConnections();
        };
        const QString a = expected_key(7, QStringLiteral("a@example.org"));
        const QString b = expected_key(8, QStringLiteral("b@example.org"));
        setting.set(QStringLiteral("{\"%1\":5,\"%2\":9}").arg(a, b));

        sign_in(7, QStringLiteral("A@example.ORG"));
        QCOMPARE(harness.app.totalConnectionsKey(), a);
        QVERIFY(!a.contains(QStringLiteral("example"), Qt::CaseInsensitive));
        QCOMPARE(harness.app.totalConnections(), std::int64_t{5});
        // Written meanwhile by another account; its keys and foreign ones stay.
        setting.set(QStringLiteral("{ \"%1\": 11, \"other\": \"x\" }").arg(b));
        harness.app.saveTotalConnections();
        const QString saved = setting.get().toString();
        QVERIFY(!saved.contains(QLatin1Char(' ')));
        QCOMPARE(saved, QStringLiteral("{\"%1\":5,\"%2\":11,\"other\":\"x\"}").arg(a, b));

        sign_in(8, QStringLiteral("b@example.org"));
        QCOMPARE(harness.app.totalConnections(), std::int64_t{11});
        sign_in(9, QStringLiteral("a@example.org"));
        QCOMPARE(harness.app.totalConnections(), std::int64_t{0});
    }

    void closingWaitsForAnalyticsAndIcons_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("send answered") << true;
        QTest::newRow("deadline reached") << false;
    }

    void closingWaitsForAnalyticsAndIcons() {
        QFETCH(bool, answered);
        Harness harness;
        QVERIFY(harness.ready);
        harness.login(42, QStringLiteral("p@example.org"), answered);
        QSignalSpy loaded(&harness.app, &QuorvelApp::appsLoaded);
        QVERIFY(harness.app.startNetworkMap(stop_and_logout_login_data()));
        QVERIFY(loaded.wait(10000));
        quorvel::IconCache* icons = harness.app.iconCache();
        QVERIFY(icons != nullptr);
        icons->active_downloads = 1;
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);

        // What the teardown has done at each point, as (logged out, waiting line).
        std::vector<std::pair<int, bool>> seen;
        QTimer::singleShot(0, &harness.receiver, [&] {
            harness.app.requestClose(true);
            seen.emplace_back(logged_out.count(),
                              stop_and_logout_logged("Waiting for pending analytics send..."));
            if (!answered) {
                // The deadline of the flush, once the batch is held.
                QVERIFY(QTest::qWaitFor([&] { return harness.recorder.analytics.count() == 1; }, 20000));
                QVERIFY(harness.clock.advance());
                QCOMPARE(harness.clock.now(), std::chrono::milliseconds(5000));
            }
            QVERIFY(QTest::qWaitFor(
                [] { return stop_and_logout_logged("Waiting for icon cache to finish..."); }, 20000));
            seen.emplace_back(logged_out.count(), true);
            icons->active_downloads = 0;
            emit icons->icon_cache_completed();
        });
        // Quits once the teardown is over; a teardown that never ends fails instead of hanging.
        QTimer::singleShot(60'000, &harness.receiver, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(seen, (std::vector<std::pair<int, bool>>{{0, true}, {0, true}}));
        QCOMPARE(harness.recorder.analytics.count(), std::size_t{1});
        QVERIFY(stop_and_logout_logged(answered ? "[Analytics] events send completed"
                                                : "[Analytics] send deadline reached"));
        QVERIFY(stop_and_logout_logged("Mixpanel events send completed..."));
        QVERIFY(stop_and_logout_logged("Icon cache completed..."));
        QCOMPARE(logged_out.count(), 1);
        QCOMPARE(harness.app.clientBase(), nullptr);
    }

    void authenticationExpiredLogsOutOnceWithoutForgetting() {
        Harness harness;
        QVERIFY(harness.ready);
        harness.storeCredentials();
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        harness.app.handleAuthenticationExpired();
        harness.app.handleAuthenticationExpired();
        QCOMPARE(harness.notifications.size(), 1);
        const auto timers = harness.app.findChildren<QTimer*>(QStringLiteral("forced_logout"));
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.front()->interval(), 10000);
        QVERIFY(timers.front()->isActive());
        QCOMPARE(restarted.count(), 0);

        QMetaObject::invokeMethod(timers.front(), "timeout");
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(harness.storedCredentials(), 3);
        // The timer went with the session: a later expiry starts a new one.
        QTRY_VERIFY(harness.app.findChildren<QTimer*>(QStringLiteral("forced_logout")).isEmpty());
        harness.app.handleAuthenticationExpired();
        QCOMPARE(harness.notifications.size(), 2);
    }

    void passwordExpiredSignalsOnceAfterTheRestart() {
        Harness harness;
        QVERIFY(harness.ready);
        harness.storeCredentials();
        QStringList order;
        QObject::connect(&harness.app, &QuorvelApp::restarted, &harness.receiver,
                         [&] { order.append(QStringLiteral("restarted")); });
        QObject::connect(&harness.app, &QuorvelApp::passwordExpired, &harness.receiver,
                         [&] { order.append(QStringLiteral("passwordExpired")); });
        harness.app.handlePasswordExpired();
        QCOMPARE(order, (QStringList{"restarted", "passwordExpired"}));
        QCOMPARE(harness.notifications.size(), 1);
        QCOMPARE(harness.storedCredentials(), 3);
        harness.app.logout(false);
        QCOMPARE(order, (QStringList{"restarted", "passwordExpired", "restarted"}));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StopAndLogoutTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stop_and_logout.moc"
