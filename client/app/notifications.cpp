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
    return show_info(title, message, {}, {});
}

DialogCallback* show_info(const QString& title, const QString& message, const QString& left_button,
                          const QString& right_button) {
    if (logging_enabled()) {
        log_info_fmt(log_format("Info: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, dialog_severity::info, left_button,
                                                  right_button, false, {});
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
