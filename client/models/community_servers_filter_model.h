#pragma once

#include "client/models/community_servers_model.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

namespace quorvel {

// One page's window on the application's community servers: filtered by a search text, a genre
// and regions, sorted by any role (the creation time as a number, every other role as text). Each
// page has its own filter state over the one source. GUI thread only.
class CommunityServersFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QStringList regions READ regions WRITE setRegionsFilter NOTIFY regionsFilterChanged)

public:
    // The source's roles, so that the page reaches them by name on the type it creates, to read,
    // to write and to sort by (`CommunityServersModel.Favorite`).
    enum ModelRoles {
        Id = CommunityServersModel::Id,
        Name = CommunityServersModel::Name,
        CreatedAt = CommunityServersModel::CreatedAt,
        GameName = CommunityServersModel::GameName,
        GameDescription = CommunityServersModel::GameDescription,
        Category = CommunityServersModel::Category,
        Genres = CommunityServersModel::Genres,
        Region = CommunityServersModel::Region,
        Image = CommunityServersModel::Image,
        AppId = CommunityServersModel::AppId,
        AppName = CommunityServersModel::AppName,
        AppIcon = CommunityServersModel::AppIcon,
        AppCategory = CommunityServersModel::AppCategory,
        Provider = CommunityServersModel::Provider,
        ProviderImage = CommunityServersModel::ProviderImage,
        Website = CommunityServersModel::Website,
        Online = CommunityServersModel::Online,
        Optimized = CommunityServersModel::Optimized,
        Favorite = CommunityServersModel::Favorite,
    };
    Q_ENUM(ModelRoles)

    // Over the running application's model (none without an application object).
    explicit CommunityServersFilterModel(QObject* parent = nullptr);
    // Over the given model.
    explicit CommunityServersFilterModel(CommunityServersModel* source, QObject* parent = nullptr);

    [[nodiscard]] bool sortAscending() const noexcept { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    [[nodiscard]] const QString& search() const noexcept { return search_; }
    void setSearch(const QString& value);
    [[nodiscard]] const QString& genre() const noexcept { return genre_; }
    void setGenre(const QString& value);
    [[nodiscard]] const QStringList& regions() const noexcept { return regions_; }
    void setRegionsFilter(const QStringList& value);

    Q_INVOKABLE void loadMockedData();

signals:
    void sortAscendingChanged(bool value);
    void searchChanged(const QString& value);
    void genreChanged(const QString& value);
    void regionsFilterChanged(const QStringList& value);

protected:
    [[nodiscard]] bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString search_;
    QString genre_;
    QStringList regions_;
};

} // namespace quorvel
