#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/auth_response_messages.h"

#include <boost/asio/awaitable.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvel_WebService_Protocol_L2 {
class AuthRequest;
}

namespace libquorvel {

class WebService;
struct StartupOptions;

// What a login answered. Texts are empty and numbers zero where the answer had nothing.
struct LoginResult {
    // On a failed login: one of the tags below, or the server's answer body. Empty otherwise.
    std::string failure_tag;
    // Only when the answer names an ISP contract by its ID.
    std::string isp_contract_name;
    std::string isp_contract_image;
    std::int32_t user_id = 0;
    std::string authentication_session_id;
    std::string authentication_token;
    std::string initial_data_relative_link;
    // The continent bit of the user's country, 0 when unknown.
    std::uint8_t continent = 0;
    std::int32_t vip = 0;
    std::string email;
    std::string region;
    // The country's name.
    std::string country;
    // Empty or two letters.
    std::string country_code;
    std::string city;
    std::string asn;
    std::string isp;
    std::string ip;
    // On a login that the account server refused at the HTTP level: the body of its answer.
    std::string account_server_response_body;
    DecodedPingRule ping_rule;
};

// Fixed texts of failed logins that the program compares `LoginResult::failure_tag` with.
namespace login_failure_tags {
// The session token is not known (any more).
inline constexpr std::string_view token_not_found = "{0421372F-9B40-4D30-B169-C62D30E34E46}";
inline constexpr std::string_view email_not_approved = "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";
inline constexpr std::string_view cbt_not_allowed = "{64016CC4-2950-4AC1-BB76-2418671A2A18}";
// A refusal status this client does not know.
inline constexpr std::string_view unknown_status = "WS send unknown authentication code";
// A malformed e-mail address, or a wrong e-mail or password.
inline constexpr std::string_view wrong_credentials = "{34C75CAC-9264-465F-AE51-531B95177E64}";
} // namespace login_failure_tags

inline constexpr std::string_view login_path = "/v2/client/login";
// Serves the service's RSA public key as PEM text.
inline constexpr std::string_view public_key_path = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";

// The fields every login request carries, from the program's options: who logs in and how the
// client describes itself. Credentials are the caller's to add.
void fill_common_auth_request(Quorvel_WebService_Protocol_L2::AuthRequest& request,
                              const StartupOptions& options);

// Checks the login's answer (the HTTP status and body) into `result`: a refused login leaves its
// tag in `failure_tag`.
[[nodiscard]] Error read_login_answer(QUORVEL_HTTP_CODE status, const std::string& body, LoginResult& result);

// Posts the request to the login path and checks the answer into `result`, which must outlive
// the returned awaitable. The request is serialised before this returns; the awaitable must be
// awaited on the web service's I/O context.
[[nodiscard]] boost::asio::awaitable<Error> login(std::shared_ptr<WebService> web_service,
                                                  const Quorvel_WebService_Protocol_L2::AuthRequest& request,
                                                  LoginResult& result, const BorrowedStopFlag& stop);

} // namespace libquorvel
