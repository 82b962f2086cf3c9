#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/bridge_pinger.h"
#include "libquorvel/networkmap/bridge_pinger_connection.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/schema/bridge_server.h"
#include "platform/fakes/fake_icmp_echo.h"
#include "testing/gtest_capability.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"
#include "testing/probe_responder.h"

#include <boost/asio/ip/udp.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::LogCapture;
using testing_support::ProbeResponder;
using Answer = ProbeResponder::Answer;

struct Measured {
    int protocol;
    std::uint8_t version;
    bool operator==(const Measured&) const = default;
};

// What the caller's result function saw, kept as the pinger's user data.
struct Results : BridgePinger::UserData {
    std::vector<Measured> measured;
    std::vector<Ping> pings;
};

void record(BridgePinger& pinger, int protocol, std::uint8_t version, Ping ping) {
    auto& results = static_cast<Results&>(*pinger.user_data);
    results.measured.push_back({protocol, version});
    results.pings.push_back(ping);
}

void set_protocols(LowerPingProtocols::Code lower, UpperPingProtocols::Code upper) {
    LowerPingProtocols::m_user_protocols = lower;
    UpperPingProtocols::m_user_protocols = upper;
}

class BridgePingerTest : public ::testing::Test {
protected:
    void SetUp() override { reset_protocols(); }
    void TearDown() override { reset_protocols(); }

    static void reset_protocols() {
        set_protocols(LowerPingProtocols::automatic, UpperPingProtocols::automatic);
        LowerPingProtocols::m_remote_protocols = LowerPingProtocols::automatic;
        UpperPingProtocols::m_remote_protocols = UpperPingProtocols::automatic;
    }

    std::shared_ptr<BridgePinger> pinger_for(std::shared_ptr<BridgeServer> bridge,
                                             std::shared_ptr<const NetworkInterface> source = {}) {
        auto pinger = std::make_shared<BridgePinger>(std::move(bridge), std::move(source));
        pinger->user_data = std::make_shared<Results>();
        pinger->on_ping_measured[1] = &record;
        pinger->on_done = [this](BridgePinger&) { ++done; };
        return pinger;
    }

    static Results& results(const BridgePinger& pinger) { return static_cast<Results&>(*pinger.user_data); }

    // Starts the pinger and runs the I/O context until all its work has ended.
    Error run(const std::shared_ptr<BridgePinger>& pinger) { return run(pinger, api->get_stop_flag()); }
    Error run(const std::shared_ptr<BridgePinger>& pinger, const BorrowedStopFlag& stop) {
        auto error = pinger->start(api, stop);
        io->run();
        io->restart();
        return error;
    }

    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(io);
    LogCapture log;
    ProbeResponder responder;
    int done = 0;
};

TEST(PingProtocols, UserValueThenRemoteValueThenDefault) {
    using Lower = LowerPingProtocols;
    using Upper = UpperPingProtocols;
    struct Case {
        Lower::Code lower_user, lower_remote, lower;
        Upper::Code upper_user, upper_remote;
        Upper::Effective upper;
    };
    const std::vector<Case> cases = {
        {Lower::automatic, Lower::automatic, Lower::ipv4_and_ipv6, Upper::automatic, Upper::automatic,
         Upper::Effective::icmp},
        {Lower::automatic, Lower::ipv4_only, Lower::ipv4_only, Upper::automatic, Upper::udp,
         Upper::Effective::udp},
        {Lower::ipv4_and_ipv6, Lower::ipv4_only, Lower::ipv4_and_ipv6, Upper::tcp, Upper::udp,
         Upper::Effective::tcp},
        {Lower::ipv4_only, Lower::automatic, Lower::ipv4_only, Upper::tcp_and_udp, Upper::automatic,
         Upper::Effective::tcp_and_udp},
    };
    for (const auto& c : cases) {
        Lower::m_user_protocols = c.lower_user;
        Lower::m_remote_protocols = c.lower_remote;
        Upper::m_user_protocols = c.upper_user;
        Upper::m_remote_protocols = c.upper_remote;
        EXPECT_EQ(Lower::effective(), c.lower);
        EXPECT_EQ(Upper::effective(), c.upper);
    }
    set_protocols(Lower::automatic, Upper::automatic);
    Lower::m_remote_protocols = Lower::automatic;
    Upper::m_remote_protocols = Upper::automatic;
}

