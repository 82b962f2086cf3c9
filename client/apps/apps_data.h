#pragma once

#include <QObject>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/rules/app_rules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quorvel {

// What the network-map task compiled for the apps of one login, and the one place their game
// objects are made from it. Filled on the task's pool thread, then used on the GUI thread only.
struct AppsData {
    struct Entry {
        // Absent when the rule text was empty or failed.
        std::optional<AppRules> rules;
        // Parsing the rule text threw (and was logged): no app is made for it.
        bool failed = false;
    };

    // The table the rules were compiled against; every app receives it.
    std::shared_ptr<Datacenters> datacenters;
    // By app id.
    std::unordered_map<std::uint32_t, Entry> entries;
    // What every app made here asks of the rest of the client.
    App::Services services;

    // The game object of the definition's app, of the class its id calls for, as a child of
    // `parent`, taking the app's compiled rules (a second call for the same app gets none). Null
    // for an app without entry or whose rules failed. Logs nothing.
    [[nodiscard]] App* create_app(const AppDefinition& definition, QObject* parent);
};

} // namespace quorvel
