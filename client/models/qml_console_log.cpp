#include "client/models/qml_console_log.h"

#include "client/app/quorvel_app.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {

void QmlConsoleLog::addFilter(const std::string& tag) {
    if (started.load(std::memory_order_acquire)) {
        throw std::logic_error("Filters cannot be set after log starts");
    }
    filters.push_back(tag);
}

void QmlConsoleLog::write(LogLevel level, const std::string& text) {
    started.store(true, std::memory_order_release);
    const bool kept =
        filters.empty() || std::any_of(filters.begin(), filters.end(), [&text](const std::string& tag) {
            return text.find(tag) != std::string::npos;
        });
    QuorvelApp* app = QuorvelApp::instance();
    if (!kept || app == nullptr) {
        return;
    }
    const char* colour = level == LogLevel::error ? "red" : level == LogLevel::warning ? "orange" : "";
    // Lines carry text from the service (remote configuration, banner addresses): escaped, so
    // that the window shows markup in them as text instead of interpreting it. The text goes in
    // last so that percent signs inside it come out unchanged.
    const QString line = QStringLiteral("<font color='%1'>[%2] ")
                             .arg(QLatin1String(colour), QLatin1String(log_level_name(level))) +
                         QString::fromUtf8(text).toHtmlEscaped() + QStringLiteral("</font>");
    emit app->newLogLine(line);
}

} // namespace quorvel
