#pragma once

#include <string>

namespace platform {

// A kernel path in UTF-8 as the rule table's UTF-16; a byte that is no UTF-8 stands for itself.
[[nodiscard]] std::u16string kernel_path_utf16(const std::string& text);

} // namespace platform
