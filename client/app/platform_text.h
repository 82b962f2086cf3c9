#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace quorvel {

// The texts the platform layer and the capture helper mark for translation, as written (their
// values %1 ... %9 unfilled).
[[nodiscard]] std::span<const char* const> platform_texts();

// A text the platform layer or the capture helper gave, in the user's language: the marked text it
// was made from is found again, its values taken out and put into that text's translation, each value
// translated in turn where it is itself such a text (a reason inside a refusal). A text made from no
// marked one is shown as it was given.
[[nodiscard]] QString shown_platform_text(std::string_view text);

} // namespace quorvel
