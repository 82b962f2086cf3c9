#pragma once

#include "client/models/connection_details.h"

#include <QIdentityProxyModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace libquorvel {
class BridgePoolSocket;
}

namespace quorvel {
class App;
class ClientBase;
class Connection;
class ConnectionsModel;
class NetworkMap;
struct Socket;
} // namespace quorvel

namespace quorvel::testing {

// The program's connections model with neighbours of the test's own: apps made by name, a server
// registry of a few final servers, and a client base without a session, which places no address
// (its location reads "Unknown"). Connections are records that carry nothing; the tests set their
// counters and pings.
class ConnectionsFixture {
public:
    ConnectionsFixture();
    ~ConnectionsFixture();

    ConnectionsFixture(const ConnectionsFixture&) = delete;
    ConnectionsFixture& operator=(const ConnectionsFixture&) = delete;

    [[nodiscard]] ConnectionsModel& model() const noexcept { return *connections; }

    // Keys of `wanted`, all optional: "app" (name, "Game" by default), "appId" (the same id for the
    // same name by default), "id" (the next free one by default), "finalServer" (3), "remote"
    // ("45.10.20.30"), "port" (7000), "tcp" (false), "sent" and "received" (bytes), "ping" (ms).
    // Returns the connection's id.
    int add(const QVariantMap& wanted);
    void close(int id);
    void closeAll();
    // New byte totals, shown at once.
    void setTraffic(int id, std::uint64_t sent, std::uint64_t received);
    // One round-trip sample of the connection; the model shows it with its next traffic change.
    void addPing(int id, int milliseconds);

    // A relay socket of a connection, announced to every details object. Keys of `wanted`, all
    // optional: "bridge" (a relay server id the registry knows, 0 for none; 21 by default), "tcp",
    // "ipv6", "interface" (11 Ethernet, 12 Wi-Fi, 0 none). Returns the route's key.
    int addRoute(int connectionId, const QVariantMap& wanted);
    void closeRoute(int key);
    // One round-trip sample of the route: into its statistics, taken now, or with a time (ms
    // since the epoch) straight into its chart series.
    void addRouteSample(int key, int milliseconds, double msecsSinceEpoch = 0);
    // Every details object refreshes as its timer would.
    void refreshDetails();

    // What a details object of the views reads: this fixture's connections and sockets.
    [[nodiscard]] ConnectionDetails::Sources detailsSources();
    void watch(ConnectionDetails* details) { details_objects.emplace_back(details); }

    // The fixture the details objects that QML creates take their sources from.
    static ConnectionsFixture* current;

private:
    App* app(const QString& name, std::uint32_t id);

    std::shared_ptr<ClientBase> client;
    std::shared_ptr<const NetworkMap> map;
    std::map<std::uint32_t, std::unique_ptr<App>> apps;
    std::map<int, std::shared_ptr<Connection>> live;
    std::unique_ptr<ConnectionsModel> connections;
    int next_id = 1;

    std::shared_ptr<boost::asio::io_context> socket_context = std::make_shared<boost::asio::io_context>();
    std::vector<std::shared_ptr<libquorvel::BridgePoolSocket>> library_sockets;
    // Per key, with the connection it belongs to.
    std::vector<std::pair<int, std::shared_ptr<Socket>>> sockets;
    QObject series_owner;
    std::vector<QPointer<ConnectionDetails>> details_objects;
};

// `ConnectionDetailsModel` as the views' tests register it: the program's details object on the
// fixture's connections instead of the application's.
class ScriptedConnectionDetails : public ConnectionDetails {
    Q_OBJECT
public:
    explicit ScriptedConnectionDetails(QObject* parent = nullptr);
};

// The model as connections made with multi-internet would show: every row says so.
class MultiInternetConnections : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace quorvel::testing
