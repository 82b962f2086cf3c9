#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/networkmap/ping_session.h"
#include "platform/icmp_echo.h"
#include "testing/log_capture.h"
#include "testing/probe_responder.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel::test {
namespace {

namespace asio = boost::asio;
using testing_support::LogCapture;
using testing_support::ProbeResponder;

// An ICMP that answers every echo on the next turn of the context, with the round trips the test
// queued for its destination (then 5 ms), and counts how many echoes of each source are in flight.
class CountingIcmpEcho final : public platform::IcmpEcho {
public:
    explicit CountingIcmpEcho(asio::any_io_executor executor) : executor(std::move(executor)) {}

    // Queues answers; std::nullopt is an echo that gets no reply.
    void script(const std::string& destination, std::vector<std::optional<int>> round_trips_ms) {
        auto& queue = answers[asio::ip::make_address(destination)];
        queue.insert(queue.end(), round_trips_ms.begin(), round_trips_ms.end());
    }
    void always_silent(const std::string& destination) {
        silent.push_back(asio::ip::make_address(destination));
    }

    std::unique_ptr<platform::IcmpEchoChannel> open(bool /*ipv6*/, std::error_code& error) override {
        error.clear();
        return std::make_unique<Channel>(*this);
    }

    std::map<asio::ip::address, int> most_in_flight;
    std::map<asio::ip::address, int> sent_from;
    std::map<asio::ip::address, int> sent_to;

private:
    class Channel final : public platform::IcmpEchoChannel {
    public:
        explicit Channel(CountingIcmpEcho& owner) : owner(owner) {}
        std::error_code send(const platform::IcmpEchoRequest& request,
                             platform::IcmpEchoHandler handler) override {
            return owner.send(request, std::move(handler));
        }

    private:
        CountingIcmpEcho& owner;
    };

    std::error_code send(const platform::IcmpEchoRequest& request, platform::IcmpEchoHandler handler) {
        const auto source = request.source;
        ++sent_from[source];
        ++sent_to[request.destination];
        const int now = ++in_flight[source];
        most_in_flight[source] = std::max(most_in_flight[source], now);
        platform::IcmpEchoResult result{platform::IcmpEchoStatus::reply, std::chrono::milliseconds(5), {}};
        auto& queue = answers[request.destination];
        if (std::ranges::find(silent, request.destination) != silent.end()) {
            result = {};
        } else if (!queue.empty()) {
            const auto next = queue.front();
            queue.pop_front();
            result = next ? platform::IcmpEchoResult{platform::IcmpEchoStatus::reply,
                                                     std::chrono::milliseconds(*next),
                                                     {}}
                          : platform::IcmpEchoResult{};
        }
        asio::post(executor, [this, source, result, handler = std::move(handler)] {
            --in_flight[source];
            handler(result);
        });
        return {};
    }

