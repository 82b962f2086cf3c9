#pragma once

#include <memory>
#include <string>
#include <system_error>

namespace platform {

// An adapter's Energy-Efficient Ethernet as its driver reports it.
struct EeeState {
    bool supported = false; // the adapter can use it at one link speed at least
    bool enabled = false;   // it is configured on
};

// Energy-Efficient Ethernet of network interfaces, asked of their drivers by interface name. An
// interface whose driver has no such feature answers std::errc::operation_not_supported, an
// unknown one std::errc::no_such_device.
class EeeSwitch {
public:
    EeeSwitch() = default;
    virtual ~EeeSwitch() = default;
    EeeSwitch(const EeeSwitch&) = delete;
    EeeSwitch& operator=(const EeeSwitch&) = delete;

    [[nodiscard]] virtual std::error_code read(const std::string& interface, EeeState& state) = 0;
    // The driver applies the change at once: the interface needs no restart.
    [[nodiscard]] virtual std::error_code write(const std::string& interface, bool enabled) = 0;
    // Why this process may not switch it, or empty when it may.
    [[nodiscard]] virtual std::string write_refusal() const = 0;
};

// The drivers of the calling thread's network namespace, through the ethtool requests. Reading
// needs no right; writing needs CAP_NET_ADMIN.
[[nodiscard]] std::unique_ptr<EeeSwitch> make_ethtool_eee_switch();

} // namespace platform
