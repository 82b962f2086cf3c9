#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view diagnostics_default_host = "localhost";
inline constexpr std::string_view diagnostics_default_port = "10450";

// Where the diagnostics link connects to, as the command line names it.
struct DiagnosticsAddress {
    std::string host;
    std::string port;

    friend bool operator==(const DiagnosticsAddress&, const DiagnosticsAddress&) = default;
};

// Splits the option's value at its last ":"; a value without ":" is the port alone, and a host in
// brackets is an IPv6 address, given without them. Missing parts take the defaults above.
[[nodiscard]] DiagnosticsAddress split_diagnostics_address(std::string_view address);

// The port as a number when it is decimal digits only, from 1 to 65535. A service name is not
// accepted, so that the resolver never turns a typing error into some other port.
[[nodiscard]] std::optional<std::uint16_t> diagnostics_port_number(std::string_view port) noexcept;

} // namespace quorvel
