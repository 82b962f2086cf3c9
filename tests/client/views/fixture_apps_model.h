#pragma once

#include "client/models/apps_filter_model.h"

#include <memory>

namespace quorvel {
class AppsModel;
class AppsRegistry;
} // namespace quorvel

namespace quorvel::testing {

// What the views create as "AppsModel" in the view tests: the real filter over the real apps
// model, loaded from a registry of twelve fixed apps of its own. Switching an app on or off goes
// through the registry, and the row follows when the app signals back, as in the program.
class FixtureAppsModel : public AppsFilterModel {
    Q_OBJECT
public:
    explicit FixtureAppsModel(QObject* parent = nullptr);
    ~FixtureAppsModel() override;

private:
    std::unique_ptr<AppsRegistry> registry;
    std::unique_ptr<AppsModel> apps;
};

} // namespace quorvel::testing
