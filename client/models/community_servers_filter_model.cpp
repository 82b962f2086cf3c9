/*
 * Filters and sorts the community servers for one page by reading the source model's roles. Each
 * filter setter stores its value, has the rows tested again through `filterAcceptsRow` and then
 * signals, so listeners already see the new row set. Sorting runs through `lessThan`, which picks
 * the comparison by the current sort role. Nothing is written to the source while filtering or
 * sorting.
 */
#include "client/models/community_servers_filter_model.h"

#include "client/app/quorvel_app.h"
#include "client/models/community_servers_model.h"

#include <algorithm>

namespace quorvel {

namespace {

CommunityServersModel* application_model() {
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->communityServersModel() : nullptr;
}

} // namespace

CommunityServersFilterModel::CommunityServersFilterModel(QObject* parent)
    : CommunityServersFilterModel(application_model(), parent) {
}

CommunityServersFilterModel::CommunityServersFilterModel(CommunityServersModel* source, QObject* parent)
    : QSortFilterProxyModel(parent) {
    // A `QSortFilterProxyModel` keeps the source order until `sort` is called with a column, so
    // the call below is what starts the sorting; oldest servers come first.
    setSourceModel(source);
    setSortRole(CommunityServersModel::CreatedAt);
    sort(0, Qt::AscendingOrder);
}

void CommunityServersFilterModel::setSortAscending(bool value) {
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(value);
}

// The filter setters announce every call, changed or not: the page re-reads its counts on them.
void CommunityServersFilterModel::setSearch(const QString& value) {
    search_ = value;
    invalidateFilter();
    emit searchChanged(value);
}

void CommunityServersFilterModel::setGenre(const QString& value) {
    genre_ = value;
    invalidateFilter();
    emit genreChanged(value);
}

void CommunityServersFilterModel::setRegionsFilter(const QStringList& value) {
    regions_ = value;
    invalidateFilter();
    emit regionsFilterChanged(value);
}

void CommunityServersFilterModel::loadMockedData() {
    if (auto* source = qobject_cast<CommunityServersModel*>(sourceModel()); source != nullptr) {
        source->loadMockedData();
    }
}

// The filters add up: a row has to pass each one that is set, and an empty one lets every row
// through.
bool CommunityServersFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    if (search_.isEmpty() && genre_.isEmpty() && regions_.isEmpty()) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(source_row, 0, source_parent);
    if (!search_.isEmpty()) {
        const QString name = row.data(CommunityServersModel::Name).toString();
        const QString game = row.data(CommunityServersModel::GameName).toString();
        // A match in either the server's name or the game's name is enough.
        if (!name.contains(search_, Qt::CaseInsensitive) && !game.contains(search_, Qt::CaseInsensitive)) {
            return false;
        }
    }
    if (!genre_.isEmpty()) {
        const QStringList genres = row.data(CommunityServersModel::Genres).toStringList();
        // Compares whole genre names, ignoring case: "rpg" finds "RPG" but not "Action RPG".
        const bool listed = std::any_of(genres.begin(), genres.end(), [this](const QString& entry) {
            return entry.compare(genre_, Qt::CaseInsensitive) == 0;
        });
        if (!listed) {
            return false;
        }
    }
    if (!regions_.isEmpty()) {
        const QString region = row.data(CommunityServersModel::Region).toString();
        // One matching entry is enough. The source gives the same region text for every server, so
        // a list without an entry equal to it hides all rows.
        const bool listed = std::any_of(regions_.begin(), regions_.end(), [&region](const QString& entry) {
            return QString::localeAwareCompare(region, entry) == 0;
        });
        if (!listed) {
            return false;
        }
    }
    return true;
}

// The creation time needs the numeric comparison, as text would put 1000 before 999. Other roles
// do compare as text, so id 10 comes before id 9, and for `Favorite` or `Online` "false" comes
// before "true" in ascending order.
bool CommunityServersFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int role = sortRole();
    const QVariant a = left.data(role);
    const QVariant b = right.data(role);
    if (role == CommunityServersModel::CreatedAt) {
        return a.toUInt() < b.toUInt();
    }
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

} // namespace quorvel

#include "moc_community_servers_filter_model.cpp"
