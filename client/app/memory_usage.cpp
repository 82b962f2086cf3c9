#include "client/app/memory_usage.h"

#include "client/app/log_format.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quorvel {

namespace {

constexpr std::uint64_t kib = 1024;
constexpr std::uint64_t mib = 1024 * kib;
constexpr std::uint64_t gib = 1024 * mib;

std::string printf_text(const char* pattern, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

} // namespace

std::string format_memory_size(std::uint64_t bytes) {
    const auto value = static_cast<float>(bytes);
    if (bytes < kib) {
        return printf_text("%.3f KB", static_cast<double>(value / 1024.0f));
    }
    if (bytes < mib) {
        return printf_text("%.2f KB", static_cast<double>(value / 1024.0f));
    }
    if (bytes < gib) {
        return printf_text("%.2f MB", static_cast<double>(value / 1048576.0f));
    }
    return printf_text("%.2f GB", static_cast<double>(value / 1073741824.0f));
}

std::string format_memory_change(std::uint64_t previous, std::uint64_t current) {
    if (previous == current) {
        return {};
    }
    const char sign = current < previous ? '-' : '+';
    const std::uint64_t change = current < previous ? previous - current : current - previous;
    const auto value = static_cast<float>(change);
    if (change < kib) {
        return printf_text(" (%c%.3f KB)", sign, static_cast<double>(value / 1024.0f));
    }
    if (change < mib) {
        return printf_text(" (%c%.2f KB)", sign, static_cast<double>(value / 1024.0f));
    }
    return printf_text(" (%c%.2f MB)", sign, static_cast<double>(value / 1048576.0f));
}

std::string format_count_change(std::uint64_t previous, std::uint64_t current) {
    if (current > previous) {
        return " (+" + std::to_string(current - previous) + ")";
    }
    if (current < previous) {
        return " (-" + std::to_string(previous - current) + ")";
    }
    return {};
}

std::string memory_usage_report(const MemorySample& previous, const MemorySample& current) {
    auto report = log_format("Memory usage: %5%\n"
                             "  PageFaultCount             : %1%%2%\n"
                             "  PeakWorkingSetSize         : %3%%4%\n"
                             "  WorkingSetSize             : %5%%6%\n"
                             "  QuotaPeakPagedPoolUsage    : %7%%8%\n"
                             "  QuotaPagedPoolUsage        : %9%%10%\n"
                             "  QuotaPeakNonPagedPoolUsage : %11%%12%\n"
                             "  QuotaNonPagedPoolUsage     : %13%%14%\n"
                             "  PagefileUsage              : %15%%16%\n"
                             "  PeakPagefileUsage          : %17%%18%\n");
    report % current.page_fault_count %
        format_count_change(previous.page_fault_count, current.page_fault_count);
    const auto size = [&](std::uint64_t MemorySample::*field) {
        report % format_memory_size(current.*field) % format_memory_change(previous.*field, current.*field);
    };
    size(&MemorySample::peak_working_set);
    size(&MemorySample::working_set);
    size(&MemorySample::quota_peak_paged_pool);
    size(&MemorySample::quota_paged_pool);
    size(&MemorySample::quota_peak_non_paged_pool);
    size(&MemorySample::quota_non_paged_pool);
    size(&MemorySample::page_file_usage);
    size(&MemorySample::peak_page_file_usage);
    try {
        return report.str();
    } catch (...) {
        return {};
    }
}

bool read_memory_sample(MemorySample& sample) {
    // Linux keeps the nearest counterparts in /proc: resident set (working set), its peak,
    // virtual size (committed pages) and its peak; there are no paged pools.
    std::ifstream status("/proc/self/status");
    if (!status) {
        return false;
    }
    MemorySample read;
    std::string line;
    bool any = false;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        if (!(fields >> key >> kilobytes)) {
            continue;
        }
        const std::uint64_t bytes = kilobytes * 1024;
        if (key == "VmHWM:") {
            read.peak_working_set = bytes;
        } else if (key == "VmRSS:") {
            read.working_set = bytes;
            any = true;
        } else if (key == "VmSize:") {
            read.page_file_usage = bytes;
        } else if (key == "VmPeak:") {
            read.peak_page_file_usage = bytes;
        }
    }
    std::ifstream stat("/proc/self/stat");
    std::string stat_line;
    if (std::getline(stat, stat_line)) {
        // Fields after the parenthesised command name: state ppid pgrp session tty tpgid flags
        // minflt cminflt majflt.
        const auto close = stat_line.rfind(')');
        if (close != std::string::npos) {
            std::istringstream rest(stat_line.substr(close + 1));
            std::string skip;
            std::uint64_t minor = 0, cminor = 0, major = 0;
            for (int i = 0; i < 6 && rest >> skip; ++i) {
            }
            if (rest >> minor >> cminor >> major) {
                read.page_fault_count = minor + major;
            }
        }
    }
    if (any) {
        sample = read;
    }
    return any;
}

} // namespace quorvel
