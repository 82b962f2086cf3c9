#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A network interface backed by a device (a card, a USB adapter, a wireless chip), as opposed
// to the virtual ones (loopback, bridges, tunnels, veth pairs).
struct PhysicalAdapter {
    std::string name;        // the interface name: its key here
    std::string product;     // the device's product name, or its driver's name when none is known
    std::string mac_address; // "AA:BB:CC:DD:EE:FF"; empty when it has none
    bool operator==(const PhysicalAdapter&) const = default;
};

// Reads adapters from the kernel's network class directory and the device manager's database;
// tests point it at trees of their own.
class AdapterDirectory {
public:
    explicit AdapterDirectory(std::filesystem::path net_class = "/sys/class/net",
                              std::filesystem::path device_database = "/run/udev/data");

    // The names of the physical interfaces, sorted; nothing, with the reason in `error`, when the
    // directory cannot be read.
    [[nodiscard]] std::optional<std::vector<std::string>> physical_names(std::string& error) const;
    // One adapter; nothing, with the reason in `error`, when it cannot be read (it went away).
    [[nodiscard]] std::optional<PhysicalAdapter> read(const std::string& name, std::string& error) const;

private:
    std::filesystem::path net_class;
    std::filesystem::path device_database;
};

// Switches an interface off (down) or on (up). 0 or the error number (ENODEV for an unknown
// interface, EPERM without the right to).
int set_interface_up(const std::string& name, bool up) noexcept;

} // namespace platform
