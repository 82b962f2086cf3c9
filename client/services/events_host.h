#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The service's events host, reached over HTTPS only; a build setting.
inline constexpr const char* default_events_host = "events.quorvel.net";

// The value of the option "eventservice" of the running application when it is a plain
// `host[:port]`: the reports carry the account's token, so a value that could send them anywhere
// else is refused (a warning under `tag`, such as "[EventService]") and none is returned. None as
// well when the option is not given. GUI thread.
[[nodiscard]] std::optional<QString> events_host_override(const char* tag);

} // namespace quorvel
