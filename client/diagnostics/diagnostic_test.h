#pragma once

#include "client/app/step_timer.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QHostInfo;

namespace quorvel {

// The base of the timed network tests. A test is started once and ends exactly once, by emitting
// finished with its result or with none; the first error ends it. The base keeps the deadline,
// the host lookups that must not outlive the run and the step run shortly before the deadline.
class DiagnosticTest : public QObject {
    Q_OBJECT

public:
    // What a finished test hands out; its users only turn it into JSON. Each test keeps its
    // result under its own type and destroys it itself, so nobody deletes through this base.
    struct Result {
        [[nodiscard]] virtual QJsonObject toJson() const = 0;

    protected:
        Result() = default;
        Result(const Result&) = default;
        Result& operator=(const Result&) = default;
        ~Result() = default;
    };

    // Where a test's deadline and pacing run: the event loop's timers and a steady clock, or a
    // time of the caller's own. Precise timers, so that the last second before the deadline, in
    // which the tests only wait for answers, is a whole second.
    struct Clock {
        StepTimerFactory timers = make_precise_qt_step_timer;
        std::function<std::chrono::milliseconds()> now = steady_now;

        [[nodiscard]] static std::chrono::milliseconds steady_now();
    };

    explicit DiagnosticTest(QObject* parent = nullptr);
    ~DiagnosticTest() override;

    // Only before start; 0 or less means the test runs until it ends itself or is stopped.
    void setDuration(int ms);
    [[nodiscard]] int duration() const noexcept { return durationMs; }
    [[nodiscard]] bool isDone() const noexcept { return done; }
    // Only before start.
    void setClock(Clock clock);
    [[nodiscard]] const Clock& clock() const noexcept { return timing; }

public slots:
    void start();
    // Ends the test with its result, unless an error came first. Also what the deadline calls.
    void stop();

signals:
    void errorOccurred(QString error);
    // The result stays the test's own and lives as long as the test.
    void finished(quorvel::DiagnosticTest::Result* result = nullptr);

protected:
    virtual void onStart() = 0;
    virtual void onStop() {}
    // Asked by stop; may emit errorOccurred instead and return null.
    virtual Result* result() = 0;

    // Calls onResolved with the host's address on the test's thread unless the test ends first:
    // a literal address on the next event-loop turn, a name once the system's resolver answered
    // (its first IPv4 address, else its last IPv6 one). A failed lookup ends the test when fatal.
    void resolveHost(const QString& host, std::function<void(const QHostAddress&)> onResolved, bool fatal);
    // Runs step once, marginMs before the deadline, or on the next turn when less is left.
    void runBeforeDeadline(int marginMs, std::function<void()> step);

private:
    struct PendingLookup {
        int id;
        bool fatal;
        bool operator==(const PendingLookup&) const = default;
    };

    void abortLookups(bool reportTimeout);
    void onLookedUp(const QString& host, const QHostInfo& info, bool fatal,
                    const std::function<void(const QHostAddress&)>& onResolved);

    bool started = false;
    bool done = false;
    bool failed = false;
    int durationMs = 0;
    Clock timing;
    std::unique_ptr<StepTimer> deadlineTimer;
    std::chrono::milliseconds startedAt{0};
    // The steps waiting for their turn before the deadline.
    std::vector<std::unique_ptr<StepTimer>> deadlineSteps;
    std::vector<PendingLookup> pendingLookups;
};

// The address a test uses from a lookup's answer: the first IPv4 one, else the last IPv6 one;
// null when there is neither.
[[nodiscard]] QHostAddress choose_lookup_address(const QList<QHostAddress>& addresses);

} // namespace quorvel
