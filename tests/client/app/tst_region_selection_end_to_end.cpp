#include <QDir>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/app/logged_in_views.h"
#include "tests/client/apps/service_session.h"

#include <functional>
#include <memory>

using client_test::click;
using client_test::each_item;
using client_test::item_named;

namespace {

constexpr int region_selection_end_to_end_wait_ms = client_test::LoggedInViews::wait_ms;
// The stand-in's one app.
constexpr int demo_app_id = 1;

// The region selection page in a window of its own, with the members of the main window it reads
// and a page loader whose stack has the game page below the selection.
constexpr const char* region_selection_end_to_end_stage_document = R"(
import QtQuick
import QtQuick.Window
import quorvel

Window {
    id: stage
    width: 1440
    height: 900
    visible: true
    color: "#0B0C0F"

    property var main: QtObject {
        property real resizeAspectRatio: 1
        readonly property string textFont: textFontLoader.name
        readonly property string fontAwesome: Icons.family
        readonly property int radiusWindow: 20
        property bool overlay: false
        property bool isTutorialRunning: false
        property bool isToastAutoHideVisible: false
        property bool resetRouteSettings: false
        property int finalServerId: 0
        property FontLoader textFontLoader: FontLoader {
            source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
        }
    }
    property var pagesLoader: QtObject {
        property var pageStack: [{ "pageName": "HomePage" }, { "pageName": "GamePage" }, { "pageName": "RegionSelection" }]
        property int backs: 0
        property int navigations: 0
        function goBack() { ++backs }
        function navigate() { ++navigations }
    }
    readonly property var controller: GamePageController

    function selectApp(appId) {
        GamePageController.appId = appId
    }
    function openPage(appId) {
        pageLoader.setSource("qrc:/qt/qml/quorvel/content/views/GamePage/RegionSelection.qml",
                             { "appId": appId, "gameName": "Demo Arena", "category": "Shooter" })
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
    }
}
)";

// The shown row whose label of that name reads the text.
QQuickItem* row_reading(QQuickItem* root, const QString& label, const QString& text) {
    // Hidden items are passed over, and the first match is kept while the visit goes on. Without a
    // match the result is null, which the callers' polling takes as "not there yet".
    QQuickItem* found = nullptr;
    each_item(root, [&](QQuickItem* item) {
        if (found == nullptr && item->objectName() == label && item->isVisible() &&
            item->property("text").toString() == text) {
            found = item;
        }
    });
    // Climbs from the label to the nearest ancestor whose object name starts with "rect", the item
    // that gets the click. If there is no such ancestor, the climb ends in null as well.
    while (found != nullptr && !found->objectName().startsWith(QStringLiteral("rect"))) {
        found = found->parentItem();
    }
    return found;
}

// The directory comes from the build as a string literal, which QStringLiteral requires.
void save(QQuickWindow* window, const QString& name) {
    client_test::save(window, QStringLiteral(QUORVEL_E2E_ARTIFACTS_DIR), name);
}

} // namespace

