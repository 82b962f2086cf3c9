#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/server_filters.h"
#include "libquorvel/networkmap/unpack_pool.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/initial_data_sample.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using testing_support::LogCapture;

std::shared_ptr<BridgeServer> bridge(std::int32_t id, const std::string& group_alias = "",
                                     const std::string& git_branch = "") {
    pb::BridgeServer message;
    message.set_id(id);
    message.set_ipv4("192.0.2." + std::to_string(id));
    message.set_tcp_port(443);
    message.set_udp_port(5000);
    message.set_country_code("DE");
    message.set_group_alias(group_alias);
    message.set_git_branch(git_branch);
    return test::make_bridge_server(message);
}

std::shared_ptr<FinalServer> final_server(std::int32_t id, const std::string& group_alias = "") {
    pb::FinalServer message;
    message.set_id(id);
    message.set_country_code("FR");
    message.set_group_alias(group_alias);
    return test::make_final_server(message);
}

QUORVEL_INITIAL_DATA initial_data(const std::vector<std::shared_ptr<BridgeServer>>& bridges,
                                  const std::vector<std::shared_ptr<FinalServer>>& finals = {}) {
    QUORVEL_INITIAL_DATA data;
    data.bridges = bridges;
    for (const auto& fs : finals) {
        data.final_servers.emplace(fs->id, fs);
    }
    data.message.mutable_remote_pings3();
    return data;
}

template <typename Map>
std::set<std::int32_t> ids(const Map& map) {
    std::set<std::int32_t> out;
    for (const auto& [id, record] : map) {
        out.insert(id.value);
    }
    return out;
}

std::vector<std::string> lines_starting(const LogCapture& capture, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : capture.texts('D')) {
        if (line.starts_with(prefix)) {
            out.push_back(line);
        }
    }
    return out;
}

// What the construction functions of the options saw.
struct Seen {
    std::vector<BridgeServerInfo> bridges;
    std::vector<std::string> bridge_names;
    std::vector<FinalServerInfo> finals;
    std::vector<std::string> final_names;
    int remote_pings_updates = 0;
};

StartupOptions recording_options(Seen& seen) {
    StartupOptions options;
    options.user_data.pointer = &seen;
    options.on_bridge_server_constructed = [](const BridgeServerInfo* info, QUORVEL_USER_DATA user) {
        auto& s = *static_cast<Seen*>(user.pointer);
        s.bridges.push_back(*info);
        s.bridge_names.emplace_back(info->name, info->name_length);
    };
    options.on_final_server_constructed = [](const FinalServerInfo* info, QUORVEL_USER_DATA user) {
        auto& s = *static_cast<Seen*>(user.pointer);
        s.finals.push_back(*info);
        s.final_names.emplace_back(info->name, info->name_length);
    };
    options.on_remote_pings_updated = [&seen](const std::shared_ptr<RemotePings>& pings) {
        seen.remote_pings_updates += pings ? 1 : 0;
    };
    return options;
}

