#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/controllers/game_page_controller.h"

#include <QJsonObject>

#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace quorvel {

namespace {

struct ContinentChoice {
    const char* source;
    const char* name;
    const char* code;
};

constexpr ContinentChoice continent_choices[] = {
    {"world", QT_TRANSLATE_NOOP("GamePageController", "All regions"), ""},
    {"africa", QT_TRANSLATE_NOOP("GamePageController", "Africa"), "AF"},
    {"asia", QT_TRANSLATE_NOOP("GamePageController", "Asia"), "AS"},
    {"northA", QT_TRANSLATE_NOOP("GamePageController", "North America"), "NA"},
    {"southA", QT_TRANSLATE_NOOP("GamePageController", "South America"), "SA"},
    {"europa", QT_TRANSLATE_NOOP("GamePageController", "Europe"), "EU"},
    {"oceania", QT_TRANSLATE_NOOP("GamePageController", "Oceania"), "OC"},
};

} // namespace

void GamePageController::fillContinentsTable() {
    QJsonArray table;
    for (const auto& choice : continent_choices) {
        table.append(QJsonObject{
            {QStringLiteral("source"), QString::fromLatin1(choice.source)},
            {QStringLiteral("regionName"), tr(choice.name)},
            {QStringLiteral("regionCode"), QString::fromLatin1(choice.code)},
        });
    }
    continentsTable_ = table;
}

void GamePageController::updateAvailableFsRegions(bool startPings) {
    if (currentApp == nullptr) {
        return;
    }
    if (customRegionPings.empty()) {
        for (const auto& region : currentApp->regions()) {
            customRegionPings.push_back({region, std::nullopt});
        }
    }
    if (startPings) {
        stopCustomRegionPings();
        log_debug("[GamePage] Start custom regions pings update");
        pingsLoopRunning.exchange(true);
        ++regionPass;
        auto map = context.network_map ? context.network_map() : nullptr;
        if (pingsLoopThread.joinable()) {
            pingsLoopThread.join();
        }
        try {
            pingsLoopThread = std::thread([this, app = currentApp, regions = currentApp->regions(),
                                           map = std::move(map), pass = regionPass]() mutable {
                updatePingsLoop(app, std::move(regions), std::move(map), pass);
            });
        } catch (const std::system_error& error) {
            // Nothing to join: a set flag would make the next stop wait for a thread that never was.
            pingsLoopRunning.store(false);
            log_error(std::string("[GamePage] Cannot start custom regions pings: ") + error.what());
        }
    }
    sort_region_pings(customRegionPings);
    auto json = region_pings_json(customRegionPings);
    if (json != availableFsRegions_) {
        availableFsRegions_ = std::move(json);
        emit availableFsRegionsChanged(availableFsRegions_);
    }
}

void GamePageController::stopCustomRegionPings() {
    if (!pingsLoopRunning.load()) {
        return;
    }
    log_debug("[GamePage] Stop custom regions pings update");
    pingsLoopRunning.store(false);
    if (pingsLoopThread.joinable()) {
        pingsLoopThread.join();
    }
}

void GamePageController::updatePingsLoop(App* app, std::vector<std::shared_ptr<const Region>> regions,
                                         std::shared_ptr<const NetworkMap> map, std::uint64_t pass) {
    if (!map) {
        return;
    }
    std::vector<RegionPing> results;
    results.reserve(regions.size());
    for (auto& region : regions) {
        if (!pingsLoopRunning.load()) {
            return;
        }
        std::optional<std::int32_t> ping;
        try {
            ping = region ? estimateRegionPing(app, *region, map.get()) : std::nullopt;
        } catch (const std::exception& error) {
            log_error(std::string("[GamePage] Custom region ping failed: ") + error.what());
        }
        results.push_back({std::move(region), ping});
    }
    post_to_gui_thread(this, [this, results = std::move(results), pass]() mutable {
        onCustomRegionPingsReady(std::move(results), pass);
    });
}

std::optional<std::int32_t> GamePageController::estimateRegionPing(App* app, const Region& region,
                                                                   const NetworkMap* map) const {
    if (map == nullptr || app == nullptr || !context.estimate_fs_ping) {
        return std::nullopt;
    }
    return estimate_region_ping(
        region, [&](const FinalServer& server) { return context.estimate_fs_ping(*map, *app, server.id); });
}

void GamePageController::onCustomRegionPingsReady(std::vector<RegionPing> results, std::uint64_t pass) {
    // A stop came first, or a later pass has started since: these belong to a list that is gone.
    if (!pingsLoopRunning.load() || pass != regionPass) {
        return;
    }
    log_debug("[GamePage] Custom regions pings update done");
    customRegionPings = std::move(results);
    updateAvailableFsRegions(false);
    measureUnestimatedRegions();
}

} // namespace quorvel
