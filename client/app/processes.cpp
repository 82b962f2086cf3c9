#include "client/app/processes.h"

#include "client/app/log.h"
#include "client/app/wide_text.h"
#include "client/app/win_api_error.h"
#include "platform/desktop_windows.h"
#include "platform/privileges.h"
#include "platform/processes.h"
#include "platform/spawn.h"

#include <boost/format.hpp>

#include <array>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace quorvel {
namespace {

// Each class's nice value, set by set_priority_class.
constexpr std::array<std::pair<std::uint32_t, int>, 6> class_nice{{
    {priority_class::realtime, -20},
    {priority_class::high, -10},
    {priority_class::above_normal, -5},
    {priority_class::normal, 0},
    {priority_class::below_normal, 10},
    {priority_class::idle, 19},
}};

// Nice values set by others fall between the classes' values: each range goes to the class
// whose value it holds.
std::uint32_t class_of_nice(int nice) {
    if (nice <= -20) {
        return priority_class::realtime;
    }
    if (nice <= -10) {
        return priority_class::high;
    }
    if (nice <= -5) {
        return priority_class::above_normal;
    }
    if (nice < 5) {
        return priority_class::normal;
    }
    return nice < 15 ? priority_class::below_normal : priority_class::idle;
}

std::u16string utf16_of(const std::string& text) {
    return QString::fromStdString(text).toStdU16String();
}

std::string file_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ProcessHandle::ProcessHandle(std::uint32_t pid, std::uint32_t access)
    : process_id(pid)
    , descriptor(platform::open_process_descriptor(pid)) {
    if (descriptor < 0) {
        const auto error = static_cast<std::uint32_t>(errno);
        throw WinApiError(
            (boost::format("Cannot open process %1% with access rights %2%") % pid % access).str(), error);
    }
}

ProcessHandle::~ProcessHandle() {
    ::close(descriptor);
}

std::uint32_t ProcessHandle::priority_class() const {
    int nice = 0;
    return platform::process_nice(process_id, nice) == 0 ? class_of_nice(nice) : 0;
}

bool ProcessHandle::set_priority_class(std::uint32_t priority) const {
    for (const auto& [known, nice] : class_nice) {
        if (known == priority) {
            return platform::set_process_nice(process_id, nice) == 0;
        }
    }
    return false;
}

bool enable_privilege(std::u16string_view privilege, bool enable) {
    const auto name = wstring_to_string(privilege);
    const auto change = platform::set_privilege(name, enable);
    const int error = errno;
    if (change == platform::PrivilegeChange::done) {
        return true;
    }
    if (logging_enabled()) {
        switch (change) {
        case platform::PrivilegeChange::unknown:
            log_error((boost::format("LookupPrivilegeValue %1% failed: %2%") % name % EINVAL).str());
            break;
        case platform::PrivilegeChange::not_available:
            log_error((boost::format("The %1% privilege is not available") % name).str());
            break;
        default:
            log_error((boost::format("AdjustTokenPrivileges %1% failed: %2%") % name % error).str());
            break;
        }
    }
    return false;
}

bool shell_execute(const QString& file, const QString& parameters, bool elevated) {
    if (elevated && ::geteuid() != 0) {
        return false; // there is no prompt to ask for the administrator here
    }
    return platform::start_detached(file.toStdString(),
                                    platform::split_arguments(parameters.toStdString())) == 0;
}

WindowHandle find_main_window(std::uint32_t pid) {
    return platform::find_main_window(pid);
}

std::u16string process_window_title(std::uint32_t pid) {
    const auto window = platform::find_main_window(pid);
    return window == 0 ? std::u16string{} : utf16_of(platform::window_title(window));
}

std::uint32_t foreground_process_id() {
    return platform::foreground_process_id();
}

std::u16string process_image_path(std::uint32_t pid) {
    if (pid == 0) {
        return {};
    }
    return utf16_of(platform::ProcessTable().executable_path(pid));
}

std::unordered_map<std::uint32_t, ProcessEntry> running_processes() {
    int error = 0;
    const auto processes = platform::ProcessTable().list(&error);
    std::unordered_map<std::uint32_t, ProcessEntry> entries;
    if (!processes) {
        if (logging_enabled()) {
            log_error((boost::format("Getting running processes failed: %1%") % error).str());
        }
        return entries;
    }
    for (const auto& process : *processes) {
        entries.try_emplace(
            process.pid, ProcessEntry{process.pid, process.parent_pid, QString::fromStdString(process.name)});
    }
    return entries;
}

std::u16string process_image_name(std::uint32_t pid) {
    // The system's process list would answer for every process in one call where it exists;
    // here the process table is read per process, which is as cheap.
    const platform::ProcessTable table;
    if (const auto process = table.find(pid)) {
        return utf16_of(process->name);
    }
    return utf16_of(file_name(table.executable_path(pid)));
}

} // namespace quorvel
