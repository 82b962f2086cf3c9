#pragma once

#include "platform/network_adapters.h"

#include <string>
#include <vector>

namespace quorvel {

// One physical network adapter of the machine.
struct NetworkAdapterInfo {
    std::u16string device_id;    // the adapter's key: its interface name here
    std::u16string product_name; // the device's product name (its driver's name when unknown)
    std::u16string mac_address;  // "AA:BB:CC:DD:EE:FF"; empty when it has none
    bool operator==(const NetworkAdapterInfo&) const = default;
};

// The adapters backed by a device, in name order. Never raises: an adapter that cannot be read is
// skipped and a list that cannot be read is empty, each after an error line.
[[nodiscard]] std::vector<NetworkAdapterInfo> physical_network_adapters();
[[nodiscard]] std::vector<NetworkAdapterInfo>
physical_network_adapters(const platform::AdapterDirectory& directory);

// Switches an adapter off (disable true) or on. Raises std::runtime_error "Cannot execute method:
// 0x<code>" with the system's error number when it cannot.
void set_network_adapter_enabled(const std::u16string& device_id, bool disable);

} // namespace quorvel
