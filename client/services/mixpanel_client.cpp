#include "client/services/mixpanel_client.h"

#include "client/app/log.h"

#include <QStringList>

#include <algorithm>

namespace quorvel {

MixpanelClient::MixpanelClient(QObject* parent) : QObject(parent) {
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
    if (!logging_enabled()) {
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
    QStringList pairs;
    for (const auto& [key, value] : merged) {
        pairs.append(key + QLatin1Char('=') + value);
    }
    log_info("[Analytics] Not sent (no event service): " + event + " (" +
             pairs.join(QStringLiteral(", ")).toStdString() + ")");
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
