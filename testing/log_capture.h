#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Installs handlers for the library's three log levels that record every line; the library's
// handler slots are process-wide, so there is one capture per process.
class LogCapture {
public:
    struct Line {
        char level; // 'D', 'W' or 'E'
        std::string text;
        bool operator==(const Line&) const = default;
    };

    // Installs the handlers named by `levels` ("DWE" for all three).
    explicit LogCapture(const std::string& levels = "DWE");
    ~LogCapture();

    // How count() compares a line with the text it is given.
    enum class Match { whole, part, prefix };
    // Any level, for count().
    static constexpr char any_level = '\0';

    // The lines at `level` (or at any level) that equal, contain or start with `text`.
    [[nodiscard]] std::size_t count(std::string_view text, char level = any_level,
                                    Match match = Match::whole) const;

    [[nodiscard]] std::vector<Line> lines() const;
    [[nodiscard]] std::vector<std::string> texts(char level) const;
    void clear();
};

} // namespace testing_support