    asio::any_io_executor executor;
    std::map<asio::ip::address, int> in_flight;
    std::map<asio::ip::address, std::deque<std::optional<int>>> answers;
    std::vector<asio::ip::address> silent;
};

std::shared_ptr<NetworkInterface> interface_at(std::uint32_t id, std::array<std::uint8_t, 4> ipv4) {
    auto result = std::make_shared<NetworkInterface>();
    result->id = NetworkInterfaceID{static_cast<std::int32_t>(id)};
    result->ipv4 = ipv4;
    return result;
}

// A bridge record on 10.0.<id / 256>.<id % 256>, for sessions whose probes never leave the test.
std::shared_ptr<BridgeServer> bridge_record(std::int32_t id, Continents on) {
    Quorvel_WebService_Protocol_L2::BridgeServer message;
    message.set_id(static_cast<std::uint32_t>(id));
    message.set_tcp_port(1);
    message.set_udp_port(1);
    message.set_high_udp_port(2);
    message.set_country_code("DE");
    message.set_ipv4("10.0." + std::to_string(id / 256) + "." + std::to_string(id % 256));
    const std::string bytes = message.SerializeAsString();
    auto bridge = std::make_shared<BridgeServer>(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
    bridge->continent = on;
    return bridge;
}

std::string address_of(const BridgeServer& bridge) {
    return "10.0." + std::to_string(bridge.id.value / 256) + "." + std::to_string(bridge.id.value % 256);
}

// What a session told its caller.
struct Report {
    std::optional<std::size_t> bridges, experiments, streams;
    std::optional<Continents> continents;
    std::vector<std::tuple<std::int32_t, int, int, Ping>> measured;
    std::vector<Continents> analyzed;
    std::vector<std::int32_t> progress;
    int limit_calls = 0;
    int done_calls = 0;
    int code = -1;
    QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
};

Report& report_of(QUORVEL_USER_DATA data) {
    return *static_cast<Report*>(data.pointer);
}

PingRoutesOptions reporting_options(Report& report) {
    PingRoutesOptions options;
    options.user_data.pointer = &report;
    options.on_ranges_defined = [](std::size_t bridges, std::size_t experiments, std::size_t streams,
                                   QUORVEL_USER_DATA data) {
        report_of(data).bridges = bridges;
        report_of(data).experiments = experiments;
        report_of(data).streams = streams;
    };
    options.on_continents_defined = [](Continents continents, QUORVEL_USER_DATA data) {
        report_of(data).continents = continents;
    };
    options.on_ping_measured = [](BridgeServerID bridge, std::uint8_t protocol, std::uint8_t version,
                                  Ping ping, QUORVEL_USER_DATA data) {
        report_of(data).measured.emplace_back(bridge.value, protocol, version, ping);
    };
    options.on_route_analyzed = [](Continents continent, QUORVEL_USER_DATA data) {
        report_of(data).analyzed.push_back(continent);
    };
    options.on_progress = [](std::int32_t percent, QUORVEL_USER_DATA data) {
        report_of(data).progress.push_back(percent);
    };
    options.on_ping_limit_reached = [](QUORVEL_USER_DATA data) { ++report_of(data).limit_calls; };
    options.on_done = [](int code, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                         QUORVEL_USER_DATA data) {
        ++report_of(data).done_calls;
        report_of(data).code = code;
        report_of(data).statistic = *statistic;
    };
    return options;
}

// A session's map with an API and a stop flag; probes go over ICMP and IPv4 to the counting ICMP
// unless a test says otherwise.
class PingSession : public ::testing::Test {
protected:
    PingSession() {
        LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::icmp;
        map = make_empty_network_map();
        map->api = api;
        map->io_context = io;
        map->icmp_echo = icmp;
    }

    ~PingSession() override {
        LowerPingProtocols::m_user_protocols = LowerPingProtocols::automatic;
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::automatic;
    }

    std::vector<std::shared_ptr<BridgeServer>> add_bridges(std::size_t count,
                                                           Continents on = continent::europe) {
        std::vector<std::shared_ptr<BridgeServer>> added;
        for (std::size_t k = 0; k < count; ++k) {
            auto bridge = bridge_record(static_cast<std::int32_t>(100 + map->bridges.size()), on);
            map->bridges.insert_or_assign(bridge->id, bridge);
            added.push_back(std::move(bridge));
        }
        return added;
    }

    // Starts a session over these bridges, in this order.
    Error ping(PingRoutesOptions options, const std::vector<std::shared_ptr<BridgeServer>>& listed = {}) {
        std::vector<BridgeServerID> ids;
        for (const auto& bridge : listed) {
            ids.push_back(bridge->id);
        }
        options.bridge_ids = ids.data();
        options.bridge_count = ids.size();
        return map->ping_routes(options);
    }

    void run() {
        io->restart();
        io->run();
    }

    LogCapture log;
    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>();
    std::shared_ptr<CountingIcmpEcho> icmp = std::make_shared<CountingIcmpEcho>(io->get_executor());
    std::shared_ptr<API> api = std::make_shared<API>(io);
    std::shared_ptr<NetworkMap> map;
    Report report;
};

TEST_F(PingSession, TwoInterfacesProbeFortyBridgesThirtyAtATimeEach) {
    const auto first = asio::ip::make_address("127.0.0.1");
    const auto second = asio::ip::make_address("127.0.0.100");
    map->set_multi_internet_interfaces({interface_at(1, {127, 0, 0, 1}), interface_at(2, {127, 0, 0, 100})});
    const auto bridges = add_bridges(40);
    ASSERT_TRUE(map->ping_routes(reporting_options(report)).succeeded());
    EXPECT_EQ(report.bridges, 40U);
    EXPECT_EQ(report.experiments, 6U);
    EXPECT_EQ(report.streams, 30U);
    EXPECT_EQ(report.continents, continent::europe);
    EXPECT_EQ(report.done_calls, 0);
    run();

    EXPECT_EQ(icmp->sent_from[first], 120);
    EXPECT_EQ(icmp->sent_from[second], 120);
    EXPECT_EQ(icmp->most_in_flight[first], 30);
    EXPECT_EQ(icmp->most_in_flight[second], 30);
    EXPECT_EQ(report.done_calls, 1);
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.statistic.total_attempts, 240U);
    EXPECT_EQ(report.statistic.successful_attempts, 240U);
    EXPECT_FALSE(report.statistic.limit_detected);
    EXPECT_EQ(report.measured.size(), 240U);
    EXPECT_EQ(report.analyzed.size(), 240U);
    EXPECT_EQ(report.progress.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(report.progress));
    EXPECT_EQ(std::ranges::adjacent_find(report.progress), report.progress.end());
    for (const auto& bridge : bridges) {
        ASSERT_EQ(bridge->pings.size(), 2U);
        EXPECT_EQ(bridge->pings.at(NetworkInterfaceID{1}), (DualStackPing{5, std::nullopt}));
        EXPECT_EQ(bridge->pings.at(NetworkInterfaceID{2}), (DualStackPing{5, std::nullopt}));
    }
}

TEST_F(PingSession, TheProtocolChoosesExperimentsAndStreams) {
    struct Case {
        UpperPingProtocols::Code protocol;
        std::size_t streams_option;
        std::size_t experiments_option;
        std::size_t experiments;
        std::size_t streams;
    };
    const Case cases[] = {
        {UpperPingProtocols::icmp, 0, 0, 3, 30},        {UpperPingProtocols::tcp, 0, 0, 1, 20},
        {UpperPingProtocols::tcp_and_udp, 0, 0, 1, 20}, {UpperPingProtocols::udp, 0, 0, 1, 10},
        {UpperPingProtocols::udp, 7, 4, 4, 7},
    };
    for (const auto& c : cases) {
        UpperPingProtocols::m_user_protocols = c.protocol;
        Report seen;
        PingRoutesOptions options = reporting_options(seen);
        options.streams = c.streams_option;
        options.experiments = c.experiments_option;
        ASSERT_TRUE(map->ping_routes(options).succeeded());
        EXPECT_EQ(seen.experiments, c.experiments) << int(c.protocol);
        EXPECT_EQ(seen.streams, c.streams) << int(c.protocol);
    }

    using Effective = UpperPingProtocols::Effective;
    EXPECT_THROW((void)NetworkMap::get_number_of_ping_experiments({}, static_cast<Effective>(0)),
                 std::logic_error);
    log.clear();
    EXPECT_EQ(NetworkMap::get_number_of_ping_experiments({}, static_cast<Effective>(9)), 0U);
    EXPECT_EQ(log.count("Undefined ping protocol"), 1U);
}

TEST_F(PingSession, AProtocolItDoesNotKnowEndsTheSessionWithoutProbes) {
    UpperPingProtocols::m_user_protocols = static_cast<UpperPingProtocols::Code>(9);
    add_bridges(3);
    PingRoutesOptions options = reporting_options(report);
    options.experiments = 2;
    ASSERT_TRUE(map->ping_routes(options).succeeded());
    run();
    EXPECT_EQ(report.streams, 1U);
    EXPECT_EQ(report.done_calls, 1);
    EXPECT_EQ(report.statistic.total_attempts, 0U);
    EXPECT_TRUE(icmp->sent_to.empty());
}

TEST_F(PingSession, TooManyPingsPerConnectionIsRefusedAfterTheJobIsDescribed) {
    add_bridges(2);
    PingRoutesOptions options = reporting_options(report);
    options.pings_per_connection = 256;
    EXPECT_EQ(map->ping_routes(options).text(), "Too many pings per connection");
    run();
    EXPECT_TRUE(report.continents.has_value());
    EXPECT_EQ(report.bridges, 2U);
    EXPECT_EQ(report.done_calls, 0);
    EXPECT_TRUE(icmp->sent_to.empty());

    options.pings_per_connection = 255;
    EXPECT_TRUE(map->ping_routes(options).succeeded());
    run();
    EXPECT_EQ(report.done_calls, 1);
}

TEST_F(PingSession, WithoutTheApiNothingStarts) {
    add_bridges(1);
    map->api.reset();
    EXPECT_EQ(map->ping_routes(reporting_options(report)).text(),
              "Pointer to the API is undefined or expired");
    EXPECT_FALSE(report.continents.has_value());
}

TEST_F(PingSession, NoBridgeEndsTheSessionBeforeTheCallReturns) {
    ASSERT_TRUE(map->ping_routes(reporting_options(report)).succeeded());
    EXPECT_EQ(report.done_calls, 1);
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.statistic.total_attempts, 0U);
    EXPECT_EQ(report.bridges, 0U);
    EXPECT_EQ(log.count("Destruct ping session..."), 1U);
}

