#include "libquorvel/webservice/order_by_ping.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/io_thread.h"
#include "testing/log_capture.h"
#include "testing/run_coroutine.h"
#include "testing/webapi_server.h"
#include "tests/sanitizer_build.h"
#include "webservice_fixture.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>

namespace libquorvel::test {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::IoThread;
using testing_support::LogCapture;
using testing_support::Reply;
using testing_support::run_coroutine;
using testing_support::WebApiServer;

std::string pong_path_text() {
    return std::string(pong_path);
}

// The pongs of a race are measured while the client's other handshakes run on the same thread;
// under the sanitizers those take long enough to blur 20 ms gaps, so the gaps widen there.
constexpr int time_scale = QUORVEL_ADDRESS_SANITIZER ? 10 : 1;

Reply delayed_pong(std::chrono::milliseconds delay) {
    auto reply = Reply::text(std::string(pong_marker));
    reply.delay = delay * time_scale;
    return reply;
}

// Four stand-ins: pongs after 10, 30 and 50 ms, and one that never answers.
struct PongRace {
    WebApiServer& hanging;
    WebApiServer& slow;
    WebApiServer& fastest;
    WebApiServer& middle;
};

template <typename AddServer>
PongRace make_pong_race(AddServer add) {
    const PongRace race{add(), add(), add(), add()};
    race.hanging.set_reply(pong_path_text(), Reply::of(Reply::Action::hang));
    race.slow.set_reply(pong_path_text(), delayed_pong(50ms));
    race.fastest.set_reply(pong_path_text(), delayed_pong(10ms));
    race.middle.set_reply(pong_path_text(), delayed_pong(30ms));
    return race;
}

std::uint16_t closed_port(boost::asio::io_context& context) {
    const boost::asio::ip::tcp::acceptor probe(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return probe.local_endpoint().port();
}

std::vector<std::uint16_t> ports_of(const WebServiceEndpoints& endpoints) {
    std::vector<std::uint16_t> ports;
    for (const auto& endpoint : endpoints) {
        ports.push_back(endpoint->port);
    }
    return ports;
}

class WebServiceTest : public WebServiceFixture {
protected:
    // A web service trusting the test CA, on loopback endpoints with these ports.
    std::shared_ptr<WebService> make_service(const std::vector<std::uint16_t>& ports) {
        auto service = std::make_shared<WebService>(context);
        service->set_trusted_ca_file__threadsafe(ca_file);
        set_ports(*service, ports);
        return service;
    }

    static void set_ports(WebService& service, const std::vector<std::uint16_t>& ports) {
        const std::vector<const char*> hosts(ports.size(), "127.0.0.1");
        service.set_endpoints__threadsafe(hosts.data(), ports.data(), ports.size());
    }

    Response send(WebService& service, const std::shared_ptr<HttpRequest>& request,
                  BorrowedStopFlag stop = {}) {
        Response response;
        response.error =
            run_coroutine(*context, service.send_http_request(request, response.status, response.body, stop));
        return response;
    }

    // Servers live in a list so that their addresses stay put.
    WebApiServer& add_server() { return servers.emplace_back(*context, pki().localhost()); }

    std::list<WebApiServer> servers;
};

TEST_F(WebServiceTest, EndpointListIsBuiltInUntilReplaced) {
    const auto service = std::make_shared<WebService>(context);
    const auto builtin = service->get_endpoints__threadsafe();
    ASSERT_EQ(builtin.size(), 4u);
    for (const auto& endpoint : builtin) {
        EXPECT_EQ(endpoint->port, 443);
        EXPECT_FALSE(endpoint->ping.load().has_value());
    }

    set_ports(*service, {1000, 2000});
    const auto first = service->get_endpoints__threadsafe();
    EXPECT_EQ(ports_of(first), (std::vector<std::uint16_t>{1000, 2000}));
    EXPECT_EQ(first[0], service->get_endpoints__threadsafe()[0]) << "copies share the records";

    service->set_endpoints__threadsafe(nullptr, nullptr, 0);
    EXPECT_TRUE(service->get_endpoints__threadsafe().empty());
}

TEST(WebServiceOrder, EqualKeysPutTheLaterEntryFirst) {
    std::vector<std::pair<char, int>> entries = {{'a', 5}, {'b', 1}, {'c', 5}, {'d', 1}, {'e', 9}};
    sort_by_key_later_first(entries, [](const auto& entry) { return entry.second; });
    std::string order;
    for (const auto& entry : entries) {
        order += entry.first;
    }
    EXPECT_EQ(order, "dbcae");
}

// Stand-ins that answer from a thread of their own: the blocking ping runs its own context on the
// test's thread, and the race's measurements stay clear of the servers' work.
class ThreadedServersTest : public WebServiceTest {
protected:
    WebApiServer& add_threaded_server() {
        return threaded_servers.emplace_back(io_thread.io_context(), pki().localhost());
    }

    IoThread io_thread;
    // Declared after their context, so they go first.
    std::list<WebApiServer> threaded_servers;
};

TEST_F(ThreadedServersTest, RaceKeepsTheFastestConnectionAndListsTheHangingOneLast) {
    LogCapture log;
    const auto [hanging, slow, fastest, middle] =
        make_pong_race([&]() -> WebApiServer& { return add_threaded_server(); });
    for (auto& server : threaded_servers) {
        server.set_reply("/data", Reply::text("data"));
    }
    const auto service = make_service({slow.port(), hanging.port(), fastest.port(), middle.port()});
    std::vector<PingedWebServices> pinged;
    service->on_webservices_pinged = [&](const PingedWebServices& list) { pinged.push_back(list); };
    auto request = get("/data");
    // The race lasts until the hanging server's pong times out; the three others must all answer
    // within it, TLS handshakes included, on a loaded machine under the sanitizers.
    constexpr int race_seconds = 5;
    request->timeout = race_seconds;

    const auto response = send(*service, request);

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(response.body, "data");
    // One connection carried the request, one that answered its pong. Which pong came first and
    // what was measured may follow the machine's load more than the servers' delays, so the
    // order is checked against the measurements.
    EXPECT_EQ(hanging.requests_to("/data").size(), 0u);
    EXPECT_EQ(fastest.requests_to("/data").size() + slow.requests_to("/data").size() +
                  middle.requests_to("/data").size(),
              1u);
    ASSERT_EQ(pinged.size(), 1u);
    ASSERT_EQ(pinged[0].size(), 4u);
    std::vector<std::int64_t> pings;
    for (const auto& entry : pinged[0]) {
        pings.push_back(entry.ping);
    }
    EXPECT_TRUE(std::is_sorted(pings.begin(), pings.end())) << ::testing::PrintToString(pings);
    EXPECT_LT(pinged[0][2].ping, race_seconds * 1000);
    EXPECT_EQ(pinged[0][3].port, hanging.port());
    EXPECT_EQ(pinged[0][3].ping, race_seconds * 1000);
    EXPECT_THAT(log.texts('D'), Contains("Ping to 127.0.0.1 is still in progress, ignore."));
}

TEST_F(WebServiceTest, RaceWithoutAPongFailsAndReportsNothing) {
    LogCapture log;
    auto& marker_and_newline = add_server();
    marker_and_newline.set_reply(pong_path_text(), Reply::text(std::string(pong_marker) + "\n"));
    auto& error_status = add_server();
    error_status.set_reply(pong_path_text(), Reply::text("oops", 500));
    const WebApiServer& untrusted = servers.emplace_back(*context, pki().unknown_ca());
    const auto refused = closed_port(*context);
    const auto service =
        make_service({marker_and_newline.port(), error_status.port(), untrusted.port(), refused});
    bool called = false;
    service->on_webservices_pinged = [&](const PingedWebServices&) { called = true; };

    const auto response = send(*service, get("/data"));

    EXPECT_EQ(response.error.text(), "no one server available (on connect)");
    EXPECT_FALSE(called);
    const auto errors = log.texts('E');
    EXPECT_THAT(errors, Contains("Cannot ping 127.0.0.1: Response is not a pong"));
    EXPECT_THAT(errors, Contains("Cannot ping 127.0.0.1: Bad pong: HTTP 500"));
    EXPECT_THAT(errors, Contains(StartsWith(
                            "Cannot ping 127.0.0.1: Cannot perform SSL-handshake with 127.0.0.1 : ")));
    EXPECT_THAT(errors,
                Contains(fmt::format(
                    "Cannot ping 127.0.0.1: Cannot connect to 127.0.0.1:{}: Connection refused", refused)));
}

TEST_F(WebServiceTest, RaceWithoutEndpointsFails) {
    const auto service = make_service({});
    EXPECT_EQ(send(*service, get("/data")).error.text(), "No servers to ping (on connect)");
}

TEST_F(WebServiceTest, RequestsAfterTheRaceReuseItsConnection) {
    LogCapture log;
    auto& server = add_server();
    server.set_reply("/a", Reply::text("a"));
    server.set_reply("/b", Reply::text("b", 404));
    const auto service = make_service({server.port()});

    const auto first = send(*service, get("/a"));
    const auto second = send(*service, get("/b"));

    ASSERT_TRUE(first.error.succeeded()) << first.error.text();
    ASSERT_TRUE(second.error.succeeded()) << second.error.text();
    EXPECT_EQ(second.status, 404u) << "any status is a success of the transport";
    EXPECT_EQ(second.body, "b");
    std::vector<std::string> targets;
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.connection, 1u) << request.target;
        targets.push_back(request.target);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{pong_path_text(), "/a", "/b"}));
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Use existing connection"));
}

