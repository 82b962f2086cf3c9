/*
 * Checks how the network reset runs on Linux, from the steps it announces to the command lines it
 * starts. ResetNetworkConfig works through its steps with a runner made from a LinuxNetworkReset,
 * whose tools can be replaced. One test adds a fake process layer that notes the commands, the
 * other keeps the real layer and gives it a tool that fails. Results arrive through the event
 * loop, so both wait with QTRY_COMPARE after start().
 */
#include "client/pcboost/linux_network_reset.h"
#include "tests/client/app/test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace std::chrono_literals;
using quorvel::DnsCacheFlushResult;
using quorvel::LinuxNetworkReset;
using quorvel::LogLevel;
using quorvel::NetworkResetRunner;
using quorvel::ResetNetworkConfig;

namespace {

// Starts nothing: records the command line and reports a clean exit from the event loop.
struct RecordedTools final : quorvel::ResetToolProcess {
    // Belongs to the test, which declares the list before the runner so that it outlives this
    // pointer.
    QStringList* lines;
    explicit RecordedTools(QStringList* started) : lines(started) {}
    void start(const QString& program, const QStringList& arguments, std::chrono::milliseconds,
               NetworkResetRunner::Finished finished) override {
        lines->append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        // Reported from the event loop and not inside start(), so the caller is not re-entered
        // before start() has returned.
        QTimer::singleShot(0, [finished = std::move(finished)] { finished(0, true); });
    }
    void kill() override {}
};

// Replaces what would touch the machine: the check for NetworkManager and the DNS flush give fixed
// answers. The time limit keeps its default unless the test sets it.
LinuxNetworkReset tools(bool network_manager, const QString& nmcli = QStringLiteral("/usr/bin/nmcli")) {
    LinuxNetworkReset reset;
    reset.nmcli = nmcli;
    reset.network_manager_running = [network_manager] { return network_manager; };
    reset.flush_dns = [] { return DnsCacheFlushResult{DnsCacheFlushResult::Status::flushed, {}}; };
    return reset;
}

std::size_t no_effect_lines(const client_test::CapturedLog& log) {
    std::size_t count = 0;
    for (const std::string& text : log.texts(LogLevel::info)) {
        count += text.ends_with(" has no effect on this platform") ? 1 : 0;
    }
    return count;
}

} // namespace

class TestLinuxNetworkReset : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    // Release and renew switch NetworkManager's networking when it runs; the DNS step flushes the
    // resolver's cache; every other step only says it has no effect here, and all thirteen run.
    void stepsMapToThisSystemsTools_data() {
        QTest::addColumn<bool>("network_manager");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<int>("no_effect");
        QTest::newRow("NetworkManager runs")
            << true << QStringList{"/usr/bin/nmcli networking off", "/usr/bin/nmcli networking on"} << 10;
        // Of the 13 steps one flushes DNS and two use nmcli, which leaves 10 without effect;
        // without NetworkManager those two join them, making 12.
        QTest::newRow("no NetworkManager") << false << QStringList{} << 12;
    }
    void stepsMapToThisSystemsTools() {
        QFETCH(bool, network_manager);
        QFETCH(QStringList, started);
        QFETCH(int, no_effect);
        QStringList lines;
        ResetNetworkConfig reset(quorvel::make_linux_network_reset_runner(
            tools(network_manager), std::make_unique<RecordedTools>(&lines)));
        QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
        QSignalSpy success(&reset, &ResetNetworkConfig::success);
        reset.start();
        QTRY_COMPARE(success.count(), 1);
        QCOMPARE(steps.count(), 13);
        QCOMPARE(lines, started);
        QCOMPARE(no_effect_lines(*log), static_cast<std::size_t>(no_effect));
        const auto infos = log->texts(LogLevel::info);
        QCOMPARE(std::count(infos.begin(), infos.end(), "[ResetNetworkConfig] DNS cache flushed"), 1);
    }

    // The real process layer, pointed at tools of the test's own: one missing, one that hangs.
    void aToolThatFailsOrHangsFailsItsStep_data() {
        QTest::addColumn<bool>("hangs");
        QTest::newRow("missing tool") << false;
        QTest::newRow("over the limit") << true;
    }
    void aToolThatFailsOrHangsFailsItsStep() {
        QFETCH(bool, hangs);
        QTemporaryDir dir;
        const QString tool = dir.filePath(QStringLiteral("nmcli"));
        if (hangs) {
            QFile script(tool);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // exec puts sleep in the shell's place, so ending the started process ends the sleep
            // too and leaves no child behind. 600 seconds lies far beyond the test's wait, so only
            // the limit can fail the step in time.
            script.write("#!/bin/sh\nexec /bin/sleep 600\n");
            // Closed before it is run, because Linux refuses to execute a file that is still open
            // for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        LinuxNetworkReset reset_tools = tools(true, tool);
        reset_tools.limit = 50ms;
        ResetNetworkConfig reset(quorvel::make_linux_network_reset_runner(reset_tools));
        QSignalSpy error(&reset, &ResetNetworkConfig::error);
        QSignalSpy success(&reset, &ResetNetworkConfig::success);
        reset.start();
        QTRY_COMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("command #1 failed"));
        // One failed command ends the whole reset: no success follows and it no longer counts as
        // running.
        QCOMPARE(success.count(), 0);
        QVERIFY(!reset.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestLinuxNetworkReset)
#include "tst_linux_network_reset.moc"
