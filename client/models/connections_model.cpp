/*
 * Keeps the open connections as a two-level tree for Qt views: a top row per app id, with further
 * connections of that app as child rows. A group's current connection is shown by the app row
 * itself and is not among the children. Application signals add and remove connections, while a
 * timer that runs only when there are groups refreshes the byte figures and makes the busiest
 * connection current. A second timer runs for the model's whole life and looks for games played
 * long enough to ask for a rating. Child row numbers differ from positions in `entries`, so row
 * signals must use the converted number.
 */
#include "client/models/connections_model.h"

#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariantList>

#include <algorithm>
#include <exception>
#include <utility>

namespace quorvel {

namespace {

// The model that instance() hands out: the one constructed last, or null once that one is
// destroyed.
ConnectionsModel* process_model = nullptr;

// Connections without an app give 0 and therefore share one group.
std::uint32_t app_id_of(const Connection& connection) {
    return connection.app != nullptr ? connection.app->id().value : 0;
}

QString app_icon_of(std::uint32_t app_id) {
    return QStringLiteral("image://appicon/%1").arg(app_id);
}

// The whole category must match, in any case: "Game" counts, "games" does not.
bool is_game(const App& app) {
    return app.category().compare(QLatin1String("game"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Null when `current` is negative or past the end, which includes a group with no entries; callers
// rely on this instead of checking the range themselves.
ConnectionsModel::ConnectionEntry* ConnectionsModel::AppGroup::current_entry() const {
    if (current < 0 || static_cast<std::size_t>(current) >= entries.size()) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(current)].get();
}

std::shared_ptr<Connection> ConnectionsModel::AppGroup::current_connection() const {
    const ConnectionEntry* entry = current_entry();
    return entry != nullptr ? entry->connection : nullptr;
}

ConnectionsModel::ConnectionsModel(QObject* parent, Sources sources)
    : QAbstractItemModel(parent)
    , sources(std::move(sources)) {
    role_names = {
        {Qt::DisplayRole, "display"}, {Id, "id"},
        {GameName, "gameName"},       {AppId, "appId"},
        {AppIcon, "appIcon"},         {CountryCode, "countryCode"},
        {Connections, "connections"}, {UsesMultiInternet, "usesMultiInternet"},
    };
    // Without an application object the model still works, but its connection slots must then be
    // called directly.
    if (QuorvelApp* application = QuorvelApp::instance()) {
        connect(application, &QuorvelApp::connection_created, this, &ConnectionsModel::onConnectionCreated);
        connect(application, &QuorvelApp::connection_closed, this, &ConnectionsModel::onConnectionClosed);
        connect(application, &QuorvelApp::proxy_stopped, this, &ConnectionsModel::clear);
        // Connections point at apps of the login's registry, which a logout releases: no row may
        // outlive its app.
        connect(application, &QuorvelApp::loggedOut, this, &ConnectionsModel::clear);
        // Connections opened before the model existed sent their signal too early to be heard, so
        // they are added through the same slot.
        for (const auto& connection : application->connections()) {
            onConnectionCreated(connection);
        }
    }
    rating_timer = new QTimer(this);
    connect(rating_timer, &QTimer::timeout, this, &ConnectionsModel::checkRatingPrompt);
    // Unlike the refresh timer, this one is not stopped when the model becomes empty; a check over
    // no groups does nothing.
    rating_timer->start(rating_interval);
    process_model = this;
}

ConnectionsModel::~ConnectionsModel() {
    // A newer model may have taken the pointer over, and destroying an older one must not clear
    // it.
    if (process_model == this) {
        process_model = nullptr;
    }
}

ConnectionsModel* ConnectionsModel::instance() noexcept {
    return process_model;
}

// A supplied source wins even when it returns null; the application is asked only if no source was
// set. networkMap() follows the same order.
std::shared_ptr<ClientBase> ConnectionsModel::clientBase() const {
    if (sources.client_base) {
        return sources.client_base();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->clientBase() : nullptr;
}

std::shared_ptr<const NetworkMap> ConnectionsModel::networkMap() const {
    if (sources.network_map) {
        return sources.network_map();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->networkMap() : nullptr;
}

// Has two kinds of failure that checkRatingPrompt() treats differently: nullopt means there is no
// registry at all, while a contained null pointer means that this one app was not found.
std::optional<App*> ConnectionsModel::findApp(std::uint32_t app_id) const {
    if (sources.find_app) {
        return sources.find_app(app_id);
    }
    const QuorvelApp* application = QuorvelApp::instance();
    if (application == nullptr || application->appsRegistry() == nullptr) {
        return std::nullopt;
    }
    return application->appsRegistry()->find_app(static_cast<std::int32_t>(app_id));
}

// No storage counts as no objection, whereas a stored choice that cannot be read counts as a
// refusal.
bool ConnectionsModel::dontShowCsat() const {
    if (sources.dont_show_csat) {
        return sources.dont_show_csat();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    DiskStorage* storage = application != nullptr ? application->diskStorage() : nullptr;
    if (storage == nullptr) {
        return false;
    }
    try {
        return storage->state.dont_show_csat.get().toBool();
    } catch (const std::exception& error) {
        // Unknown wish: the user is not asked.
        log_error_fmt(log_format("[ConnectionsModel] Cannot read the rating choice: %1%") % error.what());
        return true;
    }
}

std::chrono::steady_clock::time_point ConnectionsModel::now() const {
    return sources.clock ? sources.clock() : std::chrono::steady_clock::now();
}

QModelIndex ConnectionsModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex() checks against rowCount() and columnCount(). As a connection row has no children,
    // a valid parent that gets past this line is an app row, which the cast to AppGroup below
    // depends on.
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    if (parent.isValid()) {
        auto* group = static_cast<AppGroup*>(parent.internalPointer());
        // Child rows skip the current connection, so the row has to be turned into a position in
        // `entries` first.
        const int j = group->entry_of(row);
        if (j < 0 || static_cast<std::size_t>(j) >= group->entries.size()) {
            return {};
        }
        return createIndex(row, column,
                           static_cast<Record*>(group->entries[static_cast<std::size_t>(j)].get()));
    }
    if (static_cast<std::size_t>(row) >= groups.size()) {
        return {};
    }
    // App and connection indexes both store a Record pointer, so parent(), rowCount() and data()
    // can read `group` before they know which kind of row they have.
    return createIndex(row, column, static_cast<Record*>(groups[static_cast<std::size_t>(row)].get()));
}

QModelIndex ConnectionsModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) {
        return {};
    }
    const auto* record = static_cast<const Record*>(child.internalPointer());
    // A record without a group is itself an app row and so sits at the top level; makeEntry()
    // gives connection entries their group.
    if (record->group == nullptr) {
        return {};
    }
    const int row = groupRow(record->group);
    if (row < 0) {
        log_error_fmt(log_format("[ConnectionsModel] Invalid group: %1%") %
                      static_cast<const void*>(record->group));
        return {};
    }
    // Parents are given column 0, as Qt expects; rowCount() reports children only under that
    // column.
    return createIndex(row, 0, static_cast<Record*>(record->group));
}

int ConnectionsModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) {
        return 0;
    }
    if (!parent.isValid()) {
        return static_cast<int>(groups.size());
    }
    const auto* record = static_cast<const Record*>(parent.internalPointer());
    if (record->group != nullptr) {
        return 0;
    }
    const auto* group = static_cast<const AppGroup*>(record);
    // One entry is shown by the app row itself, so three connections give two child rows. The
    // lower bound covers a group that is briefly empty, in onConnectionCreated() before its first
    // entry and in onConnectionClosed() after its last.
    return std::max(0, static_cast<int>(group->entries.size()) - 1);
}

int ConnectionsModel::columnCount(const QModelIndex&) const {
    return column_count;
}

QVariant ConnectionsModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        return {};
    }
    const auto* record = static_cast<const Record*>(index.internalPointer());
    const ConnectionEntry* entry = nullptr;
    // Only connection rows have a parent. An app row has no figures of its own and answers with
    // those of its current connection.
    if (parent(index).isValid()) {
        entry = static_cast<const ConnectionEntry*>(record);
    } else {
        entry = static_cast<const AppGroup*>(record)->current_entry();
    }
    // An app row has no current entry while its group is being filled or taken down, and a view
    // may ask during the row signals sent then.
    if (entry == nullptr) {
        return {};
    }
    const Connection& connection = *entry->connection;
    const App* app = connection.app;
    const QString app_name = app != nullptr ? app->name() : QString();
    const std::uint32_t app_id = app_id_of(connection);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return app_name;
        case 1:
            return entry->final_server_name;
        case 2:
            return entry->game_server_text;
        case 3:
            return connection.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP");
        case 4:
            // Total and rate travel together as raw numbers, in that order, so a delegate can
            // format them itself. Both come from the last refresh, not from the live counters.
            return QVariantList{QVariant::fromValue(entry->bytes_sent),
                                QVariant::fromValue(entry->upload_rate)};
        case 5:
            return QVariantList{QVariant::fromValue(entry->bytes_received),
                                QVariant::fromValue(entry->download_rate)};
        case 6: {
            // Read live from the connection, unlike the byte columns; "?" stands for no
            // measurement yet.
            const auto rtt = connection.last_rtt();
            return rtt ? QString::number(*rtt) : QStringLiteral("?");
        }
        case 7:
        case 8:
            return QStringLiteral("");
        default:
            return {};
        }
    case Id:
        return static_cast<int>(connection.id);
    case GameName:
        return app_name;
    case AppId:
        return static_cast<int>(app_id);
    case AppIcon:
        return app_icon_of(app_id);
    case CountryCode:
        return entry->final_server_country_code;
    case Connections:
        // Counts child rows, so an app row with three connections answers 2, and a connection row
        // answers 0.
        return rowCount(index);
    case UsesMultiInternet:
        return connection.multi_internet;
    default:
        return {};
    }
}

