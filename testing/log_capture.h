#pragma once

#include <string>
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

    [[nodiscard]] std::vector<Line> lines() const;
    [[nodiscard]] std::vector<std::string> texts(char level) const;
    void clear();
};

} // namespace testing_support