TEST(NetworkMap, TakesEveryServerOfTheInitialDataAndTellsTheProgram) {
    QUORVEL_INITIAL_DATA data;
    data.buffer = testing_support::sample_initial_data().SerializeAsString();
    ASSERT_EQ(parse_initial_data(data, 0), success);
    Seen seen;
    const StartupOptions options = recording_options(seen);
    LogCapture capture;
    const auto map = test::make_network_map(data, options);

    EXPECT_EQ(ids(map->bridges), (std::set<std::int32_t>{100, 101}));
    // Final server 2 names a git branch, which a session without branch options leaves out.
    EXPECT_EQ(ids(map->finals), (std::set<std::int32_t>{1, 3}));
    // The records are the initial data's own, shared.
    EXPECT_EQ(map->find_bs(BridgeServerID(100)), data.bridges[0]);
    EXPECT_TRUE(map->datacenters.empty() && map->ip_groups.empty() && map->community_servers.empty());
    EXPECT_EQ(map->flags, 0);

    ASSERT_EQ(seen.bridges.size(), 2u);
    const BridgeServerInfo& de = seen.bridges[0];
    EXPECT_EQ(de.id, 100u);
    EXPECT_EQ(seen.bridge_names[0], "br-de");
    EXPECT_EQ(de.ipv4_slot.version, 4);
    std::uint32_t address = 0;
    std::memcpy(&address, de.ipv4_slot.address, 4);
    EXPECT_EQ(address, test::ipv4("192.0.2.1"));
    EXPECT_EQ(de.ipv6_slot.version, 0);
    EXPECT_EQ(de.udp_port, 5000);
    EXPECT_EQ(de.country_code_length, 2u);
    EXPECT_EQ(std::string(de.country_code, 2), "DE");
    EXPECT_EQ(de.continent, continent::europe);
    EXPECT_EQ(seen.bridges[1].ipv4_slot.version, 0);
    EXPECT_EQ(seen.bridges[1].ipv6_slot.version, 6);
    EXPECT_EQ(seen.bridges[1].ipv6_slot.address[0], 0x20);
    ASSERT_EQ(seen.finals.size(), 2u);
    const auto fs1 =
        std::find(seen.final_names.begin(), seen.final_names.end(), "fs-de") - seen.final_names.begin();
    EXPECT_EQ(seen.finals[fs1].can_proxify_ipv6, 1);
    EXPECT_EQ(std::string(seen.finals[fs1].alias, seen.finals[fs1].alias_length), "fs-de-alias");

    EXPECT_EQ(lines_starting(capture, "Initial network map"),
              std::vector<std::string>{"Initial network map: BS=2, FS=2"});
    EXPECT_EQ(lines_starting(capture, "[NetworkMap] Initial"),
              std::vector<std::string>{"[NetworkMap] Initial remote pings: BB=1, BF=1, FD=1 (connections)"});
    EXPECT_EQ(lines_starting(capture, "[NetworkMap] Construct FS"),
              std::vector<std::string>{"[NetworkMap] Construct FS #3 because it is selected for group 'de'"});
    EXPECT_EQ(seen.remote_pings_updates, 1);

    const auto interfaces = map->interfaces.read();
    ASSERT_EQ(interfaces->size(), 1u);
    EXPECT_EQ((*interfaces)[0], map->default_interface);
    EXPECT_EQ(map->default_interface->id, NetworkInterfaceID(0));
    EXPECT_FALSE(map->default_interface->has_ipv4() || map->default_interface->has_ipv6());
}

TEST(NetworkMap, OneFinalServerPerGroupByTheClock) {
    const auto data =
        initial_data({}, {final_server(1, "g"), final_server(2, "g"), final_server(3, "g"), final_server(4)});
    std::set<std::int32_t> chosen;
    for (std::uint64_t t = 30; t < 33; ++t) {
        LogCapture capture("D");
        const auto map = test::make_network_map(data, {}, test::fixed_clock(t));
        ASSERT_EQ(map->finals.size(), 2u);
        EXPECT_TRUE(map->finals.contains(FinalServerID(4)));
        for (const auto& [id, fs] : map->finals) {
            chosen.insert(id.value);
        }
        EXPECT_EQ(lines_starting(capture, "[NetworkMap] Skip FS").size(), 2u);
        EXPECT_EQ(lines_starting(capture, "[NetworkMap] Construct FS").size(), 1u);
    }
    // Three readings of t mod 3 pick each member once.
    EXPECT_EQ(chosen, (std::set<std::int32_t>{1, 2, 3, 4}));
}

