/*
 * Builds two initial data messages: a small one written out by hand, and a large one generated by
 * loops whose size follows the requested megabytes. Small helpers append an entry to the message
 * and fill its common fields. Entries refer to each other by plain ids that nothing checks here,
 * so an id changed in one list must be changed wherever it is used. Within each sorted list the
 * entries are added in ascending id order, and new ones should keep to that.
 */
#include "testing/initial_data_sample.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/endian/conversion.hpp>

#include <cstdint>

namespace testing_support {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

std::uint32_t host_order(const char* text) {
    return boost::asio::ip::make_address_v4(text).to_uint();
}

// The first letter goes into the low byte and the second above it: "DE" is 0x44 and 0x45, giving
// 0x4544. The array parameter admits two-letter literals and rejects longer ones at compile time;
// the casts keep a negative char from spreading its sign bits.
std::uint32_t packed_country(const char (&code)[3]) {
    return static_cast<std::uint8_t>(code[0]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(code[1]))
                                                    << 8;
}

void add_sample_city(pb::InitialData2& data, std::int32_t id, const char* name, const char (&code)[3]) {
    auto* city = data.add_sorted_cities();
    city->set_id(id);
    city->set_name(name);
    city->set_country_code(packed_country(code));
}

// Subnets and masks are parallel lists matched by position, so both must grow together.
void add_range(pb::DataCenter& datacenter, const char* subnet, std::uint32_t mask_length) {
    datacenter.add_ranges__subnet(host_order(subnet));
    datacenter.add_ranges__mask(mask_length);
}

// Returns the new entry, still owned by `data`, so that the caller can set one more field on it.
pb::FinalServer* add_sample_final(pb::InitialData2& data, std::int32_t id, const char* name,
                                  const char* country) {
    auto* fs = data.add_sorted_finals();
    fs->set_id(id);
    fs->set_alias(std::string(name) + "-alias");
    fs->set_name(name);
    fs->set_country_code(country);
    return fs;
}

} // namespace

pb::InitialData2 sample_initial_data() {
    pb::InitialData2 data;
    add_sample_city(data, 1, "Frankfurt", "DE");
    add_sample_city(data, 2, "Chicago", "US");

    auto* frankfurt = data.add_sorted_datacenters();
    frankfurt->set_id(10);
    frankfurt->set_city_id(1);
    add_range(*frankfurt, "10.1.0.0", 16);
    frankfurt->set_ipv4(boost::endian::native_to_big(host_order("10.1.2.3")));
    frankfurt->set_protocol(pb::INTERNET_PROTOCOL_UDP);
    frankfurt->set_port(27015);
    frankfurt->set_payload("ping");
    frankfurt->set_alias("fra-1");
    frankfurt->add_sorted_bridge_ids(100);
    frankfurt->add_sorted_bridge_ids(101);
    // Has no ping address, port, payload, alias or bridge ids, so a reader also meets a datacenter
    // with these fields unset.
    auto* chicago = data.add_sorted_datacenters();
    chicago->set_id(11);
    chicago->set_city_id(2);
    add_range(*chicago, "172.16.0.0", 12);
    add_range(*chicago, "203.0.113.0", 24);

    // Each final server sets a different extra field, which shows whether a reader mixes up
    // entries.
    add_sample_final(data, 1, "fs-de", "DE")->set_can_proxify_ipv6(true);
    add_sample_final(data, 2, "fs-us", "US")->set_git_branch("stable");
    add_sample_final(data, 3, "fs-de2", "DE")->set_group_alias("de");

    auto* de = data.add_sorted_bridges();
    de->set_id(100);
    de->set_name("br-de");
    de->set_ipv4("192.0.2.1");
    de->set_tcp_port(443);
    de->set_udp_port(5000);
    de->set_high_udp_port(6000);
    de->set_country_code("DE");
    de->set_tier_id(2);
    auto* us = data.add_sorted_bridges();
    us->set_id(101);
    us->set_name("br-us");
    // This bridge has an IPv6 address alone, the other two an IPv4 address alone.
    us->set_ipv6("2001:db8::1");
    us->set_tcp_port(443);
    us->set_udp_port(5001);
    us->set_country_code("US");
    auto* no_udp = data.add_sorted_bridges();
    no_udp->set_id(102);
    no_udp->set_ipv4("192.0.2.2");
    no_udp->set_tcp_port(443);
    no_udp->set_country_code("DE");

    auto* game = data.add_sorted_apps();
    game->set_id(500);
    // Capitalised here while the tool's category below is lower case, so both spellings occur.
    game->set_category("Game");
    game->set_name("Sample Game");
    game->add_allowed_fs_ids(1);
    game->add_allowed_fs_ids(2);
    game->add_datacenter_ids(10);
    auto* europe = game->add_regions();
    europe->set_id(1);
    europe->set_name("Europe");
    europe->set_continent(pb::CONTINENT_EUROPE);
    europe->add_allowed_fs_ids(1);
    // Final server 3 is missing from the app's own list, as datacenter 11 of the second region is;
    // the app's lists do not cover its regions.
    europe->add_allowed_fs_ids(3);
    europe->add_datacenter_ids(10);
    auto* america = game->add_regions();
    america->set_id(2);
    america->set_name("North America");
    america->set_continent(pb::CONTINENT_NORTH_AMERICA);
    america->add_allowed_fs_ids(2);
    america->add_datacenter_ids(11);
    // Has no regions, final servers or datacenters.
    auto* tool = data.add_sorted_apps();
    tool->set_id(501);
    tool->set_category("tool");
    tool->set_name("Sample Tool");

    auto* group = data.add_sorted_ip_groups();
    group->set_id(20);
    group->add_ranges__subnet(host_order("198.51.100.0"));
    group->add_ranges__mask(24);

    // Target ids and pings are parallel lists again. Bridges and final servers list pings to
    // bridges, datacenters and IP groups list pings to final servers. The bridge ping is given
    // from 100 to 101 and not back.
    auto* pings = data.mutable_remote_pings3();
    auto* from_bridge = pings->add_from_bridges();
    from_bridge->set_id(100);
    from_bridge->add_to_bridges__bridge_id(101);
    from_bridge->add_to_bridges__ping(30);
    auto* from_final = pings->add_from_finals();
    from_final->set_id(1);
    from_final->add_to_bridges__bridge_id(100);
    from_final->add_to_bridges__ping(12);
    auto* from_datacenter = pings->add_from_datacenters();
    from_datacenter->set_id(10);
    from_datacenter->add_to_finals__final_id(1);
    from_datacenter->add_to_finals__ping(5);
    auto* from_group = pings->add_from_ip_groups();
    from_group->set_id(20);
    from_group->add_to_finals__final_id(2);
    from_group->add_to_finals__ping(40);

    auto* community = data.add_sorted_community_servers();
    community->set_id(900);
    community->set_original_app_id(500);
    community->add_allowed_fs_ids(1);
    community->set_name("Community");
    return data;
}

