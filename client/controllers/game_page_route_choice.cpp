#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/apps/app.h"
#include "client/apps/overwatch.h"
#include "client/controllers/app_flag.h"
#include "client/controllers/game_page_controller.h"
#include "client/login/network_map_controller.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"

#include <QJsonObject>
#include <QMetaProperty>

#include <string>

namespace quorvel {

namespace {

const char* continent_name(std::uint8_t continent) {
    switch (continent) {
    case 1:
        return "North America";
    case 2:
        return "South America";
    case 4:
        return "Europe";
    case 8:
        return "Asia";
    case 16:
        return "Africa";
    case 32:
        return "Oceania";
    default:
        return "";
    }
}

std::string app_text(const App& app) {
    return "#" + std::to_string(app.id().value) + " (" + app.name().toStdString() + ")";
}

QString nameOfEntry(const QJsonArray& entries, const char* key, const QJsonValue& value) {
    for (const auto& entry : entries) {
        const QJsonObject object = entry.toObject();
        if (object.value(QLatin1String(key)) == value) {
            return object.value(QStringLiteral("name")).toString();
        }
    }
    return {};
}

} // namespace

// Applying the choice.

bool GamePageController::applyRoutes() {
    if (currentApp == nullptr) {
        return false;
    }
    return automaticFs_ ? applyAutomaticRoutes() : applyManualRoutes();
}

bool GamePageController::applyAutomaticRoutes() {
    log_info("[GamePage] Apply automatic routes");
    if (currentApp == nullptr) {
        return false;
    }
    if (pendingCommunityServer) {
        if (!currentApp->set_community_server(pendingCommunityServer->id)) {
            log_error("Could not use community server #" + std::to_string(pendingCommunityServer->id.value) +
                      " on app #" + std::to_string(currentApp->id().value));
            return false;
        }
        pendingContinent = 0;
        log_debug("Application " + app_text(*currentApp) + " will proxify community server #" +
                  std::to_string(pendingCommunityServer->id.value) + " (" + pendingCommunityServer->name +
                  ")");
    } else if (currentApp->has_regions()) {
        const auto region = currentApp->find_region(pendingRegion);
        if (!region) {
            log_error("[GamePage] The requested automatic region-based FS search is not available");
            return false;
        }
        currentApp->set_dynamic_fs_region(*region);
        pendingCommunityServer.reset();
        log_debug(
            "FS for application " + app_text(*currentApp) + " will be chosen automatically in region #" +
            std::to_string(region->id ? region->id->value : 0) + " (" + region->name.toStdString() + ")");
        emit autoRegionalRoutesApplied(*currentApp, *region);
        updateAutomaticRoutes();
        finishRoutesApplication();
        return true;
    } else {
        if (pendingContinent != 0 && !continentSelectionAvailable_) {
            log_error("[GamePage] The requested continent-based FS search is not available");
            return false;
        }
        if (pendingContinent == 0 && !worldwideSelectionAvailable_) {
            log_error("[GamePage] The requested automatic world-wide FS search is not available");
            return false;
        }
        currentApp->set_dynamic_fs_continent(pendingContinent);
        pendingCommunityServer.reset();
        const std::string where = pendingContinent == 0
                                      ? std::string()
                                      : std::string(" in continent ") + continent_name(pendingContinent);
        log_debug("FS for application " + app_text(*currentApp) + " will be chosen automatically" + where);
    }
    emit autoContinentalRoutesApplied(*currentApp, pendingContinent);
    updateAutomaticRoutes();
    finishRoutesApplication();
    return true;
}

bool GamePageController::applyManualRoutes() {
    log_info("[GamePage] Apply manual routes");
    if (currentApp == nullptr) {
        return false;
    }
    if (!pendingStaticFs) {
        log_error("[GamePage] Invalid FS specified");
        return false;
    }
    currentApp->set_static_fs(pendingStaticFs->id);
    pendingCommunityServer.reset();
    updateManualRoutes(true);
    log_debug("FS #" + std::to_string(pendingStaticFs->id.value) + " (" +
              pendingStaticFs->name.toStdString() + ") will be used for application " +
              app_text(*currentApp));
    finishRoutesApplication();
    emit manualRoutesApplied(*currentApp, pendingStaticFs);
    return true;
}

void GamePageController::finishRoutesApplication() {
    currentApp->enable();
    store(appEnabled_, currentApp->is_enabled(), &GamePageController::appEnabledChanged);
    store(hasRoute_, currentApp->is_fs_defined(), &GamePageController::hasRouteChanged);
    updateDiagramVisible();
    updateAppSessionTime();
    if (context.add_recent_app) {
        context.add_recent_app(currentApp);
    }
}

bool GamePageController::applyRouteCounts() {
    if (currentApp == nullptr || !routesConfigurable_ || !pendingRouteCounts) {
        return false;
    }
    const auto& counts = *pendingRouteCounts;
    QString refusal;
    if (uses(*currentApp, App::flag_uses_tcp) &&
        !currentApp->set_routes_for_tcp_connections(counts[0], counts[1])) {
        refusal = QStringLiteral("Bad TCP-connection routes number");
    } else if (uses(*currentApp, App::flag_uses_udp) &&
               !currentApp->set_routes_for_udp_connections(counts[2], counts[3])) {
        refusal = QStringLiteral("Bad UDP-connection routes number");
    }
    if (!refusal.isEmpty()) {
        show_error(tr("Routes configuration"), refusal);
        return false;
    }
    refreshRouteDiagram(true);
    return true;
}

void GamePageController::applyOverwatchSettings() {
    auto* overwatch = dynamic_cast<Overwatch*>(currentApp);
    if (overwatch == nullptr) {
        return;
    }
    log_debug("Apply overwatch settings");
    if (!useSpecificGameServer_ || !overwatch->select_game_server(selectedGameServerIndex_)) {
        overwatch->clear_specific_ds();
    }
}

// Editing the choice.

void GamePageController::setAutoFsContinent(QString val) {
    if (currentApp == nullptr) {
        return;
    }
    pendingContinent = parse_continent_code(val.toStdString());
    emit autoFsContinentChanged(autoFsContinent());
    log_debug("[GamePage] Selected continent: " + val.toStdString());
    refreshRouteDiagram(true);
    updateDiagramVisible();
    updateShowEmptyState();
    if (automaticFs_) {
        scheduleSelectionPing(RoutesOptimizationReason::SelectionChanged);
    }
}

void GamePageController::setAutoFsRegion(int val) {
    if (currentApp == nullptr) {
        log_error("[GamePage] Cannot select FS region: app is not defined");
        return;
    }
    const auto region = currentApp->find_region(libquorvel::RegionID(static_cast<std::uint32_t>(val)));
    if (!region) {
        log_error("[GamePage] Region not found: " + std::to_string(val));
        return;
    }
    pendingRegion = libquorvel::RegionID(static_cast<std::uint32_t>(val));
    emit autoFsRegionChanged(val);
    log_debug("[GamePage] Selected region: " + std::to_string(region->id ? region->id->value : 0) + " (" +
              region->name.toStdString() + ")");
    refreshRouteDiagram(true);
    updateRouteText();
    if (automaticFs_) {
        scheduleSelectionPing(RoutesOptimizationReason::SelectionChanged);
    }
}

void GamePageController::setAutomaticFs(bool val) {
    if (val == automaticFs_) {
        return;
    }
    automaticFs_ = val;
    emit automaticFsChanged(val);
    updateDiagramVisible();
    updateRouteText();
    if (val) {
        scheduleSelectionPing(RoutesOptimizationReason::SelectionChanged);
    }
}

void GamePageController::setCommunityServerId(uint32_t val) {
    if (currentApp == nullptr) {
        log_error("[GamePage] Cannot select community server: app is not defined");
        return;
    }
    if (val == communityServerId()) {
        return;
    }
    if (val == 0) {
        pendingCommunityServer.reset();
        emit communityServerIdChanged(0);
        updateDiagramVisible();
        updateRouteText();
        return;
    }
    auto server = context.find_community_server ? context.find_community_server(val) : nullptr;
    if (!server) {
        log_warning("[GamePage] Unknown community server #" + std::to_string(val));
        return;
    }
    pendingCommunityServer = std::move(server);
    emit communityServerIdChanged(communityServerId());
    updateDiagramVisible();
    updateRouteText();
    setAutoFsContinent(QString());
}

void GamePageController::setSelectedStaticFs(int fs_id) {
    const auto map = context.network_map ? context.network_map() : nullptr;
    if (map == nullptr || currentApp == nullptr) {
        return;
    }
    if (auto server = map->find_fs(libquorvel::FinalServerID(static_cast<std::uint32_t>(fs_id)))) {
        pendingStaticFs = std::move(server);
        store(fsName_, pendingStaticFs->name, &GamePageController::fsNameChanged);
        store(fsContinent_, QString::fromStdString(continent_code(pendingStaticFs->continent)),
              &GamePageController::fsContinentChanged);
        refreshRouteDiagram(true);
        scheduleSelectionPing(RoutesOptimizationReason::SelectionChanged);
    } else {
        store(fsName_, QString(), &GamePageController::fsNameChanged);
        store(fsContinent_, QString(), &GamePageController::fsContinentChanged);
    }
    updateEnableApplyRoutes();
}

void GamePageController::setContinentSet(bool val) {
    store(continentSet_, val, &GamePageController::continentSetChanged);
}

void GamePageController::setDownloadFromQuorvelCDN(bool val) {
    if (currentApp == nullptr) {
        return;
    }
    currentApp->set_download_from_cdn(val);
    emit downloadFromQuorvelCDNChanged(val);
}

void GamePageController::setRouteCount(std::size_t index, int value,
                                       void (GamePageController::*signal)(int)) {
    if (currentApp == nullptr || !pendingRouteCounts) {
        return;
    }
    const auto protocol = index < 2 ? App::flag_uses_tcp : App::flag_uses_udp;
    if (!uses(*currentApp, protocol) || (*pendingRouteCounts)[index] == value) {
        return;
    }
    (*pendingRouteCounts)[index] = value;
    emit(this->*signal)(value);
    applyRouteCounts();
}

void GamePageController::setNumTcpRoutesForTcp(int val) {
    setRouteCount(0, val, &GamePageController::numTcpRoutesForTcpChanged);
}
void GamePageController::setNumUdpRoutesForTcp(int val) {
    setRouteCount(1, val, &GamePageController::numUdpRoutesForTcpChanged);
}
void GamePageController::setNumTcpRoutesForUdp(int val) {
    setRouteCount(2, val, &GamePageController::numTcpRoutesForUdpChanged);
}
void GamePageController::setNumUdpRoutesForUdp(int val) {
    setRouteCount(3, val, &GamePageController::numUdpRoutesForUdpChanged);
}

void GamePageController::setOverlayEnabled(bool val) {
    if (currentApp == nullptr || !supportsOverlay_) {
        return;
    }
    currentApp->set_overlay_enabled(val);
    emit overlayEnabledChanged(currentApp->overlay_enabled());
    if (!val || !(context.apps_ready && context.apps_ready()) || !context.find_app) {
        return;
    }
    const auto id = static_cast<std::int32_t>(currentApp->id().value);
    for (std::size_t index = 0; index < 2; ++index) {
        if (id == overlay_exclusive_apps[index]) {
            if (App* other = context.find_app(overlay_exclusive_apps[1 - index])) {
                other->set_overlay_enabled(false);
            }
        }
    }
}

// Resets: the default goes through the property, so its setter runs with all its effects.

void GamePageController::resetProperty(const char* name, const QVariant& defaultValue) {
    const QMetaProperty property = metaObject()->property(metaObject()->indexOfProperty(name));
    if (property.read(this) != defaultValue) {
        property.write(this, defaultValue);
    }
}

void GamePageController::resetAppId() {
    resetProperty("appId", -1);
}
void GamePageController::resetContinentSet() {
    resetProperty("continentSet", false);
}
void GamePageController::resetAutoFsContinent() {
    resetProperty("autoFsContinent", QString());
}
void GamePageController::resetAutoFsRegion() {
    resetProperty("autoFsRegion", 0);
}
void GamePageController::resetCommunityServerId() {
    resetProperty("communityServerId", QVariant::fromValue<uint32_t>(0));
}
void GamePageController::resetAutomaticFs() {
    resetProperty("automaticFs", true);
}
void GamePageController::resetDownloadFromQuorvelCDN() {
    resetProperty("downloadFromQuorvelCDN", false);
}
void GamePageController::resetNumTcpRoutesForTcp() {
    resetProperty("numTcpRoutesForTcp", 0);
}
void GamePageController::resetNumUdpRoutesForTcp() {
    resetProperty("numUdpRoutesForTcp", 0);
}
void GamePageController::resetNumTcpRoutesForUdp() {
    resetProperty("numTcpRoutesForUdp", 0);
}
void GamePageController::resetNumUdpRoutesForUdp() {
    resetProperty("numUdpRoutesForUdp", 0);
}
void GamePageController::resetOverlayEnabled() {
    resetProperty("overlayEnabled", false);
}

void GamePageController::resetSettings() {
    if (currentApp == nullptr) {
        return;
    }
    App* app = currentApp;
    app->reset_settings();
    setAppId(-1);
    setAppId(static_cast<int>(app->id().value));
    emit appReset(*app);
}

// The flags derived from the choice.

void GamePageController::updateDiagramVisible() {
    const bool proxy = context.proxy_running && context.proxy_running();
    const bool visible = communityServerId() != 0 || (hasRoute_ && proxy) ||
                         (!fsName_.isEmpty() && !automaticFs_) ||
                         (!autoFsContinent().isEmpty() && automaticFs_) || continentSet_ ||
                         (fsAvailable_ && hasRoute_ && !showEmptyState_);
    store(diagramVisible_, visible, &GamePageController::diagramVisibleChanged);
    updateEnableApplyRoutes();
}

void GamePageController::updateEnableApplyRoutes() {
    const bool chosen =
        !autoFsContinent().isEmpty() || !fsName_.isEmpty() || (automaticFs_ && diagramVisible_);
    store(enableApplyRoutes_, canApplyRoutes_ && chosen && !routes_.isEmpty() && !serverUnavailable_,
          &GamePageController::enableApplyRoutesChanged);
}

void GamePageController::updateShowEmptyState() {
    store(showEmptyState_, !canApplyRoutes_ && (!autoFsContinent().isEmpty() || !fsName_.isEmpty()),
          &GamePageController::showEmptyStateChanged);
    updateRouteText();
}

void GamePageController::updateRouteText() {
    QString text;
    if (communityServerId() != 0) {
        for (const auto& entry : communityServers_) {
            const QJsonObject object = entry.toObject();
            if (object.value(QStringLiteral("id")).toInteger() == static_cast<qint64>(communityServerId())) {
                text = object.value(QStringLiteral("name")).toString();
                break;
            }
        }
    } else if (!fsName_.isEmpty()) {
        text = fsName_;
    } else if (autoFsRegion() > 0 && regionSelectionAvailable_) {
        text = nameOfEntry(availableFsRegions_, "id", autoFsRegion());
    } else if (!autoFsContinent().isEmpty() || (automaticFs_ && diagramVisible_)) {
        for (const auto& entry : continentsTable_) {
            const QJsonObject object = entry.toObject();
            if (object.value(QStringLiteral("regionCode")).toString() == autoFsContinent()) {
                text = object.value(QStringLiteral("regionName")).toString();
                break;
            }
        }
    }
    store(routeText_, text, &GamePageController::routeTextChanged);
}

} // namespace quorvel
