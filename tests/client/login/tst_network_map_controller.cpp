#include "client/app/app_status.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/login/network_map_controller.h"
#include "client/login/ping_task.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using libquorvel::UpperPingProtocols;
using quorvel::NetworkMapController;
using quorvel::PingTask;
using quorvel::QuorvelApp;
using NetworkMapControllerReason = quorvel::RoutesOptimizationReason;

namespace {

libquorvel::ContinentFlags europe() {
    libquorvel::ContinentFlags flags{};
    flags[2] = true;
    return flags;
}

// A controller whose tasks never reach the library: the case plays their signals.
struct FakeRuns {
    FakeRuns() {
        controller.set_task_starter([this](PingTask& task) {
            tasks.push_back(&task);
            return true;
        });
    }
    PingTask& last() { return *tasks.back(); }

    NetworkMapController controller;
    std::vector<PingTask*> tasks;
};

} // namespace

// One application object with its own settings; the login's network map is built once, with an
// apps registry that has no app.
class NetworkMapControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;
    quorvel::DiskStorage* storage = nullptr;

    static QuorvelApp& app() { return *QuorvelApp::instance(); }

    void setSmart(bool on) { storage->routes.smart_optimization2.set(on ? 1 : 0); }

private slots:
    void initTestCase() {
        storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        app().init(storage);
    }

    void init() {
        log->clear();
        UpperPingProtocols::m_user_protocols.store(UpperPingProtocols::automatic);
        UpperPingProtocols::m_remote_protocols.store(UpperPingProtocols::automatic);
        storage->routes.smart_optimization2.erase();
        storage->routes.upper_ping_protocols.erase();
    }

    // Runs before any network map exists.
    void beforeTheRegistryInitialRequestsDoNothing() {
        FakeRuns runs;
        QSignalSpy started(&runs.controller, &NetworkMapController::networkMapStarted);
        for (const NetworkMapControllerReason reason :
             {NetworkMapControllerReason::Initial, NetworkMapControllerReason::MultiInternetChanged,
              NetworkMapControllerReason::MultiInternetInterfaceChanged}) {
            runs.controller.schedule_ping_for_explicit_optimization(reason, europe(), 1);
        }
        QCOMPARE(started.size(), 0);
        QVERIFY(runs.tasks.empty());
        QVERIFY(log->taken().empty());
        // Other reasons do not wait for the registry.
        runs.controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest,
                                                                europe(), 1);
        QCOMPARE(runs.tasks.size(), std::size_t{1});
    }

    void startsTheNetworkMapOnce() {
        NetworkMapController controller;
        QSignalSpy status(&controller, &NetworkMapController::statusChanged);
        QVERIFY(!controller.isNetworkMapStarted());
        QVERIFY(controller.startNetworkMap(true, QSharedPointer<quorvel::InitialData>::create()));
        QVERIFY(controller.isNetworkMapStarted());
        QCOMPARE(controller.status(), QString("Initialization"));
        QCOMPARE(status.size(), 1);
        // The store is new: the map's background task finds no stored app choices and says so.
        QTRY_VERIFY(log->texts(quorvel::LogLevel::error) ==
                    std::vector<std::string>{"Cannot retrieve app IDs from database"});
        log->clear();
        QVERIFY(!controller.startNetworkMap(false, QSharedPointer<quorvel::InitialData>::create()));
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"Network map already started"});
        QVERIFY(app().appsRegistry() != nullptr);
    }

    void withNothingToPingTheRunEndsFromTheEventLoop() {
        FakeRuns runs;
        QSignalSpy started(&runs.controller, &NetworkMapController::networkMapStarted);
        QSignalSpy completed(&runs.controller, &NetworkMapController::networkMapCompleted);
        runs.controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::Initial, {}, 1);
        QCOMPARE(started.size(), 1);
        QCOMPARE(completed.size(), 0);
        QVERIFY(runs.tasks.empty());
        QCOMPARE(log->texts(quorvel::LogLevel::debug),
                 std::vector<std::string>{"NetworkMap: nothing to ping"});
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].toBool(), true);
    }

    void continentFilterAndSkipFollowReasonAndAttempt_data() {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("skip");
        QTest::newRow("smart off, initial") << false << 0 << 1 << false << false;
        QTest::newRow("smart off, selection") << false << 2 << 1 << false << true;
        QTest::newRow("smart off, user") << false << 1 << 1 << false << false;
        QTest::newRow("smart, selection, first try") << true << 2 << 1 << true << true;
        QTest::newRow("smart, selection, retry") << true << 2 << 2 << true << false;
        QTest::newRow("smart, user") << true << 1 << 1 << true << false;
        QTest::newRow("smart, initial adds no app") << true << 0 << 1 << true << false;
    }
    void continentFilterAndSkipFollowReasonAndAttempt() {
        QFETCH(bool, smart);
        QFETCH(int, reason);
        QFETCH(int, attempt);
        QFETCH(bool, filtered);
        QFETCH(bool, skip);
        setSmart(smart);
        FakeRuns runs;
        runs.controller.schedule_ping_for_explicit_optimization(
            static_cast<NetworkMapControllerReason>(reason), europe(),
            static_cast<unsigned long long>(attempt));
        QCOMPARE(runs.tasks.size(), std::size_t{1});
        QCOMPARE(runs.last().options.allowed_continents, filtered ? europe() : libquorvel::ContinentFlags{});
        QCOMPARE(runs.last().options.skip_measured_bridges, skip);
        QCOMPARE(runs.last().parent(), &runs.controller);
    }

    void passesStatusAndProgressFollowTheRun() {
        FakeRuns runs;
        auto& controller = runs.controller;
        controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest, europe(),
                                                           1);
        PingTask& task = runs.last();
        QSignalSpy continents(&controller, &NetworkMapController::continentDefined);
        emit task.continent_defined(5);
        QCOMPARE(continents.size(), 1);
        QCOMPARE(continents[0][0].value<quint8>(), quint8{5});

        emit task.ranges_defined(40, 3);
        QCOMPARE(controller.status(), QString("1 / 3  (Routes:  0 / 40)"));
        for (int i = 0; i < 41; ++i) {
            emit task.route_analyzed(4);
        }
        QCOMPARE(controller.status(), QString("2 / 3  (Routes:  1 / 40)"));
        QCOMPARE(controller.progress(), 34);
        for (int i = 41; i < 120; ++i) {
            emit task.route_analyzed(16);
        }
        QCOMPARE(controller.status(), QString("3 / 3  (Routes:  0 / 40)"));
        QCOMPARE(controller.progress(), 100);
        QCOMPARE(controller.measured_continents() & 20, 20);

        QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
        QPointer<PingTask> alive(&task);
        emit task.done(true);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].toBool(), true);
        QTRY_VERIFY(alive.isNull());
    }

    void overlappingRunsKeepProgressInBounds() {
        FakeRuns runs;
        auto& controller = runs.controller;
        controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest, europe(),
                                                           1);
        controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest, europe(),
                                                           1);
        PingTask& first = *runs.tasks[0];
        PingTask& second = *runs.tasks[1];
        emit first.ranges_defined(4, 1);
        emit first.route_analyzed(4);
        emit second.ranges_defined(2, 1);
        for (int i = 0; i < 5; ++i) {
            emit first.route_analyzed(4);
            QVERIFY(controller.progress() <= 100);
        }
        QCOMPARE(controller.progress(), 100);

        QSignalSpy progress(&controller, &NetworkMapController::progressChanged);
        emit second.ranges_defined(0, 3);
        QCOMPARE(controller.progress(), 0);
        emit second.route_analyzed(4);
        emit second.route_analyzed(4);
        QCOMPARE(controller.progress(), 0);
        QCOMPARE(progress.size(), 1);
    }

    void rateLimitOffersTheNextProtocol_data() {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("button"); // 0 yes, 1 no, 2 closed without an answer (Escape)
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("runCount");
        QTest::newRow("accepted") << 1 << 0 << true << false << 2;
        QTest::newRow("rejected") << 1 << 1 << true << true << 1;
        QTest::newRow("closed without an answer") << 1 << 2 << true << false << 1;
        QTest::newRow("third retry accepted") << 3 << 0 << true << false << 2;
        QTest::newRow("fourth attempt") << 4 << -1 << false << true << 1;
    }
    void rateLimitOffersTheNextProtocol() {
        QFETCH(int, attempt);
        QFETCH(int, button);
        QFETCH(bool, asked);
        QFETCH(bool, error);
        QFETCH(int, runCount);
        FakeRuns runs;
        auto* bridge = quorvel::ErrorInterface::instance();
        QSignalSpy displayed(bridge, &quorvel::ErrorInterface::displayDialog);
        QSignalSpy rate_limit(&runs.controller, &NetworkMapController::rateLimitError);
        runs.controller.schedule_ping_for_explicit_optimization(
            NetworkMapControllerReason::SelectionChanged, europe(), static_cast<unsigned long long>(attempt));
        emit runs.last().ping_limit_reached();
        emit runs.last().done(false);
        QCOMPARE(displayed.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(displayed[0][0].toString(), QString("Rate Limit"));
            QCOMPARE(displayed[0][1].toString(),
                     QString("Could not discover network by using ICMP because your ISP limits number of "
                             "request.\n\nChange the method to TCP and try again?"));
            if (button == 0) {
                bridge->leftButtonClicked();
            } else if (button == 1) {
                bridge->rightButtonClicked();
            }
            bridge->dismissed();
        }
        QCOMPARE(rate_limit.size(), error ? 1 : 0);
        QCOMPARE(runs.tasks.size(), std::size_t(runCount));
        const bool retried = runCount == 2;
        QCOMPARE(storage->routes.upper_ping_protocols.get().toString(), retried ? QString("tcp") : QString());
        QCOMPARE(int(UpperPingProtocols::m_user_protocols.load()), retried ? 2 : 0);
        if (retried) {
            // The retry measures every bridge again, within the same continents.
            QCOMPARE(runs.last().options.skip_measured_bridges, false);
            QCOMPARE(runs.last().options.allowed_continents, europe());
            const auto debug = log->texts(quorvel::LogLevel::debug);
            QVERIFY(std::find(debug.begin(), debug.end(),
                              "NetworkMap error - attemp " + std::to_string(attempt)) != debug.end());
        }
    }

    void unknownProtocolAsksNothing() {
        UpperPingProtocols::m_user_protocols.store(static_cast<UpperPingProtocols::Code>(9));
        FakeRuns runs;
        QSignalSpy displayed(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy rate_limit(&runs.controller, &NetworkMapController::rateLimitError);
        runs.controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest,
                                                                europe(), 1);
        emit runs.last().ping_limit_reached();
        QCOMPARE(displayed.size(), 0);
        QCOMPARE(rate_limit.size(), 0);
        QCOMPARE(log->texts(quorvel::LogLevel::warning),
                 std::vector<std::string>{"Next ping protocol is not defined"});
    }

    void aTaskThatCannotStartCompletesTheRunAsFailed() {
        NetworkMapController controller;
        QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
        setSmart(false);
        // No ping rule has come with a login here: the real task refuses at once.
        controller.schedule_ping_for_explicit_optimization(NetworkMapControllerReason::UserRequest, {}, 1);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].toBool(), false);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 (std::vector<std::string>{"Remote rule updater is not created", "Cannot start ping task"}));
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<NetworkMapControllerTest>(argc, argv, {"--skip-update"});
}

#include "tst_network_map_controller.moc"
