#pragma once

#include "testing/webapi_server.h"

#include <string>
#include <string_view>

namespace testing_support {

// The public-IP lookup route of the web-API stand-in: every caller is on this machine, so the
// answer is always 127.0.0.1 with the same neutral location.
struct IpLookupService {
    static constexpr std::string_view path = "/v1/ip_info";

    static constexpr std::string_view ip = "127.0.0.1";
    static constexpr std::string_view region = "Stand-in Region";
    static constexpr std::string_view country_code = "ZZ";
    static constexpr std::string_view country = "Stand-in Country";
    static constexpr std::string_view city = "Stand-in City";
    static constexpr std::string_view asn = "AS64496";
    static constexpr std::string_view isp = "Stand-in Network";

    // The answer's JSON body.
    [[nodiscard]] static std::string body();
    // Serves the route on this server from now on.
    static void install(WebApiServer& server);
};

} // namespace testing_support
