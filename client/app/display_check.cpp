#include "client/app/display_check.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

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

} // namespace

void require_display() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        throw std::runtime_error("needs a graphical display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                                 "(Wayland) is set: start it in a desktop session");
    }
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
    const QString line = QStringLiteral("Quorvel: cannot open the display (%1, %2): %3\n")
                             .arg(shown_variable("DISPLAY"), shown_variable("WAYLAND_DISPLAY"), why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Nothing of the program runs yet that an orderly end would stop; the system drops the
    // instance lock.
    std::_Exit(EXIT_FAILURE);
}

} // namespace quorvel
