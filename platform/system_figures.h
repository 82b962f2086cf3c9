#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The hardware figures of the system monitor, read from the kernel's files; tests point each at
// trees of their own. None of them keeps state.

// The processor's model name ("model name" of /proc/cpuinfo, trimmed); empty when not given.
[[nodiscard]] std::string cpu_model_name(const std::filesystem::path& proc_root = "/proc");

// Jiffies of all processors since boot (/proc/stat): busy ones and all of them.
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t total = 0;
};
[[nodiscard]] std::optional<CpuTimes> cpu_times(const std::filesystem::path& proc_root = "/proc");
// The share of the time between two readings the processors were busy, 0 to 100; nothing when no
// time passed.
[[nodiscard]] std::optional<int> cpu_usage_percent(const CpuTimes& before, const CpuTimes& after);

// The processors' mean current clock (cpufreq) in MHz; nothing where the kernel does not scale
// the clock (many virtual machines).
[[nodiscard]] std::optional<int> cpu_frequency_mhz(const std::filesystem::path& sys_root = "/sys");

// One graphics adapter of the DRM subsystem.
struct GraphicsAdapter {
    std::uint32_t id = 0;     // N of /sys/class/drm/cardN
    std::uint32_t vendor = 0; // PCI vendor number; 0 for an adapter not on PCI
    std::string name;         // "<vendor> <device>" of the PCI id list; "GPU" when it has no entry
};
// In card order. The PCI id list is the first of `pci_id_lists` that can be read.
[[nodiscard]] std::vector<GraphicsAdapter>
graphics_adapters(const std::filesystem::path& sys_root = "/sys",
                  const std::vector<std::filesystem::path>& pci_id_lists = {"/usr/share/misc/pci.ids",
                                                                            "/usr/share/hwdata/pci.ids"});

// "<manufacturer> <part number>" of the first fitted memory module, as the firmware's table
// (SMBIOS type 17, readable by the administrator only) gives them; nothing when unreadable.
[[nodiscard]] std::optional<std::string> memory_module_name(const std::filesystem::path& sys_root = "/sys");

} // namespace platform
