#include "testing/initial_data_service.h"

#include "testing/gzip.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/endian/conversion.hpp>

namespace testing_support {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;

std::uint32_t ipv4(const char* text) {
    return boost::asio::ip::make_address_v4(text).to_uint();
}

void add_city(protocol::InitialData2& data, std::int32_t id, const char* name, std::string_view country) {
    auto& city = *data.add_sorted_cities();
    city.set_id(id);
    city.set_name(name);
    city.set_country_code(packed_country_code(country));
}

// `game_server`: the demo game's server there, which the game ping measures with a datagram its
// echo sends back.
void add_datacenter(protocol::InitialData2& data, std::int32_t id, std::int32_t city_id, const char* subnet,
                    const char* game_server, const char* alias) {
    auto& datacenter = *data.add_sorted_datacenters();
    datacenter.set_id(id);
    datacenter.set_city_id(city_id);
    datacenter.add_ranges__subnet(ipv4(subnet));
    datacenter.add_ranges__mask(24);
    // The service sends the address in network byte order.
    datacenter.set_ipv4(boost::endian::native_to_big(ipv4(game_server)));
    datacenter.set_protocol(protocol::INTERNET_PROTOCOL_UDP);
    datacenter.set_port(demo_app_server_port);
    datacenter.set_payload("ping");
    datacenter.set_alias(alias);
}

void add_final(protocol::InitialData2& data, std::int32_t id, const char* alias, const char* name,
               const char* country) {
    auto& final_server = *data.add_sorted_finals();
    final_server.set_id(id);
    final_server.set_alias(alias);
    final_server.set_name(name);
    final_server.set_country_code(country);
}

protocol::BridgeServer& add_bridge(protocol::InitialData2& data, std::int32_t id, const char* name,
                                   const char* address, const char* country, const LoopbackNetwork& ports) {
    auto& bridge = *data.add_sorted_bridges();
    bridge.set_id(id);
    bridge.set_name(name);
    bridge.set_ipv4(address);
    bridge.set_tcp_port(ports.bridge_tcp_port);
    bridge.set_udp_port(ports.bridge_udp_port);
    bridge.set_country_code(country);
    return bridge;
}

template <typename Pings>
void add_pings(Pings& from, std::uint32_t id,
               std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> to) {
    from.set_id(id);
    for (const auto& [server, ping] : to) {
        if constexpr (requires { from.add_to_bridges__bridge_id(std::uint32_t{}); }) {
            from.add_to_bridges__bridge_id(server);
            from.add_to_bridges__ping(ping);
        } else {
            from.add_to_finals__final_id(server);
            from.add_to_finals__ping(ping);
        }
    }
}

} // namespace

Reply gzip_reply(const google::protobuf::MessageLite& message) {
    auto reply = Reply::text(gzip(message.SerializeAsString()));
    reply.fields.emplace_back("Content-Type", "application/octet-stream");
    return reply;
}

void serve_initial_data(WebApiServer& server, const protocol::InitialData2& data, std::string_view link) {
    server.set_reply(std::string(link), gzip_reply(data));
}

void serve_remote_pings(WebApiServer& server, const protocol::RemotePings3& pings) {
    server.set_reply(std::string(remote_pings_target), gzip_reply(pings));
}

protocol::InitialData2 loopback_initial_data(const LoopbackNetwork& ports) {
    protocol::InitialData2 data;
    add_city(data, 1, "Frankfurt am Main", "DE");
    add_city(data, 2, "Amsterdam", "NL");
    // Ordinary public ranges: the capture leaves the special-purpose ones (documentation,
    // private, loopback) to the system, so a game server there would never be relayed. Only a
    // private network of a test or a development run gives them hosts.
    add_datacenter(data, 1, 1, "45.10.21.0", demo_game_servers[0], "fra-games");
    add_datacenter(data, 2, 2, "45.10.22.0", demo_game_servers[1], "ams-games");
    add_final(data, 1, "fra", "Frankfurt 1", "DE");
    add_final(data, 2, "ams", "Amsterdam 1", "NL");
    add_bridge(data, 1, "Loopback A", "127.0.0.2", "DE", ports);
    add_bridge(data, 2, "Loopback B", "127.0.0.3", "NL", ports).set_ipv6("::1");

    auto& app = *data.add_sorted_apps();
    app.set_id(1);
    // A category key the library knows: the demo app is a game, so its routes may run through two
    // bridges and the "Games" filter finds it.
    app.set_category("game");
    app.set_name("Demo Arena");
    app.set_tag("demo-arena");
    app.set_protocol(protocol::APP_PROTOCOL_BOTH);
    // Its datacenters' game servers answer the game ping, whose regions the ping-for-games route
    // names.
    app.set_use_datacenter_ip_to_measure_ping(true);
    // The game's servers by port, and its lobby by the name the game looks up.
    app.set_proxy_rules(std::string(demo_app_rules));
    for (const std::int32_t final_id : {1, 2}) {
        app.add_allowed_fs_ids(final_id);
    }
    for (const std::uint32_t datacenter_id : {1U, 2U}) {
        app.add_datacenter_ids(datacenter_id);
    }
    auto& region = *app.add_regions();
    region.set_id(1);
    region.set_name("Europe");
    region.set_continent(protocol::CONTINENT_EUROPE);
    region.add_allowed_fs_ids(1);
    region.add_allowed_fs_ids(2);
    // A region's ping is its best route's plus its datacenters' pings to that final server.
    region.add_datacenter_ids(1);
    region.add_datacenter_ids(2);

    auto& group = *data.add_sorted_ip_groups();
    group.set_id(1);
    group.add_ranges__subnet(ipv4("192.0.2.0"));
    group.add_ranges__mask(24);

    auto& community = *data.add_sorted_community_servers();
    community.set_id(1);
    community.set_original_app_id(1);
    community.set_name("Demo community server");
    community.add_allowed_fs_ids(1);
    community.add_datacenter_ids(1);
    community.add_ip_group_ids(1);
    // The service sends a community server's address in network byte order.
    community.set_ipv4(boost::endian::native_to_big(ipv4("192.0.2.20")));
    community.set_port(27015);

    auto& pings = *data.mutable_remote_pings3();
    add_pings(*pings.add_from_bridges(), 1, {{2, 4}});
    add_pings(*pings.add_from_bridges(), 2, {{1, 4}});
    add_pings(*pings.add_from_finals(), 1, {{1, 2}, {2, 6}});
    add_pings(*pings.add_from_finals(), 2, {{1, 7}, {2, 3}});
    add_pings(*pings.add_from_datacenters(), 1, {{1, 1}, {2, 9}});
    add_pings(*pings.add_from_datacenters(), 2, {{1, 8}, {2, 1}});
    add_pings(*pings.add_from_ip_groups(), 1, {{1, 5}, {2, 6}});
    return data;
}

} // namespace testing_support
