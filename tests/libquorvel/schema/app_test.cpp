/*
 * Checks how App turns the service's protobuf message into its own record: copied fields, servers
 * looked up by ID, regions, excluded bridge tiers and port rules. Each test fills the fixture's
 * message, builds an App against a small set of known servers, and compares the result. Bad input
 * mostly does not fail the build: the entry is dropped and an error line is logged, so many tests
 * also compare the captured lines, including their order.
 */
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

// Final servers 1 and 2 and datacenters 10 and 11 are the only ones known; tests use other IDs to
// stand for unknown servers. App ID 42 shows up in the expected log lines.
struct AppTest : ::testing::Test {
    AppTest() {
        finals.emplace(FinalServerID(1), test::make_final_server(1));
        finals.emplace(FinalServerID(2), test::make_final_server(2));
        datacenters.emplace(DatacenterID(10), test::make_datacenter(10));
        datacenters.emplace(DatacenterID(11), test::make_datacenter(11));
        message.set_id(42);
    }

    App build() { return App(&message, finals, datacenters); }
    // Changes a copy, so the rows of a table test do not build up on one another in the shared
    // message.
    App build(const std::function<void(pb::App&)>& change) {
        pb::App changed = message;
        change(changed);
        return App(&changed, finals, datacenters);
    }

    // Declared first, so it is constructed before the other members and destroyed after them. It
    // gathers the lines of every build in a test: two faulty builds give two lines.
    testing_support::LogCapture capture;
    FinalServerMap finals;
    DatacenterMap datacenters;
    pb::App message;
};

// Keeps order and duplicates, so a comparison also shows whether App sorted or merged the servers.
std::vector<std::int32_t> fs_ids(const ServerLists& servers) {
    std::vector<std::int32_t> ids;
    for (const auto& fs : servers.final_servers) {
        ids.push_back(fs->id.value);
    }
    return ids;
}

std::vector<std::int32_t> datacenter_ids(const ServerLists& servers) {
    std::vector<std::int32_t> ids;
    for (const auto& dc : servers.datacenters) {
        ids.push_back(dc->id.value);
    }
    return ids;
}

TEST_F(AppTest, CopiesItsFields) {
    message.set_category("Game");
    message.set_name("Arena");
    message.set_tag("arena");
    message.set_protocol(pb::APP_PROTOCOL_BOTH);
    message.mutable_icon()->set_url("https://cdn.example/a.png");
    message.mutable_icon()->set_md5("f00");
    message.set_proxy_rules("tcp 443");
    message.set_send_direct_rtt(true);
    message.set_use_datacenter_ip_to_measure_ping(true);
    message.set_created_at_timestamp(1600000000);
    message.set_measure_quality(true);
    // The order 2, 1, 2 is neither sorted nor unique; App must keep it exactly as sent.
    message.add_allowed_fs_ids(2);
    message.add_allowed_fs_ids(1);
    message.add_allowed_fs_ids(2);
    message.add_datacenter_ids(11);
    message.set_steam_id("not read");
    const App app = build();

    EXPECT_EQ(app.id, AppID(42));
    EXPECT_TRUE(app.is_game);
    EXPECT_TRUE(app.uses_tcp);
    EXPECT_TRUE(app.uses_udp);
    EXPECT_TRUE(app.has_datacenters);
    EXPECT_TRUE(app.send_direct_rtt);
    EXPECT_TRUE(app.use_datacenter_ip_to_measure_ping);
    EXPECT_TRUE(app.measure_quality);
    EXPECT_EQ(app.category, "Game");
    EXPECT_EQ(app.name, "Arena");
    EXPECT_EQ(app.tag, "arena");
    EXPECT_EQ(app.icon_url, "https://cdn.example/a.png");
    EXPECT_EQ(app.icon_md5, "f00");
    EXPECT_EQ(app.proxy_rules, "tcp 443");
    EXPECT_EQ(app.created_at_timestamp, 1600000000);
    EXPECT_EQ(fs_ids(app.servers), (std::vector<std::int32_t>{2, 1, 2}));
    EXPECT_EQ(datacenter_ids(app.servers), std::vector<std::int32_t>{11});
    EXPECT_TRUE(app.servers.ip_groups.empty());
    EXPECT_TRUE(capture.texts('E').empty());
}

