#include "testing/stuck_process_report.h"

#include "platform/command_runner.h"
#include "platform/file_io.h"
#include "platform/processes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace testing_support {
namespace {

std::string read_text(const std::string& path) {
    std::string text;
    (void)platform::read_whole_file(path, text);
    return text;
}

// Ids in ascending order, so that a report reads from the group's first process on.
template <typename Id>
std::vector<Id> ascending(std::vector<Id> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The fields of "/proc/PID/stat" after the command's name, which may hold blanks and parentheses.
std::vector<std::string> stat_fields(const std::string& stat) {
    std::vector<std::string> fields;
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return fields;
    }
    std::istringstream rest(stat.substr(close + 1));
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

std::string one_line(std::string text, char separator) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) {
        text.pop_back();
    }
    std::replace(text.begin(), text.end(), '\n', separator);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// The kernel's stack lines without their addresses ("[<0>] futex_wait_queue+0x60/0x90").
std::string kernel_stack(const std::string& task) {
    std::istringstream lines(read_text(task + "/stack"));
    std::string calls;
    for (std::string line; std::getline(lines, line);) {
        const auto call = line.find("] ");
        const auto offset = line.find('+');
        if (call == std::string::npos) {
            continue;
        }
        calls += (calls.empty() ? "" : " < ") +
                 line.substr(call + 2, offset == std::string::npos ? std::string::npos : offset - call - 2);
    }
    return calls;
}

constexpr const char* debugger = "/usr/bin/gdb";
// A frame's line is cut here: the template arguments of a C++ frame run to thousands of characters.
constexpr std::size_t frame_width = 200;

// Each thread's frames as gdb prints them, or nothing without gdb.
std::string program_stacks(pid_t process) {
    if (::access(debugger, X_OK) != 0) {
        return {};
    }
    const auto outcome =
        platform::run_program({debugger, "--batch", "--nx", "-iex", "set debuginfod enabled off", "-p",
                               std::to_string(process), "-ex", "thread apply all bt"},
                              program_stacks_limit);
    std::istringstream lines(outcome.output);
    std::string stacks;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Thread ") || line.starts_with("#")) {
            stacks += "  " + line.substr(0, frame_width) + "\n";
        }
    }
    if (stacks.empty() && !outcome.ok()) {
        stacks = "  no stacks from gdb: " + outcome.failure.substr(0, frame_width) + "\n";
    }
    return stacks;
}

} // namespace

std::string stuck_process_report(pid_t group, ProgramStacks stacks) {
    std::string report;
    for (const std::uint32_t process :
         ascending(platform::ProcessTable().ids().value_or(std::vector<std::uint32_t>{}))) {
        const std::string root = "/proc/" + std::to_string(process);
        const auto fields = stat_fields(read_text(root + "/stat"));
        // After the name: state, parent, process group.
        if (fields.size() < 3 || fields[2] != std::to_string(group)) {
            continue;
        }
        report += "process " + std::to_string(process) + " (" + fields[0] +
                  "): " + one_line(read_text(root + "/cmdline"), ' ') + "\n";
        std::vector<std::uint32_t> threads;
        (void)platform::for_each_process_thread(process, [&threads](std::uint32_t thread) {
            threads.push_back(thread);
            return 0;
        });
        for (const std::uint32_t thread : ascending(std::move(threads))) {
            const std::string task = root + "/task/" + std::to_string(thread);
            const auto thread_fields = stat_fields(read_text(task + "/stat"));
            const std::string stack = kernel_stack(task);
            report += "  thread " + std::to_string(thread) + " " + one_line(read_text(task + "/comm"), ' ') +
                      " (" + (thread_fields.empty() ? "?" : thread_fields[0]) + ") in " +
                      one_line(read_text(task + "/wchan"), ' ') + (stack.empty() ? "" : ": " + stack) + "\n";
        }
    }
    if (!report.empty() && stacks == ProgramStacks::included) {
        report += program_stacks(group);
    }
    return report;
}

} // namespace testing_support
