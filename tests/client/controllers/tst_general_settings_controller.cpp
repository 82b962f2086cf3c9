#include "client/controllers/general_settings_controller.h"
#include "client/storage/disk_storage.h"
#include "client/storage/high_dpi_switch.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "tests/client/controllers/fake_general_settings_host.h"
#include "tests/client/storage/storage_test_support.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using quorvel::GeneralSettingsController;
using quorvel::GeneralSettingsHost;
using LibrarySwitch = GeneralSettingsHost::LibrarySwitch;
using SessionState = GeneralSettingsHost::SessionState;
using storage_test::stored_values;

namespace {

using GeneralSettingsControllerFakeHost = quorvel::test::FakeSettingsHost;

// A fresh database, the controller and its host.
struct GeneralSettingsControllerFixture {
    storage_test::OpenStore store;
    GeneralSettingsControllerFakeHost* host;
    std::unique_ptr<GeneralSettingsController> controller;

    GeneralSettingsControllerFixture() {
        auto fake = std::make_unique<GeneralSettingsControllerFakeHost>(store.storage.get());
        host = fake.get();
        controller = std::make_unique<GeneralSettingsController>(std::move(fake));
    }

    [[nodiscard]] QVariantList stored(const char* table, const char* name) const {
        return stored_values(*store.storage, QString::fromLatin1(table), QString::fromLatin1(name));
    }
    // Lets the jobs posted to the GUI thread run.
    static void settle() { QCoreApplication::processEvents(); }
};

} // namespace

