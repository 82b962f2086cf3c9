#include "client/models/last_session_data.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/storage/setting.h"

#include <QJsonDocument>
#include <QJsonObject>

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

void LastSessionData::set(const LastSessionRecord& record) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[LastSessionData] set: appId=%1%") % record.app_id.value);
    }
    app_id = static_cast<std::int32_t>(record.app_id.value);
    connection_id = record.connection_id;
    duration_ = format_session_duration(record.duration);
    min_ping = record.min_ping;
    max_ping = record.max_ping;
    avg_ping = mean(record.average_ping);
    avg_jitter = mean(record.jitter);
    emit changed();
    save();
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

} // namespace quorvel
