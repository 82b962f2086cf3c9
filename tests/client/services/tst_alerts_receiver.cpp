#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/alert_script_location.h"
#include "client/services/alerts_receiver.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using quorvel::AlertsReceiver;
using quorvel::ErrorInterface;
using quorvel::LogLevel;
using quorvel::QuorvelApp;

namespace {

constexpr std::int64_t t0 = 1'700'000'000;
const QString shows_a_b = QStringLiteral("(function () { alert.title = 'A'; alert.content = 'B' })");

} // namespace

// The service's alerts: which ones run and when, what their scripts see and what the views get.
class AlertsReceiverTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::vector<std::int64_t> marked;

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    std::unique_ptr<AlertsReceiver> receiver(bool ready = true) {
        auto made = std::make_unique<AlertsReceiver>(nullptr, nullptr,
                                                     [this](std::int64_t at) { marked.push_back(at); });
        if (ready) {
            made->onMainScreenShown();
            marked.clear();
        }
        return made;
    }

    bool logged(LogLevel level, const std::string& part) const { return log->mentions(level, part); }

    // Scripts run in a program of their own: their results come later.
    static bool evaluated(const AlertsReceiver& alerts) {
        return QTest::qWaitFor([&alerts] { return !alerts.isEvaluating(); }, 60000);
    }

    static QList<QStringList> toasts(const QSignalSpy& spy) {
        QList<QStringList> list;
        for (const auto& arguments : spy) {
            list.append({arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2).toString()});
        }
        return list;
    }

