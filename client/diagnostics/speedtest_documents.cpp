/*
 * Turns the speed-test service's XML into a client configuration and a list of candidate servers,
 * and puts those servers in order of choice. Both parsers first refuse an oversized body and then
 * let elements() collect the attributes of the tags they want, so a malformed document gives an
 * empty result and never a partial one. The configuration has to be parsed first, because the
 * server parser takes the client's position and the ids to leave out from it. The parser leaves
 * latencies at 0; they must be measured before sorting, or the order is by distance alone.
 */
#include "client/diagnostics/speedtest_records.h"

#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

// A number that does not parse, or is not finite, reads as 0: positions feed distances, and
// distances are sorted.
double coordinate(const QXmlStreamAttributes& attributes, const char* name) {
    const double value = attributes.value(QLatin1String(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QString text(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toString();
}

// The attributes of every element named in `tags`, in document order; nothing at all from a
// document that is not well-formed.
std::vector<std::pair<QString, QXmlStreamAttributes>> elements(const QByteArray& body,
                                                               std::initializer_list<const char*> tags) {
    std::vector<std::pair<QString, QXmlStreamAttributes>> found;
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        for (const char* tag : tags) {
            if (reader.name() == QLatin1String(tag)) {
                found.emplace_back(QString::fromLatin1(tag), reader.attributes());
                break;
            }
        }
    }
    // The reader notices a fault only when it gets there, so elements from before the fault are
    // already in the list and have to be dropped.
    if (reader.hasError()) {
        found.clear();
    }
    return found;
}

} // namespace

bool is_speedtest_address(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString SpeedtestServer::toShortText() const {
    QString out;
    QTextStream stream(&out);
    stream << "#" << id << " " << name << " (" << country << ") - " << latency << " ms (" << distance
           << " km)";
    return out;
}

std::optional<SpeedtestConfig> parse_speedtest_config(const QByteArray& body) {
    if (body.size() > speedtest_document_limit) {
        return std::nullopt;
    }
    const auto found = elements(body, {"client", speedtest_ignore_list_tag, "upload"});
    const auto count = [&found](const char* tag) {
        return std::count_if(found.begin(), found.end(),
                             [tag](const auto& element) { return element.first == QLatin1String(tag); });
    };
    // Dereferences the search result unchecked, so it may be called only after count() has shown
    // that the tag is there.
    const auto attributes_of = [&found](const char* tag) {
        return std::find_if(found.begin(), found.end(),
                            [tag](const auto& element) { return element.first == QLatin1String(tag); })
            ->second;
    };
    if (count("client") != 1) {
        return std::nullopt;
    }
    SpeedtestConfig config;
    const QXmlStreamAttributes client = attributes_of("client");
    config.ip = text(client, "ip");
    config.isp = text(client, "isp");
    config.lat = coordinate(client, "lat");
    config.lon = coordinate(client, "lon");
    if (config.ip.isEmpty() || config.isp.isEmpty()) {
        return std::nullopt;
    }
    // A repeated filter or upload element is ignored and the defaults stay, whereas a repeated
    // client refuses the whole document.
    if (count(speedtest_ignore_list_tag) == 1) {
        const QString ids = text(attributes_of(speedtest_ignore_list_tag), "ignoreids");
        // Ids are kept as exact text, without trimming. An empty attribute adds one empty id,
        // which matches nothing because servers without an id are dropped anyway.
        for (const QString& id : ids.split(QLatin1Char(','))) {
            config.ignoreIds.insert(id);
        }
    }
    if (count("upload") == 1) {
        bool ok = false;
        const int threads = text(attributes_of("upload"), "threads").toInt(&ok);
        // A missing, unreadable or non-positive number keeps the default of 2, so the stream count
        // taken from here is at least 1.
        if (ok && threads >= 1) {
            config.threads = threads;
        }
    }
    return config;
}

std::vector<SpeedtestServer> parse_speedtest_servers(const QByteArray& body, const SpeedtestConfig& config) {
    std::vector<SpeedtestServer> servers;
    if (body.size() > speedtest_document_limit) {
        return servers;
    }
    for (const auto& [tag, attributes] : elements(body, {"server"})) {
        SpeedtestServer server;
        server.url = text(attributes, "url");
        server.country = text(attributes, "country");
        server.lat = coordinate(attributes, "lat");
        server.lon = coordinate(attributes, "lon");
        server.id = text(attributes, "id");
        server.host = text(attributes, "host");
        server.name = text(attributes, "name");
        if (server.id.isEmpty() || server.name.isEmpty() || !is_speedtest_address(server.url) ||
            server.host.startsWith(QLatin1String(speedtest_excluded_host_prefix)) ||
            config.ignoreIds.contains(server.id)) {
            continue;
        }
        server.distance = speedtest_distance_km(config.lat, config.lon, server.lat, server.lon);
        servers.push_back(std::move(server));
    }
    return servers;
}

void sort_by_latency(std::vector<SpeedtestServer>& servers) {
    // Stable, so servers with equal latency and distance stay in document order. Latencies 0, 30
    // and 12 come out as 12, 30 and 0.
    std::stable_sort(servers.begin(), servers.end(), [](const SpeedtestServer& a, const SpeedtestServer& b) {
        // Without this step an unmeasured server, whose latency is 0, would come before every
        // measured one.
        if ((a.latency > 0) != (b.latency > 0)) {
            return a.latency > 0;
        }
        if (a.latency != b.latency) {
            return a.latency < b.latency;
        }
        return a.distance < b.distance;
    });
}

double speedtest_distance_km(double lat1, double lon1, double lat2, double lon2) {
    constexpr double radius_km = 6378.137;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    // The haversine formula. One degree of longitude along the equator gives half_lon = sin(0.5°)
    // and half_lat = 0, so the angle is one degree and the result 111.3195 km.
    const double half_lon = std::sin((radians(lon1) - radians(lon2)) / 2.0);
    const double half_lat = std::sin((radians(lat1) - radians(lat2)) / 2.0);
    const double h =
        half_lon * half_lon * std::cos(radians(lat2)) * std::cos(radians(lat1)) + half_lat * half_lat;
    // Rounding can put h a hair above 1 for antipodes, where asin would give NaN.
    const double d = 2.0 * std::asin(std::sqrt(std::min(h, 1.0))) * radius_km;
    return std::round(d * 10000.0) / 10000.0;
}

} // namespace quorvel
