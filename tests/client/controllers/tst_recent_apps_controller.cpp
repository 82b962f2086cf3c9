#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/app_status.h"
#include "client/controllers/recent_apps_controller.h"
#include "client/login/network_map_controller.h"
#include "client/models/recent_apps.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/test_support.h"
#include "tests/client/models/registry_support.h"

#include <memory>
#include <string>
#include <vector>

using quorvel::App;
using quorvel::AppStatus;
using quorvel::LogLevel;
using quorvel::NetworkMapController;
using quorvel::RecentAppsController;

namespace {

// A network map controller whose runs never start: the case completes them itself.
class FakeRecentAppsControllerNetworkMap : public NetworkMapController {
public:
    void schedule_ping_for_explicit_optimization(quorvel::RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags& /*continents*/,
                                                 unsigned long long /*attempt*/) override {
        reasons.push_back(reason);
    }

    std::vector<quorvel::RoutesOptimizationReason> reasons;
};

using Ids = std::vector<qint64>;

// The recent apps 5, 9 and 11 of a login whose registry also has app 20, never used; 9 is
// switched on. The apps report their switches to the recent apps as the application has them
// do.
struct RecentAppsControllerFixture {
    RecentAppsControllerFixture() {
        QString error;
        QVERIFY(dir.isValid());
        QVERIFY2(storage.open(QDir(dir.path()), error), qPrintable(error));
        for (const auto& [id, app] : registry->apps()) {
            App* listed = app;
            QObject::connect(listed, &App::enabled, &recent,
                             [this, listed] { recent.updateAppEnabled(listed); });
            QObject::connect(listed, &App::disabled, &recent,
                             [this, listed] { recent.updateAppEnabled(listed); });
        }
        storage.state.recent_apps.set(QStringLiteral("5,9,11"));
        recent.load(registry.get());

        quorvel::RecentAppsServices services;
        services.recent_apps = &recent;
        services.find_app = [this](std::int32_t id) { return registry->find_app(id); };
        services.storage = [this] { return &storage; };
        services.network_map_controller = [this] { return &network_map; };
        services.status = [this] { return status; };
        controller = std::make_unique<RecentAppsController>(std::move(services));
    }

    [[nodiscard]] App* app(std::int32_t id) const { return registry->find_app(id); }

    // Measured continents and the smart-optimisation setting.
    void measured(std::uint8_t continents, bool smart) {
        network_map.set_measured_continents(continents);
        storage.routes.smart_optimization2.set(smart ? 1 : 0);
    }

    [[nodiscard]] Ids listed() const {
        Ids ids;
        for (const auto& entry : controller->recentApps()) {
            ids.push_back(entry.toObject().value(QStringLiteral("id")).toInteger());
        }
        return ids;
    }

    // Lets the event loop drop the connections of earlier lists.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    quorvel::DiskStorage storage;
    std::unique_ptr<quorvel::AppsRegistry> registry = models_test::registry({{5}, {9, true}, {11}, {20}});
    quorvel::RecentApps recent{nullptr, &storage.state.recent_apps};
    FakeRecentAppsControllerNetworkMap network_map;
    AppStatus status = AppStatus::running;
    std::unique_ptr<RecentAppsController> controller;
};

} // namespace

class RecentAppsControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void theListShowsEachRecentAppForTheConnectionBar() {
        RecentAppsControllerFixture fixture;
        QCOMPARE(fixture.listed(), (Ids{9, 5, 11}));
        const QJsonObject first = fixture.controller->recentApps().first().toObject();
        QCOMPARE(first, (QJsonObject{{QStringLiteral("id"), 9},
                                     {QStringLiteral("name"), QStringLiteral("Game 9")},
                                     {QStringLiteral("category"), QStringLiteral("game")},
                                     {QStringLiteral("routeSelection"), QStringLiteral("auto")},
                                     {QStringLiteral("serverUnavailable"), false},
                                     {QStringLiteral("icon"), QStringLiteral("image://appicon/9")},
                                     {QStringLiteral("enabled"), true}}));

