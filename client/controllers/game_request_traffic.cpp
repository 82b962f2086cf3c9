// The game request's traffic monitoring: the capture engine's packet announcements become
// per-connection records, reported for the processes the user ticked.
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/game_request_controller.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>

#include <map>

namespace quorvel {

namespace {

QString transport_name(std::uint8_t protocol) {
    switch (protocol) {
    case 1:
        return QStringLiteral("ICMP");
    case 6:
        return QStringLiteral("TCP");
    case 17:
        return QStringLiteral("UDP");
    default:
        return QStringLiteral("?");
    }
}

QJsonObject connection_object(const ProxyConn& conn,
                              const GameRequestController::ConnectionTraffic& traffic) {
    return {
        {QStringLiteral("timestamp"), static_cast<qint64>(traffic.first_seen)},
        {QStringLiteral("protocol"),
         conn.remote_address.is_v6() ? QStringLiteral("IPv6") : QStringLiteral("IPv4")},
        {QStringLiteral("transport"), transport_name(conn.protocol)},
        {QStringLiteral("local_port"), conn.local_port},
        {QStringLiteral("local_address"), QString::fromStdString(conn.local_address.to_string())},
        {QStringLiteral("remote_port"), conn.remote_port},
        {QStringLiteral("remote_address"), QString::fromStdString(conn.remote_address.to_string())},
        {QStringLiteral("received_bytes"), static_cast<qint64>(traffic.received_bytes)},
        {QStringLiteral("sent_bytes"), static_cast<qint64>(traffic.sent_bytes)},
        {QStringLiteral("received_packets"), static_cast<qint64>(traffic.received_packets)},
        {QStringLiteral("sent_packets"), static_cast<qint64>(traffic.sent_packets)},
    };
}

QJsonObject process_object(const QString& name, std::int64_t pid, QJsonArray connections) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("PID"), static_cast<qint64>(pid)},
            {QStringLiteral("connections"), std::move(connections)}};
}

} // namespace

void GameRequestController::connectCaptureThread(const std::shared_ptr<CaptureEngine>& engine) {
    if (!engine) {
        return;
    }
    // The engine announces from its own threads; the records are touched on this thread only.
    connect(engine.get(), &CaptureEngine::outbound_packet_intercepted, this,
            &GameRequestController::onOutboundPacket, Qt::QueuedConnection);
    connect(engine.get(), &CaptureEngine::inbound_packet_intercepted, this,
            &GameRequestController::onInboundPacket, Qt::QueuedConnection);
    // A proxy restarted during monitoring goes on announcing through its new engine.
    engine->set_packet_notifications(isMonitoring());
}

void GameRequestController::startMonitor() {
    if (isMonitoring()) {
        return;
    }
    const QuorvelApp* app = QuorvelApp::instance();
    const std::shared_ptr<CaptureEngine> engine = app != nullptr ? app->winpkfThread() : nullptr;
    if (!engine) {
        log_error("[GameRequest] The proxy is not running, cannot start");
        return;
    }
    clear();
    picker->startMonitor(QStringList());
    if (isMonitoring()) {
        engine->set_packet_notifications(true);
        log_debug("[GameRequest] Monitoring started");
    } else {
        log_error("[GameRequest] Could not start monitoring");
    }
}

void GameRequestController::stopMonitor() {
    if (!isMonitoring()) {
        return;
    }
    if (const QuorvelApp* app = QuorvelApp::instance()) {
        if (const auto engine = app->winpkfThread()) {
            engine->set_packet_notifications(false);
        }
    }
    picker->stopMonitor();
}

void GameRequestController::clear() {
    connections.clear();
    picker->clear();
}

void GameRequestController::onOutboundPacket(const ProxyConn& conn,
                                             const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                             int payload_size) {
    // An announcement queued before the stop arrives here afterwards and is dropped.
    if (!isMonitoring()) {
        return;
    }
    ConnectionTraffic& record = connectionRecord(conn, conn_owner ? conn_owner->process_id : 0);
    ++record.sent_packets;
    record.sent_bytes += payload_size;
}

void GameRequestController::onInboundPacket(const ProxyConn& conn,
                                            const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                            int payload_size) {
    if (!isMonitoring()) {
        return;
    }
    ConnectionTraffic& record = connectionRecord(conn, conn_owner ? conn_owner->process_id : 0);
    ++record.received_packets;
    record.received_bytes += payload_size;
}

GameRequestController::ConnectionTraffic& GameRequestController::connectionRecord(const ProxyConn& conn,
                                                                                  std::uint32_t process_id) {
    const auto found = connections.find(conn);
    if (found != connections.end()) {
        return found->second;
    }
    ConnectionTraffic record;
    record.process_id = static_cast<std::int32_t>(process_id);
    if (source.image_path) {
        record.process_image_path = QString::fromStdU16String(source.image_path(process_id));
    }
    record.first_seen = QDateTime::currentMSecsSinceEpoch();
    return connections.emplace(conn, std::move(record)).first->second;
}

QJsonArray GameRequestController::processesReport() const {
    // Path, then process id ascending, then that process's connections.
    std::map<QString, std::map<std::int32_t, QJsonArray>> grouped;
    for (const auto& [conn, traffic] : connections) {
        grouped[traffic.process_image_path][traffic.process_id].append(connection_object(conn, traffic));
    }
    QJsonArray report;
    for (const SelectedProcessEntry& entry : picker->getSelectedProcessEntries()) {
        if (entry.exePath.isEmpty()) {
            continue;
        }
        const QString name = QFileInfo(entry.exePath).fileName();
        const auto path = grouped.find(entry.exePath);
        if (path == grouped.end()) {
            report.append(process_object(name, entry.firstPid, QJsonArray()));
            continue;
        }
        for (const auto& [pid, conns] : path->second) {
            report.append(process_object(name, pid, conns));
        }
    }
    return report;
}

} // namespace quorvel
