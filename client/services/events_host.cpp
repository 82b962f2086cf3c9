#include "client/services/events_host.h"

#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"

#include <QUrl>

namespace quorvel {

std::optional<QString> accepted_events_host(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (const QChar c : text) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                             (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u':' || c == u'[' ||
                             c == u']';
        if (!allowed) {
            return std::nullopt;
        }
    }
    const QUrl url(QStringLiteral("https://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.port() == 0) {
        return std::nullopt;
    }
    // What the URL made of the text must be the text itself: "host:", a port out of range or
    // with leading zeros, and percent escapes do not come back unchanged.
    if (url.authority(QUrl::FullyEncoded).compare(text, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    return text;
}

std::optional<QString> events_host_override(const char* tag) {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr || app->options().eventservice.empty()) {
        return std::nullopt;
    }
    const QString given = QString::fromStdString(app->options().eventservice);
    auto accepted = accepted_events_host(given);
    if (!accepted) {
        log_warning_fmt(log_format("%1% Ignoring the option eventservice \"%2%\": it must be host[:port]") %
                        tag % given.toStdString());
    }
    return accepted;
}

} // namespace quorvel