private slots:
    void init() {
        log->clear();
        marked.clear();
        AlertsReceiver::dropPending();
        auto account = std::make_shared<quorvel::Account>();
        account->id = 42;
        account->email = QStringLiteral("ana@example.com");
        account->region = QStringLiteral("Bavaria");
        account->country_code = QStringLiteral("DE");
        account->city = QStringLiteral("Munich");
        account->asn = QStringLiteral("3320");
        account->isp = QStringLiteral("Telekom");
        app().setAccount(account);
    }

    void scriptsDecideWhatShows_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QStringList>>("shown");
        QTest::addColumn<QString>("error");
        QTest::newRow("function") << shows_a_b << QList<QStringList>{{"A", "B", "info"}} << "";
        QTest::newRow("top-level value, no title")
            << "alert.content = user.country_code" << QList<QStringList>{{"", "DE", "info"}} << "";
        QTest::newRow("not for this user")
            << "(function () { alert.title = 'A' })" << QList<QStringList>{} << "";
        QTest::newRow("syntax error on line 3") << "var a = 1;\nvar b = 2;\nvar = ;" << QList<QStringList>{}
                                                << "Cannot evaluate alert: Line 3: SyntaxError";
        QTest::newRow("function throws")
            << "(function () { throw new Error('boom') })" << QList<QStringList>{}
            << "Cannot evaluate alert: Bad call result: Error: boom";
        QTest::newRow("the user it sees")
            << "alert.content = [user.email, user.id, user.region, user.country_code, user.city, user.asn, "
               "user.isp, user.has_isp_contract].join('|')"
            << QList<QStringList>{{"", "ana@example.com|42|Bavaria|DE|Munich|3320|Telekom|false", "info"}}
            << "";
        QTest::newRow("nothing else in reach")
            << "alert.content = [typeof Qt, typeof XMLHttpRequest, typeof require, typeof print].join(' ')"
            << QList<QStringList>{{"", "undefined undefined undefined undefined", "info"}} << "";
    }
    void scriptsDecideWhatShows() {
        QFETCH(QString, script);
        QFETCH(QList<QStringList>, shown);
        QFETCH(QString, error);
        const auto alerts = receiver();
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        alerts->handleAlert(script, t0);
        QVERIFY(evaluated(*alerts));
        QCOMPARE(toasts(toast), shown);
        if (error.isEmpty()) {
            QVERIFY(log->texts(LogLevel::error).empty());
        } else {
            QVERIFY2(logged(LogLevel::error, error.toStdString()), error.toUtf8());
        }
    }

    void eachAlertRunsOnceInOrder_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<int>("shown");
        QTest::newRow("same time twice") << QList<qint64>{t0, t0} << 1;
        QTest::newRow("newer first") << QList<qint64>{t0 + 5, t0} << 1;
        QTest::newRow("in order") << QList<qint64>{t0, t0 + 1} << 2;
    }
    void eachAlertRunsOnceInOrder() {
        QFETCH(QList<qint64>, times);
        QFETCH(int, shown);
        const auto alerts = receiver();
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        for (const qint64 time : times) {
            AlertsReceiver::deliver(alerts.get(), time, shows_a_b);
        }
        QVERIFY(evaluated(*alerts));
        QCOMPARE(toast.size(), shown);
        QCOMPARE(logged(LogLevel::debug, "Ignore alert due to timestamp"), shown < times.size());
    }

    void alertsWaitForTheMainScreen() {
        const auto alerts = receiver(false);
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        AlertsReceiver::deliver(alerts.get(), t0, shows_a_b);
        AlertsReceiver::deliver(nullptr, t0 + 1, QStringLiteral("alert.content = 'second'"));
        QCOMPARE(AlertsReceiver::pendingCount(), std::size_t{2});
        QCOMPARE(toast.size(), 0);
        emit app().mainScreenShown();
        QCOMPARE(marked, std::vector<std::int64_t>{0});
        QVERIFY(evaluated(*alerts));
        QCOMPARE(toasts(toast), (QList<QStringList>{{"A", "B", "info"}, {"", "second", "info"}}));
        QCOMPARE(AlertsReceiver::pendingCount(), std::size_t{0});
        QVERIFY(alerts->isReady());
        // Later main screens only tell the library the last one again.
        emit app().mainScreenShown();
        QCOMPARE(marked, (std::vector<std::int64_t>{0, t0 + 1}));
        QCOMPARE(toast.size(), 2);
    }

    void waitingAlertsCanBeDropped() {
        AlertsReceiver::deliver(nullptr, t0, shows_a_b);
        AlertsReceiver::dropPending();
        const auto alerts = receiver(false);
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        alerts->onMainScreenShown();
        QVERIFY(evaluated(*alerts));
        QCOMPARE(toast.size(), 0);
    }

    void withoutAnAccountNothingShows() {
        app().setAccount(nullptr);
        const auto alerts = receiver();
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        alerts->handleAlert(shows_a_b, t0);
        QVERIFY(evaluated(*alerts));
        QCOMPARE(toast.size(), 0);
        QVERIFY(logged(LogLevel::debug, "Received new alert"));
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // A script can take neither the window's time nor more than 64 MiB of memory: each ends as an
    // evaluation error, the window's event loop runs meanwhile, and the next script runs as usual.
    void runawayAndOversizedScriptsAreStopped_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error"); // a pattern of the whole line
        // How long a script may run: the rows that fill the memory get long enough for a slow,
        // sanitizer-built engine to reach the limit before the clock does.
        QTest::addColumn<int>("runLimitMs");
        QTest::newRow("endless loop") << "while (true) {}"
                                      << "Cannot evaluate alert: Line \\d+: Error: Interrupted\\)" << 1000;
        QTest::newRow("endless function")
            << "(function () { for (;;) {} })"
            << "Cannot evaluate alert: Bad call result: Error: Interrupted" << 1000;
        QTest::newRow("over 64 KiB") << "alert.content = '" + QString(64 * 1024, QLatin1Char('x')) + "'"
                                     << "Cannot evaluate alert: Script of 65554 bytes refused" << 1000;
        // The engine's allocations fail in one of these ways once the memory is used up.
        const QString out_of_memory = QStringLiteral(
            "Cannot evaluate alert: (Line 1: RangeError: .*out of memory\\)|Script needs more than 64 MiB of "
            "memory|Script ended without a result: scripts may use at most 64 MiB of memory)");
        QTest::newRow("16 MiB buffers in a loop")
            << "var kept = []; for (;;) kept.push(new ArrayBuffer(16 * 1024 * 1024));" << out_of_memory
            << 30000;
        QTest::newRow("growing strings")
            << "var kept = []; for (var i = 0;; ++i) kept.push('x'.repeat(1024 * 1024) + i);" << out_of_memory
            << 30000;
        QTest::newRow("many small objects")
            << "var kept = []; for (var i = 0;; ++i) kept.push({n: i, s: 'item ' + i});" << out_of_memory
            << 30000;
    }
    void runawayAndOversizedScriptsAreStopped() {
        QFETCH(QString, script);
        QFETCH(QString, error);
        QFETCH(int, runLimitMs);
        const auto alerts = receiver();
        alerts->setRunLimit(std::chrono::milliseconds(runLimitMs));
        QSignalSpy toast(ErrorInterface::instance(), &ErrorInterface::displayToast);
        int turns = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&turns, &alerts] { turns += alerts->isEvaluating() ? 1 : 0; });
        ticking.start(10);
        alerts->handleAlert(script, t0);
        alerts->handleAlert(QStringLiteral("alert.content = 'next'"), t0 + 1);
        QVERIFY(evaluated(*alerts));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors.size(), std::size_t(1));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error))
                     .match(QString::fromStdString(errors.front()))
                     .hasMatch(),
                 errors.front().c_str());
        QCOMPARE(toasts(toast), (QList<QStringList>{{"", "next", "info"}}));
        if (QByteArray(QTest::currentDataTag()) != "over 64 KiB") {
            // The window's event loop went on while the script ran.
            QVERIFY(turns > 0);
        }
    }

    // The installed program finds the script program among the package's internal programs, a
    // program of a build tree the one beside it; an installation or tree without one gets the path
    // beside it, which the evaluator reports missing.
    void theScriptProgramIsFoundWhereItIsInstalled_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        const QString installed = QStringLiteral("usr/libexec/quorvel/quorvel-alert-script");
        const QString beside = QStringLiteral("usr/bin/quorvel-alert-script");
        QTest::newRow("installed") << QStringList{installed} << installed;
        QTest::newRow("build tree") << QStringList{beside} << beside;
        QTest::newRow("both") << QStringList{installed, beside} << installed;
        QTest::newRow("neither") << QStringList{} << beside;
    }
    void theScriptProgramIsFoundWhereItIsInstalled() {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
        for (const QString& program : present) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(program).path()));
            QFile file(root.filePath(program));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
        QCOMPARE(quorvel::alert_script_program_path(root.filePath(QStringLiteral("usr/bin"))),
                 root.filePath(found));
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<AlertsReceiverTest>(argc, argv, {"--skip-update"});
}

#include "tst_alerts_receiver.moc"