TEST_F(PingSession, MeasuredBridgesAreSkippedAndCountedByTheirStoredPings) {
    const auto bridges = add_bridges(3);
    bridges[0]->pings[NetworkInterfaceID{0}] = {35, std::nullopt};
    bridges[1]->pings[NetworkInterfaceID{0}] = {1000, std::nullopt};
    PingRoutesOptions options = reporting_options(report);
    options.skip_measured_bridges = true;
    options.experiments = 1;
    options.streams = 1;
    ASSERT_TRUE(ping(options, {bridges[0], bridges[1]}).succeeded());
    // Every bridge skipped: done before the call returns.
    EXPECT_EQ(report.done_calls, 1);
    EXPECT_EQ(report.statistic.total_attempts, 2U);
    EXPECT_EQ(report.statistic.successful_attempts, 1U);
    EXPECT_EQ(report.progress, (std::vector<std::int32_t>{50, 100}));
    EXPECT_TRUE(icmp->sent_to.empty());
    EXPECT_EQ(bridges[0]->pings.at(NetworkInterfaceID{0}).ipv4, Ping{35});

    Report second;
    options = reporting_options(second);
    options.skip_measured_bridges = true;
    options.experiments = 1;
    ASSERT_TRUE(ping(options, bridges).succeeded());
    run();
    EXPECT_EQ(icmp->sent_to.size(), 1U);
    EXPECT_EQ(icmp->sent_to[asio::ip::make_address(address_of(*bridges[2]))], 1);
    EXPECT_EQ(second.statistic.total_attempts, 3U);
}

