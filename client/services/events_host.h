#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The service's events host, reached over HTTPS only; a build setting.
inline constexpr const char* default_events_host = "events.quorvel.net";

// The override of the option "eventservice" when it is a plain "host" or "host:port" (port
// 1-65535): reports carry the account's token, so a value with a scheme, user part, path, query
// or blank is refused rather than sent anywhere it could redirect them.
[[nodiscard]] std::optional<QString> accepted_events_host(const QString& text);

// The accepted "eventservice" value of the running application; none when the option is not
// given, and none, logged as a warning under `tag` ("[EventService]", ...), when it is refused.
// GUI thread (reads the running application's command line).
[[nodiscard]] std::optional<QString> events_host_override(const char* tag);

} // namespace quorvel
