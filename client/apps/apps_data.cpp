#include "client/apps/apps_data.h"

#include "client/apps/overwatch.h"

#include <utility>

namespace quorvel {

namespace {

enum class AppKind { plain, overwatch, overwatch2 };

AppKind kind_of(std::uint32_t app_id) noexcept {
    switch (app_id) {
    case 33:
        return AppKind::overwatch;
    case 790:
    case 1217:
        return AppKind::overwatch2;
    default:
        return AppKind::plain;
    }
}

} // namespace

App* AppsData::create_app(const AppDefinition& definition, QObject* parent) {
    const auto found = entries.find(definition.id.value);
    if (found == entries.end() || found->second.failed) {
        return nullptr;
    }
    std::optional<AppRules> rules = std::exchange(found->second.rules, std::nullopt);
    // Owned by the parent from here on.
    switch (kind_of(definition.id.value)) {
    case AppKind::overwatch:
        return new Overwatch(definition, datacenters, std::move(rules), services, parent);
    case AppKind::overwatch2:
        return new Overwatch2(definition, datacenters, std::move(rules), services, parent);
    case AppKind::plain:
        break;
    }
    return new App(definition, datacenters, std::move(rules), services, parent);
}

} // namespace quorvel
