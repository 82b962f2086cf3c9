#pragma once

#include "platform/network_interface_list.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An interface list the test writes; over a base list it answers the base's interfaces and adds
// its own temporary addresses, which a test network cannot make the kernel create.
class FakeNetworkInterfaceList : public NetworkInterfaceList {
public:
    FakeNetworkInterfaceList() = default;
    explicit FakeNetworkInterfaceList(std::shared_ptr<NetworkInterfaceList> base) : base(std::move(base)) {}

    [[nodiscard]] std::vector<ListedInterface> interfaces() const override {
        return base ? base->interfaces() : listed;
    }
    [[nodiscard]] std::optional<std::vector<boost::asio::ip::address_v6>>
    temporary_ipv6(std::string& error) const override {
        if (!temporary_failure.empty()) {
            error = temporary_failure;
            return std::nullopt;
        }
        std::vector<boost::asio::ip::address_v6> all = temporary;
        if (base) {
            auto from_base = base->temporary_ipv6(error);
            if (!from_base) {
                return std::nullopt;
            }
            all.insert(all.end(), from_base->begin(), from_base->end());
        }
        return all;
    }

    std::shared_ptr<NetworkInterfaceList> base;
    std::vector<ListedInterface> listed;
    std::vector<boost::asio::ip::address_v6> temporary;
    // Non-empty: reading the temporary addresses fails with this.
    std::string temporary_failure;
};

} // namespace platform
