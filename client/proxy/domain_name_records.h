#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_set>
#include <utility>

namespace quorvel::domain_name_server {

// The addresses sniffed from DNS answers for one domain template, shared by everybody who asked
// for that template. Addresses are only ever added. Each family has its own reader-writer lock,
// so the capture threads' lookups rarely wait for the sniffer.
class SniffedRecord {
public:
    [[nodiscard]] bool contains(const boost::asio::ip::address_v4& address) const;
    // Address and scope id.
    [[nodiscard]] bool contains(const boost::asio::ip::address_v6& address) const;
    [[nodiscard]] bool contains(const boost::asio::ip::address& address) const;

    void add(const boost::asio::ip::address& address);

private:
    mutable std::shared_mutex ipv4_lock;
    std::unordered_set<boost::asio::ip::address_v4> ipv4;
    mutable std::shared_mutex ipv6_lock;
    std::unordered_set<boost::asio::ip::address_v6> ipv6;
};

// A name the resolver thread keeps resolved. Held by its user; the resolver holds it weakly and
// forgets it once the user lets go.
class SimpleRecord {
public:
    // System wall-clock time in 100-nanosecond units.
    using Time = std::int64_t;

    explicit SimpleRecord(std::string name) : domain(std::move(name)) {}

    [[nodiscard]] const std::string& name() const noexcept { return domain; }

    // The IPv4 address in network byte order once resolved.
    [[nodiscard]] std::optional<std::uint32_t> address() const;

    // For the resolver: whether it needs resolving at `now`, else when it will.
    [[nodiscard]] std::optional<Time> fresh_until(Time now) const;
    void set_resolved(std::uint32_t address_network_order, Time expiry);

private:
    mutable std::mutex mutex;
    std::uint32_t ipv4 = 0;
    Time expiry = 0;
    bool resolved = false;
    const std::string domain;
};

} // namespace quorvel::domain_name_server
