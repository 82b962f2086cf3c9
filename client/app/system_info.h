#pragma once

#include "platform/wmi.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Questions about the machine and its files. No state; any thread.

// "major.minor.build.revision" of a file; empty when the file carries no version. Here a shared
// library's versioned file name is the only version a file carries ("libquorvel.so.0.1.0").
[[nodiscard]] std::string file_version(std::u16string_view path);
// The product name a file carries; executables here carry none, so it is always empty.
[[nodiscard]] QString file_product_name(std::u16string_view path);
// The drive letter of the system folder; 0 here, where paths have no drive letters.
[[nodiscard]] char16_t system_drive_letter();
// The names of the security products the system reports. There is no security centre here:
// they raise the WMI connection error, as on a system without one.
[[nodiscard]] QString antivirus_product_name();
[[nodiscard]] QString firewall_product_name();
[[nodiscard]] QString antivirus_product_name(const platform::wmi::Connector& connector);
[[nodiscard]] QString firewall_product_name(const platform::wmi::Connector& connector);
[[nodiscard]] bool is_64bit_os();

// Results of is_virtual_machine: no test positive, the processor names a hypervisor, the model
// names VirtualBox, the manufacturer and model name a Microsoft virtual machine or VMware.
enum VirtualMachineTest : std::uint32_t {
    vm_none = 0,
    vm_hypervisor_signature = 2,
    vm_virtualbox_model = 3,
    vm_vendor = 4,
};
[[nodiscard]] std::uint32_t is_virtual_machine();
// The tests on given facts: the hypervisor's vendor text, the firmware's model and manufacturer.
[[nodiscard]] std::uint32_t virtual_machine_test(std::string_view hypervisor_vendor, std::string_view model,
                                                 std::string_view manufacturer);

} // namespace quorvel