TEST(PingProtocols, LogNames) {
    EXPECT_STREQ(ping_log_name(icmp_ping_protocol, 4), "ICMP4");
    EXPECT_STREQ(ping_log_name(tcp_ping_protocol, 4), "TCP4");
    EXPECT_STREQ(ping_log_name(udp_ping_protocol, 4), "UDP4");
    EXPECT_STREQ(ping_log_name(icmp_ping_protocol, 6), "ICMP6");
    EXPECT_STREQ(ping_log_name(tcp_ping_protocol, 6), "TCP6");
    EXPECT_STREQ(ping_log_name(udp_ping_protocol, 6), "UDP6");
    EXPECT_STREQ(ping_log_name(3, 4), "");
    EXPECT_STREQ(ping_log_name(tcp_ping_protocol, 5), "");
}

TEST_F(BridgePingerTest, StartRefusesWhatCannotBeProbed) {
    EXPECT_EQ(run(pinger_for(nullptr)).text(), "Bridge is undefined");

    const auto v6_only = responder.record(responder.add_bridge(false, true), BridgeServerID(5));
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::icmp);
    EXPECT_EQ(run(pinger_for(v6_only)).text(), "Bridge has no an IP address");

    const auto bridge = responder.record(responder.add_bridge(), BridgeServerID(6));
    UpperPingProtocols::m_user_protocols = static_cast<UpperPingProtocols::Code>(7);
    EXPECT_EQ(run(pinger_for(bridge)).text(), "No one sub-pinger started");
    EXPECT_EQ(done, 0);
}

TEST_F(BridgePingerTest, TcpExchangesSeveralPingsOnOneConnection) {
    const bool ipv6 = testing_support::loopback_has_ipv6();
    const auto index = responder.add_bridge(true, ipv6);
    // The second pong arrives in two pieces; the stream still carries the whole of it.
    responder.script(index, {{Answer::pong, {}}, {Answer::split, 20ms}});
    set_protocols(LowerPingProtocols::ipv4_and_ipv6, UpperPingProtocols::tcp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(7)));
    pinger->pings_per_connection = 3;

    ASSERT_TRUE(run(pinger).succeeded());
    const std::size_t versions = ipv6 ? 2 : 1;
    EXPECT_EQ(results(*pinger).measured.size(), 3 * versions);
    EXPECT_THAT(results(*pinger).measured, Contains(Measured{tcp_ping_protocol, 4}));
    if (ipv6) {
        EXPECT_THAT(results(*pinger).measured, Contains(Measured{tcp_ping_protocol, 6}));
    }
    EXPECT_TRUE(pinger->has_good_ping);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pinger->outstanding_operations, 0);
    const auto connections = responder.tcp_connections(index);
    ASSERT_EQ(connections.size(), versions);
    for (const auto& connection : connections) {
        EXPECT_EQ(connection.probes, 3u);
    }
    EXPECT_THAT(log.texts('D'), Contains("[BridgePinger] Ping bridge #7 using TCP4 via 0.0.0.0"));
}

TEST_F(BridgePingerTest, TcpWithoutPongTimesOutWithoutResult) {
    const auto index = responder.add_bridge();
    responder.script(index, {{Answer::pong, {}}, {Answer::silence, {}}});
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(8)));
    pinger->pings_per_connection = 3;
    // The connection's whole time-out must hold the connect, the first exchange and the second
    // probe on a loaded machine under the sanitizers: at a tenth of a second it once ended before
    // the second probe went.
    pinger->time_out_unit = 1s;

    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_GE(std::chrono::steady_clock::now() - began, 3s);
    EXPECT_EQ(results(*pinger).measured.size(), 1u);
    EXPECT_EQ(done, 1);
    const auto connections = responder.tcp_connections(index);
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0].probes, 2u);
    EXPECT_EQ(connections[0].answers, 1u);
}

