#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The graphics clock of the system monitor, from the files the DRM drivers keep in sysfs; tests
// point each at trees of their own. None of them keeps state or logs: a file that is missing or
// cannot be read is an answer like any other, taken again at the next sample.

// The current graphics clock in MHz of the adapter /sys/class/drm/cardN, as its driver names it:
// i915 "gt_act_freq_mhz" in the card's folder, xe "act_freq" of its first GT
// (device/tile0/gt0/freq0), amdgpu the level marked "*" in device/pp_dpm_sclk or else
// "freq1_input" (Hz) of its hwmon. Nothing where no such file can be read. An adapter its driver
// has put to sleep (runtime power management) reads 0 without its files being read, as reading
// them would wake it.
[[nodiscard]] std::optional<int> gpu_clock_mhz(std::uint32_t card,
                                               const std::filesystem::path& sys_root = "/sys");

// The PCI address ("0000:03:00.0") of the adapter a process draws on: of the adapters its DRM
// clients are on ("drm-pdev" in /proc/PID/fdinfo), the one whose engines its clients kept busiest
// (each client once, however many descriptors share it). Nothing for a process without DRM
// clients on PCI.
[[nodiscard]] std::optional<std::string>
drawing_adapter_address(std::uint32_t pid, const std::filesystem::path& proc_root = "/proc");

// The PCI address of the adapter cardN (PCI_SLOT_NAME of its device's uevent).
[[nodiscard]] std::optional<std::string> adapter_address(std::uint32_t card,
                                                         const std::filesystem::path& sys_root = "/sys");

// The clock to show among `cards` (in the monitor's order): that of the adapter process `pid`
// draws on where it is one of them (nothing when its driver names none: another adapter's clock
// would not be the game's), else the first that names its clock. Nothing where none does.
[[nodiscard]] std::optional<int> shown_gpu_clock_mhz(const std::vector<std::uint32_t>& cards,
                                                     std::uint32_t pid,
                                                     const std::filesystem::path& proc_root = "/proc",
                                                     const std::filesystem::path& sys_root = "/sys");

} // namespace platform
