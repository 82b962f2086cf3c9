#include "client/app/notifications.h"

#include "client/app/log_format.h"

namespace quorvel {

DialogCallback* show_error(const QString& title, const QString& message) {
    if (logging_enabled()) {
        log_error_fmt(log_format("Error: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, dialog_severity::error, {}, {}, false, {});
}

DialogCallback* show_info(const QString& title, const QString& message) {
    if (logging_enabled()) {
        log_info_fmt(log_format("Info: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, dialog_severity::info, {}, {}, false, {});
}

void show_notification(const QString& title, const QString& message, DialogSeverity severity) {
    const QString severity_text = dialog_severity_name(severity);
    if (logging_enabled()) {
        log_info_fmt(log_format("Notification [%1%]: %2% - %3%") % severity_text.toStdString() %
                     title.toStdString() % message.toStdString());
    }
    emit ErrorInterface::instance()->displayNotification(title, message, severity_text);
}

} // namespace quorvel
