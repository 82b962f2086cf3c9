/*
 * Lists the registry's community servers and keeps the user's favourite marks beside them. The
 * rows share ownership of the server records, and `data` reads the records on each call instead of
 * copying them at load. Favourites live in a separate set of server ids, read from the setting
 * once at construction and written back on each change, so replacing or clearing the rows does not
 * touch them. A mark applies again as soon as a server with that id is loaded.
 */
#include "client/models/community_servers_model.h"

#include "client/apps/app.h"
#include "client/storage/apps_registry.h"
#include "client/storage/community_server.h"
#include "client/storage/setting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace quorvel {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A server without the image gives an empty URL text.
QString image_url(const std::optional<libquorvel::RemoteImage>& image) {
    return image ? text(image->url) : QString();
}

} // namespace

// The setting is neither owned nor deleted here, so it has to outlive the model; null turns both
// loading and saving into no-ops.
CommunityServersModel::CommunityServersModel(QObject* parent, Setting* favorites)
    : QAbstractListModel(parent)
    , role_names{{Id, "id"},
                 {Name, "name"},
                 {CreatedAt, "createdAt"},
                 {GameName, "gameName"},
                 {GameDescription, "gameDescription"},
                 {Category, "category"},
                 {Region, "region"},
                 {Image, "image"},
                 {AppId, "appId"},
                 {AppName, "appName"},
                 {AppIcon, "appIcon"},
                 {AppCategory, "appCategory"},
                 {Provider, "provider"},
                 {ProviderImage, "providerImage"},
                 {Website, "website"},
                 {Online, "online"},
                 {Optimized, "optimized"},
                 {Favorite, "favorite"}}
    , favorites(favorites) {
    loadFavorites();
}

CommunityServersModel::~CommunityServersModel() = default;

void CommunityServersModel::loadFavorites() {
    favorite_ids.clear();
    if (favorites == nullptr) {
        return;
    }
    const QString stored = favorites->get().toString();
    if (stored.isEmpty()) {
        return;
    }
    // Anything but an array of ids leaves no favourites: the user marks them again.
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray()) {
        return;
    }
    for (const QJsonValue& element : document.array()) {
        // An element that is not a whole number becomes 0 and is dropped below, as are negative
        // ids. `[5, "x", 2.5, -1, 5]` leaves just 5.
        const qint64 id = element.toInteger(0);
        // The upper bound is checked before the narrowing cast: without it 4294967301 would wrap
        // round to 5 and mark another server.
        if (id > 0 && id <= std::numeric_limits<std::uint32_t>::max()) {
            favorite_ids.insert(static_cast<std::uint32_t>(id));
        }
    }
}

void CommunityServersModel::saveFavorites() {
    if (favorites == nullptr) {
        return;
    }
    // A `QSet` has no fixed order, so the ids are sorted to give the same text for the same
    // favourites: 9 and 4 are stored as `[4,9]`.
    std::vector<std::uint32_t> ids(favorite_ids.begin(), favorite_ids.end());
    std::sort(ids.begin(), ids.end());
    QJsonArray array;
    for (const std::uint32_t id : ids) {
        array.append(static_cast<qint64>(id));
    }
    try {
        favorites->set(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    } catch (const std::runtime_error&) {
        // The database has logged why; the mark stands and goes out with the next change.
    }
}

// Only the rows are replaced. Ids of favourites that the registry does not list remain in the set
// and are saved again with the others.
void CommunityServersModel::loadServers(const AppsRegistry& registry) {
    beginResetModel();
    servers.clear();
    for (const auto& [id, server] : registry.all_community_servers()) {
        servers.append(server);
    }
    endResetModel();
}

void CommunityServersModel::clear() {
    beginResetModel();
    servers.clear();
    endResetModel();
}

int CommunityServersModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(servers.size());
}

QVariant CommunityServersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) {
        return {};
    }
    const CommunityServer& server = *servers[index.row()];
    // A server may have no app: the app's id then reads as -1, and its name, icon and category as
    // empty texts.
    const App* app = server.app;
    switch (role) {
    case Id:
        return server.id.value;
    case Name:
        return text(server.name);
    case CreatedAt:
        // A server without a creation time reads as 0 and so sorts as the oldest.
        return static_cast<qint64>(server.created_at_timestamp.value_or(0));
    case GameName:
        return text(server.game_name);
    case GameDescription:
        return text(server.description);
    case Category:
        // The routing library's record does not carry the service's category.
        return QString();
    case Genres: {
        QStringList genres;
        genres.reserve(static_cast<qsizetype>(server.genre_names.size()));
        for (const auto& genre : server.genre_names) {
            genres.append(text(genre));
        }
        return genres;
    }
    case Region:
        return regionPlaceholder();
    case Image:
        return image_url(server.thumb);
    case AppId:
        return app != nullptr ? static_cast<int>(app->id().value) : -1;
    case AppName:
        return app != nullptr ? app->name() : QString();
    case AppIcon:
        return app != nullptr ? QStringLiteral("image://appicon/%1").arg(app->id().value) : QString();
    case AppCategory:
        return app != nullptr ? app->category() : QString();
    case Provider:
        return text(server.partner_name);
    case ProviderImage:
        return image_url(server.partner_logo);
    case Website:
        return text(server.partner_home_url);
    case Online:
        return server.status == libquorvel::CommunityServer::online;
    case Optimized:
        return server.is_optimized();
    case Favorite:
        // Looked up by server id and not stored in the record, so the mark does not depend on the
        // row's position or on which load produced it.
        return favorite_ids.contains(server.id.value);
    default:
        return {};
    }
}

bool CommunityServersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // `Favorite` is the one role that can be written; the checks on the index must come before the
    // row is used to reach the server.
    if (role != Favorite || !value.canConvert<bool>() || !index.isValid() || index.model() != this ||
        index.row() >= rowCount()) {
        return false;
    }
    const std::uint32_t id = servers[index.row()]->id.value;
    const bool wanted = value.toBool();
    // Writing the state the server already has counts as success, but stores nothing and signals
    // nothing.
    if (wanted == favorite_ids.contains(id)) {
        return true;
    }
    if (wanted) {
        favorite_ids.insert(id);
    } else {
        favorite_ids.remove(id);
    }
    // `saveFavorites` catches a `std::runtime_error` from the setting, so after such a failure the
    // view is still told of the new mark, which is in the set by then.
    saveFavorites();
    emit dataChanged(index, index, {Favorite});
    return true;
}

} // namespace quorvel

#include "moc_community_servers_model.cpp"
