#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/region_list.h"
#include "client/login/network_map_controller.h"
#include "client/login/ping_task.h"
#include "client/ping/community_servers_ping.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"

#include <QJsonObject>

#include <string>

namespace quorvel {

namespace {

// A continent bit from the service's records: one outside the six names itself in the log and
// adds nothing, so the request still goes out for the continents that are known.
void add_selection_continent(libquorvel::ContinentFlags& continents, libquorvel::Continents continent) {
    if (const auto index = checked_continent_index(continent, "network map for selected FS")) {
        continents[*index] = true;
    }
}

} // namespace

// Route pings of the manual diagram.

bool GamePageController::updateRoutesPing() {
    const auto clientBase = context.client_base ? context.client_base() : nullptr;
    if (!clientBase) {
        stopPeriodicRoutesPing();
        return false;
    }
    const auto now = context.steady_now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - lastRoutesPingUpdate).count();
    if (elapsed < 1000) {
        log_warning("Request to update pings will be rejected because previous update was done " +
                    std::to_string(elapsed) + " ms. ago");
        return true;
    }
    lastRoutesPingUpdate = now;

    if (displayedRoutes.empty()) {
        log_debug("No static routes available, request to update pings will be rejected");
        return automaticFs_;
    }

    auto* task = new PingTask(clientBase, false, false, this);
    for (const auto& shown : displayedRoutes) {
        if (!shown.route.bridges.empty()) {
            task->bridges.push_back(shown.route.bridges.front()->id);
        }
    }
    // The diagram of the app that asked: once another app is shown the measurement is not its,
    // even while the old app's context still waits for its deletion.
    QObject* receiver = appContext != nullptr ? appContext : this;
    connect(task, &PingTask::done, receiver, [this, selection = appContext] {
        if (selection == appContext) {
            updateLatency();
        }
    });
    connect(task, &PingTask::done, task, &QObject::deleteLater);

    const bool started = context.start_ping_task ? context.start_ping_task(*task) : task->start();
    if (!started) {
        task->deleteLater();
        return false;
    }
    return true;
}

void GamePageController::startPeriodicRoutesPing() {
    if (routesPingTimer != nullptr) {
        return;
    }
    routesPingTimer = new QTimer(this);
    connect(routesPingTimer, &QTimer::timeout, this, [this] {
        const DiskStorage* storage = context.storage ? context.storage() : nullptr;
        if (storage != nullptr && storage->routes.realtime_optimization.get().toBool()) {
            updateRoutesPing();
        }
    });
    routesPingTimer->start(routes_ping_interval_ms);
    log_debug("[GamePage] Periodic routes ping update started");
}

void GamePageController::stopPeriodicRoutesPing() {
    if (routesPingTimer == nullptr) {
        return;
    }
    routesPingTimer->stop();
    routesPingTimer->deleteLater();
    routesPingTimer = nullptr;
    log_debug("[GamePage] Periodic routes ping update stopped");
}

void GamePageController::updateLatency() {
    const auto map = context.network_map ? context.network_map() : nullptr;
    if (map == nullptr || currentApp == nullptr || !pendingStaticFs || automaticFs_) {
        return;
    }
    log_debug("[GamePage] Update latency");
    updateManualRoutes(false);
}

// Network-map pings for the pending choice.

void GamePageController::optimizeRoutes() {
    scheduleSelectionPing(RoutesOptimizationReason::UserRequest);
}

void GamePageController::scheduleSelectionPing(RoutesOptimizationReason reason) {
    if (currentApp == nullptr) {
        return;
    }
    log_debug("[GamePage] network map for selected FS");
    libquorvel::ContinentFlags continents{};

    const DiskStorage* storage = context.storage ? context.storage() : nullptr;
    const bool smart = storage == nullptr || storage->routes.smart_optimization2.get().toBool();
    if (smart) {
        if (automaticFs_ && currentApp->has_regions()) {
            const auto region = currentApp->find_region(pendingRegion);
            if (region && region->id) {
                const auto map = context.network_map ? context.network_map() : nullptr;
                if (map == nullptr) {
                    return;
                }
                const auto addServersOf = [&](const Region& walked) {
                    for (const auto& server : walked.final_servers) {
                        if (server == nullptr) {
                            continue;
                        }
                        if (const auto known = map->find_fs(server->id)) {
                            add_selection_continent(continents, known->continent);
                        }
                    }
                };
                if (groupRegionsByContinent_) {
                    for (const auto& other : currentApp->regions()) {
                        if (other != nullptr && other->continent == region->continent) {
                            addServersOf(*other);
                        }
                    }
                } else {
                    addServersOf(*region);
                }
            } else {
                continents = currentApp->fs_continents(0);
            }
        } else if (automaticFs_) {
            if (pendingContinent == 0) {
                log_debug("[GamePage] for all continents");
            } else {
                log_debug("[GamePage] for auto continent: " + continent_code(pendingContinent));
            }
            continents = currentApp->fs_continents(pendingContinent);
        } else if (pendingStaticFs) {
            log_debug("[GamePage] for continent: " + continent_code(pendingStaticFs->continent));
            add_selection_continent(continents, pendingStaticFs->continent);
        }
    }

    if (auto* networkMap = context.network_map_controller ? context.network_map_controller() : nullptr) {
        networkMap->schedule_ping_for_explicit_optimization(reason, continents, 1);
    }
}

