#include "client/models/app_connections_model.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/models/connections_model.h"

#include <algorithm>

namespace quorvel {

AppConnectionsModel::AppConnectionsModel(QObject* parent) : QAbstractTableModel(parent) {
}

// Cells have no children: a count under a cell would make the table a tree that has no such rows.
int AppConnectionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : row_count;
}

int AppConnectionsModel::columnCount(const QModelIndex& parent) const {
    return source != nullptr && !parent.isValid() ? source->columnCount() : 0;
}

QVariant AppConnectionsModel::data(const QModelIndex& index, int role) const {
    if (source == nullptr || !app_group.isValid() || !index.isValid() || index.row() >= row_count) {
        return {};
    }
    return source->index(index.row(), index.column(), app_group).data(role);
}

QObject* AppConnectionsModel::connectionsModel() const {
    return source.data();
}

void AppConnectionsModel::setConnectionsModel(QObject* model) {
    if (source != nullptr) {
        log_error("App connections: changing model not supported");
        return;
    }
    auto* connections = qobject_cast<ConnectionsModel*>(model);
    if (connections == nullptr) {
        return;
    }
    source = connections;
    emit connectionsModelChanged(connections);
    if (app_id >= 0) {
        reload();
    }
}

void AppConnectionsModel::setAppId(int val) {
    if (val == app_id) {
        return;
    }
    app_id = val;
    emit appIdChanged(val);
    if (source != nullptr) {
        reload();
    }
}

void AppConnectionsModel::resetAppId() {
    if (app_id != -1) {
        setProperty("appId", -1);
    }
}

bool AppConnectionsModel::isAppGroup(int source_row) const {
    const QVariant value = source->index(source_row, 0).data(ConnectionsModel::AppId);
    bool converted = false;
    const int id = value.toInt(&converted);
    return value.isValid() && converted && id == app_id;
}

QModelIndex AppConnectionsModel::findGroup() const {
    const int groups = source->rowCount();
    for (int row = 0; row < groups; ++row) {
        if (isAppGroup(row)) {
            return source->index(row, 0);
        }
    }
    return {};
}

void AppConnectionsModel::reload() {
    if (!connected) {
        connect(source, &QAbstractItemModel::modelReset, this, &AppConnectionsModel::reload);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &AppConnectionsModel::onRowsAboutToBeInserted);
        connect(source, &QAbstractItemModel::rowsInserted, this, &AppConnectionsModel::onRowsInserted);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &AppConnectionsModel::onRowsAboutToBeRemoved);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &AppConnectionsModel::onRowsRemoved);
        connect(source, &QAbstractItemModel::dataChanged, this, &AppConnectionsModel::onDataChanged);
        connected = true;
    }
    const QModelIndex found = findGroup();
    if (found.isValid() && logging_enabled()) {
        log_debug_fmt(log_format("[AppConnectionsModel] app found at index %1%") % found.row());
    }
    // The stored group may name a row the source no longer has (after its reset): views read the
    // rows while the reset begins, so the old group is forgotten first.
    app_group = QModelIndex();
    beginResetModel();
    app_group = found;
    row_count = found.isValid() ? source->rowCount(found) : 0;
    endResetModel();
    if (logging_enabled()) {
        log_debug_fmt(log_format("[AppConnectionsModel] initial rows is %1%") % row_count);
    }
}

// The source says nothing to a group when rows above it come or go, nor when the group row itself
// goes: its stored index would then name another app's group or none at all.
void AppConnectionsModel::followGroup() {
    const QModelIndex found = findGroup();
    const int children = found.isValid() ? source->rowCount(found) : 0;
    if (children == row_count) {
        app_group = found;
        return;
    }
    app_group = QModelIndex();
    if (!found.isValid()) {
        beginRemoveRows({}, 0, row_count - 1);
        row_count = 0;
        endRemoveRows();
        return;
    }
    beginResetModel();
    app_group = found;
    row_count = children;
    endResetModel();
}

// The table announces its rows while the source announces its own: once the source has changed,
// a view reading the table would already see the rows shifted.
void AppConnectionsModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last) {
    if (app_id < 0 || !parent.isValid()) {
        return;
    }
    if (!app_group.isValid() && !parent.parent().isValid() && isAppGroup(parent.row())) {
        app_group = source->index(parent.row(), 0);
    }
    if (parent != app_group || first < 0 || first > row_count || last < first) {
        return;
    }
    pending_first = first;
    pending_last = last;
    beginInsertRows({}, first, last);
}

void AppConnectionsModel::onRowsInserted(const QModelIndex& parent, int first, int last) {
    if (app_id < 0) {
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(
            log_format("[AppConnectionsModel] rows inserted parent_valid=%1%, app_index_valid=%2%") %
            parent.isValid() % app_group.isValid());
    }
    if (!parent.isValid()) {
        followGroup();
        return;
    }
    if (parent != app_group) {
        return;
    }
    if (pending_first != first || pending_last != last) {
        followGroup();
        return;
    }
    pending_first = pending_last = -1;
    row_count += last - first + 1;
    endInsertRows();
    if (logging_enabled()) {
        log_debug_fmt(log_format("[AppConnectionsModel] insert %1% rows: now has %2% rows") %
                      (last - first + 1) % row_count);
    }
}

void AppConnectionsModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (app_id < 0 || !app_group.isValid()) {
        return;
    }
    if (!parent.isValid()) {
        // The group row itself goes: its rows go first, while the source still has them.
        if (app_group.row() >= first && app_group.row() <= last) {
            app_group = QModelIndex();
            if (row_count > 0) {
                beginRemoveRows({}, 0, row_count - 1);
                row_count = 0;
                endRemoveRows();
            }
        }
        return;
    }
    if (parent != app_group || first < 0 || first >= row_count || last < first) {
        return;
    }
    // Never more rows than this model has, so that its notifications stay consistent.
    pending_first = first;
    pending_last = std::min(last, row_count - 1);
    beginRemoveRows({}, pending_first, pending_last);
}

void AppConnectionsModel::onRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (app_id < 0) {
        return;
    }
    if (!parent.isValid()) {
        followGroup();
        return;
    }
    if (!app_group.isValid() || parent != app_group) {
        return;
    }
    if (pending_first != first) {
        followGroup();
        return;
    }
    row_count -= pending_last - pending_first + 1;
    pending_first = pending_last = -1;
    if (row_count == 0) {
        app_group = QModelIndex();
    }
    endRemoveRows();
    if (logging_enabled()) {
        log_debug_fmt(log_format("[AppConnectionsModel] remove %1% rows: now has %2% rows") %
                      (last - first + 1) % row_count);
    }
}

void AppConnectionsModel::onDataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                        const QList<int>& roles) {
    if (!top_left.isValid() || top_left.model() == nullptr) {
        return;
    }
    const QModelIndex parent = top_left.parent();
    if (!parent.isValid() || parent != app_group) {
        return;
    }
    const int first = top_left.row();
    if (first >= row_count) {
        return;
    }
    const int last = std::min(bottom_right.row(), row_count - 1);
    if (last < 0 || last < first) {
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[AppConnectionsModel] update rows %1% - %2%") % first % last);
    }
    emit dataChanged(index(first, top_left.column()), index(last, bottom_right.column()), roles);
}

} // namespace quorvel

#include "moc_app_connections_model.cpp"
