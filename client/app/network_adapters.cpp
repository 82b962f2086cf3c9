#include "client/app/network_adapters.h"

#include "client/app/log.h"
#include "client/app/wmi_client.h"

#include <QString>

#include <stdexcept>

namespace quorvel {
namespace {

std::u16string to_u16(const std::string& text) {
    return QString::fromStdString(text).toStdU16String();
}

} // namespace

std::vector<NetworkAdapterInfo> physical_network_adapters() {
    return physical_network_adapters(platform::AdapterDirectory());
}

std::vector<NetworkAdapterInfo> physical_network_adapters(const platform::AdapterDirectory& directory) {
    std::vector<NetworkAdapterInfo> adapters;
    try {
        std::string error;
        const auto names = directory.physical_names(error);
        if (!names) {
            log_error("Cannot list the network adapters: " + error);
            return adapters;
        }
        for (const auto& name : *names) {
            const auto adapter = directory.read(name, error);
            if (!adapter) {
                log_error("Cannot process network adapter: " + error);
                continue;
            }
            adapters.push_back(
                {to_u16(adapter->name), to_u16(adapter->product), to_u16(adapter->mac_address)});
        }
    } catch (const std::exception& error) {
        log_error(std::string("Cannot list the network adapters: ") + error.what());
    }
    return adapters;
}

void set_network_adapter_enabled(const std::u16string& device_id, bool disable) {
    const auto name = QString::fromStdU16String(device_id).toStdString();
    if (const int error = platform::set_interface_up(name, !disable); error != 0) {
        throw std::runtime_error("Cannot execute method: " + wmi_hex_code(error));
    }
}

} // namespace quorvel
