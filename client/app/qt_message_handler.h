#pragma once

#include <QStringList>
#include <QtGlobal>

namespace quorvel {

// Feeds Qt's and QML's messages into the client log as "file:line function: text", after the
// handler that was there before (so Qt's own output still happens). Debug messages only reach
// that previous handler. Until the root component has loaded, warnings are also collected for
// the report of a failed load.
void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Installs qt_message_handler, keeping the previous handler. Call once, before the views exist.
void install_qt_message_handler();

// The warnings collected so far, each as "function: text".
[[nodiscard]] QStringList startup_warnings();

// Ends the collection of warnings: later ones are never collected.
void mark_root_loaded() noexcept;

} // namespace quorvel
