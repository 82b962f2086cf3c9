// The analytics event "connection_started": at most once a day per app, remembered across runs.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/services/mixpanel_client.h"
#include "client/storage/disk_storage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace quorvel {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours connection_started_interval{24};

} // namespace

void QuorvelApp::sendConnectionStartedEvent(App* app, libquorvel::CommunityServerID cs_id) {
    if (app == nullptr) {
        return;
    }
    const auto now = systemNow();
    const std::uint32_t app_id = app->id().value;
    if (const auto last = connection_started_times.find(app_id); last != connection_started_times.end()) {
        if (std::chrono::duration_cast<std::chrono::hours>(now - last->second) <
            connection_started_interval) {
            return;
        }
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("Send connection_started event for app #%1% - %2%") % app_id %
                      app->name().toStdString());
    }
    MixpanelClient::Properties properties;
    add_app_properties(properties, app);
    if (cs_id.value != 0) {
        properties.emplace_back(QStringLiteral("community_server_id"), QString::number(cs_id.value));
    }
    if (analytics_client != nullptr) {
        analytics_client->track("connection_started", properties);
    }
    connection_started_times[app_id] = now;
    saveConnectionStartedEvents(now);
}

void QuorvelApp::saveConnectionStartedEvents(std::chrono::system_clock::time_point now) {
    if (storage == nullptr) {
        return;
    }
    QJsonArray times;
    for (const auto& [app_id, sent] : connection_started_times) {
        if (now - sent >= connection_started_interval) {
            continue;
        }
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(sent.time_since_epoch()).count();
        times.append(QJsonArray{static_cast<qint64>(app_id), static_cast<qint64>(seconds)});
    }
    storage->state.last_connection_started_events.set(
        QString::fromUtf8(QJsonDocument(times).toJson(QJsonDocument::Compact)));
}

void QuorvelApp::loadConnectionStartedEvents() {
    connection_started_times.clear();
    if (storage == nullptr) {
        return;
    }
    const QString stored = storage->state.last_connection_started_events.get().toString();
    if (stored.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray()) {
        return;
    }
    // Beyond this the time point's 64-bit tick count would overflow.
    constexpr qint64 latest_seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();
    for (const QJsonValue& element : document.array()) {
        if (!element.isArray()) {
            continue;
        }
        const QJsonArray pair = element.toArray();
        const qint64 app_id = pair.at(0).toInteger();
        const qint64 seconds = pair.at(1).toInteger();
        if (app_id <= 0 || app_id > std::numeric_limits<std::uint32_t>::max() || seconds <= 0 ||
            seconds > latest_seconds) {
            continue;
        }
        connection_started_times.try_emplace(
            static_cast<std::uint32_t>(app_id),
            std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
    }
}

} // namespace quorvel
