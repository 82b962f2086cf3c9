/*
 * Keeps one JSON object per app, filled from the registry by `loadApps`, and answers role reads by
 * turning the role number into the key of that object. Switching an app is a round trip: `setData`
 * only asks the app itself, and the row changes when `updateAppEnabled` is called with that app
 * afterwards. The rows, the row lookup by app id and the list of switched-on ids are rebuilt
 * together, because later updates find their row through the lookup and derive the
 * `hasEnabledApps` flag from the list.
 */
#include "client/models/apps_model.h"

#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/storage/apps_registry.h"

#include <QJsonValue>
#include <QLatin1StringView>
#include <QMetaType>
#include <QString>

#include <utility>

namespace quorvel {

namespace {

// The names double as the keys of the objects that `row_of` builds: a name changed in one place
// only makes `data` return an invalid variant for that role.
const QHash<int, QByteArray>& all_role_names() {
    static const QHash<int, QByteArray> names = {
        {AppsModel::Id, "id"},
        {AppsModel::Name, "name"},
        {AppsModel::Category, "category"},
        {AppsModel::Tags, "tags"},
        {AppsModel::Icon, "icon"},
        {AppsModel::CreatedAt, "createdAt"},
        {AppsModel::Enabled, "enabled"},
        {AppsModel::GamePing, "gamePing"},
    };
    return names;
}

QJsonObject row_of(const App& app) {
    const auto id = app.id().value;
    return QJsonObject{
        {QStringLiteral("id"), static_cast<qint64>(id)},
        {QStringLiteral("name"), app.name()},
        {QStringLiteral("category"), app.category()},
        {QStringLiteral("tags"), app.tags()},
        {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(id)},
        {QStringLiteral("createdAt"), static_cast<qint64>(app.created_at())},
        {QStringLiteral("enabled"), app.is_enabled()},
        {QStringLiteral("gamePing"), app.has_game_ping()},
    };
}

} // namespace

AppsModel::AppsModel(QObject* parent, RegistrySource registry)
    : QAbstractListModel(parent)
    , registry_source(std::move(registry)) {
}

// A null registry leaves the model empty and the switched-on flag false.
void AppsModel::loadApps(const AppsRegistry* registry) {
    beginResetModel();
    rows.clear();
    row_of_app.clear();
    enabled_app_ids.clear();
    if (registry != nullptr) {
        for (const auto& [key, app] : registry->apps()) {
            if (app == nullptr) {
                continue;
            }
            // Set while the reset is open, because Qt's views ask for the role names again after a
            // reset. Once filled they stay, even if a later load finds no apps.
            if (role_names.isEmpty()) {
                role_names = all_role_names();
            }
            const auto id = app->id().value;
            if (app->is_enabled() && !enabled_app_ids.contains(id)) {
                enabled_app_ids.append(id);
            }
            // Must come before the append: the size at this point is the index the new row gets, 0
            // for the first one.
            row_of_app.insert(id, static_cast<int>(rows.size()));
            rows.append(row_of(*app));
        }
    }
    setHasEnabledApps(!enabled_app_ids.isEmpty());
    endResetModel();
}

void AppsModel::updateAppEnabled(const App* app) {
    if (app == nullptr) {
        return;
    }
    const auto id = app->id().value;
    const bool enabled = app->is_enabled();
    // The row and the list of switched-on ids are handled separately, so an app without a row
    // still counts towards the flag.
    if (const auto found = row_of_app.constFind(id); found != row_of_app.cend()) {
        const int row = *found;
        QJsonObject& object = rows[row];
        if (object.value(QStringLiteral("enabled")).toBool() != enabled) {
            object.insert(QStringLiteral("enabled"), enabled);
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed, {Enabled});
        }
    }
    // Checking first keeps an id from being listed twice. With 3 and 8 listed, switching off 3
    // leaves the flag true; switching off 8 as well clears it.
    const bool listed = enabled_app_ids.contains(id);
    if (listed && !enabled) {
        enabled_app_ids.removeAll(id);
    } else if (!listed && enabled) {
        enabled_app_ids.append(id);
    }
    setHasEnabledApps(!enabled_app_ids.isEmpty());
}

int AppsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant AppsModel::data(const QModelIndex& index, int role) const {
    // The model check turns away indexes of a filter proxy, whose row numbers need not match the
    // rows here.
    if (index.row() < 0 || index.column() < 0 || index.model() != this || index.row() >= rows.size()) {
        return {};
    }
    // A role without a name, `Qt::DisplayRole` among them, has no value here, and before the first
    // app is loaded that is so for every role.
    const auto name = role_names.constFind(role);
    if (name == role_names.cend()) {
        return {};
    }
    // The role names are ASCII: looked up as they stand, without a text made per read, as the
    // proxies' filtering and sorting read every row several times.
    const QJsonValue value = rows[index.row()].value(QLatin1StringView(*name));
    if (value.isUndefined()) {
        return {};
    }
    return value.toVariant();
}

bool AppsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Enabled || !value.canConvert(QMetaType::fromType<bool>()) || index.model() != this ||
        index.row() < 0 || index.row() >= rows.size()) {
        return false;
    }
    const AppsRegistry* registry = currentRegistry();
    if (registry == nullptr) {
        return false;
    }
    // The row holds no pointer to its app, so the app is looked up by id at the time of the write;
    // one that has left the registry makes the write fail.
    const auto id = rows[index.row()].value(QStringLiteral("id")).toInteger();
    App* app = registry->find_app(static_cast<std::int32_t>(id));
    if (app == nullptr) {
        return false;
    }
    // An app without a final-server choice refuses to switch on and says so in the log; the view
    // still gets true, and the row stays as it is because no signal comes back.
    if (value.toBool()) {
        app->enable();
    } else {
        app->disable();
    }
    return true;
}

AppsRegistry* AppsModel::currentRegistry() const {
    // A given source decides alone: when it returns null, the application's registry is not tried
    // instead.
    if (registry_source) {
        return registry_source();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->appsRegistry() : nullptr;
}

void AppsModel::setHasEnabledApps(bool value) {
    if (has_enabled_apps == value) {
        return;
    }
    has_enabled_apps = value;
    emit hasEnabledAppsChanged(value);
}

} // namespace quorvel

#include "moc_apps_model.cpp"
