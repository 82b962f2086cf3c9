/*
 * Builds CommunityServer records from protobuf messages against a small network map, then checks
 * the copied fields, the resolved references, the defaults, the log lines and the refusals. The
 * fixture puts final servers 1 and 2, datacenter 10 and IP group 20 into the map, so any other id
 * is unknown, and prepares the smallest message that builds. References that cannot be resolved
 * are dropped and construction goes on, while bad fields and null arguments throw.
 */
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

// GoogleTest makes a new fixture for each test, so changes to the map or the message do not leak
// from one test to the next.
struct CommunityServerTest : ::testing::Test {
    CommunityServerTest() {
        map.finals.emplace(FinalServerID(1), test::make_final_server(1));
        map.finals.emplace(FinalServerID(2), test::make_final_server(2));
        map.datacenters.emplace(DatacenterID(10), test::make_datacenter(10));
        // An empty group is enough, because the test compares only the pointer.
        map.ip_groups.emplace(IpGroupID(20), std::make_shared<IpGroup>());
        message.set_id(5);
        message.set_original_app_id(300);
    }

    // Gives the text of the refusal, or "built" on success, so one table can hold both outcomes.
    // Only std::runtime_error is caught: the std::logic_error for null arguments would escape,
    // which is why those cases are tested apart from the table.
    std::string failure() {
        try {
            CommunityServer(&message, &map);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "built";
    }

    std::shared_ptr<NetworkMap> owner = test::make_empty_network_map();
    testing_support::LogCapture capture;
    // Bound to *owner during construction, so owner has to be declared before it.
    NetworkMap& map = *owner;
    pb::CommunityServer message;
};

TEST_F(CommunityServerTest, CopiesItsFieldsAndResolvesItsServers) {
    // The list has a repeated id and an unknown one. Order and repeats survive and 99 drops out,
    // so 2, 99, 1, 2 resolves to 2, 1, 2.
    message.add_allowed_fs_ids(2);
    message.add_allowed_fs_ids(99);
    message.add_allowed_fs_ids(1);
    message.add_allowed_fs_ids(2);
    message.add_datacenter_ids(10);
    message.add_datacenter_ids(11);
    message.add_ip_group_ids(21);
    message.add_ip_group_ids(20);
    message.set_proxy_rules("udp 27015");
    message.set_name("Friday Night");
    message.set_description("casual");
    message.set_game_name("Arena");
    message.set_created_at_timestamp(1700000000);
    message.set_category("not read");
    message.mutable_thumb()->set_url("https://cdn.example/t.png");
    message.mutable_thumb()->set_md5("abc");
    message.set_partner_name("Partner");
    message.set_partner_home_url("https://partner.example");
    message.set_status(pb::CommunityServer_Status_COMMUNITY_SERVER_STATUS_OFFLINE);
    message.set_ipv4(0x0A000001);
    message.set_port(27015);
    message.set_protocol(pb::INTERNET_PROTOCOL_UDP);
    message.add_genre_names("shooter");
    message.add_genre_names("team");

    const CommunityServer server(&message, &map);
    EXPECT_EQ(server.id, CommunityServerID(5));
    EXPECT_EQ(server.original_app_id, AppID(300));
    ASSERT_EQ(server.servers.final_servers.size(), 3u);
    EXPECT_EQ(server.servers.final_servers[0]->id, FinalServerID(2));
    EXPECT_EQ(server.servers.final_servers[1]->id, FinalServerID(1));
    EXPECT_EQ(server.servers.final_servers[2]->id, FinalServerID(2));
    ASSERT_EQ(server.servers.datacenters.size(), 1u);
    EXPECT_EQ(server.servers.datacenters[0]->id, DatacenterID(10));
    ASSERT_EQ(server.servers.ip_groups.size(), 1u);
    // Comparing shared pointers compares identity: the record shares the map's group and does not
    // hold a copy of it.
    EXPECT_EQ(server.servers.ip_groups[0], map.ip_groups.at(IpGroupID(20)));
    EXPECT_EQ(server.proxy_rules, "udp 27015");
    EXPECT_EQ(server.name, "Friday Night");
    EXPECT_EQ(server.description, "casual");
    EXPECT_EQ(server.game_name, "Arena");
    EXPECT_EQ(server.created_at_timestamp, 1700000000);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(server.thumb, (RemoteImage{"https://cdn.example/t.png", "abc"}));
    EXPECT_EQ(server.partner_name, "Partner");
    // The message sets a thumb but no logo, and an image that was not sent stays an empty
    // optional.
    EXPECT_FALSE(server.partner_logo.has_value());
    EXPECT_EQ(server.partner_home_url, "https://partner.example");
    EXPECT_EQ(server.status, CommunityServer::offline);
    EXPECT_EQ(server.ipv4, 0x0A000001u);
    EXPECT_EQ(server.port, 27015);
    // The record keeps the protocol as a number: UDP is 3 here, and a message without a protocol
    // gives 1 in the next test.
    EXPECT_EQ(server.protocol, 3);
    EXPECT_EQ(server.genre_names, (std::vector<std::string>{"shooter", "team"}));
    // Unknown final servers are left out quietly; datacenters and IP groups with a line each.
    EXPECT_EQ(capture.texts('W'), std::vector<std::string>{});
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{"[CommunityServer #5] Datacenter #11 was not found",
                                        "[CommunityServer #5] IpGroup #21 was not found"}));
}

