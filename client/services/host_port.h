#pragma once

#include <QString>

namespace quorvel {

// Whether `text` names a server and nothing else: a host name or an IP address (IPv6 in brackets),
// optionally followed by a colon and a port from 1 to 65535. No scheme, user, path, query or
// blanks, so that a value given on the command line can only change where a request goes, never
// what it carries or how it is secured.
[[nodiscard]] bool is_host_port(const QString& text);

// What is_host_port takes, in the words a refusal of an address option names them with.
inline constexpr const char* address_forms =
    "a host name or IP address, IPv6 in brackets, and a port from 1 to 65535";

// "https://host:port" for an endpoint the library names by its bare host: an IPv6 address goes
// in brackets.
[[nodiscard]] QString https_base_url(const QString& host, int port);

// Whether `text` is a well-formed https address with a host: where the program fetches what it
// acts on (an update package, the speed test's documents), plain http is never taken.
[[nodiscard]] bool is_https_address(const QString& text);

} // namespace quorvel
