// The login exchange and the token re-login against the web-API stand-in.

#include "libquorvel/api/api.h"
#include "libquorvel/api/login.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/webservice/rsa_public_key.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/login_service.h"
#include "testing/run_coroutine.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/webservice/webservice_fixture.h"

#include <boost/asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include <vector>

namespace libquorvel {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing_support::LoginService;
using testing_support::run_coroutine;
using testing_support::WebApiServer;

constexpr const char* email = "player@example.com";
constexpr const char* password = "a long and secret passphrase";

void keep_result(const LoginResult* result, QUORVEL_USER_DATA user_data) {
    static_cast<std::vector<LoginResult>*>(user_data.pointer)->push_back(*result);
}

class LoginTest : public test::WebServiceFixture {
protected:
    LoginTest() {
        service.add_account({.email = email, .password = password, .user_id = 31});
        service.install(server);
        point_at(server.port());

        options.email = email;
        options.language = "de";
        options.client_version = "1.2.3";
        options.os_version = "Linux 6.1";
        options.antivirus = "none";
        options.firewall = "nftables";
        options.is_mobile_isp = true;
        options.on_authentication_response = keep_result;
        options.user_data.pointer = &handed_over;
    }

    void point_at(std::uint16_t port) const {
        const char* host = "127.0.0.1";
        web_service()->set_trusted_ca_file__threadsafe(ca_file);
        web_service()->set_endpoints__threadsafe(&host, &port, 1);
    }

    [[nodiscard]] const std::shared_ptr<WebService>& web_service() const { return api->get_web_service(); }

    // The request of a password login, encrypted with the key the public-key route serves.
    protocol::AuthRequest password_request(const std::string& text) {
        QUORVEL_HTTP_CODE status = 0;
        std::string pem;
        const auto error = run_coroutine(
            *context, web_service()->send_http_request(get(std::string(LoginService::public_key_path)),
                                                       status, pem, BorrowedStopFlag()));
        EXPECT_TRUE(error.succeeded()) << error.text();
        EXPECT_EQ(status, 200U);
        RsaPublicKey key(pem.data(), pem.size());
        std::string ciphertext;
        EXPECT_TRUE(key.encrypt(text, ciphertext).succeeded());

        protocol::AuthRequest request;
        fill_common_auth_request(request, options);
        request.set_encrypted_password(ciphertext);
        return request;
    }

    Error log_in(const protocol::AuthRequest& request, LoginResult& result, BorrowedStopFlag stop = {}) {
        return run_coroutine(*context, login(web_service(), request, result, stop));
    }

    // A session as a successful start leaves it: logged in with the stand-in's token.
    void start_session() {
        LoginResult result;
        ASSERT_TRUE(log_in(password_request(password), result).succeeded());
        ApiTestAccess::authentication_token(*api) = result.authentication_token;
        ApiTestAccess::authentication_session_id(*api) = result.authentication_session_id;
        ApiTestAccess::user_email(*api) = result.email;
    }

    Error login_again() { return run_coroutine(*context, api->login_again(options)); }

    [[nodiscard]] std::vector<protocol::AuthRequest> logins() const {
        std::vector<protocol::AuthRequest> requests;
        for (const auto& recorded : server.requests_to(LoginService::login_path)) {
            EXPECT_EQ(recorded.method, "POST");
            EXPECT_TRUE(requests.emplace_back().ParseFromString(recorded.body));
        }
        return requests;
    }

