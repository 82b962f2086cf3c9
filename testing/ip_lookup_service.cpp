#include "testing/ip_lookup_service.h"

#include <utility>

namespace testing_support {

std::string IpLookupService::body() {
    // The texts hold nothing JSON would have to escape.
    std::string json = "{";
    const std::pair<std::string_view, std::string_view> fields[] = {
        {"ip", ip},   {"region", region}, {"countryCode", country_code}, {"country", country}, {"city", city},
        {"asn", asn}, {"isp", isp}};
    for (const auto& [key, value] : fields) {
        if (json.size() > 1) {
            json += ",";
        }
        json.append("\"").append(key).append("\":\"").append(value).append("\"");
    }
    return json + "}";
}

void IpLookupService::install(WebApiServer& server) {
    Reply reply = Reply::text(body());
    reply.fields.emplace_back("Content-Type", "application/json");
    server.set_reply(std::string(path), std::move(reply));
}

} // namespace testing_support
