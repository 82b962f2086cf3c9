/*
 * Fills a log entry in its constructor, stamping it with the current local time. The setters run
 * only there, before a receiver can be connected, so views read the finished values instead of
 * waiting for the change signals.
 */
#include "client/diagnostics/diagnostics_log_line.h"

#include <QDateTime>

namespace quorvel {

DiagnosticsLogLine::DiagnosticsLogLine(const QString& message, const QString& server, QObject* parent)
    : QObject(parent) {
    setTime(QDateTime::currentDateTime().toString(QString::fromLatin1(timeFormat)));
    setServer(server);
    setMessage(message);
}

void DiagnosticsLogLine::setTime(const QString& value) {
    m_time = value;
    emit timeChanged(value);
}

void DiagnosticsLogLine::setServer(const QString& value) {
    m_server = value;
    emit serverChanged(value);
}

void DiagnosticsLogLine::setMessage(const QString& value) {
    m_message = value;
    emit messageChanged(value);
}

} // namespace quorvel

#include "moc_diagnostics_log_line.cpp"
