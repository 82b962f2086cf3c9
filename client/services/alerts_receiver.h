#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace libquorvel {
class API;
}

namespace quorvel {

// The service's alerts of one session. An alert is a small script with its creation time: run
// in an engine of its own that sees only a description of the user, it fills in a title and a
// text, which the views show as an informational toast. Alerts are handled in arrival order,
// once each: one not newer than the last one handled is ignored. Until the main screen has shown
// they wait, and the library is told which alert was handled last. GUI thread, but for the
// library's notification.
class AlertsReceiver : public QObject {
    Q_OBJECT

public:
    struct Evaluation {
        QString error;
        QString content;
        QString title;
    };

    // Scripts come from the network and run on the GUI thread: a longer one is refused, and one
    // that runs longer is interrupted.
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
    void handleAlert(const QString& text, std::int64_t created_at);
    // Runs one script against the logged-in account; empty texts without one.
    [[nodiscard]] static Evaluation evaluateAlert(const QString& text,
                                                  std::chrono::milliseconds limit = longest_run);

    [[nodiscard]] bool isReady() const noexcept { return ready; }

private:
    std::shared_ptr<libquorvel::API> api;
    MarkAsRead markAsRead;
    QDateTime lastAlertTime;
    bool ready = false;
};

} // namespace quorvel
