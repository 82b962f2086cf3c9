#pragma once

#include "client/models/apps_filter_model.h"

#include <QStandardItemModel>

namespace quorvel::testing {

// What the views create as "AppsModel" in the view tests: the real filter over ten fixed apps of
// its own, with the roles of the application's apps model.
class FixtureAppsModel : public AppsFilterModel {
    Q_OBJECT
public:
    explicit FixtureAppsModel(QObject* parent = nullptr);

private:
    QStandardItemModel apps;
};

} // namespace quorvel::testing
