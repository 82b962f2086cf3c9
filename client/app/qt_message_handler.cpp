#include "client/app/qt_message_handler.h"

#include "client/app/log.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace quorvel {

namespace {

// The marker Qt emits before the reasons of a failed load: the reasons are what the report needs.
const QString load_failure_marker = QStringLiteral("QQmlApplicationEngine failed to load component");

std::atomic<QtMessageHandler> previous_handler{nullptr};
std::atomic<bool> root_loaded{false};

// Other threads may warn while the root component loads.
std::mutex warnings_lock;
QStringList& warnings() {
    static QStringList list;
    return list;
}

std::optional<LogLevel> level_of(QtMsgType type) {
    switch (type) {
    case QtWarningMsg:
        return LogLevel::warning;
    case QtCriticalMsg:
    case QtFatalMsg:
        return LogLevel::error;
    case QtInfoMsg:
        return LogLevel::info;
    case QtDebugMsg:
        break;
    }
    return std::nullopt;
}

QString text_or_empty(const char* text) {
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

} // namespace

void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::optional<LogLevel> level = level_of(type);
    if (const QtMessageHandler previous = previous_handler.load()) {
        previous(type, context, message);
    }
    // Qt gives a handler no way to fail: a message that cannot be built is dropped.
    try {
        if (level && logging_enabled()) {
            log_write(*level, QStringLiteral("%1:%2 %3: %4")
                                  .arg(text_or_empty(context.file), QString::number(context.line),
                                       text_or_empty(context.function), message)
                                  .toStdString());
        }
        if (type == QtWarningMsg && !root_loaded.load() && message != load_failure_marker) {
            const std::scoped_lock guard(warnings_lock);
            warnings().append(QStringLiteral("%1: %2").arg(text_or_empty(context.function), message));
        }
    } catch (...) {
    }
}

void install_qt_message_handler() {
    // A second install must not make the handler its own predecessor.
    if (const QtMessageHandler previous = qInstallMessageHandler(qt_message_handler);
        previous != qt_message_handler) {
        previous_handler.store(previous);
    }
}

QStringList startup_warnings() {
    const std::scoped_lock guard(warnings_lock);
    return warnings();
}

void mark_root_loaded() noexcept {
    root_loaded.store(true);
}

} // namespace quorvel
