// How the login's answer becomes a LoginResult or a failure, without the network.

#include "libquorvel/api/login.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "testing/login_service.h"

#include <gmock/gmock.h>

#include <functional>

namespace libquorvel {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;
using ::testing::ElementsAre;
using testing_support::LogCapture;

protocol::AuthResponse complete_answer() {
    protocol::AuthResponse answer;
    answer.set_status(protocol::AuthResponse::SUCCESS);
    auto& user = *answer.mutable_user();
    user.set_id(4711);
    user.set_vip(2);
    user.set_isp("Example ISP");
    user.set_country("Brazil");
    user.set_country_code("BR");
    user.set_region("Sao Paulo");
    user.set_city("Campinas");
    user.set_asn("AS28573");
    user.set_ip("198.51.100.7");
    user.set_email("player@example.com");
    answer.set_authentication_token("token-1");
    answer.set_authentication_session_id("session-1");
    answer.set_initial_data_relative_link("/initial/1");
    return answer;
}

std::string with_status(std::uint32_t status) {
    return testing_support::LoginService::status_answer(status);
}

std::string answer_without(const std::function<void(protocol::AuthResponse&)>& change) {
    auto answer = complete_answer();
    change(answer);
    return answer.SerializeAsString();
}

struct Outcome {
    std::string error;
    std::string tag;
    LoginResult result;
};

Outcome read(QUORVEL_HTTP_CODE status, std::string body) {
    Outcome outcome;
    outcome.error = read_login_answer(status, body, outcome.result).text();
    outcome.tag = outcome.result.failure_tag;
    return outcome;
}

struct Case {
    const char* name;
    QUORVEL_HTTP_CODE status;
    std::string body;
    std::string error;
    std::string tag;
};

TEST(LoginAnswer, RefusalsGiveTheirErrorsAndTags) {
    const std::string wrong = std::string(login_failure_tags::wrong_credentials);
    const std::string unknown = std::string(login_failure_tags::unknown_status);
    const std::vector<Case> cases = {
        {"wrong password", 401, "Incorrect email or password",
         "Authentication server returned bad HTTP code: 401", wrong},
        {"bad e-mail", 400, "username invalid-email", "Authentication server returned bad HTTP code: 400",
         wrong},
        {"401 body with a newline", 401, "Incorrect email or password\n",
         "Authentication server returned bad HTTP code: 401", "Incorrect email or password\n"},
        {"400 with the 401 body", 400, "Incorrect email or password",
         "Authentication server returned bad HTTP code: 400", "Incorrect email or password"},
        {"server failure", 503, "Service Unavailable", "Authentication server returned bad HTTP code: 503",
         "Service Unavailable"},
        {"empty refusal", 500, "", "Authentication server returned bad HTTP code: 500", ""},
        {"token not found", 200, with_status(1), "Received bad authentication status: code 1",
         std::string(login_failure_tags::token_not_found)},
        {"e-mail not approved", 200, with_status(3), "Received bad authentication status: code 3",
         std::string(login_failure_tags::email_not_approved)},
        {"not allowed", 200, with_status(5), "Received bad authentication status: code 5",
         std::string(login_failure_tags::cbt_not_allowed)},
        {"undeclared status", 200, with_status(7), "Received bad authentication status: code 7", unknown},
        {"internal error", 200, with_status(500), "Received bad authentication status: code 500", unknown},
        {"huge status", 200, with_status(4294967295U), "Received bad authentication status: code 4294967295",
         unknown},
        {"no status", 200, answer_without([](auto& a) { a.clear_status(); }),
         "Response does not contain authentication status code", ""},
        {"empty body", 200, "", "Response does not contain authentication status code", ""},
        {"no token", 200, answer_without([](auto& a) { a.clear_authentication_token(); }),
         "Authentication response does not contain an authentication token", ""},
        {"empty token", 200, answer_without([](auto& a) { a.set_authentication_token(""); }),
         "Authentication response does not contain an authentication token", ""},
        {"no link", 200, answer_without([](auto& a) { a.clear_initial_data_relative_link(); }),
         "Authentication response does not contain link to initial data", ""},
        {"three-letter country", 200,
         answer_without([](auto& a) { a.mutable_user()->set_country_code("BRA"); }), "Bad user country code",
         ""},
        {"one-letter country", 200, answer_without([](auto& a) { a.mutable_user()->set_country_code("B"); }),
         "Bad user country code", ""},
        {"cut inside a field", 200, complete_answer().SerializeAsString().substr(0, 20),
         std::string("Authentication response is ill-formed: ") + quorvel_error_to_string(bad_array_length),
         ""},
        {"cut inside a tag", 200, std::string("\x08\x00\x92", 3),
         std::string("Authentication response is ill-formed: ") + quorvel_error_to_string(unexpected_end),
         ""},
    };
    for (const auto& c : cases) {
        const auto outcome = read(c.status, c.body);
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_EQ(outcome.tag, c.tag) << c.name;
        // The body is kept as it came only for a refusal at the HTTP level.
        EXPECT_EQ(outcome.result.account_server_response_body, c.status == 200 ? "" : c.body) << c.name;
    }
}

TEST(LoginAnswer, CompleteAnswerFillsTheResult) {
    const LogCapture log;
    auto answer = complete_answer();
    answer.set_isp_contract__id(9);
    answer.set_isp_contract__name("Fiber Plus");
    answer.set_isp_contract__image("fiber.png");
    auto& rule = *answer.mutable_ping_rule();
    rule.set_use_udp(true);
    rule.set_threads_max(12);
    const auto outcome = read(200, answer.SerializeAsString());
    ASSERT_EQ(outcome.error, "");
    const auto& result = outcome.result;
    EXPECT_EQ(result.failure_tag, "");
    EXPECT_EQ(result.isp_contract_name, "Fiber Plus");
    EXPECT_EQ(result.isp_contract_image, "fiber.png");
    EXPECT_EQ(result.user_id, 4711);
    EXPECT_EQ(result.authentication_session_id, "session-1");
    EXPECT_EQ(result.authentication_token, "token-1");
    EXPECT_EQ(result.initial_data_relative_link, "/initial/1");
    EXPECT_EQ(result.continent, 2); // South America
    EXPECT_EQ(result.vip, 2);
    EXPECT_EQ(result.email, "player@example.com");
    EXPECT_EQ(result.region, "Sao Paulo");
    EXPECT_EQ(result.country, "Brazil");
    EXPECT_EQ(result.country_code, "BR");
    EXPECT_EQ(result.city, "Campinas");
    EXPECT_EQ(result.asn, "AS28573");
    EXPECT_EQ(result.isp, "Example ISP");
    EXPECT_EQ(result.ip, "198.51.100.7");
    EXPECT_TRUE(result.ping_rule.present);
    EXPECT_EQ(result.ping_rule.use_udp, (OptionalField<bool>{true, true}));
    EXPECT_EQ(result.ping_rule.threads_max, (OptionalField<std::int32_t>{12, true}));
    EXPECT_FALSE(result.ping_rule.use_icmp.present);
    EXPECT_THAT(log.lines(), ElementsAre(LogCapture::Line{'D', "Authenticated"},
                                         LogCapture::Line{'D', "Received e-mail: player@example.com"}));
}

TEST(LoginAnswer, AnswerWithoutUserSucceedsWithWarnings) {
    const LogCapture log;
    const auto outcome = read(200, answer_without([](auto& a) { a.clear_user(); }));
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.result.user_id, 0);
    EXPECT_EQ(outcome.result.email, "");
    EXPECT_EQ(outcome.result.country_code, "");
    EXPECT_EQ(outcome.result.continent, 0);
    EXPECT_FALSE(outcome.result.ping_rule.present);
    EXPECT_THAT(log.texts('W'), ElementsAre("Authentication response does not contain a user ID",
                                            "Authentication response does not contain user country code",
                                            "Authentication response does not contain user country name"));
}

