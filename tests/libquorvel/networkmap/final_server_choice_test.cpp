/*
 * Checks which final server choose_final_server picks for a destination, and which code it returns
 * when it can pick none. Two FSs share one bridge; a test changes pings, ranges, regions or
 * filters, then calls choose, which rebuilds the app from the spec and reads the world as it
 * stands. The lowest sum wins: client to bridge, bridge to FS, and, if the destination lies in a
 * known range, that range's owner to FS. The chosen and registered fields carry over from one call
 * to the next within a test.
 */
#include "libquorvel/api/error.h"
#include "libquorvel/networkmap/final_server_choice.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace libquorvel {
namespace {

using test::AppSpec;
using test::RouteWorld;

// The 32-bit value is copied as it lies in memory, with no swap to network order here, unlike the
// bytes v6 writes.
QUORVEL_HOST_ADDRESS v4(const char* text) {
    QUORVEL_HOST_ADDRESS address{4, {}};
    const std::uint32_t host_order = test::ipv4(text);
    std::memcpy(address.address, &host_order, sizeof host_order);
    return address;
}

QUORVEL_HOST_ADDRESS v6(const char* text) {
    QUORVEL_HOST_ADDRESS address{6, {}};
    const auto bytes = boost::asio::ip::make_address_v6(text).to_bytes();
    std::copy(bytes.begin(), bytes.end(), address.address);
    return address;
}

struct FsChoice : ::testing::Test {
    RouteWorld world;
    AppSpec spec;
    std::shared_ptr<const FinalServer> fs1 = test::make_fs(1, "DE");
    // The flag lets this FS take native IPv6 destinations, which FS 1 cannot.
    std::shared_ptr<const FinalServer> fs2 = test::make_fs(2, "US", true);
    const ServerLists* community = nullptr;
    const RegionID* region = nullptr;
    const Continents* continents = nullptr;
    // No FS has the ID 99, so finding it afterwards shows that a failed call left the output
    // alone.
    FinalServerID chosen{99};
    bool registered = false;

    // Without an owner ping FS 1 costs 20 + 10 = 30 and FS 2 costs 20 + 50 = 70, so FS 1 wins
    // unless a test changes something.
    FsChoice() {
        spec.allow_fs(fs1);
        spec.allow_fs(fs2);
        // The client reaches bridge 10 in 20 ms; it is 10 ms from FS 1 and 50 ms from FS 2.
        world.add_route(10, 20, 10, 1);
        world.fs_to_bridge(2, 10, 50);
    }

    std::int32_t choose(const QUORVEL_HOST_ADDRESS& destination) {
        const auto app = spec.build();
        const FinalServerRequest request{*app, community, region, continents, destination, Port{27015}, 5};
        return choose_final_server(world.sources(), request, &chosen, &registered);
    }

