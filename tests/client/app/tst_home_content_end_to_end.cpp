#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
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

using client_test::each_item;
using quorvel::QuorvelApp;

namespace {

constexpr int wait_ms = client_test::LoggedInViews::wait_ms;

// The home page's news, statistics and newest apps in a window of their own, as the page places
// them, with the members of the main window they read.
constexpr const char* stage_document = R"(
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import AppsModel
import quorvel

Window {
    id: stage
    width: 1150
    height: 1000
    visible: true
    color: "#0B0C0F"

    property var main: QtObject {
        property real resizeAspectRatio: 1
        property bool isAnimationRunning: false
        readonly property string textFont: textFontLoader.name
        readonly property string fontAwesome: Icons.family
        property FontLoader textFontLoader: FontLoader {
            source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
        }
    }
    property var pagesLoader: QtObject {
        function navigate() {}
    }

    AppsModel {
        id: games
        sortRole: AppsModel.CreatedAt
        sortAscending: false
    }

    ColumnLayout {
        x: 36
        y: 20
        width: stage.width - 72
        spacing: 0

        News {
            objectName: "news"
            Layout.fillWidth: true
            Layout.preferredHeight: 420
        }
        AboutQuorvel {
            objectName: "aboutQuorvel"
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 270
            Layout.topMargin: 30
            Layout.bottomMargin: 20
        }
        DynamicCarousel {
            objectName: "latestApps"
            listViewModel: games
            carouselType: "latestAdded"
            carouselTitle: "Latest added apps"
            itemDelegateWidth: 285
            itemDelegateHeight: 95
            Layout.fillWidth: true
            Layout.preferredHeight: 190
        }
    }
}
)";

// The texts of the shown items of that name, in the order of the tree.
QStringList texts_of(QQuickItem* root, const QString& name) {
    QStringList texts;
    each_item(root, [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible()) {
            texts.append(item->property("text").toString());
        }
    });
    return texts;
}

// How many shown pictures of that name have loaded.
int pictures_ready(QQuickItem* root) {
    int ready = 0;
    each_item(root, [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("picture") && item->property("status").toInt() == 1) {
            ++ready;
        }
    });
    return ready;
}

} // namespace

// After a login to the service stand-in, the home page's news, statistics and newest apps show
// what the stand-in sent, through the real application object and controllers.
class HomeContentEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit HomeContentEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void theBlocksShowTheServicesData() {
        client_test::LoggedInViews session;
        session.start(*service, dir);
        if (QTest::currentTestFailed()) {
            return;
        }
        QQmlApplicationEngine& engine = session.engine();
        QObject* controller = session.singleton("AppController");
        QVERIFY(controller != nullptr);
        // The news is read once, when the block is made: after the remote configuration and the
        // statistics have come.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->property("homepageNewsblogJson").toString().isEmpty(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->property("quorvelStatsJson").toString().isEmpty(), wait_ms);

        QQmlComponent component(&engine);
        component.setData(stage_document, QUrl(QStringLiteral("qrc:/home_content_end_to_end.qml")));
        std::unique_ptr<QObject> stage_object(component.create());
        QVERIFY2(stage_object != nullptr, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(stage_object.get());
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* root = window->contentItem();

        QTRY_COMPARE_WITH_TIMEOUT(
            texts_of(root, QStringLiteral("postTitle")),
            (QStringList{"Stand-in season: new relays on loopback", "How a route is picked",
                         "The community cup", "Lower ping in five steps"}),
            wait_ms);
        QCOMPARE(texts_of(root, QStringLiteral("postExcerpt")).value(1), QStringLiteral("Check it out!"));
        // The pictures come from the stand-in over https, trusted through its certificate authority.
        QTRY_COMPARE_WITH_TIMEOUT(pictures_ready(root), 4, wait_ms);
        QCOMPARE(texts_of(root, QStringLiteral("statValue")), (QStringList{"12", "1K+", "2M+", "86"}));
        QTRY_VERIFY_WITH_TIMEOUT(!texts_of(root, QStringLiteral("gameName")).isEmpty(), wait_ms);
        QCOMPARE(texts_of(root, QStringLiteral("gameName")).first(), app_name_of_newest(engine));
        client_test::save(window, QStringLiteral(QUORVEL_E2E_ARTIFACTS_DIR),
                          QStringLiteral("e2e-home-content"));

        stage_object.reset();
        session.logout();
    }

    void cleanupTestCase() { service.reset(); }

private:
    // The name in the first row of an apps model sorted newest first, as the carousel lists it.
    static QString app_name_of_newest(QQmlApplicationEngine& engine) {
        QQmlComponent component(&engine);
        component.setData(
            "import AppsModel\nAppsModel { sortRole: AppsModel.CreatedAt; sortAscending: false }",
            QUrl(QStringLiteral("qrc:/home_content_newest.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto* model = qobject_cast<QAbstractItemModel*>(object.get());
        if (model == nullptr || model->rowCount() == 0) {
            return {};
        }
        return model->data(model->index(0, 0), model->roleNames().key("name")).toString();
    }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port and its authority,
    // which the views' own requests (the news pictures) trust as well.
    auto service = std::make_unique<apps_test::ServiceStandIn>();
    const std::string address = "127.0.0.1:" + std::to_string(service->port);
    const std::string ca_file = service->ca_file();
    return client_test::exec_in_application<HomeContentEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--ws-ca-file", ca_file, "--eventservice", address},
        std::move(service));
}

#include "tst_home_content_end_to_end.moc"
