#include "client/apps/server_records.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <stdexcept>

namespace quorvel {

BridgeServer::BridgeServer(const InitialData::BridgeServerEntry& entry)
    : id(static_cast<std::int32_t>(entry.id))
    , tcp_port(entry.tcp_port)
    , udp_port(entry.udp_port)
    , name(entry.name)
    , country_code(entry.country_code)
    , continent(entry.continent) {
    if (entry.ipv4.family == InitialData::BridgeServerEntry::ipv4_family) {
        addresses.emplace_back(boost::asio::ip::address_v4(entry.ipv4.address));
    }
    if (entry.ipv6.family == InitialData::BridgeServerEntry::ipv6_family) {
        addresses.emplace_back(boost::asio::ip::address_v6(entry.ipv6.address));
    }
    if (addresses.empty()) {
        throw std::invalid_argument("No valid IP address assigned");
    }
}

FinalServer::FinalServer(const InitialData::FinalServerEntry& entry)
    : id(static_cast<std::int32_t>(entry.id))
    , name(entry.name)
    , alias(entry.alias)
    , group_alias(entry.group_alias)
    , country_code(entry.country_code)
    , continent(entry.continent)
    , can_proxify_ipv6(entry.can_proxify_ipv6) {
}

} // namespace quorvel
