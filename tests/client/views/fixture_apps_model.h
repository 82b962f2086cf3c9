#pragma once

#include "client/models/apps_filter_model.h"

#include <memory>

namespace quorvel {
class AppsModel;
class AppsRegistry;
} // namespace quorvel

namespace quorvel::testing {

class GamePingRows;

// What the views create as "AppsModel" in the view tests: the real filter over the real apps
// model, loaded from a registry of twelve fixed apps of its own. Switching an app on or off goes
// through the registry, and the row follows when the app signals back, as in the program. Which
// apps support the game ping test is the fixture's own word, as a registry builds that only from
// the service's datacenters.
class FixtureAppsModel : public AppsFilterModel {
    Q_OBJECT
public:
    explicit FixtureAppsModel(QObject* parent = nullptr);
    ~FixtureAppsModel() override;

    // While true, the models made from then on have no app that supports the game ping test.
    static void withholdGamePing(bool withheld);

private:
    std::unique_ptr<AppsRegistry> registry;
    std::unique_ptr<AppsModel> apps;
    std::unique_ptr<GamePingRows> rows;
};

} // namespace quorvel::testing
