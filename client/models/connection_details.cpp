/*
 * Publishes the live figures of one connection as properties. `setConnectionId` finds the
 * connection and starts the tracking, which fills in the fixed facts, starts a timer and hooks up
 * the application's socket signals. From then on `refresh` re-reads pings, traffic and duration on
 * each tick, while sockets that belong to the connection are passed to the routes model as they
 * open and close. Connections, maps and time come from the injected sources where these are set,
 * otherwise from the running application or the steady clock.
 */
#include "client/models/connection_details.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/models/routes_details_model.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

namespace {

// Stores a changed value and announces it; an equal value changes nothing.
template <typename T, typename Signal>
void set_value(ConnectionDetails* self, T& member, const T& value, Signal signal) {
    if (member == value) {
        return;
    }
    // Stored before the signal goes out, so a slot that reads the property back gets the new
    // value.
    member = value;
    emit(self->*signal)(value);
}

// The relay pool a socket serves: its library socket's, or, once the library has dropped that,
// the one the record copied, so that a socket's close is still matched to its connection.
std::optional<std::int64_t> pool_id_of(const Socket& socket) {
    // The locked pointer keeps the library socket alive until its pool id has been read.
    if (const auto library_socket = socket.socket.lock()) {
        return library_socket->get_pool_id().value;
    }
    return socket.pool_id;
}

QString address_text(const boost::asio::ip::address& address) {
    return QString::fromStdString(address.to_string());
}

} // namespace