TEST_F(BridgePingerTest, TcpAnswerOfAnotherMessageIsNoPong) {
    const auto index = responder.add_bridge();
    responder.script(index, {{Answer::wrong_message, {}}});
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::tcp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(9)));
    pinger->pings_per_connection = 2;

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured.size(), 1u);
    EXPECT_EQ(responder.tcp_connections(index)[0].probes, 2u);
}

TEST_F(BridgePingerTest, TcpAndUdpOverBothVersionsRunFourSubProbes) {
    if (!testing_support::loopback_has_ipv6()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no IPv6 loopback";
    }
    const auto index = responder.add_bridge(true, true);
    set_protocols(LowerPingProtocols::automatic, UpperPingProtocols::tcp_and_udp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(10)));

    ASSERT_TRUE(run(pinger).succeeded());
    auto measured = results(*pinger).measured;
    std::sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
        return std::tie(a.protocol, a.version) < std::tie(b.protocol, b.version);
    });
    EXPECT_THAT(measured, ElementsAre(Measured{tcp_ping_protocol, 4}, Measured{tcp_ping_protocol, 6},
                                      Measured{udp_ping_protocol, 4}, Measured{udp_ping_protocol, 6}));
    EXPECT_EQ(done, 1);
}

TEST_F(BridgePingerTest, UdpRepliesWithoutTheRightNumberAreNoPongs) {
    const auto index = responder.add_bridge();
    responder.script(index, {{Answer::no_number, {}},
                             {Answer::wrong_number, {}},
                             {Answer::wrong_message, {}},
                             {Answer::pong, {}}});
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(11)));
    pinger->pings_per_connection = 4;
    BridgePingerConnection::set_packet_number_counter(500);

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured, (std::vector<Measured>{{udp_ping_protocol, 4}}));
    const auto warnings = log.texts('W');
    EXPECT_THAT(warnings,
                ElementsAre("[BridgePinger] Response does not contain a number (out-of-dated server?)",
                            ".. [Packet 2/4] ID of response from bridge #11 using UDP4 does not "
                            "correspond to ID of request (501 != 502)",
                            ".. [Packet 3/4] Response from bridge #11 using UDP4 is not a pong with "
                            "optional number"));
    std::vector<std::uint32_t> numbers;
    for (const auto& probe : responder.udp_probes(index)) {
        numbers.push_back(probe.number.value_or(0));
    }
    EXPECT_THAT(numbers, ElementsAre(501u, 502u, 503u, 504u));
}

TEST_F(BridgePingerTest, UdpNumbersSkipZeroWhenTheCounterWraps) {
    const auto index = responder.add_bridge();
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(12)));
    pinger->pings_per_connection = 3;
    BridgePingerConnection::set_packet_number_counter(0xFFFFFFFE);

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured.size(), 3u);
    std::vector<std::uint32_t> numbers;
    for (const auto& probe : responder.udp_probes(index)) {
        numbers.push_back(probe.number.value_or(0));
    }
    EXPECT_THAT(numbers, ElementsAre(0xFFFFFFFFu, 1u, 2u));
}

TEST_F(BridgePingerTest, UdpUsesTheHighPortWhenTheSettingAsks) {
    const auto index = responder.add_bridge();
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
    api->set_high_udp_ports(true);
    ASSERT_TRUE(run(pinger_for(responder.record(index, BridgeServerID(13)))).succeeded());
    api->set_high_udp_ports(false);
    ASSERT_TRUE(run(pinger_for(responder.record(index, BridgeServerID(13)))).succeeded());

    const auto probes = responder.udp_probes(index);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0].port, responder.endpoints(index).high_udp_port);
    EXPECT_EQ(probes[1].port, responder.endpoints(index).udp_port);
}

