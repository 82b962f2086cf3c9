#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

template <typename Entry>
void set_targets(Entry& entry, std::uint32_t id,
                 const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pings) {
    entry.set_id(id);
    for (const auto& [target, ping] : pings) {
        if constexpr (requires { entry.add_to_bridges__bridge_id(std::uint32_t{}); }) {
            entry.add_to_bridges__bridge_id(target);
            entry.add_to_bridges__ping(ping);
        } else {
            entry.add_to_finals__final_id(target);
            entry.add_to_finals__ping(ping);
        }
    }
}

// The pings stored for one source, as (target, ping) pairs in table order.
template <typename Table, typename Key>
std::vector<std::pair<std::int64_t, Ping>> row(const Guarded<Table>& table, Key source) {
    const auto reference = table.read();
    std::vector<std::pair<std::int64_t, Ping>> out;
    const auto it = reference->find(source);
    if (it != reference->end()) {
        for (const auto& [target, ping] : it->second) {
            out.emplace_back(target.value, ping);
        }
    }
    return out;
}

using Row = std::vector<std::pair<std::int64_t, Ping>>;

TEST(RemotePings, EmptyMessageGivesEmptyTables) {
    const RemotePings pings{pb::RemotePings3()};
    EXPECT_TRUE(pings.bridge_to_bridge.read()->empty());
    EXPECT_TRUE(pings.final_to_bridge.read()->empty());
    EXPECT_TRUE(pings.datacenter_to_final.read()->empty());
    EXPECT_TRUE(pings.ip_group_to_final.read()->empty());
    // Built tables are released for readers and the writer alike.
    EXPECT_EQ(pings.bridge_to_bridge.get_guard().immutable_count.load(), 0u);
    EXPECT_FALSE(pings.ip_group_to_final.get_guard().mutable_taken.load());
}

TEST(RemotePings, FillsEachTableFromItsList) {
    pb::RemotePings3 message;
    set_targets(*message.add_from_bridges(), 9, {{4, 30}, {2, 10}});
    set_targets(*message.add_from_finals(), 5, {{9, 44}});
    set_targets(*message.add_from_datacenters(), 70, {{5, 12}});
    set_targets(*message.add_from_ip_groups(), 80, {{5, 13}});
    const RemotePings pings(message);

    EXPECT_EQ(row(pings.bridge_to_bridge, BridgeServerID(9)), (Row{{2, 10}, {4, 30}}));
    EXPECT_EQ(row(pings.final_to_bridge, FinalServerID(5)), (Row{{9, 44}}));
    EXPECT_EQ(row(pings.datacenter_to_final, 70u), (Row{{5, 12}}));
    EXPECT_EQ(row(pings.ip_group_to_final, IpGroupID(80)), (Row{{5, 13}}));
}

TEST(RemotePings, KeysAndValuesAtTheirLimits) {
    testing_support::LogCapture capture;
    pb::RemotePings3 message;
    set_targets(*message.add_from_bridges(), 3000000000u, {{1, 1}});
    set_targets(*message.add_from_finals(), 2147483648u, {{1, 1}});
    set_targets(*message.add_from_bridges(), 2147483647u,
                {{1, 4000000000u}, {2, 2147483647u}, {3, 2147483648u}});
    set_targets(*message.add_from_bridges(), 6, {{3000000000u, 5}, {7, 8}});
    set_targets(*message.add_from_datacenters(), 3000000000u, {{2147483648u, 1}, {1, 9}});
    set_targets(*message.add_from_ip_groups(), 4000000000u, {{2, 3}});
    const RemotePings pings(message);

    // Server IDs above the signed range name no server; datacenter and IP-group keys are unsigned.
    EXPECT_EQ(row(pings.bridge_to_bridge, BridgeServerID(2147483647)),
              (Row{{1, 2147483647}, {2, 2147483647}, {3, 2147483647}}));
    EXPECT_EQ(row(pings.bridge_to_bridge, BridgeServerID(6)), (Row{{7, 8}}));
    EXPECT_EQ(pings.bridge_to_bridge.read()->size(), 2u);
    EXPECT_TRUE(pings.final_to_bridge.read()->empty());
    EXPECT_EQ(row(pings.datacenter_to_final, 3000000000u), (Row{{1, 9}}));
    EXPECT_EQ(row(pings.ip_group_to_final, IpGroupID(4000000000u)), (Row{{2, 3}}));

    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{
                  "Cannot parse ping from bridge to bridge: bad numeric conversion: positive overflow",
                  "Cannot parse ping from bridge #6 to bridge: bad numeric conversion: positive overflow",
                  "Cannot parse ping from FS to bridge: bad numeric conversion: positive overflow",
                  "Cannot parse ping from Datacenter #3000000000 to FS: bad numeric conversion: "
                  "positive overflow",
              }));
}

