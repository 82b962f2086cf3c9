#include "client/models/fs_list_model.h"

#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorvel {
namespace {

// Any port the routes' final server accepts does: the estimate only needs the route.
constexpr libquorvel::Port estimate_port{50000};

std::int32_t to_ping(libquorvel::Ping ping) {
    return static_cast<std::int32_t>(std::min<libquorvel::Ping>(
        ping, static_cast<libquorvel::Ping>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

std::optional<std::int32_t> estimate_fs_ping(const NetworkMap& map, const App& app,
                                             libquorvel::FinalServerID fs) {
    const auto routes = map.get_best_routes_for_app(app, fs, estimate_port);
    if (const auto ping = map.find_best_route_ping(routes, fs)) {
        return to_ping(*ping);
    }
    return std::nullopt;
}

FsListModel::FsListModel(std::vector<FsRow> rows, QObject* parent, NetworkMapSource network_map)
    : QAbstractListModel(parent)
    , rows_(std::move(rows))
    , network_map_source(std::move(network_map)) {
    // Every role reads the server: a row without one is not offered.
    std::erase_if(rows_, [](const FsRow& row) { return row.server == nullptr; });
    role_names = {
        {Qt::DisplayRole, "display"},
        {Id, "id"},
        {Ping, "ping"},
        {CountryCode, "countryCode"},
        {RawPing, "rawPing"},
        {RawContinent, "rawContinent"},
        {IsUpdatePingButton, "isUpdatePingButton"},
    };
}

int FsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        static_cast<std::size_t>(index.row()) >= rows_.size()) {
        return {};
    }
    const FsRow& row = rows_[static_cast<std::size_t>(index.row())];
    const FinalServer& server = *row.server;
    switch (role) {
    case Qt::DisplayRole:
        return server.name;
    case Id:
        return server.id.value;
    case Ping:
        return row.ping > 0 ? QString::number(row.ping) : QStringLiteral("-");
    case CountryCode:
        return QString::fromStdString(server.country_code);
    case RawPing:
        return row.ping;
    case RawContinent:
        return static_cast<int>(server.continent);
    case IsUpdatePingButton:
        return row.ping == 0;
    default:
        return {};
    }
}

void FsListModel::setPings(const std::unordered_map<libquorvel::FinalServerID, std::int32_t>& pings) {
    for (auto& row : rows_) {
        if (const auto found = pings.find(row.server->id); found != pings.end()) {
            row.ping = found->second;
        }
    }
    // An empty model has no row range to name.
    if (rows_.empty()) {
        return;
    }
    emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), {Ping});
}

void FsListModel::fillMissingPings(const App* app) {
    if (app == nullptr) {
        return;
    }
    const auto map = networkMap();
    if (!map) {
        return;
    }
    bool looked = false;
    for (auto& row : rows_) {
        if (row.ping != 0) {
            continue;
        }
        looked = true;
        if (const auto ping = estimate_fs_ping(*map, *app, row.server->id)) {
            row.ping = *ping;
        }
    }
    if (looked) {
        beginResetModel();
        endResetModel();
    }
}

std::shared_ptr<const NetworkMap> FsListModel::networkMap() const {
    if (network_map_source) {
        return network_map_source();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->networkMap() : nullptr;
}

} // namespace quorvel

#include "moc_fs_list_model.cpp"