TEST_F(PingSession, TheBestResultIsStoredAndEveryResultReported) {
    const auto bridge = add_bridges(1).front();
    bridge->pings[NetworkInterfaceID{0}] = {70, 80};
    icmp->script(address_of(*bridge), {48, 35, 60});
    PingRoutesOptions options = reporting_options(report);
    options.streams = 1;
    ASSERT_TRUE(map->ping_routes(options).succeeded());
    run();

    const std::vector<std::tuple<std::int32_t, int, int, Ping>> expected = {
        {100, 1, 4, 48}, {100, 1, 4, 35}, {100, 1, 4, 60}};
    EXPECT_EQ(report.measured, expected);
    EXPECT_EQ(log.count("... improved ping to bridge #100: 48 -> 35 (ms)"), 1U);
    EXPECT_EQ(log.count("Ping to bridge #100 using ICMP4 is 60 ms."), 1U);
    // The version without a result in this session becomes empty.
    EXPECT_EQ(bridge->pings.at(NetworkInterfaceID{0}), (DualStackPing{35, std::nullopt}));
}

TEST_F(PingSession, UnknownBridgesAreLoggedAndSkipped) {
    const auto bridges = add_bridges(2);
    PingRoutesOptions options = reporting_options(report);
    options.experiments = 1;
    std::vector<BridgeServerID> ids = {bridges[0]->id, BridgeServerID{999}, bridges[1]->id};
    options.bridge_ids = ids.data();
    options.bridge_count = ids.size();
    ASSERT_TRUE(map->ping_routes(options).succeeded());
    run();
    EXPECT_EQ(log.count("Bridge #%999 does not exist, ignore"), 1U);
    EXPECT_EQ(report.bridges, 2U);
    EXPECT_EQ(report.statistic.total_attempts, 2U);
}

