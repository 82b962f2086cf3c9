/*
 * Plays an OAuth provider for the authorization code flow over plain HTTP on loopback. A coroutine
 * accepts connections and starts another for each client, which passes every parsed request to
 * `answer`. There "/authorize" redirects with a code and "/token" trades that code for an access
 * token. The test steers the outcomes and reads back requests and tokens from its own thread, so
 * both sides meet in `State` under its mutex. The coroutines hold `State` through a shared pointer
 * of their own.
 */
#include "testing/oauth_provider_double.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

namespace testing_support {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::asio::ip::tcp;

struct OAuthProviderDouble::State {
    // Not covered by the mutex: once the constructor has started the accept loop, it is used and
    // closed on the I/O context.
    std::optional<tcp::acceptor> acceptor;
    mutable std::mutex mutex;
    Authorize authorize_answer = Authorize::grant;
    bool tokens_refused = false;
    // Shared by codes and tokens, so a first complete flow yields "code-1" and then "access-2".
    std::uint64_t next_number = 1;
    struct OpenCode {
        std::string redirect;
        // The code challenge (S256) of the authorization request; empty where it had none.
        std::string challenge;
    };
    // Codes handed out but not yet redeemed, each with what the token request must match.
    std::map<std::string, OpenCode> open_codes;
    std::vector<std::string> tokens;
    std::vector<Request> recorded;
    // Token for the next successful exchange; empty means one is generated.
    std::string next_token;
};

namespace {

// What a client's code verifier makes its S256 code challenge: SHA-256, base64url without padding.
std::string s256_challenge(const std::string& verifier) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(verifier.data(), verifier.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        // An empty result never equals a stored challenge, which is compared only when it is not
        // empty.
        return {};
    }
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string encoded;
    // Bits waiting to be encoded sit at the low end, `pending` of them. Older bits shift out at
    // the top, which does no harm because they have already been written.
    std::uint32_t bits = 0;
    int pending = 0;
    for (unsigned int i = 0; i < length; ++i) {
        bits = (bits << 8) | digest[i];
        pending += 8;
        while (pending >= 6) {
            pending -= 6;
            encoded += alphabet[(bits >> pending) & 0x3F];
        }
    }
    // SHA-256 gives 256 bits: 42 characters take 252, and the last 4 are shifted left by 2 to form
    // the 43rd.
    if (pending > 0) {
        encoded += alphabet[(bits << (6 - pending)) & 0x3F];
    }
    return encoded;
}

int hex_value(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(digit));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Undoes form encoding: "a%2Fb+c" becomes "a/b c". A percent sign without two hex digits after it
// is kept as it stands.
std::string decode_component(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high < 0 || low < 0) {
                decoded += text[i];
                // Only the percent sign is consumed; the two characters after it get their own
                // turn in the loop.
                continue;
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

OAuthProviderDouble::Answer json_answer(unsigned status, std::string body) {
    return {status, {}, "application/json", std::move(body)};
}

// Serves one connection, request after request, until reading or writing fails or the client does
// not want it kept alive. The unnamed first parameter keeps `State` alive as long as the coroutine
// runs.
asio::awaitable<void> serve_client(std::shared_ptr<OAuthProviderDouble::State> /*keep*/,
                                   OAuthProviderDouble* owner, tcp::socket socket) {
    boost::beast::tcp_stream stream(std::move(socket));
    // Lives outside the loop because a read may take in the start of the next request, which the
    // next round then needs.
    boost::beast::flat_buffer buffer;
    for (;;) {
        http::request<http::string_body> request;
        boost::system::error_code failure;
        // The error arrives in `failure` instead of being thrown, so a client hanging up simply
        // ends the coroutine.
        co_await http::async_read(stream, buffer, request,
                                  asio::redirect_error(asio::use_awaitable, failure));
        if (failure) {
            co_return;
        }
        const auto answer = owner->answer(std::string(request.method_string()), std::string(request.target()),
                                          request.body());
        http::response<http::string_body> response(static_cast<http::status>(answer.status),
                                                   request.version());
        response.set(http::field::content_type, answer.content_type);
        if (!answer.location.empty()) {
            response.set(http::field::location, answer.location);
        }
        response.body() = answer.body;
        response.keep_alive(request.keep_alive());
        // Sets the content length from the body, so it has to follow the body's assignment.
        // Without it a client on a kept-alive connection could not tell where the answer ends.
        response.prepare_payload();
        co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, failure));
        if (failure || !response.keep_alive()) {
            co_return;
        }
    }
}

