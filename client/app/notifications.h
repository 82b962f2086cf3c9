#pragma once

#include "client/app/error_interface.h"

#include <QString>

namespace quorvel {

// A dialog with a matching log line; the callback follows what the user does. GUI thread.
DialogCallback* show_error(const QString& title, const QString& message);
DialogCallback* show_info(const QString& title, const QString& message);
// With two buttons; the right one is the positive answer and has the focus.
DialogCallback* show_info(const QString& title, const QString& message, const QString& left_button,
                          const QString& right_button);
// A notification with a matching log line. GUI thread.
void show_notification(const QString& title, const QString& message, DialogSeverity severity);

} // namespace quorvel
