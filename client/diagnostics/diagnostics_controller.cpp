/*
 * Keeps the list of monitored servers, switches their monitoring on and off, and mirrors the
 * user's own entries into the settings. Construction loads the stored servers and endpoints; later
 * changes alter the list in memory first and then write all custom servers again as one JSON
 * array. Messages from the servers and from the controller itself meet in addLogLine, which builds
 * the log shown to listeners. A failed write is logged and does not undo the change in memory.
 */
#include "client/diagnostics/diagnostics_controller.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/diagnostics/diagnostics_log_line.h"
#include "client/ping/diagnostic_server.h"
#include "client/storage/disk_storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

DiskStorage* application_storage() {
    const QuorvelApp* app = QuorvelApp::instance();
    // Throws while the delegating constructor's arguments are evaluated, so no controller is built
    // without storage.
    if (app == nullptr || app->diskStorage() == nullptr) {
        throw std::invalid_argument("Monitoring needs the application's settings");
    }
    return app->diskStorage();
}

} // namespace

DiagnosticsController::DiagnosticsController(QObject* parent)
    : DiagnosticsController(application_storage(), {}, parent) {
}

DiagnosticsController::DiagnosticsController(DiskStorage* storage_, ServerFactory makeServer_,
                                             QObject* parent)
    : QObject(parent)
    , storage(storage_)
    , makeServer(std::move(makeServer_)) {
    if (storage == nullptr) {
        throw std::invalid_argument("Monitoring needs a settings database");
    }
    // An empty factory means real DiagnosticServer objects. It must be settled before loadServers,
    // which creates servers through it.
    if (!makeServer) {
        makeServer = [](const QString& host, const QString& method, bool custom, QObject* owner) {
            return new DiagnosticServer(host, method, custom, owner);
        };
    }
    loadServers();
    loadRegionEndpoints();
    m_awsEndpoint = storage->internet_diagnostic.aws_endpoint.get().toString();
}

DiagnosticsController::~DiagnosticsController() = default;

void DiagnosticsController::loadServers() {
    servers.clear();
    const QString text = storage->internet_diagnostic.custom_servers.get().toString();
    if (text.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    bool skipped = false;
    // Text that is not an array yields an empty array here, so the loop does nothing and the check
    // after it deals with the text.
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        const QString host = entry.value(QStringLiteral("host")).toString();
        // An entry that is not an object, or whose host is missing or not a string, also ends up
        // with an empty host and is skipped; the other entries still load.
        if (host.isEmpty()) {
            skipped = true;
            continue;
        }
        const QString method = entry.value(QStringLiteral("method")).toString(QStringLiteral("ICMP"));
        // The stored list holds custom servers only, hence true. Going through createServer rather
        // than addServer avoids writing the settings back while they are being read.
        servers.append(createServer(host, method, true));
    }
    if (skipped) {
        log_warning("[Diagnostics] Invalid JSON: " + text.toStdString());
    }
    // The next change writes the servers read over it: the user's may be in this text alone.
    if (skipped || !document.isArray()) {
        try {
            // Failing to keep the old text is only logged, so the controller still comes up with
            // the servers it could read.
            storage->internet_diagnostic.custom_servers.keep_unreadable();
        } catch (const std::exception& failure) {
            log_error(std::string("[Diagnostics] ") + failure.what());
        }
    }
}

