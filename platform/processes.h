#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// What the process table says about one process.
struct ProcessInfo {
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
    std::string name; // the executable's file name, no directory
    bool operator==(const ProcessInfo&) const = default;
};

// Reads processes from a proc file system; tests point it at a tree of their own.
class ProcessTable {
public:
    explicit ProcessTable(std::filesystem::path proc_root = "/proc");

    // Every process that can be read, in no particular order. Gives nothing, with the error
    // number in `error`, when the table itself cannot be read.
    [[nodiscard]] std::optional<std::vector<ProcessInfo>> list(int* error = nullptr) const;
    // The ids alone, in the table's order, without reading each process: what a caller that
    // looks again every second needs to find the new ones. Nothing, with the error number in
    // `error`, when the table cannot be read.
    [[nodiscard]] std::optional<std::vector<std::uint32_t>> ids(int* error = nullptr) const;
    // One process; nothing when it does not exist (any more).
    [[nodiscard]] std::optional<ProcessInfo> find(std::uint32_t pid) const;
    // The process's real user; nothing when it does not exist (any more) or cannot be read.
    [[nodiscard]] std::optional<std::uint32_t> owner(std::uint32_t pid) const;
    // The full path of the process's executable; empty when it cannot be read (kernel threads,
    // processes of other users without the right to look, ended processes), with the error in
    // `error` when asked.
    [[nodiscard]] std::string executable_path(std::uint32_t pid, std::error_code* error = nullptr) const;
    // The file name of the program the process runs: for a Windows program run through Wine,
    // whose executable is the loader, the file name of the Windows path its first argument holds;
    // otherwise that of its executable. Empty when the process cannot be read.
    [[nodiscard]] std::string program_image_name(std::uint32_t pid) const;

private:
    std::filesystem::path root;
};

// The executable's name: the file name of its path, or, when the path cannot be read, the short
// name the kernel keeps.
[[nodiscard]] std::string executable_name(const std::string& executable_path, const std::string& kernel_name);

// The id of the calling process.
[[nodiscard]] std::uint32_t current_process_id() noexcept;

// Whether the process that wrote a record of what it changed, by its number, has ended: no process
// has that number any more. The calling process has not; one of another user's still counts as
// running, as its number may be the writer's.
[[nodiscard]] bool process_has_ended(long pid) noexcept;

// Nice values of every thread of a process: this platform's process priority. Each returns 0 or
// the error number.
int process_nice(std::uint32_t pid, int& nice) noexcept;
int set_process_nice(std::uint32_t pid, int nice) noexcept;

// Calls `each` with the id of every thread of the process, up to the first that answers an error
// number other than ESRCH (a thread that ended meanwhile): 0 or that error number.
int for_each_process_thread(std::uint32_t pid, const std::function<int(std::uint32_t tid)>& each) noexcept;

// A descriptor that refers to one process for as long as it is open, or -1 with errno set.
int open_process_descriptor(std::uint32_t pid) noexcept;

} // namespace platform
