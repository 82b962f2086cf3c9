/*
 * Turns the text of an SDP body into an RTP address and port. The endpoint reader takes the first
 * connection line, then the first media line, cuts each at its spaces and hands the pieces to the
 * IPv4 and port parsers. The address is stored before the media line is looked at, so a failure
 * there returns it together with the error text. The views cut on the way point into the caller's
 * body.
 */
#include "client/apps/sdp_reader.h"

#include <utility>

namespace quorvel {

namespace {

constexpr std::string_view sdp_line_end = "\r\n";
constexpr std::string_view sdp_token_end = " \r\n";

// The text from `start` up to the next space, CR or LF.
std::string_view sdp_token_at(std::string_view text, std::size_t start) noexcept {
    // A start past the end would make substr throw, which ends the program in a noexcept function.
    if (start >= text.size()) {
        return {};
    }
    const std::string_view rest = text.substr(start);
    return rest.substr(0, rest.find_first_of(sdp_token_end));
}

// Takes the endpoint with what was read so far, so an address already found survives the failure.
SdpRtpEndpoint failed(SdpRtpEndpoint endpoint, const char* text) {
    endpoint.error = std::string("Error: ") + text;
    return endpoint;
}

// The failure text of a line of its letter alone: that of the position check it fails.
constexpr const char* too_short_line = "invalid string_view position";

} // namespace

SdpLine sdp_line(std::string_view body, char letter) noexcept {
    std::size_t start = 0;
    while (start < body.size()) {
        // CR LF alone ends a line; a lone LF stays part of it.
        const std::size_t end = body.find(sdp_line_end, start);
        const std::string_view line =
            body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.front() == letter) {
            // substr(2) would throw on a line of one character. "c=" passes and gives an empty
            // value; the second character itself is not checked.
            if (line.size() < 2) {
                return {{}, true};
            }
            std::string_view value = line.substr(2);
            const std::size_t last = value.find_last_not_of(sdp_token_end);
            value = last == std::string_view::npos ? std::string_view() : value.substr(0, last + 1);
            return {value, false};
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + sdp_line_end.size();
    }
    return {};
}

std::optional<std::uint16_t> sdp_port(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Tested after the sign is removed, so "+" or "-" alone is refused too.
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Testing after every digit keeps the value at 655359 or less, so a long run of digits
        // cannot overflow it.
        if (value > 65535) {
            return std::nullopt;
        }
    }
    const auto port = static_cast<std::uint16_t>(value);
    // "-1" gives 0x10000 - 1 = 65535, and "-0" wraps back to 0.
    return negative ? static_cast<std::uint16_t>(0x10000 - port) : port;
}

std::uint32_t ipv4_host_order(std::string_view text) noexcept {
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.') {
                return 0;
            }
            text.remove_prefix(1);
        }
        std::uint32_t value = 0;
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + static_cast<std::uint32_t>(text[digits] - '0');
            // "256" fails by value and "0010" by length, while "010" is read as decimal 10.
            if (++digits > 3 || value > 255) {
                return 0;
            }
        }
        if (digits == 0) {
            return 0;
        }
        text.remove_prefix(digits);
        address = (address << 8) | value;
    }
    return text.empty() ? address : 0;
}

std::string ipv4_dotted(std::uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xff) + '.' +
           std::to_string((address >> 8) & 0xff) + '.' + std::to_string(address & 0xff);
}

SdpRtpEndpoint read_sdp_rtp_endpoint(std::string_view body) {
    SdpRtpEndpoint endpoint;

    const SdpLine connection = sdp_line(body, 'c');
    if (connection.too_short) {
        return failed(std::move(endpoint), too_short_line);
    }
    const std::string_view line = connection.value;
    if (line.empty()) {
        return failed(std::move(endpoint), "No net type found");
    }
    const std::string_view network_type = sdp_token_at(line, 0);
    const std::size_t first_space = line.find(' ');
    if (first_space == std::string_view::npos) {
        return failed(std::move(endpoint), "No address type found");
    }
    const std::string_view address_type = sdp_token_at(line, first_space + 1);
    const std::size_t second_space = line.find(' ', first_space + 1);
    if (second_space == std::string_view::npos) {
        return failed(std::move(endpoint), "No connection address found");
    }
    const std::string_view address = sdp_token_at(line, second_space + 1);
    // The types are judged once all three fields are found, so "IN IP6" alone reports a missing
    // address, not an unsupported type.
    if (network_type != "IN") {
        endpoint.error = "[Overwatch] Unsupported network type: " + std::string(network_type);
        return endpoint;
    }
    if (address_type != "IP4") {
        endpoint.error = "[Overwatch] Unsupported address type: " + std::string(address_type);
        return endpoint;
    }
    // Text that is no IPv4 address is stored as 0 and reading goes on.
    endpoint.address = ipv4_host_order(address);

    const SdpLine media = sdp_line(body, 'm');
    if (media.too_short) {
        return failed(std::move(endpoint), too_short_line);
    }
    if (media.value.empty()) {
        return failed(std::move(endpoint), "No media description found");
    }
    const std::size_t port_space = media.value.find(' ');
    if (port_space == std::string_view::npos) {
        return failed(std::move(endpoint), "No port found");
    }
    // "audio 49170 RTP/AVP 0" gives 49170; "49170/2" leaves the port empty with no error text.
    endpoint.port = sdp_port(sdp_token_at(media.value, port_space + 1));
    return endpoint;
}

} // namespace quorvel
