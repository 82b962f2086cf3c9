/*
 * Measures the ping to an app's game datacenters in timed batches and keeps the latest result of
 * each app as stored JSON. A caller picks continents or custom regions, and the matching
 * datacenters become the targets that the later steps share. A timer drives the test: each batch
 * is pinged in several passes, then the next batch, and after the last one comes a wait for late
 * answers. Answers are added to their target by index, so the target list must stay unchanged
 * until the test ends. The end, whether reached in time or by a stop, turns the totals into JSON,
 * saves it and then announces it.
 */
#include "client/ping/games_ping_controller.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/datacenter.h"
#include "client/apps/region.h"
#include "client/login/account.h"
#include "client/ping/datacenter_pinger.h"
#include "client/ping/pinger.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <utility>

namespace quorvel {

namespace {

// Element i must be the value with only bit i set, because getContinents uses a bit's position as
// the index. The order is also that of the continents in its result.
constexpr std::array<libquorvel::Continents, 6> continent_order{1, 2, 4, 8, 16, 32};

// The set has already merged datacenters of the same city. QSet iterates in no defined order, so
// neither are the names sorted.
QJsonArray city_names(const QSet<QString>& names) {
    QJsonArray array;
    for (const auto& name : names) {
        array.append(name);
    }
    return array;
}

} // namespace

GamesPingController::GamesPingController() : GamesPingController(application_context()) {
}

// Only the pinger and timer factories get defaults. The other hooks may stay empty, so each use of
// them tests first and treats an empty one as nothing found.
GamesPingController::GamesPingController(ControllerContext context_, QObject* parent)
    : QObject(parent)
    , context(std::move(context_)) {
    if (!context.make_pinger) {
        context.make_pinger = make_datacenter_pinger;
    }
    if (!context.make_timer) {
        context.make_timer = make_qt_step_timer;
    }
}

GamesPingController::~GamesPingController() = default;

// Null both for an unknown app and for one without game ping, so callers handle the two cases
// alike.
App* GamesPingController::findApp(int app_id) const {
    if (!context.find_app) {
        return nullptr;
    }
    App* app = context.find_app(app_id);
    return app != nullptr && app->has_game_ping() ? app : nullptr;
}

std::optional<CityRecord> GamesPingController::findCity(const Datacenter& datacenter) const {
    if (!context.find_city) {
        return std::nullopt;
    }
    return context.find_city(static_cast<std::int32_t>(datacenter.city_id));
}

// Asks the hook directly instead of findApp, so the answer does not depend on whether the app has
// game ping.
bool GamesPingController::hasCustomRegions(int app_id) const {
    const App* app = context.find_app ? context.find_app(app_id) : nullptr;
    return app != nullptr && !app->custom_regions().empty();
}

QJsonArray GamesPingController::getContinents(int app_id) const {
    const App* app = findApp(app_id);
    if (app == nullptr) {
        return {};
    }
    std::array<QSet<QString>, continent_order.size()> cities;
    libquorvel::Continents mask = 0;
    for (const auto& datacenter : app->game_datacenters()) {
        if (!datacenter || !is_pingable(*datacenter)) {
            continue;
        }
        const auto city = findCity(*datacenter);
        if (!city) {
            continue;
        }
        // The lowest set bit picks the slot: continent 4 gives index 2. The limit of 5 keeps a
        // value without any of the six bits inside the array.
        const auto index = std::min(std::countr_zero(city->continent), 5);
        cities[static_cast<std::size_t>(index)].insert(city->name);
        mask |= city->continent;
    }
    QJsonArray continents;
    for (std::size_t index = 0; index < continent_order.size(); ++index) {
        if ((mask & continent_order[index]) != 0) {
            continents.append(QJsonObject{
                {QStringLiteral("continent"), QString::fromStdString(continent_code(continent_order[index]))},
                {QStringLiteral("cities"), city_names(cities[index])}});
        }
    }
    return continents;
}

QJsonArray GamesPingController::getCustomRegions(int app_id) const {
    const App* app = findApp(app_id);
    if (app == nullptr) {
        return {};
    }
    QJsonArray regions;
    for (const auto& region : app->custom_regions()) {
        QSet<QString> names;
        for (const auto& datacenter : region->datacenters) {
            if (!datacenter || !is_pingable(*datacenter)) {
                continue;
            }
            if (const auto city = findCity(*datacenter)) {
                names.insert(city->name);
            }
        }
        QJsonObject object = region->toJson();
        // Added after toJson, so it replaces a member of the same name. A region without a
        // pingable datacenter is still listed, with an empty array.
        object.insert(QStringLiteral("cities"), city_names(names));
        regions.append(object);
    }
    return regions;
}

GamesPingTarget GamesPingController::makeTarget(const std::shared_ptr<const Datacenter>& datacenter,
                                                CityRecord city, QString regionName) const {
    GamesPingTarget target;
    target.datacenter = datacenter;
    // The address is held in network byte order while QHostAddress takes a host-order number;
    // without the conversion the bytes would be reversed on a little-endian machine.
    target.address = QHostAddress(qFromBigEndian(datacenter->ipv4_address));
    target.city = std::move(city);
    target.regionName = std::move(regionName);
    return target;
}

// Returns true only when a test was started. A running test is left alone, and an empty list gives
// an empty mask that matches no city.
bool GamesPingController::pingContinents(int app_id, QStringList continents) {
    if (isRunning()) {
        return false;
    }
    const App* app = findApp(app_id);
    if (app == nullptr) {
        return false;
    }
    libquorvel::Continents mask = 0;
    for (const auto& code : continents) {
        mask |= parse_continent_code(code.toLatin1().toStdString());
    }
    std::vector<GamesPingTarget> selected;
    for (const auto& datacenter : app->game_datacenters()) {
        if (!datacenter || !is_pingable(*datacenter)) {
            continue;
        }
        auto city = findCity(*datacenter);
        // A shared bit is enough: wanted continents 1 and 4 make the mask 5, which accepts a city
        // with continent 4.
        if (city && (city->continent & mask) != 0) {
            selected.push_back(makeTarget(datacenter, std::move(*city), {}));
        }
    }
    if (selected.empty()) {
        log_error("[GamesPing] No servers to ping (continent filter)");
        return false;
    }
    start(*app, std::move(selected));
    return true;
}

bool GamesPingController::pingCustomRegions(int app_id, QList<int> regions) {
    if (isRunning()) {
        return false;
    }
    const App* app = findApp(app_id);
    if (app == nullptr) {
        return false;
    }
    const std::set<int> wanted(regions.begin(), regions.end());
    std::vector<GamesPingTarget> selected;
    for (const auto& region : app->custom_regions()) {
        // Id 0 is what the views are shown for a region without one; it names no region.
        if (!region->id || region->id->value == 0 || !wanted.contains(static_cast<int>(region->id->value))) {
            continue;
        }
        for (const auto& datacenter : region->datacenters) {
            if (!datacenter || !is_pingable(*datacenter)) {
                continue;
            }
            if (auto city = findCity(*datacenter)) {
                // A datacenter that belongs to two wanted regions becomes two targets, each pinged
                // and reported under its own region name.
                selected.push_back(makeTarget(datacenter, std::move(*city), region->name));
            }
        }
    }
    if (selected.empty()) {
        log_error("[GamesPing] No servers to ping (custom regions filter)");
        return false;
    }
    start(*app, std::move(selected));
    return true;
}

// Needs a non-empty selection, since pingNextBatch divides by the number of targets, and no test
// in progress, since the state of the last one is overwritten here.
void GamesPingController::start(const App& app, std::vector<GamesPingTarget> selected) {
    targets = std::move(selected);
    const int count = static_cast<int>(targets.size());
    if (count != numServers_) {
        numServers_ = count;
        emit numServersChanged(numServers_);
    }
    setProgress(0);
    log_info_fmt(log_format("[GamesPing] Start - %1% servers to ping") % count);

    startTime = std::chrono::steady_clock::now();
    result = std::make_unique<QJsonObject>();
    batchStart = 0;
    batchPass = 0;
    waitingForLastPings = false;

    const auto account = context.account ? context.account() : nullptr;
    result->insert(QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch());
    result->insert(QStringLiteral("appId"), static_cast<qint64>(app.id().value));
    result->insert(QStringLiteral("appName"), app.name());
    result->insert(QStringLiteral("isp"), account ? account->isp : QString());

    // The timer exists only during a test. Each step starts it again with the delay until the next
    // step.
    batchTimer = context.make_timer(this, [this] { pingNextBatch(); });
    batchTimer->start(std::chrono::milliseconds(0));
}

void GamesPingController::setProgress(int value) {
    if (value != progress_) {
        progress_ = value;
        emit progressChanged(progress_);
    }
}

// One step of the test. The order of the checks matters: the final wait is tested first, then a
// finished batch moves on to the next one, and only then is the end of the list recognised.
void GamesPingController::pingNextBatch() {
    if (!isRunning()) {
        return;
    }
    if (waitingForLastPings) {
        finishTest();
        return;
    }
    if (batchPass >= passes) {
        batchStart += batch_size;
        batchPass = 0;
    }
    const int count = static_cast<int>(targets.size());
    // 64-bit, so that the product cannot overflow an int. The result is capped at 100 because
    // batchStart moves by whole batches and can end beyond the number of targets.
    const auto sent = static_cast<std::int64_t>(batchStart + batchPass) * 100 * passes;
    setProgress(
        static_cast<int>(std::min<std::int64_t>(sent / (static_cast<std::int64_t>(count) * passes), 100)));

    if (batchStart >= count) {
        log_debug("[GamesPing] Waiting for the remaining pings...");
        // Set before the timer starts again, so that the next step finishes the test instead of
        // pinging.
        waitingForLastPings = true;
        batchTimer->start(last_replies_wait);
        return;
    }
    const int batchEnd = std::min(batchStart + batch_size, count);
    if (logging_enabled()) {
        log_debug_fmt(log_format("[GamesPing] Ping servers %1%..%2% (%3% / %4%)") % batchStart % batchEnd %
                      (batchPass + 1) % passes);
    }
    for (int index = batchStart; index < batchEnd; ++index) {
        auto& target = targets[static_cast<std::size_t>(index)];
        // The pinger is made in the target's first pass and kept for the later ones; connecting
        // again in each pass would count one answer several times. If none could be made, the next
        // pass tries again, and a target that never gets one is reported with zeros.
        if (!target.pinger) {
            target.pinger = context.make_pinger(*target.datacenter, this);
            if (!target.pinger) {
                continue;
            }
            connect(target.pinger, &Pinger::success, this,
                    [this, index](int rtt) { onPingSuccess(static_cast<std::size_t>(index), rtt); });
        }
        target.pinger->ping(target.address, ping_timeout);
    }
    ++batchPass;
    batchTimer->start(pass_spacing);
}

void GamesPingController::onPingSuccess(std::size_t index, int rtt) {
    if (!isRunning() || index >= targets.size()) {
        return;
    }
    auto& target = targets[index];
    // The result's 0 stands for a server that never answered: an answer within the first
    // millisecond (a server on this machine or next to it) counts as 1 ms.
    rtt = std::max(rtt, 1);
    target.min = std::min(target.min, rtt);
    target.max = std::max(target.max, rtt);
    ++target.count;
    target.sum += rtt;
}

// The answers received so far are saved and announced just like a full result. Does nothing when
// no test is running.
void GamesPingController::stop() {
    finishTest();
}

void GamesPingController::finishTest() {
    if (!isRunning()) {
        return;
    }
    log_info("[GamesPing] Stop");
    // When the last step of the timer leads here, its own callback is still running, so
    // pingNextBatch returns at once and must not use the timer afterwards.
    if (batchTimer) {
        batchTimer->stop();
        batchTimer.reset();
    }
    QJsonArray servers;
    for (auto& target : targets) {
        const bool measured = target.count != 0;
        // The cast drops the fraction: answers of 16, 17 and 17 ms sum to 50 and average 16.
        // Without an answer the division is skipped and 0 reported.
        const auto average = measured ? static_cast<std::int32_t>(static_cast<double>(target.sum) /
                                                                  static_cast<double>(target.count))
                                      : 0;
        servers.append(QJsonObject{
            {QStringLiteral("dcId"), static_cast<qint64>(target.datacenter->id.value)},
            {QStringLiteral("country"), target.city.country},
            {QStringLiteral("region"), target.regionName},
            {QStringLiteral("city"), target.city.name},
            {QStringLiteral("minPing"), measured ? target.min : 0},
            {QStringLiteral("maxPing"), measured ? target.max : 0},
            {QStringLiteral("avgPing"), average},
            {QStringLiteral("alias"), QString::fromStdString(target.datacenter->alias)},
        });
        if (target.pinger) {
            // A late reply must not count towards the next test, whose targets reuse the indexes.
            target.pinger->disconnect(this);
            target.pinger->deleteLater();
        }
    }
    targets.clear();

    // Taken out of the member before anything is announced, so a listener that starts a new test
    // from the signal cannot overwrite the result it is being handed.
    const std::unique_ptr<QJsonObject> finished_result = std::move(result);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime);
    // Covers the whole test, including the wait for the last answers.
    finished_result->insert(QStringLiteral("duration"), static_cast<qint64>(elapsed.count()));
    finished_result->insert(QStringLiteral("servers"), servers);

