#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// An executable-name pattern with at most one "*": a name matches when it begins with the part
// before the star and ends with the part after it, each tested on the whole name (the two may
// overlap). Without a star the whole text is a prefix. Comparison is per 16-bit unit, without
// case folding: callers pass lower-cased names.
class PathPattern {
public:
    // Throws std::logic_error "Multiple asterisk (*) is not supported: <pattern>" for two stars or more.
    explicit PathPattern(std::u16string text);
    explicit PathPattern(const char16_t* text);

    // The parts are views into this pattern's own text, so copies split their own copy.
    PathPattern(const PathPattern& other);
    PathPattern& operator=(const PathPattern& other);
    PathPattern(PathPattern&& other) noexcept;
    PathPattern& operator=(PathPattern&& other) noexcept;
    ~PathPattern() = default;

    // Re-splits; the pattern's own text again changes nothing. On a throw the pattern keeps its
    // previous text.
    PathPattern& operator=(std::u16string text);

    [[nodiscard]] bool matches(std::u16string_view name) const noexcept;

    [[nodiscard]] const std::u16string& text() const noexcept { return text_; }
    [[nodiscard]] std::u16string_view prefix() const noexcept { return prefix_; }
    [[nodiscard]] std::u16string_view suffix() const noexcept { return suffix_; }

private:
    void split();

    std::u16string text_;
    std::u16string_view prefix_;
    std::u16string_view suffix_;
};

} // namespace quorvel
