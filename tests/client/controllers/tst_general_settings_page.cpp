/*
 * Loads the real settings page in a window and works its controls, checking that a choice reaches
 * the storage and the fake host and comes back as displayed text or a toast. initTestCase() builds
 * one store, controller, engine and window for the whole run, so settings, toasts and recorded
 * calls carry over from slot to slot. The slots therefore depend on their order: the defaults are
 * read before anything changes them, and later slots clear the lists they count in.
 */
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/controllers/general_settings_controller.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/controllers/fake_general_settings_host.h"
#include "tests/client/storage/storage_test_support.h"

#include <memory>

namespace {

using GeneralSettingsPageHost = quorvel::test::FakeSettingsHost;

// The general settings page in a window of its own, with the view fakes' main window (which logs
// its messages) beside the real controller.
constexpr const char* stage_document = R"(
import QtQuick
import QtQuick.Window
import "fakes"

Window {
    width: 1360
    height: 1400
    visible: true
    color: "#0B0C0F"

    property var main: FakeMain {
        property var toasts: []
        function showToast(text) { toasts.push(text) }
        function sendMixpanelProfileProperties() {}
    }
    property alias page: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml"
    }
}
)";

// Searches the whole tree below root by objectName and gives null if nothing matches or the match
// is not a QQuickItem.
QQuickItem* item_named(QObject* root, const char* name) {
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
}

} // namespace

// The page's switch lines and lists on the real controller over a fresh settings database, with
// a routing session running.
class TestGeneralSettingsPage : public QObject {
    Q_OBJECT

    storage_test::OpenStore store;
    // Not owning: the controller holds the host, so this pointer is valid until the engine deletes
    // the controller.
    GeneralSettingsPageHost* host = nullptr;
    // Has this object as parent but is deleted in cleanupTestCase(): QObject deletes its children
    // after the members are gone, which would be too late for a controller that reads the store.
    QQmlEngine* engine = nullptr;
    std::unique_ptr<QObject> stage;
    // Belongs to the Loader inside the stage and goes with it.
    QObject* page = nullptr;

private slots:
    void initTestCase() {
        auto fake = std::make_unique<GeneralSettingsPageHost>(store.storage.get());
        fake->state = quorvel::GeneralSettingsHost::SessionState::running;
        // Both simulated drivers, a running capture, and the stored choice deciding between them.
        fake->packet_filter = true;
        fake->packet_filter_loaded = true;
        fake->proxy_running = true;
        fake->chosen_driver = [storage = store.storage.get()] {
            return quorvel::parse_divert_driver(storage->packet_redirection.method2.get().toString());
        };
        // Taken before the move below, which leaves fake empty.
        host = fake.get();
        // Owned by the engine, which outlives every item bound to it.
        auto* controller = new quorvel::GeneralSettingsController(std::move(fake));
        qmlRegisterSingletonInstance("quorvel", 1, 0, "GeneralSettingsController", controller);
        const QDir fakes(QStringLiteral(QUORVEL_VIEW_FAKES_DIR));
        QVERIFY(fakes.exists());
        // The page imports these names from the "quorvel" module, so the fakes are registered
        // under the same names before the page is loaded. "AppController", for example, comes from
        // FakeAppController.qml.
        for (const char* name : {"AppController", "SysMonController"}) {
            qmlRegisterSingletonType(
                QUrl::fromLocalFile(fakes.filePath(QStringLiteral("Fake%1.qml").arg(name))), "quorvel", 1, 0,
                name);
        }

        engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        controller->setParent(engine);
        QQmlComponent component(engine);
        // The text comes from the string above; the URL serves as its base. It lies one level
        // above the fakes directory, so that import "fakes" in the document resolves to that
        // directory.
        component.setData(stage_document,
                          QUrl::fromLocalFile(fakes.filePath(QStringLiteral("../stage.qml"))));
        stage.reset(component.create());
        QVERIFY2(stage != nullptr, qPrintable(component.errorString()));
        // The window can exist before its Loader has an item, so the page is taken once it is
        // there.
        QTRY_VERIFY(stage->property("page").value<QObject*>() != nullptr);
        page = stage->property("page").value<QObject*>();
    }

    // Before the store goes: the controller reads it until it is deleted with the engine.
    void cleanupTestCase() {
        // The window's items use the engine, so they go first; deleting the engine then deletes
        // the controller and, with it, the host.
        stage.reset();
        delete engine;
        engine = nullptr;
    }

    void freshSettingsShowTheirDefaults() {
        // A line that is not found counts as unchecked.
        const auto checked = [this](const char* line) {
            QQuickItem* item = item_named(page, line);
            return item != nullptr &&
                   item->property("toggleSwitch").value<QObject*>()->property("checked").toBool();
        };
        QVERIFY(!checked("startAutomaticallyLine"));
        QVERIFY(checked("minimizeQuorvelLine"));
        QVERIFY(!checked("displayNotificationLine"));
        QVERIFY(checked("serverUnavailableAlertsLine"));
        QCOMPARE(item_named(page, "accuracyComboBox")->property("displayText").toString(),
                 QStringLiteral("High"));
        QCOMPARE(item_named(page, "protocolComboBox")->property("displayText").toString(),
                 QStringLiteral("Automatic"));
    }