asio::awaitable<void> accept_clients(std::shared_ptr<OAuthProviderDouble::State> state,
                                     OAuthProviderDouble* owner) {
    for (;;) {
        boost::system::error_code failure;
        tcp::socket socket =
            co_await state->acceptor->async_accept(asio::redirect_error(asio::use_awaitable, failure));
        // Closing the acceptor in the destructor makes the pending accept fail, which ends the
        // loop here.
        if (failure) {
            co_return;
        }
        // Detached, so a slow client does not keep others from being accepted.
        asio::co_spawn(socket.get_executor(), serve_client(state, owner, std::move(socket)), asio::detached);
    }
}

} // namespace

// Splits at "&" and then at the first "=". A name without "=" gets an empty value and a repeated
// name keeps its last one: "a=1&b&a=2" gives a="2" and b="".
std::map<std::string, std::string> decode_form(const std::string& text) {
    std::map<std::string, std::string> values;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // The last pair has no "&" after it; the minimum turns "not found" into the end of the
        // text, and `begin` then passes the size and stops the loop.
        const std::size_t end = std::min(text.find('&', begin), text.size());
        const std::string pair = text.substr(begin, end - begin);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            values[decode_component(pair.substr(0, equals))] =
                equals == std::string::npos ? std::string() : decode_component(pair.substr(equals + 1));
        }
        begin = end + 1;
    }
    return values;
}

// Leaves letters, digits and "-._~" alone and writes other bytes as a percent sign with two hex
// digits. A space becomes "%20", not "+".
std::string encode_form_value(const std::string& text) {
    static const char* const digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 15];
        }
    }
    return encoded;
}

OAuthProviderDouble::OAuthProviderDouble() : state(std::make_shared<State>()) {
    // Port 0 lets the system choose a free port. The acceptor is already listening when this
    // returns, so clients can connect before the accept loop first runs.
    state->acceptor.emplace(thread.io_context(), tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    bound_port = state->acceptor->local_endpoint().port();
    asio::co_spawn(thread.io_context(), accept_clients(state, this), asio::detached);
}

OAuthProviderDouble::~OAuthProviderDouble() {
    std::promise<void> closed;
    // The acceptor is closed on its own I/O context because the accept loop uses it there. The
    // wait below is needed because the handler refers to the local promise.
    asio::dispatch(thread.io_context(), [this, &closed] {
        state->acceptor.reset();
        closed.set_value();
    });
    closed.get_future().wait();
}

std::string OAuthProviderDouble::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(bound_port) + path;
}

void OAuthProviderDouble::set_authorize(Authorize answer) {
    const std::lock_guard lock(state->mutex);
    state->authorize_answer = answer;
}

void OAuthProviderDouble::issue_next(std::string token) {
    const std::lock_guard lock(state->mutex);
    // Applies to one exchange; later ones return to generated tokens.
    state->next_token = std::move(token);
}

void OAuthProviderDouble::refuse_tokens(bool refuse) {
    const std::lock_guard lock(state->mutex);
    state->tokens_refused = refuse;
}

std::vector<OAuthProviderDouble::Request> OAuthProviderDouble::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->recorded;
}

