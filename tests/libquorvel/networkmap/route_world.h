/*
 * Builds in memory the inputs that route selection and app tests need, so that no network or
 * service data is involved. A test adds bridges first, then the remote pings that join them to
 * final servers, and passes the result on through sources(). Apps, datacenters, IP groups and
 * final servers are made by filling a protobuf message and giving it to the constructor or to a
 * record builder. The world owns what it hands out, so it must outlive the sources taken from it.
 */
#pragma once

#include "libquorvel/networkmap/route_sources.h"
#include "libquorvel/schema/ip_group.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace libquorvel::test {

// A relay network built in memory: bridges with client pings, the service's remote pings and
// the interfaces, as route selection reads them from the network map.
struct RouteWorld {
    static constexpr NetworkInterfaceID default_nic{0};

    BridgeServerMap bridges;
    std::shared_ptr<RemotePings> remote = std::make_shared<RemotePings>();
    NetworkInterfaces interfaces{std::make_shared<NetworkInterface>()};

    // The remote pings go out as a raw pointer that shares no ownership: after remote.reset() it
    // is null, which is how a test plays a network without remote pings.
    [[nodiscard]] RouteSources sources() const { return {bridges, remote.get(), interfaces}; }

    // A bridge with IPv4 and IPv6 addresses, pinged over the default interface when a ping is given.
    BridgeServer& add_bridge(std::int32_t id, std::optional<Ping> v4, std::optional<Ping> v6 = std::nullopt) {
        Quorvel_WebService_Protocol_L2::BridgeServer message;
        message.set_id(id);
        message.set_tcp_port(443);
        message.set_udp_port(443);
        message.set_ipv4("10.1.0." + std::to_string(id % 250 + 1));
        // At most 9000, so the decimal digits always fit the four places of one IPv6 group.
        message.set_ipv6("2001:db8::" + std::to_string(id % 9000 + 1));
        message.set_country_code("DE");
        message.set_name("bs" + std::to_string(id));
        auto bridge = make_bridge_server(message);
        // Without a ping the bridge gets no entry for the interface, instead of an entry with two
        // empty halves.
        if (v4 || v6) {
            bridge->pings[default_nic] = DualStackPing{v4, v6};
        }
        // An ID added twice keeps only the later bridge. The reference returned is to the stored
        // bridge, so a test can still change it, for instance its tier.
        auto& stored = bridges[bridge->id];
        stored = std::move(bridge);
        return *stored;
    }

    // A bridge over IPv4 only, `client` ms from here and `to_fs` ms from final server `fs`.
    BridgeServer& add_route(std::int32_t id, Ping client, Ping to_fs, std::int32_t fs = 1) {
        auto& bridge = add_bridge(id, client);
        fs_to_bridge(fs, id, to_fs);
        return bridge;
    }

    // The outer key is the final server, the inner one the bridge. A second ping for the same pair
    // overwrites the first.
    void fs_to_bridge(std::int32_t fs, std::int32_t bridge, Ping ping) {
        (*remote->final_to_bridge.write())[FinalServerID{fs}][BridgeServerID{bridge}] = ping;
    }
    void bridge_to_bridge(std::int32_t from, std::int32_t to, Ping ping) {
        (*remote->bridge_to_bridge.write())[BridgeServerID{from}][BridgeServerID{to}] = ping;
    }
    void datacenter_to_fs(std::uint32_t datacenter, std::int32_t fs, Ping ping) {
        (*remote->datacenter_to_final.write())[datacenter][FinalServerID{fs}] = ping;
    }
    void ip_group_to_fs(std::uint32_t group, std::int32_t fs, Ping ping) {
        (*remote->ip_group_to_final.write())[IpGroupID{group}][FinalServerID{fs}] = ping;
    }
};

// An app as the initial data describes it; adjust the message before building.
struct AppSpec {
    Quorvel_WebService_Protocol_L2::App message;
    FinalServerMap finals;
    DatacenterMap datacenters;

    explicit AppSpec(std::int32_t id = 7, bool game = true) {
        message.set_id(id);
        message.set_category(game ? "game" : "tool");
    }
    // Both steps belong together: App looks the message's IDs up in the map and leaves out those
    // it does not find.
    void allow_fs(const std::shared_ptr<const FinalServer>& fs) {
        finals[fs->id] = fs;
        message.add_allowed_fs_ids(fs->id.value);
    }
    // ID and type travel in two parallel lists, matched by position. App ignores both lists when
    // their lengths differ, so each call adds one entry to each.
    void exclude_tier(std::uint32_t tier, Quorvel_WebService_Protocol_L2::ExcludedBridgeTierType type) {
        message.add_excluded_bridge_tiers__id(tier);
        message.add_excluded_bridge_tiers__type(type);
    }
    [[nodiscard]] std::shared_ptr<App> build() const {
        return std::make_shared<App>(&message, finals, datacenters);
    }
};

// A datacenter or IP-group message's one IPv4 range.
template <typename Message>
void add_range(Message& message, const char* subnet, std::uint32_t prefix_length) {
    // The mask field takes a prefix length such as 24, not a dotted netmask.
    message.add_ranges__subnet(ipv4(subnet));
    message.add_ranges__mask(prefix_length);
}

inline std::shared_ptr<Datacenter> make_datacenter_with_range(std::int32_t id, const char* subnet,
                                                              std::uint32_t prefix_length) {
    Quorvel_WebService_Protocol_L2::DataCenter message;
    message.set_id(id);
    message.set_city_id(1);
    add_range(message, subnet, prefix_length);
    return make_datacenter(message);
}

inline std::shared_ptr<IpGroup> make_ip_group(std::uint32_t id, const char* subnet,
                                              std::uint32_t prefix_length) {
    Quorvel_WebService_Protocol_L2::IpGroup message;
    message.set_id(id);
    add_range(message, subnet, prefix_length);
    // The constructor wants the serialized form beside the message, so serialize only after the
    // last field is set.
    const std::string bytes = message.SerializeAsString();
    std::vector<QUORVEL_IP_RANGE> scratch;
    return std::make_shared<IpGroup>(message, bytes.data(), bytes.size(), scratch);
}

inline std::shared_ptr<FinalServer> make_fs(std::int32_t id, const std::string& country, bool ipv6 = false) {
    Quorvel_WebService_Protocol_L2::FinalServer message;
    message.set_id(id);
    message.set_name("fs" + std::to_string(id));
    message.set_country_code(country);
    message.set_can_proxify_ipv6(ipv6);
    return make_final_server(message);
}

} // namespace libquorvel::test
