/*
 * Runs the chosen tests one at a time and turns their outcomes into one JSON report. start makes
 * and connects all of them, then runNext starts the one at index; when it finishes, onTestResult
 * stores its entry and moves index on, and runNext starts the next or calls stop. A test that
 * finishes without a result ends the scan early. stop builds the report, goes back to idle, saves
 * the history and then emits. A current of NoTest means idle, and start, stop and the test
 * handlers check it.
 */
#include "client/diagnostics/scanner_controller.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/login/account.h"
#include "client/storage/disk_storage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

ScannerController::Environment application_environment() {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr || app->diskStorage() == nullptr) {
        throw std::invalid_argument("The scanner needs the application's settings");
    }
    ScannerController::Environment environment;
    environment.history = &app->diskStorage()->internet_diagnostic.scanner_result;
    // Looked up at each call rather than captured, so a report carries the account of the moment
    // it is built.
    environment.account = []() -> std::shared_ptr<const Account> {
        const QuorvelApp* current = QuorvelApp::instance();
        return current != nullptr ? current->account() : nullptr;
    };
    return environment;
}

qint64 milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

ScannerController::ScannerController(QObject* parent) : ScannerController(application_environment(), parent) {
}

ScannerController::ScannerController(Environment environment_, QObject* parent)
    : QObject(parent)
    , environment(std::move(environment_)) {
    if (environment.history == nullptr) {
        throw std::invalid_argument("The scanner needs a history setting");
    }
}

ScannerController::~ScannerController() = default;

QString ScannerController::testName(Test test) {
    switch (test) {
    case Test::Dns:
        return QStringLiteral("dns");
    case Test::Ping:
        return QStringLiteral("ping");
    case Test::Speedtest:
        return QStringLiteral("speedtest");
    case Test::Mtr:
        return QStringLiteral("mtr");
    case Test::NoTest:
        break;
    }
    return QStringLiteral("no-test");
}

QJsonArray ScannerController::getHistory() const {
    const QString text = environment.history->get().toString();
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        log_warning("[Scanner] Invalid history data");
        return {};
    }
    return document.array();
}

bool ScannerController::start(bool dns, bool ping, bool speedtest, bool mtr) {
    if (!dns && !ping && !speedtest && !mtr) {
        log_error("[Scanner] No tests specified");
        return false;
    }
    if (current != Test::NoTest) {
        log_error("[Scanner] Already running");
        return false;
    }
    log_debug("[Scanner] Start");
    ++scanNumber;
    scanStart = testStart = environment.now();
    const ScannerTests& makers = environment.tests;
    if (dns) {
        addTest(Test::Dns, makers.dns(this));
    }
    if (ping) {
        addTest(Test::Ping, makers.ping(this));
    }
    if (speedtest) {
        Speedtest* test = makers.speedtest(this);
        // Repeats are dropped here, and reset does not touch lastSpeedtestState, so the views can
        // still read the last state after the scan.
        connect(test, &Speedtest::stateChanged, this, [this, test] {
            const int state = static_cast<int>(test->state());
            if (state != lastSpeedtestState) {
                lastSpeedtestState = state;
                emit speedtestStateChanged(state);
            }
        });
        addTest(Test::Speedtest, test);
    }
    if (mtr) {
        addTest(Test::Mtr, makers.mtr(this));
    }
    runNext();
    return true;
}

void ScannerController::addTest(Test kind, DiagnosticTest* test) {
    connect(test, &DiagnosticTest::finished, this, [this, test](DiagnosticTest::Result* result) {
        onTestFinished(test, result != nullptr, result != nullptr ? result->toJson() : QJsonObject());
    });
    connect(test, &DiagnosticTest::errorOccurred, this,
            [this, test](const QString& text) { onTestError(test, text); });
    tests.push_back({kind, test});
}

void ScannerController::runNext() {
    if (index >= tests.size()) {
        stop();
        return;
    }
    // Set before start, so that a test which finishes inside start is already seen as the running
    // one and its entry gets the right name.
    setCurrentTest(tests[index].kind);
    tests[index].test->start();
}

// index can be past the end while a scan is still on: a failed last test has been counted, but its
// deferred stop has not yet run.
bool ScannerController::isRunning(const DiagnosticTest* test) const {
    return current != Test::NoTest && index < tests.size() && tests[index].test == test;
}