    // An app datacenter holding 10.0.0.0/8, with the service's pings from it to the FSs.
    void add_datacenter(Ping to_fs1, std::optional<Ping> to_fs2) {
        const auto dc = test::make_datacenter_with_range(40, "10.0.0.0", 8);
        spec.datacenters[dc->id] = dc;
        spec.message.add_datacenter_ids(40);
        world.datacenter_to_fs(40, 1, to_fs1);
        // Without a value FS 2 stays unmeasured, which is not the same as a ping of 0.
        if (to_fs2) {
            world.datacenter_to_fs(40, 2, *to_fs2);
        }
    }
};

TEST_F(FsChoice, MeasuredDatacenterPingsDecideTheRegisteredRoute) {
    add_datacenter(30, 5); // FS 1: 20 + 10 + 30 = 60, FS 2: 20 + 50 + 5 = 75
    EXPECT_EQ(choose(v4("10.2.3.4")), 0);
    EXPECT_TRUE(registered);
    EXPECT_EQ(chosen, FinalServerID{1});

    world.datacenter_to_fs(40, 2, 1);
    world.fs_to_bridge(2, 10, 10); // FS 2: 20 + 10 + 1 = 31
    EXPECT_EQ(choose(v6("::ffff:10.2.3.4")), 0);
    EXPECT_EQ(chosen, FinalServerID{2});
}

TEST_F(FsChoice, OneMeasuredFsIsTakenWithoutLookingAtBridges) {
    const testing_support::LogCapture capture;
    add_datacenter(30, std::nullopt);
    // With no FS-to-bridge pings left, a comparison over bridges would find nothing, so success
    // shows that it was skipped.
    world.remote->final_to_bridge.write()->clear();
    EXPECT_EQ(choose(v4("10.2.3.4")), 0);
    EXPECT_EQ(chosen, FinalServerID{1});
    EXPECT_EQ(capture.texts('D').back(), "[Connection #%5] Available only one FS: #1");
}

TEST_F(FsChoice, CommunityServerIpGroupsDecideTheRegisteredRoute) {
    ServerLists lists;
    lists.final_servers = {fs1, fs2};
    lists.ip_groups = {test::make_ip_group(3, "192.168.0.0", 16)};
    community = &lists;
    world.ip_group_to_fs(3, 1, 40); // FS 1: 20 + 10 + 40 = 70
    world.ip_group_to_fs(3, 2, 10); // FS 2: 20 + 50 + 10 = 80
    EXPECT_EQ(choose(v4("192.168.7.1")), 0);
    EXPECT_TRUE(registered);
    EXPECT_EQ(chosen, FinalServerID{1});

    // Outside every group: every FS is a candidate, with no owner ping.
    EXPECT_EQ(choose(v4("192.169.0.1")), 0);
    // The call before left this true, so the chooser must write false as well. The bridges alone
    // decide, 30 against 70.
    EXPECT_FALSE(registered);
    EXPECT_EQ(chosen, FinalServerID{1});
}

TEST_F(FsChoice, TheContinentFilterHoldsOnlyForTheFirstAttempt) {
    testing_support::LogCapture capture;
    const Continents north_america = continent::north_america;
    continents = &north_america;
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_FALSE(registered);
    // FS 2 wins at 70 although FS 1 costs 30, because the filter removed FS 1 before any sums were
    // compared.
    EXPECT_EQ(chosen, FinalServerID{2});
    EXPECT_EQ(capture.texts('W'), std::vector<std::string>{"[Connection #5] Route is not registered"});

    // No FS in Oceania: the second attempt takes every FS and the bridges decide.
    capture.clear();
    const Continents oceania = continent::oceania;
    continents = &oceania;
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_EQ(chosen, FinalServerID{1});
    EXPECT_EQ(capture.texts('D'),
              (std::vector<std::string>{
                  "[Connection #5] Attempt 1 to find the closest FS to add to candidates collection...",
                  "[Connection #5] Skip FS #1 because it is not in allowed continent",
                  "[Connection #5] Skip FS #2 because it is not in allowed continent",
                  "[Connection #5] Attempt 2 to find the closest FS to add to candidates collection...",
                  "[Connection #5] Use FS #1 as candidate fot the best FS",
                  "[Connection #5] Use FS #2 as candidate fot the best FS"}));
}

TEST_F(FsChoice, NativeIpv6NeedsAnFsThatCanProxifyIt) {
    add_datacenter(1, 1);
    EXPECT_EQ(choose(v6("2001:db8::1")), 0);
    EXPECT_FALSE(registered);
    EXPECT_EQ(chosen, FinalServerID{2});

    // A fresh spec drops FS 2 and the datacenter, leaving only the FS that cannot take native
    // IPv6.
    spec = AppSpec();
    spec.allow_fs(fs1);
    chosen = FinalServerID{99};
    EXPECT_EQ(choose(v6("2001:db8::1")), not_found);
    EXPECT_EQ(chosen, FinalServerID{99});
}

TEST_F(FsChoice, RegionsPickTheListsToSearch) {
    auto* europe = spec.message.add_regions();
    europe->set_id(4);
    europe->set_continent(Quorvel_WebService_Protocol_L2::CONTINENT_EUROPE);
    europe->add_allowed_fs_ids(1);
    auto* america = spec.message.add_regions();
    america->set_id(5);
    america->add_allowed_fs_ids(2);

    const RegionID american{5};
    region = &american;
    const Continents asia = continent::asia;
    continents = &asia; // dropped: the region decides
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    // Region 5 allows only FS 2, so the cheaper FS 1 is never compared. Had the Asian filter
    // counted, neither FS would have passed the first attempt.
    EXPECT_EQ(chosen, FinalServerID{2});

    const RegionID unknown{6};
    region = &unknown;
    EXPECT_EQ(choose(v4("8.8.8.8")), region_not_allowed);

    // No region: every region's FSs compete.
    region = nullptr;
    continents = nullptr;
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_EQ(chosen, FinalServerID{1});

    spec.message.clear_regions();
    region = &american;
    // An app with no regions at all gets a different code from an app that lacks just the
    // requested one.
    EXPECT_EQ(choose(v4("8.8.8.8")), app_without_regions);
}

TEST_F(FsChoice, NoBridgeWithAClientPingGivesNotFound) {
    world.bridges.at(BridgeServerID{10})->pings.clear();
    EXPECT_EQ(choose(v4("8.8.8.8")), not_found);
    EXPECT_EQ(chosen, FinalServerID{99});

    // A missing source is reported as a broken precondition, not as a search that found nothing.
    world.remote.reset();
    EXPECT_EQ(choose(v4("8.8.8.8")), assertion_failed);
}

TEST_F(FsChoice, TheEarlierCandidateKeepsATie) {
    // Both FSs now cost 20 + 10 = 30, and FS 1 was allowed first.
    world.fs_to_bridge(2, 10, 10);
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_EQ(chosen, FinalServerID{1});
}

TEST_F(FsChoice, AnsweringBridgesBeatTimedOutOnesAndHugeSumsSaturate) {
    // FS 1 only through a bridge that timed out (ICMP reports 1000 ms without a reply).
    world.bridges.at(BridgeServerID{10})->pings[RouteWorld::default_nic] = DualStackPing{1000, std::nullopt};
    world.fs_to_bridge(2, 10, 2147483647);
    // FS 2 costs 300 + 5000 = 5300 through bridge 11, and FS 1 only 1000 + 10 = 1010 through
    // bridge 10. FS 2 still wins, since a bridge that answered ranks above one that timed out
    // whatever the sums.
    world.add_route(11, 300, 5000, 2);
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_EQ(chosen, FinalServerID{2});

    // A timed-out bridge still serves when nothing answered.
    world.bridges.erase(BridgeServerID{11});
    // FS 2 now has only 1000 + 2147483647, which is past the signed 32-bit maximum. Wrapped to a
    // negative number it would beat FS 1's 1010.
    EXPECT_EQ(choose(v4("8.8.8.8")), 0);
    EXPECT_EQ(chosen, FinalServerID{1});

    // A datacenter ping near the top of the range neither overflows nor wins.
    add_datacenter(2147483647, 2147483647);
    // Bridge 10 is now near both FSs, so only the datacenter ping pushes their sums past the
    // maximum. Neither may be picked, and chosen is reset to prove it.
    world.fs_to_bridge(2, 10, 5);
    chosen = FinalServerID{99};
    EXPECT_EQ(choose(v4("10.0.0.1")), not_found);
    EXPECT_EQ(chosen, FinalServerID{99});
}

} // namespace
} // namespace libquorvel
