// The game ping from the analyzer's game picker with the real controllers of a session logged in
// to the service stand-in, on its own data: the picker lists the games the service gives ping
// regions for, its sort opens, a game leads to its regions, and the test of them ends in the
// figures of the ping tab. The program lives, before any thread starts, in a network namespace of
// its own where the demo game's servers are this machine's addresses and echo the ping's datagrams.
#include <QDir>
#include <QNetworkDatagram>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "testing/capture_network.h"
#include "testing/demo_app.h"
#include "testing/test_program.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/app/logged_in_views.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/apps/service_session.h"

#include <memory>
#include <string>
#include <vector>

using client_test::click;
using client_test::each_item;
using client_test::item_named;

// Named: a batch of test programs compiles as one file.
namespace game_ping_end_to_end {

constexpr int wait_ms = client_test::LoggedInViews::wait_ms;

// Why this program could not make its network; empty once it lives in one.
std::string network_refusal;

// The analyzer's ping tab as its page holds it, with the picker's loader beside it, the members of
// the main window they read, and a page loader that shows the page a navigation names.
constexpr const char* game_ping_stage_document = R"(
import QtQuick
import QtQuick.Window
import quorvel

Window {
    id: stage
    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    property var main: QtObject {
        property real resizeAspectRatio: 1
        readonly property string textFont: textFontLoader.name
        readonly property string fontAwesome: Icons.family
        readonly property string fontAwesomeCustomQuorvel: Icons.family
        readonly property int radiusWindow: 20
        property bool overlay: false
        property bool hasNoInternet: false
        property FontLoader textFontLoader: FontLoader {
            source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
        }
    }
    property var pagesLoader: QtObject {
        property string currentPage: "Diagnostics"
        function navigate(source, name, data) {
            currentPage = name
            // The analyzer page makes its ping tab anew, which reads the newest result.
            page.source = ""
            if (name === "ContinentSelection")
                page.setSource("qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml", data)
            else
                page.setSource("qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml")
        }
        function goBack() {}
    }

    Loader {
        id: page
        objectName: "page"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml"
    }
    Loader {
        id: libraryPopup
        width: stage.width
        height: stage.height
        active: false
        visible: active
        source: "qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/LibraryPopup.qml"
        onLoaded: {
            const popup = item
            item.closed.connect(() => {
                                    main.overlay = false
                                    Qt.callLater(() => {
                                                     if (libraryPopup.item === popup)
                                                         libraryPopup.active = false
                                                 })
                                })
            main.overlay = true
            item.open()
        }
    }
}
)";

void save(QQuickWindow* window, const QString& name) {
    client_test::save(window, QStringLiteral(QUORVEL_E2E_ARTIFACTS_DIR), name);
}

// The texts of the shown items of that name below root, in the order they stand.
QStringList shown_texts(QQuickItem* root, const QString& name) {
    QStringList texts;
    each_item(root, [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible()) {
            texts << item->property("text").toString();
        }
    });
    return texts;
}

// The first shown item of that name whose property `key` has the value.
QQuickItem* item_with(QQuickItem* root, const QString& name, const char* key, const QVariant& value) {
    QQuickItem* found = nullptr;
    each_item(root, [&](QQuickItem* item) {
        if (found == nullptr && item->objectName() == name && item->isVisible() &&
            item->property(key) == value) {
            found = item;
        }
    });
    return found;
}

// The demo game's servers: every datagram goes back to its sender, as the game's servers do.
class GameServerEchoes {
public:
    GameServerEchoes() {
        for (const char* address : testing_support::demo_game_servers) {
            auto socket = std::make_unique<QUdpSocket>();
            if (!socket->bind(QHostAddress(QString::fromLatin1(address)),
                              testing_support::demo_app_server_port)) {
                failure = "cannot bind " + std::string(address) + ": " + socket->errorString().toStdString();
                return;
            }
            QUdpSocket* raw = socket.get();
            QObject::connect(raw, &QUdpSocket::readyRead, raw, [raw] {
                while (raw->hasPendingDatagrams()) {
                    const QNetworkDatagram datagram = raw->receiveDatagram();
                    raw->writeDatagram(datagram.makeReply(datagram.data()));
                }
            });
            sockets.push_back(std::move(socket));
        }
    }

    std::string failure;

private:
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
};

class GamePingEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit GamePingEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 80); }

    void thePickerLeadsToTheGamesFigures() {
        if (!network_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(network_refusal.c_str());
        }
        QVERIFY(service != nullptr);
        const GameServerEchoes echoes;
        QVERIFY2(echoes.failure.empty(), echoes.failure.c_str());
        client_test::LoggedInViews session;
        session.start(*service, dir);
        if (QTest::currentTestFailed()) {
            return;
        }
        QString error;
        std::unique_ptr<QObject> stage_object =
            client_test::create_stage(session.engine(), game_ping_stage_document,
                                      QUrl(QStringLiteral("qrc:/game_ping_end_to_end.qml")), error);
        QVERIFY2(stage_object != nullptr, qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(stage_object.get());
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* root = window->contentItem();

        // Before any test the tab offers the picker.
        QTRY_VERIFY_WITH_TIMEOUT(item_named(root, QStringLiteral("emptyStatePingMonitoring")) != nullptr,
                                 wait_ms);
        QVERIFY(QMetaObject::invokeMethod(item_named(root, QStringLiteral("pingMonitoring")), "openLibrary",
                                          Q_ARG(QVariant, true)));
        QTRY_VERIFY_WITH_TIMEOUT(
            item_with(root, QStringLiteral("gameCard"), "gameName", QStringLiteral("Demo Arena")) != nullptr,
            wait_ms);
        // The drawer has slid in.
        QObject* drawer = stage_object->findChild<QObject*>(QStringLiteral("libraryPopup"));
        QTRY_VERIFY_WITH_TIMEOUT(drawer != nullptr && drawer->property("opened").toBool(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!drawer->property("enter").value<QObject*>()->property("running").toBool(),
                                 wait_ms);
        QQuickItem* count = item_named(root, QStringLiteral("titlesNumber"));
        QVERIFY(count != nullptr);
        QCOMPARE(count->property("text").toString(), QStringLiteral("1 result"));
        QCOMPARE(item_named(root, QStringLiteral("unavailableState")), nullptr);
        save(window, QStringLiteral("e2e-game-ping-1-picker"));

        // The sort button opens the categories; "Games" keeps the demo game, a game.
        QQuickItem* picker = item_named(root, QStringLiteral("gamesRepeaterComponentInstance"));
        QVERIFY(picker != nullptr);
        QQuickItem* sort = item_named(root, QStringLiteral("filterMouseArea"));
        QVERIFY(sort != nullptr);
        QVERIFY(sort->isEnabled());
        QObject* filters = picker->findChild<QObject*>(QStringLiteral("popupFilters"));
        QVERIFY(filters != nullptr);
        click(window, sort);
        QTRY_VERIFY_WITH_TIMEOUT(filters->property("opened").toBool(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(item_named(root, QStringLiteral("categoryOption1")) != nullptr, wait_ms);
        click(window, item_named(item_named(root, QStringLiteral("categoryOption1")),
                                 QStringLiteral("nameMouseArea")));
        QObject* games = picker->findChild<QObject*>(QStringLiteral("appsModelGames"));
        QVERIFY(games != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(games->property("category").toString(), QStringLiteral("game"), wait_ms);
        save(window, QStringLiteral("e2e-game-ping-2-sort"));
        QVERIFY(QMetaObject::invokeMethod(filters, "close"));
        QTRY_VERIFY_WITH_TIMEOUT(!filters->property("visible").toBool(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(
            item_with(root, QStringLiteral("gameCard"), "gameName", QStringLiteral("Demo Arena")) != nullptr,
            wait_ms);
        QQuickItem* card =
            item_with(root, QStringLiteral("gameCard"), "gameName", QStringLiteral("Demo Arena"));
        QVERIFY(card != nullptr);

        // The game's own regions, each with its city.
        click(window, card);
        QObject* pages = stage_object->property("pagesLoader").value<QObject*>();
        QTRY_COMPARE_WITH_TIMEOUT(pages->property("currentPage").toString(),
                                  QStringLiteral("ContinentSelection"), wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(shown_texts(root, QStringLiteral("regionNameText")),
                                  (QStringList{QStringLiteral("Amsterdam"), QStringLiteral("Frankfurt")}),
                                  wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(item_named(root, QStringLiteral("selectAllLabelArea")) != nullptr, wait_ms);
        click(window, item_named(root, QStringLiteral("selectAllLabelArea")));
        QTRY_VERIFY_WITH_TIMEOUT(
            item_named(root, QStringLiteral("continentSelection"))->property("isAnyCheckBoxChecked").toBool(),
            wait_ms);
        save(window, QStringLiteral("e2e-game-ping-3-regions"));

        // The test runs to its end and its result is there to see.
        click(window, item_named(root, QStringLiteral("buttonContinue")));
        QTRY_VERIFY_WITH_TIMEOUT(item_named(root, QStringLiteral("viewResultsButton")) != nullptr &&
                                     item_named(root, QStringLiteral("viewResultsButton"))->isEnabled(),
                                 wait_ms);
        save(window, QStringLiteral("e2e-game-ping-4-done"));
        click(window, item_named(root, QStringLiteral("viewResultsButton")));
        QTRY_COMPARE_WITH_TIMEOUT(pages->property("currentPage").toString(), QStringLiteral("Diagnostics"),
                                  wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(item_named(root, QStringLiteral("pingMonitoring")) != nullptr, wait_ms);
        QTest::qWait(200);
        save(window, QStringLiteral("e2e-game-ping-5-figures"));
        QTRY_COMPARE_WITH_TIMEOUT(shown_texts(root, QStringLiteral("cityText")).size(), 2, wait_ms);
        QStringList cities = shown_texts(root, QStringLiteral("cityText"));
        cities.sort();
        QCOMPARE(cities, (QStringList{QStringLiteral("Amsterdam"), QStringLiteral("Frankfurt am Main")}));
        // Each server answered: a figure in milliseconds, none of the unanswered rows.
        const QStringList figures = shown_texts(root, QStringLiteral("textPing"));
        QCOMPARE(figures.size(), 2);
        for (const QString& figure : figures) {
            QVERIFY2(figure.endsWith(QStringLiteral(" ms")), qPrintable(figure));
        }
        QCOMPARE(item_named(root, QStringLiteral("unresponsiveRow")), nullptr);

        stage_object.reset();
        session.logout();
    }

    void cleanupTestCase() { service.reset(); }
};

} // namespace game_ping_end_to_end

int main(int argc, char** argv) {
    // Whatever way a test ends, no stand-in or other child of it is left running.
    testing_support::start_test_program();
    // Before any thread exists, so the whole program and every child it starts live there.
    game_ping_end_to_end::network_refusal = testing_support::enter_own_network_namespace();
    for (const char* address : testing_support::demo_game_servers) {
        if (game_ping_end_to_end::network_refusal.empty()) {
            game_ping_end_to_end::network_refusal = testing_support::run_command(
                {testing_support::ip_tool(), "address", "add", std::string(address) + "/32", "dev", "lo"});
        }
    }
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    return client_test::exec_in_application<game_ping_end_to_end::GamePingEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address}, std::move(service));
}

#include "tst_game_ping_end_to_end.moc"
