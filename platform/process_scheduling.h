#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// How the scheduler treats a process: the nice value and the scheduling policy of its threads
// (those of its first thread when they differ).
struct ProcessScheduling {
    int nice = 0;
    // The system's number of the policy.
    int policy = 0;

    bool operator==(const ProcessScheduling&) const = default;
};

// The lowest there is: nice 19 in the idle policy, which runs only on a processor nothing else
// wants.
[[nodiscard]] ProcessScheduling idle_scheduling() noexcept;
// The process's; 0 or the error number.
int process_scheduling(std::uint32_t pid, ProcessScheduling& scheduling) noexcept;
// Gives every thread of the process the policy and the nice value; 0 or the error number of the
// first thread that refused.
int set_process_scheduling(std::uint32_t pid, const ProcessScheduling& scheduling) noexcept;

// The name the kernel keeps for the process (its first 15 bytes): that of the script, not of its
// interpreter, for a script. Empty when it cannot be read.
[[nodiscard]] std::string process_kernel_name(std::uint32_t pid);

// When the process started, in clock ticks since boot: with its number, it tells the process apart
// from a later one given the same number. Nothing when it cannot be read.
[[nodiscard]] std::optional<std::uint64_t> process_start_time(std::uint32_t pid);

} // namespace platform