TEST_F(BridgePingerTest, UdpProbesReuseTheCachedLocalEndpoint) {
    const auto index = responder.add_bridge();
    const auto bridge = responder.record(index, BridgeServerID(14));
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
    auto source = std::make_shared<NetworkInterface>();
    source->id = NetworkInterfaceID(3);
    source->ipv4 = {127, 0, 0, 1};

    ASSERT_TRUE(run(pinger_for(bridge, source)).succeeded());
    const auto first = responder.udp_probes(index).at(0).source;
    EXPECT_THAT(log.texts('D'),
                Contains("[BridgePinger] Bound to new local endpoint: bridge #14 -> local [127.0.0.1]:0"));
    EXPECT_THAT(log.texts('D'), Contains("[BridgePinger] Added to local endpoint cache: bridge #14 -> local "
                                         "[127.0.0.1]:" +
                                         std::to_string(first.port())));
    log.clear();

    ASSERT_TRUE(run(pinger_for(bridge, source)).succeeded());
    EXPECT_EQ(responder.udp_probes(index).at(1).source, first);
    EXPECT_THAT(log.texts('D'), Contains("[BridgePinger] Bound to cached local endpoint: bridge #14 -> local "
                                         "[127.0.0.1]:" +
                                         std::to_string(first.port())));
    log.clear();

    // Another socket holds the cached port: the probe goes out from a fresh one, the cache stays.
    asio::ip::udp::socket holder(*io, first);
    const auto pinger = pinger_for(bridge, source);
    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured.size(), 1u);
    EXPECT_NE(responder.udp_probes(index).at(2).source, first);
    EXPECT_THAT(log.texts('D'),
                Contains("[BridgePinger] UDP socket for bridge #14 was not bound to [127.0.0.1]:" +
                         std::to_string(first.port()) + " because endpoint already in use"));
    EXPECT_THAT(log.texts('W'),
                Contains(HasSubstr("[BridgePinger] Cannot bind socket to endpoint from cache or "
                                   "to interface: Cannot bind socket: ")));
    EXPECT_THAT(log.texts('D'), Not(Contains(HasSubstr("Added to local endpoint cache"))));
    const auto cache = api->get_local_endpoint_cache().read();
    EXPECT_EQ(cache->at(NetworkInterfaceID(3)).at(BridgeServerID(14)).ipv4_port, first.port());
}

TEST_F(BridgePingerTest, AnEntryWithoutTheVersionGetsItAdded) {
    if (!testing_support::loopback_has_ipv6()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no IPv6 loopback";
    }
    const auto index = responder.add_bridge(true, true);
    set_protocols(LowerPingProtocols::ipv4_and_ipv6, UpperPingProtocols::udp);
    auto source = std::make_shared<NetworkInterface>();
    source->ipv4 = {127, 0, 0, 1};

    // The IPv4 probe records its endpoint first; the IPv6 one then finds an entry without IPv6.
    ASSERT_TRUE(run(pinger_for(responder.record(index, BridgeServerID(15)), source)).succeeded());
    EXPECT_THAT(log.texts('W'), Contains("[BridgePinger] Cannot bind socket to endpoint from cache or to "
                                         "interface: Entry was not found"));
    const auto cache = api->get_local_endpoint_cache().read();
    const auto& entry = cache->at(NetworkInterfaceID(0)).at(BridgeServerID(15));
    EXPECT_NE(entry.ipv4_port, 0);
    EXPECT_NE(entry.ipv6_port, 0);
    EXPECT_EQ(asio::ip::address_v6(entry.ipv6_address), asio::ip::address_v6::loopback());
}

TEST_F(BridgePingerTest, UdpStartWhileTheCacheIsInUseThrows) {
    const auto index = responder.add_bridge();
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(16)));
    QUORVEL_HOST_ADDRESS target;
    target.version = 4;
    const std::uint32_t address = responder.endpoints(index).ipv4->to_uint();
    std::memcpy(target.address, &address, sizeof address);
    {
        const auto held = api->get_local_endpoint_cache().read();
        EXPECT_THROW((void)pinger->ping_using_udp(api, target, api->get_stop_flag()), std::logic_error);
    }
    io->run();
    EXPECT_EQ(done, 1);
}

