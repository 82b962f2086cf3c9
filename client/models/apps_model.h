#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace quorvel {

class App;
class AppsRegistry;

// The apps the logged-in account can optimise, one row per app of the registry. Views never bind
// to it directly: each view makes its own filter proxy over this one model. Rows are copies of
// the apps taken at load; only the switched-on state follows the app afterwards. GUI thread only.
class AppsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        Category,
        Tags,
        Icon,
        CreatedAt,
        Enabled,
        GamePing,
    };
    Q_ENUM(ModelRoles)

    // The registry a view's switch looks the app up in, null before the first login. Empty: the
    // running application object's registry.
    using RegistrySource = std::function<AppsRegistry*()>;

    explicit AppsModel(QObject* parent = nullptr, RegistrySource registry = {});

    // Replaces every row by the registry's apps, with one reset.
    void loadApps(const AppsRegistry* registry);
    // Brings the app's row and the switched-on flag in line with the app.
    void updateAppEnabled(const App* app);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only `Enabled`, and only by asking the app: the row follows when the app signals back.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return role_names; }

    [[nodiscard]] bool hasEnabledApps() const noexcept { return has_enabled_apps; }

    Q_INVOKABLE void loadMockedData() {}

signals:
    void hasEnabledAppsChanged(bool value);

private:
    [[nodiscard]] AppsRegistry* currentRegistry() const;
    void setHasEnabledApps(bool value);

    RegistrySource registry_source;
    QList<QJsonObject> rows;
    // Empty until the first row is added, so that a view bound before the first login sees no roles.
    QHash<int, QByteArray> role_names;
    QHash<std::uint32_t, int> row_of_app;
    QList<std::uint32_t> enabled_app_ids;
    bool has_enabled_apps = false;
};

} // namespace quorvel
