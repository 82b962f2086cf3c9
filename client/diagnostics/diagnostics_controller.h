#pragma once

#include "client/diagnostics/diagnostics_log_line.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quorvel {

class DiagnosticServer;
class DiskStorage;
class Setting;

// Real-time server monitoring for the network analyzer: the monitored servers, switched on and
// off together (monitoring is off at every start of the program), the servers the user added and
// the chosen cloud endpoint kept in the settings database, and the log of monitoring events.
// Qt main thread only.
class DiagnosticsController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("client/ping/diagnostic_server.h")
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY
                   awsEndpointChanged)
    Q_PROPERTY(QList<quorvel::DiagnosticsLogLine*> log READ log NOTIFY logChanged)
    // The cloud regions' addresses in the views' row order when the settings replace the
    // built-in ones; empty otherwise.
    Q_PROPERTY(QStringList regionEndpoints READ regionEndpoints CONSTANT)
    // The public host the monitoring pings for "Internet", from the settings.
    Q_PROPERTY(QString internetHost READ internetHost CONSTANT)

public:
    // Makes a monitor of a host with a ping method, parented to the controller.
    using ServerFactory = std::function<DiagnosticServer*(const QString& host, const QString& method,
                                                          bool custom, QObject* parent)>;

    // The application's settings. Throws std::invalid_argument without an application or a
    // settings database.
    explicit DiagnosticsController(QObject* parent = nullptr);
    // Real monitors unless `makeServer` is given. Throws std::invalid_argument without storage.
    explicit DiagnosticsController(DiskStorage* storage, ServerFactory makeServer = {},
                                   QObject* parent = nullptr);
    ~DiagnosticsController() override;

    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    [[nodiscard]] QString awsEndpoint() const { return m_awsEndpoint; }
    [[nodiscard]] QList<DiagnosticsLogLine*> log() const { return m_log; }
    [[nodiscard]] QStringList regionEndpoints() const { return m_regionEndpoints; }
    [[nodiscard]] QString internetHost() const;

    Q_INVOKABLE [[nodiscard]] QList<quorvel::DiagnosticServer*> getServers() const { return servers; }
    // The monitor of the host (compared exactly): the one already listed, unchanged, or a new one,
    // stored when custom and started while monitoring runs.
    Q_INVOKABLE quorvel::DiagnosticServer* addServer(const QString& host, const QString& ping_method,
                                                     bool is_custom);
    Q_INVOKABLE bool removeServer(const QString& host);
    Q_INVOKABLE void removeAllServers();
    // False for the same host, a host that no monitor has or a new host already listed.
    Q_INVOKABLE bool changeServerHost(const QString& host, const QString& new_host);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setAwsEndpoint(const QString& val);
    void resetAwsEndpoint();

signals:
    void enabledChanged(bool value);
    void awsEndpointChanged(QString value);
    void logChanged(QList<quorvel::DiagnosticsLogLine*> value);
    void logMessage(const quorvel::DiagnosticsLogLine* line);

private:
    void loadServers();
    void loadRegionEndpoints();
    void saveServers();
    DiagnosticServer* createServer(const QString& host, const QString& method, bool custom);
    [[nodiscard]] DiagnosticServer* findServer(const QString& host) const;
    void addLogLine(const QString& message, const QString& server);
    // Writes a setting; a database that refuses is logged and the value stays unsaved.
    static void store(Setting& setting, const QString& value);

    DiskStorage* storage;
    ServerFactory makeServer;
    QList<DiagnosticServer*> servers;
    bool m_enabled = false;
    QString m_awsEndpoint;
    QStringList m_regionEndpoints;
    QList<DiagnosticsLogLine*> m_log;
};

} // namespace quorvel
