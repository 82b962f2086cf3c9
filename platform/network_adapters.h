#pragma once

#include <filesystem>
#include <functional>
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

// A link of this program's own network namespace, as the kernel lists it over rtnetlink.
struct NamespaceLink {
    int index = 0;
    std::string name;
    // "AA:BB:CC:DD:EE:FF"; empty for a link without one.
    std::string hardware_address;
};

// The links of the calling thread's network namespace; empty when the kernel cannot be asked.
using NamespaceLinks = std::function<std::vector<NamespaceLink>()>;
[[nodiscard]] std::vector<NamespaceLink> own_namespace_links();

// Reads adapters from the links of this program's own network namespace, with what only the
// kernel's network class directory and the device manager's database tell of them (whether a
// device stands behind a link, its product). That directory shows the devices of the namespace
// that mounted it, which need not be ours: a device there counts only when its index is the one
// our namespace gives the link of that name. Tests point it at trees and links of their own.
class AdapterDirectory {
public:
    explicit AdapterDirectory(std::filesystem::path net_class = "/sys/class/net",
                              std::filesystem::path device_database = "/run/udev/data",
                              NamespaceLinks links = own_namespace_links);

    // The names of the physical interfaces, sorted; nothing, with the reason in `error`, when the
    // directory cannot be read.
    [[nodiscard]] std::optional<std::vector<std::string>> physical_names(std::string& error) const;
    // One adapter; nothing, with the reason in `error`, when it cannot be read (it went away, or
    // it is no device of our namespace).
    [[nodiscard]] std::optional<PhysicalAdapter> read(const std::string& name, std::string& error) const;
    // The same for a link whose index the caller already had from the kernel.
    [[nodiscard]] std::optional<PhysicalAdapter> read(const NamespaceLink& link, std::string& error) const;

private:
    // Whether the directory's entry of that name is the namespace's link, by its index.
    [[nodiscard]] bool shows(const NamespaceLink& link) const;

    std::filesystem::path net_class;
    std::filesystem::path device_database;
    NamespaceLinks links;
};

// Switches an interface off (down) or on (up). 0 or the error number (ENODEV for an unknown
// interface, EPERM without the right to).
int set_interface_up(const std::string& name, bool up) noexcept;

} // namespace platform
