#pragma once

#include "client/login/initial_data.h"
#include "libquorvel/api/types.h"

#include <QString>
#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

// A relay server that carries game traffic, as the client's views and game model see it.
// Immutable once built; shared between threads.
class BridgeServer {
public:
    // Throws std::invalid_argument "No valid IP address assigned" when the entry has neither
    // an IPv4 nor an IPv6 address.
    explicit BridgeServer(const InitialData::BridgeServerEntry& entry);

    libquorvel::BridgeServerID id;
    // The IPv4 address first when there is one; never empty.
    boost::container::small_vector<boost::asio::ip::address, 2> addresses;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    QString name;
    std::string country_code;
    // One continent bit.
    std::uint8_t continent = 0;
};

// The server at the far end of a route, near the game's servers. Immutable once built.
class FinalServer {
public:
    explicit FinalServer(const InitialData::FinalServerEntry& entry);

    libquorvel::FinalServerID id;
    QString name;
    // Stored app choices name a final server by its alias.
    std::string alias;
    std::string group_alias;
    std::string country_code;
    // One continent bit.
    std::uint8_t continent = 0;
    bool can_proxify_ipv6 = false;
};

// One relay route of the client: one or two bridges, the first one first.
struct Route {
    boost::container::small_vector<std::shared_ptr<BridgeServer>, 2> bridges;
    bool ipv6 = false;
    std::optional<libquorvel::Ping> ping;
};

} // namespace quorvel