TEST(RemotePings, MergesRepeatedTargetsAndSources) {
    testing_support::LogCapture capture;
    pb::RemotePings3 message;
    set_targets(*message.add_from_bridges(), 5, {{5, 10}, {5, 20}});
    set_targets(*message.add_from_bridges(), 7, {{1, 11}, {9, 90}});
    set_targets(*message.add_from_bridges(), 3, {{4, 40}});
    set_targets(*message.add_from_bridges(), 7, {{2, 22}, {9, 99}});
    // Fewer pings than targets: the targets without a ping are left out.
    auto* short_pings = message.add_from_finals();
    short_pings->set_id(8);
    short_pings->add_to_bridges__bridge_id(1);
    short_pings->add_to_bridges__bridge_id(2);
    short_pings->add_to_bridges__ping(15);
    // More pings than targets: the surplus is ignored.
    auto* long_pings = message.add_from_ip_groups();
    long_pings->set_id(4);
    long_pings->add_to_finals__final_id(6);
    long_pings->add_to_finals__ping(16);
    long_pings->add_to_finals__ping(17);
    const RemotePings pings(message);

    EXPECT_EQ(row(pings.bridge_to_bridge, BridgeServerID(5)), (Row{{5, 20}}));
    EXPECT_EQ(row(pings.bridge_to_bridge, BridgeServerID(7)), (Row{{1, 11}, {2, 22}, {9, 99}}));
    // Sources are kept in key order whatever the message order.
    std::vector<std::int32_t> sources;
    for (const auto& [source, targets] : *pings.bridge_to_bridge.read()) {
        sources.push_back(source.value);
    }
    EXPECT_EQ(sources, (std::vector<std::int32_t>{3, 5, 7}));
    EXPECT_EQ(row(pings.final_to_bridge, FinalServerID(8)), (Row{{1, 15}}));
    EXPECT_EQ(row(pings.ip_group_to_final, IpGroupID(4)), (Row{{6, 16}}));
    EXPECT_EQ(
        capture.texts('E'),
        std::vector<std::string>{"Cannot parse ping from FS #8 to bridge: no ping value for the target"});
}

TEST(ReferenceGuard, DetectsOverlappingReadersAndWriters) {
    Guarded<int> value(5);
    {
        const auto first = value.read();
        const auto second = value.read();
        EXPECT_EQ(*first + *second, 10);
        EXPECT_EQ(value.get_guard().immutable_count.load(), 2u);
        try {
            auto writer = value.write();
            FAIL();
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Not allowed to take mutable reference when there is an immutable one.");
        }
        // The refused writer leaves the guard as it found it.
        EXPECT_FALSE(value.get_guard().mutable_taken.load());
        EXPECT_EQ(value.get_guard().immutable_count.load(), 2u);
    }
    {
        auto writer = value.write();
        *writer = 6;
        for (const auto& attempt : {std::function<void()>([&] { (void)value.read(); }),
                                    std::function<void()>([&] { (void)value.write(); })}) {
            try {
                attempt();
                ADD_FAILURE();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Mutable reference has been already taken.");
            }
        }
        EXPECT_TRUE(value.get_guard().mutable_taken.load());
        EXPECT_EQ(value.get_guard().immutable_count.load(), 0u);
    }
    // Moving a reference hands over its release.
    auto outer = value.read();
    {
        auto moved = std::move(outer);
        EXPECT_EQ(*moved, 6);
    }
    EXPECT_EQ(value.get_guard().immutable_count.load(), 0u);
    EXPECT_NO_THROW((void)value.write());
}

TEST(ReferenceGuard, ATableCanBeReadWhileAnotherIsWritten) {
    RemotePings pings;
    const auto reader = pings.bridge_to_bridge.read();
    EXPECT_NO_THROW((void)pings.final_to_bridge.write());
    EXPECT_THROW((void)pings.bridge_to_bridge.write(), std::logic_error);
}

} // namespace
} // namespace libquorvel
