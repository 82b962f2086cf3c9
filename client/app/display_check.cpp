#include "client/app/display_check.h"

#include "platform/display_probe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quorvel {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The messages of the one watch alive, which Qt's handler (a plain function) reaches.
std::vector<HeldMessage>* held = nullptr;

QString shown_variable(const char* name) {
    return qEnvironmentVariableIsEmpty(name)
               ? QStringLiteral("%1 unset").arg(QLatin1String(name))
               : QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
}

QString cannot_open(const QString& why) {
    return QStringLiteral("cannot open the display (%1, %2): %3")
        .arg(shown_variable("DISPLAY"), shown_variable("WAYLAND_DISPLAY"), why);
}

// Why the display of one of Qt's platforms cannot be reached; empty when it can, or when the
// platform needs no display server (offscreen, minimal, a frame buffer).
std::string refusal_of(const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            return "DISPLAY is unset";
        }
        const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
        // Xlib says nothing of why; the name is what the user can check.
        return platform::x11_display_answers(display)
                   ? std::string()
                   : "no X server accepts a connection at \"" + display + "\"";
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Qt's own default socket name, in the runtime folder unless the name is a path.
        const std::string name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                     ? std::string("wayland-0")
                                     : qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
        std::string path = name;
        if (name.front() != '/') {
            if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
                return "XDG_RUNTIME_DIR is unset, so the Wayland socket \"" + name + "\" cannot be found";
            }
            path = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + '/' + name;
        }
        const int error = platform::wayland_connect_error(path);
        return error == 0 ? std::string() : "no Wayland compositor at " + path + ": " + std::strerror(error);
    }
    return {};
}

} // namespace

void require_display() {
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        throw std::runtime_error("needs a graphical display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                                 "(Wayland) is set: start it in a desktop session");
    }
    // The platforms Qt tries in turn: the chosen list ("wayland;xcb", each with its options after
    // a colon), else the display servers the session names.
    QStringList platforms;
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms << entry.section(QLatin1Char(':'), 0, 0);
    }
    if (platforms.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            platforms << QStringLiteral("xcb");
        }
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            platforms << QStringLiteral("wayland");
        }
    }
    std::string first_refusal;
    for (const QString& platform : platforms) {
        const std::string refusal = refusal_of(platform);
        if (refusal.empty()) {
            return;
        }
        if (first_refusal.empty()) {
            first_refusal = refusal;
        }
    }
    throw std::runtime_error(cannot_open(QString::fromStdString(first_refusal)).toStdString());
}

DisplayConnectionWatch::DisplayConnectionWatch() {
    static std::vector<HeldMessage> messages;
    messages.clear();
    held = &messages;
    previous = qInstallMessageHandler(&DisplayConnectionWatch::hold);
}

DisplayConnectionWatch::~DisplayConnectionWatch() {
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> messages;
    messages.swap(*held);
    held = nullptr;
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void DisplayConnectionWatch::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->push_back({type, QByteArray(context.category), text});
        return;
    }
    // Qt gives up on the platform here and would abort. What it said of the display before comes
    // first in its messages ("could not connect to display :1"); its fatal text is many lines.
    QString why = text.section(QLatin1Char('\n'), 0, 0);
    for (const HeldMessage& message : *held) {
        if (message.text.contains(QLatin1String("display"), Qt::CaseInsensitive)) {
            why = message.text.section(QLatin1Char('\n'), 0, 0);
            break;
        }
    }
    const QString line = QStringLiteral("Quorvel: ") + cannot_open(why) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Nothing of the program runs yet that an orderly end would stop; the system drops the
    // instance lock.
    std::_Exit(EXIT_FAILURE);
}

} // namespace quorvel
