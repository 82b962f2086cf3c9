#pragma once

#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/apps_data.h"
#include "client/login/initial_data.h"
#include "client/storage/apps_registry.h"
#include "tests/client/apps/app_support.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace models_test {

struct AppSpec {
    std::uint32_t id = 1;
    bool on = false;
    QString category = QStringLiteral("game");
    // Empty: the definition's own.
    QString name;
    QString tags;
};

// A login's registry of these apps, each with a final-server choice so that it can be switched
// on, and switched on when asked. It keeps and stores nothing.
inline std::unique_ptr<quorvel::AppsRegistry> registry(const std::vector<AppSpec>& specs) {
    quorvel::InitialData data;
    quorvel::AppsData factory;
    for (const auto& spec : specs) {
        auto definition = apps_test::definition(spec.id);
        definition.category = spec.category;
        if (!spec.name.isEmpty()) {
            definition.name = spec.name;
        }
        if (!spec.tags.isEmpty()) {
            definition.tags = spec.tags;
        }
        data.apps.append(definition);
        factory.entries.emplace(spec.id, quorvel::AppsData::Entry{});
    }
    auto made = std::make_unique<quorvel::AppsRegistry>(nullptr, nullptr, nullptr);
    made->load(factory, data, {});
    for (const auto& spec : specs) {
        quorvel::App* app = made->find_app(static_cast<std::int32_t>(spec.id));
        app->set_dynamic_fs_continent(4);
        if (spec.on) {
            app->enable();
        }
    }
    return made;
}

} // namespace models_test