void GamePageController::measureUnestimatedRegions() {
    if (unestimatedRegionsMeasured || currentApp == nullptr) {
        return;
    }
    const auto map = context.network_map ? context.network_map() : nullptr;
    auto* networkMap = context.network_map_controller ? context.network_map_controller() : nullptr;
    if (map == nullptr || networkMap == nullptr) {
        return;
    }
    libquorvel::ContinentFlags continents{};
    bool any = false;
    for (const auto& entry : customRegionPings) {
        if (entry.ping || !entry.region) {
            continue;
        }
        for (const auto& server : entry.region->final_servers) {
            if (server == nullptr) {
                continue;
            }
            if (const auto known = map->find_fs(server->id)) {
                add_selection_continent(continents, known->continent);
                any = true;
            }
        }
    }
    if (!any) {
        return;
    }
    // Once: a region that stays without an estimate keeps its "Update ping".
    unestimatedRegionsMeasured = true;
    log_debug("[GamePage] Measuring the continents of the regions without a ping estimate");
    networkMap->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::SelectionChanged,
                                                        continents, 1);
}

// Community-server pings.

void GamePageController::updateCommunityServersPing() {
    if (currentApp == nullptr) {
        return;
    }
    if (communityServersPing != nullptr) {
        log_debug("[GamePage] Community servers ping already in progress");
        return;
    }
    const auto& servers = currentApp->community_servers();
    if (servers.empty()) {
        log_debug("[GamePage] No community servers available");
        return;
    }
    log_debug("[GamePage] Start community servers ping");
    // A child of the app's context: the run goes with the app it measures.
    auto* run = context.make_community_server_pinger
                    ? new CommunityServersPing(context.make_community_server_pinger, appContext)
                    : new CommunityServersPing(appContext);
    communityServersPing = run;
    for (const auto& server : servers) {
        run->addServer(server);
    }

    connect(run, &CommunityServersPing::serverPinged, appContext,
            [this](const std::shared_ptr<CommunityServer>& server, int rtt) {
                if (server != nullptr) {
                    onCommunityServerPinged(*server, rtt);
                }
            });
    connect(run, &CommunityServersPing::allServersPinged, this, [this, run] {
        log_debug("[GamePage] Community servers ping done");
        run->deleteLater();
        emit communityServersPingDone();
    });
    // Only the current run's end frees the way: a detached run may go after a new one began.
    connect(run, &QObject::destroyed, this, [this, run] {
        if (communityServersPing == run) {
            communityServersPing = nullptr;
        }
    });
    run->start();
}

void GamePageController::onCommunityServerPinged(const CommunityServer& server, int rtt) {
    const auto id = static_cast<qint64>(server.id.value);
    for (qsizetype index = 0; index < communityServers_.size(); ++index) {
        QJsonObject entry = communityServers_.at(index).toObject();
        if (entry.value(QStringLiteral("id")).toInteger() == id) {
            entry.insert(QStringLiteral("ping"), rtt);
            communityServers_.replace(index, entry);
            emit communityServersChanged(communityServers_);
            break;
        }
    }
    emit communityServerPingUpdated(static_cast<int>(server.id.value), rtt);
}

void GamePageController::detachCommunityServersPing() {
    if (communityServersPing == nullptr) {
        return;
    }
    // The run's object goes only with its app's context, on a later turn of the event loop;
    // until then nothing it reports concerns the page, and a new app may start its own run.
    QObject::disconnect(communityServersPing, nullptr, nullptr, nullptr);
    communityServersPing = nullptr;
}

} // namespace quorvel
