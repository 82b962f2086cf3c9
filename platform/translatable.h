#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text of the platform layer or of the capture helper that the window may show to the user: the
// program's catalogues collect every text so marked (the catalogue tools read this name as Qt's
// QT_TRANSLATE_NOOP). Without Qt it stands for the text itself, which is also what the log keeps
// and what the helper sends. The window finds the marked text again in what it is given, with the
// values `filled` put in (client/app/platform_text.h), and shows it in the user's language.
#define QUORVEL_TRANSLATABLE(context, text) text
// Words that no window shows: a command's, a record's line, a key read from a file, a line only the
// log keeps. Marked so that the translation check, which finds every text of these parts that reads
// as words, tells a new shown text that nobody marked from these.
#define QUORVEL_UNSHOWN(text) text

namespace platform {

// `text` with each %1 ... %9 replaced by the value of that number, as Qt's arg() would, so that the
// window can take the values out again and put them into the translation. A value is itself a
// shown text where that reads (a reason inside a refusal), and is then translated in its turn.
[[nodiscard]] inline std::string filled(std::string_view text,
                                        std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char number = at + 1 < text.size() ? text[at + 1] : '\0';
        if (text[at] == '%' && number >= '1' && number <= '9' && std::size_t(number - '1') < values.size()) {
            out.append(*(values.begin() + (number - '1')));
            ++at;
        } else {
            out.push_back(text[at]);
        }
    }
    return out;
}

} // namespace platform
