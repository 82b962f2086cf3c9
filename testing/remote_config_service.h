#pragma once

#include "testing/webapi_server.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The remote-configuration route of the web-API stand-in: every GET gets the configuration body
// (by default one that sets nothing), unless a scripted reply is queued. It keeps the headers each
// request came with. Thread-safe; the route runs on the server's thread.
class RemoteConfigService {
public:
    static constexpr std::string_view path = "/v1/client/remote_config";
    static constexpr std::string_view client_header = "X-Quorvel-Client";
    static constexpr std::string_view config_header = "X-Quorvel-Config";
    static constexpr std::string_view empty_configuration = R"({"data":[]})";

    struct Received {
        std::optional<std::string> client;
        std::optional<std::string> config;
    };

    // Serves the route on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);

    // The body every later request gets, as it stands (it is not checked).
    void set_configuration(std::string body);
    // Reads the body from a file; throws std::runtime_error when the file cannot be read.
    void load_configuration(const std::filesystem::path& file);
    // The next request gets this reply instead.
    void queue(Reply reply);

    [[nodiscard]] std::vector<Received> received() const;

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request);

    mutable std::mutex mutex;
    std::string configuration{empty_configuration};
    std::deque<Reply> script;
    std::vector<Received> requests;
};

} // namespace testing_support