void ScannerController::onTestFinished(DiagnosticTest* test, bool hasResult, const QJsonObject& result) {
    if (!isRunning(test)) {
        return;
    }
    onTestResult(result);
    if (hasResult) {
        runNext();
        return;
    }
    // A failing test reports its error only after it has ended: the scan's report waits a turn
    // of the event loop, so that it carries the error that follows.
    QTimer::singleShot(0, this, [this, scan = scanNumber] {
        if (scan == scanNumber) {
            stop();
        }
    });
}

void ScannerController::onTestError(DiagnosticTest* test, const QString& text) {
    // Searched in the whole list rather than with isRunning, since index has already moved past a
    // failed test when its error arrives.
    const auto entry = std::find_if(tests.begin(), tests.end(),
                                    [test](const Entry& candidate) { return candidate.test == test; });
    // The first error of a scan is kept and later ones are dropped.
    if (entry == tests.end() || current == Test::NoTest || !error.isEmpty()) {
        return;
    }
    error = text;
    errorTest = entry->kind;
}

void ScannerController::onTestResult(const QJsonObject& result) {
    const auto now = environment.now();
    const QJsonObject entry{
        {QStringLiteral("test"), testName(current)},
        {QStringLiteral("result"), result},
        {QStringLiteral("duration"), milliseconds(now - testStart)},
    };
    emit testDone(current, entry);
    entries.append(entry);
    // The next test is timed from here, so the durations of the entries follow on from each other
    // without a gap.
    testStart = now;
    ++index;
}

void ScannerController::setCurrentTest(Test value) {
    if (value == current) {
        return;
    }
    current = value;
    emit currentTestChanged(value);
}

void ScannerController::stop() {
    if (current == Test::NoTest) {
        return;
    }
    log_debug("[Scanner] Stopped");
    // The report and the failed kind are copied out before reset clears them.
    const QJsonObject report = buildReport();
    const Test failedTest = errorTest;
    reset();
    saveToHistory(report);
    // By now the scanner is idle and the save has been tried, so a slot can read the history or
    // start the next scan. The error below comes from local copies, which such a start does not
    // change.
    emit finished(report);
    if (const QString failure = report.value(QStringLiteral("error")).toString(); !failure.isEmpty()) {
        emit errorOccurred(failedTest, failure);
    }
}

QJsonObject ScannerController::buildReport() const {
    // The account function may be empty; without an account the fixed texts below fill the four
    // fields.
    const std::shared_ptr<const Account> account = environment.account ? environment.account() : nullptr;
    return {
        {QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch()},
        {QStringLiteral("duration"), milliseconds(environment.now() - scanStart)},
        {QStringLiteral("isp"), account ? account->isp : QStringLiteral("Test ISP")},
        {QStringLiteral("ip"), account ? account->ip : QStringLiteral("1.2.3.4")},
        {QStringLiteral("city"), account ? account->city : QStringLiteral("Test city")},
        {QStringLiteral("country"), account ? account->country : QStringLiteral("Test country")},
        {QStringLiteral("tests"), entries},
        {QStringLiteral("error"), error},
    };
}

void ScannerController::reset() {
    for (const Entry& entry : std::exchange(tests, {})) {
        // A running test is not stopped: it goes with its timers and lookups on the next turn.
        entry.test->disconnect(this);
        // Deferred, because this can run inside the test's own finished signal, by way of
        // onTestFinished, runNext and stop.
        entry.test->deleteLater();
    }
    error.clear();
    errorTest = Test::NoTest;
    entries = QJsonArray();
    setCurrentTest(Test::NoTest);
    index = 0;
}

void ScannerController::saveToHistory(const QJsonObject& report) {
    // Stored text that does not parse reads as an empty array, so this save replaces it.
    QJsonArray history = getHistory();
    // Makes room for one: 20 stored reports become 19, then 20 again with the new one. The loop
    // also shortens a list that is longer than the limit.
    while (history.size() >= historyLimit) {
        history.removeFirst();
    }
    history.append(report);
    // A failed write costs only the stored copy; stop still emits finished with the report.
    try {
        environment.history->set(QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
    } catch (const std::exception& failure) {
        log_error(std::string("[Scanner] Cannot save the scan: ") + failure.what());
    }
}

} // namespace quorvel

#include "moc_scanner_controller.cpp"
