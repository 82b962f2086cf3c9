#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace quorvel {

// Priority classes of a process, lowest to highest; this platform keeps them as nice values.
namespace priority_class {
inline constexpr std::uint32_t idle = 0x40;
inline constexpr std::uint32_t below_normal = 0x4000;
inline constexpr std::uint32_t normal = 0x20;
inline constexpr std::uint32_t above_normal = 0x8000;
inline constexpr std::uint32_t high = 0x80;
inline constexpr std::uint32_t realtime = 0x100;
} // namespace priority_class

// One open process, for changing its priority class.
class ProcessHandle {
public:
    // Throws WinApiError "Cannot open process <pid> with access rights <mask> (error <number>)"
    // when the process does not exist. The access mask is recorded; rights are checked by each
    // operation here.
    ProcessHandle(std::uint32_t pid, std::uint32_t access);
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle();

    // The class nearest to the process's nice value; 0 when it cannot be read.
    [[nodiscard]] std::uint32_t priority_class() const;
    // Applies to every thread of the process. False for an unknown class or when refused
    // (raising a priority takes a privilege).
    bool set_priority_class(std::uint32_t priority) const;

    [[nodiscard]] std::uint32_t pid() const noexcept { return process_id; }

private:
    std::uint32_t process_id;
    int descriptor;
};

// One entry of the running-process list.
struct ProcessEntry {
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
    QString executable_name; // file name only
};

// A desktop window; 0 is none.
using WindowHandle = std::uint64_t;

// Raises or drops a privilege ("SeShutdownPrivilege") for the calling thread, logging why it
// could not. True when done.
bool enable_privilege(std::u16string_view privilege, bool enable);
// Starts a program (an absolute path) with a parameter text, without waiting for it. Elevated
// starts succeed only when the program already runs as the administrator (root).
bool shell_execute(const QString& file, const QString& parameters, bool elevated);
// The first shown top-level window of the process that has no owner; 0 when none.
[[nodiscard]] WindowHandle find_main_window(std::uint32_t pid);
// The title of that window; empty when it has none.
[[nodiscard]] std::u16string process_window_title(std::uint32_t pid);
// The process of the window that has the focus; 0 when none.
[[nodiscard]] std::uint32_t foreground_process_id();
// The full path of the process's executable; empty when it cannot be read.
[[nodiscard]] std::u16string process_image_path(std::uint32_t pid);
// Every running process by id; empty (after a log line) when the list cannot be read.
[[nodiscard]] std::unordered_map<std::uint32_t, ProcessEntry> running_processes();
// The executable's file name; empty when the process cannot be found.
[[nodiscard]] std::u16string process_image_name(std::uint32_t pid);

} // namespace quorvel