TEST(LoginAnswer, MissingSessionIdIsOnlyAWarning) {
    const LogCapture log;
    const auto outcome = read(200, answer_without([](auto& a) { a.clear_authentication_session_id(); }));
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.result.authentication_session_id, "");
    EXPECT_THAT(log.texts('W'), ElementsAre("Authentication response does not contain a session ID"));
}

TEST(LoginAnswer, ContractWithoutItsIdIsNotCopied) {
    const auto outcome = read(200, answer_without([](auto& a) {
                                  a.set_isp_contract__name("Fiber Plus");
                                  a.set_isp_contract__image("fiber.png");
                              }));
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.result.isp_contract_name, "");
    EXPECT_EQ(outcome.result.isp_contract_image, "");
}

TEST(LoginAnswer, FieldsTheClientDoesNotReadAreSkipped) {
    auto body = answer_without([](auto& a) {
        a.set_error_message("ignored");
        a.set_social_auth_result_type(protocol::SOCIAL_AUTH_RESULT_TYPE_GOOGLE_LOGIN);
    });
    // A field number the schema does not know, length-delimited.
    body += std::string("\xfa\x06\x03xyz", 6);
    const auto outcome = read(200, body);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.result.authentication_token, "token-1");
}

TEST(LoginAnswer, UnknownCountryCodeHasNoContinent) {
    const auto outcome = read(200, answer_without([](auto& a) { a.mutable_user()->set_country_code("ZZ"); }));
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.result.country_code, "ZZ");
    EXPECT_EQ(outcome.result.continent, 0);
}

} // namespace
} // namespace libquorvel
