#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Interface flag bits as the interface list reports them.
inline constexpr unsigned interface_up = 1;
inline constexpr unsigned interface_running = 2;
inline constexpr unsigned interface_broadcast = 4;
inline constexpr unsigned interface_loopback = 8;
inline constexpr unsigned interface_point_to_point = 16;
inline constexpr unsigned interface_multicast = 32;

struct ListedAddress {
    // IPv6 link-local addresses carry the interface index as their scope.
    boost::asio::ip::address address;
    // Without a limited lifetime (configured, not leased from a router's announcement).
    bool permanent = true;
    bool operator==(const ListedAddress&) const = default;
};

// One interface of the system, in the kernel's order.
struct ListedInterface {
    int index = 0;
    // The kernel's name; on this system also the human-readable one.
    std::string name;
    std::string human_name;
    // "02:00:00:00:00:01" (upper case); empty for a link without one.
    std::string hardware_address;
    unsigned flags = 0;
    std::vector<ListedAddress> addresses;
};

// The system's network interfaces and their addresses.
class NetworkInterfaceList {
public:
    virtual ~NetworkInterfaceList() = default;
    // Empty when the system cannot be asked.
    [[nodiscard]] virtual std::vector<ListedInterface> interfaces() const = 0;
    // The temporary (privacy) IPv6 addresses of every interface; nothing, with the reason in
    // `error`, when they cannot be read.
    [[nodiscard]] virtual std::optional<std::vector<boost::asio::ip::address_v6>>
    temporary_ipv6(std::string& error) const = 0;
};

// Asks the kernel over rtnetlink (a link and an address dump per call).
[[nodiscard]] std::shared_ptr<NetworkInterfaceList> system_network_interface_list();

} // namespace platform
