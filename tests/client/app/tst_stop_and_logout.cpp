// The application object's teardown: close requests, logouts (asked and forced), the waits of a
// close, the network-map task during a logout and the account's connection totals. The proxy
// runs over an engine that only records; timers are fired by the test, never waited for.
#include <QCryptographicHash>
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
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"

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

std::shared_ptr<client_test::CapturedLog> captured;

bool logged(const std::string& part) {
    const auto lines = captured->lines();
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
QSharedPointer<quorvel::InitialData> login_data() {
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

// One started application object with a recording proxy and the dialogs, notifications and
// overlays it shows.
struct Harness {
    explicit Harness(bool engine_reports_stop = true) : fixture({"--skip-update"}), app(*fixture.app) {
        app.setDriverDetection(client_test::driver_detection(true, false));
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
        captured->clear();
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
        client_test::show_log_if_failed(*captured, 60);
    }

    // Logs in the account (none for id < 0) and makes the login's analytics client, whose sends
    // are recorded; `answer` tells whether a send is answered at once.
    MixpanelClient* login(std::int32_t id, const QString& email, bool answer = true) {
        if (id >= 0) {
            auto account = std::make_shared<quorvel::Account>();
            account->id = id;
            account->email = email;
            app.setAccount(account);
        }
        app.onLoggedIn(QStringLiteral("session"));
        MixpanelClient* client = app.analyticsClient();
        client->setSender(
            [this, answer](std::vector<MixpanelClient::Event> events, std::function<void()> done) {
                sent.push_back(std::move(events));
                if (answer) {
                    done();
                } else {
                    pending_answer = std::move(done);
                }
            });
        return client;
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
    std::vector<std::vector<MixpanelClient::Event>> sent;
    std::function<void()> pending_answer;
};

std::vector<std::string> event_names(const std::vector<MixpanelClient::Event>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.name);
    }
    return names;
}

QString event_property(const MixpanelClient::Event& event, const QString& key) {
    for (const auto& [name, value] : event.properties) {
        if (name == key) {
            return value;
        }
    }
    return {};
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
        captured = client_test::CapturedLog::install();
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
        QTest::addColumn<int>("user_id"); // -1: no account
        QTest::addColumn<bool>("logged_out");
        QTest::newRow("no account") << -1 << false;
        QTest::newRow("user id 0") << 0 << false;
        QTest::newRow("user id 42") << 42 << true;
    }

    void loggedOutOnlyForAnAccountTheFlushAlways() {
        QFETCH(int, user_id);
        QFETCH(bool, logged_out);
        Harness harness;
        QVERIFY(harness.ready);
        const QString email = QStringLiteral("Player@Example.org");
        harness.fixture.storage->state.total_connections_json.set(
            QStringLiteral("{\"%1\":3}").arg(expected_key(42, email)));
        MixpanelClient* client = harness.login(user_id, email);
        client->track("earlier", {});
        QPointer<MixpanelClient> guard(client);
        harness.app.logout(false);

        QCOMPARE(harness.sent.size(), std::size_t{1});
        const auto& batch = harness.sent.front();
        QCOMPARE(event_names(batch), logged_out ? (std::vector<std::string>{"earlier", "logged_out"})
                                                : std::vector<std::string>{"earlier"});
        if (logged_out) {
            QCOMPARE(event_property(batch.back(), QStringLiteral("total_connections_id")),
                     expected_key(42, email));
            QCOMPARE(event_property(batch.back(), QStringLiteral("total_connections")), QStringLiteral("3"));
        }
        QVERIFY(guard);
        const auto* limit = client->findChild<QTimer*>(QStringLiteral("send_limit"));
        QVERIFY(limit != nullptr);
        QCOMPARE(limit->interval(), 5000);
        QVERIFY(!limit->isActive());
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
        QVERIFY(!logged("Stop already in progress"));

        for (const bool force : {false, true}) {
            harness.app.requestClose(force);
        }
        harness.fixture.settle();
        QVERIFY(logged("Stop already in progress"));
        QCOMPARE(harness.engines.back()->stops, 1);
        QCOMPARE(harness.overlay.size(), 1);
        QVERIFY(harness.dialogs.isEmpty());
        QVERIFY(harness.app.hasProxy());
        QCOMPARE(logged_out.count(), 0);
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
        QVERIFY(harness.app.startNetworkMap(login_data()));

        if (!with_proxy) {
            // The teardown blocks on the task; the task goes on once the teardown has begun.
            QObject::connect(&harness.app, &QuorvelApp::statusChanged, &harness.receiver,
                             [&hold](AppStatus status) {
                                 if (status == AppStatus::do_logout) {
                                     hold->release();
                                 }
                             });
            harness.app.logout(false);
            QVERIFY(logged("Waiting for network map task to finish..."));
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
        QTest::newRow("send limit reached") << false;
    }

    void closingWaitsForAnalyticsAndIcons() {
        QFETCH(bool, answered);
        Harness harness;
        QVERIFY(harness.ready);
        MixpanelClient* client = harness.login(42, QStringLiteral("p@example.org"), false);
        QSignalSpy loaded(&harness.app, &QuorvelApp::appsLoaded);
        QVERIFY(harness.app.startNetworkMap(login_data()));
        QVERIFY(loaded.wait(10000));
        quorvel::IconCache* icons = harness.app.iconCache();
        QVERIFY(icons != nullptr);
        icons->active_downloads = 1;
        QSignalSpy logged_out(&harness.app, &QuorvelApp::loggedOut);

        // What the teardown has done at each point, as (logged out, waiting line).
        std::vector<std::pair<int, bool>> seen;
        QTimer::singleShot(0, &harness.receiver, [&] {
            harness.app.requestClose(true);
            seen.emplace_back(logged_out.count(), logged("Waiting for pending analytics send..."));
            if (answered) {
                harness.pending_answer();
            } else {
                auto* limit = client->findChild<QTimer*>(QStringLiteral("send_limit"));
                QMetaObject::invokeMethod(limit, "timeout");
            }
            seen.emplace_back(logged_out.count(), logged("Waiting for icon cache to finish..."));
            icons->active_downloads = 0;
            emit icons->icon_cache_completed();
        });
        // Quits once the teardown is over; a teardown that never ends fails instead of hanging.
        QTimer::singleShot(60'000, &harness.receiver, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(seen, (std::vector<std::pair<int, bool>>{{0, true}, {0, true}}));
        QVERIFY(logged("Mixpanel events send completed..."));
        QVERIFY(logged("Icon cache completed..."));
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
