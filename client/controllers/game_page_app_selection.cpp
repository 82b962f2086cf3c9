/*
 * Switches the game page to another app: tears down what belonged to the old one, publishes the
 * new app's settings, then loads its servers and routes, at once or after a network map run.
 * Connections made for an app hang on appContext, a helper object replaced at each switch, and the
 * map slots compare it with the one they captured to ignore late signals. loadFsInfo must run
 * before updateRoutes, because it settles the automatic or manual mode and the chosen server that
 * the routes are built from. The rest looks up apps by id and turns the current one on or off.
 */
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/apps/app.h"
#include "client/apps/overwatch.h"
#include "client/controllers/app_flag.h"
#include "client/controllers/game_page_controller.h"
#include "client/login/account.h"
#include "client/login/network_map_controller.h"
#include "client/models/fs_list_model.h"
#include "client/rules/proxy_rule.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/schema/app.h"

#include <QJsonObject>

#include <algorithm>
#include <exception>
#include <string>

namespace quorvel {

namespace {

// North and South America, Europe, Asia and Africa: the continents whose routes the first
// network map measures.
constexpr std::uint8_t first_map_continents = 1 | 2 | 4 | 8 | 16;

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

} // namespace

// Takes -1 to leave the current app. For a new app the settings are published at once, while
// servers and routes may follow later, when the network map run asked for here completes.
void GamePageController::setAppId(int val) {
    if (val == -1 && currentApp == nullptr) {
        return;
    }
    // Leaving the app needs no registry: after logout it is gone, and the page must not keep a
    // pointer into it.
    if (val != -1 && !(context.apps_ready && context.apps_ready())) {
        log_error("Apps not initialized");
        return;
    }
    if (val != -1 && currentApp != nullptr && appId() == val) {
        log_debug("[GamePage] App not changed");
        return;
    }
    log_debug("[GamePage] App ID: " + std::to_string(val));
    appSwitchInProgress = true;

    // The old app's pings and pending choices are dropped while currentApp still points to it.
    detachCommunityServersPing();
    if (appContext != nullptr) {
        appContext->deleteLater();
        appContext = nullptr;
    }
    stopCustomRegionPings();
    customRegionPings.clear();
    unestimatedRegionsMeasured = false;
    stopPeriodicRoutesPing();
    pendingStaticFs.reset();
    pendingContinent = 0;
    // Joins the ping worker of the old list, which holds a raw pointer to the old app.
    fsSelectionController_->reset();
    store(serverUnavailable_, false, &GamePageController::serverUnavailableChanged);

    if (val == -1) {
        currentApp = nullptr;
        pendingCommunityServer.reset();
    } else {
        App* found = context.find_app ? context.find_app(val) : nullptr;
        if (found == nullptr) {
            log_error("App with id " + std::to_string(val) + " not found");
            appSwitchInProgress = false;
            return;
        }
        currentApp = found;
    }
    // Slots of this signal run before the new app's settings are published, so they can still read
    // the old app's values from the page.
    emit appIdChanged(val);

    // Leaving ends here: no new app context is created, and the session timer has no app to report
    // on.
    if (val == -1) {
        sessionTimer->stop();
        appSwitchInProgress = false;
        return;
    }

    publishAppState();

    if (needsPreLoad()) {
        log_debug("[GamePage] Performing pre-load network map");
        // A child of the app's context: the load runs once, and not at all once the app changed.
        auto* once = new QObject(appContext);
        // Called unchecked because needsPreLoad returns true only with a controller present.
        auto* networkMap = context.network_map_controller();
        connect(
            networkMap, &NetworkMapController::networkMapCompleted, once,
            [this, once, selection = appContext] {
                // The context goes only on a later turn of the event loop: until then a
                // completion may still reach the reactions of an app that was left.
                if (selection != appContext) {
                    return;
                }
                completeAppLoad();
                once->deleteLater();
            },
            Qt::SingleShotConnection);
        // Asked for after the connection is made, so even a completion signalled during this call
        // reaches the slot.
        networkMap->schedule_ping_for_app(RoutesOptimizationReason::SelectionChanged, currentApp);
    } else {
        completeAppLoad();
    }
    appSwitchInProgress = false;
}

// Needs currentApp set. It creates the new app context, on which completeAppLoad later hangs its
// own connection, so it has to run first.
void GamePageController::publishAppState() {
    fillContinentsTable();

    if (const auto account = context.account ? context.account() : nullptr) {
        store(userLocation_, QStringLiteral("%1 - %2").arg(account->city, account->country_code),
              &GamePageController::userLocationChanged);
    }

    // Receiver of the connections made for this app: deleting it cuts them all, so the session
    // signals of an app that was left stop reaching the page.
    appContext = new QObject(this);
    connect(currentApp, &App::session_started, appContext, [this] { updateAppSessionTime(); });
    connect(currentApp, &App::session_stopped, appContext, [this] { updateAppSessionTime(); });

    // Emitted even when unchanged, so that the reactions write the app's own values back.
    preferIPv6Routes_ = currentApp->prefer_ipv6_routes();
    emit preferIPv6RoutesChanged(preferIPv6Routes_);
    preferLocalRoutes_ = currentApp->prefer_local_bridges();
    emit preferLocalRoutesChanged(preferLocalRoutes_);
    proxifyLauncher_ = currentApp->proxify_launcher();
    emit proxifyLauncherChanged(proxifyLauncher_);

    // Only an Overwatch app fills the game server list; for others it is emptied so that the
    // previous app's entries do not remain.
    if (const auto* overwatch = dynamic_cast<const Overwatch*>(currentApp)) {
        loadGameServers(*overwatch);
    } else {
        gameServers_.clear();
        emit gameServersChanged(gameServers_);
    }

    store(lastEstimatedPing_, 0, &GamePageController::lastEstimatedPingChanged);
    store(ipv6RoutesAvailable_, ipv6Connectivity_, &GamePageController::ipv6RoutesAvailableChanged);
    store(proxifyLauncherAvailable_, currentApp->launcher_supported(),
          &GamePageController::proxifyLauncherAvailableChanged);
    store(downloadFromQuorvelCDNisAvailable_, currentApp->has_game_redirectors(),
          &GamePageController::downloadFromQuorvelCDNisAvailableChanged);
    store(supportsTcp_, uses(*currentApp, App::flag_uses_tcp), &GamePageController::supportsTcpChanged);
    store(supportsUdp_, uses(*currentApp, App::flag_uses_udp), &GamePageController::supportsUdpChanged);
    store(appEnabled_, currentApp->is_enabled(), &GamePageController::appEnabledChanged);
    store(routesConfigurable_, uses(*currentApp, App::flag_routes_configurable),
          &GamePageController::routesConfigurableChanged);
    // Without the callback the overlay counts as unsupported.
    store(supportsOverlay_, context.overlay_supports_app && context.overlay_supports_app(*currentApp),
          &GamePageController::supportsOverlayChanged);

    updateAppSessionTime();
    sessionTimer->start();

    // The order is TCP for TCP, UDP for TCP, TCP for UDP, UDP for UDP. All four counts are stored
    // before the first of the signals goes out.
    pendingRouteCounts = std::make_unique<std::array<std::int32_t, 4>>(std::array<std::int32_t, 4>{
        currentApp->tcp_routes_for_tcp_connection(), currentApp->udp_routes_for_tcp_connection(),
        currentApp->tcp_routes_for_udp_connection(), currentApp->udp_routes_for_udp_connection()});
    emit numTcpRoutesForTcpChanged(numTcpRoutesForTcp());
    emit numUdpRoutesForTcpChanged(numUdpRoutesForTcp());
    emit numTcpRoutesForUdpChanged(numTcpRoutesForUdp());
    emit numUdpRoutesForUdpChanged(numUdpRoutesForUdp());
}

bool GamePageController::needsPreLoad() const {
    // An app that is already enabled does not wait for a run.
    if (currentApp->is_enabled()) {
        return false;
    }
    // Without the controller no run would ever complete the load.
    const NetworkMapController* networkMap =
        context.network_map_controller ? context.network_map_controller() : nullptr;
    if (networkMap == nullptr) {
        return false;
    }
    const DiskStorage* storage = context.storage ? context.storage() : nullptr;
    // Missing storage counts as smart optimization being on.
    const bool smart = storage == nullptr || storage->routes.smart_optimization2.get().toBool();
    // The bits in first_map_continents add up to 31. A map measured for 31 is enough only with
    // smart optimization off; one measured for 4 alone asks for a run either way.
    return networkMap->measured_continents() != first_map_continents || smart;
}

// Runs either directly from setAppId or from the one map completion it waits for. The connection
// made here lasts as long as the app's context, so later map runs refresh pings, regions and
// routes.
void GamePageController::completeAppLoad() {
    loadFsInfo();
    updateRoutes();
    startPeriodicRoutesPing();
    if (auto* networkMap = context.network_map_controller ? context.network_map_controller() : nullptr) {
        connect(networkMap, &NetworkMapController::networkMapCompleted, appContext,
                [this, selection = appContext] {
                    if (selection != appContext) {
                        return;
                    }
                    if (auto* list = fsSelectionController_->listModel()) {
                        list->fillMissingPings(currentApp);
                    }
                    if (currentApp != nullptr && currentApp->has_regions()) {
                        updateAvailableFsRegions(true);
                    }
                    updateRoutes();
                });
    }
    updateRouteText();
}

void GamePageController::loadFsInfo() {
    const auto ids = currentApp->allowed_fs_ids();
    const bool hasRegions = currentApp->has_regions();
    bool worldwide = false;
    bool continent = false;
    // An app with regions offers the worldwide choice and not the continent one. Without regions
    // both depend on the app having allowed servers: with an empty id list both stay false,
    // leaving only community servers to choose from.
    if (hasRegions) {
        updateAvailableFsRegions(true);
        worldwide = true;
    } else {
        if (!ids.empty()) {
            const auto& library = currentApp->library_app();
            worldwide = library != nullptr && library->has_datacenters;
            continent = currentApp->semi_auto_fs();
        }
        // Regions of the previous app must not stay for an app without any; the signal is sent
        // only if there were some.
        if (!availableFsRegions_.isEmpty()) {
            availableFsRegions_ = QJsonArray();
            emit availableFsRegionsChanged(availableFsRegions_);
        }
    }

    loadCommunityServers();
    const bool anySelection = continent || worldwide || !currentApp->community_servers().empty();

    store(worldwideSelectionAvailable_, worldwide, &GamePageController::worldwideSelectionAvailableChanged);
    store(continentSelectionAvailable_, continent, &GamePageController::continentSelectionAvailableChanged);
    store(regionSelectionAvailable_, hasRegions, &GamePageController::regionSelectionAvailableChanged);
    store(groupRegionsByContinent_, hasRegions && currentApp->group_regions_by_continent(),
          &GamePageController::groupRegionsByContinentChanged);
    store(fsAvailable_, currentApp->has_fs_available(), &GamePageController::fsAvailableChanged);
    // setAppId has already emptied the list, so if this fails no rows of the previous app remain.
    fsSelectionController_->loadServers(currentApp, ids);
    // Emptied before loadRouteChoice, which fills both again only for a manually chosen server.
    store(fsName_, QString(), &GamePageController::fsNameChanged);
    store(fsContinent_, QString(), &GamePageController::fsContinentChanged);

    // A dynamic choice is automatic. So is an app that offers some selection but has no server
    // defined: one with regions and nothing chosen yet has worldwide true and thus starts
    // automatic. With nothing to select and no dynamic choice the result is false.
    const bool automatic =
        currentApp->is_dynamic_fs_selected() || (anySelection && !currentApp->is_fs_defined());
    loadRouteChoice(automatic, hasRegions);
    automaticFs_ = automatic;
    emit automaticFsChanged(automaticFs_);
    // Sent last, when mode, region, continent and server name are in place.
    emit fsInfoLoaded();
}

void GamePageController::loadCommunityServers() {
    QJsonArray entries;
    pendingCommunityServer.reset();
    const auto choice = currentApp->fs_choice();
    for (const auto& server : currentApp->community_servers()) {
        entries.append(QJsonObject{
            {QStringLiteral("id"), static_cast<qint64>(server->id.value)},
            {QStringLiteral("name"), text(server->name)},
            {QStringLiteral("providerImage"),
             server->partner_logo ? text(server->partner_logo->url) : QString()},
            {QStringLiteral("ping"), 0},
        });
        // Keeps the server that the app's choice names; if none matches, the reset above leaves no
        // pending server. The signals below are sent in either case.
        if (choice->community_server_id == server->id) {
            pendingCommunityServer = server;
        }
    }
    communityServers_ = entries;
    emit communityServersChanged(communityServers_);
    emit communityServerIdChanged(communityServerId());
}

// In automatic mode at most one of region and continent carries the choice; the other is cleared
// so that a value from the previous app cannot stay next to it.
void GamePageController::loadRouteChoice(bool automatic, bool hasRegions) {
    if (automatic && hasRegions) {
        pendingRegion = currentApp->dynamic_fs_region_id();
        emit autoFsRegionChanged(autoFsRegion());
        pendingContinent = 0;
        emit autoFsContinentChanged(autoFsContinent());
    } else if (automatic) {
        pendingContinent = currentApp->dynamic_fs_continent();
        emit autoFsContinentChanged(autoFsContinent());
        pendingRegion.reset();
        emit autoFsRegionChanged(autoFsRegion());
    } else if (const auto id = currentApp->static_fs_id()) {
        // Without a map, or with a server the map lacks, pendingStaticFs stays empty and
        // updateRoutes then shows no routes.
        const auto map = context.network_map ? context.network_map() : nullptr;
        if (auto server = map ? map->find_fs(*id) : nullptr) {
            pendingStaticFs = std::move(server);
            store(fsName_, pendingStaticFs->name, &GamePageController::fsNameChanged);
            store(fsContinent_, text(continent_code(pendingStaticFs->continent)),
                  &GamePageController::fsContinentChanged);
        }
    }
}

// Rebuilds the routes from the mode and the pending choices, on load and again after network map
// completions. Without an app or a map the routes shown before stay.
void GamePageController::updateRoutes() {
    const auto map = context.network_map ? context.network_map() : nullptr;
    if (currentApp == nullptr || map == nullptr) {
        return;
    }
    store(hasRoute_, currentApp->is_fs_defined(), &GamePageController::hasRouteChanged);
    try {
        // Cleared ahead of the branches, so an empty or failed build leaves no old rows in them.
        interfaceRoutes.clear();
        displayedRoutes.clear();
        const std::size_t rows = routeRowCount();
        // Automatic mode drops the manual server, and manual mode zeroes continent and region, so
        // only one kind of choice is left for the calls that follow.
        if (automaticFs_) {
            pendingStaticFs.reset();
            store(canApplyRoutes_, rows != 0, &GamePageController::canApplyRoutesChanged);
            updateAutomaticRoutes();
        } else if (pendingStaticFs) {
            pendingContinent = 0;
            pendingRegion = libquorvel::RegionID(0);
            if (rows != 0) {
                updateManualRoutes(true);
            }
        } else {
            // Neither automatic nor a known server: the views get an empty list and applying is
            // switched off.
            routes_ = QJsonArray();
            emit routesChanged(routes_);
            store(canApplyRoutes_, false, &GamePageController::canApplyRoutesChanged);
        }
        updateLatency();
    } catch (const std::exception& error) {
        // A failure skips the rest of the build, latency included; the two updates below still
        // run.
        show_error(tr("Routes"), QString::fromUtf8(error.what()));
    }
    updateDiagramVisible();
    updateShowEmptyState();
}

void GamePageController::loadGameServers(const Overwatch& app) {
    gameServers_.clear();
    const QString chosen = app.specific_ds_alias();
    int selected = 0;
    // Without rules the list stays empty and index 0 is reported.
    if (const auto& rules = app.rules()) {
        for (const auto& rule : *rules) {
            if (rule == nullptr || rule->type != ProxyRule::Type::force_region) {
                continue;
            }
            const QString alias = rule->ds_alias ? text(*rule->ds_alias) : QString();
            const QString name = rule->ds_name ? text(*rule->ds_name) : QString();
            if (alias == chosen) {
                // Only force_region rules become entries, so the index counts entries, not rules:
                // with one rule of another type, then "fra", then "ams" chosen, one entry exists
                // when "ams" is met and the index is 1. If no alias matches, it stays 0.
                selected = static_cast<int>(gameServers_.size());
            }
            // Upper case is for display only; the comparison above uses the alias as stored. "fra"
            // with "Frankfurt" gives "FRA (Frankfurt)". Passing both texts in one arg call keeps a
            // "%2" inside the alias from being replaced.
            gameServers_.append(QStringLiteral("%1 (%2)").arg(alias.toUpper(), name));
        }
    }
    emit gameServersChanged(gameServers_);
    // Published after the list, so the index refers to entries the views have already been told
    // about.
    selectedGameServerIndex_ = selected;
    emit selectedGameServerIndexChanged(selectedGameServerIndex_);
    useSpecificGameServer_ = app.use_specific_ds();
    emit useSpecificGameServerChanged(useSpecificGameServer_);
}

// Works on whichever app the id names, without touching the page's current one. An unknown id or
// an unready registry is logged and gives an empty object.
QJsonObject GamePageController::getAppInfoById(int app_id) const {
    if (!(context.apps_ready && context.apps_ready())) {
        log_error("Apps not initialized");
        return {};
    }
    const App* app = context.find_app ? context.find_app(app_id) : nullptr;
    if (app == nullptr) {
        log_error("App not found id: " + std::to_string(app_id));
        return {};
    }
    return QJsonObject{
        {QStringLiteral("appId"), static_cast<qint64>(app->id().value)},
        {QStringLiteral("gameName"), app->name()},
        {QStringLiteral("gameIcon"), QStringLiteral("image://appicon/%1").arg(app->id().value)},
        {QStringLiteral("category"), app->category()},
    };
}

void GamePageController::toggleApp(bool enabled) {
    if (currentApp == nullptr) {
        return;
    }
    if (enabled) {
        currentApp->enable();
    } else {
        currentApp->disable();
    }
    // Read back from the app instead of copied from the argument, so if enabling does not take
    // effect the page shows the app as disabled.
    store(appEnabled_, currentApp->is_enabled(), &GamePageController::appEnabledChanged);
}

} // namespace quorvel
