#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/login/credential_store.h"
#include "client/login/login_controller.h"
#include "client/login/sso_flow.h"
#include "client/services/app_updater.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "platform/debian_package.h"
#include "testing/update_service.h"
#include "tests/client/app/app_fixture.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/service_session.h"

#include <memory>
#include <string>

using quorvel::QuorvelApp;

namespace {

// An upper limit for one wait, not a delay: the waits end as soon as the signal or the dialog
// comes.
constexpr int wait_ms = 60'000;

} // namespace

// The program's start against the stand-in program the run command starts, with and without an
// offered update: the session objects come either way, and a login follows.
class UpdateEndToEndTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Compares whole texts and ignores the first member of the pair, so a line that merely
    // contains the text does not count.
    [[nodiscard]] bool logged(const std::string& text) const {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const auto& line) { return line.second == text; });
    }

    // Starts the program trusting the stand-in's certificate authority and its update key (the
    // stand-in signs with a key of its own, written beside its certificate authority); true once
    // the session objects came.
    static bool startTrustingTheStandIn(client_test::AppFixture& fixture,
                                        const apps_test::ServiceStandIn& service) {
        // Only the folder is taken from the authority's path: with /tmp/s/ca.pem the key is read
        // from /tmp/s/update-key.pem.
        QFile key(QFileInfo(QString::fromStdString(service.ca_file())).dir().filePath("update-key.pem"));
        if (!key.open(QIODevice::ReadOnly)) {
            return false;
        }
        // Key and authority go in before init, so that they are in place for everything the start
        // connects to or downloads.
        fixture.storage->general.update_publisher_key.set(QString::fromLatin1(key.readAll()));
        quorvel::add_default_trusted_ca_file(service.ca_file());
        // QSignalSpy::wait counts only signals that come while it waits, so this relies on started
        // being emitted from the event loop and not inside init.
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        return started.wait(wait_ms);
    }

private slots:
    // Qt Test calls this after each case, so the lines of a failed case are shown next to its
    // failure.
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void withoutOfferTheSessionStarts() {
        const apps_test::ServiceStandIn service;
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.port)});
        QVERIFY(fixture.opened);
        // Only the authority is added here and no update key is stored, so the shared start helper
        // is not used.
        quorvel::add_default_trusted_ca_file(service.ca_file());
        QSignalSpy checks(fixture.app.get(), &QuorvelApp::checkUpdates);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(wait_ms));
        QVERIFY(fixture.app->clientBase());
        // The spy was set before init, so it has the checks of the whole start: checkUpdates must
        // have come exactly twice by the time the session starts.
        QCOMPARE(checks.size(), 2);
        QVERIFY(logged("[AppUpdater] No update available"));
    }

    void offeredUpdateIsDownloadedAndTheLoginFollows() {
        const apps_test::ServiceStandIn service({"--offer-update", "99.1.0"});
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.port)});
        QVERIFY(fixture.opened);
        // The interface is one instance for all cases. A spy of the case's own starts counting at
        // zero, and setting it before the start records an early dialog too.
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QVERIFY(startTrustingTheStandIn(fixture, service));
        // Polls the count instead of waiting on the spy, so it passes whether the dialog came
        // before or after started.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, wait_ms);
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update downloaded"));
        const auto* updater = fixture.app->findChild<quorvel::AppUpdater*>();
        const QString package =
            QDir(updater->updatesFolder()).filePath(QStringLiteral("quorvel_99.1.0_amd64.deb"));
        QVERIFY2(dialogs[0][1].toString().contains(package), qPrintable(dialogs[0][1].toString()));
        std::string error;
        // Reads the file on disk, so the case shows that a readable package with the offered
        // version arrived, beyond what the dialog claims.
        const auto control = platform::read_debian_control(package.toStdString(), &error);
        QVERIFY2(control, error.c_str());
        QCOMPARE(control->version, std::string("99.1.0"));
        quorvel::ErrorInterface::instance()->dismissed();

        // The session's web service already exists by now, so the authority is given to that
        // object directly, before the login begins.
        quorvel::trust_service_ca_file(*fixture.app->clientBase()->api()->get_web_service(),
                                       service.ca_file());
        quorvel::LoginController controller(std::make_unique<quorvel::MemoryCredentialStore>(),
                                            new quorvel::SsoFlow);
        QSignalSpy succeeded(&controller, &quorvel::LoginController::loginSuccessful);
        // The return value only tells that the login began; its success comes later through
        // loginSuccessful, which the spy must already be watching.
        QVERIFY(controller.startLogin(QString::fromStdString(service.email),
                                      QString::fromStdString(service.password), false));
        QVERIFY(succeeded.wait(wait_ms));
        controller.logout(false);
    }

    // A package the publisher signed once, served as a newer release: refused and removed, and the
    // session starts all the same.
    void anOldReleaseOfferedAsANewOneIsRefused() {
        QTemporaryDir dir;
        const QString old_release = dir.filePath(QStringLiteral("quorvel_5.19.1_amd64.deb"));
        QFile old_file(old_release);
        QVERIFY(old_file.open(QIODevice::WriteOnly));
        old_file.write(
            QByteArray::fromStdString(testing_support::UpdateService::debian_package("quorvel", "5.19.1")));
        old_file.close();
        const apps_test::ServiceStandIn service(
            {"--offer-update", "99.0.0", "--update-package", old_release});
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.port)});
        QVERIFY(fixture.opened);
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QVERIFY(startTrustingTheStandIn(fixture, service));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, wait_ms);
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update failed"));
        // The text names both the version inside the package and the offered one, which ties the
        // refusal to that comparison and not to a failed download or signature.
        QVERIFY2(dialogs[0][1].toString().contains(
                     QStringLiteral("it holds quorvel 5.19.1, where quorvel 99.0.0")),
                 qPrintable(dialogs[0][1].toString()));
        const auto* updater = fixture.app->findChild<quorvel::AppUpdater*>();
        // The download is named after the offered version, 99.0.0, and not after the 5.19.1 inside
        // it, so this is the name to look for.
        QVERIFY(!QFileInfo::exists(
            QDir(updater->updatesFolder()).filePath(QStringLiteral("quorvel_99.0.0_amd64.deb"))));
        quorvel::ErrorInterface::instance()->dismissed();
        QVERIFY(fixture.app->clientBase());
    }
};

int main(int argc, char** argv) {
    // The updates folder lies in the data directory, here under a home of the test's own.
    return client_test::exec_in_private_home<UpdateEndToEndTest>(argc, argv);
}

#include "tst_update_end_to_end.moc"