TEST_F(CommunityServerTest, DefaultsOfAMinimalMessage) {
    const CommunityServer server(&message, &map);
    // A message that does not mention its status counts as online, which is also what makes the
    // warning about missing final servers apply to it.
    EXPECT_EQ(server.status, CommunityServer::online);
    EXPECT_EQ(server.protocol, 1);
    // An absent timestamp stays empty and does not turn into 0.
    EXPECT_FALSE(server.created_at_timestamp.has_value());
    EXPECT_FALSE(server.thumb.has_value());
    EXPECT_TRUE(server.servers.final_servers.empty());
}

TEST_F(CommunityServerTest, WarnsOnlyWhenAnOnlineServerHasNoFinalServer) {
    // The warning depends on what was resolved, not on what was sent: the lone id 99 is unknown,
    // so the list ends up empty and the warning appears as if no id had been given. Being offline
    // or having one known server silences it.
    const struct {
        std::function<void(pb::CommunityServer&)> change;
        std::size_t warnings;
    } cases[] = {
        {[](pb::CommunityServer&) {}, 1},
        {[](pb::CommunityServer& m) { m.add_allowed_fs_ids(99); }, 1},
        {[](pb::CommunityServer& m) {
             m.set_status(pb::CommunityServer_Status_COMMUNITY_SERVER_STATUS_OFFLINE);
         },
         0},
        {[](pb::CommunityServer& m) { m.add_allowed_fs_ids(1); }, 0},
    };
    for (const auto& c : cases) {
        capture.clear();
        // Works on a copy, so a row's change does not carry over to the next one.
        pb::CommunityServer changed = message;
        c.change(changed);
        const CommunityServer server(&changed, &map);
        // Builds a list of the expected length: no entries for 0 warnings, one copy of the text
        // for 1.
        EXPECT_EQ(capture.texts('W'),
                  std::vector<std::string>(c.warnings, "[CommunityServer #5] There are no "
                                                       "allowed final servers"));
    }
}

TEST_F(CommunityServerTest, RefusesBadData) {
    // A negative id fails in the numeric conversion. Port 65536 is one past the 16-bit range, and
    // 65535, the last that fits, must build.
    const struct {
        std::function<void(pb::CommunityServer&)> change;
        const char* failure;
    } cases[] = {
        {[](pb::CommunityServer& m) { m.clear_id(); }, "ID is not specified"},
        {[](pb::CommunityServer& m) { m.set_id(-1); }, "bad numeric conversion: negative overflow"},
        {[](pb::CommunityServer& m) { m.clear_original_app_id(); }, "Original app ID is not specified"},
        {[](pb::CommunityServer& m) { m.set_port(65536); },
         "Invalid port: bad numeric conversion: positive overflow"},
        {[](pb::CommunityServer& m) { m.set_port(65535); }, "built"},
    };
    for (const auto& c : cases) {
        // failure() reads the fixture's own message, so it is brought back to the minimal one
        // before each change.
        message.Clear();
        message.set_id(5);
        message.set_original_app_id(300);
        c.change(message);
        EXPECT_EQ(failure(), c.failure);
    }
    // A null message or map is a caller's error and not bad data, hence std::logic_error here.
    try {
        CommunityServer(nullptr, &map);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Envronment to construct community server is not defined");
    }
    EXPECT_THROW(CommunityServer(&message, nullptr), std::logic_error);
}

} // namespace
} // namespace libquorvel