TEST_F(BridgePingerTest, StopFlagEndsTheConnectionBeforeItsRequest) {
    const auto index = responder.add_bridge();
    const auto stopped_flag = std::make_shared<std::atomic<bool>>(true);
    const BorrowedStopFlag stopped(stopped_flag);

    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::udp);
    EXPECT_EQ(run(pinger_for(responder.record(index, BridgeServerID(17))), stopped).text(),
              "No one sub-pinger started");
    EXPECT_THAT(log.texts('E'), Contains("Cannot start UDP/IPv4 pinger: Stopped."));
    EXPECT_EQ(done, 1);

    UpperPingProtocols::m_user_protocols = UpperPingProtocols::tcp;
    const auto pinger = pinger_for(responder.record(index, BridgeServerID(17)));
    EXPECT_TRUE(run(pinger, stopped).succeeded());
    EXPECT_TRUE(results(*pinger).measured.empty());
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(responder.udp_probes(index).empty());
    // The bridge may not even have accepted the connection yet; it certainly saw no probe.
    for (const auto& connection : responder.tcp_connections(index)) {
        EXPECT_EQ(connection.probes, 0u);
    }
}

TEST_F(BridgePingerTest, IcmpTimeOutReportsNoReplyAndUnreachableIpv6IsNotLogged) {
    if (!testing_support::loopback_has_ipv6()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no IPv6 loopback";
    }
    const auto bridge = responder.record(responder.add_bridge(true, true), BridgeServerID(18));
    auto fake = std::make_shared<platform::FakeIcmpEcho>(io->get_executor());
    fake->script(asio::ip::make_address(responder.endpoints(0).ipv4->to_string()),
                 {{}, {platform::IcmpEchoStatus::no_reply, 0ms, {}}});
    fake->script(asio::ip::address_v6::loopback(),
                 {std::make_error_code(std::errc::network_unreachable), {}});
    const auto pinger = pinger_for(bridge);
    pinger->icmp_echo = fake;

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured, (std::vector<Measured>{{icmp_ping_protocol, 4}}));
    EXPECT_EQ(results(*pinger).pings, (std::vector<Ping>{1000}));
    EXPECT_FALSE(pinger->has_good_ping);
    EXPECT_TRUE(log.texts('E').empty());
    EXPECT_EQ(done, 1);

    // An IPv4 start failure is logged; the IPv6 echo alone still counts as a start.
    fake->script(asio::ip::make_address(responder.endpoints(0).ipv4->to_string()),
                 {std::make_error_code(std::errc::permission_denied), {}});
    fake->script(asio::ip::address_v6::loopback(), {});
    const auto second = pinger_for(bridge);
    second->icmp_echo = fake;
    ASSERT_TRUE(run(second).succeeded());
    EXPECT_THAT(log.texts('E'), Contains(HasSubstr("Cannot start ICMP/IPv4 pinger: ")));
    EXPECT_EQ(results(*second).measured, (std::vector<Measured>{{icmp_ping_protocol, 6}}));
    EXPECT_TRUE(second->has_good_ping);
}

TEST_F(BridgePingerTest, LowerSettingIpv4OnlyLeavesTheIpv6AddressAlone) {
    const auto bridge = responder.record(responder.add_bridge(true, testing_support::loopback_has_ipv6()),
                                         BridgeServerID(20));
    auto fake = std::make_shared<platform::FakeIcmpEcho>(io->get_executor());
    set_protocols(LowerPingProtocols::ipv4_only, UpperPingProtocols::automatic);
    const auto pinger = pinger_for(bridge);
    pinger->icmp_echo = fake;

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured, (std::vector<Measured>{{icmp_ping_protocol, 4}}));
    EXPECT_EQ(fake->opened_ipv6(), 0);
    EXPECT_TRUE(pinger->has_good_ping);
}

TEST_F(BridgePingerTest, IcmpEchoOfLoopbackBridges) {
    if (const auto reason = testing_support::icmp_unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    const bool ipv6 = testing_support::loopback_has_ipv6();
    const auto pinger = pinger_for(responder.record(responder.add_bridge(true, ipv6), BridgeServerID(19)));

    ASSERT_TRUE(run(pinger).succeeded());
    EXPECT_EQ(results(*pinger).measured.size(), ipv6 ? 2u : 1u);
    for (const auto ping : results(*pinger).pings) {
        EXPECT_LT(ping, BridgePinger::no_reply);
    }
    EXPECT_TRUE(pinger->has_good_ping);
}

} // namespace
} // namespace libquorvel
