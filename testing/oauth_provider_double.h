#pragma once

#include "testing/io_thread.h"

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// An OAuth2 identity provider of the authorization-code flow, over plain HTTP on 127.0.0.1 only,
// on a thread of its own:
// - GET "/authorize" answers 302 to the request's redirect_uri with a fresh code and the echoed
//   state, or, as scripted, with error=access_denied or a state that is not the one asked for;
// - POST "/token" (a form with grant_type, code, redirect_uri, client_id and, where the
//   registration has one, client_secret) answers {"access_token","token_type":"Bearer",
//   "expires_in"} for a code it issued to that redirect URI, else 400 {"error":"invalid_grant"};
//   a code asked for with an S256 code_challenge needs the code_verifier it was made from.
// Every request is recorded. Codes are good once.
class OAuthProviderDouble {
public:
    enum class Authorize { grant, deny, wrong_state };

    struct Request {
        std::string method;
        std::string path;
        // The query of a GET, the form of a POST.
        std::map<std::string, std::string> values;
    };

    OAuthProviderDouble();
    ~OAuthProviderDouble();
    OAuthProviderDouble(const OAuthProviderDouble&) = delete;
    OAuthProviderDouble& operator=(const OAuthProviderDouble&) = delete;

    [[nodiscard]] std::uint16_t port() const noexcept { return bound_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    [[nodiscard]] std::string url(const std::string& path) const;

    void set_authorize(Authorize answer);
    // The next access token issued is this one, so that a service stand-in can know it first.
    void issue_next(std::string token);
    // Every later token request is answered 400 invalid_grant.
    void refuse_tokens(bool refuse);

    [[nodiscard]] std::vector<Request> requests() const;
    [[nodiscard]] std::vector<Request> requests_to(const std::string& path) const;
    // The access tokens issued so far, oldest first.
    [[nodiscard]] std::vector<std::string> issued_tokens() const;

    struct Answer {
        unsigned status = 200;
        std::string location;
        std::string content_type = "text/plain";
        std::string body;
    };
    // The answer to one request; public for the connection handler.
    [[nodiscard]] Answer answer(const std::string& method, const std::string& target,
                                const std::string& body);

    struct State;

private:
    // First, so that it goes last: the I/O objects live on its context.
    IoThread thread;
    std::shared_ptr<State> state;
    std::uint16_t bound_port = 0;
};

// Splits "a=1&b=x%20y" into its decoded pairs ('+' is a blank); a later key replaces an earlier one.
[[nodiscard]] std::map<std::string, std::string> decode_form(const std::string& text);
// Percent-encodes everything but the unreserved characters.
[[nodiscard]] std::string encode_form_value(const std::string& text);

} // namespace testing_support
