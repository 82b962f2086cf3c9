#include "client/app/client_base.h"
#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/services/app_updater.h"
#include "client/storage/disk_storage.h"
#include "command_line_support.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

// One application object with its own settings database; each case makes its own, one at a time.
struct AppFixture {
    explicit AppFixture(const std::vector<std::string>& words) : options(client_test::command_line(words)) {
        app = std::make_unique<QuorvelApp>(argc, argv, *options);
        QuorvelApp::setInstance(app.get());
        storage = new quorvel::DiskStorage(app.get());
        QString error;
        opened = dir.isValid() && storage->open(QDir(dir.path()), error);
    }
    ~AppFixture() {
        QuorvelApp::setInstance(nullptr);
        app.reset();
    }

    // Returns once the GUI thread has run two more turns of its event loop.
    void settle() {
        bool done = false;
        quorvel::post_to_gui_thread(app.get(),
                                    [&] { quorvel::post_to_gui_thread(app.get(), [&] { done = true; }); });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }

    int argc = 1;
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<QuorvelApp> app;
    quorvel::DiskStorage* storage = nullptr;
    bool opened = false;
};

} // namespace

class QuorvelAppTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void skipUpdateStartsAtOnceWithoutAStatusChange() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy checks(&app, &QuorvelApp::checkUpdates);
        QSignalSpy started(&app, &QuorvelApp::started);
        QSignalSpy statuses(&app, &QuorvelApp::statusChanged);
        QSignalSpy shaper(&app, &QuorvelApp::trafficShaperLoaded);
        app.init(fixture.storage);
        QVERIFY(!app.api()); // nothing before the first start
        QVERIFY(started.wait(5000));
        QCOMPARE(checks.size(), 0);
        QCOMPARE(statuses.size(), 0); // the status was "started" already
        QCOMPARE(shaper.size(), 1);
        QVERIFY(app.api());
        QCOMPARE(app.status(), AppStatus::started);

        QCOMPARE(client_test::thrown_text([&] { app.init(fixture.storage); }), "App already initialized");

        // After a logout the same start is a restart, and the status comes back to "started".
        QSignalSpy restarted(&app, &QuorvelApp::restarted);
        const auto previous = app.clientBase();
        app.logout(false);
        QCOMPARE(restarted.size(), 1);
        QCOMPARE(started.size(), 1);
        QVERIFY(app.clientBase() && app.clientBase() != previous);
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.last().first().value<AppStatus>(), AppStatus::started);
        // The old session was stopped: it refuses work.
        QVERIFY(!previous->dispatch_and_wait([] {}));
    }

    void noUpdateStartsAfterTheCheck() {
        AppFixture fixture({});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy checks(&app, &QuorvelApp::checkUpdates);
        QSignalSpy started(&app, &QuorvelApp::started);
        app.init(fixture.storage);
        QVERIFY(started.wait(5000));
        QCOMPARE(checks.size(), 2);
        QCOMPARE(checks[0][0].toBool(), false);
        QCOMPARE(checks[1][0].toBool(), true);
        QVERIFY(app.clientBase());
    }

    void updateFoundCreatesNoClientBase() {
        AppFixture fixture({});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy started(&app, &QuorvelApp::started);
        QSignalSpy checks(&app, &QuorvelApp::checkUpdates);
        connect(&app, &QuorvelApp::checkUpdates, &app, [&app](bool done) {
            if (!done) {
                app.findChild<quorvel::AppUpdater*>()->answer(quorvel::UpdateDescription{"9.9.9"});
            }
        });
        app.init(fixture.storage);
        QTRY_COMPARE_WITH_TIMEOUT(checks.size(), 1, 5000);
        fixture.settle();
        fixture.settle();
        QCOMPARE(started.size(), 0);
        QCOMPARE(checks.size(), 1);
        QVERIFY(!app.clientBase());
    }

    void webServiceEndpoints() {
        AppFixture fixture({});
        QuorvelApp& app = *fixture.app;
        app.setWebServiceEndpoints({{"a.example", 443}, {"b.example", 8443}});
        QCOMPARE(app.webServiceEndpoint(), "https://a.example:443");
        QCOMPARE(app.webServiceHostPort(), std::make_pair(QString("a.example"), std::uint16_t(443)));
        app.setWebServiceEndpoints({{"b.example", 8443}});
        QCOMPARE(app.webServiceHostPort(), std::make_pair(QString("b.example"), std::uint16_t(8443)));
    }

    void libraryVersionAsShown_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing zero cut") << "1.2.3.0"
                                           << "1.2.3";
        QTest::newRow("full version kept") << "1.2.3.4"
                                           << "1.2.3.4";
        QTest::newRow("too short to cut") << "1.0"
                                          << "1.0";
        QTest::newRow("empty") << ""
                               << "";
    }
    void libraryVersionAsShown() {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(quorvel::shown_library_version(file.toStdString())), shown);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvelAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quorvel_app.moc"