Qt::ItemFlags ConnectionsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QHash<int, QByteArray> ConnectionsModel::roleNames() const {
    return role_names;
}

// Finds the row by the group's address. Rows are not stored in the groups because removing one
// shifts those after it.
int ConnectionsModel::groupRow(const AppGroup* group) const {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].get() == group) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

// At most one group can match, since onConnectionCreated() adds a group only when this returns -1.
int ConnectionsModel::findGroup(std::uint32_t app_id) const {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g]->app_id == app_id) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

// Picks the entry with the highest upload plus download rate, as last stored by updateEntry(), and
// returns its position in `entries`, not its child row. The position stays negative if every entry
// is skipped.
ConnectionsModel::Best ConnectionsModel::findBestEntry(const AppGroup& group, bool skip_current,
                                                       bool skip_launchers) {
    Best best;
    for (std::size_t j = 0; j < group.entries.size(); ++j) {
        const ConnectionEntry& entry = *group.entries[j];
        if ((skip_current && static_cast<int>(j) == group.current) ||
            (skip_launchers && entry.connection->launcher_rule)) {
            continue;
        }
        const std::uint64_t sum = entry.upload_rate + entry.download_rate;
        // The first candidate is taken even at rate 0, so an idle group still yields an entry.
        // Later ones must be strictly faster: sums of 120, 120 and 200 pick position 2, while 120
        // and 120 alone pick position 0.
        if (best.entry < 0 || sum > best.sum) {
            best = {static_cast<int>(j), sum};
        }
    }
    return best;
}