TEST(NetworkMap, RestrictedBridgesAndGroups) {
    // Bridges 1 and 2 form group "g"; the pick is made before the restriction applies.
    const auto data = initial_data({bridge(1, "g"), bridge(2, "g"), bridge(3), bridge(4)});
    StartupOptions options;
    options.restricted_bridge_ids = {BridgeServerID(1), BridgeServerID(3)};
    struct Case {
        std::uint64_t t;
        std::set<std::int32_t> bridges;
    };
    for (const Case& c : {Case{0, {1, 3}}, Case{1, {3}}}) {
        LogCapture capture("D");
        const auto map = test::make_network_map(data, options, test::fixed_clock(c.t));
        EXPECT_EQ(ids(map->bridges), c.bridges) << "t=" << c.t;
        EXPECT_EQ(lines_starting(capture, "[NetworkMap] Ignore BS #4"),
                  std::vector<std::string>{"[NetworkMap] Ignore BS #4 because it is not in allowed list"});
        EXPECT_FALSE(map->find_bs(BridgeServerID(4)));
    }
    // Without a restriction the group still gives one bridge.
    LogCapture capture("D");
    const auto map = test::make_network_map(data, {}, test::fixed_clock(1));
    EXPECT_EQ(ids(map->bridges), (std::set<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(lines_starting(capture, "Skip BS"),
              std::vector<std::string>{"Skip BS #1 because it is not selected for group 'g'"});
    EXPECT_EQ(lines_starting(capture, "Construct BS"),
              std::vector<std::string>{"Construct BS #2 because it is selected for group 'g'"});
}

TEST(NetworkMap, BranchTable) {
    using Mode = std::optional<GitBranchUsageMode>;
    const std::set<std::string> dev = {"dev"};
    struct Case {
        Mode mode;
        std::set<std::string> branches;
        std::string text;
        bool passes;
    };
    const Case cases[] = {
        {std::nullopt, {}, "", true},
        {std::nullopt, {}, " \t\r\n", true},
        {std::nullopt, {}, "dev", false},
        {GitBranchUsageMode::add, dev, "", true},
        {GitBranchUsageMode::add, dev, "  \v", true},
        {GitBranchUsageMode::add, dev, "stable, dev", true},
        {GitBranchUsageMode::add, dev, "dev2", false},
        {GitBranchUsageMode::add, dev, "Dev", false},
        {GitBranchUsageMode::use, dev, "", false},
        {GitBranchUsageMode::use, dev, "\tdev ", true},
        {GitBranchUsageMode::use, dev, "stable,,dev", true},
        {GitBranchUsageMode::use, dev, "stable", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passes_branch_filter(c.text, c.mode, c.branches), c.passes) << "'" << c.text << "'";
    }

    // Through the constructor: both kinds of server are filtered, and branches without a mode fail.
    const auto data =
        initial_data({bridge(1, "", "dev"), bridge(2), bridge(3, "", "dev2")}, {final_server(9)});
    StartupOptions options;
    options.git_branch_usage_mode = GitBranchUsageMode::use;
    options.git_branches = dev;
    const auto map = test::make_network_map(data, options);
    EXPECT_EQ(ids(map->bridges), std::set<std::int32_t>{1});
    EXPECT_TRUE(map->finals.empty());
    options.git_branch_usage_mode.reset();
    try {
        (void)test::make_network_map(data, options);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Git branch usage mode is undefined.");
    }
}

TEST(NetworkMap, InitialDataWithoutRemotePingsFailsAfterTheCallbacks) {
    auto data = initial_data({bridge(1)}, {final_server(2)});
    data.message.clear_remote_pings3();
    Seen seen;
    const StartupOptions options = recording_options(seen);
    try {
        (void)test::make_network_map(data, options);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Remote pings is not defined.");
    }
    EXPECT_EQ(seen.bridges.size(), 1u);
    EXPECT_EQ(seen.finals.size(), 1u);
    EXPECT_EQ(seen.remote_pings_updates, 0);
}

TEST(NetworkMap, MultiInternetInterfaces) {
    const auto map = test::make_network_map(initial_data({}));
    auto second = std::make_shared<NetworkInterface>();
    second->id = NetworkInterfaceID(2);
    map->set_multi_internet_interfaces({second});
    EXPECT_EQ(*map->interfaces.read(), NetworkInterfaces{second});

    map->set_multi_internet_interfaces({});
    EXPECT_EQ(*map->interfaces.read(), NetworkInterfaces{map->default_interface});

    // While a reader holds the list it stays as it is.
    const auto reader = map->interfaces.read();
    EXPECT_THROW(map->set_multi_internet_interfaces({second}), std::logic_error);
    EXPECT_EQ(*reader, NetworkInterfaces{map->default_interface});
}

class NetworkMapQueries : public ::testing::Test {
protected:
    NetworkMapQueries() {
        auto data = initial_data({bridge(3), bridge(7), bridge(9, "", "dev")}, {final_server(1)});
        auto* pings = data.message.mutable_remote_pings3();
        auto* from_bridge = pings->add_from_bridges();
        from_bridge->set_id(3);
        from_bridge->add_to_bridges__bridge_id(7);
        from_bridge->add_to_bridges__ping(25);
        auto* from_final = pings->add_from_finals();
        from_final->set_id(1);
        from_final->add_to_bridges__bridge_id(7);
        from_final->add_to_bridges__ping(11);
        map = test::make_network_map(data);
    }

    static std::string error_of(const auto& result) {
        return holds_alternative<Error>(result) ? std::string(std::get<Error>(result).text()) : "value";
    }

    std::shared_ptr<NetworkMap> map;
};

TEST_F(NetworkMapQueries, BridgeToBridgeInBothKeyOrders) {
    EXPECT_EQ(std::get<Ping>(map->get_ping_from_bridge_to_bridge(BridgeServerID(3), BridgeServerID(7))), 25u);
    EXPECT_EQ(std::get<Ping>(map->get_ping_from_bridge_to_bridge(BridgeServerID(7), BridgeServerID(3))), 25u);
    EXPECT_EQ(error_of(map->get_ping_from_bridge_to_bridge(BridgeServerID(3), BridgeServerID(9))),
              "Not found");
}

TEST_F(NetworkMapQueries, BridgeToFinalInOneDirectionOnly) {
    EXPECT_EQ(std::get<Ping>(map->get_ping_from_bridge_to_final(BridgeServerID(7), FinalServerID(1))), 11u);
    // Stored the other way round (bridge 3 as the source) does not count.
    EXPECT_EQ(error_of(map->get_ping_from_bridge_to_final(BridgeServerID(3), FinalServerID(7))), "Not found");
}

TEST_F(NetworkMapQueries, MissingRemotePings) {
    map->remote_pings.reset();
    EXPECT_EQ(error_of(map->get_ping_from_bridge_to_bridge(BridgeServerID(3), BridgeServerID(7))),
              "Remote pings does not exist (not started?)");
    EXPECT_EQ(error_of(map->get_ping_from_bridge_to_final(BridgeServerID(7), FinalServerID(1))),
              "Remote pings does not exist (not started?)");
}

TEST_F(NetworkMapQueries, ATableBeingWrittenIsReported) {
    const auto writer = map->remote_pings->bridge_to_bridge.write();
    EXPECT_THROW((void)map->get_ping_from_bridge_to_bridge(BridgeServerID(3), BridgeServerID(7)),
                 std::logic_error);
}

TEST_F(NetworkMapQueries, ClientToBridge) {
    EXPECT_EQ(error_of(map->get_ping_from_client_to_bridge(NetworkInterfaceID(0), BridgeServerID(9))),
              "Bridge not found");
    EXPECT_EQ(error_of(map->get_ping_from_client_to_bridge(NetworkInterfaceID(0), BridgeServerID(3))),
              "No ping for specified network interface");
    const DualStackPing measured{.ipv4 = 40, .ipv6 = std::nullopt};
    map->find_bs(BridgeServerID(3))->pings.emplace(NetworkInterfaceID(0), measured);
    EXPECT_EQ(std::get<DualStackPing>(
                  map->get_ping_from_client_to_bridge(NetworkInterfaceID(0), BridgeServerID(3))),
              measured);
    EXPECT_EQ(error_of(map->get_ping_from_client_to_bridge(NetworkInterfaceID(1), BridgeServerID(3))),
              "No ping for specified network interface");
    EXPECT_FALSE(map->find_bs(BridgeServerID(9)));
    EXPECT_FALSE(map->find_fs(FinalServerID(2)));
    EXPECT_TRUE(map->find_fs(FinalServerID(1)));
}

TEST_F(NetworkMapQueries, StopWithoutPoolOnlyClearsTheFlags) {
    map->flags = NetworkMap::background_pinging | NetworkMap::remote_pings_refresh;
    LogCapture capture;
    map->stop();
    EXPECT_EQ(map->flags, 0);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(NetworkMapQueries, StopWaitsForQueuedUnpackJobs) {
    map->unpack_pool = make_unpack_pool();
    std::promise<void> release;
    bool finished = false;
    map->unpack_pool->post([&finished, gate = release.get_future()] {
        gate.wait();
        finished = true;
    });
    std::thread releaser([&release] { release.set_value(); });
    LogCapture capture("D");
    map->stop();
    releaser.join();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(map->unpack_pool);
    // The pool's own first job may add its priority line in between.
    auto texts = capture.texts('D');
    std::erase_if(texts, [](const std::string& text) { return text.starts_with("[NerworkMap]"); });
    EXPECT_EQ(texts, (std::vector<std::string>{"[WebService] Waiting for outstanding work end...",
                                               "[WebService] Joined"}));
    // A second stop finds no pool.
    capture.clear();
    map->stop();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(NetworkMapQueries, AnUnpackJobMayDropTheLastReference) {
    // The job holds the map, which holds the pool: dropping the map there must not make the
    // pool's thread join itself.
    map->unpack_pool = make_unpack_pool();
    std::promise<void> released;
    std::promise<void> dropped;
    auto done = dropped.get_future();
    map->unpack_pool->post([held = map, gate = released.get_future(), &dropped]() mutable {
        gate.wait();
        held.reset();
        dropped.set_value();
    });
    map.reset();
    released.set_value();
    done.wait();
    SUCCEED();
}

} // namespace
} // namespace libquorvel
