#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quorvel {

class App;
class FinalServer;
class NetworkMap;

// One final server the manual server choice offers, with its latest ping.
struct FsRow {
    // Never null; the model leaves out a row without one.
    std::shared_ptr<const FinalServer> server;
    // 0: not measured yet; below 0: shown as missing and never estimated again.
    std::int32_t ping = 0;
};

// The app's estimated ping to the final server over its best routes, as the manual server choice
// shows it; none when the routing data lacks a leg. Blocks while the routing library answers; any
// thread.
[[nodiscard]] std::optional<std::int32_t> estimate_fs_ping(const NetworkMap& map, const App& app,
                                                           libquorvel::FinalServerID fs);

// The final servers of a game page's manual server choice. The rows are fixed at construction;
// only their pings change, so the selection controller sorts and filters through its own proxy.
// GUI thread only.
class FsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        Ping,
        CountryCode,
        RawPing,
        RawContinent,
        IsUpdatePingButton,
    };
    Q_ENUM(ModelRoles)

    // The server registry the estimates come from, null before one exists. Empty: the running
    // application object's.
    using NetworkMapSource = std::function<std::shared_ptr<const NetworkMap>()>;

    explicit FsListModel(std::vector<FsRow> rows, QObject* parent = nullptr,
                         NetworkMapSource network_map = {});

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return role_names; }

    // Takes the measured pings of the servers the map names; the others keep theirs.
    void setPings(const std::unordered_map<libquorvel::FinalServerID, std::int32_t>& pings);
    // Estimates, from the routing data, the ping of every server not measured yet for the app's
    // routes. Blocks while the routing library answers, once per such server.
    void fillMissingPings(const App* app);

    [[nodiscard]] const std::vector<FsRow>& rows() const noexcept { return rows_; }

private:
    [[nodiscard]] std::shared_ptr<const NetworkMap> networkMap() const;

    std::vector<FsRow> rows_;
    QHash<int, QByteArray> role_names;
    NetworkMapSource network_map_source;
};

} // namespace quorvel