// Days are written only from the first full one. 93784 seconds are 1 day and 7384 seconds, giving
// "1 days, 02:03:04"; 59 seconds give "00:00:59".
QString format_connection_duration(std::int64_t seconds) {
    QString text;
    const std::int64_t days = seconds / 86400;
    if (days > 0) {
        text = QStringLiteral("%1 days, ").arg(days);
    }
    const std::int64_t rest = seconds % 86400;
    const auto two = [](std::int64_t value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return text + two(rest / 3600) + QLatin1Char(':') + two(rest % 3600 / 60) + QLatin1Char(':') +
           two(rest % 60);
}

ConnectionDetails::ConnectionDetails(QObject* parent, Sources sources_)
    : QObject(parent)
    , sources(std::move(sources_)) {
    // Copied from the member, as the constructor's parameter has been moved from by now. The
    // routes model thus shares this object's clock, and as its child is deleted along with it.
    RoutesDetailsModel::Sources route_sources;
    route_sources.interface_name = sources.interface_name;
    route_sources.clock = sources.clock;
    routes_ = new RoutesDetailsModel(this, std::move(route_sources));
}

ConnectionDetails::~ConnectionDetails() = default;

int ConnectionDetails::connectionId() const {
    return connection ? static_cast<int>(connection->id) : -1;
}

std::shared_ptr<const NetworkMap> ConnectionDetails::networkMap() const {
    // A given source is final: if it returns null, the application is not asked, and callers have
    // to cope with null either way.
    if (sources.network_map) {
        return sources.network_map();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->networkMap() : nullptr;
}

std::shared_ptr<ClientBase> ConnectionDetails::clientBase() const {
    if (sources.client_base) {
        return sources.client_base();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->clientBase() : nullptr;
}

std::chrono::steady_clock::time_point ConnectionDetails::now() const {
    return sources.clock ? sources.clock() : std::chrono::steady_clock::now();
}

// Works once per object: after a connection has been found, any further id is refused. A failed
// lookup leaves `connection` empty, so the call can be repeated with the same or another id.
void ConnectionDetails::setConnectionId(int val) {
    if (connection) {
        log_error("Cannot change connection ID");
        return;
    }
    if (sources.find_connection) {
        connection = sources.find_connection(val);
    } else if (const QuorvelApp* application = QuorvelApp::instance()) {
        connection = application->findConnection(val);
    }
    if (!connection) {
        log_warning_fmt(log_format("Connection #%1% not found") % val);
        return;
    }
    log_info_fmt(log_format("Tracking stats for connection #%1%") % val);
    // Listeners learn the id first; the other properties are filled in afterwards, each with its
    // own signal.
    emit connectionIdChanged(val);
    startTracking();
}

void ConnectionDetails::resetConnectionId() {
    if (connectionId() == -1) {
        return;
    }
    // Through the property, which refuses it like any other change of a tracked connection.
    setProperty("connectionId", -1);
}

// Needs `connection` to be set, as it is used here without a check. Missing pieces are skipped one
// by one: without a network map, for example, the server name stays as it was while the rest is
// still filled in.
void ConnectionDetails::startTracking() {
    if (const auto map = networkMap()) {
        if (const auto server =
                map->find_fs(libquorvel::FinalServerID(static_cast<std::int32_t>(connection->fs_id)))) {
            set_value(this, quorvel_server, server->name, &ConnectionDetails::quorvelServerChanged);
        }
    }
    if (const auto client = clientBase()) {
        QString location = connection->get_country_and_city_of_remote_address(client.get());
        const auto& requested = connection->conn.requested_address;
        // The address the game asked for is preferred; the remote address stands in when none was
        // specified.
        const QString address =
            address_text(requested.is_unspecified() ? connection->conn.remote_address : requested);
        if (location.isEmpty()) {
            location = QCoreApplication::translate("ConnectionDetails", "Unknown");
        }
        set_value(this, game_server, QStringLiteral("%1 (%2)").arg(address, location),
                  &ConnectionDetails::gameServerChanged);
    }
    // Whatever is not TCP is shown as UDP.
    set_value(this, protocol_,
              connection->protocol == libquorvel::connection_protocol_tcp ? QStringLiteral("TCP")
                                                                          : QStringLiteral("UDP"),
              &ConnectionDetails::protocolChanged);
    set_value(this, port_, static_cast<int>(connection->conn.remote_port), &ConnectionDetails::portChanged);
    set_value(this, uses_multi_internet, connection->multi_internet,
              &ConnectionDetails::usesMultiInternetChanged);

    if (refresh_timer == nullptr) {
        refresh_timer = new QTimer(this);
        connect(refresh_timer, &QTimer::timeout, this, &ConnectionDetails::refresh);
    }
    refresh_timer->start(refresh_interval);

    QuorvelApp* application = QuorvelApp::instance();
    if (application != nullptr) {
        // Connected before the existing sockets are collected: in the reverse order, a socket
        // created in between would be missed by both. The signals are not limited to one
        // connection, so the slots check the pool themselves.
        connect(application, &QuorvelApp::socket_created, this, &ConnectionDetails::onSocketCreated);
        connect(application, &QuorvelApp::socket_closed, this, &ConnectionDetails::onSocketClosed);
    }
    std::vector<std::shared_ptr<Socket>> existing;
    if (sources.bridge_pool_sockets) {
        existing = sources.bridge_pool_sockets(connectionId());
    } else if (application != nullptr) {
        existing = application->bridgePoolSockets(connectionId());
    }
    for (const auto& socket : existing) {
        // Existing sockets take the same path as new ones, so the ownership check and the bridge
        // lookup apply to them too.
        onSocketCreated(socket);
    }
    routes_->rebuildSeries();
    // Shows the first figures at once instead of after the first timer interval.
    refresh();
}

// A socket belongs here when its pool id equals the connection's id: pool 12 serves connection 12.
// A socket with no known pool belongs to no connection.
bool ConnectionDetails::belongsToConnection(const Socket& socket) const {
    const auto pool = pool_id_of(socket);
    return connection && pool && *pool == static_cast<std::int64_t>(connection->id);
}

void ConnectionDetails::onSocketCreated(const std::shared_ptr<Socket>& socket) {
    if (!socket || !belongsToConnection(*socket)) {
        return;
    }
    if (!socket->bridge) {
        if (const auto map = networkMap()) {
            // The record is shared: the rest of the client sees the bridge resolved too.
            socket->bridge = map->find_bs(socket->route.first_bridge);
            if (!socket->bridge) {
                log_error_fmt(log_format("BS #%1% not found") % socket->route.first_bridge.value);
            }
        }
    }
    // The route is added even when its bridge could not be resolved.
    routes_->addRoute(socket);
}

void ConnectionDetails::onSocketClosed(const std::shared_ptr<Socket>& socket) {
    if (socket && belongsToConnection(*socket)) {
        // A closed socket is handed over as an update, not as a removal.
        routes_->updateRoute(socket);
    }
}

void ConnectionDetails::refresh() {
    if (!connection) {
        return;
    }
    // An exception must not escape into Qt's event loop, which calls this through the timer.
    // Properties set before the failure keep their new values, the rest wait for the next tick, as
    // the timer keeps running.
    try {
        // Taken once, so that all ping figures below come from the same set of statistics, which
        // the app's last session receives as well.
        const PingStats stats = connection->ping_stats();
        if (connection->app != nullptr) {
            connection->app->update_last_session(stats, nullptr);
        }
        // Once the connection is closed, its closing time replaces the current time and the
        // duration stands still, though the timer goes on.
        const auto end = connection->closed_at.value_or(now());
        // The division drops fractions: 61.9 seconds count as 61 and show as "00:01:01". Refreshes
        // within the same second give an equal text and so no signal.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(end - connection->created_at).count() /
            1'000'000'000;
        set_value(this, duration_, format_connection_duration(seconds), &ConnectionDetails::durationChanged);
        set_value(this, min_ping, stats.min, &ConnectionDetails::minPingChanged);
        set_value(this, max_ping, stats.max, &ConnectionDetails::maxPingChanged);
        set_value(this, avg_ping, stats.average, &ConnectionDetails::avgPingChanged);
        // With no last ping the property reads 0.
        set_value(this, last_ping, stats.last.value_or(0), &ConnectionDetails::lastPingChanged);
        set_value(this, jitter_, stats.jitter, &ConnectionDetails::jitterChanged);

        // Unlike the duration, the rates are taken at the current time even after the close; one
        // moment is used for both directions.
        const auto at = now();
        // The meters' rates are 32-bit signed figures, widened with their sign.
        const auto widen = [](std::uint32_t rate) {
            return static_cast<qulonglong>(static_cast<std::int64_t>(static_cast<std::int32_t>(rate)));
        };
        set_value(this, bytes_sent, static_cast<qulonglong>(connection->upstream_bytes.load()),
                  &ConnectionDetails::bytesSentChanged);
        set_value(this, bytes_sent_per_second, widen(connection->upstream_meter.bytes_per_second_at(at)),
                  &ConnectionDetails::bytesSentPerSecondChanged);
        set_value(this, bytes_received, static_cast<qulonglong>(connection->downstream_bytes.load()),
                  &ConnectionDetails::bytesReceivedChanged);
        set_value(this, bytes_received_per_second,
                  widen(connection->downstream_meter.bytes_per_second_at(at)),
                  &ConnectionDetails::bytesReceivedPerSecondChanged);
        // Comes last within the `try`, so a failure above also skips the routes for this tick.
        routes_->refresh();
    } catch (const std::exception& error) {
        log_error(std::string("Cannot update proxified connection info: ") + error.what());
    }
}

} // namespace quorvel

#include "moc_connection_details.cpp"