pb::InitialData2 large_initial_data(std::size_t megabytes) {
    // With 5000 bytes of rules per app, 160 apps carry 800,000 bytes of rule text, and the other
    // fields add to that.
    constexpr std::size_t apps_per_megabyte = 160;
    // The argument scales the apps alone: 2 gives 320 apps, while 0 gives none but still the fixed
    // cities, datacenters, servers and pings.
    const std::size_t apps = megabytes * apps_per_megabyte;
    const std::size_t servers = 800;
    const std::size_t datacenters = 1500;
    const char* countries[] = {"DE", "US", "FR", "JP", "BR", "AU"};

    pb::InitialData2 data;
    for (std::size_t i = 1; i <= 400; ++i) {
        add_sample_city(data, static_cast<std::int32_t>(i), "City of somewhere", "DE");
    }
    for (std::size_t i = 1; i <= datacenters; ++i) {
        auto* dc = data.add_sorted_datacenters();
        dc->set_id(static_cast<std::int32_t>(i));
        // Stays within the 400 cities added above: 1 maps to 2, 400 wraps to 1 and 1500 gives 301.
        dc->set_city_id(static_cast<std::int32_t>(i % 400 + 1));
        for (std::uint32_t r = 0; r < 24; ++r) {
            // The datacenter number fills the upper 16 bits and `r` the third octet, so the /24
            // ranges do not overlap: i = 1, r = 2 gives 0.1.2.0. With i up to 1500 the shift fits
            // in 32 bits.
            dc->add_ranges__subnet(static_cast<std::uint32_t>(i) << 16 | r << 8);
            dc->add_ranges__mask(24);
        }
        dc->set_alias("datacenter-" + std::to_string(i));
        for (std::int32_t b = 1; b <= 8; ++b) {
            // Gives 7 to 56, ids that exist among the 800 bridges added below.
            dc->add_sorted_bridge_ids(b * 7);
        }
    }
    for (std::size_t i = 1; i <= servers; ++i) {
        const auto id = static_cast<std::int32_t>(i);
        // The index wraps over the six countries, so server 1 gets "US" and server 6 gets "DE".
        add_sample_final(data, id, "final-server", countries[i % 6])
            ->set_group_alias(i % 4 == 0 ? "group" : "");
        auto* bridge = data.add_sorted_bridges();
        bridge->set_id(id);
        bridge->set_name("bridge-server");
        // Keeps the last octet between 1 and 250; addresses repeat, as servers 1 and 251 both get
        // 192.0.2.2.
        bridge->set_ipv4("192.0.2." + std::to_string(i % 250 + 1));
        // The decimal digits are read as one hexadecimal group, which holds at most four of them;
        // the modulus keeps the number that short.
        bridge->set_ipv6("2001:db8::" + std::to_string(i % 9000 + 1));
        bridge->set_tcp_port(443);
        bridge->set_udp_port(5000);
        bridge->set_country_code(countries[i % 6]);
    }
    const std::string rules(5000, 'r');
    for (std::size_t i = 1; i <= apps; ++i) {
        auto* app = data.add_sorted_apps();
        app->set_id(static_cast<std::int32_t>(i));
        app->set_category("game");
        app->set_name("Application " + std::to_string(i));
        app->set_proxy_rules(rules);
        for (std::int32_t fs = 1; fs <= 20; ++fs) {
            // Gives 13 to 260 in steps of 13, within the 800 final servers.
            app->add_allowed_fs_ids(fs * 13);
        }
        auto* region = app->add_regions();
        region->set_id(1);
        region->set_name("Europe");
        region->set_continent(pb::CONTINENT_EUROPE);
        region->add_allowed_fs_ids(1);
        // The result runs from 1 to 1500, so it names an existing datacenter for any number of
        // apps.
        region->add_datacenter_ids(static_cast<std::uint32_t>(i % datacenters + 1));
    }
    auto* pings = data.mutable_remote_pings3();
    for (std::size_t i = 1; i <= servers; ++i) {
        auto* from = pings->add_from_bridges();
        from->set_id(static_cast<std::uint32_t>(i));
        // Targets run from 11 to 440 with pings from 21 to 60, which makes 32,000 pairs over the
        // 800 bridges.
        for (std::uint32_t to = 1; to <= 40; ++to) {
            from->add_to_bridges__bridge_id(to * 11);
            from->add_to_bridges__ping(to + 20);
        }
    }
    return data;
}

} // namespace testing_support