TEST_F(WebServiceTest, KeptConnectionClosedByTheServerIsReplacedOnce) {
    const auto by_reply = [](WebApiServer& server) {
        auto reply = Reply::text("first");
        reply.close = true;
        server.queue_reply("/a", reply);
    };
    const auto by_dropping_idle_connections = [](WebApiServer& server) { server.close_connections(); };
    struct Case {
        const char* name;
        std::function<void(WebApiServer&)> close;
        bool before_first_request;
    };
    const Case cases[] = {
        {"the server answered with Connection: close", by_reply, true},
        {"the server dropped the idle connection", by_dropping_idle_connections, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        auto& server = add_server();
        server.set_reply("/a", Reply::text("a"));
        const auto service = make_service({server.port()});
        if (c.before_first_request) {
            c.close(server);
        }
        ASSERT_TRUE(send(*service, get("/a")).error.succeeded());
        if (!c.before_first_request) {
            c.close(server);
        }

        const auto response = send(*service, get("/a"));

        ASSERT_TRUE(response.error.succeeded()) << response.error.text();
        EXPECT_EQ(response.body, "a");
        EXPECT_THAT(log.texts('D'),
                    Contains(StartsWith("[WebService] Cannot send request in existing connection (Cannot ")));
        EXPECT_EQ(server.connections_accepted(), 2u);
        EXPECT_EQ(server.requests().back().connection, 2u);
    }
}

TEST_F(WebServiceTest, TwoFailedAttemptsReturnTheSecondError) {
    LogCapture log;
    auto& server = add_server();
    auto closing = Reply::text("first");
    closing.close = true;
    server.set_reply("/a", closing);
    const auto service = make_service({server.port()});
    ASSERT_TRUE(send(*service, get("/a")).error.succeeded());
    server.queue_reply("/a", Reply::of(Reply::Action::drop));

    const auto response = send(*service, get("/a"));

    EXPECT_THAT(std::string(response.error.text()), StartsWith("Cannot receive HTTP header: "));
    EXPECT_THAT(
        log.texts('D'),
        Contains(StartsWith("[WebService] Cannot send request in existing connection (Cannot write")));

    log.clear();
    server.set_reply("/a", Reply::text("a"));
    ASSERT_TRUE(send(*service, get("/a")).error.succeeded());
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Establish new connection..."))
        << "no failed connection is kept";
}

TEST_F(WebServiceTest, StopEndsTheRequestBeforeTheNextAttempt) {
    auto& server = add_server();
    auto slow = Reply::text(std::string(100'000, 'x'));
    slow.stall_after = 100;
    server.set_reply("/slow", slow);
    const auto service = make_service({server.port()});
    const Stop stop;
    auto request = get("/slow");
    request->on_bytes_received = [&](std::uint64_t) { stop.raise(); };

    EXPECT_EQ(send(*service, request, stop.borrow()).error.text(), "Stopped.");
    EXPECT_EQ(server.requests_to(pong_path_text()).size(), 1u) << "no second race after the stop";

    EXPECT_EQ(send(*service, get("/slow"), stop.borrow()).error.text(), "Stopped.");
    EXPECT_EQ(server.requests().size(), 2u) << "a stopped session sends nothing";
}

TEST_F(WebServiceTest, TricklingServerFailsAtTheExchangeDeadline) {
    auto& server = add_server();
    // A byte every 100 ms, each read well within the 10-second time-out: 6 s in all.
    auto trickle = Reply::text(std::string(60, 'x'));
    trickle.chunk_size = 1;
    trickle.trickle = 100ms;
    server.set_reply("/trickle", trickle);
    const auto service = make_service({server.port()});
    EXPECT_EQ(service->get_exchange_time_limit__threadsafe(), default_exchange_time_limit);
    service->set_exchange_time_limit__threadsafe(2s);

    const auto response = send(*service, get("/trickle"));

    EXPECT_THAT(response.error.text(), HasSubstr("Exchange deadline exceeded"));
    EXPECT_LT(response.body.size(), 60u);
    EXPECT_LE(server.requests_to("/trickle").size(), 1u) << "no second attempt once the time is up";
}

TEST_F(WebServiceTest, OverlappingRequestsBothSucceed) {
    auto& server = add_server();
    server.set_reply("/a", Reply::text("a"));
    server.set_reply("/b", Reply::text("b"));
    const auto service = make_service({server.port()});
    Response a;
    Response b;
    int finished = 0;
    const auto spawn = [&](const char* target, Response& into) {
        boost::asio::co_spawn(*context, service->send_http_request(get(target), into.status, into.body, {}),
                              [&](std::exception_ptr, Error error) {
                                  into.error = std::move(error);
                                  if (++finished == 2) {
                                      context->stop();
                                  }
                              });
    };
    spawn("/a", a);
    spawn("/b", b);
    context->run();
    context->restart();

    ASSERT_TRUE(a.error.succeeded()) << a.error.text();
    ASSERT_TRUE(b.error.succeeded()) << b.error.text();
    EXPECT_EQ(a.body + b.body, "ab");
    EXPECT_EQ(server.connections_accepted(), 2u);
    ASSERT_TRUE(send(*service, get("/a")).error.succeeded());
    EXPECT_EQ(server.connections_accepted(), 2u) << "one of the two connections was kept";
}

TEST_F(WebServiceTest, ServiceWithoutTheTestCaTrustsNoStandIn) {
    LogCapture log;
    auto& server = add_server();
    const auto service = make_service({server.port()});
    service->set_trusted_ca_file__threadsafe("");

    EXPECT_EQ(send(*service, get("/a")).error.text(), "no one server available (on connect)");
    EXPECT_THAT(log.texts('E'), Contains(HasSubstr("certificate verify failed")));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ThreadedServersTest, BlockingPingSortsByPingAndKeepsTheLastGoodMeasurement) {
    LogCapture log;
    const auto [hanging, slow, fastest, middle] =
        make_pong_race([&]() -> WebApiServer& { return add_threaded_server(); });
    const auto service = make_service({hanging.port(), slow.port(), fastest.port(), middle.port()});

    const auto sorted = service->ping_webservices_and_sort_by_ping__threadsafe();

    // Sorted by what was measured: on a busy machine the pongs' delays need not decide the order,
    // so the order is checked against the measurements, which the given order does not follow.
    ASSERT_EQ(sorted.size(), 4u);
    std::vector<Ping> pings;
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(sorted[i]->ping.load().has_value()) << "position " << i;
        pings.push_back(*sorted[i]->ping.load());
    }
    // The clock starts when the write completes, which a busy machine may see well after the
    // server began its delay, so no value is certain beyond the order.
    EXPECT_TRUE(std::is_sorted(pings.begin(), pings.end()));
    EXPECT_EQ(sorted[3]->port, hanging.port());
    EXPECT_FALSE(sorted[3]->ping.load().has_value());
    EXPECT_THAT(log.texts('E'), Contains(StartsWith("Cannot receive HTTP-response from 127.0.0.1 : ")));
    EXPECT_EQ(ports_of(service->get_endpoints__threadsafe()),
              (std::vector<std::uint16_t>{hanging.port(), slow.port(), fastest.port(), middle.port()}))
        << "the service's own list keeps its order";

    // The fastest endpoint's own measurement: load may let another endpoint sort first.
    const auto fastest_port = fastest.port();
    const auto fastest_entry = std::find_if(
        sorted.begin(), sorted.end(), [&](const auto& endpoint) { return endpoint->port == fastest_port; });
    ASSERT_NE(fastest_entry, sorted.end());
    ASSERT_TRUE((*fastest_entry)->ping.load().has_value());
    const auto measured = *(*fastest_entry)->ping.load();
    fastest.set_reply(pong_path_text(), Reply::text("busy", 503));
    hanging.set_reply(pong_path_text(), delayed_pong(0ms));
    log.clear();

    const auto again = service->ping_webservices_and_sort_by_ping__threadsafe();

    // Every endpoint answers now; only the order by key is certain, not the measured values.
    std::vector<std::int64_t> keys;
    for (const auto& endpoint : again) {
        keys.push_back(endpoint->ping.load().value_or(std::numeric_limits<std::int32_t>::max()));
        if (endpoint->port == fastest.port()) {
            EXPECT_EQ(endpoint->ping.load(), measured) << "a failed ping keeps the last good measurement";
        } else {
            EXPECT_TRUE(endpoint->ping.load().has_value());
        }
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_THAT(log.texts('E'), Contains("127.0.0.1 replied with code HTTP 503"));
}

TEST_F(ThreadedServersTest, BlockingPingWithoutPongsLeavesTheEndpointsInReverseOrder) {
    LogCapture log;
    auto& first = add_threaded_server();
    auto& second = add_threaded_server();
    for (auto& server : threaded_servers) {
        server.set_reply(pong_path_text(), Reply::text(std::string(pong_marker) + "\n"));
    }
    const auto service = make_service({first.port(), second.port()});

    const auto sorted = service->ping_webservices_and_sort_by_ping__threadsafe();

    EXPECT_EQ(ports_of(sorted), (std::vector<std::uint16_t>{second.port(), first.port()}));
    EXPECT_THAT(log.texts('E'),
                ElementsAre("Respose from 127.0.0.1 is not a pong", "Respose from 127.0.0.1 is not a pong"));

    set_ports(*service, {});
    EXPECT_TRUE(service->ping_webservices_and_sort_by_ping__threadsafe().empty());
}

} // namespace
} // namespace libquorvel::test
