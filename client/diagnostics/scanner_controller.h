#pragma once

#include "client/diagnostics/scanner_tests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

struct Account;
class DiagnosticTest;
class Setting;

// The connection scanner: runs the chosen tests one after the other (DNS, ping, speed test,
// route), hands each test's entry to the views as it ends, and keeps the reports of the last 20
// scans, with the user's provider and location, in the settings database. Qt main thread only.
class ScannerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(quorvel::ScannerController::Test currentTest READ currentTest NOTIFY currentTestChanged)
    Q_PROPERTY(int speedtestState READ speedtestState NOTIFY speedtestStateChanged)

public:
    enum class Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 };
    Q_ENUM(Test)

    static constexpr int historyLimit = 20;

    // What the scanner reaches outside itself.
    struct Environment {
        // The stored history; required.
        Setting* history = nullptr;
        // The logged-in account, or null.
        std::function<std::shared_ptr<const Account>()> account;
        ScannerTests tests = ScannerTests::standard();
        std::function<std::chrono::steady_clock::time_point()> now = [] {
            return std::chrono::steady_clock::now();
        };
    };

    // The application's settings and account. Throws std::invalid_argument without an
    // application or a settings database.
    explicit ScannerController(QObject* parent = nullptr);
    // Throws std::invalid_argument without a history setting.
    explicit ScannerController(Environment environment, QObject* parent = nullptr);
    ~ScannerController() override;

    // The name reports give a kind of test ("dns", "no-test", ...).
    [[nodiscard]] static QString testName(Test test);

    [[nodiscard]] Test currentTest() const noexcept { return current; }
    [[nodiscard]] int speedtestState() const noexcept { return lastSpeedtestState; }

    // The stored reports, oldest first; empty when there are none or they do not parse.
    Q_INVOKABLE [[nodiscard]] QJsonArray getHistory() const;
    // Starts a scan of the chosen tests; false, with a logged reason, when none is chosen or a
    // scan is running.
    Q_INVOKABLE bool start(bool dns, bool ping, bool speedtest, bool mtr);
    // Ends the running scan with a report of the tests that ended; nothing while idle.
    Q_INVOKABLE void stop();

signals:
    void currentTestChanged(quorvel::ScannerController::Test value);
    void speedtestStateChanged(int value);
    void testDone(quorvel::ScannerController::Test test, QJsonObject result);
    void errorOccurred(quorvel::ScannerController::Test test, QString error);
    void finished(QJsonObject report);

private:
    struct Entry {
        Test kind;
        DiagnosticTest* test;
    };

    void addTest(Test kind, DiagnosticTest* test);
    void runNext();
    void onTestFinished(DiagnosticTest* test, bool hasResult, const QJsonObject& result);
    void onTestError(DiagnosticTest* test, const QString& text);
    void onTestResult(const QJsonObject& result);
    void setCurrentTest(Test value);
    [[nodiscard]] QJsonObject buildReport() const;
    void reset();
    void saveToHistory(const QJsonObject& report);
    [[nodiscard]] bool isRunning(const DiagnosticTest* test) const;

    Environment environment;
    Test current = Test::NoTest;
    int lastSpeedtestState = 0;
    std::vector<Entry> tests;
    std::size_t index = 0;
    QJsonArray entries;
    QString error;
    // The kind of the test whose error ended the scan.
    Test errorTest = Test::NoTest;
    // Counts the scans, so that the end deferred for one cannot end a later one.
    std::uint64_t scanNumber = 0;
    std::chrono::steady_clock::time_point scanStart;
    std::chrono::steady_clock::time_point testStart;
};

} // namespace quorvel
