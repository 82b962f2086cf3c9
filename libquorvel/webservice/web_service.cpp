#include "libquorvel/webservice/web_service.h"

#include "libquorvel/webservice/https_connection.h"

#include <array>
#include <string_view>

namespace libquorvel {
namespace {

constexpr std::uint16_t https_port = 443;
constexpr std::array<std::string_view, 4> builtin_hosts = {
    "ws1.quorvel.com",
    "ws2.quorvel.com",
    "ws3.quorvel.com",
    "ws4.quorvel.com",
};

} // namespace

WebService::WebService(const std::shared_ptr<boost::asio::io_context>& context) : context(context) {
    for (const auto host : builtin_hosts) {
        endpoints.push_back(std::make_shared<WebServiceEndpoint>(std::string(host), https_port));
    }
}

WebService::~WebService() = default;

WebServiceEndpoints WebService::get_endpoints__threadsafe() const {
    const std::lock_guard lock(endpoints_mutex);
    return endpoints;
}

void WebService::set_endpoints__threadsafe(const char* const* hosts, const std::uint16_t* ports,
                                           std::size_t count) {
    WebServiceEndpoints fresh;
    fresh.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        fresh.push_back(std::make_shared<WebServiceEndpoint>(hosts[i], ports[i]));
    }
    {
        const std::lock_guard lock(endpoints_mutex);
        endpoints.swap(fresh);
    }
    // The old records are released here, outside the lock.
}

void WebService::set_trusted_ca_file__threadsafe(std::string path) {
    const std::lock_guard lock(trust_mutex);
    trusted_ca_file = std::move(path);
}

std::string WebService::get_trusted_ca_file__threadsafe() const {
    const std::lock_guard lock(trust_mutex);
    return trusted_ca_file;
}

} // namespace libquorvel
