/*
 * Receives alerts from the library, keeps them until the main screen has been shown, and runs
 * their scripts one after another. on_alert_received copies the text and posts it to the GUI
 * thread, where deliver either hands it to a ready receiver or adds it to a waiting list shared by
 * all receivers. handleAlert drops what is not newer than the last alert and queues the rest, and
 * evaluateNext starts one evaluator at a time. Each result ends in showResult, and the evaluator's
 * finished signal starts the next script.
 */
#include "client/services/alerts_receiver.h"

#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/language.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/alert_evaluator.h"
#include "client/services/alert_script_location.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/webservice/server_events.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <limits>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

struct PendingAlert {
    // Unix seconds, as handleAlert expects.
    std::int64_t created_at = 0;
    QString text;
};

// Alerts that came while no receiver was ready, in arrival order. GUI thread only.
std::vector<PendingAlert>& pending_alerts() {
    // Static to the function and not a member, so waiting alerts outlive a receiver and can arrive
    // before one exists.
    static std::vector<PendingAlert> alerts;
    return alerts;
}

// The user object's properties in the order the script sees them.
QJsonArray user_properties(const Account& account) {
    const QuorvelApp* app = QuorvelApp::instance();
    const DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    const auto pair = [](const char* name, const QJsonValue& value) {
        return QJsonArray{QString::fromLatin1(name), value};
    };
    // Without an application or its storage the default language stands in, so the script finds
    // client_language defined in either case.
    return {pair("email", account.email), pair("id", account.id), pair("region", account.region),
            pair("country_code", account.country_code), pair("city", account.city), pair("asn", account.asn),
            pair("isp", account.isp),
            pair("client_language",
                 storage != nullptr ? storage->currentLanguage().code : default_language().code),
            // The account carries no ISP contract of its own.
            pair("has_isp_contract", false)};
}

} // namespace

AlertsReceiver::AlertsReceiver(std::shared_ptr<libquorvel::API> api_, QObject* parent,
                               MarkAsRead mark_as_read)
    : QObject(parent)
    , api(std::move(api_))
    , markAsRead(std::move(mark_as_read))
    , evaluatorProgram(alert_script_program_path(QCoreApplication::applicationDirPath())) {
    // Without an application object nothing is connected, and the receiver stays unready until
    // onMainScreenShown is called directly.
    if (QuorvelApp* app = QuorvelApp::instance()) {
        connect(app, &QuorvelApp::mainScreenShown, this, &AlertsReceiver::onMainScreenShown);
    }
}

void AlertsReceiver::on_alert_received(std::int64_t created_at, const char* content, std::uint64_t length) {
    if (content == nullptr || length > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max())) {
        return;
    }
    // Decoded into a string of its own before posting, so the posted work does not depend on the
    // caller's buffer.
    QString text = QString::fromUtf8(content, static_cast<qsizetype>(length));
    post_to_gui_thread(QuorvelApp::instance(), [created_at, text = std::move(text)] {
        // The receiver is looked up when the posted work runs, not when the alert arrives, since
        // it may have come or gone in between.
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
    // Taken before the waiting alerts run, so the time reported is that of the last alert handled
    // earlier, not of those below.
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
    // Equal times count as already handled: after an alert at 100, another at 100 is dropped and
    // one at 101 is taken. The time advances before the script runs, so an alert whose script
    // fails is not tried again.
    if (!lastAlertTime.isNull() && time <= lastAlertTime) {
        log_debug_fmt(log_format("Ignore alert due to timestamp: (%1%)") % time.toString().toStdString());
        return;
    }
    lastAlertTime = time;
    log_debug_fmt(log_format("Received new alert (%1%)") % time.toString().toStdString());
    scripts.push_back(text);
    evaluateNext();
}

void AlertsReceiver::evaluateNext() {
    // Goes round again only for scripts that were skipped; once an evaluator is set the loop ends,
    // and its finished handler resumes the queue.
    while (evaluator == nullptr && !scripts.empty()) {
        QString text = std::move(scripts.front());
        scripts.pop_front();
        const QuorvelApp* app = QuorvelApp::instance();
        const std::shared_ptr<Account> account = app != nullptr ? app->account() : nullptr;
        if (!account) {
            continue;
        }
        // Counted in UTF-8 bytes, not in QString's 16-bit units: 40,000 letters "é" are 80,000
        // bytes and exceed the 65,536 allowed.
        if (text.toUtf8().size() > longest_script) {
            showResult({QStringLiteral("Script of %1 bytes refused").arg(text.toUtf8().size()), {}, {}});
            continue;
        }
        evaluator = new AlertEvaluator(evaluatorProgram, this);
        connect(evaluator, &AlertEvaluator::finished, this, [this](const Evaluation& result) {
            // Deleted later because this handler runs inside the evaluator's own signal. The
            // pointer is cleared before evaluateNext, whose loop would otherwise see a running
            // script and stop.
            evaluator->deleteLater();
            evaluator = nullptr;
            showResult(result);
            evaluateNext();
        });
        evaluator->start({text, user_properties(*account), runLimit});
    }
}

void AlertsReceiver::showResult(const Evaluation& result) {
    if (!result.error.isEmpty()) {
        log_error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
        return;
    }
    log_debug(QStringLiteral("alert: %1 - %2").arg(result.title, result.content).toStdString());
    // A script that sets no content shows nothing, even if it set a title.
    if (!result.content.isEmpty()) {
        emit ErrorInterface::instance()->displayToast(result.title, result.content, QStringLiteral("info"));
    }
}

} // namespace quorvel

#include "moc_alerts_receiver.cpp"
