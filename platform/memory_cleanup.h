#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// Physical memory as the kernel reports it (/proc/meminfo), in bytes.
struct MemoryStatus {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};

// Nothing when the report cannot be read or lacks either figure.
[[nodiscard]] std::optional<MemoryStatus>
read_memory_status(const std::filesystem::path& proc_root = "/proc");
// The resident size of one process (/proc/PID/statm), in bytes; nothing when it cannot be read.
[[nodiscard]] std::optional<std::uint64_t> resident_bytes(const std::filesystem::path& proc_root,
                                                          std::uint32_t pid);

// What the RAM cleanup asks of the kernel. Each call answers 0 or the error number.
class MemoryCleanup {
public:
    MemoryCleanup() = default;
    virtual ~MemoryCleanup() = default;
    MemoryCleanup(const MemoryCleanup&) = delete;
    MemoryCleanup& operator=(const MemoryCleanup&) = delete;

    // Whether the kernel can page out another process's memory on request.
    [[nodiscard]] virtual bool can_page_out() const = 0;
    // Asks the kernel to page out every mapping of the process.
    virtual int page_out(std::uint32_t pid) = 0;
    // Writes the value to vm/drop_caches: 1 the page cache, 2 the reclaimable kernel objects.
    virtual int drop_caches(int what) = 0;
    // Writes dirty pages back, so that more of the caches can be dropped.
    virtual void sync() = 0;
    // Writes vm/compact_memory: the kernel merges free pages into larger blocks.
    virtual int compact_memory() = 0;
};

[[nodiscard]] std::shared_ptr<MemoryCleanup> system_memory_cleanup();

} // namespace platform
