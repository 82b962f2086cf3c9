#include "fixture_apps_model.h"

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/models/apps_model.h"
#include "tests/client/models/registry_support.h"

#include <QIdentityProxyModel>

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
    bool gamePing;
};

// Unsorted on purpose; "tactical" is only a tag, and "Harbor" is in two names. Two apps start
// switched on. "Mosaic Kart" starts with a small letter and the "M" of "Marble Quest" is on, so
// the first switched-off "M" tile stands elsewhere in the grid than in a plain sort by name;
// "PuzzleArcade" is a category key without a label. Eight apps, one switched on, support the game
// ping test: six games, a voice app and an emulator.
constexpr FixtureApp fixture_apps[] = {
    {107, "Iron Siege", "Game", "shooter tactical", false, true},
    {101, "Arcane Arena", "Game", "moba", false, true},
    {108, "Jade Launcher", "Launcher", "store", false, false},
    {102, "Battle Harbor", "Game", "naval shooter", false, true},
    {104, "Dune Raiders", "Game", "survival", true, true},
    {110, "Nimbus Browser", "Browser", "web", false, false},
    {103, "Orbit Racers", "Game", "racing", false, true},
    {105, "Ripple Voice", "Voice", "chat", false, true},
    {109, "Kite Harbor", "Emulator", "retro", false, true},
    {106, "Stellar Drift", "Streaming", "space", false, false},
    {111, "Mosaic Kart", "Game", "karting race", false, true},
    {112, "Marble Quest", "PuzzleArcade", "marbles", true, false},
};

bool game_ping_withheld = false;

} // namespace

// The apps model's rows with the fixture's game-ping flags; everything else passes through.
class GamePingRows : public QIdentityProxyModel {
public:
    explicit GamePingRows(bool withheld) : withheld(withheld) {}

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (role != AppsModel::GamePing) {
            return QIdentityProxyModel::data(index, role);
        }
        const std::uint32_t id = QIdentityProxyModel::data(index, AppsModel::Id).toUInt();
        for (const FixtureApp& app : fixture_apps) {
            if (app.id == id) {
                return !withheld && app.gamePing;
            }
        }
        return false;
    }

private:
    bool withheld;
};

void FixtureAppsModel::withholdGamePing(bool withheld) {
    game_ping_withheld = withheld;
}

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
    rows = std::make_unique<GamePingRows>(game_ping_withheld);
    rows->setSourceModel(apps.get());
    setSourceModel(rows.get());
}

FixtureAppsModel::~FixtureAppsModel() {
    setSourceModel(nullptr);
}

} // namespace quorvel::testing
