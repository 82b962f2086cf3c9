// A logout while the login request hangs: the web-API stand-in reads the login and never answers.
// The start-up's automatic login begins it, as the views do once the application has started.
#include "client/app/client_base.h"
#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/login/login_controller.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/login.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using quorvel::AppStatus;
using quorvel::LoginController;
using quorvel::QuorvelApp;

namespace {

constexpr int logout_during_login_wait_ms = 60'000;

// The stand-in on a thread of its own, so that it reads the login while the test's thread waits.
struct HangingService {
    // The automatic login uses a stored session token, so no key is asked for first.
    HangingService() {
        server->set_reply(std::string(libquorvel::login_path),
                          testing_support::Reply::of(testing_support::Reply::Action::hang));
        testing_support::TestPki::shared().write_ca_file(ca_file());
    }

    [[nodiscard]] std::string ca_file() const {
        return (dir.path() + QStringLiteral("/ca.pem")).toStdString();
    }
    [[nodiscard]] std::size_t logins() const { return server->requests_to(libquorvel::login_path).size(); }

    QTemporaryDir dir;
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> server = std::make_unique<testing_support::WebApiServer>(
        io.io_context(), testing_support::TestPki::shared().localhost());
};

} // namespace

class LogoutDuringLoginTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<HangingService> service;
    QTemporaryDir dir;
    quorvel::MemoryCredentialStore* store = nullptr;
    std::unique_ptr<LoginController> controller;
    std::vector<AppStatus> statuses_after_start;

public:
    explicit LogoutDuringLoginTest(std::unique_ptr<HangingService> stand_in) : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    void trust_stand_in() {
        app().clientBase()->api()->get_web_service()->set_trusted_ca_file__threadsafe(service->ca_file());
    }

    // Returns once the GUI thread has run two more turns of its event loop.
    void settle() {
        bool done = false;
        quorvel::post_to_gui_thread(&app(),
                                    [&] { quorvel::post_to_gui_thread(&app(), [&] { done = true; }); });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }

private slots:
    void initTestCase() {
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        auto owned = std::make_unique<quorvel::MemoryCredentialStore>();
        store = owned.get();
        store->setSessionToken(QStringLiteral("token-of-an-earlier-start"));
        controller = std::make_unique<LoginController>(std::move(owned), new quorvel::SsoFlow);
        connect(&app(), &QuorvelApp::restarted, this, [this] { trust_stand_in(); });
        // As the views do: the automatic login begins from the start's signal.
        connect(controller.get(), &LoginController::appStarted, this, [this] {
            trust_stand_in();
            QVERIFY(controller->startAutoLogin());
            statuses_after_start.push_back(app().status());
        });
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(logout_during_login_wait_ms));
    }

    void theStartupLoginIsUnderWayOnceStarted() {
        QCOMPARE(statuses_after_start, std::vector<AppStatus>{AppStatus::login});
        QCOMPARE(app().status(), AppStatus::login);
        QVERIFY(controller->isLoginInProgress());
    }

    void logoutEndsTheHangingLoginSilently() {
        QTRY_VERIFY_WITH_TIMEOUT(service->logins() == 1, logout_during_login_wait_ms);
        QSignalSpy failed(controller.get(), &LoginController::loginFailed);
        QSignalSpy logged_out(controller.get(), &LoginController::loggedOut);
        controller->logout(false);
        QVERIFY(logged_out.size() == 1 || logged_out.wait(logout_during_login_wait_ms));
        // The abandoned login's outcome, posted before the library's thread ended, has come.
        settle();
        const auto lines = log->texts(quorvel::LogLevel::debug);
        QVERIFY(std::find(lines.begin(), lines.end(), "Outcome of an abandoned login ignored") !=
                lines.end());
        QCOMPARE(failed.size(), 0);
        QVERIFY(!controller->isLoginInProgress());
        QCOMPARE(controller->loginStatus(), QString());
        QCOMPARE(controller->loginProgress(), 0);

        // The next login starts afresh on the new session.
        QVERIFY(controller->startAutoLogin());
        QTRY_VERIFY_WITH_TIMEOUT(service->logins() == 2, logout_during_login_wait_ms);
        controller->logout(false);
        settle();
        QCOMPARE(failed.size(), 0);
    }

    void cleanupTestCase() {
        controller.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    // The stand-in runs first: the application's command line names its port.
    auto service = std::make_unique<HangingService>();
    const std::string address = "127.0.0.1:" + std::to_string(service->server->port());
    return client_test::exec_in_application<LogoutDuringLoginTest>(
        argc, argv, {"--skip-update", "--ws", address}, std::move(service));
}

#include "tst_logout_during_login.moc"
