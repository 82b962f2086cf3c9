#pragma once

#include <string>
#include <vector>

namespace platform {

// Whether the kernel started this program with more rights than its user has (file capabilities,
// as the Debian package grants the capture's, or set-user-ID): the C library then ignores its
// loader's variables, and the program must ignore those of the libraries it loads too.
[[nodiscard]] bool runs_with_raised_rights();

// The variables that make Qt, GTK, GLib, OpenSSL or the graphics drivers load code or plugins from
// a folder the user names. With raised rights any local user could otherwise run their own code
// with the program's capabilities.
[[nodiscard]] const std::vector<std::string>& code_loading_variables();

// With raised rights, removes every code-loading variable that is set from the environment and
// returns their names (for the log); otherwise leaves the environment alone and returns none.
// Call before any library that reads them starts.
std::vector<std::string> drop_code_loading_variables();

} // namespace platform