    void accuracyChoiceIsStored() {
        QQuickItem* box = item_named(page, "accuracyComboBox");
        QVERIFY(box != nullptr);
        // As a pick sets it.
        box->setProperty("selectedId", QStringLiteral("medium"));
        // The list works with ids and the storage with numbers: "medium" is stored as 50, and the
        // default "High" is 100, as the network reset below shows.
        QCOMPARE(store.storage->routes.optimization_accuracy.get().toInt(), 50);
        QCOMPARE(box->property("displayText").toString(), QStringLiteral("Medium"));
        const QVariantList toasts = stage->property("main").value<QObject*>()->property("toasts").toList();
        QCOMPARE(toasts.value(0).toString(), QStringLiteral("[Optimization accuracy level] set as [medium]"));
    }

    void dualRoutesSwitchReachesTheRunningSession() {
        QQuickItem* line = item_named(page, "allowDualRoutesLine");
        QVERIFY(line != nullptr);
        auto* toggle = line->property("toggleSwitch").value<QQuickItem*>();
        QVERIFY(toggle->property("checked").toBool());
        auto* window = qobject_cast<QQuickWindow*>(stage.get());
        // The click is sent to the window as a real mouse event, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A point 10 pixels from the left edge of the switch, at half its height, converted to the
        // window coordinates mouseClick expects.
        const QPointF point = toggle->mapToScene(QPointF(10, toggle->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, point.toPoint());
        QTRY_VERIFY(!toggle->property("checked").toBool());
        QVERIFY(!store.storage->routes.dual_bridge.get().toBool());
        // The session was set to running in initTestCase(), so the change is passed on at once.
        // The text holds the number of the switch and then 0 for off; contains() is used because
        // the list is shared with other slots.
        QTRY_VERIFY(host->calls.contains(
            QStringLiteral("switch %1 0")
                .arg(static_cast<int>(GeneralSettingsPageHost::LibrarySwitch::multibridge_routes))));
    }

    // The capture restarts only when the driver in effect changes: WFP after NDIS does, automatic
    // after WFP (which it selects too) does not.
    void methodChoiceRestartsCaptureOnlyForAnotherDriver() {
        QQuickItem* box = item_named(page, "packetsComboBox");
        QVERIFY(box != nullptr);
        box->setProperty("selectedId", QStringLiteral("winpkf"));
        QCOMPARE(store.storage->packet_redirection.method2.get().toString(), QStringLiteral("winpkf"));
        QTRY_VERIFY(host->calls.contains(QStringLiteral("change driver")));
        // The counts below must not include the driver change just seen.
        host->calls.clear();

        for (const char* method : {"nfsdk", "auto"}) {
            box->setProperty("selectedId", QString::fromLatin1(method));
            QCOMPARE(store.storage->packet_redirection.method2.get().toString(), QString::fromLatin1(method));
            // Announcements add up: one after "nfsdk", two after "auto". Waiting for each keeps
            // the second choice from overtaking the handling of the first.
            QTRY_COMPARE(host->calls.filter(QStringLiteral("announce")).size(), method[0] == 'n' ? 1 : 2);
        }
        QCOMPARE(host->calls.count(QStringLiteral("change driver")), 1);
        QCOMPARE(box->property("displayText").toString(), QStringLiteral("Automatic"));
    }

    void networkResetRunsEveryStepToTheRestartToast() {
        QObject* main = stage->property("main").value<QObject*>();
        // The first toast checked at the end must be the reset's own.
        main->setProperty("toasts", QVariantList{});
        // accuracyChoiceIsStored() already left the box at "medium", so this adds no toast; it
        // states the value that the reset has to bring back to 100.
        item_named(page, "accuracyComboBox")->setProperty("selectedId", QStringLiteral("medium"));
        QCOMPARE(store.storage->routes.optimization_accuracy.get().toInt(), 50);
        QVERIFY(QMetaObject::invokeMethod(page, "confirmNetworkReset"));
        // The route settings are back at their defaults before the run ends.
        QCOMPARE(store.storage->routes.optimization_accuracy.get().toInt(), 100);
        QVERIFY(page->property("isResetNetworkLoading").toBool());
        QVERIFY(host->calls.contains(QStringLiteral("pause checks 10000")));
        // Taken after confirmNetworkReset, which starts the run that this refers to.
        auto& run = *host->reset;
        // Each step starts after the one before it has reported its end. At step 0 one start is
        // expected, at step 12 thirteen; the call to running() then reports the current step as
        // done and lets the next begin.
        for (std::size_t step = 0; step < 13; ++step) {
            QTRY_COMPARE(run.started.size(), step + 1);
            run.running(0, true);
        }
        QTRY_VERIFY(!page->property("isResetNetworkLoading").toBool());
        const QVariantList toasts = main->property("toasts").toList();
        QCOMPARE(toasts.value(0).toString(), QStringLiteral("Reset in progress..."));
        QCOMPARE(toasts.constLast().toString(), QStringLiteral("Restart your PC to apply the changes"));
        // Checked again after the loading state ended: the last report started no further step.
        QCOMPARE(run.started.size(), std::size_t{13});
    }
};

QTEST_MAIN(TestGeneralSettingsPage)
#include "tst_general_settings_page.moc"