// A JSON array of addresses; anything else keeps the built-in table, as a half-read table would
// mix the two.
void DiagnosticsController::loadRegionEndpoints() {
    const QString text = storage->internet_diagnostic.aws_endpoints.get().toString();
    if (text.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    QStringList endpoints;
    bool valid = document.isArray() && !document.array().isEmpty();
    for (const QJsonValue& value : document.array()) {
        // Once false, valid stays false, so one bad entry rejects the whole list: with "a", 5, "b"
        // none of the three is used.
        valid = valid && value.isString() && !value.toString().isEmpty();
        endpoints.append(value.toString());
    }
    if (!valid) {
        log_warning("[Diagnostics] Invalid region endpoints, the built-in ones stay: " + text.toStdString());
        return;
    }
    m_regionEndpoints = endpoints;
}

QString DiagnosticsController::internetHost() const {
    return storage->internet_diagnostic.monitoring_internet_host.get().toString();
}

void DiagnosticsController::saveServers() {
    QJsonArray list;
    for (const DiagnosticServer* server : servers) {
        // Servers that are not custom are left out, so they do not come back as custom ones at the
        // next load. Callers change the list before calling this, because it writes the list as it
        // stands.
        if (server->isCustom()) {
            list.append(QJsonObject{{QStringLiteral("host"), server->host()},
                                    {QStringLiteral("method"), server->pingMethod()}});
        }
    }
    store(storage->internet_diagnostic.custom_servers,
          QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

void DiagnosticsController::store(Setting& setting, const QString& value) {
    // Keeps a storage exception from reaching the callers, which carry on with their new state and
    // signals.
    try {
        setting.set(value);
    } catch (const std::exception& failure) {
        log_error(std::string("[Diagnostics] ") + failure.what());
    }
}

DiagnosticServer* DiagnosticsController::createServer(const QString& host, const QString& method,
                                                      bool custom) {
    DiagnosticServer* server = makeServer(host, method, custom, this);
    connect(server, &DiagnosticServer::logMessage, this,
            [this, server](const QString& message) { addLogLine(message, server->host()); });
    return server;
}

DiagnosticServer* DiagnosticsController::findServer(const QString& host) const {
    // The host serves as the key and is compared exactly; if two entries share one, the earlier is
    // returned.
    for (DiagnosticServer* server : servers) {
        if (server->host() == host) {
            return server;
        }
    }
    return nullptr;
}

DiagnosticServer* DiagnosticsController::addServer(const QString& host, const QString& ping_method,
                                                   bool is_custom) {
    // A known host gives back the existing server as it is: the ping method and custom flag passed
    // in are ignored, and nothing is saved or started.
    if (DiagnosticServer* known = findServer(host)) {
        return known;
    }
    DiagnosticServer* server = createServer(host, ping_method, is_custom);
    servers.append(server);
    if (is_custom) {
        saveServers();
    }
    // A server added during monitoring starts at once, since setEnabled starts only those in the
    // list when it is called.
    if (m_enabled && server->enabled()) {
        server->start();
    }
    return server;
}

bool DiagnosticsController::removeServer(const QString& host) {
    DiagnosticServer* server = findServer(host);
    if (server == nullptr) {
        return false;
    }
    server->stop();
    // Deletion waits for the event loop, so isCustom can still be asked below. The server leaves
    // the list before saveServers runs, or it would be written again.
    server->deleteLater();
    servers.removeOne(server);
    if (server->isCustom()) {
        saveServers();
    }
    return true;
}

void DiagnosticsController::removeAllServers() {
    for (DiagnosticServer* server : std::exchange(servers, {})) {
        server->stop();
    }
    // The list is empty by now, so this stores an empty array, which the next load accepts as
    // having no servers.
    saveServers();
}

bool DiagnosticsController::changeServerHost(const QString& host, const QString& new_host) {
    // Refusing a host already in the list keeps hosts usable as keys; renaming a server to its own
    // host also returns false.
    if (host == new_host || findServer(new_host) != nullptr) {
        return false;
    }
    DiagnosticServer* server = findServer(host);
    if (server == nullptr) {
        return false;
    }
    server->setHost(new_host);
    if (server->isCustom()) {
        saveServers();
    }
    return true;
}

void DiagnosticsController::setEnabled(bool val) {
    if (val == m_enabled) {
        return;
    }
    // Updated before the signal, so a listener that adds a server in response has it started or
    // left idle according to the new state.
    m_enabled = val;
    emit enabledChanged(val);
    addLogLine(val ? tr("Monitoring started") : tr("Monitoring stopped"), QString());
    for (DiagnosticServer* server : servers) {
        // A server switched off individually is left alone both ways; the overall switch does not
        // override it.
        if (!server->enabled()) {
            continue;
        }
        if (val) {
            server->start();
        } else {
            server->stop();
        }
    }
}

void DiagnosticsController::resetEnabled() {
    if (m_enabled) {
        setProperty("enabled", false);
    }
}

void DiagnosticsController::setAwsEndpoint(const QString& val) {
    if (val == m_awsEndpoint) {
        return;
    }
    store(storage->internet_diagnostic.aws_endpoint, val);
    // Taken over even if storing failed, in which case the new endpoint holds for this controller
    // but not for the next one.
    m_awsEndpoint = val;
    emit awsEndpointChanged(val);
}

void DiagnosticsController::resetAwsEndpoint() {
    if (!m_awsEndpoint.isEmpty()) {
        setProperty("awsEndpoint", QString());
    }
}

void DiagnosticsController::addLogLine(const QString& message, const QString& server) {
    // Skips building the string when logging is off; the line still goes into the controller's own
    // log.
    if (logging_enabled()) {
        log_debug("[Diagnostics] " + message.toStdString());
    }
    auto* line = new DiagnosticsLogLine(message, server, this);
    // Listeners of logMessage get the line before it is in m_log; logChanged follows with the list
    // that includes it.
    emit logMessage(line);
    m_log.append(line);
    emit logChanged(m_log);
}

} // namespace quorvel

#include "moc_diagnostics_controller.cpp"
