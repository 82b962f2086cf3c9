#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/gzip.h"
#include "testing/initial_data_service.h"
#include "testing/log_capture.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/webservice/webservice_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace libquorvel::test {
namespace {

using testing_support::LogCapture;
using testing_support::Reply;
using testing_support::WebApiServer;

constexpr std::int64_t second_ns = 1'000'000'000;
constexpr std::int64_t start_ns = 1'000 * second_ns;

Quorvel_WebService_Protocol_L2::RemotePings3 pings_between_bridges(std::uint32_t from, std::uint32_t to,
                                                                   std::uint32_t ping) {
    Quorvel_WebService_Protocol_L2::RemotePings3 message;
    auto* entry = message.add_from_bridges();
    entry->set_id(from);
    entry->add_to_bridges__bridge_id(to);
    entry->add_to_bridges__ping(ping);
    return message;
}

// A map whose refresh talks to a local stand-in of the web API, with a steady clock the test
// moves by hand.
class RemotePingsRefresh : public WebServiceFixture {
protected:
    RemotePingsRefresh() {
        point_at_stand_in(*web_service, server.port());
        QUORVEL_INITIAL_DATA data;
        *data.message.mutable_remote_pings3() = pings_between_bridges(3, 7, 25);
        map = make_network_map(
            data, {},
            {.wall_time_100ns = [] { return std::uint64_t{0}; }, .steady_now_ns = [this] { return now_ns; }});
        map->io_context = context;
        map->web_service = web_service;
        map->flags = NetworkMap::remote_pings_refresh;
        map->on_remote_pings_updated = [this](const std::shared_ptr<RemotePings>& tables) {
            updates.push_back(tables);
        };
    }

    ~RemotePingsRefresh() override { map->stop(); }

    void tick() { map->process_1s_timer_event(now_ns, stop.borrow()); }

    void run_until(const std::function<bool()>& done) {
        context->restart();
        while (!done() && context->run_one() != 0) {
        }
        context->restart();
    }

    // Where the line first appears in the log, or the log's length.
    [[nodiscard]] std::size_t position_of(const std::string& text) const {
        const auto lines = capture.lines();
        const auto found =
            std::ranges::find_if(lines, [&](const LogCapture::Line& line) { return line.text == text; });
        return static_cast<std::size_t>(found - lines.begin());
    }

    [[nodiscard]] static std::optional<Ping> ping_between(const RemotePings& tables, std::uint32_t a,
                                                          std::uint32_t b) {
        const auto table = tables.bridge_to_bridge.read();
        const auto from = table->find(BridgeServerID{static_cast<std::int32_t>(a)});
        if (from == table->end()) {
            return std::nullopt;
        }
        const auto to = from->second.find(BridgeServerID{static_cast<std::int32_t>(b)});
        return to == from->second.end() ? std::nullopt : std::optional<Ping>(to->second);
    }

