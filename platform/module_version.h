#pragma once

#include <string>

namespace platform {

// The version of the loaded shared library that holds `address`, as four numbers joined by dots
// ("0.1.0.0"), read from the versioned file name the library was loaded from ("libx.so.0.1.0").
// Empty when the address is in no library or the file name carries no version.
[[nodiscard]] std::string module_file_version(const void* address);

} // namespace platform
