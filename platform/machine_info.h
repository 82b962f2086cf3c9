#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The 12-character vendor text of the hypervisor the processor runs under ("KVMKVMKVM", "Microsoft Hv",
// "VMwareVMware", ...); empty on bare metal and on processors without identification leaves.
[[nodiscard]] std::string hypervisor_vendor();

// The computer's model and manufacturer as its firmware names them (DMI); empty where the
// firmware table is not readable.
struct MachineIdentity {
    std::string model;
    std::string manufacturer;
};
[[nodiscard]] MachineIdentity machine_identity(const std::filesystem::path& dmi_root = "/sys/class/dmi/id");

// The version of a shared library as its file name carries it ("libquorvel.so.0.1.0" gives 0, 1, 0, 0;
// missing parts are 0), after following symbolic links: the only version a file carries here.
// Nothing when the name carries none or the file does not exist.
[[nodiscard]] std::optional<std::array<unsigned, 4>>
shared_library_version(const std::filesystem::path& file);

} // namespace platform
