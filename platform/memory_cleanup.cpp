#include "platform/memory_cleanup.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

#ifndef MADV_PAGEOUT
constexpr int MADV_PAGEOUT = 21;
#endif

int write_vm_setting(const char* name, const char* value) {
    const std::string path = std::string("/proc/sys/vm/") + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno;
    }
    const std::size_t length = std::char_traits<char>::length(value);
    const int error = ::write(fd, value, length) == static_cast<ssize_t>(length) ? 0 : errno;
    ::close(fd);
    return error;
}

class LinuxMemoryCleanup final : public MemoryCleanup {
public:
    [[nodiscard]] bool can_page_out() const override {
        // A call without a process: EBADF when the kernel knows the call, ENOSYS when not.
        return ::syscall(SYS_process_madvise, -1, nullptr, 0, MADV_PAGEOUT, 0) != 0 && errno != ENOSYS;
    }

    int page_out(std::uint32_t pid) override {
        const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
        if (pidfd < 0) {
            return errno;
        }
        std::vector<iovec> ranges;
        std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
        std::string line;
        while (std::getline(maps, line)) {
            unsigned long long start = 0;
            unsigned long long end = 0;
            char dash = 0;
            std::istringstream fields(line);
            if (fields >> std::hex >> start >> dash >> end && dash == '-' && end > start &&
                line.find("[vsyscall]") == std::string::npos) {
                ranges.push_back(
                    iovec{reinterpret_cast<void*>(start), static_cast<std::size_t>(end - start)});
            }
        }
        int error = ranges.empty() ? ESRCH : 0;
        constexpr std::size_t batch = 1024; // the kernel's limit of ranges per call
        for (std::size_t first = 0; first < ranges.size() && error == 0; first += batch) {
            const std::size_t count = std::min(batch, ranges.size() - first);
            if (::syscall(SYS_process_madvise, pidfd, ranges.data() + first, count, MADV_PAGEOUT, 0) < 0) {
                error = errno;
            }
        }
        ::close(pidfd);
        return error;
    }

    int drop_caches(int what) override { return write_vm_setting("drop_caches", what == 1 ? "1" : "2"); }
    void sync() override { ::sync(); }
    int compact_memory() override { return write_vm_setting("compact_memory", "1"); }
};

} // namespace

std::optional<MemoryStatus> read_memory_status(const std::filesystem::path& proc_root) {
    std::ifstream file(proc_root / "meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    std::optional<std::uint64_t> total;
    std::optional<std::uint64_t> available;
    while (file >> key >> kilobytes) {
        std::getline(file, unit);
        if (key == "MemTotal:") {
            total = kilobytes * 1024;
        } else if (key == "MemAvailable:") {
            available = kilobytes * 1024;
        }
    }
    if (!total || !available || *total == 0) {
        return std::nullopt;
    }
    return MemoryStatus{*total, *available};
}

std::optional<std::uint64_t> resident_bytes(const std::filesystem::path& proc_root, std::uint32_t pid) {
    std::ifstream file(proc_root / std::to_string(pid) / "statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    if (!(file >> size >> resident)) {
        return std::nullopt;
    }
    static const auto page_size = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return resident * page_size;
}

std::shared_ptr<MemoryCleanup> system_memory_cleanup() {
    return std::make_shared<LinuxMemoryCleanup>();
}

} // namespace platform