    std::shared_ptr<API> api = std::make_shared<API>(context);
    // Before the server, whose login route calls it.
    LoginService service;
    WebApiServer server{*context, pki().localhost()};
    StartupOptions options;
    std::vector<LoginResult> handed_over;
};

TEST_F(LoginTest, PasswordLoginSendsTheCommonFieldsAndTheCiphertextOnly) {
    const auto request = password_request(password);
    LoginResult result;
    const auto error = log_in(request, result);
    ASSERT_TRUE(error.succeeded()) << error.text();
    EXPECT_EQ(result.failure_tag, "");
    EXPECT_EQ(result.user_id, 31);
    EXPECT_EQ(result.email, email);
    EXPECT_EQ(result.authentication_token, service.last_token());
    EXPECT_FALSE(result.authentication_session_id.empty());
    EXPECT_EQ(result.initial_data_relative_link, "/v2/client/initial-data");
    EXPECT_EQ(result.continent, 4); // Europe

    const auto sent = logins();
    ASSERT_THAT(sent, SizeIs(1));
    protocol::AuthRequest expected;
    expected.set_email(email);
    expected.set_language("de");
    expected.set_client_version("1.2.3");
    expected.set_os_version("Linux 6.1");
    expected.set_antivirus("none");
    expected.set_firewall("nftables");
    expected.set_operating_system(protocol::OPERATING_SYSTEM_WINDOWS);
    expected.set_initial_data_version(2);
    expected.set_use_app_regions(true);
    expected.set_use_community_servers(true);
    expected.set_client_supports_proxy_server_git_branch(true);
    expected.set_encrypted_password(request.encrypted_password());
    EXPECT_EQ(sent[0].SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(testing_support::ServiceRsaKey::shared().decrypt(sent[0].encrypted_password()), password);
}

TEST_F(LoginTest, EmptyEmailIsStillSent) {
    options.email.clear();
    protocol::AuthRequest request;
    fill_common_auth_request(request, options);
    EXPECT_TRUE(request.has_email());
    EXPECT_EQ(request.email(), "");
}

TEST_F(LoginTest, RefusalsCarryTheirTags) {
    LoginResult wrong;
    EXPECT_EQ(log_in(password_request("not the password"), wrong).text(),
              "Authentication server returned bad HTTP code: 401");
    EXPECT_EQ(wrong.failure_tag, login_failure_tags::wrong_credentials);

    service.refuse_next(5);
    LoginResult refused;
    EXPECT_EQ(log_in(password_request(password), refused).text(),
              "Received bad authentication status: code 5");
    EXPECT_EQ(refused.failure_tag, login_failure_tags::cbt_not_allowed);
    EXPECT_EQ(refused.authentication_token, "");
}

TEST_F(LoginTest, TheStandInRefusesARequestWithoutTheFixedFields) {
    auto request = password_request(password);
    request.clear_use_community_servers();
    LoginResult result;
    EXPECT_EQ(log_in(request, result).text(), "Authentication server returned bad HTTP code: 400");
    EXPECT_EQ(result.failure_tag, "bad field: use_community_servers");
}

TEST_F(LoginTest, StoppedLoginSendsNothing) {
    const auto request = password_request(password);
    const Stop stop;
    stop.raise();
    LoginResult result;
    EXPECT_EQ(log_in(request, result, stop.borrow()).text(), "Stopped. (on sending authentication request)");
    EXPECT_THAT(logins(), IsEmpty());
}

TEST_F(LoginTest, UnreachableServiceFailsTheSend) {
    protocol::AuthRequest request;
    fill_common_auth_request(request, options);
    std::uint16_t closed = 0;
    {
        const boost::asio::ip::tcp::acceptor probe(*context, {boost::asio::ip::make_address("127.0.0.1"), 0});
        closed = probe.local_endpoint().port();
    }
    point_at(closed);
    LoginResult result;
    EXPECT_THAT(std::string(log_in(request, result).text()),
                EndsWith(" (on sending authentication request)"));
}

TEST_F(LoginTest, LoginAgainWithoutATokenSendsNothing) {
    EXPECT_EQ(login_again().text(), "Auth token empty. Did login happen?");
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(handed_over, IsEmpty());
}

TEST_F(LoginTest, LoginAgainWithAnotherEmailFails) {
    start_session();
    options.email = "Player@example.com";
    EXPECT_EQ(login_again().text(), "Email differs: Player@example.com - player@example.com");
    EXPECT_THAT(logins(), SizeIs(1)); // the session's own login only
}

TEST_F(LoginTest, LoginAgainSendsTheTokenAndRenewsIt) {
    start_session();
    const auto old_token = api->get_authentication_token();
    // A credential in the options is not sent again.
    options.credentials = PlainPassword{password};

    const auto error = login_again();
    ASSERT_TRUE(error.succeeded()) << error.text();
    EXPECT_EQ(api->get_authentication_token(), service.last_token());
    EXPECT_NE(api->get_authentication_token(), old_token);
    ASSERT_THAT(handed_over, SizeIs(1));
    EXPECT_EQ(handed_over[0].authentication_token, service.last_token());
    EXPECT_EQ(ApiTestAccess::authentication_session_id(*api), handed_over[0].authentication_session_id);
    EXPECT_EQ(api->get_login_failure_tag(), "");

    const auto sent = logins();
    ASSERT_THAT(sent, SizeIs(2));
    protocol::AuthRequest expected;
    fill_common_auth_request(expected, options);
    expected.set_auth_method(protocol::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
    expected.set_authentication_token(old_token);
    EXPECT_EQ(sent[1].SerializeAsString(), expected.SerializeAsString());
    EXPECT_FALSE(sent[1].has_encrypted_password());
    EXPECT_FALSE(sent[1].has_ping_rule_request());
}

TEST_F(LoginTest, RefusedLoginAgainKeepsTheSession) {
    start_session();
    ApiTestAccess::authentication_token(*api) = "forgotten by the service";
    ApiTestAccess::authentication_session_id(*api) = "session";
    EXPECT_EQ(login_again().text(), "Received bad authentication status: code 1");
    EXPECT_EQ(api->get_login_failure_tag(), login_failure_tags::token_not_found);
    EXPECT_EQ(api->get_authentication_token(), "forgotten by the service");
    EXPECT_EQ(ApiTestAccess::authentication_session_id(*api), "session");
    EXPECT_THAT(handed_over, IsEmpty());

    // A later success clears the tag.
    ApiTestAccess::authentication_token(*api) = service.last_token();
    ASSERT_TRUE(login_again().succeeded());
    EXPECT_EQ(api->get_login_failure_tag(), "");
}

TEST_F(LoginTest, LoginAgainKeepsTheSessionsStopFlag) {
    start_session();
    const auto held_by_background_work = api->get_stop_flag();
    ASSERT_TRUE(login_again().succeeded());
    EXPECT_FALSE(held_by_background_work.is_stop_requested());

    // A stop after the re-login still reaches what was started before it...
    api->stop();
    EXPECT_TRUE(held_by_background_work.is_stop_requested());
    // ...and a stopped session does not log in again.
    EXPECT_EQ(login_again().text(), "Stopped. (on sending authentication request)");
    EXPECT_THAT(logins(), SizeIs(2));
}

} // namespace
} // namespace libquorvel