TEST_F(AppTest, ProtocolAndCategoryFlags) {
    // The first row leaves the protocol unset and expects the same as TCP.
    const struct {
        std::function<void(pb::App&)> change;
        bool tcp, udp;
    } protocols[] = {
        {[](pb::App&) {}, true, false},
        {[](pb::App& m) { m.set_protocol(pb::APP_PROTOCOL_TCP); }, true, false},
        {[](pb::App& m) { m.set_protocol(pb::APP_PROTOCOL_UDP); }, false, true},
        {[](pb::App& m) { m.set_protocol(pb::APP_PROTOCOL_BOTH); }, true, true},
    };
    for (const auto& p : protocols) {
        const App app = build(p.change);
        EXPECT_EQ(app.uses_tcp, p.tcp);
        EXPECT_EQ(app.uses_udp, p.udp);
    }
    // The whole word must match, in any letter case: one letter more or less fails. The last row
    // ends in 0xC5, which is 'E' (0x45) with the top bit set, so a comparison that loses that bit
    // would wrongly accept it.
    for (const auto& [category, game] :
         std::vector<std::pair<std::string, bool>>{{"game", true},
                                                   {"GAME", true},
                                                   {"Game", true},
                                                   {"gAmE", true},
                                                   {"games", false},
                                                   {"gam", false},
                                                   {"", false},
                                                   {"voice", false},
                                                   {std::string("gam\xC5", 4), false}}) {
        // The init-capture gives the structured binding an ordinary name, since before C++20 a
        // lambda cannot capture the binding itself.
        EXPECT_EQ(build([&, &text = category](pb::App& m) { m.set_category(text); }).is_game, game)
            << category;
    }
}

TEST_F(AppTest, UnknownServersAreLeftOutWithALine) {
    message.add_allowed_fs_ids(7);
    message.add_allowed_fs_ids(8);
    message.add_datacenter_ids(99);
    // Above 2147483647, so the log line shows whether the ID is kept and printed as unsigned; as a
    // signed 32-bit number it would come out negative.
    message.add_datacenter_ids(3000000000u);
    const App app = build();
    EXPECT_TRUE(app.servers.final_servers.empty());
    EXPECT_TRUE(app.servers.datacenters.empty());
    // The flag follows the datacenters that were found, not the IDs in the message, which lists
    // two.
    EXPECT_FALSE(app.has_datacenters);
    // One line for each missing ID, final servers before datacenters, each group in message order.
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{
                                      "[App #42] FS #7 not found",
                                      "[App #42] FS #8 not found",
                                      "[App #42] Datacenter #99 not found",
                                      "[App #42] Datacenter #3000000000 not found",
                                  }));
}

TEST_F(AppTest, BuildsRegions) {
    // Each list holds one known and one unknown ID, so the region must keep the first and log the
    // second.
    auto* europe = message.add_regions();
    europe->set_id(3);
    europe->set_name("Europe");
    europe->set_continent(pb::CONTINENT_EUROPE);
    europe->add_allowed_fs_ids(1);
    europe->add_allowed_fs_ids(5);
    europe->add_datacenter_ids(10);
    europe->add_datacenter_ids(12);
    // Has nothing but an ID, to show what a region without a continent falls back to.
    auto* unnamed = message.add_regions();
    unnamed->set_id(4);
    auto* oceania = message.add_regions();
    oceania->set_id(6);
    oceania->set_continent(pb::CONTINENT_OCEANIA);
    const App app = build();

    ASSERT_EQ(app.regions.size(), 3u);
    EXPECT_EQ(app.regions[0].id, RegionID(3));
    EXPECT_EQ(app.regions[0].name, "Europe");
    EXPECT_EQ(app.regions[0].continent, continent::europe);
    EXPECT_EQ(fs_ids(app.regions[0].servers), std::vector<std::int32_t>{1});
    EXPECT_EQ(datacenter_ids(app.regions[0].servers), std::vector<std::int32_t>{10});
    // A region without a continent counts as North America.
    EXPECT_EQ(app.regions[1].continent, continent::north_america);
    EXPECT_EQ(app.regions[2].continent, continent::oceania);
    // Datacenters of a region alone make the app one with datacenters.
    EXPECT_TRUE(app.servers.datacenters.empty());
    EXPECT_TRUE(app.has_datacenters);
    // The lines name the region, not the app, although the lookup is against the same maps.
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{"[Region #3] FS #5 not found",
                                                            "[Region #3] Datacenter #12 not found"}));
}

TEST_F(AppTest, ExcludedBridgeTiers) {
    message.add_excluded_bridge_tiers__id(5);
    message.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
    message.add_excluded_bridge_tiers__id(7);
    message.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
    const App app = build();
    EXPECT_EQ(app.excluded_bridge_tiers.size(), 2u);
    // Tier 5 is excluded whatever the flag says, and tier 7 is allowed only when the flag is true.
    // Tiers 0 and 9 have no entry and are therefore allowed.
    const struct {
        std::uint32_t tier;
        bool if_better;
        bool allowed;
    } cases[] = {
        {0, false, true}, {0, true, true},   {5, true, false}, {5, false, false},
        {7, true, true},  {7, false, false}, {9, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app.is_bridge_tier_allowed(c.tier, c.if_better), c.allowed) << c.tier << " " << c.if_better;
    }
    EXPECT_TRUE(capture.texts('E').empty());
}