class TestGeneralSettingsController : public QObject {
    Q_OBJECT

private slots:
    void freshDatabaseReads_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("activateWhenStart") << "activateWhenStart" << QVariant(true);
        QTest::newRow("minimizeQuorvel") << "minimizeQuorvel" << QVariant(true);
        QTest::newRow("displayNotification") << "displayNotification" << QVariant(false);
        QTest::newRow("serverUnavailableAlerts") << "serverUnavailableAlerts" << QVariant(true);
        QTest::newRow("enableHighDPI") << "enableHighDPI" << QVariant(false);
        QTest::newRow("realTimeOptimization") << "realTimeOptimization" << QVariant(false);
        QTest::newRow("smartOptimization") << "smartOptimization" << QVariant(true);
        QTest::newRow("enableHighPriorityQoS") << "enableHighPriorityQoS" << QVariant(true);
        QTest::newRow("allowDualRoutes") << "allowDualRoutes" << QVariant(true);
        QTest::newRow("enableHighUdpPorts") << "enableHighUdpPorts" << QVariant(true);
        QTest::newRow("accuracyInRoute") << "accuracyInRoute" << QVariant(QStringLiteral("high"));
        QTest::newRow("upperProtocolForRoutes")
            << "upperProtocolForRoutes" << QVariant(QStringLiteral("auto"));
        QTest::newRow("lowerProtocolForRoutes")
            << "lowerProtocolForRoutes" << QVariant(QStringLiteral("auto"));
        QTest::newRow("packetRedirectionMethod")
            << "packetRedirectionMethod" << QVariant(QStringLiteral("auto"));
        QTest::newRow("hotkeyToStop") << "hotkeyToStop" << QVariant(false);
        QTest::newRow("hotkeyToStopAllConnections") << "hotkeyToStopAllConnections" << QVariant(0x6000051);
        QTest::newRow("newFeatureAvailable") << "newFeatureAvailable" << QVariant(true);
    }
    void freshDatabaseReads() {
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        const GeneralSettingsControllerFixture fixture;
        QCOMPARE(fixture.controller->property(property.toUtf8().constData()), expected);
    }

    void storedValuesAreReadAtEveryGet() {
        const GeneralSettingsControllerFixture fixture;
        fixture.store->routes.upper_ping_protocols.set(QStringLiteral("tcp_udp"));
        fixture.store->general.minimize_on_close.set(false);
        QCOMPARE(fixture.controller->upperProtocolForRoutes(), QStringLiteral("tcp_udp"));
        QVERIFY(!fixture.controller->minimizeQuorvel());
    }

    void accuracyTakesExactNamesOnly() {
        const GeneralSettingsControllerFixture fixture;
        QSignalSpy changed(fixture.controller.get(), &GeneralSettingsController::accuracyInRouteChanged);
        fixture.controller->setAccuracyInRoute(QStringLiteral("Medium"));
        QVERIFY(fixture.stored("routes__integer", "optimization_accuracy").isEmpty());
        QCOMPARE(changed.count(), 0);

        fixture.controller->setAccuracyInRoute(QStringLiteral("medium"));
        QCOMPARE(fixture.stored("routes__integer", "optimization_accuracy"), QVariantList{50});
        QCOMPARE(fixture.controller->accuracyInRoute(), QStringLiteral("medium"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("medium"));

        fixture.controller->setAccuracyInRoute(QStringLiteral("low"));
        QCOMPARE(fixture.controller->accuracyInRoute(), QStringLiteral("low"));
        fixture.controller->resetAccuracyInRoute();
        QCOMPARE(fixture.stored("routes__integer", "optimization_accuracy"), QVariantList{100});
    }

    // An unknown text is kept as given, reads as automatic and makes the library's choice automatic.
    void unknownProtocolTextIsStoredAndReadsAuto() {
        using Upper = libquorvel::UpperPingProtocols;
        using Lower = libquorvel::LowerPingProtocols;
        const GeneralSettingsControllerFixture fixture;
        QSignalSpy upper_changed(fixture.controller.get(),
                                 &GeneralSettingsController::upperProtocolForRoutesChanged);

        fixture.controller->setUpperProtocolForRoutes(QStringLiteral("tcp"));
        QCOMPARE(Upper::m_user_protocols.load(), Upper::tcp);
        fixture.controller->setUpperProtocolForRoutes(QStringLiteral("TCP"));
        QCOMPARE(fixture.stored("routes__text", "upper_ping_protocols"), QVariantList{QStringLiteral("TCP")});
        QCOMPARE(fixture.controller->upperProtocolForRoutes(), QStringLiteral("auto"));
        QCOMPARE(Upper::m_user_protocols.load(), Upper::automatic);
        QCOMPARE(upper_changed.count(), 2);
        QCOMPARE(upper_changed.at(1).at(0).toString(), QStringLiteral("TCP"));

        fixture.controller->setLowerProtocolForRoutes(QStringLiteral("ipv4"));
        QCOMPARE(Lower::m_user_protocols.load(), Lower::ipv4_only);
        QCOMPARE(fixture.controller->lowerProtocolForRoutes(), QStringLiteral("ipv4"));
        fixture.controller->setLowerProtocolForRoutes(QStringLiteral("ipv6"));
        QCOMPARE(fixture.controller->lowerProtocolForRoutes(), QStringLiteral("auto"));
        QCOMPARE(Lower::m_user_protocols.load(), Lower::automatic);
    }

    void hotKeyCombinationIsStoredAsKeyAndModifiers() {
        const GeneralSettingsControllerFixture fixture;
        fixture.host->hot_key = true;
        QSignalSpy changed(fixture.controller.get(),
                           &GeneralSettingsController::hotkeyToStopAllConnectionsChanged);

        fixture.controller->setHotkeyToStopAllConnections(0x6000051);
        QCOMPARE(fixture.stored("tunnel_kick_integer", "key_code"), QVariantList{0x51});
        QCOMPARE(fixture.stored("tunnel_kick_integer", "modifiers"), QVariantList{0x6000000});
        QCOMPARE(fixture.controller->hotkeyToStopAllConnections(), 0x6000051);

        fixture.controller->resetHotkeyToStopAllConnections();
        QCOMPARE(fixture.stored("tunnel_kick_integer", "key_code"), QVariantList{0});
        QCOMPARE(fixture.stored("tunnel_kick_integer", "modifiers"), QVariantList{0});
        QCOMPARE(fixture.controller->hotkeyToStopAllConnections(), 0);
        // Nothing left to reset.
        fixture.controller->resetHotkeyToStopAllConnections();
        QCOMPARE(changed.count(), 2);

        // The modifier bits above the sign bit survive the round trip.
        fixture.controller->setHotkeyToStopAllConnections(static_cast<int>(0x84000041u));
        QCOMPARE(fixture.controller->hotkeyToStopAllConnections(), static_cast<int>(0x84000041u));

        QTRY_COMPARE(fixture.host->calls,
                     (QStringList{QStringLiteral("sequence 51 6000000"), QStringLiteral("sequence 0 0"),
                                  QStringLiteral("sequence 41 84000000")}));
        QVERIFY(!fixture.host->off_gui_thread);
    }

    // Before login there is no hot key: the values are only stored and announced.
    void hotKeyWritesBeforeLoginOnlyStore() {
        const GeneralSettingsControllerFixture fixture;
        QSignalSpy enabled(fixture.controller.get(), &GeneralSettingsController::hotkeyToStopChanged);
        fixture.controller->setHotkeyToStop(true);
        fixture.controller->setHotkeyToStopAllConnections(0x4000041);
        GeneralSettingsControllerFixture::settle();
        QVERIFY(fixture.controller->hotkeyToStop());
        QCOMPARE(fixture.controller->hotkeyToStopAllConnections(), 0x4000041);
        QCOMPARE(enabled.count(), 1);
        QVERIFY(fixture.host->calls.isEmpty());

        fixture.host->hot_key = true;
        fixture.controller->resetHotkeyToStop();
        QTRY_COMPARE(fixture.host->calls, QStringList{QStringLiteral("hot key 0")});
    }

    void resetEnableHighDpiTurnsItOn() {
        const GeneralSettingsControllerFixture fixture;
        QSignalSpy changed(fixture.controller.get(), &GeneralSettingsController::enableHighDPIChanged);
        fixture.controller->resetEnableHighDPI();
        QVERIFY(fixture.controller->enableHighDPI());
        QCOMPARE(fixture.stored("general__integer", "enable_high_dpi"), QVariantList{1});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
    }

    // The switch is read again at the next start, before the application object exists.
    void highDpiSwitchIsReadAtTheNextStart() {
        GeneralSettingsControllerFixture fixture;
        fixture.controller->setEnableHighDPI(true);
        fixture.controller.reset();
        fixture.store.storage.reset();
        const QDir folder(fixture.store.dir.path());
        QVERIFY(quorvel::read_high_dpi_switch(folder));
        fixture.store.reopen();
        fixture.store->general.enable_high_dpi.set(false);
        fixture.store.storage.reset();
        QVERIFY(!quorvel::read_high_dpi_switch(folder));
        QVERIFY(!quorvel::read_high_dpi_switch(
            QDir(fixture.store.dir.filePath(QStringLiteral("missing/deeper")))));
        fixture.store.reopen();
    }

    // The signal carries the stored flag, not the value written.
    void newFeatureFlagIsStoredInverted() {
        const GeneralSettingsControllerFixture fixture;
        QSignalSpy changed(fixture.controller.get(), &GeneralSettingsController::newFeatureAvailableChanged);
        fixture.controller->setNewFeatureAvailable(false);
        QCOMPARE(fixture.stored("general__integer", "new_feature_id"), QVariantList{1});
        QVERIFY(!fixture.controller->newFeatureAvailable());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
    }

    void resetAtTheResetValueDoesNothing() {
        const GeneralSettingsControllerFixture fixture;
        fixture.host->state = SessionState::running;
        QSignalSpy changed(fixture.controller.get(), &GeneralSettingsController::allowDualRoutesChanged);
        fixture.controller->resetAllowDualRoutes();
        GeneralSettingsControllerFixture::settle();
        QVERIFY(fixture.stored("routes__integer", "dual_bridge").isEmpty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(fixture.host->calls.isEmpty());
    }

    // Each library switch reaches a running session only; otherwise it is stored for the next one.
    void librarySwitchesFollowTheSession_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("table_name");
        QTest::addColumn<int>("which");
        QTest::newRow("allowDualRoutes")
            << "allowDualRoutes"
            << "dual_bridge" << static_cast<int>(LibrarySwitch::multibridge_routes);
        QTest::newRow("enableHighPriorityQoS")
            << "enableHighPriorityQoS"
            << "high_qos" << static_cast<int>(LibrarySwitch::qualitative_socket_qos);
        QTest::newRow("enableHighUdpPorts")
            << "enableHighUdpPorts"
            << "high_udp_ports" << static_cast<int>(LibrarySwitch::high_udp_ports);
        QTest::newRow("realTimeOptimization")
            << "realTimeOptimization"
            << "realtime_optimization" << static_cast<int>(LibrarySwitch::background_routes_update);
    }
    void librarySwitchesFollowTheSession() {
        QFETCH(QString, property);
        QFETCH(QString, table_name);
        QFETCH(int, which);
        const GeneralSettingsControllerFixture fixture;
        const QByteArray name = property.toUtf8();
        const QByteArray signal = QByteArray("2") + name + "Changed(bool)";
        QSignalSpy changed(fixture.controller.get(), signal.constData());

        for (const SessionState state : {SessionState::none, SessionState::stopping}) {
            fixture.host->state = state;
            QVERIFY(fixture.controller->setProperty(name.constData(), false));
            GeneralSettingsControllerFixture::settle();
            QCOMPARE(fixture.controller->property(name.constData()), QVariant(false));
            QVERIFY(fixture.host->calls.isEmpty());
            fixture.controller->setProperty(name.constData(), true);
            GeneralSettingsControllerFixture::settle();
        }
        QCOMPARE(changed.count(), 4);
        QCOMPARE(fixture.stored("routes__integer", table_name.toLatin1().constData()), QVariantList{1});

        fixture.host->state = SessionState::running;
        fixture.controller->setProperty(name.constData(), false);
        QTRY_COMPARE(fixture.host->calls, QStringList{QStringLiteral("switch %1 0").arg(which)});
    }

    void smartOptimizationReachesAnExistingSession() {
        const GeneralSettingsControllerFixture fixture;
        fixture.controller->setSmartOptimization(false);
        GeneralSettingsControllerFixture::settle();
        QVERIFY(!fixture.controller->smartOptimization());
        QVERIFY(fixture.host->calls.isEmpty());

        fixture.host->state = SessionState::stopping;
        fixture.controller->resetSmartOptimization();
        QTRY_COMPARE(fixture.host->calls, QStringList{QStringLiteral("filter 1")});
    }

    // Through the views' asynchronous path the setters run off the GUI thread; what they apply
    // still reaches the session on the GUI thread, in click order.
    void asynchronousWritesApplyOnTheGuiThread() {
        const GeneralSettingsControllerFixture fixture;
        fixture.host->state = SessionState::running;
        QQuickItem control;
        fixture.controller->asyncSetProperty(QStringLiteral("allowDualRoutes"), false, &control);
        fixture.controller->asyncSetProperty(QStringLiteral("allowDualRoutes"), true, &control);
        fixture.controller->asyncSetProperty(QStringLiteral("accuracyInRoute"), QVariant(), &control);
        QTRY_COMPARE(fixture.controller->pendingCount(), 0);
        QVERIFY(control.isEnabled());
        QTRY_COMPARE(fixture.host->calls.size(), 2);
        const int dual = static_cast<int>(LibrarySwitch::multibridge_routes);
        QCOMPARE(fixture.host->calls, (QStringList{QStringLiteral("switch %1 0").arg(dual),
                                                   QStringLiteral("switch %1 1").arg(dual)}));
        QVERIFY(!fixture.host->off_gui_thread);
        QVERIFY(fixture.controller->allowDualRoutes());
        QVERIFY(fixture.stored("routes__integer", "optimization_accuracy").isEmpty());
    }

    void refusesAHostWithoutDatabase() {
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            GeneralSettingsController(std::make_unique<GeneralSettingsControllerFakeHost>(nullptr)));
    }
};

QTEST_MAIN(TestGeneralSettingsController)
#include "tst_general_settings_controller.moc"
