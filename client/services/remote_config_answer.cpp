/*
 * Turns the JSON body of a remote configuration into a RemoteConfigAnswer. parse_remote_config
 * walks the key/value pairs in order and hands each table to a reader that fills its own part of
 * the answer. Those readers expect a string that itself holds JSON and unpack it through
 * inner_document. Unusable entries are dropped one at a time and their neighbours kept, while the
 * speed test's endpoints are taken whole or not at all. A repeated key replaces what the earlier
 * pair gave, except that DNS overrides add up.
 */
#include "client/services/remote_config_answer.h"

#include "client/app/log.h"
#include "client/services/host_port.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <string>

namespace quorvel {

namespace {

// Used when a rule's timeout is missing, not a number, zero or negative.
constexpr std::int32_t default_reuse_timeout_seconds = 10;

// A value's inner document: the text of a JSON string, parsed; anything else reads as empty.
QJsonDocument inner_document(const QJsonValue& value) {
    // Text that does not parse gives a null document, whose object() and array() are empty, so the
    // readers' loops simply do not run and need no error check.
    return QJsonDocument::fromJson(value.toString().toUtf8());
}

// Ids and ports are JSON numbers that fit 32 bits; anything else reads as 0 and is dropped.
std::int32_t number(const QJsonValue& value) {
    // toInt falls back to 0 for fractions and for numbers beyond a signed 32-bit int too, so an id
    // such as 3000000000 is dropped although AppID is built from an unsigned value.
    return value.toInt(0);
}

// Expects the text of {"country_config": [{"country": ..., "apps": [...]}]}. Clearing first lets a
// repeated key start afresh, even when its new value cannot be read.
void read_login_redirects(const QJsonValue& value, RemoteConfigAnswer& answer) {
    answer.loginRedirects.clear();
    for (const QJsonValue entry :
         inner_document(value).object().value(QStringLiteral("country_config")).toArray()) {
        const QJsonObject object = entry.toObject();
        const QString country = object.value(QStringLiteral("country")).toString();
        if (country.isEmpty()) {
            continue;
        }
        std::vector<libquorvel::AppID> apps;
        for (const QJsonValue app : object.value(QStringLiteral("apps")).toArray()) {
            // With apps [570, -1, "x"] only 570 is kept: the string reads as 0 and fails the same
            // test as the negative id.
            if (const std::int32_t id = number(app); id > 0) {
                apps.emplace_back(static_cast<std::uint32_t>(id));
            }
        }
        // A country without a usable app gets no entry, and one stored for it by an earlier
        // element of this list stays.
        if (apps.empty()) {
            continue;
        }
        if (logging_enabled()) {
            log_debug("[RemoteConfig] Redirect login " + country.toStdString() + " -> " +
                      std::to_string(apps.size()) + " apps");
        }
        // The move comes after the log line has read the size. A later element for the same
        // country replaces this list rather than extending it.
        answer.loginRedirects.insert(country, std::move(apps));
    }
}

// Flattens the app lists of all "overlay_config" entries into one list. An app named twice is
// stored twice, which makes no difference to hasApp.
void read_overlay(const QJsonValue& value, RemoteConfigAnswer& answer) {
    answer.overlayConfig.apps.clear();
    for (const QJsonValue entry :
         inner_document(value).object().value(QStringLiteral("overlay_config")).toArray()) {
        for (const QJsonValue app : entry.toObject().value(QStringLiteral("apps")).toArray()) {
            if (const std::int32_t id = number(app); id > 0) {
                answer.overlayConfig.apps.push_back(id);
            }
        }
    }
}

// Here the text is an array at its top level, not an object around one. An element {"appid": 570,
// "remote_ports": [27015, 70000], "timeout": 0} becomes a rule for app 570 with port 27015 and 10
// seconds.
void read_udp_bridges_reuse(const QJsonValue& value, RemoteConfigAnswer& answer) {
    answer.udpBridgesReuse.clear();
    for (const QJsonValue entry : inner_document(value).array()) {
        const QJsonObject object = entry.toObject();
        const std::int32_t app = number(object.value(QStringLiteral("appid")));
        const QJsonArray ports = object.value(QStringLiteral("remote_ports")).toArray();
        if (app <= 0 || ports.isEmpty()) {
            continue;
        }
        UdpBridgesReuse rule;
        for (const QJsonValue port : ports) {
            // The range is checked before the cast, since narrowing to 16 bits would turn 70000
            // into port 4464.
            if (const std::int32_t number_ = number(port);
                number_ >= 1 && number_ <= std::numeric_limits<std::uint16_t>::max()) {
                rule.ports.push_back(static_cast<std::uint16_t>(number_));
            }
        }
        const std::int32_t timeout = number(object.value(QStringLiteral("timeout")));
        rule.timeout_seconds = timeout > 0 ? timeout : default_reuse_timeout_seconds;
        if (logging_enabled()) {
            log_debug("[RemoteConfig] Enable UDP bridges reuse on " + std::to_string(app) + " for " +
                      std::to_string(ports.size()) + " ports");
        }
        // The last element for an app wins; its ports are not merged with those of an earlier one.
        answer.udpBridgesReuse.insert_or_assign(static_cast<std::uint32_t>(app), std::move(rule));
    }
}

// Adds to what an earlier pair of the same answer named: this table is never cleared.
void read_dns_overrides(const QJsonValue& value, RemoteConfigAnswer& answer) {
    for (const QJsonValue entry : inner_document(value).array()) {
        const QJsonObject object = entry.toObject();
        const QString country = object.value(QStringLiteral("country")).toString();
        const QString server = object.value(QStringLiteral("dns_server")).toString();
        if (country.isEmpty() || server.isEmpty()) {
            continue;
        }
        if (logging_enabled()) {
            log_debug("[RemoteConfig] DnsOverride for country " + country.toStdString() + ": " +
                      server.toStdString());
        }
        // A country named again takes the later server, whether the earlier one came from this
        // text or from a previous pair.
        answer.dnsOverrides.insert_or_assign(country, server);
    }
}

} // namespace

std::optional<SpeedtestEndpoints> parse_speedtest_endpoints(const QJsonValue& value) {
    const QJsonObject object = value.isObject() ? value.toObject() : inner_document(value).object();
    const QJsonArray lists = object.value(QStringLiteral("servers")).toArray();
    // Exactly two lists are required, which also keeps at(0) and at(1) below within the array.
    if (lists.size() != 2) {
        return std::nullopt;
    }
    SpeedtestEndpoints endpoints{
        .config = object.value(QStringLiteral("config")).toString(),
        .servers = {lists.at(0).toString(), lists.at(1).toString()},
        .latency = object.value(QStringLiteral("latency")).toString(),
    };
    // The probe address is only an address once a host stands in it.
    const QString probe =
        QString(endpoints.latency).replace(QLatin1String("%1"), QLatin1String("host.invalid"));
    if (!is_https_address(endpoints.config) || !is_https_address(endpoints.servers[0]) ||
        !is_https_address(endpoints.servers[1]) || !endpoints.latency.contains(QLatin1String("%1")) ||
        !is_https_address(probe)) {
        return std::nullopt;
    }
    return endpoints;
}

bool OverlayConfig::hasApp(std::int32_t app) const noexcept {
    return std::find(apps.begin(), apps.end(), app) != apps.end();
}

RemoteConfigAnswer parse_remote_config(const QByteArray& body) {
    RemoteConfigAnswer answer;
    // A body that is not JSON, or has no "data" array, gives an empty array here, and the answer
    // is returned with its defaults.
    const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue element : data) {
        const QJsonObject pair = element.toObject();
        const QString key = pair.value(QStringLiteral("key")).toString();
        const QJsonValue value = pair.value(QStringLiteral("value"));
        bool long_text = false;
        if (key == QLatin1String("win_default_method")) {
            answer.defaultMethod = value.toString();
        } else if (key == QLatin1String("win_homepage_newsblog")) {
            answer.homepageNewsblog = value.toString();
            long_text = true;
        } else if (key == QLatin1String("win_remote_banners")) {
            answer.remoteBanners = value.toString();
            long_text = true;
        } else if (key == QLatin1String("win_redirect_login")) {
            read_login_redirects(value, answer);
        } else if (key == QLatin1String("win_overlay")) {
            read_overlay(value, answer);
        } else if (key == QLatin1String("win_reuse_udp_bridges")) {
            read_udp_bridges_reuse(value, answer);
        } else if (key == QLatin1String("win_dns_override")) {
            read_dns_overrides(value, answer);
        } else if (key == QLatin1String("speedtest_endpoints")) {
            // Assigned even when parsing failed, so a malformed pair also removes endpoints that
            // an earlier pair had set.
            answer.speedtestEndpoints = parse_speedtest_endpoints(value);
            if (!answer.speedtestEndpoints) {
                log_warning("[RemoteConfig] Ignoring malformed speedtest endpoints");
            }
        }
        // Stores the value as received, not as parsed, so refused values and unknown keys show up
        // here as well. For a repeated key only the last value remains, even where the DNS table
        // has kept entries from both.
        answer.diagnostics.insert(key, long_text ? QJsonValue(QStringLiteral("...")) : value);
    }
    return answer;
}

} // namespace quorvel
