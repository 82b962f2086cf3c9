#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

class QMessageLogContext;
class QString;

namespace quorvel {

// Throws std::runtime_error, one line naming DISPLAY and WAYLAND_DISPLAY, when the environment
// names no display for the window (no platform chosen with QT_QPA_PLATFORM and neither variable
// set, as at a text console or over ssh without forwarding), or when none of the display servers
// Qt would try accepts a connection. Called before the program makes any file, so that a start it
// refuses leaves nothing behind.
void require_display();

// Held while the application object is made, which is when Qt opens the display: a display that
// answered `require_display` but that Qt cannot use after all ends the process with status 1 and one line
// that says so, where Qt would abort. Qt's other messages meanwhile are held and handed on, in order, when
// the watch ends. One at a time, on the GUI thread.
class DisplayConnectionWatch {
public:
    DisplayConnectionWatch();
    ~DisplayConnectionWatch();
    DisplayConnectionWatch(const DisplayConnectionWatch&) = delete;
    DisplayConnectionWatch& operator=(const DisplayConnectionWatch&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous = nullptr;
};

} // namespace quorvel
