#include "testing/remote_config_service.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace testing_support {

void RemoteConfigService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) { return answer(request); });
}

void RemoteConfigService::set_configuration(std::string body) {
    const std::lock_guard lock(mutex);
    configuration = std::move(body);
}

void RemoteConfigService::load_configuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        throw std::runtime_error("Cannot read the remote configuration " + file.string());
    }
    set_configuration(std::move(body));
}

void RemoteConfigService::queue(Reply reply) {
    const std::lock_guard lock(mutex);
    script.push_back(std::move(reply));
}

std::vector<RemoteConfigService::Received> RemoteConfigService::received() const {
    const std::lock_guard lock(mutex);
    return requests;
}

Reply RemoteConfigService::answer(const RecordedRequest& request) {
    if (request.method != "GET") {
        return Reply::text("{}", 405);
    }
    const std::lock_guard lock(mutex);
    requests.push_back({.client = request.field(client_header), .config = request.field(config_header)});
    if (!script.empty()) {
        auto reply = std::move(script.front());
        script.pop_front();
        return reply;
    }
    auto reply = Reply::text(configuration);
    reply.fields.emplace_back("Content-Type", "application/json");
    return reply;
}

} // namespace testing_support
