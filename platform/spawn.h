#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a parameter text the way programs of the target platform split their command line:
// blanks separate arguments, double quotes group blanks into one, a backslash escapes a double
// quote, and backslashes elsewhere are kept as they are.
[[nodiscard]] std::vector<std::string> split_arguments(std::string_view text);

// Starts the program (an absolute path) with the arguments and does not wait for it: it runs on
// in a session of its own and is never a zombie of ours. Returns 0 once the program runs, or the
// error number (EINVAL for a relative path; what the system said when it could not be started).
int start_detached(const std::string& program, const std::vector<std::string>& arguments) noexcept;

} // namespace platform