QString ConnectionsModel::addressText(const boost::asio::ip::address& address) {
    QString text = QString::fromStdString(address.to_string());
    if (!address.is_v6()) {
        return text;
    }
    // Keeps both ends of a long IPv6 text: 39 characters become 7 + 3 + 7 = 17, or 19 with the
    // brackets. The brackets keep the address apart from the port that gameServerText() adds after
    // a colon.
    if (text.size() > 14) {
        text = text.left(7) + QStringLiteral("...") + text.right(7);
    }
    return QLatin1Char('[') + text + QLatin1Char(']');
}

// Builds two lines, the place and then address:port. The address stands alone if the client is
// stopping and no place was found, and the text is empty without a client.
QString ConnectionsModel::gameServerText(const Connection& connection, ClientBase* client) {
    if (client == nullptr) {
        log_error("[Connections] Client base not defined");
        return {};
    }
    // Where the game addressed it; a connection sent elsewhere (a CDN redirection) still shows
    // the server the game asked for.
    const auto& requested = connection.conn.requested_address;
    const QString address =
        QStringLiteral("%1:%2")
            .arg(addressText(requested.is_unspecified() ? connection.conn.remote_address : requested))
            .arg(connection.conn.remote_port);
    QString location = connection.get_country_and_city_of_remote_address(client);
    if (location.isEmpty() && client->is_stopping()) {
        // The lookup did not run: nothing is known of the place.
        return address;
    }
    if (location.isEmpty()) {
        location = QCoreApplication::translate("ConnectionsModel", "Unknown");
    }
    return location + QLatin1Char('\n') + address;
}

