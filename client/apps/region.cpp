#include "client/apps/region.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/storage/continent_codes.h"

#include <stdexcept>

namespace quorvel {

QJsonObject Region::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("id"), id ? static_cast<qint64>(id->value) : 0);
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("continent"), QString::fromStdString(continent_code(continent)));
    return object;
}

std::size_t continent_index(libquorvel::Continents continent) {
    switch (continent) {
    case libquorvel::continent::north_america:
        return 0;
    case libquorvel::continent::south_america:
        return 1;
    case libquorvel::continent::europe:
        return 2;
    case libquorvel::continent::asia:
        return 3;
    case libquorvel::continent::africa:
        return 4;
    case libquorvel::continent::oceania:
        return 5;
    default:
        throw std::logic_error("Unknown continent code.");
    }
}

void add_fs_continent(libquorvel::ContinentFlags& continents, const FinalServer& server,
                      libquorvel::AppID app) noexcept {
    try {
        continents[continent_index(server.continent)] = true;
    } catch (const std::logic_error&) {
        if (logging_enabled()) {
            log_warning_fmt(log_format("[App #%1%] FS #%2% (%3%) has the unknown continent code %4%: it "
                                       "counts for no continent") %
                            app.value % server.id.value % server.name.toStdString() %
                            static_cast<unsigned>(server.continent));
        }
    }
}

} // namespace quorvel
