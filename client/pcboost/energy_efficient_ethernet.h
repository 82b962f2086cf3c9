#pragma once

#include <string>
#include <string_view>

namespace platform {
class AdapterDirectory;
class EeeSwitch;
} // namespace platform

namespace quorvel {

// Energy-Efficient Ethernet of the machine's network adapters, switched off by the PC boost for
// lower latency. The queries' first overload reads this machine's adapters and drivers; the
// others work on the ones given (the program switches through the capture helper's switch).
// Adapters whose driver has no such feature are left out silently.

// Whether at least one adapter offers it. Raises std::runtime_error when the adapters cannot be
// listed, or when none offers it and one could not be asked.
[[nodiscard]] bool is_eee_supported();
[[nodiscard]] bool is_eee_supported(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee);

// Whether it is on for at least one physical adapter that is not virtual. Never raises: an
// adapter that cannot be asked is logged and skipped.
[[nodiscard]] bool is_eee_enabled();
[[nodiscard]] bool is_eee_enabled(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee);

// Switches it on every physical adapter that is not virtual; the drivers apply it at once, so no
// adapter is restarted. False only when there is no physical adapter at all; an adapter that
// refuses is logged and skipped.
bool set_eee_enabled(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee, bool enabled);

// An adapter without a hardware address, or one whose product name holds "Virtual", "VPN",
// "Hyper-V", "Loopback", "Tunnel", "Bluetooth" or "TAP" (exact case).
[[nodiscard]] bool is_virtual_adapter(std::string_view hardware_address, std::string_view product_name);

// Why it cannot be switched through `eee` (the switch is then unavailable), or empty when it can.
[[nodiscard]] std::string eee_switch_unavailable_reason(const platform::EeeSwitch& eee);

} // namespace quorvel
