#include <QDesktopServices>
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
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/app/view_engine.h"
#include "client/login/account.h"
#include "client/login/credential_store.h"
#include "client/login/login_controller.h"
#include "client/login/sso_flow.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/app/scene_items.h"
#include "tests/client/apps/service_session.h"

#include <memory>

using client_test::click;
using client_test::item_named;
using quorvel::QuorvelApp;

namespace {

// The limit of each single wait, not of the whole case; a wait ends as soon as its condition
// holds.
constexpr int profile_end_to_end_wait_ms = 60'000;
// The window's wait for the portal, shortened.
constexpr int portal_timeout_ms = 800;
// Used both in the portal's reply and in the check of the opened address, so the two cannot drift
// apart.
constexpr const char* sign_in_url = "https://portal-once.quorvel.test/clientarea?once=1";

// The profile page in a window of its own, with the members of the main window it and the portal
// opening read, call and write.
constexpr const char* stage_document = R"(
import QtQuick
import QtQuick.Window
import quorvel

Window {
    id: stage
    width: 1300
    height: 700
    visible: true
    color: "#0B0C0F"

    property var main: QtObject {
        property real resizeAspectRatio: 1
        readonly property string textFont: textFontLoader.name
        readonly property string fontAwesome: Icons.family
        readonly property int radiusWindow: 20
        property bool overlay: false
        property bool hideAuthSnackBar: false
        property string fallbackUrl: ""
        property var xmlHttpRequest: null
        property int toasts: 0
        property Timer timeoutTimer: Timer {
            onTriggered: {
                if (main.xmlHttpRequest)
                    main.xmlHttpRequest.abort()
            }
        }
        function showToast() {
            ++toasts
        }
        function makeXMLHttpRequest() {
            xmlHttpRequest = new XMLHttpRequest()
            return xmlHttpRequest
        }
        property FontLoader textFontLoader: FontLoader {
            source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
        }
    }

    function requestState() {
        return main.xmlHttpRequest ? main.xmlHttpRequest.readyState : -1
    }

    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvel/content/views/Profile/Profile.qml"
    }
}
)";

// The portal's sign-in pages on a thread of their own: the client area answers with a one-time
// address, the affiliate page never answers.
struct Portal {
    // Replies are keyed by the path with its query, so the two buttons, whose requests differ only
    // in the path parameter, get different answers.
    Portal() {
        server->set_reply("/auth/sso?path=clientarea",
                          testing_support::Reply::text(std::string("{\"url\": \"") + sign_in_url + "\"}"));
        server->set_reply("/auth/sso?path=affiliates",
                          testing_support::Reply::of(testing_support::Reply::Action::hang));
        testing_support::TestPki::shared().write_ca_file(ca_file());
    }
    // The file lies in this object's temporary directory and is gone once the portal is destroyed.
    [[nodiscard]] std::string ca_file() const {
        return (dir.path() + QStringLiteral("/portal-ca.pem")).toStdString();
    }

    // The order of these members matters: the server is built on the context of io, so io is
    // declared before it and, as members are destroyed in reverse, outlives it.
    QTemporaryDir dir;
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> server = std::make_unique<testing_support::WebApiServer>(
        io.io_context(), testing_support::TestPki::shared().localhost());
};

struct StandIns {
    std::unique_ptr<apps_test::ServiceStandIn> service = std::make_unique<apps_test::ServiceStandIn>();
    std::unique_ptr<Portal> portal = std::make_unique<Portal>();
};

} // namespace

// What the system's browser would be handed.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // In order of arrival and never cleared: the second half of the case relies on the count
    // staying at 1.
    QList<QUrl> urls;

public slots:
    // Has to stay a slot taking one QUrl, because QDesktopServices calls it by its name.
    void open(const QUrl& url) { urls.append(url); }
};

// The profile page with the real controllers of a session logged in to the service stand-in and a
// portal of sign-in pages beside it.
class ProfileEndToEndTest : public QObject {
    Q_OBJECT

    StandIns stand_ins;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    OpenedUrls opened;

public:
    // Moves both pointers out of the holder; the running servers stay where they are, so the ports
    // already on the command line remain right.
    explicit ProfileEndToEndTest(std::unique_ptr<StandIns> made) : stand_ins(std::move(*made)) {}

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void moreDetailsOpensTheSignedInClientAreaAndASilentPortalOpensNothing() {
        QuorvelApp& app = *QuorvelApp::instance();
        // The application object is the parent and deletes it, so nothing here does.
        auto* storage = new quorvel::DiskStorage(&app);
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        // wait() counts only emissions that come after it is called, so the start must be reported
        // from a later turn of the event loop, not from inside init.
        QSignalSpy started(&app, &QuorvelApp::started);
        app.init(storage);
        QVERIFY(started.wait(profile_end_to_end_wait_ms));
        quorvel::trust_service_ca_file(*app.clientBase()->api()->get_web_service(),
                                       stand_ins.service->ca_file());
        quorvel::add_default_trusted_ca_file(stand_ins.portal->ca_file());
        // Without a handler an opened address would go to the machine's own browser. Handlers are
        // set per scheme, so both are covered.
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
        }

        quorvel::LoginController login(std::make_unique<quorvel::MemoryCredentialStore>(),
                                       new quorvel::SsoFlow);
        QSignalSpy logged_in(&app, &QuorvelApp::loggedIn);
        QVERIFY(login.startLogin(QString::fromStdString(stand_ins.service->email),
                                 QString::fromStdString(stand_ins.service->password), false));
        QVERIFY(logged_in.wait(profile_end_to_end_wait_ms));