std::unique_ptr<ConnectionsModel::ConnectionEntry>
ConnectionsModel::makeEntry(const std::shared_ptr<Connection>& connection, AppGroup* group) const {
    auto entry = std::make_unique<ConnectionEntry>();
    entry->group = group;
    entry->connection = connection;
    // The text is made once, when the entry is built, and refreshes do not renew it. The temporary
    // shared_ptr keeps the client alive until the call returns.
    entry->game_server_text = gameServerText(*connection, clientBase().get());
    // Without a map, or for a server the map does not hold, the name and country code keep their
    // initial values and the entry is still added.
    if (const auto map = networkMap()) {
        if (const auto server =
                map->find_fs(libquorvel::FinalServerID(static_cast<std::int32_t>(connection->fs_id)))) {
            entry->final_server_name = server->name;
            entry->final_server_country_code = QString::fromStdString(server->country_code);
        }
    }
    return entry;
}

void ConnectionsModel::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    if (!connection) {
        return;
    }
    int g = findGroup(app_id_of(*connection));
    if (g < 0) {
        g = static_cast<int>(groups.size());
        // The app row is announced while its group is still empty. Its first connection is added
        // after endInsertRows(), and data() answers with nothing in between.
        beginInsertRows({}, g, g);
        auto group = std::make_unique<AppGroup>();
        group->app_id = app_id_of(*connection);
        groups.push_back(std::move(group));
        endInsertRows();
    }
    AppGroup& group = *groups[static_cast<std::size_t>(g)];
    auto entry = makeEntry(connection, &group);
    // The first connection becomes the app row's content, not a child, so no row insertion is
    // announced for it; the dataChanged below makes views read it.
    if (group.entries.empty()) {
        connection->current_connection.store(1);
        group.entries.push_back(std::move(entry));
    } else {
        // The size before the insertion is the position the new entry will get. With one entry
        // present that is position 1, which is child row 0 because the current connection is not
        // counted.
        const int row = group.child_row_of(static_cast<int>(group.entries.size()));
        beginInsertRows(index(g, 0), row, row);
        group.entries.push_back(std::move(entry));
        endInsertRows();
    }
    if (groups.size() == 1) {
        emit connectionsModelEmptyChanged();
    }
    // Column 0 is announced even when only a child was added, as the Connections role of the app
    // row has changed.
    emit dataChanged(index(g, 0), index(g, 0));
    updateRefreshTimer();
}

// Removes a connection and keeps the group showing one: if the current connection closes, the
// busiest of the others takes its place. Unknown connections are ignored.
// promoteBusiestConnection() also uses this to free the app row.
void ConnectionsModel::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    if (!connection) {
        return;
    }
    const int g = findGroup(app_id_of(*connection));
    if (g < 0) {
        return;
    }
    AppGroup& group = *groups[static_cast<std::size_t>(g)];
    // Matched by id, so the caller need not pass the same object that was added.
    const auto found = std::find_if(group.entries.begin(), group.entries.end(), [&](const auto& entry) {
        return entry->connection->id == connection->id;
    });
    if (found == group.entries.end()) {
        return;
    }
    const int j = static_cast<int>(found - group.entries.begin());
    const int c = group.current;
    if (j == c) {
        (*found)->connection->current_connection.store(0);
        if (group.entries.size() == 1) {
            group.entries.clear();
        } else {
            // The closing connection must be left out, or it could be chosen to replace itself.
            // Launcher connections may be chosen here. At least one other entry exists, so the
            // result is not negative.
            const int b = findBestEntry(group, true, false).entry;
            // This number serves twice: as the child row the chosen entry leaves, and as its
            // position once the closed entry is erased. With c = 0 and b = 2 both are 1; with c =
            // 2 and b = 0 both are 0.
            const int promoted = b > c ? b - 1 : b;
            // What disappears from the tree is the chosen entry's child row, since that connection
            // moves up into the app row. The closed one had no child row to remove.
            beginRemoveRows(index(g, 0), promoted, promoted);
            group.entries.erase(found);
            group.current = promoted;
            endRemoveRows();
            group.entries[static_cast<std::size_t>(promoted)]->connection->current_connection.store(1);
            // Columns from 1 on now show another connection; column 0 is announced further down,
            // for both branches.
            emit dataChanged(index(g, 1), index(g, column_count - 1));
        }
    } else {
        const int row = group.child_row_of(j);
        beginRemoveRows(index(g, 0), row, row);
        group.entries.erase(found);
        // Erasing an earlier entry shifts the current one down: with j = 0 and c = 2 it is found
        // at 1 afterwards. This must happen before endRemoveRows(), when views start reading the
        // new rows.
        if (j < c) {
            --group.current;
        }
        endRemoveRows();
    }
    if (group.entries.empty()) {
        beginRemoveRows({}, g, g);
        groups.erase(groups.begin() + g);
        endRemoveRows();
    }
    if (groups.empty()) {
        emit connectionsModelEmptyChanged();
    }
    // If the group was removed, g now refers to the following app, or lies past the end when it
    // was the last.
    if (static_cast<std::size_t>(g) < groups.size()) {
        emit dataChanged(index(g, 0), index(g, 0));
    }
    updateRefreshTimer();
}

