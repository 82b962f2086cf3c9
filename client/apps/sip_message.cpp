/*
 * Reads a SIP datagram in place. Parsing tries the request form first, then the response form, and
 * keeps views into the payload. The header, first line and body lookups search that text anew on
 * every call, so the payload has to outlive the message.
 */
#include "client/apps/sip_message.h"

#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view headers_end = "\r\n\r\n";
constexpr std::string_view token_end = " \r\n";
constexpr std::string_view blanks = " \r\n";

constexpr std::array<std::pair<std::string_view, SipMethod>, 14> methods{{
    {"INVITE", SipMethod::invite},
    {"ACK", SipMethod::ack},
    {"BYE", SipMethod::bye},
    {"CANCEL", SipMethod::cancel},
    {"REGISTER", SipMethod::register_},
    {"OPTIONS", SipMethod::options},
    {"PRACK", SipMethod::prack},
    {"SUBSCRIBE", SipMethod::subscribe},
    {"NOTIFY", SipMethod::notify},
    {"PUBLISH", SipMethod::publish},
    {"INFO", SipMethod::info},
    {"REFER", SipMethod::refer},
    {"MESSAGE", SipMethod::message},
    {"UPDATE", SipMethod::update},
}};

std::string_view trim(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A first non-blank character exists here, so a last one does too: for " abc " they are 1 and
    // 3, which gives 3 characters.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The text from `start` up to the next space, CR or LF.
std::string_view token_at(std::string_view text, std::size_t start) noexcept {
    if (start >= text.size()) {
        return {};
    }
    const std::string_view rest = text.substr(start);
    return rest.substr(0, rest.find_first_of(token_end));
}

// Whether a space at or after `from` exists and `what` follows the first one directly.
bool space_followed_by(std::string_view text, std::size_t from, std::string_view what,
                       std::size_t& space) noexcept {
    // The position goes back to the caller, which starts its next search just after it.
    space = text.find(' ', from);
    return space != std::string_view::npos && text.substr(space + 1).starts_with(what);
}

std::optional<std::uint16_t> status_number(std::string_view digits) noexcept {
    // Without this, "SIP/2.0 " with nothing behind the space would read as status 0.
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Stops before the 32-bit value can overflow. No other range is checked, so "7" is
        // accepted as a status.
        if (value > 65535) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

SipMessage SipMessage::parse(std::string_view payload) noexcept {
    SipMessage message;
    message.text = payload;
    // Set for any payload, known method or not; a response has its "SIP/2.0" here.
    message.method_token = payload.substr(0, payload.find_first_of(token_end));

    for (const auto& [name, method] : methods) {
        if (message.method_token != name) {
            continue;
        }
        std::size_t uri_space = 0;
        std::size_t version_space = 0;
        // In "INVITE sip:a@b SIP/2.0" the spaces are at 6 and 14, and both must be followed by the
        // expected text.
        if (space_followed_by(payload, 0, "sip:", uri_space) &&
            space_followed_by(payload, uri_space + 1, "SIP/", version_space)) {
            message.method = method;
            return message;
        }
        // No other name can equal the token, so a malformed request ends up with neither a method
        // nor a status.
        break;
    }

    if (payload.starts_with("SIP/")) {
        const std::size_t space = payload.find(' ');
        if (space != std::string_view::npos) {
            // "SIP/2.0 180 Ringing" gives 180.
            message.status_code = status_number(token_at(payload, space + 1));
        }
    }
    return message;
}

std::string_view SipMessage::header(std::string_view name) const noexcept {
    // The search starts behind the first line, so a request or status line is not taken for a
    // header.
    std::size_t start = text.find(line_end);
    if (start == std::string_view::npos || name.empty()) {
        return {};
    }
    start += line_end.size();
    while (start < text.size()) {
        const std::size_t end = text.find(line_end, start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The empty line ends the headers; going on would search the body.
        if (line.empty()) {
            return {};
        }
        // The prefix test passes "Contact-Info: x" for "Contact", so the whole trimmed name is
        // compared next. Trimming also accepts a blank before the colon. A line that is just the
        // name, without a colon, ends the search with an empty value.
        if (line.starts_with(name)) {
            const std::size_t colon = line.find(':');
            if (trim(line.substr(0, colon)) == name) {
                return colon == std::string_view::npos ? std::string_view() : trim(line.substr(colon + 1));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + line_end.size();
    }
    return {};
}

std::string_view SipMessage::first_line() const noexcept {
    return text.substr(0, text.find(line_end));
}

std::string_view SipMessage::body() const noexcept {
    const std::size_t end = text.find(headers_end);
    if (end == std::string_view::npos) {
        return {};
    }
    // Takes all that follows the empty line; a Content-Length header is not consulted.
    return text.substr(end + headers_end.size());
}

} // namespace quorvel
