/*
 * Builds the client's bridge and final server records from the entries of the initial data. A
 * final server is a plain copy of fields, while a bridge also turns raw address bytes into Boost
 * addresses and refuses an entry that yields none.
 */
#include "client/apps/server_records.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <cstring>
#include <stdexcept>

namespace quorvel {

BridgeServer::BridgeServer(const InitialData::BridgeServerEntry& entry)
    : id(static_cast<std::int32_t>(entry.id))
    , tcp_port(entry.tcp_port)
    , udp_port(entry.udp_port)
    , name(entry.name)
    , country_code(entry.country_code)
    , continent(entry.continent) {
    if (entry.ipv4.version == 4) {
        std::uint32_t host_order = 0;
        // The bytes are taken as they lie in memory, so the entry has to hold the address in host
        // byte order, as address_v4 expects of an integer.
        std::memcpy(&host_order, entry.ipv4.address, sizeof(host_order));
        addresses.emplace_back(boost::asio::ip::address_v4(host_order));
    }
    if (entry.ipv6.version == 6) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), entry.ipv6.address, bytes.size());
        addresses.emplace_back(boost::asio::ip::address_v6(bytes));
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
