#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

// What the speed-test service says about this client: who it is, where it is, which servers to
// leave out and how many upload streams it suggests.
struct SpeedtestConfig {
    QString ip;
    QString isp;
    double lat = 0.0;
    double lon = 0.0;
    int threads = 2;
    QSet<QString> ignoreIds;
};

// One candidate test server. `host` is a host name, optionally followed by ":" and a port; `url`
// is where uploads go.
struct SpeedtestServer {
    QString id;
    QString host;
    QString name;
    QString url;
    QString country;
    double lat = 0.0;
    double lon = 0.0;
    double distance = 0.0;
    // The smallest measured round trip and the last one, in ms; 0 while there is none.
    int latency = 0;
    int previousRtt = 0;
    std::vector<int> jitterSamples;

    // "#id name (country) - latency ms (distance km)", for the log.
    [[nodiscard]] QString toShortText() const;
};

// Documents above this size are not parsed at all.
inline constexpr qsizetype speedtest_document_limit = 524288;
// Servers whose host starts with this are the service's own and never test servers.
inline constexpr const char* speedtest_excluded_host_prefix = "retired.";
// The element whose `ignoreids` attribute lists the servers to leave out.
inline constexpr const char* speedtest_ignore_list_tag = "server-filter";

// The configuration document; none unless it has exactly one `client` with a non-empty `ip` and
// `isp`, or when it is too large.
[[nodiscard]] std::optional<SpeedtestConfig> parse_speedtest_config(const QByteArray& body);

// Every acceptable `server` of a list document in document order, with its distance from the
// client. Only https upload addresses are taken, since the list decides where uploads go.
[[nodiscard]] std::vector<SpeedtestServer> parse_speedtest_servers(const QByteArray& body,
                                                                   const SpeedtestConfig& config);

// The order of the choice: servers with a latency first, by ascending latency, then by distance.
void sort_by_latency(std::vector<SpeedtestServer>& servers);

// Whether the text is an https URL with a host: the only kind the speed test asks or sends to.
[[nodiscard]] bool is_speedtest_address(const QString& text);

// Great-circle distance in km on a sphere of radius 6378.137 km, rounded to 0.0001 km.
[[nodiscard]] double speedtest_distance_km(double lat1, double lon1, double lat2, double lon2);

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::SpeedtestConfig)
Q_DECLARE_METATYPE(quorvel::SpeedtestServer)
