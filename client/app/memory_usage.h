#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The memory counters of the process that the memory monitor reports, in bytes.
struct MemorySample {
    std::uint64_t page_fault_count = 0;
    std::uint64_t peak_working_set = 0;
    std::uint64_t working_set = 0;
    std::uint64_t quota_peak_paged_pool = 0;
    std::uint64_t quota_paged_pool = 0;
    std::uint64_t quota_peak_non_paged_pool = 0;
    std::uint64_t quota_non_paged_pool = 0;
    std::uint64_t page_file_usage = 0;
    std::uint64_t peak_page_file_usage = 0;
};

// "0.500 KB", "2.00 MB", "3.00 GB": the unit that keeps the number readable.
[[nodiscard]] std::string format_memory_size(std::uint64_t bytes);
// " (+1.00 KB)", " (-2.00 MB)"; empty when the value did not change.
[[nodiscard]] std::string format_memory_change(std::uint64_t previous, std::uint64_t current);
// " (+5)", " (-2)"; empty when equal.
[[nodiscard]] std::string format_count_change(std::uint64_t previous, std::uint64_t current);

// The multi-line report comparing a sample with the one before it.
[[nodiscard]] std::string memory_usage_report(const MemorySample& previous, const MemorySample& current);

// The counters of the running process; false when the system does not tell them.
bool read_memory_sample(MemorySample& sample);

} // namespace quorvel
