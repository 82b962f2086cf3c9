#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// What a finished command left: its standard output and error output together (the first
// `output_limit` bytes), and an empty `failure` when it exited 0, otherwise the command with its
// exit status or signal and what it said.
struct CommandOutcome {
    std::string output;
    std::string failure;

    [[nodiscard]] bool ok() const noexcept { return failure.empty(); }
};

inline constexpr std::size_t command_output_limit = 1 << 20;

// Runs a program by absolute path with its arguments as they stand (no shell), killing it once
// `time_limit` has passed. A relative path is refused without running anything.
[[nodiscard]] CommandOutcome run_program(const std::vector<std::string>& arguments,
                                         std::chrono::milliseconds time_limit);

} // namespace platform
