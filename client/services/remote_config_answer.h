#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quorvel {

// The games that support the in-game overlay.
struct OverlayConfig {
    std::vector<std::int32_t> apps;

    [[nodiscard]] bool hasApp(std::int32_t app) const noexcept;
};

// How long a relayed UDP flow of an app to one of the listed remote ports outlives its game
// socket, for a new socket to take it over.
struct UdpBridgesReuse {
    std::int32_t timeout_seconds = 0;
    std::vector<std::uint16_t> ports;
};

// Where the speed test asks for its configuration, its two server lists and its latency probes,
// whose address holds %1 for a server's host. Every address is https: these documents decide
// where the test's uploads go.
struct SpeedtestEndpoints {
    QString config;
    std::array<QString, 2> servers;
    QString latency;

    bool operator==(const SpeedtestEndpoints&) const = default;
};

// "speedtest_endpoints": {"config": ..., "servers": [list 0, list 1], "latency": ...}, as an object
// or as the text of one. None unless every address is an https URL and the latency one holds %1.
[[nodiscard]] std::optional<SpeedtestEndpoints> parse_speedtest_endpoints(const QJsonValue& value);

// One answer of the remote-configuration endpoint as the client keeps it. Whatever cannot be read
// is left empty: a malformed body or value is never an error.
struct RemoteConfigAnswer {
    QString defaultMethod;
    QString homepageNewsblog;
    QString remoteBanners;
    QHash<QString, std::vector<libquorvel::AppID>> loginRedirects;
    OverlayConfig overlayConfig;
    std::unordered_map<std::uint32_t, UdpBridgesReuse> udpBridgesReuse;
    std::map<QString, QString> dnsOverrides;
    std::optional<SpeedtestEndpoints> speedtestEndpoints;
    // Every pair received, the two long texts replaced by "...", for the diagnostics link.
    QJsonObject diagnostics;
};

// Reads a body {"data": [{"key": ..., "value": ...}, ...]}; logs what it enables at Debug.
[[nodiscard]] RemoteConfigAnswer parse_remote_config(const QByteArray& body);

} // namespace quorvel
