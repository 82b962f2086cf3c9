#include "fixture_apps_model.h"

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/models/apps_model.h"
#include "tests/client/models/registry_support.h"

#include <cstdint>
#include <vector>

namespace quorvel::testing {

namespace {

struct FixtureApp {
    std::uint32_t id;
    const char* name;
    const char* category;
    const char* tags;
    bool on;
};

// Unsorted on purpose; "tactical" is only a tag, and "Harbor" is in two names. Two apps start
// switched on. "Mosaic Kart" starts with a small letter and the "M" of "Marble Quest" is on, so
// the first switched-off "M" tile stands elsewhere in the grid than in a plain sort by name;
// "PuzzleArcade" is a category key without a label.
constexpr FixtureApp fixture_apps[] = {
    {107, "Iron Siege", "Game", "shooter tactical", false},
    {101, "Arcane Arena", "Game", "moba", false},
    {108, "Jade Launcher", "Launcher", "store", false},
    {102, "Battle Harbor", "Game", "naval shooter", false},
    {104, "Dune Raiders", "Game", "survival", true},
    {110, "Nimbus Browser", "Browser", "web", false},
    {103, "Orbit Racers", "Game", "racing", false},
    {105, "Ripple Voice", "Voice", "chat", false},
    {109, "Kite Harbor", "Emulator", "retro", false},
    {106, "Stellar Drift", "Streaming", "space", false},
    {111, "Mosaic Kart", "Game", "karting race", false},
    {112, "Marble Quest", "PuzzleArcade", "marbles", true},
};

} // namespace

FixtureAppsModel::FixtureAppsModel(QObject* parent) : AppsFilterModel(parent) {
    std::vector<models_test::AppSpec> specs;
    for (const FixtureApp& app : fixture_apps) {
        specs.push_back({app.id, app.on, QString::fromUtf8(app.category), QString::fromUtf8(app.name),
                         QString::fromUtf8(app.tags)});
    }
    registry = models_test::registry(specs);
    apps = std::make_unique<AppsModel>(nullptr, [this] { return registry.get(); });
    apps->loadApps(registry.get());
    for (const FixtureApp& app : fixture_apps) {
        App* found = registry->find_app(static_cast<std::int32_t>(app.id));
        connect(found, &App::enabled, apps.get(), [this, found] { apps->updateAppEnabled(found); });
        connect(found, &App::disabled, apps.get(), [this, found] { apps->updateAppEnabled(found); });
    }
    setSourceModel(apps.get());
}

FixtureAppsModel::~FixtureAppsModel() {
    setSourceModel(nullptr);
}

} // namespace quorvel::testing
