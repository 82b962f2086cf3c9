#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

// What carrying datagrams costs the processes on a path beyond their CPU time: the context
// switches of all their threads, and their system calls while a step runs (counted by perf's
// system-call tracepoint where perf is installed and may trace; otherwise not measured).
namespace capture_bench {

// Voluntary and involuntary context switches of every live thread of the process.
inline std::uint64_t context_switches(std::uint32_t pid) {
    std::uint64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                total += std::stoull(line.substr(line.find(':') + 1));
            }
        }
    }
    return total;
}

inline std::uint64_t context_switches(const std::vector<std::uint32_t>& pids) {
    std::uint64_t total = 0;
    for (const std::uint32_t pid : pids) {
        total += context_switches(pid);
    }
    return total;
}

// System calls the processes make over the next `seconds`, counted in the background; -1 when
// they cannot be counted here.
inline std::future<double> count_system_calls(const std::vector<std::uint32_t>& pids, double seconds) {
    std::ostringstream command;
    command << "perf stat -x, -e raw_syscalls:sys_enter -p ";
    for (std::size_t i = 0; i < pids.size(); ++i) {
        command << (i == 0 ? "" : ",") << pids[i];
    }
    command << " -- sleep " << seconds << " 2>&1";
    return std::async(std::launch::async, [text = command.str()] {
        FILE* output = ::popen(text.c_str(), "r");
        if (output == nullptr) {
            return -1.0;
        }
        std::string lines;
        char buffer[1024];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
            lines.append(buffer, got);
        }
        const int status = ::pclose(output);
        // "COUNT,,raw_syscalls:sys_enter,..." when counted.
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            if (status == 0 && line.find(",raw_syscalls:sys_enter") != std::string::npos && !line.empty() &&
                line[0] >= '0' && line[0] <= '9') {
                return std::stod(line.substr(0, line.find(',')));
            }
        }
        return -1.0;
    });
}

// Packets a netfilter user-space queue of this namespace dropped, for a full queue or socket.
inline std::uint64_t netfilter_queue_drops() {
    std::ifstream queues("/proc/net/netfilter/nfnetlink_queue");
    std::uint64_t drops = 0;
    for (std::string line; std::getline(queues, line);) {
        std::istringstream fields(line);
        std::vector<std::uint64_t> values;
        for (std::uint64_t value = 0; fields >> value;) {
            values.push_back(value);
        }
        // queue, peer, waiting, copy mode, copy range, queue dropped, user dropped, ...
        if (values.size() >= 7) {
            drops += values[5] + values[6];
        }
    }
    return drops;
}

} // namespace capture_bench
