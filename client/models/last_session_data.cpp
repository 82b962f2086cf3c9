#include "client/models/last_session_data.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/storage/apps_registry.h"
#include "client/storage/setting.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <exception>
#include <utility>

namespace quorvel {
namespace {

constexpr std::int64_t seconds_per_day = 24 * 60 * 60;

QString two_digits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// An empty accumulator (which a finished record never has) shows as 0 rather than dividing by 0.
std::int32_t mean(const LastSessionRecord::Accumulator& accumulator) {
    if (accumulator.count == 0) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<double>(accumulator.sum) /
                                     static_cast<double>(accumulator.count));
}

bool is_game_app(const App& app) {
    return app.category().compare(QLatin1String("game"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString format_session_duration(std::int64_t seconds) {
    if (seconds >= seconds_per_day) {
        return QStringLiteral("1 day+");
    }
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t hours = seconds / 3600;
    const QString minutes_seconds =
        two_digits(seconds / 60 % 60) + QLatin1Char(':') + two_digits(seconds % 60);
    return hours > 0 ? two_digits(hours) + QLatin1Char(':') + minutes_seconds : minutes_seconds;
}

LastSessionData::LastSessionData(QObject* parent, Setting* stored, RegistrySource registry)
    : QObject(parent)
    , stored(stored)
    , registry_source(std::move(registry)) {
}

void LastSessionData::set(const LastSessionRecord& record) {
    const auto id = static_cast<std::int32_t>(record.app_id.value);
    const App* app = findApp(id);
    if (app == nullptr) {
        setAppId(0);
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[LastSessionData] set: appId=%1%") % id);
    }
    setAppId(id);
    setApp(*app);
    setText(connection_id, record.connection_id, &LastSessionData::connectionIdChanged);
    setText(duration_, format_session_duration(record.duration), &LastSessionData::durationChanged);
    setNumber(min_ping, record.min_ping, &LastSessionData::minPingChanged);
    setNumber(max_ping, record.max_ping, &LastSessionData::maxPingChanged);
    setNumber(avg_ping, mean(record.average_ping), &LastSessionData::avgPingChanged);
    setNumber(avg_jitter, mean(record.jitter), &LastSessionData::avgJitterChanged);
    emit changed();
    save();
}

void LastSessionData::load() {
    QString text;
    if (stored != nullptr) {
        try {
            text = stored->get().toString();
        } catch (const std::exception& error) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[LastSessionData] Cannot read the stored record: %1%") %
                              error.what());
            }
        }
    }
    const AppsRegistry* apps = registry();
    if (text.isEmpty() || apps == nullptr) {
        setAppId(0);
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const std::int32_t id = object.value(QLatin1String("appId")).toInt(0);
    const App* app = id != 0 ? apps->find_app(id) : nullptr;
    if (app == nullptr) {
        setAppId(0);
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[LastSessionData] loaded, appId=%1%") % id);
    }
    setAppId(id);
    setApp(*app);
    setText(connection_id, object.value(QLatin1String("connectionId")).toString(),
            &LastSessionData::connectionIdChanged);
    setText(duration_, object.value(QLatin1String("duration")).toString(), &LastSessionData::durationChanged);
    setNumber(min_ping, object.value(QLatin1String("minPing")).toInt(0), &LastSessionData::minPingChanged);
    setNumber(max_ping, object.value(QLatin1String("maxPing")).toInt(0), &LastSessionData::maxPingChanged);
    setNumber(avg_ping, object.value(QLatin1String("avgPing")).toInt(0), &LastSessionData::avgPingChanged);
    setNumber(avg_jitter, object.value(QLatin1String("avgJitter")).toInt(0),
              &LastSessionData::avgJitterChanged);
    setNumber(pkt_loss_perc, object.value(QLatin1String("pktLossPerc")).toInt(0),
              &LastSessionData::pktLossPercChanged);
    emit changed();
}

void LastSessionData::save() {
    if (stored == nullptr) {
        return;
    }
    QJsonObject object;
    if (app_id > 0) {
        object = QJsonObject{
            {QStringLiteral("appId"), app_id},         {QStringLiteral("connectionId"), connection_id},
            {QStringLiteral("duration"), duration_},   {QStringLiteral("minPing"), min_ping},
            {QStringLiteral("maxPing"), max_ping},     {QStringLiteral("avgPing"), avg_ping},
            {QStringLiteral("avgJitter"), avg_jitter}, {QStringLiteral("pktLossPerc"), pkt_loss_perc},
        };
    }
    stored->set(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    if (logging_enabled()) {
        log_debug_fmt(log_format("[LastSessionData] saved, appId=%1%") % app_id);
    }
}

const AppsRegistry* LastSessionData::registry() const {
    if (registry_source) {
        return registry_source();
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->appsRegistry() : nullptr;
}

const App* LastSessionData::findApp(std::int32_t id) const {
    const AppsRegistry* apps = registry();
    return apps != nullptr ? apps->find_app(id) : nullptr;
}

void LastSessionData::setAppId(std::int32_t value) {
    if (value == app_id) {
        return;
    }
    app_id = value;
    emit availableChanged(value > 0);
}

void LastSessionData::setApp(const App& app) {
    setText(app_name, app.name(), &LastSessionData::appNameChanged);
    setText(app_icon, QStringLiteral("image://appicon/%1").arg(app_id), &LastSessionData::appIconChanged);
    if (const bool game = is_game_app(app); game != is_game_) {
        is_game_ = game;
        emit isGameChanged(game);
    }
}

void LastSessionData::setText(QString& member, const QString& value,
                              void (LastSessionData::*changed)(const QString&)) {
    if (member == value) {
        return;
    }
    member = value;
    emit(this->*changed)(value);
}

void LastSessionData::setNumber(std::int32_t& member, std::int32_t value,
                                void (LastSessionData::*changed)(int)) {
    if (member == value) {
        return;
    }
    member = value;
    emit(this->*changed)(value);
}

} // namespace quorvel

#include "moc_last_session_data.cpp"
