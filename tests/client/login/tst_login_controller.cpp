#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/login_controller.h"
#include "client/ping/ping_rule_monitor.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "login_controller_support.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

using login_test::FakeStartController;
using quorvel::AppStatus;
using quorvel::LoginController;
using quorvel::LogLevel;
using quorvel::QuorvelApp;
using Reason = quorvel::LoginController::LoginFailureReason;

namespace {

// What the progress reads of a test return; the pool thread reads, the test writes.
struct ScriptedProgress {
    libquorvel::StartProgress::Snapshot read() {
        const std::lock_guard lock(mutex);
        ++reads;
        return current;
    }
    void set(std::string text, int percent) {
        const std::lock_guard lock(mutex);
        current = {std::move(text), percent};
    }
    int read_count() {
        const std::lock_guard lock(mutex);
        return reads;
    }

    std::mutex mutex;
    libquorvel::StartProgress::Snapshot current;
    int reads = 0;
};

long count_of(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::count(texts.begin(), texts.end(), wanted);
}

} // namespace

// One application object for the program, with its own settings; its client base is real, the
// library start of each controller is a fake the case ends itself.
class LoginControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;
    quorvel::DiskStorage* storage = nullptr;

    QuorvelApp& app() { return *QuorvelApp::instance(); }

private slots:
    // Runs first: the application has no client base before it starts.
    void withoutClientBaseNoEntryStarts() {
        FakeStartController fake;
        QSignalSpy started(fake.controller.get(), &LoginController::loginStarted);
        QSignalSpy status(fake.controller.get(), &LoginController::loginStatusChanged);
        QVERIFY(app().clientBase() == nullptr);
        QVERIFY(!fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), true));
        fake.store->setSessionToken(QStringLiteral("stored"));
        QVERIFY(!fake.controller->startAutoLogin());
        QCOMPARE(started.size(), 0);
        QCOMPARE(status.size(), 0);
        QVERIFY(fake.starts.empty());
        QVERIFY(!fake.controller->isLoginInProgress());
        QVERIFY(!fake.controller->isDevMode());
    }

    void startApplication() {
        storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(10000));
        QVERIFY(app().clientBase() != nullptr);
    }

    void init() { log->clear(); }

    void duringLoginEntriesChangeNothing() {
        FakeStartController fake;
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), true));
        QVERIFY(fake.controller->isLoginInProgress());
        QCOMPARE(fake.starts.size(), std::size_t{1});
        const int stops = fake.sso->stops;

        QSignalSpy started(fake.controller.get(), &LoginController::loginStarted);
        QSignalSpy status(fake.controller.get(), &LoginController::loginStatusChanged);
        QSignalSpy progress(fake.controller.get(), &LoginController::loginProgressChanged);
        QVERIFY(
            !fake.controller->startLogin(QStringLiteral("other@example.com"), QStringLiteral("x"), false));
        QVERIFY(!fake.controller->startDiscordAuth());
        QVERIFY(!fake.controller->startGoogleAuth());
        QCOMPARE(fake.sso->starts, 0);
        QCOMPARE(fake.sso->stops, stops);
        QCOMPARE(started.size(), 0);
        QCOMPARE(status.size(), 0);
        QCOMPARE(progress.size(), 0);
        QCOMPARE(fake.starts.size(), std::size_t{1});
        QCOMPARE(app().account()->email, QStringLiteral("me@example.com"));

        fake.complete(std::string("stopped"), QSharedPointer<quorvel::InitialData>::create());
        QVERIFY(!fake.controller->isLoginInProgress());
        QVERIFY(fake.controller->startDiscordAuth());
        QCOMPARE(fake.sso->starts, 1);
    }

    void storingAfterSuccess_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("storedToken");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("encrypted");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("accountEmail");
        // Stored before each row: e-mail "old@example.com", encrypted password "old-cipher".
        QTest::newRow("typed, saved") << "typed-save"
                                      << ""
                                      << "me@example.com"
                                      << "cipher-new"
                                      << ""
                                      << "me@example.com";
        QTest::newRow("typed, not saved") << "typed"
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "me@example.com";
        QTest::newRow("automatic, e-mail and password") << "auto"
                                                        << ""
                                                        << "old@example.com"
                                                        << "old-cipher"
                                                        << ""
                                                        << "old@example.com";
        QTest::newRow("automatic, token") << "auto"
                                          << "old-token"
                                          << "old@example.com"
                                          << "old-cipher"
                                          << "token-new"
                                          << "answer@example.com";
        QTest::newRow("single sign-on") << "sso"
                                        << ""
                                        << ""
                                        << ""
                                        << "token-new"
                                        << "answer@example.com";
    }
    void storingAfterSuccess() {
        QFETCH(QString, entry);
        QFETCH(QString, storedToken);
        FakeStartController fake;
        fake.store->setEmail(QStringLiteral("old@example.com"));
        fake.store->setEncryptedPassword("old-cipher");
        fake.store->setSessionToken(storedToken);
        QSignalSpy succeeded(fake.controller.get(), &LoginController::loginSuccessful);
        QSignalSpy failed(fake.controller.get(), &LoginController::loginFailed);

        if (entry.startsWith(QStringLiteral("typed"))) {
            QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"),
                                                entry == QStringLiteral("typed-save")));
            QCOMPARE(fake.starts.back().password, std::string("pw"));
        } else if (entry == QStringLiteral("auto")) {
            QVERIFY(fake.controller->startAutoLogin());
            if (storedToken.isEmpty()) {
                QCOMPARE(fake.starts.back().encrypted_password, std::string("old-cipher"));
            } else {
                // The stored e-mail and password are ignored.
                QCOMPARE(fake.starts.back().token, std::string("old-token"));
                QVERIFY(fake.starts.back().encrypted_password.empty());
                QCOMPARE(app().account()->email, QString());
            }
        } else {
            emit fake.sso->finished(quorvel::SsoFlow::Google, QStringLiteral("sso-token"));
            QCOMPARE(fake.starts.back().sso_token, std::string("sso-token"));
            QCOMPARE(fake.starts.back().provider, 1);
        }
        fake.complete(std::nullopt, login_test::accepted_login(), "cipher-new");

        QCOMPARE(succeeded.size(), 1);
        QCOMPARE(failed.size(), 0);
        QTEST(fake.store->email(), "email");
        QTEST(QString::fromStdString(fake.store->encryptedPassword()), "encrypted");
        QTEST(fake.store->sessionToken(), "token");
        QTEST(app().account()->email, "accountEmail");
        QCOMPARE(app().sessionId(), QStringLiteral("session-1"));
        QCOMPARE(app().account()->id, 7);
        if (QTest::currentDataTag() == QByteArray("automatic, token")) {
            QCOMPARE(count_of(log->texts(LogLevel::info), "User email after auth: answer@example.com"), 1);
        }
    }

    void autoLoginNeedsStoredPassword() {
        FakeStartController fake;
        QSignalSpy started(fake.controller.get(), &LoginController::loginStarted);
        QVERIFY(!fake.controller->startAutoLogin());
        QCOMPARE(count_of(log->texts(LogLevel::debug), "cannot autologin: email not set"), 1);
        fake.store->setEmail(QStringLiteral("old@example.com"));
        QVERIFY(!fake.controller->startAutoLogin());
        QCOMPARE(count_of(log->texts(LogLevel::debug), "cannot autologin: password not set"), 1);
        QCOMPARE(started.size(), 0);
        QVERIFY(fake.starts.empty());
    }

    void progressResetAfterLoginStarted() {
        FakeStartController fake;
        app().setStatus(AppStatus::loading_apps);
        QCOMPARE(fake.controller->loginProgress(), 80);
        QStringList order;
        connect(fake.controller.get(), &LoginController::loginStarted, this, [&] { order << "started"; });
        connect(fake.controller.get(), &LoginController::loginProgressChanged, this,
                [&](int value) { order << QStringLiteral("progress %1").arg(value); });
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        QCOMPARE(order, (QStringList{"started", "progress 0"}));
        fake.complete(std::string("done"), QSharedPointer<quorvel::InitialData>::create());
    }

    void failureIsMappedAndNothingStored() {
        FakeStartController fake;
        fake.store->setEmail(QStringLiteral("old@example.com"));
        QSignalSpy failed(fake.controller.get(), &LoginController::loginFailed);
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        fake.complete(std::nullopt,
                      login_test::refused_login(QStringLiteral(" {0421372F-9B40-4D30-B169-C62D30E34E46} ")));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).value<Reason>(), Reason::TokenNotFound);
        QCOMPARE(fake.store->email(), QStringLiteral("old@example.com"));
        QVERIFY(!fake.controller->isLoginInProgress());
        QCOMPARE(
            count_of(log->texts(LogLevel::error),
                     "Not started due to authentication error:  {0421372F-9B40-4D30-B169-C62D30E34E46} "),
            1);
    }

    // A failed login shows no stage of itself any more, also none that a late reading brings.
    void failedLoginLeavesNoStageShowing() {
        FakeStartController fake;
        ScriptedProgress scripted;
        // The second read waits for the test: it is under way when the login fails.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        fake.controller->setProgressRead([&scripted, released](quorvel::ClientBase&) {
            if (scripted.read_count() >= 1) {
                released.wait();
            }
            return scripted.read();
        });
        scripted.set("Downloading initial data", 40);
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        QTRY_COMPARE(fake.controller->loginProgress(), 40);
        QSignalSpy failed(fake.controller.get(), &LoginController::loginFailed);
        fake.complete(std::string("Cannot download initial data"),
                      QSharedPointer<quorvel::InitialData>::create());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(fake.controller->loginProgress(), 0);
        QCOMPARE(fake.controller->loginStatus(), QString());

        scripted.set("Loading initial data", 60);
        release.set_value();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(fake.controller->loginProgress(), 0);
        QCOMPARE(fake.controller->loginStatus(), QString());
    }

    void secondLoginReplacesPingRuleMonitor() {
        FakeStartController fake;
        QSignalSpy succeeded(fake.controller.get(), &LoginController::loginSuccessful);
        QSignalSpy failed(fake.controller.get(), &LoginController::loginFailed);
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        fake.complete(std::nullopt, login_test::accepted_login());
        const QPointer<quorvel::PingRuleMonitor> first = QuorvelApp::pingRuleMonitor();
        QVERIFY(first != nullptr);
        log->clear();

        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        fake.complete(std::nullopt, login_test::accepted_login());
        QVERIFY(first.isNull());
        QVERIFY(QuorvelApp::pingRuleMonitor() != nullptr);
        QCOMPARE(app().findChildren<quorvel::PingRuleMonitor*>().size(), 1);
        // Each login also makes a DNS server, whose cache flush may warn on this system.
        const auto warnings = log->texts(LogLevel::warning);
        QCOMPARE(static_cast<int>(
                     std::count(warnings.begin(), warnings.end(),
                                "Ping rule monitor has been already created; the earlier one is replaced")),
                 1);
        QCOMPARE(succeeded.size(), 2);
        QCOMPARE(failed.size(), 0);
    }

    void progressReadings() {
        FakeStartController fake;
        ScriptedProgress scripted;
        fake.controller->setProgressRead([&](quorvel::ClientBase&) { return scripted.read(); });
        scripted.set("Connecting", 85);
        QSignalSpy status(fake.controller.get(), &LoginController::loginStatusChanged);
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        QTRY_COMPARE(fake.controller->loginProgress(), 79);
        QCOMPARE(fake.controller->loginStatus(), QStringLiteral("Connecting"));

        // The same text again, then a finished start: nothing new is shown or logged.
        scripted.set("Connecting", 100);
        const int reads = scripted.read_count();
        QTRY_VERIFY(scripted.read_count() >= reads + 3);
        QCOMPARE(fake.controller->loginProgress(), 79);
        QCOMPARE(fake.controller->loginStatus(), QStringLiteral("Connecting"));
        QCOMPARE(count_of(log->texts(LogLevel::debug), "Login status: Connecting"), 1);
        QCOMPARE(status.size(), 2); // "Logging in", then "Connecting"

        fake.complete(std::nullopt, login_test::accepted_login());
        app().setStatus(AppStatus::loading_apps);
        QCOMPARE(fake.controller->loginProgress(), 80);
        QCOMPARE(fake.controller->loginStatus(), QStringLiteral("Loading apps"));
        app().setStatus(AppStatus::waiting_remote_config);
        QCOMPARE(fake.controller->loginProgress(), 90);
        QCOMPARE(fake.controller->loginStatus(), QStringLiteral("Loading configuration"));
        const auto announced = status.size();
        app().setStatus(AppStatus::waiting_remote_config);
        QCOMPARE(status.size(), announced);

        // A new login shows and logs the same first text again.
        scripted.set("Connecting", 20);
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        QTRY_COMPARE(fake.controller->loginStatus(), QStringLiteral("Connecting"));
        QCOMPARE(fake.controller->loginProgress(), 20);
        QCOMPARE(count_of(log->texts(LogLevel::debug), "Login status: Connecting"), 2);
        fake.complete(std::string("done"), QSharedPointer<quorvel::InitialData>::create());
    }

    // Runs last: it stops the application's client base.
    void stoppingClientBaseEndsTheLogin() {
        FakeStartController fake;
        QSignalSpy failed(fake.controller.get(), &LoginController::loginFailed);
        app().clientBase()->join();
        QVERIFY(fake.controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), false));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).value<Reason>(), Reason::InternalError);
        QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Client base is stopping"));
        QVERIFY(!fake.controller->isLoginInProgress());
        QVERIFY(fake.starts.empty());
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<LoginControllerTest>(argc, argv, {"--skip-update"});
}

#include "tst_login_controller.moc"
