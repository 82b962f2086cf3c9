#pragma once

#include "client/models/apps_model.h"

#include <QChar>
#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

namespace quorvel {

// One view's window on the application's apps model: filtered by a search text, a category and
// game-ping support, sorted by any role (switched-on apps first when sorted by `Enabled`), with
// the first-letter positions for the games library's letter bar. Each view has its own filter
// state over the one source. GUI thread only.
class AppsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(bool gamePingOnly READ gamePingOnly WRITE setGamePingOnly RESET resetGamePingOnly NOTIFY
                   gamePingOnlyChanged)
    Q_PROPERTY(bool filterSearchTags READ filterSearchTags WRITE setFilterSearchTags RESET
                   resetFilterSearchTags NOTIFY filterSearchTagsChanged)

public:
    // The source's roles, so that the views reach them by name on the type they create, to read
    // and to sort by (`AppsModel.Enabled`).
    enum ModelRoles {
        Id = AppsModel::Id,
        Name = AppsModel::Name,
        Category = AppsModel::Category,
        Tags = AppsModel::Tags,
        Icon = AppsModel::Icon,
        CreatedAt = AppsModel::CreatedAt,
        Enabled = AppsModel::Enabled,
        GamePing = AppsModel::GamePing,
    };
    Q_ENUM(ModelRoles)

    // Over the running application's apps model (none without an application object).
    explicit AppsFilterModel(QObject* parent = nullptr);
    // Over the given model.
    explicit AppsFilterModel(AppsModel* source, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;

    [[nodiscard]] bool sortAscending() const noexcept { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    [[nodiscard]] const QString& filter() const noexcept { return filter_; }
    void setFilter(const QString& value);
    [[nodiscard]] const QString& category() const noexcept { return category_; }
    void setCategory(const QString& value);
    [[nodiscard]] bool gamePingOnly() const noexcept { return game_ping_only; }
    [[nodiscard]] bool filterSearchTags() const noexcept { return filter_search_tags; }

    // Rebuilds the letter positions from the names that pass the filter; views call it after
    // changing the filter or the category.
    Q_INVOKABLE void updateAlphabeticalIndexes();
    // The position stored for exactly this character, 0 when it has none.
    Q_INVOKABLE int getAlphabeticalIndex(QChar letter) const { return alphabetical_index.value(letter, 0); }
    Q_INVOKABLE void loadMockedData();

public slots:
    void setGamePingOnly(bool value);
    void resetGamePingOnly();
    void setFilterSearchTags(bool value);
    void resetFilterSearchTags();

signals:
    void gamePingOnlyChanged(bool value);
    void filterSearchTagsChanged(bool value);
    void sortAscendingChanged(bool value);
    void filterChanged(const QString& value);
    void categoryChanged(const QString& value);

protected:
    [[nodiscard]] bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Carries the connections to the current source; replaced with the source, so that the
    // previous source's signals stop reaching this proxy.
    QPointer<QObject> connection_context;
    QString filter_;
    QString category_;
    bool filter_search_tags = true;
    bool game_ping_only = false;
    QHash<QChar, int> alphabetical_index;
};

} // namespace quorvel
