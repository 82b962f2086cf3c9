#include "client/pcboost/energy_efficient_ethernet.h"

#include "client/app/log_format.h"
#include "client/app/network_adapters.h"
#include "platform/energy_efficient_ethernet.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace quorvel {
namespace {

constexpr std::array<std::string_view, 7> virtual_markers{"Virtual", "VPN",       "Hyper-V", "Loopback",
                                                          "Tunnel",  "Bluetooth", "TAP"};

std::string utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

// A driver without the feature is no fault of the adapter: there is just nothing to switch.
bool lacks_feature(const std::error_code& error) {
    return error == std::errc::operation_not_supported;
}

void log_adapter_error(const std::string& name, const std::error_code& error) {
    if (logging_enabled()) {
        log_error("[EEE] Cannot process network adapter: " + name + ": " + error.message());
    }
}

} // namespace

bool is_eee_supported() {
    return is_eee_supported(platform::AdapterDirectory(), *platform::make_ethtool_eee_switch());
}

bool is_eee_supported(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee) {
    std::string error;
    const auto names = adapters.physical_names(error);
    if (!names) {
        throw std::runtime_error("Cannot list the network adapters: " + error);
    }
    std::string unanswered;
    for (const auto& name : *names) {
        platform::EeeState state;
        const auto failure = eee.read(name, state);
        if (!failure && state.supported) {
            if (logging_enabled()) {
                log_debug_fmt(log_format("[EEE] Supported at least by %1%") % name);
            }
            return true;
        }
        if (failure && !lacks_feature(failure) && unanswered.empty()) {
            unanswered = name + ": " + failure.message();
        }
    }
    if (!unanswered.empty()) {
        throw std::runtime_error("Cannot read Energy-Efficient Ethernet of network adapter " + unanswered);
    }
    log_debug("[EEE] Not supported by any adapter");
    return false;
}

bool is_eee_enabled() {
    return is_eee_enabled(platform::AdapterDirectory(), *platform::make_ethtool_eee_switch());
}

bool is_eee_enabled(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee) {
    for (const auto& adapter : physical_network_adapters(adapters)) {
        const auto name = utf8(adapter.device_id);
        const auto product = utf8(adapter.product_name);
        if (is_virtual_adapter(utf8(adapter.mac_address), product)) {
            continue;
        }
        if (logging_enabled()) {
            log_debug("[EEE] Found physical network adapter: DeviceID: " + name +
                      " | ProductName: " + product);
        }
        platform::EeeState state;
        if (const auto failure = eee.read(name, state)) {
            if (!lacks_feature(failure)) {
                log_adapter_error(name, failure);
            }
            continue;
        }
        if (state.supported && state.enabled) {
            if (logging_enabled()) {
                log_debug("[EEE] Enabled at least for \"" + product + "\"");
            }
            return true;
        }
    }
    return false;
}

bool set_eee_enabled(const platform::AdapterDirectory& adapters, platform::EeeSwitch& eee, bool enabled) {
    const auto listed = physical_network_adapters(adapters);
    if (listed.empty()) {
        return false;
    }
    for (const auto& adapter : listed) {
        const auto name = utf8(adapter.device_id);
        // The state query leaves virtual adapters out, so the switch leaves them as they are.
        if (is_virtual_adapter(utf8(adapter.mac_address), utf8(adapter.product_name))) {
            continue;
        }
        if (const auto failure = eee.write(name, enabled)) {
            if (!lacks_feature(failure)) {
                log_adapter_error(name, failure);
            }
            continue;
        }
        if (logging_enabled()) {
            log_debug("[EEE] Switched network adapter " + name + (enabled ? " on" : " off") +
                      "; its driver applies it without a restart");
        }
    }
    return true;
}

bool is_virtual_adapter(std::string_view hardware_address, std::string_view product_name) {
    if (hardware_address.empty()) {
        return true;
    }
    for (const auto marker : virtual_markers) {
        if (product_name.find(marker) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string eee_switch_unavailable_reason(const platform::EeeSwitch& eee) {
    return eee.write_refusal();
}

} // namespace quorvel
