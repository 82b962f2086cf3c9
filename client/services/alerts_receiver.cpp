#include "client/services/alerts_receiver.h"

#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/language.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/webservice/server_events.h"

#include <QJSEngine>
#include <QJSValue>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

struct PendingAlert {
    std::int64_t created_at = 0;
    QString text;
};

// Alerts that came while no receiver was ready, in arrival order. GUI thread only.
std::vector<PendingAlert>& pending_alerts() {
    static std::vector<PendingAlert> alerts;
    return alerts;
}

// Interrupts the engine's script once the limit has passed, unless it is dismissed first.
class ScriptWatchdog {
public:
    ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit)
        : thread([this, &engine, limit] {
            std::unique_lock lock(mutex);
            if (!wake.wait_for(lock, limit, [this] { return done; })) {
                engine.setInterrupted(true);
            }
        }) {}
    ~ScriptWatchdog() {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;
};

QJSValue user_object(QJSEngine& engine, const Account& account) {
    QJSValue user = engine.newObject();
    user.setProperty(QStringLiteral("email"), account.email);
    user.setProperty(QStringLiteral("id"), account.id);
    user.setProperty(QStringLiteral("region"), account.region);
    user.setProperty(QStringLiteral("country_code"), account.country_code);
    user.setProperty(QStringLiteral("city"), account.city);
    user.setProperty(QStringLiteral("asn"), account.asn);
    user.setProperty(QStringLiteral("isp"), account.isp);
    const QuorvelApp* app = QuorvelApp::instance();
    const DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    user.setProperty(QStringLiteral("client_language"),
                     storage != nullptr ? storage->currentLanguage().code : default_language().code);
    // The account carries no ISP contract of its own.
    user.setProperty(QStringLiteral("has_isp_contract"), false);
    return user;
}

QString text_of(const QJSValue& value) {
    return value.isUndefined() ? QString() : value.toString();
}

} // namespace

AlertsReceiver::AlertsReceiver(std::shared_ptr<libquorvel::API> api_, QObject* parent,
                               MarkAsRead mark_as_read)
    : QObject(parent)
    , api(std::move(api_))
    , markAsRead(std::move(mark_as_read)) {
    if (QuorvelApp* app = QuorvelApp::instance()) {
        connect(app, &QuorvelApp::mainScreenShown, this, &AlertsReceiver::onMainScreenShown);
    }
}

void AlertsReceiver::on_alert_received(std::int64_t created_at, const char* content, std::uint64_t length) {
    if (content == nullptr || length > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max())) {
        return;
    }
    QString text = QString::fromUtf8(content, static_cast<qsizetype>(length));
    post_to_gui_thread(QuorvelApp::instance(), [created_at, text = std::move(text)] {
        const QuorvelApp* app = QuorvelApp::instance();
        deliver(app != nullptr ? app->alertsReceiver() : nullptr, created_at, text);
    });
}

void AlertsReceiver::deliver(AlertsReceiver* receiver, std::int64_t created_at, const QString& text) {
    if (receiver != nullptr && receiver->ready) {
        receiver->handleAlert(text, created_at);
    } else {
        pending_alerts().push_back({created_at, text});
    }
}

void AlertsReceiver::dropPending() {
    pending_alerts().clear();
}

std::size_t AlertsReceiver::pendingCount() {
    return pending_alerts().size();
}

void AlertsReceiver::onMainScreenShown() {
    const std::int64_t last = lastAlertTime.isNull() ? 0 : lastAlertTime.toSecsSinceEpoch();
    if (markAsRead) {
        markAsRead(last);
    } else if (api) {
        (void)quorvel_webservice_mark_alert_as_read(api.get(), last);
    }
    // Taken first: an alert handled here must not see itself still waiting.
    std::vector<PendingAlert> waiting = std::exchange(pending_alerts(), {});
    for (const PendingAlert& alert : waiting) {
        handleAlert(alert.text, alert.created_at);
    }
    ready = true;
}

void AlertsReceiver::handleAlert(const QString& text, std::int64_t created_at) {
    if (text.isEmpty()) {
        return;
    }
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(created_at * 1000);
    if (!lastAlertTime.isNull() && time <= lastAlertTime) {
        log_debug_fmt(log_format("Ignore alert due to timestamp: (%1%)") % time.toString().toStdString());
        return;
    }
    lastAlertTime = time;
    log_debug_fmt(log_format("Received new alert (%1%)") % time.toString().toStdString());
    const Evaluation result = evaluateAlert(text);
    if (!result.error.isEmpty()) {
        log_error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
    } else if (!result.content.isEmpty()) {
        emit ErrorInterface::instance()->displayToast(result.title, result.content, QStringLiteral("info"));
    }
}

AlertsReceiver::Evaluation AlertsReceiver::evaluateAlert(const QString& text,
                                                         std::chrono::milliseconds limit) {
    const QuorvelApp* app = QuorvelApp::instance();
    const std::shared_ptr<Account> account = app != nullptr ? app->account() : nullptr;
    if (!account) {
        return {};
    }
    if (text.toUtf8().size() > longest_script) {
        return {QStringLiteral("Script of %1 bytes refused").arg(text.toUtf8().size()), {}, {}};
    }
    // A fresh engine without extensions: the script reaches nothing but these two objects.
    QJSEngine engine;
    QJSValue alert = engine.newObject();
    engine.globalObject().setProperty(QStringLiteral("user"), user_object(engine, *account));
    engine.globalObject().setProperty(QStringLiteral("alert"), alert);
    const ScriptWatchdog watchdog(engine, limit);
    const QJSValue result = engine.evaluate(text, QString(), 1);
    if (result.isError()) {
        return {QStringLiteral("Line %1: %2)")
                    .arg(result.property(QStringLiteral("lineNumber")).toInt())
                    .arg(result.toString()),
                {},
                {}};
    }
    if (result.isCallable()) {
        const QJSValue called = result.call();
        if (called.isError()) {
            return {QStringLiteral("Bad call result: ") + called.toString(), {}, {}};
        }
    }
    Evaluation evaluation{{},
                          text_of(alert.property(QStringLiteral("content"))),
                          text_of(alert.property(QStringLiteral("title")))};
    log_debug(QStringLiteral("alert: %1 - %2").arg(evaluation.title, evaluation.content).toStdString());
    return evaluation;
}

} // namespace quorvel