TEST_F(PingSession, TheLocationFilterKeepsTheAllowedContinents) {
    add_bridges(2, continent::europe);
    add_bridges(2, continent::oceania);
    PingRoutesOptions options = reporting_options(report);
    options.allowed_continents[continent_to_index(continent::europe)] = true;
    ASSERT_TRUE(map->ping_routes(options).succeeded());
    run();

    std::size_t kept = 0;
    Continents continents = 0;
    for (const auto& [id, bridge] : map->bridges) {
        if (is_continent_allowed(api->get_user_continent(), bridge->continent, options.allowed_continents)) {
            ++kept;
            continents |= bridge->continent;
        } else {
            EXPECT_EQ(log.count("Skip bridge #" + std::to_string(id.value) + " due to location (" +
                                continent_to_code(bridge->continent) + ")"),
                      1U);
        }
    }
    EXPECT_EQ(report.bridges, kept);
    EXPECT_EQ(report.continents, continents);
    EXPECT_TRUE((continents & continent::europe) != 0);
}

TEST_F(PingSession, ACollectionThatCannotBeMadeIsAnError) {
    add_bridges(1, Continents{3});
    PingRoutesOptions options = reporting_options(report);
    // A bridge on no single continent cannot be judged by the location filter.
    options.allowed_continents[0] = true;
    EXPECT_EQ(map->ping_routes(options).text(), "Cannot create the collection of bridges to ping");
    // A count without its list.
    options = reporting_options(report);
    options.bridge_count = 2;
    EXPECT_EQ(map->ping_routes(options).text(), "Cannot create the collection of bridges to ping");
    EXPECT_EQ(report.done_calls, 0);
    EXPECT_FALSE(report.continents.has_value());
}

TEST_F(PingSession, ManyFailuresReportARateLimit) {
    // One chain, so experiments finish in list order: every third one succeeds.
    const auto bridges = add_bridges(30);
    for (std::size_t k = 0; k < bridges.size(); ++k) {
        if (k % 3 != 0) {
            icmp->always_silent(address_of(*bridges[k]));
        }
    }
    PingRoutesOptions options = reporting_options(report);
    options.experiments = 1;
    options.streams = 1;
    ASSERT_TRUE(ping(options, bridges).succeeded());
    run();
    EXPECT_EQ(report.limit_calls, 1);
    EXPECT_TRUE(report.statistic.limit_detected);
    EXPECT_EQ(report.statistic.limit_detected_at, 28U);
    EXPECT_EQ(report.statistic.successful_attempts, 10U);
    EXPECT_EQ(report.statistic.total_attempts, 30U);
    EXPECT_EQ(bridges[1]->pings.at(NetworkInterfaceID{0}).ipv4, BridgePinger::no_reply);
}

