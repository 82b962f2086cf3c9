#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <cstdint>
#include <map>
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
    // Every pair received, the two long texts replaced by "...", for the diagnostics link.
    QJsonObject diagnostics;
};

// Reads a body {"data": [{"key": ..., "value": ...}, ...]}; logs what it enables at Debug.
[[nodiscard]] RemoteConfigAnswer parse_remote_config(const QByteArray& body);

} // namespace quorvel
