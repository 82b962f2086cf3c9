#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

// The process's resident memory as the kernel counts it: what a measured step really touched,
// whichever allocator (malloc, realloc, operator new) it went through.
namespace bench_memory {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), 0 when it cannot be read.
inline std::uint64_t status_bytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            std::istringstream value(line.substr(field.size() + 1));
            std::uint64_t kib = 0;
            value >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

// Sets the peak (VmHWM) back to the current resident size, so that the next reading of the peak
// belongs to the step measured after it. False where the kernel does not allow it.
inline bool reset_peak() {
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    return static_cast<bool>(clear_refs);
}

inline std::uint64_t resident() {
    return status_bytes("VmRSS");
}
inline std::uint64_t peak() {
    return status_bytes("VmHWM");
}

} // namespace bench_memory
