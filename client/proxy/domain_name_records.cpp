#include "client/proxy/domain_name_records.h"

namespace quorvel::domain_name_server {

bool SniffedRecord::contains(const boost::asio::ip::address_v4& address) const {
    const std::shared_lock lock(ipv4_lock);
    return ipv4.contains(address);
}

bool SniffedRecord::contains(const boost::asio::ip::address_v6& address) const {
    const std::shared_lock lock(ipv6_lock);
    return ipv6.contains(address);
}

bool SniffedRecord::contains(const boost::asio::ip::address& address) const {
    return address.is_v4() ? contains(address.to_v4()) : contains(address.to_v6());
}

void SniffedRecord::add(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        const std::unique_lock lock(ipv4_lock);
        ipv4.insert(address.to_v4());
    } else {
        const std::unique_lock lock(ipv6_lock);
        ipv6.insert(address.to_v6());
    }
}

std::optional<std::uint32_t> SimpleRecord::address() const {
    const std::lock_guard lock(mutex);
    if (!resolved) {
        return std::nullopt;
    }
    return ipv4;
}

std::optional<SimpleRecord::Time> SimpleRecord::fresh_until(Time now) const {
    const std::lock_guard lock(mutex);
    if (!resolved || now >= expiry) {
        return std::nullopt;
    }
    return expiry;
}

void SimpleRecord::set_resolved(std::uint32_t address_network_order, Time expiry_time) {
    const std::lock_guard lock(mutex);
    ipv4 = address_network_order;
    expiry = expiry_time;
    resolved = true;
}

} // namespace quorvel::domain_name_server