        fixture.app(11)->clear_route_selection();
        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);
        fixture.recent.add(fixture.app(11));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toJsonArray(), fixture.controller->recentApps());
        QCOMPARE(fixture.listed(), (Ids{9, 11, 5}));
        const QJsonObject moved = fixture.controller->recentApps().at(1).toObject();
        QCOMPARE(moved.value(QStringLiteral("routeSelection")).toString(), QString());
    }

    void switchingToTheCurrentStateChangesNothing() {
        RecentAppsControllerFixture fixture;
        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);
        QVERIFY(fixture.controller->setAppEnabled(9, true));
        QVERIFY(fixture.controller->setAppEnabled(5, false));
        QCOMPARE(changed.count(), 0);
        QVERIFY(fixture.network_map.reasons.empty());
        QVERIFY(fixture.app(9)->is_enabled());
        QVERIFY(!fixture.app(5)->is_enabled());
    }

    void switchingOnWaitsForARunUnlessTheFiveContinentsAreMeasuredAndSmartIsOff_data() {
        QTest::addColumn<int>("continents");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("waits");
        QTest::newRow("five continents, smart off") << 31 << false << false;
        QTest::newRow("five continents, smart on") << 31 << true << true;
        QTest::newRow("nothing measured") << 0 << false << true;
        QTest::newRow("four continents") << 15 << false << true;
        QTest::newRow("Oceania too") << 63 << false << true;
    }
    void switchingOnWaitsForARunUnlessTheFiveContinentsAreMeasuredAndSmartIsOff() {
        QFETCH(int, continents);
        QFETCH(bool, smart);
        QFETCH(bool, waits);
        RecentAppsControllerFixture fixture;
        fixture.measured(static_cast<std::uint8_t>(continents), smart);
        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);

        QVERIFY(fixture.controller->setAppEnabled(5, true));
        QCOMPARE(fixture.app(5)->is_enabled(), !waits);
        QCOMPARE(fixture.network_map.reasons.size(), std::size_t{waits ? 1U : 0U});
        if (!waits) {
            QCOMPARE(fixture.listed(), (Ids{5, 9, 11}));
            return;
        }
        QCOMPARE(fixture.network_map.reasons.front(), quorvel::RoutesOptimizationReason::SelectionChanged);
        // The refresh shows the app as it is now: still off.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.listed(), (Ids{9, 5, 11}));

        log->clear();
        emit fixture.network_map.networkMapCompleted(false);
        QVERIFY(fixture.app(5)->is_enabled());
        QCOMPARE(log->texts(LogLevel::info),
                 std::vector<std::string>{"Recent app, network map completed: result=0"});
        QCOMPARE(fixture.listed(), (Ids{5, 9, 11}));

        // The completion was taken once.
        fixture.app(5)->disable();
        emit fixture.network_map.networkMapCompleted(true);
        QVERIFY(!fixture.app(5)->is_enabled());
    }

    void oneCompletionSwitchesEveryWaitingApp() {
        RecentAppsControllerFixture fixture;
        QVERIFY(fixture.controller->setAppEnabled(5, true));
        QVERIFY(fixture.controller->setAppEnabled(11, true));
        QCOMPARE(fixture.network_map.reasons.size(), std::size_t{2});
        QVERIFY(!fixture.app(5)->is_enabled() && !fixture.app(11)->is_enabled());

        emit fixture.network_map.networkMapCompleted(true);
        QVERIFY(fixture.app(5)->is_enabled() && fixture.app(11)->is_enabled());
        QCOMPARE(log->texts(LogLevel::info),
                 (std::vector<std::string>{"Recent app, network map completed: result=1",
                                           "Recent app, network map completed: result=1"}));
    }

    void switchingOffIsImmediate() {
        RecentAppsControllerFixture fixture;
        QVERIFY(fixture.controller->setAppEnabled(9, false));
        QVERIFY(!fixture.app(9)->is_enabled());
        QVERIFY(fixture.network_map.reasons.empty());
        QCOMPARE(fixture.listed(), (Ids{9, 5, 11}));
    }

    void anAppWithoutFinalServerChoiceStaysOff() {
        RecentAppsControllerFixture fixture;
        fixture.app(5)->clear_route_selection();
        log->clear();
        QVERIFY(!fixture.controller->setAppEnabled(5, true));
        QVERIFY(!fixture.app(5)->is_enabled());
        QVERIFY(fixture.network_map.reasons.empty());
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    void aRouteMethodChangeRefreshesOnlyWhileRunning() {
        RecentAppsControllerFixture fixture;
        RecentAppsControllerFixture::settle();
        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);

        fixture.status = AppStatus::network_map;
        fixture.app(11)->set_dynamic_fs_continent(8);
        QCOMPARE(changed.count(), 0);

        fixture.status = AppStatus::running;
        fixture.app(11)->set_dynamic_fs_continent(4);
        QCOMPARE(changed.count(), 1);

        // Only the latest list's connections stay once the earlier ones are gone.
        RecentAppsControllerFixture::settle();
        fixture.app(5)->set_dynamic_fs_continent(16);
        QCOMPARE(changed.count(), 2);
        // An app that has left the list no longer refreshes it.
        QVERIFY(fixture.controller->removeApp(11));
        RecentAppsControllerFixture::settle();
        changed.clear();
        fixture.app(11)->set_dynamic_fs_continent(8);
        QCOMPARE(changed.count(), 0);
    }

    void aRegisteredAppThatIsNotRecent() {
        RecentAppsControllerFixture fixture;
        log->clear();
        QVERIFY(!fixture.controller->setAppEnabled(20, true));
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"Recent app 20 not found"});
        QVERIFY(!fixture.app(20)->is_enabled());
        QVERIFY(!fixture.controller->removeApp(20));

        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);
        fixture.controller->addApp(20);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.listed(), (Ids{9, 20, 5, 11}));
        QVERIFY(fixture.controller->removeApp(20));
        QCOMPARE(fixture.listed(), (Ids{9, 5, 11}));
    }

    void unknownIdsChangeNothing() {
        RecentAppsControllerFixture fixture;
        QSignalSpy changed(fixture.controller.get(), &RecentAppsController::recentAppsChanged);
        fixture.controller->addApp(77);
        QVERIFY(!fixture.controller->removeApp(77));
        QVERIFY(!fixture.controller->setAppEnabled(-1, true));
        QCOMPARE(changed.count(), 0);
    }

    void withoutRecentAppsTheListIsEmpty() {
        quorvel::RecentAppsServices services;
        RecentAppsController controller(std::move(services));
        QVERIFY(controller.recentApps().isEmpty());
        controller.addApp(5);
        QVERIFY(!controller.removeApp(5));
        QVERIFY(!controller.setAppEnabled(5, true));
    }
};

QTEST_GUILESS_MAIN(RecentAppsControllerTest)
#include "tst_recent_apps_controller.moc"
