#pragma once

#include "libquorvel/api/error.h"

#include <QString>
#include <boost/asio/awaitable.hpp>

#include <cstdint>
#include <string_view>

namespace libquorvel {
class API;
}

namespace quorvel {

struct InitialData;

inline constexpr std::string_view ping_for_games_path = "/v2/ping_for_games_feature_data";

// Fetches the service's regions for measuring game pings and appends them, per app, to the
// custom regions of the apps in `data`; keys of apps that `data` lacks are skipped. Runs on the
// API's I/O context after its start succeeded, with the session's token. An error names what
// went wrong: the web service's own error, "Received HTTP <status>: <body>", a body that is not
// a JSON object, a region that is not an object or has an unknown continent. Regions appended
// before a failure stay. Throws std::invalid_argument for an app-id key that is not a 32-bit
// decimal number.
[[nodiscard]] boost::asio::awaitable<libquorvel::Error> fetch_ping_for_games_data(libquorvel::API& api,
                                                                                  InitialData* data);

// An app-id key of the answer as its number: an optional sign, then decimal digits only,
// within 32 bits. Throws std::invalid_argument otherwise.
[[nodiscard]] std::int32_t app_id_from_key(const QString& key);

} // namespace quorvel
