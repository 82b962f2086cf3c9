#pragma once

#include <cstdio>
#include <string>

namespace client_bench {

// The line of `command`'s output that starts with `tag`, or "error: " and what it printed. The
// stand-in game prints other lines before its figures ("local ADDRESS PORT" for each socket).
inline std::string program_line(const std::string& command, const std::string& tag) {
    FILE* output = ::popen(command.c_str(), "r");
    if (output == nullptr) {
        return "error: the game did not start";
    }
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        text.append(buffer, got);
    }
    ::pclose(output);
    std::size_t start = 0;
    while (start < text.size() && text.compare(start, tag.size(), tag) != 0) {
        const auto next = text.find('\n', start);
        start = next == std::string::npos ? text.size() : next + 1;
    }
    if (start >= text.size()) {
        return "error: " + text;
    }
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace client_bench