// Uses a model reset instead of row removals, so views drop their indexes at once. Those indexes
// hold pointers into the groups deleted here.
void ConnectionsModel::clear() {
    beginResetModel();
    groups.clear();
    endResetModel();
    emit connectionsModelEmptyChanged();
    updateRefreshTimer();
}

// To be called after any change that may fill or empty `groups`. Repeated calls are harmless, as
// the timer pointer itself records whether the timer is running.
void ConnectionsModel::updateRefreshTimer() {
    if (!groups.empty() && refresh_timer == nullptr) {
        refresh_timer = new QTimer(this);
        connect(refresh_timer, &QTimer::timeout, this, &ConnectionsModel::refreshStatistics);
        refresh_timer->start(refresh_interval);
    } else if (groups.empty() && refresh_timer != nullptr) {
        refresh_timer->stop();
        // Deferred deletion keeps the timer object in place until control is back in the event
        // loop, so a call made from within its own signal does not destroy the sender.
        refresh_timer->deleteLater();
        refresh_timer = nullptr;
    }
}

// Copies the live counters into the entry and returns whether a byte figure changed, so that idle
// rows cause no repaint. data() and findBestEntry() read only these copies, so both see the same
// rates until the next refresh.
bool ConnectionsModel::updateEntry(ConnectionEntry& entry, const std::shared_ptr<Connection>& current,
                                   bool feed_sessions) {
    Connection& connection = *entry.connection;
    bool changed = false;
    const std::uint64_t sent = connection.upstream_bytes.load();
    const std::uint64_t upload = connection.upstream_meter.bytes_per_second();
    if (sent != entry.bytes_sent || upload != entry.upload_rate) {
        entry.bytes_sent = sent;
        entry.upload_rate = upload;
        changed = true;
    }
    const std::uint64_t received = connection.downstream_bytes.load();
    const std::uint64_t download = connection.downstream_meter.bytes_per_second();
    if (received != entry.bytes_received || download != entry.download_rate) {
        entry.bytes_received = received;
        entry.download_rate = download;
        changed = true;
    }
    // Fed on each refresh, even if no figure changed. The app receives this connection's ping
    // figures together with the group's current connection.
    if (feed_sessions && connection.app != nullptr) {
        connection.app->update_last_session(connection.ping_stats(), current);
    }
    return changed;
}

// Moves the busiest connection into the app row by closing the current one in the model and adding
// it again. With entries A, B, C, A current and C busiest, closing leaves B, C with C current, and
// adding gives B, C, A. Returns whether it did so.
bool ConnectionsModel::promoteBusiestConnection(int group_row) {
    AppGroup& group = *groups[static_cast<std::size_t>(group_row)];
    const Best best = findBestEntry(group, false, false);
    // An idle group keeps its current connection: when all rates are 0 the search returns the
    // first entry, which would be no reason to move.
    if (group.current_entry() != nullptr && (best.entry == group.current || best.sum == 0)) {
        return false;
    }
    // Held here: closing drops the model's own reference.
    const std::shared_ptr<Connection> current = group.current_connection();
    if (!current) {
        return false;
    }
    // The order matters: closing makes the busiest entry current, so the old one then comes back
    // as a plain child at the end.
    onConnectionClosed(current);
    onConnectionCreated(current);
    return true;
}

