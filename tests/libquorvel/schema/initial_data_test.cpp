#include "libquorvel/schema/initial_data.h"
#include "libquorvel/webservice/decompressor.h"
#include "testing/gzip.h"
#include "testing/initial_data_sample.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::ipv4;

constexpr std::uint16_t germany = 'D' | 'E' << 8;

// The bytes of one length-delimited field of the top-level message.
std::string field(std::uint32_t number, const std::string& bytes) {
    std::string out(1, static_cast<char>(number << 3 | 2));
    for (std::size_t length = bytes.size();; length >>= 7) {
        out.push_back(static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        if (length <= 0x7F) {
            break;
        }
    }
    return out + bytes;
}

std::vector<std::int32_t> fs_ids(const ServerLists& servers) {
    std::vector<std::int32_t> ids;
    for (const auto& fs : servers.final_servers) {
        ids.push_back(fs->id.value);
    }
    return ids;
}

std::vector<std::int32_t> bridge_ids(const QUORVEL_INITIAL_DATA& data) {
    std::vector<std::int32_t> ids;
    for (const auto& bridge : data.bridges) {
        ids.push_back(bridge->id.value);
    }
    return ids;
}

TEST(InitialData, UnpacksADownloadedBody) {
    const std::string compressed =
        testing_support::gzip(testing_support::sample_initial_data().SerializeAsString());
    QUORVEL_INITIAL_DATA data;
    data.buffer = Decompressor::decompress(
        BufferView(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
    testing_support::LogCapture capture;
    ASSERT_EQ(parse_initial_data(data, germany), success);

    ASSERT_EQ(data.cities.size(), 2u);
    EXPECT_EQ(data.cities[0].id, 1);
    EXPECT_EQ(data.cities[0].name, "Frankfurt");
    EXPECT_EQ(std::string(data.cities[1].country_code, 2), "US");

    ASSERT_EQ(data.datacenters.size(), 2u);
    const auto& frankfurt = *data.datacenters.at(DatacenterID(10));
    EXPECT_EQ(frankfurt.city_id, 1);
    EXPECT_TRUE(frankfurt.owns_ipv4(ipv4("10.1.255.255")));
    EXPECT_FALSE(frankfurt.owns_ipv4(ipv4("10.2.0.0")));
    ASSERT_TRUE(frankfurt.game_ping.has_value());
    EXPECT_EQ(frankfurt.game_ping->ipv4, ipv4("10.1.2.3"));
    EXPECT_EQ(frankfurt.game_ping->port, 27015);
    EXPECT_EQ(frankfurt.alias, "fra-1");
    EXPECT_EQ(frankfurt.sorted_bridge_ids,
              (std::vector<BridgeServerID>{BridgeServerID(100), BridgeServerID(101)}));
    EXPECT_TRUE(data.datacenters.at(DatacenterID(11))->owns_ipv4(ipv4("203.0.113.9")));

    ASSERT_EQ(data.final_servers.size(), 3u);
    const auto& fs1 = *data.final_servers.at(FinalServerID(1));
    EXPECT_EQ(fs1.name, "fs-de");
    EXPECT_EQ(fs1.alias, "fs-de-alias");
    EXPECT_TRUE(fs1.can_proxify_ipv6);
    EXPECT_EQ(fs1.continent, continent::europe);
    EXPECT_EQ(data.final_servers.at(FinalServerID(2))->git_branch, "stable");
    EXPECT_EQ(data.final_servers.at(FinalServerID(3))->group_alias, "de");

    // Bridge 102 has no UDP port: left out with one line, the others kept in order.
    EXPECT_EQ(bridge_ids(data), (std::vector<std::int32_t>{100, 101}));
    EXPECT_EQ(capture.texts('E'),
              std::vector<std::string>{"Cannot construct bridge: Bridge ID, TCP port, or/and "
                                       "UDP port is not specified"});
    const auto& de = *data.bridges[0];
    EXPECT_EQ(de.ipv4, ipv4("192.0.2.1"));
    EXPECT_EQ(de.high_udp_port, 6000);
    EXPECT_EQ(de.tier_id, 2u);
    EXPECT_TRUE(de.in_user_country);
    EXPECT_FALSE(data.bridges[1]->in_user_country);
    EXPECT_EQ(data.bridges[1]->describe_address(), "2001:0db8:0000:0000:0000:0000:0000:0001");

    ASSERT_EQ(data.apps.size(), 2u);
    const auto& game = *data.apps.at(AppID(500));
    EXPECT_TRUE(game.is_game);
    EXPECT_EQ(fs_ids(game.servers), (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(game.regions.size(), 2u);
    EXPECT_EQ(game.regions[0].name, "Europe");
    EXPECT_EQ(fs_ids(game.regions[0].servers), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(game.regions[1].continent, continent::north_america);
    EXPECT_EQ(game.regions[1].servers.datacenters.at(0)->id, DatacenterID(11));
    EXPECT_FALSE(data.apps.at(AppID(501))->is_game);

    ASSERT_EQ(data.ip_groups.size(), 1u);
    EXPECT_TRUE(data.ip_groups.at(IpGroupID(20))->owns_ipv4(ipv4("198.51.100.200")));

    // Kept for later: the remote pings and the community servers.
    ASSERT_TRUE(data.message.has_remote_pings3());
    EXPECT_EQ(data.message.remote_pings3().from_bridges(0).to_bridges__ping(0), 30u);
    EXPECT_EQ(data.message.sorted_community_servers_size(), 1);
}

struct Outcome {
    std::int32_t code = success;
    std::string thrown;
};

Outcome unpack(std::string bytes, QUORVEL_INITIAL_DATA& data) {
    data.buffer = std::move(bytes);
    try {
        return {parse_initial_data(data, germany), {}};
    } catch (const std::runtime_error& e) {
        return {-1, e.what()};
    }
}

TEST(InitialData, FailuresAndLeftOutItems) {
    const pb::InitialData2 sample = testing_support::sample_initial_data();
    const auto changed = [&](const std::function<void(pb::InitialData2&)>& change) {
        pb::InitialData2 copy = sample;
        change(copy);
        return copy.SerializeAsString();
    };
    pb::FinalServer late_fs;
    late_fs.set_id(7);
    late_fs.set_country_code("DE");
    pb::App early_app;
    early_app.set_id(600);
    early_app.add_allowed_fs_ids(7);

    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
        std::function<void(const QUORVEL_INITIAL_DATA&)> check;
        std::vector<std::string> error_lines;
    };
    const std::string whole = sample.SerializeAsString();
    const std::vector<Case> cases = {
        {"empty input",
         "",
         {},
         [](const QUORVEL_INITIAL_DATA& d) {
             EXPECT_TRUE(d.cities.empty() && d.bridges.empty() && d.apps.empty() && d.final_servers.empty() &&
                         d.datacenters.empty() && d.ip_groups.empty());
         }},
        {"truncated input",
         whole.substr(0, whole.size() - 3),
         {invalid_remote_data, {}},
         nullptr,
         {"Cannot deserialize initial data (protobuf parser)"}},
        {"not a message",
         std::string("\xFF\xFF\xFF", 3),
         {invalid_remote_data, {}},
         nullptr,
         {"Cannot deserialize initial data (protobuf parser)"}},
        {"final server without a continent",
         changed([](pb::InitialData2& d) { d.mutable_sorted_finals(1)->set_country_code("ZZ"); }),
         {-1, "Bad continent"}},
        {"mask length 40",
         changed([](pb::InitialData2& d) { d.mutable_sorted_datacenters(1)->set_ranges__mask(0, 40); }),
         {-1, "Cannot create datacenter #11: Cannot parse datacenter: Bad IP mask length"}},
        {"IP group with mask length 40",
         changed([](pb::InitialData2& d) { d.mutable_sorted_ip_groups(0)->set_ranges__mask(0, 40); }),
         {-1, "Cannot create ip_group #20: Cannot parse ip_group: Bad IP mask length"}},
        {"duplicate app ids",
         changed([](pb::InitialData2& d) {
             auto* twin = d.add_sorted_apps();
             twin->set_id(500);
             twin->set_name("Later");
         }),
         {},
         [](const QUORVEL_INITIAL_DATA& d) {
             EXPECT_EQ(d.apps.size(), 2u);
             EXPECT_EQ(d.apps.at(AppID(500))->name, "Later");
         }},
        {"an app before its finals",
         field(5, early_app.SerializeAsString()) + field(3, late_fs.SerializeAsString()),
         {},
         [](const QUORVEL_INITIAL_DATA& d) {
             ASSERT_EQ(d.apps.size(), 1u);
             EXPECT_TRUE(d.apps.at(AppID(600))->servers.final_servers.empty());
             EXPECT_EQ(d.final_servers.size(), 1u);
         },
         {"[App #600] FS #7 not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture capture("E");
        QUORVEL_INITIAL_DATA data;
        const Outcome outcome = unpack(c.bytes, data);
        EXPECT_EQ(outcome.code, c.outcome.code);
        if (!c.outcome.thrown.empty()) {
            EXPECT_EQ(outcome.thrown, c.outcome.thrown);
        }
        if (outcome.code == success && c.check) {
            c.check(data);
        }
        if (!c.error_lines.empty()) {
            EXPECT_EQ(capture.texts('E'), c.error_lines);
        }
    }
}

TEST(InitialData, ABadCityEndsTheUnpacking) {
    pb::City city;
    city.set_id(3);
    city.set_country_code(0x1FFFF);
    testing_support::LogCapture capture("E");
    QUORVEL_INITIAL_DATA data;
    EXPECT_EQ(unpack(field(1, city.SerializeAsString()), data).code, invalid_remote_data);
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{"Bad country code in the city", "Cannot parse initial data"}));
    EXPECT_TRUE(data.final_servers.empty());
}

} // namespace
} // namespace libquorvel
