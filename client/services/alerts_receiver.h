#pragma once

#include "client/services/alert_script.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace libquorvel {
class API;
}

namespace quorvel {

class AlertEvaluator;

// The service's alerts of one session. An alert is a small script with its creation time: run
// in an engine of its own that sees only a description of the user, it fills in a title and a
// text, which the views show as an informational toast. Alerts are handled in arrival order,
// once each: one not newer than the last one handled is ignored. Until the main screen has shown
// they wait, and the library is told which alert was handled last. The scripts run one at a
// time in the alert-script program (AlertEvaluator), never on the GUI thread, so their results
// come later. GUI thread, but for the library's notification.
class AlertsReceiver : public QObject {
    Q_OBJECT

public:
    using Evaluation = AlertEvaluation;

    // Scripts come from the network: a longer one is refused, one that runs longer is stopped,
    // and one that takes more than alert_script_memory ends with an error.
    static constexpr qsizetype longest_script = 64 * 1024;
    static constexpr std::chrono::milliseconds longest_run{2000};

    // Tells the library the creation time of the last alert handled (Unix seconds, 0 for none).
    using MarkAsRead = std::function<void(std::int64_t created_at)>;

    // Without `mark_as_read` the library of `api` is told; without either, nobody.
    AlertsReceiver(std::shared_ptr<libquorvel::API> api, QObject* parent, MarkAsRead mark_as_read = {});

    // The library's alert notification; runs on the I/O thread and only posts. `content` holds
    // `length` bytes of UTF-8.
    static void on_alert_received(std::int64_t created_at, const char* content, std::uint64_t length);
    // Hands an alert to `receiver` when it is ready, else keeps it until a receiver's main screen.
    static void deliver(AlertsReceiver* receiver, std::int64_t created_at, const QString& text);
    // Forgets the alerts still waiting, so that none runs with the next user's data.
    static void dropPending();
    [[nodiscard]] static std::size_t pendingCount();

    void onMainScreenShown();
    // Takes the alert's time at once; its script runs after those before it, against the
    // account logged in by then (nothing is shown without one).
    void handleAlert(const QString& text, std::int64_t created_at);

    [[nodiscard]] bool isReady() const noexcept { return ready; }
    // While a script runs or waits for its turn.
    [[nodiscard]] bool isEvaluating() const noexcept { return evaluator != nullptr || !scripts.empty(); }

    // Tests shorten the time a script may run.
    void setRunLimit(std::chrono::milliseconds limit) noexcept { runLimit = limit; }

private:
    void evaluateNext();
    void showResult(const Evaluation& result);

    std::shared_ptr<libquorvel::API> api;
    MarkAsRead markAsRead;
    QDateTime lastAlertTime;
    bool ready = false;
    std::deque<QString> scripts;
    AlertEvaluator* evaluator = nullptr;
    // The alert-script program of the running program's installation or build tree.
    QString evaluatorProgram;
    std::chrono::milliseconds runLimit = longest_run;
};

} // namespace quorvel
