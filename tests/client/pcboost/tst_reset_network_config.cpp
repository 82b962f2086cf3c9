/*
 * Tests that ResetNetworkConfig runs its thirteen commands one after another. A fake runner stores
 * each command and its finish callback in the fixture's vectors, and the test plays the operating
 * system by calling those callbacks with an exit code. Signal spies then show which steps were
 * announced and whether the sequence ended in success or error.
 */
#include "client/pcboost/reset_network_config.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using quorvel::NetworkResetCommand;
using quorvel::NetworkResetRunner;
using quorvel::ResetNetworkConfig;

namespace {

// Starts nothing: the test ends each command, or a command ended earlier reports late.
struct Runner final : NetworkResetRunner {
    std::vector<NetworkResetCommand>* started;
    std::vector<Finished>* finishers;
    Runner(std::vector<NetworkResetCommand>* started, std::vector<Finished>* finishers)
        : started(started)
        , finishers(finishers) {}
    void start(const NetworkResetCommand& command, Finished finished) override {
        started->push_back(command);
        finishers->push_back(std::move(finished));
    }
    void kill() override {}
};

struct ResetNetworkConfigFixture {
    std::vector<NetworkResetCommand> started;
    std::vector<NetworkResetRunner::Finished> finishers;
    // The runner holds pointers to the two vectors above, so they have to be declared before it:
    // members are built in order and destroyed in reverse.
    ResetNetworkConfig reset{std::make_unique<Runner>(&started, &finishers)};
    QSignalSpy steps{&reset, &ResetNetworkConfig::step_changed};
    QSignalSpy success{&reset, &ResetNetworkConfig::success};
    QSignalSpy error{&reset, &ResetNetworkConfig::error};

    void finishLast(int exit_code, bool normal_exit = true) { finishers.back()(exit_code, normal_exit); }
};

} // namespace

class TestResetNetworkConfig : public QObject {
    Q_OBJECT

private slots:
    void fullRunThenAgain() {
        ResetNetworkConfigFixture fixture;
        fixture.reset.start();
        // A start during a running sequence is ignored, so one command has been recorded, not two.
        fixture.reset.start();
        QCOMPARE(fixture.started.size(), 1U);
        while (fixture.success.isEmpty()) {
            // Tools that warn with a positive code do not stop the sequence.
            fixture.finishLast(fixture.started.size() == 3 ? 1 : 0);
        }
        QCOMPARE(fixture.started.size(), 13U);
        QCOMPARE(fixture.steps.count(), 13);
        QCOMPARE(fixture.steps.at(12).at(0).toInt(), 12);
        QCOMPARE(fixture.started.at(3).program, QStringLiteral("netsh"));
        QCOMPARE(fixture.started.at(3).arguments,
                 (QStringList{QStringLiteral("winsock"), QStringLiteral("reset")}));
        // After a finished run the object can be used again: the next start begins at step 0, and
        // its first command is the fourteenth recorded.
        fixture.reset.stop();
        fixture.reset.start();
        QCOMPARE(fixture.started.size(), 14U);
        QCOMPARE(fixture.steps.last().at(0).toInt(), 0);
    }

    void failureNamesTheCommand_data() {
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<bool>("normal_exit");
        QTest::newRow("crash") << 0 << false;
        QTest::newRow("negative code") << -1 << true;
    }
    void failureNamesTheCommand() {
        QFETCH(int, exit_code);
        QFETCH(bool, normal_exit);
        ResetNetworkConfigFixture fixture;
        fixture.reset.start();
        // Five good ends bring up the sixth command. Its step index is 5, but the error message
        // counts from one and says #6.
        for (int i = 0; i < 5; ++i) {
            fixture.finishLast(0);
        }
        fixture.finishLast(exit_code, normal_exit);
        QCOMPARE(fixture.error.count(), 1);
        QCOMPARE(fixture.error.at(0).at(0).toString(), QStringLiteral("command #6 failed"));
        QCOMPARE(fixture.started.size(), 6U);
        QCOMPARE(fixture.success.count(), 0);
    }

    // A killed command that reports after a new sequence started is not taken for its step.
    void stopSilencesTheSequence() {
        ResetNetworkConfigFixture fixture;
        fixture.reset.start();
        fixture.finishLast(0);
        fixture.reset.stop();
        fixture.finishLast(0, false);
        QCOMPARE(fixture.error.count() + fixture.success.count(), 0);
        QCOMPARE(fixture.started.size(), 2U);

        fixture.reset.start();
        // Entry 1 is the callback of the command stopped above. Its abnormal end would raise an
        // error if it were credited to the new sequence, whose first command is entry 2.
        fixture.finishers.at(1)(0, false);
        QCOMPARE(fixture.error.count(), 0);
        QCOMPARE(fixture.started.size(), 3U);
    }

    // This system's runner starts no tool: the steps run through to the end.
    void inertRunnerCompletes() {
        ResetNetworkConfig reset(quorvel::make_inert_network_reset_runner());
        QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
        QSignalSpy success(&reset, &ResetNetworkConfig::success);
        reset.start();
        // Waits with the event loop running, so the test holds whether the runner reports at once
        // or through queued events.
        QTRY_COMPARE(success.count(), 1);
        QCOMPARE(steps.count(), 13);
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestResetNetworkConfig)
#include "tst_reset_network_config.moc"
