#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace quorvel {

class AppsRegistry;
class CommunityServer;
class Setting;

// The community servers of the logged-in account, one row per server of the apps registry, with
// the user's favourite mark kept across runs. Views never bind to it directly: each page makes its
// own filter proxy over this one model. GUI thread only.
class CommunityServersModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        CreatedAt,
        GameName,
        GameDescription,
        Category,
        // No role name: only the filter reads it, by number.
        Genres,
        Region,
        Image,
        AppId,
        AppName,
        AppIcon,
        AppCategory,
        Provider,
        ProviderImage,
        Website,
        Online,
        Optimized,
        Favorite,
    };
    Q_ENUM(ModelRoles)

    // The one region text every server gives: the service's record names no region of its own.
    [[nodiscard]] static QString regionPlaceholder() { return QStringLiteral("Global"); }

    // Reads the favourites from `favorites` when it is given; without it they last for the run.
    explicit CommunityServersModel(QObject* parent = nullptr, Setting* favorites = nullptr);
    ~CommunityServersModel() override;

    CommunityServersModel(const CommunityServersModel&) = delete;
    CommunityServersModel& operator=(const CommunityServersModel&) = delete;

    // Replaces every row by the registry's community servers, with one reset.
    void loadServers(const AppsRegistry& registry);
    // Drops every row, so that none outlives the apps of a registry that is going.
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only `Favorite`; the new set of favourites is stored at once.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return role_names; }

    [[nodiscard]] const QSet<std::uint32_t>& favoriteIds() const noexcept { return favorite_ids; }

    Q_INVOKABLE void loadMockedData() {}

private:
    void loadFavorites();
    void saveFavorites();

    QHash<int, QByteArray> role_names;
    QList<std::shared_ptr<CommunityServer>> servers;
    QSet<std::uint32_t> favorite_ids;
    Setting* favorites;
};

} // namespace quorvel