TEST(PingSessionRateLimit, TheDetectorNeedsEnoughExperimentsAndItsThreshold) {
    struct Case {
        std::size_t experiments;
        std::size_t failed_from;
        std::optional<std::size_t> threshold;
        bool detected;
        std::uint64_t at;
    };
    const Case cases[] = {
        {30, 10, {}, true, 10}, // 66 % of failures against 60 %
        {24, 0, {}, false, 0},  // too few to judge
        {25, 0, {}, true, 1},   // nothing succeeded
        {25, 10, {}, true, 10}, // 60 % exactly
        {25, 11, {}, false, 0}, // 56 %
        {30, 10, 67, false, 0}, // the caller's threshold
        {30, 10, 0, true, 10},
    };
    for (const auto& c : cases) {
        Report report;
        StopFlag flag = std::make_shared<std::atomic<bool>>(false);
        {
            auto session = std::make_shared<ping_routes_ns::Session>(BorrowedStopFlag(flag), nullptr);
            session->options = reporting_options(report);
            if (c.threshold) {
                session->rate_limit_threshold = *c.threshold;
            }
            session->total = c.experiments;
            session->armed = true;
            for (std::size_t k = 0; k < c.experiments; ++k) {
                session->analyze(continent::europe, k < c.failed_from);
            }
        }
        EXPECT_EQ(report.statistic.limit_detected, c.detected) << c.experiments << "/" << c.failed_from;
        EXPECT_EQ(report.statistic.limit_detected_at, c.at) << c.experiments << "/" << c.failed_from;
        EXPECT_EQ(report.limit_calls, c.detected ? 1 : 0);
        EXPECT_EQ(report.statistic.total_attempts, c.experiments);
    }
}

TEST_F(PingSession, StoppingEndsWithCancelledAndKeepsThePings) {
    const auto bridges = add_bridges(40);
    bridges[0]->pings[NetworkInterfaceID{0}] = {70, std::nullopt};
    ASSERT_TRUE(map->ping_routes(reporting_options(report)).succeeded());
    api->stop();
    run();

    EXPECT_EQ(report.done_calls, 1);
    EXPECT_EQ(report.code, operation_cancelled);
    EXPECT_EQ(report.statistic.total_attempts, 0U);
    EXPECT_EQ(report.statistic.successful_attempts, 0U);
    EXPECT_FALSE(report.statistic.limit_detected);
    // Each chain stopped after its first pinger.
    EXPECT_EQ(icmp->sent_from[asio::ip::address_v4::any()], 30);
    EXPECT_EQ(bridges[0]->pings.at(NetworkInterfaceID{0}).ipv4, Ping{70});
    for (std::size_t k = 1; k < bridges.size(); ++k) {
        EXPECT_TRUE(bridges[k]->pings.empty());
    }
}

// In real time over TCP: every connection carries the caller's number of probes, and silent
// bridges store nothing new.
TEST_F(PingSession, TcpProbesReachTheResponderAndTheirResultsAreStored) {
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::tcp;
    ProbeResponder responder;
    std::vector<std::shared_ptr<BridgeServer>> bridges;
    for (std::int32_t k = 0; k < 3; ++k) {
        auto bridge = responder.record(responder.add_bridge(), BridgeServerID{200 + k});
        bridge->continent = continent::europe;
        map->bridges.insert_or_assign(bridge->id, bridge);
        bridges.push_back(std::move(bridge));
    }
    map->set_multi_internet_interfaces({interface_at(1, {127, 0, 0, 1}), interface_at(2, {127, 0, 0, 1})});
    PingRoutesOptions options = reporting_options(report);
    options.pings_per_connection = 3;
    ASSERT_TRUE(map->ping_routes(options).succeeded());
    run();

    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.statistic.total_attempts, 6U);
    EXPECT_EQ(report.statistic.successful_attempts, 6U);
    for (std::size_t k = 0; k < bridges.size(); ++k) {
        const auto connections = responder.tcp_connections(k);
        ASSERT_EQ(connections.size(), 2U);
        for (const auto& connection : connections) {
            EXPECT_EQ(connection.probes, 3U);
        }
        EXPECT_TRUE(bridges[k]->pings.at(NetworkInterfaceID{1}).ipv4.has_value());
        EXPECT_TRUE(bridges[k]->pings.at(NetworkInterfaceID{2}).ipv4.has_value());
    }
}

} // namespace
} // namespace libquorvel::test
