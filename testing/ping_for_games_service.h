#pragma once

#include "testing/webapi_server.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// The ping-for-games route of the web-API stand-in. A GET that carries "Authorization: Bearer"
// with a valid session token, "Accept: application/json" and "Accept-Encoding:
// identity" gets the scripted answer, by default the per-app regions given at construction. A
// missing or unknown token gets 401; another Accept or Accept-Encoding gets 400 naming the field.
//
// The answer is scripted in process, or by a client through the control route: a POST to
// control_path with "?scenario=<name>" (see scenario_named), or with "?status=<code>" and the
// answer's body as its body. Thread-safe; the routes run on the server's thread.
class PingForGamesService {
public:
    static constexpr std::string_view path = "/v2/ping_for_games_feature_data";
    static constexpr std::string_view control_path = "/standin/ping_for_games_feature_data";

    enum class Scenario {
        regions,       // "regions": the regions given at construction
        no_content,    // "no-content": 204 with an empty body
        array,         // "array": a JSON array
        bad_continent, // "bad-continent": a region of app 1 whose continent is in the wrong case
        letter_key,    // "letter-key": an app-id key made of letters
    };
    [[nodiscard]] static std::optional<Scenario> scenario_named(std::string_view name);

    // Tells whether a session token is valid (LoginService::issued); called on the server's thread.
    using TokenCheck = std::function<bool(std::string_view token)>;
    PingForGamesService(TokenCheck valid_token, std::string regions_body);

    // Serves both routes on this server from now on; the service must outlive the server.
    void install(WebApiServer& server);

    void set_scenario(Scenario scenario);
    void set_answer(unsigned status, std::string body);

private:
    [[nodiscard]] Reply answer(const RecordedRequest& request) const;
    [[nodiscard]] Reply control(const RecordedRequest& request);

    const TokenCheck valid_token;
    const std::string regions_body;
    mutable std::mutex mutex;
    unsigned status = 200;
    std::string body;
};

// The answer for the network of loopback_initial_data: two regions of its app, one per datacenter.
[[nodiscard]] std::string loopback_ping_for_games_data();

} // namespace testing_support
