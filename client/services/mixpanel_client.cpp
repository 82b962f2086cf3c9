#include "client/services/mixpanel_client.h"

#include "client/app/log.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace quorvel {

MixpanelClient::MixpanelClient(QObject* parent) : QObject(parent) {
}

void MixpanelClient::setSender(Sender sender_) {
    sender = std::move(sender_);
}

void MixpanelClient::addCommonProperty(const QString& key, const QString& value) {
    auto same_key = std::find_if(common_properties.begin(), common_properties.end(),
                                 [&](const auto& earlier) { return earlier.first == key; });
    if (same_key != common_properties.end()) {
        same_key->second = value;
    } else {
        common_properties.emplace_back(key, value);
    }
}

void MixpanelClient::track(const std::string& event, const Properties& properties) {
    if (!sender && !logging_enabled()) {
        return;
    }
    Properties merged;
    for (const auto& property : properties) {
        auto same_key = std::find_if(merged.begin(), merged.end(),
                                     [&](const auto& earlier) { return earlier.first == property.first; });
        if (same_key != merged.end()) {
            same_key->second = property.second;
        } else {
            merged.push_back(property);
        }
    }
    // The session's common properties follow; an event's own value of the same key wins.
    for (const auto& common : common_properties) {
        if (std::none_of(merged.begin(), merged.end(),
                         [&](const auto& own) { return own.first == common.first; })) {
            merged.push_back(common);
        }
    }
    if (sender) {
        queued.push_back(Event{event, std::move(merged), QDateTime::currentMSecsSinceEpoch()});
        return;
    }
    QStringList pairs;
    for (const auto& [key, value] : merged) {
        pairs.append(key + QLatin1Char('=') + value);
    }
    log_info("[Analytics] Not sent (no event service): " + event + " (" +
             pairs.join(QStringLiteral(", ")).toStdString() + ")");
}

void MixpanelClient::sendEvents(int limit_seconds) {
    limit_reached = false;
    const std::uint64_t send = ++sends;
    if (!sender || queued.empty()) {
        in_flight = false;
        emit events_send_completed();
        return;
    }
    in_flight = true;
    auto* limit = findChild<QTimer*>(QStringLiteral("send_limit"), Qt::FindDirectChildrenOnly);
    if (limit == nullptr) {
        limit = new QTimer(this);
        limit->setObjectName(QStringLiteral("send_limit"));
        limit->setSingleShot(true);
    }
    limit->disconnect(this);
    connect(limit, &QTimer::timeout, this, [this, send] {
        if (send == sends && in_flight) {
            log_warning("[Analytics] Send limit reached");
            limit_reached = true;
            finishSend(send);
        }
    });
    limit->start(limit_seconds * 1000);
    std::vector<Event> batch;
    batch.swap(queued);
    sender(std::move(batch), [guard = QPointer<MixpanelClient>(this), send] {
        if (guard) {
            guard->finishSend(send);
        }
    });
}

void MixpanelClient::finishSend(std::uint64_t send) {
    if (send != sends || !in_flight) {
        return;
    }
    in_flight = false;
    if (auto* limit = findChild<QTimer*>(QStringLiteral("send_limit"), Qt::FindDirectChildrenOnly)) {
        limit->stop();
    }
    emit events_send_completed();
}

void MixpanelClient::profileSet(const Properties& properties) {
    for (const auto& property : properties) {
        auto same_key = std::find_if(pending_profile.begin(), pending_profile.end(),
                                     [&](const auto& earlier) { return earlier.first == property.first; });
        if (same_key != pending_profile.end()) {
            same_key->second = property.second;
        } else {
            pending_profile.push_back(property);
        }
    }
    log_info("[Analytics] Schedule profile-set");
}

void MixpanelClient::sendPreLogin(const QString& event, const Properties& properties) {
    if (!logging_enabled()) {
        return;
    }
    // Property values may name the user: only their names go to the log.
    QStringList names;
    for (const auto& property : properties) {
        names.append(property.first);
    }
    log_info(QStringLiteral("[Analytics] Not sent (no event service): %1 (%2)")
                 .arg(event, names.join(QStringLiteral(", ")))
                 .toStdString());
}

} // namespace quorvel
