#pragma once

#include <QIdentityProxyModel>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <memory>

namespace quorvel {
class App;
class ClientBase;
class Connection;
class ConnectionsModel;
class NetworkMap;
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

    // Keys of `spec`, all optional: "app" (name, "Game" by default), "appId" (the same id for the
    // same name by default), "id" (the next free one by default), "finalServer" (3), "remote"
    // ("45.10.20.30"), "port" (7000), "tcp" (false), "sent" and "received" (bytes), "ping" (ms).
    // Returns the connection's id.
    int add(const QVariantMap& spec);
    void close(int id);
    void closeAll();
    // New byte totals, shown at once.
    void setTraffic(int id, std::uint64_t sent, std::uint64_t received);

private:
    App* app(const QString& name, std::uint32_t id);

    std::shared_ptr<ClientBase> client;
    std::shared_ptr<const NetworkMap> map;
    std::map<std::uint32_t, std::unique_ptr<App>> apps;
    std::map<int, std::shared_ptr<Connection>> live;
    std::unique_ptr<ConnectionsModel> connections;
    int next_id = 1;
};

// The model as connections made with multi-internet would show: every row says so.
class MultiInternetConnections : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace quorvel::testing