    LogCapture capture;
    WebApiServer server{*context, pki().localhost()};
    std::shared_ptr<WebService> web_service = std::make_shared<WebService>(context);
    std::int64_t now_ns = start_ns;
    Stop stop;
    std::shared_ptr<NetworkMap> map;
    std::vector<std::shared_ptr<RemotePings>> updates;
};

TEST_F(RemotePingsRefresh, ADownloadIsDueOnlyOnceTheLastIs180SecondsOld) {
    server.set_reply(std::string(testing_support::remote_pings_target), Reply::text("", 404));
    tick();
    EXPECT_EQ(map->last_remote_pings_update, start_ns);

    now_ns = start_ns + 180 * second_ns - 1;
    tick();
    EXPECT_EQ(map->last_remote_pings_update, start_ns);

    now_ns = start_ns + 180 * second_ns;
    tick();
    EXPECT_EQ(map->last_remote_pings_update, now_ns);
    run_until([&] { return server.requests_to(testing_support::remote_pings_target).size() == 2; });
    EXPECT_EQ(server.requests_to(testing_support::remote_pings_target).size(), 2U);
}

TEST_F(RemotePingsRefresh, NoTickWorkWhileStoppingOrSwitchedOff) {
    stop.raise();
    tick();
    map->flags = 0;
    stop = Stop{};
    tick();
    EXPECT_EQ(map->last_remote_pings_update, 0);
}

TEST_F(RemotePingsRefresh, AnHttpErrorIsLoggedCreatesNoPoolAndWaitsAFullPeriod) {
    server.set_reply(std::string(testing_support::remote_pings_target), Reply::text("missing", 404));
    tick();
    const std::string line = "[NetworkMap] Received HTTP 404 instead of remote pings";
    run_until([&] { return capture.count(line) > 0; });

    EXPECT_GE(capture.count(line), 1U);
    EXPECT_EQ(map->unpack_pool, nullptr);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(map->last_remote_pings_update, start_ns);
}

TEST_F(RemotePingsRefresh, AppliesNewTablesWhileOldReadersKeepTheirs) {
    testing_support::serve_remote_pings(server, pings_between_bridges(3, 7, 40));
    const std::shared_ptr<RemotePings> old_tables = map->remote_pings;
    tick();
    now_ns = start_ns + 5 * second_ns;
    run_until([&] { return !updates.empty(); });

    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates.front(), map->remote_pings);
    EXPECT_NE(map->remote_pings, old_tables);
    EXPECT_EQ(ping_between(*map->remote_pings, 3, 7), Ping{40});
    EXPECT_EQ(ping_between(*old_tables, 3, 7), Ping{25});
    // The next period counts from the apply, not from the request.
    EXPECT_EQ(map->last_remote_pings_update, now_ns);
    EXPECT_EQ(capture.count("[NetworkMap] Applied remote pings: BB=1, BF=0, FD=0 (connections)"), 1U);
}

TEST_F(RemotePingsRefresh, TheFirstDownloadMakesTheLowPriorityWorkerOnce) {
    testing_support::serve_remote_pings(server, pings_between_bridges(3, 7, 40));
    tick();
    run_until([&] { return updates.size() == 1; });
    const auto pool = map->unpack_pool;
    ASSERT_NE(pool, nullptr);

    now_ns += 180 * second_ns;
    tick();
    run_until([&] { return updates.size() == 2; });

    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(map->unpack_pool, pool);
    const std::string priority_line = "[NerworkMap] Reduced priority of the thread to unpack remote pings.";
    const auto texts = capture.texts('D');
    EXPECT_EQ(std::ranges::count(texts, priority_line), 1);
    EXPECT_EQ(std::ranges::count(texts, "[NetworkMap] Decompress remote pings..."), 2);
    EXPECT_LT(position_of(priority_line), position_of("[NetworkMap] Decompress remote pings..."));
}

TEST_F(RemotePingsRefresh, BadDownloadsKeepTheCurrentTables) {
    struct Case {
        std::string name;
        std::string body;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"not gzip", "plain text, not gzip", "[WebService] Cannot decompress remote pings: "},
        {"not the message", testing_support::gzip(std::string("\xff\xff\xff", 3)),
         "[NetworkMap] Cannot parse protobuf message."},
    };
    const std::shared_ptr<RemotePings> old_tables = map->remote_pings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set_reply(std::string(testing_support::remote_pings_target), Reply::text(c.body));
        capture.clear();
        now_ns += 180 * second_ns;
        tick();
        run_until([&] { return map->unpack_pool != nullptr; });
        map->stop(); // waits for the unpack job
        map->flags = NetworkMap::remote_pings_refresh;
        context->restart();
        context->poll();

        EXPECT_GE(capture.count(c.line, 'E', LogCapture::Match::prefix), 1U);
        EXPECT_EQ(map->remote_pings, old_tables);
        EXPECT_TRUE(updates.empty());
    }
}

} // namespace
} // namespace libquorvel::test