std::vector<OAuthProviderDouble::Request> OAuthProviderDouble::requests_to(const std::string& path) const {
    std::vector<Request> matching;
    // `requests()` locks and returns a copy, so no lock is needed here and moving entries out
    // leaves the record intact.
    for (auto& request : requests()) {
        if (request.path == path) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

std::vector<std::string> OAuthProviderDouble::issued_tokens() const {
    const std::lock_guard lock(state->mutex);
    return state->tokens;
}

OAuthProviderDouble::Answer OAuthProviderDouble::answer(const std::string& method, const std::string& target,
                                                        const std::string& body) {
    const std::size_t question = target.find('?');
    // A POST is read from its body and its query is ignored; other methods are read from the
    // query. Without a "?" the whole target is the path.
    Request request{method, target.substr(0, question),
                    decode_form(method == "POST"                ? body
                                : question == std::string::npos ? std::string()
                                                                : target.substr(question + 1))};
    const std::lock_guard lock(state->mutex);
    // Recorded before it is judged, so refused and unknown requests show up in `requests` too.
    state->recorded.push_back(request);
    // A missing parameter and an empty one look the same to the checks below.
    const auto value = [&request](const char* key) {
        const auto found = request.values.find(key);
        return found == request.values.end() ? std::string() : found->second;
    };

    if (request.path == "/authorize" && method == "GET") {
        const std::string redirect = value("redirect_uri");
        // Only a browser on this machine follows the answer.
        if (!redirect.starts_with("http://127.0.0.1:") && !redirect.starts_with("http://localhost:")) {
            return {400, {}, "text/plain", "redirect_uri must be a loopback address"};
        }
        // A redirect address that already has a query is extended with "&" instead of a second
        // "?".
        const std::string separator = redirect.find('?') == std::string::npos ? "?" : "&";
        std::string query;
        switch (state->authorize_answer) {
        case Authorize::deny:
            query = "error=access_denied&error_description=" + encode_form_value("The user denied access");
            break;
        case Authorize::grant:
        // Both cases issue a code that "/token" would accept; they differ only in the state echoed
        // below.
        case Authorize::wrong_state: {
            const std::string code = "code-" + std::to_string(state->next_number++);
            // Kept only for the S256 method. With another method or none it stays empty, and the
            // token request's verifier is not checked.
            const std::string challenge =
                value("code_challenge_method") == "S256" ? value("code_challenge") : std::string();
            state->open_codes.emplace(code, State::OpenCode{redirect, challenge});
            query = "code=" + code;
            break;
        }
        }
        // The state goes back on a denial too. For `wrong_state`, "abc" returns as "abc-forged".
        const std::string echoed =
            state->authorize_answer == Authorize::wrong_state ? value("state") + "-forged" : value("state");
        query += "&state=" + encode_form_value(echoed);
        return {302, redirect + separator + query, "text/plain", {}};
    }
    if (request.path == "/token" && method == "POST") {
        const auto code = state->open_codes.find(value("code"));
        // The redirect address must equal the one from the authorization request exactly, while
        // the client id just has to be present. A refusal leaves the code open, so a corrected
        // request can still redeem it.
        if (state->tokens_refused || value("grant_type") != "authorization_code" ||
            code == state->open_codes.end() || code->second.redirect != value("redirect_uri") ||
            value("client_id").empty() ||
            (!code->second.challenge.empty() &&
             s256_challenge(value("code_verifier")) != code->second.challenge)) {
            return json_answer(400, R"({"error":"invalid_grant"})");
        }
        // Redeemed codes are removed, so a second exchange with the same code is refused.
        state->open_codes.erase(code);
        std::string token = state->next_token.empty() ? "access-" + std::to_string(state->next_number++)
                                                      : std::exchange(state->next_token, {});
        state->tokens.push_back(token);
        // The token is placed in the JSON without escaping, so one set through `issue_next` must
        // not contain quotes or backslashes.
        return json_answer(200,
                           R"({"access_token":")" + token + R"(","token_type":"Bearer","expires_in":3600})");
    }
    return {404, {}, "text/plain", "not found"};
}

} // namespace testing_support
