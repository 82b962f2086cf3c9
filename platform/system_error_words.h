#pragma once

#include <string>
#include <system_error>

namespace platform {

// The system's own words for the error `number` (an errno value), as the C library writes them in
// English, for a message the window may show: the errors the platform layer and the capture helper
// can meet are marked for translation, so the window shows them in the user's language, and are
// the same in every process whatever its locale. Any other number gets the C library's English
// words ("Unknown error" for one it does not know), which live as long as the program.
[[nodiscard]] const char* system_error_words(int number) noexcept;

// The same for an error code of the system's errors; any other code's own message.
[[nodiscard]] std::string system_error_words(const std::error_code& error);

} // namespace platform
