/*
 * Splits the text of a diagnostics address into host and port, and checks a port separately.
 * Splitting never fails and does not validate, so a caller must pass the port to
 * diagnostics_port_number before using it.
 */
#include "client/diagnostics/diagnostics_address.h"

#include <algorithm>

namespace quorvel {

DiagnosticsAddress split_diagnostics_address(std::string_view address) {
    DiagnosticsAddress target{std::string(diagnostics_default_host), std::string(diagnostics_default_port)};
    const auto colon = address.rfind(':');
    const std::string_view host =
        colon == std::string_view::npos ? std::string_view() : address.substr(0, colon);
    // "9000" sets only the port, "myhost:" only the host, and an empty value keeps both defaults.
    const std::string_view port = colon == std::string_view::npos ? address : address.substr(colon + 1);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        // An IPv6 address, named without its brackets for the resolver.
        target.host = std::string(host.substr(1, host.size() - 2));
    } else if (!host.empty()) {
        target.host = std::string(host);
    }
    if (!port.empty()) {
        target.port = std::string(port);
    }
    return target;
}

std::optional<std::uint16_t> diagnostics_port_number(std::string_view port) noexcept {
    // At most five digits means at most 99999, so the sum below cannot overflow; "00080" passes as
    // 80.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : port) {
        value = value * 10 + unsigned(c - '0');
    }
    if (value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace quorvel
