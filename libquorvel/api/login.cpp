// The login exchange: one AuthRequest posted to the web API, its AuthResponse checked into a
// LoginResult, and the token re-login of a running session.

#include "libquorvel/api/login.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/schema/continents.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/webservice/web_service.h"

#include <boost/numeric/conversion/cast.hpp>

#include <utility>

namespace libquorvel {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;

std::string_view tag_for_status(std::uint32_t status) {
    switch (status) {
    case protocol::AuthResponse::TOKEN_NOT_FOUND:
        return login_failure_tags::token_not_found;
    case protocol::AuthResponse::EMAIL_IS_NOT_APPROVED:
        return login_failure_tags::email_not_approved;
    case protocol::AuthResponse::CBT_IS_NOT_ALLOWED:
        return login_failure_tags::cbt_not_allowed;
    default:
        return login_failure_tags::unknown_status;
    }
}

// The service refuses a malformed address and a wrong e-mail or password with these exact bodies;
// any other refusal is shown as the service worded it.
std::string tag_for_http_status(QUORVEL_HTTP_CODE status, const std::string& body) {
    if ((status == 400 && body == "username invalid-email") ||
        (status == 401 && body == "Incorrect email or password")) {
        return std::string(login_failure_tags::wrong_credentials);
    }
    return body;
}

// The generated parser is used only for the user's e-mail, the one field the walker leaves out.
Error read_user_email(const std::string& body, LoginResult& result) {
    protocol::AuthResponse response;
    if (!response.ParseFromArray(body.data(), boost::numeric_cast<int>(body.size()))) {
        return Error("Cannot parse the authentication response.");
    }
    if (const auto& email = response.user().email(); !email.empty()) {
        log_debug("Received e-mail: {}", email);
        result.email = email;
    }
    return {};
}

boost::asio::awaitable<Error> fail_at_once(Error error) {
    co_return error;
}

boost::asio::awaitable<Error> exchange(std::shared_ptr<WebService> web_service,
                                       std::shared_ptr<HttpRequest> request, LoginResult& result,
                                       BorrowedStopFlag stop) {
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    auto error = co_await web_service->send_http_request(request, status, body, stop);
    if (error.failed()) {
        co_return make_error("{} (on sending authentication request)", error.text());
    }
    co_return read_login_answer(status, body, result);
}

} // namespace

void fill_common_auth_request(protocol::AuthRequest& request, const StartupOptions& options) {
    request.set_email(options.email);
    request.set_language(options.language);
    request.set_client_version(options.client_version);
    request.set_os_version(options.os_version);
    request.set_antivirus(options.antivirus);
    request.set_firewall(options.firewall);
    request.set_operating_system(protocol::OPERATING_SYSTEM_WINDOWS);
    request.set_initial_data_version(2);
    request.set_use_app_regions(true);
    request.set_use_community_servers(true);
    request.set_client_supports_proxy_server_git_branch(true);
}

Error read_login_answer(QUORVEL_HTTP_CODE status, const std::string& body, LoginResult& result) {
    if (status != http_ok) {
        result.failure_tag = tag_for_http_status(status, body);
        result.account_server_response_body = body;
        return make_error("Authentication server returned bad HTTP code: {}", status);
    }

    DecodedAuthResponse answer;
    if (const auto code = decode_auth_response(body.data(), body.size(), answer); code != success) {
        return make_code_error("Authentication response is ill-formed", code);
    }
    if (!answer.status.present) {
        return Error("Response does not contain authentication status code");
    }
    if (answer.status.value != protocol::AuthResponse::SUCCESS) {
        result.failure_tag = tag_for_status(answer.status.value);
        return make_error("Received bad authentication status: code {}", answer.status.value);
    }
    log_debug("Authenticated");

    if (answer.authentication_token.empty()) {
        return Error("Authentication response does not contain an authentication token");
    }
    result.authentication_token = std::move(answer.authentication_token);
    if (!answer.authentication_session_id.empty()) {
        result.authentication_session_id = std::move(answer.authentication_session_id);
    } else {
        log_warning("Authentication response does not contain a session ID");
    }
    if (answer.user.id.present) {
        result.user_id = answer.user.id.value;
    } else {
        log_warning("Authentication response does not contain a user ID");
    }
    if (auto error = read_user_email(body, result); error.failed()) {
        return error;
    }

    auto& user = answer.user;
    if (user.country_code.empty()) {
        log_warning("Authentication response does not contain user country code");
    } else if (user.country_code.size() != 2) {
        return Error("Bad user country code");
    }
    if (!user.country.empty()) {
        result.country = std::move(user.country);
    } else {
        log_warning("Authentication response does not contain user country name");
    }
    if (answer.isp_contract__id.present) {
        result.isp_contract_name = std::move(answer.isp_contract__name);
        result.isp_contract_image = std::move(answer.isp_contract__image);
    }
    if (answer.initial_data_relative_link.empty()) {
        return Error("Authentication response does not contain link to initial data");
    }
    result.initial_data_relative_link = std::move(answer.initial_data_relative_link);
    result.vip = user.vip.present ? user.vip.value : 0;
    result.continent = continent_by_country_code(user.country_code);
    result.region = std::move(user.region);
    result.country_code = std::move(user.country_code);
    result.city = std::move(user.city);
    result.asn = std::move(user.asn);
    result.isp = std::move(user.isp);
    result.ip = std::move(user.ip);
    result.ping_rule = answer.ping_rule;
    return {};
}

// Not a coroutine itself: the request is serialised here, so the caller's message may be gone by
// the time the exchange runs.
boost::asio::awaitable<Error> login(std::shared_ptr<WebService> web_service,
                                    const protocol::AuthRequest& request, LoginResult& result,
                                    const BorrowedStopFlag& stop) {
    auto http = std::make_shared<HttpRequest>(HttpRequest::post, std::string(login_path));
    if (!request.SerializeToString(&http->body) || http->body.empty()) {
        return fail_at_once(Error("Cannot serialize authentication request."));
    }
    return exchange(std::move(web_service), std::move(http), result, stop);
}

boost::asio::awaitable<Error> API::exchange_login(const protocol::AuthRequest& request, LoginResult& result,
                                                  const BorrowedStopFlag& stop) {
    login_failure_tag.clear();
    auto error = co_await login(web_service, request, result, stop);
    if (error.failed()) {
        login_failure_tag = result.failure_tag;
    }
    co_return error;
}

boost::asio::awaitable<Error> API::login_again(const StartupOptions& options) {
    // The session stays alive for the exchange even when the program drops it meanwhile.
    const auto self = weak_from_this().lock();
    if (authentication_token.empty()) {
        co_return Error("Auth token empty. Did login happen?");
    }
    if (options.email != user_email) {
        co_return make_error("Email differs: {} - {}", options.email, user_email);
    }
    // The session's own stop flag, not a fresh one: the background work that holds it must still
    // see a later stop, and a stopped session does not log in again.
    const BorrowedStopFlag stop(stop_flag);

    protocol::AuthRequest request;
    fill_common_auth_request(request, options);
    request.set_auth_method(protocol::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
    request.set_authentication_token(authentication_token);

    LoginResult result;
    if (auto error = co_await exchange_login(request, result, stop); error.failed()) {
        co_return error;
    }
    authentication_token = result.authentication_token;
    authentication_session_id = result.authentication_session_id;
    if (options.on_authentication_response != nullptr) {
        options.on_authentication_response(&result, options.user_data);
    }
    co_return Error();
}

} // namespace libquorvel
