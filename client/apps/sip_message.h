#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// The request methods a game's voice chat may send, in this order; names match case-sensitively.
enum class SipMethod : std::uint8_t {
    invite,
    ack,
    bye,
    cancel,
    register_,
    options,
    prack,
    subscribe,
    notify,
    publish,
    info,
    refer,
    message,
    update,
};

// One datagram's payload read as SIP signalling, as far as voice-chat tracking needs it. A view:
// it copies nothing and lives no longer than the payload. Reading never throws and never looks
// outside the payload, whatever bytes it holds.
struct SipMessage {
    std::string_view text;
    // Present for a request.
    std::optional<SipMethod> method;
    std::string_view method_token;
    // Present for a response; never together with a method.
    std::optional<std::uint16_t> status_code;

    // A request needs a known method token, then " sip:" at the first space and " SIP/" at the
    // next one; otherwise a response needs a leading "SIP/" and a status of digits up to 65535.
    [[nodiscard]] static SipMessage parse(std::string_view payload) noexcept;

    [[nodiscard]] bool is_request() const noexcept { return method.has_value(); }
    [[nodiscard]] bool is_response() const noexcept { return status_code.has_value(); }

    // The trimmed value of the first header line of that name (case-sensitive, no compact form);
    // empty when there is none. The body is never searched.
    [[nodiscard]] std::string_view header(std::string_view name) const noexcept;

    // The text before the first CR LF, or the whole payload.
    [[nodiscard]] std::string_view first_line() const noexcept;
    // The text after the first empty line; empty when there is none.
    [[nodiscard]] std::string_view body() const noexcept;
};

// The payload's bytes as text, for the reader.
[[nodiscard]] inline std::string_view sip_text(const std::uint8_t* data, std::size_t size) noexcept {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace quorvel
