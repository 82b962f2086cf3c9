#include "client/login/ping_for_games.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app_definition.h"
#include "client/login/initial_data.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/web_service.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <boost/beast/http/field.hpp>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvel {
namespace {

namespace http = boost::beast::http;

struct ContinentName {
    const char* text;
    libquorvel::Continents bit;
};

constexpr std::array<ContinentName, 6> continent_names{{
    {"CONTINENT_NORTH_AMERICA", libquorvel::continent::north_america},
    {"CONTINENT_SOUTH_AMERICA", libquorvel::continent::south_america},
    {"CONTINENT_EUROPE", libquorvel::continent::europe},
    {"CONTINENT_ASIA", libquorvel::continent::asia},
    {"CONTINENT_AFRICA", libquorvel::continent::africa},
    {"CONTINENT_OCEANIA", libquorvel::continent::oceania},
}};

// 0 for an empty or unknown name; names are compared whole and case-sensitively.
libquorvel::Continents continent_of(const QString& name) {
    for (const auto& [text, bit] : continent_names) {
        if (name == QLatin1StringView(text)) {
            return bit;
        }
    }
    return 0;
}

// Integers arrive as JSON numbers; anything else reads as 0.
std::int32_t integer_of(const QJsonValue& value) {
    return static_cast<std::int32_t>(value.toInteger(0));
}

std::shared_ptr<libquorvel::HttpRequest> ping_for_games_request(const std::string& token) {
    auto request = std::make_shared<libquorvel::HttpRequest>(libquorvel::HttpRequest::get,
                                                             std::string(ping_for_games_path));
    request->headers[http::field::authorization] = "Bearer " + token;
    request->headers[http::field::accept] = "application/json";
    request->headers[http::field::accept_encoding] = "identity";
    return request;
}

AppDefinition* find_app(InitialData& data, std::int32_t app_id) {
    for (AppDefinition& app : data.apps) {
        if (app.id.value == static_cast<std::uint32_t>(app_id)) {
            return &app;
        }
    }
    return nullptr;
}

// Appends the regions of one key to the app; an error text when a region cannot be read.
libquorvel::Error append_regions(AppDefinition& app, const QString& key, const QJsonArray& regions) {
    for (const QJsonValue& element : regions) {
        if (!element.isObject()) {
            return libquorvel::make_error(
                "[App #{}] Cannot parse ping-for-game data: Region is not a JSON-object", key.toStdString());
        }
        const QJsonObject region = element.toObject();
        CustomRegion custom;
        custom.id = libquorvel::RegionID(
            static_cast<std::uint32_t>(integer_of(region.value(QLatin1StringView("id")))));
        custom.name = region.value(QLatin1StringView("name")).toString();
        custom.continent = continent_of(region.value(QLatin1StringView("continent")).toString());
        if (custom.continent == 0) {
            return libquorvel::make_error("[App #{}] Cannot parse ping-for-game data: Unknow Continent",
                                          key.toStdString());
        }
        const QJsonArray datacenters = region.value(QLatin1StringView("datacenterIds")).toArray();
        custom.datacenter_ids.reserve(static_cast<std::size_t>(datacenters.size()));
        for (const QJsonValue& datacenter : datacenters) {
            custom.datacenter_ids.emplace_back(static_cast<std::uint32_t>(integer_of(datacenter)));
        }
        app.custom_regions.push_back(std::move(custom));
    }
    return {};
}

} // namespace

std::int32_t app_id_from_key(const QString& key) {
    qsizetype position = 0;
    if (!key.isEmpty() && (key.front() == u'-' || key.front() == u'+')) {
        position = 1;
    }
    const bool negative = position == 1 && key.front() == u'-';
    // One beyond the magnitude of the most negative value; checked against the sign at the end.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool any_digit = false;
    for (; position < key.size(); ++position) {
        const char16_t digit = key.at(position).unicode();
        if (digit < u'0' || digit > u'9') {
            any_digit = false;
            break;
        }
        any_digit = true;
        magnitude = magnitude * 10 + (digit - u'0');
        if (magnitude > limit) {
            break;
        }
    }
    if (!any_digit || position != key.size() || magnitude > (negative ? limit : limit - 1)) {
        throw std::invalid_argument("Cannot convert app id \"" + key.toStdString() +
                                    "\" to a 32-bit integer");
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

boost::asio::awaitable<libquorvel::Error> fetch_ping_for_games_data(libquorvel::API& api, InitialData* data) {
    const auto request = ping_for_games_request(api.get_authentication_token());
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    const libquorvel::BorrowedStopFlag stop = api.get_stop_flag();
    if (auto error = co_await api.get_web_service()->send_http_request(request, status, body, stop);
        error.failed()) {
        co_return std::move(error);
    }
    if (status != 200) {
        co_return libquorvel::make_error("Received HTTP {}: {}", status, body);
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("Received %1% bytes of data for ping for games feature") % body.size());
    }

    QJsonParseError parsing;
    // Over the body's own bytes: the answer is not copied before it is parsed.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())), &parsing);
    if (!document.isObject()) {
        co_return libquorvel::make_error("{} (on parsing response)", parsing.errorString().toStdString());
    }
    if (data == nullptr) {
        co_return libquorvel::Error();
    }

    // In ascending key order.
    const QJsonObject by_app = document.object().value(QLatin1StringView("regionsByAppId")).toObject();
    for (auto entry = by_app.begin(); entry != by_app.end(); ++entry) {
        const QString key = entry.key();
        const QJsonObject value = entry.value().toObject();
        const std::int32_t app_id = app_id_from_key(key);
        AppDefinition* app = find_app(*data, app_id);
        if (app == nullptr) {
            continue;
        }
        if (auto error = append_regions(*app, key, value.value(QLatin1StringView("regions")).toArray());
            error.failed()) {
            co_return std::move(error);
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("[App #%1%] Added %2% regions for ping") % app_id %
                          app->custom_regions.size());
        }
    }
    co_return libquorvel::Error();
}

} // namespace quorvel
