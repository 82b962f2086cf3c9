#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// A string literal of a source file that reads as words to a person and stands in neither
// QUORVEL_TRANSLATABLE nor QUORVEL_UNSHOWN: a text the window may show in English in every language.
struct UnmarkedText {
    int line = 0;
    std::string text;
};

// The unmarked texts of one file's code (comments and preprocessor lines are passed over).
[[nodiscard]] std::vector<UnmarkedText> unmarked_texts(const std::string& code);

// "file:line: text" for each unmarked text of every .cpp and .h file below `folders`, but for the
// folders named in `left_out`.
[[nodiscard]] std::vector<std::string>
unmarked_texts_below(const std::vector<std::filesystem::path>& folders,
                     const std::vector<std::filesystem::path>& left_out);

// The same for each of `files`, in their order; a file that cannot be read is one unmarked text.
[[nodiscard]] std::vector<std::string> unmarked_texts_of(const std::vector<std::filesystem::path>& files);

} // namespace quorvel::testing