        // Declared before the stage, so that after a failed check the QML objects are destroyed
        // while their engine still exists.
        quorvel::ViewEngine views({&app, quorvel::ErrorInterface::instance(), {}, {}, {}});
        views.setUp();
        QString stage_error;
        std::unique_ptr<QObject> stage_object = client_test::create_stage(
            views.engine(), stage_document, QUrl(QStringLiteral("qrc:/profile_end_to_end.qml")), stage_error);
        QVERIFY2(stage_object != nullptr, qPrintable(stage_error));
        auto* window = qobject_cast<QQuickWindow*>(stage_object.get());
        QVERIFY(window != nullptr);
        QObject* main = stage_object->property("main").value<QObject*>();
        auto* timer = main->property("timeoutTimer").value<QObject*>();
        QVERIFY(timer != nullptr);
        // When this timer fires, it aborts the pending request, so the affiliate page that never
        // answers is given up after 800 ms.
        timer->setProperty("interval", portal_timeout_ms);
        // The page is the Loader's item, which is null when its source could not be loaded; the
        // check below catches that.
        auto* page = qobject_cast<QQuickItem*>(stage_object->findChild<QObject*>(QStringLiteral("pageLoader"))
                                                   ->property("item")
                                                   .value<QObject*>());
        QVERIFY(page != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The demo account, and no affiliate id: the button that activates one.
        QTRY_VERIFY_WITH_TIMEOUT(item_named(page, QStringLiteral("emailText")) != nullptr,
                                 profile_end_to_end_wait_ms);
        QCOMPARE(item_named(page, QStringLiteral("emailText"))->property("text").toString(),
                 QString::fromStdString(stand_ins.service->email));
        // Existence is not enough: a y above 0 shows that the layout has placed the button, and
        // the later click is aimed at a position inside it.
        QTRY_VERIFY_WITH_TIMEOUT(item_named(page, QStringLiteral("activateButton")) != nullptr &&
                                     item_named(page, QStringLiteral("activateButton"))->y() > 0,
                                 profile_end_to_end_wait_ms);
        client_test::save(window, QStringLiteral(QUORVEL_E2E_ARTIFACTS_DIR),
                          QStringLiteral("e2e-profile-page"));

        click(window, item_named(page, QStringLiteral("buttonMoreDetailsMouseArea")));
        // An address is opened only after the portal's reply, so the request checked next is
        // already recorded and needs no wait.
        QTRY_COMPARE_WITH_TIMEOUT(opened.urls.size(), 1, profile_end_to_end_wait_ms);
        QCOMPARE(opened.urls.front(), QUrl(QString::fromLatin1(sign_in_url)));
        const auto asked = stand_ins.portal->server->requests_to("/auth/sso?path=clientarea");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked.front().method, std::string("POST"));
        // With an empty token the expected header would be just "Bearer " and the comparison would
        // say nothing about the session.
        const QString token = app.account() ? app.account()->token : QString();
        QVERIFY(!token.isEmpty());
        QCOMPARE(QString::fromStdString(asked.front().field("Authorization").value_or("")),
                 QStringLiteral("Bearer ") + token);
        // The address without sign-in is set on the main object even though the sign-in address
        // was opened.
        QCOMPARE(main->property("fallbackUrl").toString(), QStringLiteral("https://quorvel.net/clientarea"));

        // The affiliate page never answers: after the time-out the request ends and nothing opens,
        // though the snack bar still offers the way without sign-in.
        const int toasts = main->property("toasts").toInt();
        click(window, item_named(page, QStringLiteral("activateMouseArea")));
        // Compared without a wait: the toast must come from the click itself, not from the end of
        // the request. The difference is taken because the first click may have raised one too.
        QCOMPARE(main->property("toasts").toInt(), toasts + 1);
        QTRY_COMPARE_WITH_TIMEOUT(stand_ins.portal->server->requests_to("/auth/sso?path=affiliates").size(),
                                  std::size_t(1), profile_end_to_end_wait_ms);
        // Means something only after the request has arrived, since a timer not yet started also
        // reads as not running.
        QTRY_VERIFY_WITH_TIMEOUT(!timer->property("running").toBool(), profile_end_to_end_wait_ms);
        QVariant state;
        // An aborted request goes back to readyState 0. A missing one would give -1 and the
        // finished one of the client area 4, so 0 shows that this request was made and cut off.
        QTRY_VERIFY_WITH_TIMEOUT(
            QMetaObject::invokeMethod(stage_object.get(), "requestState", Q_RETURN_ARG(QVariant, state)) &&
                state.toInt() == 0,
            profile_end_to_end_wait_ms);
        // Anything late would come on the next turns of the event loop.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // The one address is still that of the client area.
        QCOMPARE(opened.urls.size(), 1);

        // The page goes before the logout, so none of its bindings sees the session end.
        stage_object.reset();
        login.logout(false);
    }

    void cleanupTestCase() {
        for (const char* scheme : {"http", "https"}) {
            // The handler points to a member of this object, so it has to be removed before the
            // object goes.
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
        stand_ins.portal.reset();
        stand_ins.service.reset();
    }
};

int main(int argc, char** argv) {
    // The stand-ins run first: the application's command line names their ports.
    auto stand_ins = std::make_unique<StandIns>();
    const std::string address = "127.0.0.1:" + std::to_string(stand_ins->service->port);
    const std::string portal = "127.0.0.1:" + std::to_string(stand_ins->portal->server->port());
    return client_test::exec_in_application<ProfileEndToEndTest>(
        argc, argv, {"--skip-update", "--ws", address, "--eventservice", address, "--portalapi", portal},
        std::move(stand_ins));
}

#include "tst_profile_end_to_end.moc"
