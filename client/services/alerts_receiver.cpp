#include "client/services/alerts_receiver.h"

#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"

#include <limits>

namespace quorvel {

void AlertsReceiver::on_alert_received(std::int64_t created_at, const char* content, std::uint64_t length) {
    if (content == nullptr || length > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max())) {
        return;
    }
    QString text = QString::fromUtf8(content, static_cast<qsizetype>(length));
    post_to_gui_thread(QuorvelApp::instance(),
                       [created_at, text = std::move(text)] { evaluate(created_at, text); });
}

void AlertsReceiver::evaluate(std::int64_t created_at, const QString& text) {
    (void)text;
    log_debug_fmt(log_format("Alert received, created at %1%") % created_at);
}

} // namespace quorvel
