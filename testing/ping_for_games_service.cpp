#include "testing/ping_for_games_service.h"

#include <charconv>
#include <utility>

namespace testing_support {
namespace {

// The value of `name` in the target's query, or none.
std::optional<std::string_view> query_value(std::string_view target, std::string_view name) {
    const auto question = target.find('?');
    if (question == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const auto ampersand = query.find('&');
        const std::string_view pair = query.substr(0, ampersand);
        const auto equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            return equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        }
        if (ampersand == std::string_view::npos) {
            break;
        }
        query.remove_prefix(ampersand + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<PingForGamesService::Scenario> PingForGamesService::scenario_named(std::string_view name) {
    if (name == "regions") {
        return Scenario::regions;
    }
    if (name == "no-content") {
        return Scenario::no_content;
    }
    if (name == "array") {
        return Scenario::array;
    }
    if (name == "bad-continent") {
        return Scenario::bad_continent;
    }
    if (name == "letter-key") {
        return Scenario::letter_key;
    }
    return std::nullopt;
}

PingForGamesService::PingForGamesService(TokenCheck valid_token, std::string regions_body)
    : valid_token(std::move(valid_token))
    , regions_body(std::move(regions_body))
    , body(this->regions_body) {
}

void PingForGamesService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) { return answer(request); });
    server.set_handler(std::string(control_path),
                       [this](const RecordedRequest& request) { return control(request); });
}

void PingForGamesService::set_scenario(Scenario scenario) {
    switch (scenario) {
    case Scenario::regions:
        set_answer(200, regions_body);
        return;
    case Scenario::no_content:
        set_answer(204, "");
        return;
    case Scenario::array:
        set_answer(200, R"([{"regionsByAppId":{}}])");
        return;
    case Scenario::bad_continent:
        set_answer(200,
                   R"({"regionsByAppId":{"1":{"regions":[)"
                   R"({"id":1,"name":"Frankfurt","continent":"Continent_Europe","datacenterIds":[1]}]}}})");
        return;
    case Scenario::letter_key:
        set_answer(200, R"({"regionsByAppId":{"one":{"regions":[]}}})");
        return;
    }
}

void PingForGamesService::set_answer(unsigned status_code, std::string answer_body) {
    const std::lock_guard lock(mutex);
    status = status_code;
    body = std::move(answer_body);
}

Reply PingForGamesService::answer(const RecordedRequest& request) const {
    if (request.method != "GET") {
        return Reply::text("method not allowed", 405);
    }
    constexpr std::string_view bearer = "Bearer ";
    const auto authorization = request.field("Authorization");
    if (!authorization || !authorization->starts_with(bearer) ||
        !valid_token(std::string_view(*authorization).substr(bearer.size()))) {
        auto refusal = Reply::text("unauthorized", 401);
        refusal.fields.emplace_back("WWW-Authenticate", "Bearer");
        return refusal;
    }
    if (request.field("Accept") != "application/json") {
        return Reply::text("bad field: Accept", 400);
    }
    if (request.field("Accept-Encoding") != "identity") {
        return Reply::text("bad field: Accept-Encoding", 400);
    }
    const std::lock_guard lock(mutex);
    auto reply = Reply::text(body, status);
    if (status != 204) {
        reply.fields.emplace_back("Content-Type", "application/json");
    }
    return reply;
}

Reply PingForGamesService::control(const RecordedRequest& request) {
    if (request.method != "POST") {
        return Reply::text("method not allowed", 405);
    }
    if (const auto name = query_value(request.target, "scenario")) {
        const auto scenario = scenario_named(*name);
        if (!scenario) {
            return Reply::text("unknown scenario: " + std::string(*name), 400);
        }
        set_scenario(*scenario);
        return Reply::text("ok");
    }
    if (const auto code = query_value(request.target, "status")) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(code->data(), code->data() + code->size(), value);
        if (error != std::errc{} || end != code->data() + code->size() || value < 100 || value > 599) {
            return Reply::text("bad status: " + std::string(*code), 400);
        }
        set_answer(value, request.body);
        return Reply::text("ok");
    }
    return Reply::text("name a scenario or a status", 400);
}

std::string loopback_ping_for_games_data() {
    return R"({"regionsByAppId":{"1":{"regions":[)"
           R"({"id":1,"name":"Frankfurt","continent":"CONTINENT_EUROPE","datacenterIds":[1]},)"
           R"({"id":2,"name":"Amsterdam","continent":"CONTINENT_EUROPE","datacenterIds":[2]}]}}})";
}

} // namespace testing_support
