#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace libquorvel {
class API;
struct StartupOptions;
} // namespace libquorvel

namespace quorvel {

class CommandLineInterface;

// The start options of one login: how the client describes itself and the machine, the
// account's e-mail, the language and the command line's server filters. The login controller
// adds the credentials and its callbacks. Runs on the library's I/O thread.
[[nodiscard]] std::shared_ptr<libquorvel::StartupOptions> build_startup_options(bool is_mobile_isp);

// The command line's server filters: "bs-to-use" (bad IDs are logged and skipped) and one of
// "use-server-git-branch" / "add-server-git-branch" (both at once is logged and ignored).
void apply_server_filters(const CommandLineInterface& options, libquorvel::StartupOptions& startup);

// The endpoint of the option "ws": "host" (port 443) or "host:port", the host a name or an IP
// address, IPv6 in brackets ("[::1]:8443"); the endpoint names an IPv6 host without them.
struct WebServiceOverride {
    std::string host;
    std::uint16_t port = 443;
};
// Throws std::runtime_error for any other text: no host, a path, a port not a number in 1-65535.
[[nodiscard]] WebServiceOverride parse_webservice_override(const std::string& text);

// Checks the value of every option given, so that a bad one ends start-up with a message naming
// the option and what it takes rather than a session later. Throws CommandLineError.
void check_option_values(const CommandLineInterface& options);

// With the option "ws", makes the API's web service use only that endpoint; with "ws-ca-file",
// makes it trust that file's CA certificates for its TLS connections. Throws std::runtime_error
// when "ws" is malformed, leaving the endpoints as they were.
void apply_webservice_override(const CommandLineInterface& options,
                               const std::shared_ptr<libquorvel::API>& api);

} // namespace quorvel
