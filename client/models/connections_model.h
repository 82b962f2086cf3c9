#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QTimer;

namespace quorvel {

class App;
class ClientBase;
class Connection;
class NetworkMap;

// The redirected game connections, grouped by app, for the connections page: each top-level row
// is one app showing its current connection, and its child rows are the app's other
// connections. Lives on the GUI thread, like the application object whose connection signals it
// follows.
class ConnectionsModel : public QAbstractItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        GameName,
        AppId,
        AppIcon,
        CountryCode,
        Connections,
        UsesMultiInternet,
    };
    Q_ENUM(ModelRoles)

    // What the model reads of the rest of the client. Each one left empty reaches the running
    // application object (nothing when there is none).
    struct Sources {
        std::function<std::shared_ptr<ClientBase>()> client_base;
        std::function<std::shared_ptr<const NetworkMap>()> network_map;
        // Empty optional: there is no apps registry; null inside: the registry has no such app.
        std::function<std::optional<App*>(std::uint32_t)> find_app;
        std::function<bool()> dont_show_csat;
        std::function<std::chrono::steady_clock::time_point()> clock;
    };

    static constexpr int column_count = 9;
    static constexpr std::chrono::milliseconds refresh_interval{1000};
    static constexpr std::chrono::milliseconds rating_interval{3000};
    static constexpr std::int64_t rating_after_seconds = 180;
    static constexpr std::chrono::hours rating_pause{48};

    explicit ConnectionsModel(QObject* parent = nullptr, Sources sources = {});
    ~ConnectionsModel() override;

    ConnectionsModel(const ConnectionsModel&) = delete;
    ConnectionsModel& operator=(const ConnectionsModel&) = delete;

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool connectionsModelEmpty() const noexcept { return groups.empty(); }

    // The connection the in-game overlay shows for the app: the current one unless it is a
    // launcher's, then the busiest non-launcher one; empty for an app without connections.
    [[nodiscard]] std::shared_ptr<Connection> activeConnectionOfApp(std::uint32_t app_id) const;

    // The model the program runs with, or null while none exists. GUI thread.
    [[nodiscard]] static ConnectionsModel* instance() noexcept;

    // "<location>\n<address>:<port>" of the game server; the address alone with its port when
    // the routing session is stopping; empty without a client base.
    [[nodiscard]] static QString gameServerText(const Connection& connection, ClientBase* client);
    // An address as the game-server text shows it: IPv4 plain, IPv6 in brackets and shortened
    // past 14 characters.
    [[nodiscard]] static QString addressText(const boost::asio::ip::address& address);

    Q_INVOKABLE void loadMockedData() {}
    Q_INVOKABLE void clear();

signals:
    void connectionsModelEmptyChanged();

public slots:
    void onConnectionCreated(const std::shared_ptr<quorvel::Connection>& connection);
    void onConnectionClosed(const std::shared_ptr<quorvel::Connection>& connection);
    void refreshStatistics();
    void checkRatingPrompt();

private:
    struct AppGroup;

    // An index's internal pointer is one of these: a group has no owner, an entry has its group.
    struct Record {
        AppGroup* group = nullptr;
    };

    struct ConnectionEntry : Record {
        std::shared_ptr<Connection> connection;
        QString final_server_name;
        QString final_server_country_code;
        QString game_server_text;
        std::uint64_t bytes_sent = 0;
        std::uint64_t bytes_received = 0;
        std::uint64_t upload_rate = 0;
        std::uint64_t download_rate = 0;
    };

    struct AppGroup : Record {
        std::uint32_t app_id = 0;
        std::vector<std::unique_ptr<ConnectionEntry>> entries;
        int current = 0;

        [[nodiscard]] ConnectionEntry* current_entry() const;
        [[nodiscard]] std::shared_ptr<Connection> current_connection() const;
        // Child row of entry j (not the current one), and the entry of a child row.
        [[nodiscard]] int child_row_of(int j) const noexcept { return j < current ? j : j - 1; }
        [[nodiscard]] int entry_of(int row) const noexcept { return row < current ? row : row + 1; }
    };

    struct Best {
        int entry = -1;
        std::uint64_t sum = 0;
    };

    [[nodiscard]] static Best findBestEntry(const AppGroup& group, bool skip_current, bool skip_launchers);
    [[nodiscard]] int groupRow(const AppGroup* group) const;
    [[nodiscard]] int findGroup(std::uint32_t app_id) const;
    [[nodiscard]] std::unique_ptr<ConnectionEntry> makeEntry(const std::shared_ptr<Connection>& connection,
                                                             AppGroup* group) const;
    // Whether the entry's counters changed.
    bool updateEntry(ConnectionEntry& entry, const std::shared_ptr<Connection>& current, bool feed_sessions);
    // Whether the group's connections were re-seated.
    bool promoteBusiestConnection(int group_row);
    void updateRefreshTimer();

    [[nodiscard]] std::shared_ptr<ClientBase> clientBase() const;
    [[nodiscard]] std::shared_ptr<const NetworkMap> networkMap() const;
    [[nodiscard]] std::optional<App*> findApp(std::uint32_t app_id) const;
    [[nodiscard]] bool dontShowCsat() const;
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;

    const Sources sources;
    std::vector<std::unique_ptr<AppGroup>> groups;
    std::unordered_map<std::uint32_t, std::chrono::steady_clock::time_point> rating_suppression;
    QTimer* refresh_timer = nullptr;
    QTimer* rating_timer = nullptr;
    QHash<int, QByteArray> role_names;
};

} // namespace quorvel
