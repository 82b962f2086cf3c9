#pragma once

#include "testing/webapi_server.h"

#include <string>
#include <string_view>

namespace testing_support {

// What the home page shows of the service, as the web-API stand-in serves it: a fixed answer of
// the product statistics, a short news list for the remote configuration and the news pictures,
// drawn here so the stand-in needs no files.
struct HomeContentService {
    static constexpr std::string_view stats_path = "/v1/stats/product";
    static constexpr std::string_view stats_body =
        R"({"applicationCountOfAddedInLastMonth":12,"totalNumberOfApplications":1520,)"
        R"("connectionCountLastSevenDays":2450000,"totalNumberOfServices":86})";
    static constexpr std::string_view news_key = "win_homepage_newsblog";
    static constexpr std::string_view pictures_path = "/news/";
    static constexpr int post_count = 4;

    // The news list as the views read it: a JSON array of posts whose pictures lie under
    // `origin` (scheme, host and port, no trailing slash).
    [[nodiscard]] static std::string news_json(std::string_view origin);
    // The remote configuration's entry of the news: its value is the list as a JSON string.
    [[nodiscard]] static std::string news_remote_config_pair(std::string_view origin);
    // Post n's picture (1-based), an SVG document.
    [[nodiscard]] static std::string picture(int post);
    // Serves the statistics and the pictures on this server from now on.
    static void install(WebApiServer& server);
};

} // namespace testing_support