void ConnectionsModel::refreshStatistics() {
    const bool feed_sessions = clientBase() != nullptr;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int group_row = static_cast<int>(g);
        AppGroup& group = *groups[g];
        // Taken before any promotion, so all entries of the group report the same current
        // connection to their app.
        const std::shared_ptr<Connection> current = group.current_connection();
        bool row_changed = false;
        for (std::size_t j = 0; j < group.entries.size(); ++j) {
            if (!updateEntry(*group.entries[j], current, feed_sessions)) {
                continue;
            }
            if (static_cast<int>(j) == group.current) {
                row_changed = true;
            } else {
                // Only columns 4 to 6, the traffic and round-trip time, are announced for a child;
                // its names and addresses do not change here.
                const QModelIndex app_row = index(group_row, 0);
                const int row = group.child_row_of(static_cast<int>(j));
                emit dataChanged(index(row, 4, app_row), index(row, 6, app_row));
            }
        }
        // Runs after all entries of the group are updated, because it compares their new rates,
        // and after the loop, because it reorders `entries`.
        const bool reseated = promoteBusiestConnection(group_row);
        // A promotion has already announced the app row through the close and create slots, so
        // announcing it again would be redundant.
        if (!reseated && row_changed) {
            emit dataChanged(index(group_row, 1), index(group_row, column_count - 1));
        }
    }
}

// Asks for a rating for each game that has a current connection, has been in session long enough
// and is not within its pause. Time is read once, so all groups are judged against the same
// moment.
void ConnectionsModel::checkRatingPrompt() {
    ErrorInterface* errors = nullptr;
    const auto moment = now();
    for (const auto& group : groups) {
        const auto connection = group->current_connection();
        if (!connection || connection->app == nullptr || !is_game(*connection->app)) {
            continue;
        }
        const std::optional<App*> found = findApp(group->app_id);
        if (!found) {
            // No apps registry: no login, nothing to rate.
            return;
        }
        App* app = *found;
        if (app == nullptr) {
            continue;
        }
        if (const auto suppressed = rating_suppression.find(group->app_id);
            suppressed != rating_suppression.end()) {
            if (moment < suppressed->second) {
                continue;
            }
            // The pause has run out. The entry goes even if no prompt follows below, so the map
            // does not hold on to expired times.
            rating_suppression.erase(suppressed);
        }
        // The duration is tested first, so the stored choice is read only for sessions that are
        // long enough.
        if (app->session_duration() < rating_after_seconds || dontShowCsat()) {
            continue;
        }
        log_debug_fmt(log_format("[App session] show CSAT %1%: %2%") % app->name().toStdString() %
                      group->app_id);
        if (const auto shown = group->current_connection()) {
            if (errors == nullptr) {
                errors = ErrorInterface::instance();
            }
            emit errors->displayCsat(shown->uuid, app->name(), app_icon_of(group->app_id));
            // Starts the pause for this app only; other games can still prompt. The map lives in
            // memory, so a new model starts without pauses.
            rating_suppression[group->app_id] = moment + rating_pause;
        }
    }
}

// Prefers a connection that does not come from a launcher rule: first the current one, then the
// fastest of the others. If there are only launcher connections, the current one is returned after
// all; an unknown app gives null.
std::shared_ptr<Connection> ConnectionsModel::activeConnectionOfApp(std::uint32_t app_id) const {
    const int g = findGroup(app_id);
    if (g < 0) {
        return nullptr;
    }
    const AppGroup& group = *groups[static_cast<std::size_t>(g)];
    auto current = group.current_connection();
    if (current && !current->launcher_rule) {
        return current;
    }
    const Best best = findBestEntry(group, false, true);
    if (best.entry >= 0) {
        return group.entries[static_cast<std::size_t>(best.entry)]->connection;
    }
    return current;
}

} // namespace quorvel

#include "moc_connections_model.cpp"
