#include "client/models/apps_filter_model.h"

#include "client/app/quorvel_app.h"
#include "client/models/apps_model.h"

#include <QStringList>

#include <algorithm>

namespace quorvel {

namespace {

AppsModel* application_apps_model() {
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->appsModel() : nullptr;
}

} // namespace

AppsFilterModel::AppsFilterModel(QObject* parent) : AppsFilterModel(application_apps_model(), parent) {
}

AppsFilterModel::AppsFilterModel(AppsModel* source, QObject* parent) : QSortFilterProxyModel(parent) {
    setSourceModel(source);
    setSortRole(AppsModel::Name);
    sort(0, Qt::AscendingOrder);
}

void AppsFilterModel::setSourceModel(QAbstractItemModel* source) {
    if (connection_context != nullptr) {
        connection_context->deleteLater();
    }
    connection_context = new QObject(this);
    QSortFilterProxyModel::setSourceModel(source);
    if (source != nullptr) {
        const auto refilter = [this] { invalidateFilter(); };
        connect(source, &QAbstractItemModel::rowsInserted, connection_context, refilter);
        connect(source, &QAbstractItemModel::rowsRemoved, connection_context, refilter);
        connect(source, &QAbstractItemModel::modelReset, connection_context, refilter);
    }
    invalidateFilter();
}

void AppsFilterModel::setSortAscending(bool value) {
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(value);
}

void AppsFilterModel::setFilter(const QString& value) {
    filter_ = value;
    invalidateFilter();
    emit filterChanged(value);
}

void AppsFilterModel::setCategory(const QString& value) {
    category_ = value;
    invalidateFilter();
    emit categoryChanged(value);
}

void AppsFilterModel::setGamePingOnly(bool value) {
    game_ping_only = value;
    invalidateFilter();
    emit gamePingOnlyChanged(value);
}

void AppsFilterModel::resetGamePingOnly() {
    if (game_ping_only) {
        setGamePingOnly(false);
    }
}

void AppsFilterModel::setFilterSearchTags(bool value) {
    filter_search_tags = value;
    invalidateFilter();
    emit filterSearchTagsChanged(value);
}

void AppsFilterModel::resetFilterSearchTags() {
    if (!filter_search_tags) {
        setFilterSearchTags(true);
    }
}

bool AppsFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
    // Most views show every app: they must not pay for reading the rows.
    if (filter_.isEmpty() && category_.isEmpty() && !game_ping_only) {
        return true;
    }
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return false;
    }
    const QModelIndex row = source->index(source_row, 0, source_parent);
    const QString name = row.data(AppsModel::Name).toString();
    const QString tags = row.data(AppsModel::Tags).toString();
    const QString category = row.data(AppsModel::Category).toString();

    const bool text_passes = filter_.isEmpty() || name.contains(filter_, Qt::CaseInsensitive) ||
                             (filter_search_tags && tags.contains(filter_, Qt::CaseInsensitive));
    const bool category_passes = category_.isEmpty() || category.contains(category_, Qt::CaseInsensitive);
    const bool game_ping_passes = !game_ping_only || row.data(AppsModel::GamePing).toBool();
    return text_passes && category_passes && game_ping_passes;
}

bool AppsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    int role = sortRole();
    if (role == AppsModel::Enabled) {
        const bool left_on = left.data(AppsModel::Enabled).toBool();
        const bool right_on = right.data(AppsModel::Enabled).toBool();
        if (left_on != right_on) {
            return left_on;
        }
        role = AppsModel::Name;
    }
    // A creation time is a number of seconds: as text, 999 would come after 1000.
    if (role == AppsModel::CreatedAt) {
        return left.data(role).toLongLong() < right.data(role).toLongLong();
    }
    return QString::localeAwareCompare(left.data(role).toString(), right.data(role).toString()) < 0;
}

void AppsFilterModel::updateAlphabeticalIndexes() {
    alphabetical_index.clear();
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr) {
        return;
    }
    QStringList names;
    const int count = source->rowCount();
    for (int row = 0; row < count; ++row) {
        if (filterAcceptsRow(row, {})) {
            names.append(source->index(row, 0).data(AppsModel::Name).toString());
        }
    }
    // By UTF-16 code units, case-sensitive: the letter bar's positions count in this order, not
    // in the view's locale-aware one.
    std::sort(names.begin(), names.end());
    for (int position = 0; position < names.size(); ++position) {
        const QString& name = names.at(position);
        if (name.isEmpty()) {
            continue;
        }
        const QChar key = name.at(0).toUpper();
        if (!alphabetical_index.contains(key)) {
            alphabetical_index.insert(key, position);
        }
    }
}

void AppsFilterModel::loadMockedData() {
    if (auto* source = qobject_cast<AppsModel*>(sourceModel())) {
        source->loadMockedData();
    }
}

} // namespace quorvel

#include "moc_apps_filter_model.cpp"
