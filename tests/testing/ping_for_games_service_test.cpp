// The ping-for-games route of the web-API stand-in: who it answers and what it can be scripted
// to answer.

#include "libquorvel/webservice/web_service.h"
#include "testing/ping_for_games_service.h"
#include "testing/run_coroutine.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/webservice/webservice_fixture.h"

#include <boost/beast/http/field.hpp>
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

namespace testing_support {
namespace {

namespace http = boost::beast::http;
using libquorvel::HttpRequest;

constexpr const char* valid_token = "session-token-1";

struct Headers {
    std::optional<std::string> authorization = std::string("Bearer ") + valid_token;
    std::optional<std::string> accept = std::string("application/json");
    std::optional<std::string> accept_encoding = std::string("identity");
};

class PingForGamesServiceTest : public libquorvel::test::WebServiceFixture {
protected:
    PingForGamesServiceTest() {
        service.install(server);
        point_at_stand_in(*web_service, server.port());
    }

    libquorvel::test::Response send(std::uint8_t verb, std::string target, const Headers& headers = {},
                                    std::string body = {}) {
        const auto request = std::make_shared<HttpRequest>(verb, std::move(target));
        request->body = std::move(body);
        if (headers.authorization) {
            request->headers[http::field::authorization] = *headers.authorization;
        }
        if (headers.accept) {
            request->headers[http::field::accept] = *headers.accept;
        }
        if (headers.accept_encoding) {
            request->headers[http::field::accept_encoding] = *headers.accept_encoding;
        }
        libquorvel::test::Response response;
        response.error = run_coroutine(
            *context, web_service->send_http_request(request, response.status, response.body, {}));
        EXPECT_TRUE(response.error.succeeded()) << response.error.text();
        return response;
    }

    libquorvel::test::Response fetch(const Headers& headers = {}) {
        return send(HttpRequest::get, std::string(PingForGamesService::path), headers);
    }

    libquorvel::test::Response script(const std::string& query, std::string body = {}) {
        return send(HttpRequest::post, std::string(PingForGamesService::control_path) + "?" + query, {},
                    std::move(body));
    }

    PingForGamesService service{[](std::string_view token) { return token == valid_token; },
                                R"({"regionsByAppId":{}})"};
    WebApiServer server{*context, pki().localhost()};
    std::shared_ptr<libquorvel::WebService> web_service = std::make_shared<libquorvel::WebService>(context);
};

TEST_F(PingForGamesServiceTest, AnswersOnlyABearerOfAValidTokenThatAsksForPlainJson) {
    struct Case {
        const char* name;
        Headers headers;
        unsigned status;
        const char* body;
    };
    const Case cases[] = {
        {"all three fields", {}, 200, R"({"regionsByAppId":{}})"},
        {"no authorization", {.authorization = std::nullopt}, 401, "unauthorized"},
        {"unknown token", {.authorization = "Bearer session-token-2"}, 401, "unauthorized"},
        {"empty token", {.authorization = "Bearer "}, 401, "unauthorized"},
        {"not a bearer", {.authorization = std::string("Basic ") + valid_token}, 401, "unauthorized"},
        {"no accept", {.accept = std::nullopt}, 400, "bad field: Accept"},
        {"accept of anything", {.accept = "*/*"}, 400, "bad field: Accept"},
        {"no accept-encoding", {.accept_encoding = std::nullopt}, 400, "bad field: Accept-Encoding"},
        {"gzip accepted", {.accept_encoding = "gzip"}, 400, "bad field: Accept-Encoding"},
    };
    for (const auto& [name, headers, status, body] : cases) {
        SCOPED_TRACE(name);
        const auto response = fetch(headers);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
    }
}

TEST_F(PingForGamesServiceTest, ScenariosAndScriptedAnswersReplaceTheRegionsUntilRestored) {
    struct Case {
        const char* query;
        std::string body;
        unsigned status;
        const char* answer;
    };
    const Case cases[] = {
        {"scenario=no-content", {}, 204, ""},
        {"scenario=array", {}, 200, R"([{"regionsByAppId":{}}])"},
        {"scenario=letter-key", {}, 200, R"({"regionsByAppId":{"one":{"regions":[]}}})"},
        {"status=503", "maintenance", 503, "maintenance"},
        {"status=200", R"({"regionsByAppId":{"7":{"regions":[]}}})", 200,
         R"({"regionsByAppId":{"7":{"regions":[]}}})"},
        {"scenario=regions", {}, 200, R"({"regionsByAppId":{}})"},
    };
    for (const auto& [query, body, status, answer] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(script(query, body).status, 200U);
        const auto response = fetch();
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, answer);
    }
    EXPECT_THAT(fetch().body, ::testing::HasSubstr("regionsByAppId"));
}

TEST_F(PingForGamesServiceTest, BadScriptsAreRefusedAndChangeNothing) {
    for (const char* query : {"scenario=teapot", "status=abc", "status=99", "status=600", "answer=1"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(script(query).status, 400U);
    }
    EXPECT_EQ(
        send(HttpRequest::get, std::string(PingForGamesService::control_path) + "?scenario=array").status,
        405U);
    EXPECT_EQ(fetch().body, R"({"regionsByAppId":{}})");
}

} // namespace
} // namespace testing_support
