#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// One event of real-time monitoring as the views list it: when it happened, which server it is
// about (empty for the monitor's own events) and what happened. Set once, at construction.
class DiagnosticsLogLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)
    Q_PROPERTY(QString server READ server NOTIFY serverChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    // The local time of creation, as "dd/MM/yyyy  hh:mm:ss".
    static constexpr const char* timeFormat = "dd/MM/yyyy  hh:mm:ss";

    DiagnosticsLogLine(const QString& message, const QString& server, QObject* parent = nullptr);

    [[nodiscard]] QString time() const { return m_time; }
    [[nodiscard]] QString server() const { return m_server; }
    [[nodiscard]] QString message() const { return m_message; }

signals:
    void timeChanged(QString value);
    void serverChanged(QString value);
    void messageChanged(QString value);

private:
    void setTime(const QString& value);
    void setServer(const QString& value);
    void setMessage(const QString& value);

    QString m_time;
    QString m_server;
    QString m_message;
};

} // namespace quorvel
