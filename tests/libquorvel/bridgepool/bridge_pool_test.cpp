#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

namespace libquorvel {

namespace {

struct PoolArgs {
    std::shared_ptr<API> api = std::make_shared<API>(std::make_shared<boost::asio::io_context>());
    std::shared_ptr<const App> app = test::make_app(7);
    std::shared_ptr<const FinalServer> fs = test::make_final_server(3);
    std::shared_ptr<const ProcessInformation> process =
        std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});
    QUORVEL_HOST_ADDRESS destination{4, {1, 0, 0, 127}};

    std::shared_ptr<BridgePool> make(int protocol = connection_protocol_tcp) {
        const auto id = ApiTestAccess::ids(*api).acquire().value();
        return std::make_shared<BridgePool>(api, id, app, nullptr, protocol, DesiredRoutes{2, 2}, fs,
                                            destination, 27015, process);
    }
};

TEST(BridgePool, KeepsItsIdentityAndReturnsItsId) {
    const testing_support::LogCapture capture;
    PoolArgs args;
    auto tcp = args.make(connection_protocol_tcp);
    auto udp = args.make(connection_protocol_udp);
    EXPECT_EQ(tcp->get_id().value, 1u);
    EXPECT_TRUE(tcp->is_original_conn_tcp());
    EXPECT_FALSE(tcp->is_original_conn_udp());
    EXPECT_TRUE(udp->is_original_conn_udp());
    EXPECT_EQ(udp->get_fs(), args.fs);
    EXPECT_EQ(BridgePool::total(), 2);
    EXPECT_EQ(capture.texts('D').back(), "[BridgePool #2] Constructed (total: 2)");

    EXPECT_EQ(ApiTestAccess::ids(*args.api).in_use(), 2u);
    tcp.reset();
    EXPECT_EQ(ApiTestAccess::ids(*args.api).in_use(), 1u);
    // A pool that outlives its session drops its ID quietly.
    args.api.reset();
    udp.reset();
    EXPECT_EQ(BridgePool::total(), 0);
}

TEST(BridgePool, RefusesBadConstructionArguments) {
    PoolArgs args;
    args.process = nullptr;
    try {
        args.make();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Null pointer to process information");
    }

    PoolArgs bad_version;
    bad_version.destination.version = 5;
    try {
        bad_version.make();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Bad IP-address version");
    }

    PoolArgs bad_protocol;
    try {
        bad_protocol.make(3);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid connection protocol: 3");
    }
    EXPECT_EQ(BridgePool::total(), 0);
}

} // namespace
} // namespace libquorvel
