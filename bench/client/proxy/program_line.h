#pragma once

#include "platform/command_runner.h"

#include <chrono>
#include <string>
#include <vector>

namespace client_bench {

// How long one run of a stand-in program may take: far beyond any run's need on a loaded machine,
// well below the private network's limit on the whole benchmark, so that a stuck run is reported
// as the program that did not end rather than as a child killed with nothing said.
inline constexpr std::chrono::seconds program_limit{120};

// The line of the program's output that starts with `tag`, or "error: " and what it printed. The
// stand-in game prints other lines before its figures ("local ADDRESS PORT" for each socket). A
// program still running after `limit` is killed, and the error says so.
inline std::string program_line(const std::vector<std::string>& arguments, const std::string& tag,
                                std::chrono::seconds limit = program_limit) {
    const auto outcome = platform::run_program(arguments, limit);
    const std::string& text = outcome.output;
    std::size_t start = 0;
    while (start < text.size() && text.compare(start, tag.size(), tag) != 0) {
        const auto next = text.find('\n', start);
        start = next == std::string::npos ? text.size() : next + 1;
    }
    if (start < text.size()) {
        return text.substr(start, text.find('\n', start) - start);
    }
    // What the program printed says why it failed; a program that printed nothing, or was killed
    // at its limit, is named with how it ended.
    if (outcome.ok() || (!text.empty() && outcome.failure.ends_with(text))) {
        return "error: " + text;
    }
    return "error: " + outcome.failure + (text.empty() ? "" : "; it printed: " + text);
}

} // namespace client_bench