// A manual pick on the region selection page with the real controllers of a session logged in
// to the service stand-in: manual card, Europe, "Amsterdam 1".
class RegionSelectionEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit RegionSelectionEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private slots:
    // Qt Test calls this after each test function, failed or not.
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void manualPickOfAFinalServerIsWrittenToTheGamePage() {
        client_test::LoggedInViews session;
        session.start(*service, dir);
        // A failed check inside start returns from start alone. Without this question the case
        // would carry on with a session that is not logged in.
        if (QTest::currentTestFailed()) {
            return;
        }
        // The stage is created in the engine of the logged-in session, so that the
        // GamePageController it names works on that session's data.
        QQmlApplicationEngine& engine = session.engine();
        QQmlComponent component(&engine);
        component.setData(region_selection_end_to_end_stage_document,
                          QUrl(QStringLiteral("qrc:/region_selection_end_to_end.qml")));
        std::unique_ptr<QObject> stage_object(component.create());
        // create gives null if the document does not compile, and errorString then holds the QML
        // errors.
        QVERIFY2(stage_object != nullptr, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(stage_object.get());
        QVERIFY(window != nullptr);
        QObject* main = stage_object->property("main").value<QObject*>();
        QObject* pages = stage_object->property("pagesLoader").value<QObject*>();
        QObject* controller = stage_object->property("controller").value<QObject*>();
        QVERIFY(main != nullptr && pages != nullptr && controller != nullptr);

        // As the game page does before it opens the selection: the app is the controller's, and its
        // final servers are known.
        QVERIFY(QMetaObject::invokeMethod(stage_object.get(), "selectApp", Q_ARG(QVariant, demo_app_id)));
        auto* fs_selection = controller->property("fsSelectionController").value<QObject*>();
        QVERIFY(fs_selection != nullptr);
        // The continents come from the service after the app has been selected. The page is opened
        // once they are there, as it would be from the game page.
        QTRY_VERIFY_WITH_TIMEOUT(!fs_selection->property("continents").toJsonArray().isEmpty(),
                                 region_selection_end_to_end_wait_ms);
        QVERIFY(QMetaObject::invokeMethod(stage_object.get(), "openPage", Q_ARG(QVariant, demo_app_id)));
        // The loader's item can be read right after openPage: a Loader loads local sources
        // synchronously unless told otherwise.
        QQuickItem* page =
            qobject_cast<QQuickItem*>(stage_object->findChild<QObject*>(QStringLiteral("pageLoader"))
                                          ->property("item")
                                          .value<QObject*>());
        QVERIFY(page != nullptr);
        // The title contains the gameName given to setSource, which shows that the initial
        // properties reached the page.
        QCOMPARE(page->property("title").toString(), QStringLiteral("Select a route for Demo Arena"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The cards stand one below the other once the column is laid out.
        QTRY_VERIFY_WITH_TIMEOUT(item_named(page, QStringLiteral("card_manual")) != nullptr &&
                                     item_named(page, QStringLiteral("card_manual"))->y() > 0,
                                 region_selection_end_to_end_wait_ms);
        save(window, QStringLiteral("e2e-region-selection-06-page"));

        click(window, item_named(page, QStringLiteral("card_manual")));
        // The dropdown may exist before it is open, so its height is what tells that it has room
        // to show rows.
        QTRY_VERIFY_WITH_TIMEOUT(item_named(page, QStringLiteral("serversDropdown")) != nullptr &&
                                     item_named(page, QStringLiteral("serversDropdown"))->height() > 0,
                                 region_selection_end_to_end_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(
            row_reading(page, QStringLiteral("labelContinent"), QStringLiteral("Europe")) != nullptr,
            region_selection_end_to_end_wait_ms);
        click(window, row_reading(page, QStringLiteral("labelContinent"), QStringLiteral("Europe")));
        QTRY_VERIFY_WITH_TIMEOUT(
            row_reading(page, QStringLiteral("labelServers"), QStringLiteral("Amsterdam 1")) != nullptr,
            region_selection_end_to_end_wait_ms);
        // A second server in the list shows that the click below makes a choice, not the only pick
        // possible.
        QVERIFY(row_reading(page, QStringLiteral("labelServers"), QStringLiteral("Frankfurt 1")) != nullptr);
        save(window, QStringLiteral("e2e-region-selection-06-europe"));

        QQuickItem* amsterdam =
            row_reading(page, QStringLiteral("labelServers"), QStringLiteral("Amsterdam 1"));
        // Read before the click, because the pick may change or close the page. The value decides
        // which number of backs is expected further down.
        const bool measured = !amsterdam->property("isUpdatePingButton").toBool();
        click(window, amsterdam);
        // The controller takes the pick over asynchronously; the checks after this one rely on it
        // having arrived.
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("fsName").toString(), QStringLiteral("Amsterdam 1"),
                                  region_selection_end_to_end_wait_ms);
        QCOMPARE(controller->property("fsContinent").toString(), QStringLiteral("EU"));
        QCOMPARE(controller->property("automaticFs").toBool(), false);
        // The page writes these two into the stage's main object, where they started as false and
        // 0.
        QCOMPARE(main->property("resetRouteSettings").toBool(), true);
        QCOMPARE(main->property("finalServerId").toInt(), 2);
        // Back to the game page below, unless the server still offers to measure its ping.
        QCOMPARE(pages->property("backs").toInt(), measured ? 1 : 0);
        // The page leaves by going back in the stack, not by opening a new game page.
        QCOMPARE(pages->property("navigations").toInt(), 0);
        save(window, QStringLiteral("e2e-region-selection-07-picked"));

        // The stage holds items that use the session's engine and controllers, so it goes before
        // the logout takes the session down.
        stage_object.reset();
        session.logout();
    }

    void cleanupTestCase() { service.reset(); }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<RegionSelectionEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_region_selection_end_to_end.moc"
