/*
 * Puts an AppController over the host made from a running QuorvelApp and checks that the
 * application's state and signals come through it. State is read with the controller's getters and
 * compared with the application or its storage. Signals are emitted by hand on the application,
 * its overlay or its interface list, and then looked for on the controller. Where a case calls
 * init, it does so before the host is made. Effects without a getter are seen in the process log
 * or in a window's geometry.
 */
#include "app_fixture.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <algorithm>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/application_controller_host.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/general_settings_host.h"
#include "client/pcboost/game_overlay.h"
#include "client/services/remote_config_answer.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"

using client_test::AppFixture;
using quorvel::AppController;
using quorvel::QuorvelApp;

// The application controller over the running application object, before any login.
class ApplicationControllerHostTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheApplicationBeforeLogin() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        app.init(fixture.storage);
        // The host pointer is kept beside the controller because track and profileSet are also
        // called on it directly further down, where their results show that nothing was queued.
        quorvel::AppControllerHost* host = quorvel::make_application_controller_host(app);
        AppController controller(host);

        QVERIFY(!controller.proxyRunning());
        QVERIFY(controller.hasInternetConnection());
        QCOMPARE(controller.remoteBannersJson(), QStringLiteral("[]"));
        QCOMPARE(controller.homepageNewsblogJson(), QString());
        QVERIFY(!controller.hasFsAvailable(1));
        // Before login this has only to return; no result is checked.
        controller.migrateAppsFromAsiaToOceania();
        QCOMPARE(controller.lastSessionData(), app.lastSessionData());
        QVERIFY(controller.lastSessionData() != nullptr);
        QCOMPARE(controller.getEventService(), QString());
        QCOMPARE(controller.getPortalApiUrl(), app.portalApiBaseUrl());
        QVERIFY(!controller.isWinDivertRunning());
        // The empty driver name is checked only where neither packet driver is found. On a machine
        // that has one, the answer depends on that machine.
        if (!controller.isWinpktfAvailable() && !controller.isNfsdkAvailable()) {
            QCOMPARE(controller.getDivertDriver(), QString());
        }
        // The single init above counts as the first start. Controller and storage must both say 1,
        // so the number shown is also the one stored.
        QCOMPARE(controller.getStartCount(), 1);
        QCOMPARE(fixture.storage->state.start_count.get().toInt(), 1);

        // No analytics client before login: nothing is queued.
        QVERIFY(app.analyticsClient() == nullptr);
        QVERIFY(!host->track("event", {}));
        QVERIFY(!host->profileSet({{QStringLiteral("a"), QStringLiteral("b")}}));
        controller.track(QStringLiteral("event"), QVariantMap{{QStringLiteral("a"), 1}});
    }

    void passesOnTheApplicationsSignals() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        app.init(fixture.storage);
        AppController controller(quorvel::make_application_controller_host(app));
        // A spy records only what is emitted after it was made, so these four stand before the
        // first emit.
        QSignalSpy running(&controller, &AppController::proxyRunningChanged);
        QSignalSpy lines(&controller, &AppController::newLogLine);
        QSignalSpy expired(&controller, &AppController::passwordExpired);
        QSignalSpy stats(&controller, &AppController::quorvelStatsJsonChanged);

        // The state is read straight after each emit, so the signal has to reach the controller
        // within the emit, with no event loop in between. Started and stopped are two changes,
        // false to true and back, hence the count of 2.
        emit app.proxy_started(quorvel::DivertDriver::flow_filter);
        QVERIFY(controller.proxyRunning());
        emit app.proxy_stopped();
        QVERIFY(!controller.proxyRunning());
        QCOMPARE(running.count(), 2);

        emit app.newLogLine(QStringLiteral("line"));
        emit app.passwordExpired();
        emit app.quorvelStatsJsonChanged(QStringLiteral("{}"));
        // One emit by the application must give one by the controller; a signal connected twice
        // would count 2 here.
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("line"));
        QCOMPARE(expired.count(), 1);
        QCOMPARE(stats.at(0).at(0).toString(), QStringLiteral("{}"));

        // The overlay's switch is the watcher's: on while a supported game has its switch on.
        QVERIFY(!controller.overlayEnabled());
        QSignalSpy overlay(&controller, &AppController::overlayEnabledChanged);
        // The lookup below hands out this local's address, so the game must stay alive while the
        // overlay may ask for it. It is destroyed before the fixture, which is why stop() is
        // called once the checks on it are done.
        quorvel::App game(apps_test::definition(1518), nullptr, std::nullopt, quorvel::App::Services{});
        game.set_overlay_enabled(true);
        quorvel::OverlayConfig config;
        config.apps = {1518};
        app.gameOverlay()->applyOverlayConfig(
            [&game](std::int32_t id) { return id == 1518 ? &game : nullptr; }, config);
        QVERIFY(controller.overlayEnabled());
        game.set_overlay_enabled(false);
        QVERIFY(!controller.overlayEnabled());
        // The first change comes when the configuration listing 1518 is applied to a game whose
        // switch is already on. The second comes from the game's own switch going off, with no new
        // configuration applied.
        QCOMPARE(overlay.count(), 2);
        app.gameOverlay()->stop();
        // The interface list's three reports, under the same names.
        QSignalSpy internet(&controller, &AppController::hasInternetConnectionChanged);
        QSignalSpy active(&controller, &AppController::multiInternetActiveInterfacesChanged);
        QSignalSpy disconnected(&controller, &AppController::multiInternetDisconnectedInterfaceChanged);
        quorvel::NetworkInterfacesModel* interfaces = app.networkInterfacesModel();
        // The controller assumes a connection at first, as the case before login shows, so false
        // is a real change.
        emit interfaces->hasInternetConnectionChanged(false);
        emit interfaces->multiInternetActiveInterfacesChanged(2);
        emit interfaces->multiInternetDisconnectedInterfaceChanged(QStringLiteral("eth1"));
        QVERIFY(!controller.hasInternetConnection());
        QCOMPARE(controller.multiInternetActiveInterfaces(), 2);
        QCOMPARE(controller.multiInternetDisconnectedInterface(), QStringLiteral("eth1"));
        QCOMPARE(internet.count() + active.count() + disconnected.count(), 3);
    }

    // A list that starts without a connection (the system's service knows nothing) says so to a
    // controller that assumed one.
    void theControllerLearnsTheStartingConnectionState() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        // The factory is set before init so that the application's interface list is the one built
        // over this fake reachability, which answers Unknown.
        fixture.app->setNetworkInterfacesFactory([](QObject* parent) {
            auto environment = multiinternet_test::quiet_environment();
            environment.reachability = std::make_shared<multiinternet_test::FakeReachability>(
                QNetworkInformation::Reachability::Unknown);
            return new quorvel::NetworkInterfacesModel(std::move(environment), parent);
        });
        fixture.app->init(fixture.storage);
        AppController controller(quorvel::make_application_controller_host(*fixture.app));
        // Nothing is emitted by hand here and the news may arrive through the event loop, so the
        // check is repeated while events are handled, until Qt Test's time limit.
        QTRY_VERIFY(!controller.hasInternetConnection());
    }

    // The settings pages hold the interface list's checks back while they restart adapters.
    void settingsPauseTheConnectivityChecks() {
        const auto log = client_test::CapturedLog::install();
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        fixture.app->init(fixture.storage);
        // The host is made without being given the application, so the call has to find the
        // running interface list by itself. The debug line, written once, shows that it did.
        quorvel::make_application_settings_host()->pauseConnectivityCheck(10000);
        const auto texts = log->texts(quorvel::LogLevel::debug);
        QCOMPARE(std::count(texts.begin(), texts.end(), "[NetworkInterfacesModel] Connectivity check paused"),
                 1);
    }

    void resizesTheWindowNamedMain() {
        AppFixture fixture({"--skip-update"});
        QuorvelApp& app = *fixture.app;
        AppController controller(quorvel::make_application_controller_host(app));
        // Before the main window exists nothing happens.
        controller.resizeWindow(10, 10, true, true);

        // The unnamed window is made first, so taking simply the first window would change its
        // geometry and fail the last check.
        QWindow other;
        other.setGeometry(0, 0, 200, 100);
        QWindow main;
        main.setObjectName(QStringLiteral("main"));
        main.setGeometry(100, 100, 400, 300);
        // The left edge moves and the right edge stays: x goes from 100 to 110 and the width from
        // 400 to 390, so the right end remains at 500. The vertical change is 0, which leaves y
        // and the height alone.
        controller.resizeWindow(10, 0, true, false);
        QCOMPARE(main.geometry(), QRect(110, 100, 390, 300));
        QCOMPARE(other.geometry(), QRect(0, 0, 200, 100));
    }
};

int main(int argc, char** argv) {
    // Qt reads this variable when the GUI application object is constructed, so it must be set
    // before a case makes one. The windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationControllerHostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_controller_host.moc"