    // Saved before the signal, so a listener that reads the history finds this result in it.
    saveToHistory(*finished_result);
    emit finished(*finished_result);
}

// The history is a JSON array stored as text. No storage, no text or text that is not an array all
// give an empty history, and the next save then starts afresh.
QJsonArray GamesPingController::readHistory() const {
    DiskStorage* storage = context.storage ? context.storage() : nullptr;
    if (storage == nullptr) {
        return {};
    }
    const QString text = storage->internet_diagnostic.games_ping.get().toString();
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        log_warning("[GamesPing] Invalid history data");
        return {};
    }
    return document.array();
}

QJsonArray GamesPingController::getHistory() const {
    return readHistory();
}

void GamesPingController::saveToHistory(const QJsonObject& finished_result) {
    const auto app_id = finished_result.value(QStringLiteral("appId")).toInteger();
    // A missing or non-numeric id reads as 0 and is refused here too.
    if (app_id <= 0) {
        log_error("[GamesPing] Cannot save: invalid app id");
        return;
    }
    DiskStorage* storage = context.storage ? context.storage() : nullptr;
    if (storage == nullptr) {
        return;
    }
    QJsonArray history = readHistory();
    for (qsizetype index = 0; index < history.size(); ++index) {
        const QJsonValue entry = history.at(index);
        if (entry.isObject() && entry.toObject().value(QStringLiteral("appId")).toInteger() == app_id) {
            log_debug("[GamesPing] Overwriting existing history record");
            history.removeAt(index);
            // One removal is enough, since every save leaves at most one record per app it writes.
            break;
        }
    }
    // The new record goes to the end: with apps 7 and 9 stored, a new test of 7 leaves 9, 7.
    history.append(finished_result);
    storage->internet_diagnostic.games_ping.set(
        QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
}

} // namespace quorvel

#include "moc_games_ping_controller.cpp"