TEST_F(AppTest, MismatchedExcludedTierListsAreIgnored) {
    // Two IDs but one type. The pairing cannot be relied on, so nothing is kept, and even tier 5,
    // which has a type at its position, counts as allowed.
    message.add_excluded_bridge_tiers__id(5);
    message.add_excluded_bridge_tiers__id(7);
    message.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
    const App mismatched = build();
    EXPECT_TRUE(mismatched.excluded_bridge_tiers.empty());
    EXPECT_TRUE(mismatched.is_bridge_tier_allowed(5, false));

    // A type the schema does not know is dropped by the parser, so the lists differ in length.
    pb::App from_wire;
    // id 42; packed tier IDs [5]; packed types [2].
    ASSERT_TRUE(from_wire.ParseFromString(std::string("\x08\x2A\xB2\x01\x01\x05\xBA\x01\x01\x02", 10)));
    // The parse itself succeeds; one ID is left facing no type, which is the same mismatch as
    // above reached from the wire.
    EXPECT_EQ(from_wire.excluded_bridge_tiers__type_size(), 0);
    EXPECT_TRUE(App(&from_wire, finals, datacenters).excluded_bridge_tiers.empty());

    const std::string line =
        "[App #42] Ignore excluded tiers because size of IDs is not equal to size of types";
    // One line for each of the two apps built; asking about a tier logs nothing.
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{line, line}));
}

TEST_F(AppTest, PortsKeptOffExpensiveBridges) {
    // 3074 is sent twice and ahead of 80, while the result is sorted and holds it once. 70000 does
    // not fit a 16-bit port and is dropped with a log line.
    message.add_ports_disallowed_for_expensive_bridges(3074);
    message.add_ports_disallowed_for_expensive_bridges(80);
    message.add_ports_disallowed_for_expensive_bridges(3074);
    message.add_ports_disallowed_for_expensive_bridges(70000);
    auto* range = message.add_port_ranges_disallowed_for_expensive_bridges();
    range->set_first(1000);
    range->set_last(2000);
    // One end out of range drops the whole range instead of cutting it at 65535, which is why port
    // 5000 is allowed below.
    range = message.add_port_ranges_disallowed_for_expensive_bridges();
    range->set_first(5000);
    range->set_last(70000);
    range = message.add_port_ranges_disallowed_for_expensive_bridges();
    // A range of one port at the very top, to check that both ends are inclusive and that 65535
    // itself is accepted.
    range->set_first(65535);
    range->set_last(65535);
    const App app = build();

    EXPECT_EQ(std::vector<std::uint16_t>(app.ports_disallowed_for_expensive_bridges.begin(),
                                         app.ports_disallowed_for_expensive_bridges.end()),
              (std::vector<std::uint16_t>{80, 3074}));
    EXPECT_EQ(app.port_ranges_disallowed_for_expensive_bridges,
              (std::vector<PortRange>{{1000, 2000}, {65535, 65535}}));
    // 999 to 1000 and 2000 to 2001 test the edges of the first range. 4464 is 70000 - 65536, the
    // port that would be blocked if the value were truncated to 16 bits.
    const struct {
        std::uint16_t port;
        bool allowed;
    } cases[] = {{80, false},   {81, true},   {3074, false}, {999, true},    {1000, false},
                 {2000, false}, {2001, true}, {5000, true},  {65535, false}, {4464, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(app.is_port_allowed_for_expensive_bridges(Port(c.port)), c.allowed) << c.port;
    }
    // The range's line comes first although the test added the single ports first: App reads the
    // ranges before the ports.
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{
                  "[App #42] Cannot parse expensive port range: bad numeric conversion: positive overflow",
                  "[App #42] Cannot parse expensive port: bad numeric conversion: positive overflow",
              }));
}

TEST_F(AppTest, InfoPortsKeepWhatTheServiceSent) {
    auto* tcp = message.add_ports();
    tcp->set_protocol(pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_TCP);
    auto* both_ends = tcp->add_port_ranges();
    both_ends->set_first(27015);
    both_ends->set_last(27030);
    // Only the upper end is set, and to a number above 65535. Unlike the expensive-bridge ports,
    // info ports are not range-checked, so 100000 must come through.
    tcp->add_port_ranges()->set_last(100000);
    message.add_ports()->set_protocol(pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_UDP);
    // No protocol, and one range with neither end set.
    message.add_ports()->add_port_ranges();
    const App app = build();

    ASSERT_EQ(app.ports.size(), 3u);
    EXPECT_EQ(app.ports[0].protocol, AppInfoPort::tcp);
    EXPECT_EQ(app.ports[0].port_ranges,
              (std::vector<AppInfoPortRange>{{27015u, 27030u}, {std::nullopt, 100000u}}));
    EXPECT_EQ(app.ports[1].protocol, AppInfoPort::udp);
    EXPECT_TRUE(app.ports[1].port_ranges.empty());
    EXPECT_FALSE(app.ports[2].protocol.has_value());
    // The expected list holds one range with both ends absent; it is not an empty list.
    EXPECT_EQ(app.ports[2].port_ranges, (std::vector<AppInfoPortRange>{{}}));
}

TEST_F(AppTest, NeedsAMessage) {
    try {
        App(nullptr, finals, datacenters);
        // Reached only if the constructor accepts null. An exception of a type other than
        // logic_error is not caught here and fails the test as well.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Prototype is not defined.");
    }
}

} // namespace
} // namespace libquorvel
