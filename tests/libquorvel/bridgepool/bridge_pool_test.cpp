#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/pool_fixture.h"

#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

namespace libquorvel {
namespace {

using test::PoolArgs;

TEST(BridgePool, KeepsItsIdentityAndReturnsItsId) {
    const testing_support::LogCapture capture;
    PoolArgs args;
    auto tcp = args.make(connection_protocol_tcp);
    auto udp = args.make(connection_protocol_udp);
    EXPECT_EQ(tcp->get_id().value, 1u);
    EXPECT_EQ(udp->get_fs(), args.fs);
    EXPECT_EQ(BridgePool::total(), 2);
    EXPECT_EQ(capture.texts('D').back(), "[BridgePool #2] Constructed (total: 2)");

    EXPECT_EQ(ApiTestAccess::ids(*args.api).in_use(), 2u);
    tcp.reset();
    EXPECT_EQ(ApiTestAccess::ids(*args.api).in_use(), 1u);
    EXPECT_EQ(capture.texts('D').back(), "[BridgePool #1] Destructed (total: 1)");
    // A pool that outlives its session drops its ID quietly.
    args.api.reset();
    udp.reset();
    EXPECT_EQ(BridgePool::total(), 0);
}

TEST(BridgePool, ProtocolCodeSetsTheConnectionKind) {
    const testing_support::LogCapture capture;
    PoolArgs args;
    const auto tcp = args.make(connection_protocol_tcp);
    const auto udp = args.make(connection_protocol_udp);
    EXPECT_EQ(BridgePoolTestAccess::flags(*tcp), BridgePool::flag_tcp | BridgePool::flag_counted);
    EXPECT_EQ(BridgePoolTestAccess::flags(*udp), BridgePool::flag_udp | BridgePool::flag_counted);
    EXPECT_TRUE(tcp->is_original_conn_tcp());
    EXPECT_FALSE(tcp->is_original_conn_udp());
    EXPECT_TRUE(udp->is_original_conn_udp());
    // Only a UDP connection starts its payload clocks: a quiet TCP connection is not idle.
    EXPECT_EQ(BridgePoolTestAccess::last_app_payload_time(*tcp), BridgePool::Clock::time_point{});
    EXPECT_NE(BridgePoolTestAccess::last_app_payload_time(*udp), BridgePool::Clock::time_point{});
    EXPECT_EQ(BridgePoolTestAccess::next_expected_packet(*tcp), 1u);
    EXPECT_TRUE(tcp->get_sockets().empty());
}

TEST(BridgePool, RefusesBadConstructionArguments) {
    const auto expect_throw = [](PoolArgs args, int protocol, const char* text) {
        try {
            args.make(protocol);
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), text);
        }
        EXPECT_EQ(ApiTestAccess::ids(*args.api).in_use(), 1u) << "the caller keeps the ID";
    };
    expect_throw(PoolArgs{}, 3, "Invalid connection protocol: 3");
    PoolArgs no_process;
    no_process.process = nullptr;
    expect_throw(no_process, connection_protocol_tcp, "Null pointer to process information");
    PoolArgs bad_version;
    bad_version.destination.version = 5;
    expect_throw(bad_version, connection_protocol_udp, "Bad IP-address version");
    EXPECT_EQ(BridgePool::total(), 0);
}

TEST(BridgePool, AContextAbandonedWithWorkPendingFreesItsPools) {
    // The pool's timer loop and a receive wait in the context, holding the pool; then every
    // owner of the context lets go of it without running it to the end.
    std::weak_ptr<boost::asio::io_context> context;
    std::weak_ptr<BridgePool> pool;
    std::weak_ptr<BridgePoolSocket> socket;
    {
        test::PoolArgs args;
        auto made = args.make(connection_protocol_udp);
        BridgePoolTestAccess::spawn_timer_loop(*made);
        auto relay = std::make_shared<BridgePoolSocket>(args.io, made->get_id(), BridgeProtocol::udp, Route{},
                                                        std::make_shared<NetworkInterface>());
        relay->as_udp().open(boost::asio::ip::udp::v4());
        relay->as_udp().async_wait(boost::asio::socket_base::wait_read,
                                   [made, relay](const boost::system::error_code&) {});
        BridgePoolTestAccess::sockets(*made).push_back(relay);
        args.io->poll();
        context = args.io;
        pool = made;
        socket = relay;
    }
    EXPECT_TRUE(pool.expired());
    EXPECT_TRUE(socket.expired());
    EXPECT_TRUE(context.expired());
}

TEST(BridgePool, SessionIdsAreRandomVersionFourUuids) {
    PoolArgs args;
    const auto first = args.make()->get_session_id();
    const auto second = args.make()->get_session_id();
    EXPECT_NE(first, second);
    for (const auto& id : {first, second}) {
        EXPECT_EQ(id[6] >> 4, 4);
        EXPECT_EQ(id[8] & 0xC0, 0x80);
    }
}

TEST(BridgePool, DescribesItselfWhenConstructed) {
    const testing_support::LogCapture capture;
    PoolArgs args;
    args.destination = QUORVEL_HOST_ADDRESS{6, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    const auto pool = args.make(connection_protocol_udp);
    auto lines = capture.texts('D');
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].substr(0, 29), "[BridgePool #1] GlobalID   : ");
    EXPECT_EQ(lines[0].size(), 29u + 36u);
    lines.erase(lines.begin());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[BridgePool #1] Application: #7",
                         "[BridgePool #1] Process    : PID 42 (game)",
                         "[BridgePool #1] FinalServer: #3 ()",
                         "[BridgePool #1] Destination: [2001:db8::1]:27015/UDP",
                         "[BridgePool #1] Routes     : tcp=2 udp=1 local=false ipv6=true",
                         "[BridgePool #1] Constructed (total: 1)",
                     }));
}

} // namespace
} // namespace libquorvel
