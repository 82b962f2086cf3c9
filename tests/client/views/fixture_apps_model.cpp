#include "fixture_apps_model.h"

#include "client/models/apps_model.h"

#include <QStandardItem>

namespace quorvel::testing {

namespace {

struct FixtureApp {
    int id;
    const char* name;
    const char* category;
    const char* tags;
};

// Unsorted on purpose; "tactical" is only a tag, and "Harbor" is in two names.
constexpr FixtureApp fixture_apps[] = {
    {107, "Iron Siege", "Game", "shooter tactical"}, {101, "Arcane Arena", "Game", "moba"},
    {108, "Jade Launcher", "Launcher", "store"},     {102, "Battle Harbor", "Game", "naval shooter"},
    {104, "Dune Raiders", "Game", "survival"},       {110, "Lumen Browser", "Browser", "web"},
    {103, "Cloud Racers", "Game", "racing"},         {105, "Echo Voice", "Voice", "chat"},
    {109, "Kite Harbor", "Emulator", "retro"},       {106, "Galaxy Drift", "Streaming", "space"},
};

} // namespace

FixtureAppsModel::FixtureAppsModel(QObject* parent) : AppsFilterModel(parent) {
    apps.setItemRoleNames({{AppsModel::Id, "id"},
                           {AppsModel::Name, "name"},
                           {AppsModel::Category, "category"},
                           {AppsModel::Tags, "tags"},
                           {AppsModel::Icon, "icon"}});
    for (const FixtureApp& app : fixture_apps) {
        auto* row = new QStandardItem;
        row->setData(app.id, AppsModel::Id);
        row->setData(QString::fromUtf8(app.name), AppsModel::Name);
        row->setData(QString::fromUtf8(app.category), AppsModel::Category);
        row->setData(QString::fromUtf8(app.tags), AppsModel::Tags);
        row->setData(QStringLiteral("image://appicon/%1").arg(app.id), AppsModel::Icon);
        apps.appendRow(row);
    }
    setSourceModel(&apps);
}

} // namespace quorvel::testing
