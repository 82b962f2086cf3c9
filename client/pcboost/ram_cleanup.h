#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace platform {
class MemoryCleanup;
}

namespace quorvel {

// The memory cleanup of the RAM optimizer: pages out the memory of every process that is not
// protected, then drops the system's caches and compacts free memory, and measures what all
// processes keep resident.
class RamCleanup {
public:
    // Raises (true) or drops (false) a privilege for the calling thread; true when done.
    using PrivilegeSwitch = std::function<bool(std::string_view privilege, bool enable)>;

    static constexpr std::string_view quota_privilege = "SeIncreaseQuotaPrivilege";
    static constexpr std::string_view profiling_privilege = "SeProfileSingleProcessPrivilege";

    // This machine's kernel, process table and privileges.
    RamCleanup();
    RamCleanup(std::shared_ptr<platform::MemoryCleanup> memory, std::filesystem::path proc_root,
               PrivilegeSwitch privileges);

    [[nodiscard]] bool available() const noexcept { return is_available; }
    // Why not, when not: the capability whose privilege the check could not raise
    // ("CAP_SYS_RESOURCE"), or empty when the system offers no way to page out another process's
    // memory at all.
    [[nodiscard]] const std::string& missingCapability() const noexcept { return missing_capability; }
    // Raises or drops the privileges the steps need, for the calling thread.
    void setPrivileges(bool enable) const;

    // True when at least one process was paged out. Processes are skipped when their executable's
    // file name is built in as protected, for the idle and init processes and this one, and
    // when their executable's full path is among `exception_paths`. Stops, false, as soon as
    // `stop` is set.
    bool trimProcessWorkingSets(const std::unordered_set<std::string>& exception_paths,
                                const std::atomic<bool>* stop);
    bool trimSystemFileCache();
    bool flushMemoryLists();
    bool combineMemoryPages();
    // What every readable process keeps resident.
    [[nodiscard]] std::uint64_t totalWorkingSetBytes() const;

private:
    void loadWhitelist();
    bool report(int error) const;

    std::shared_ptr<platform::MemoryCleanup> memory;
    std::filesystem::path root;
    PrivilegeSwitch privileges;
    bool is_available = false;
    std::string missing_capability;
    std::unordered_set<std::string> whitelist;
};

} // namespace quorvel
