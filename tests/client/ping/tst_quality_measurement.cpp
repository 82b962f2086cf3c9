/*
 * Checks how a measurement finds a ping that bypasses the relay and compares the relay's round
 * trip with it. It tries the known pings of the datacenter's bridges, then the game server, then
 * the datacenter's ping address, and ends with one finished signal. A Fixture holds the app, a
 * ping table in place of the network map and the scripted pingers, so a test sets up the table,
 * calls start, feeds answers by hand and reads the result and the log lines. Measurements keep
 * references into their Fixture, so it has to be declared first and outlive them. The last test
 * uses the real network map reader instead.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/apps/datacenter.h"
#include "client/ping/pinger.h"
#include "client/ping/quality_measurement.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using libquorvel::BridgeServerID;
using libquorvel::DualStackPing;
using libquorvel::NetworkInterfaceID;
using quorvel::LogLevel;
using quorvel::NetworkMapRead;
using quorvel::QualityMeasurement;
using Kind = QualityMeasurement::PingerKind;
using DirectPing = QualityMeasurement::DirectPing;

namespace {

// Answers only when the test says so.
class QualityMeasurementScriptedPinger : public quorvel::Pinger {
public:
    // The parent goes on to the base class, so whoever asked for the pinger decides when it dies.
    // startTwiceAndDelete depends on that.
    QualityMeasurementScriptedPinger(Kind kind_, std::uint16_t port_, QObject* parent)
        : Pinger(parent)
        , kind(kind_)
        , port(port_) {}

    // Only records the request. With no answer of its own, the size of calls tells a test exactly
    // how many pings have been started so far.
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        calls.push_back(address);
        timeouts.push_back(timeout);
    }
    // The tests expect the measurement to react inside this emit: when reply or time_out returns,
    // the next ping is already recorded or the series is over.
    void reply(int rtt) { emit success(rtt); }
    void time_out() { emit failed(QAbstractSocket::SocketTimeoutError); }

    const Kind kind;
    const std::uint16_t port;
    std::vector<QHostAddress> calls;
    std::vector<std::chrono::milliseconds> timeouts;
};

using Answer = std::variant<libquorvel::Error, DualStackPing>;
// (interface, bridge) → the pings the network map holds, or none for "No ping for specified
// network interface"; a bridge not listed is "Bridge not found".
using PingTable = std::map<std::pair<std::int32_t, std::int32_t>, std::optional<DualStackPing>>;
// Marks a table entry that exists but holds no pings, which the query answers with an error. That
// differs from pings({}, {}), an entry that is found and returned but has neither version.
constexpr std::nullopt_t no_ping = std::nullopt;

DualStackPing pings(std::optional<libquorvel::Ping> ipv4, std::optional<libquorvel::Ping> ipv6) {
    return DualStackPing{ipv4, ipv6};
}

// The returned query keeps a reference to the table, not a copy, so the table must live as long as
// the query does. Later changes to the table show up in its answers.
quorvel::BridgePingQuery query_of(const PingTable& table) {
    return [&table](NetworkInterfaceID interface, BridgeServerID bridge) -> Answer {
        const auto found = table.find({interface.value, bridge.value});
        // A key that is missing means an unknown bridge on that interface only. Bridge 2 listed
        // under interface 5 is still "not found" under interface 0.
        if (found == table.end()) {
            return libquorvel::Error("Bridge not found");
        }
        if (!found->second) {
            return libquorvel::Error("No ping for specified network interface");
        }
        return *found->second;
    };
}

std::vector<NetworkInterfaceID> interface_ids(std::initializer_list<std::int32_t> ids) {
    std::vector<NetworkInterfaceID> result;
    for (const auto id : ids) {
        result.emplace_back(id);
    }
    return result;
}

// Network byte order of a dotted address.
std::uint32_t network_order(const char* text) {
    return qToBigEndian(QHostAddress(QString::fromLatin1(text)).toIPv4Address());
}

// A datacenter of 10.1.0.0/16 with the given bridges, ping address 10.9.9.9 (TCP, as its own
// method) and pings to final servers 3 (5 ms) and 8 (11 ms).
std::shared_ptr<quorvel::Datacenter> game_datacenter(std::int32_t id, std::vector<std::uint32_t> bridges,
                                                     std::uint32_t ping_address = network_order("10.9.9.9")) {
    auto record = apps_test::datacenter(id, 2, 443, {}, ping_address);
    record->ranges = {{0xFFFF0000u, 0x0A010000u}};
    record->first_address = 0x0A010000u;
    record->last_address = 0x0A01FFFFu;
    record->sorted_bridge_ids = std::move(bridges);
    // Final servers other than these two have no latency to the datacenter, which the "FS missing"
    // row uses by asking for 4.
    record->set_final_server_pings({{3, 5}, {8, 11}});
    return record;
}

// Owns what a measurement works on and keeps a trace of what it did. The connection gets a plain
// pointer to the app and the measurement's callbacks capture this object, so both must be
// destroyed before it.
struct Fixture {
    explicit Fixture(const std::shared_ptr<const libquorvel::App>& delivered,
                     std::vector<std::shared_ptr<quorvel::Datacenter>> datacenters) {
        auto spec = apps_test::definition(42);
        spec.library_app = apps_test::library_app(*delivered, true, true, true, true);
        // The same shared records go into the definition as a list and into the table by id, so
        // both views describe identical datacenters.
        spec.datacenters = datacenters;
        auto table = std::make_shared<quorvel::Datacenters>();
        for (const auto& record : datacenters) {
            table->emplace(record->id, record);
        }
        app = std::make_unique<quorvel::App>(spec, table, std::nullopt, quorvel::App::Services{});
    }

    // A connection of the app to `remote`:`port` through final server `fs`.
    std::shared_ptr<quorvel::Connection> connection(const char* remote, std::uint16_t port = 27015,
                                                    bool tcp = false, std::uint32_t fs = 3,
                                                    std::optional<std::int32_t> relay_rtt = 40) {
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID(42);
        args.protocol = tcp ? libquorvel::connection_protocol_tcp : libquorvel::connection_protocol_udp;
        args.udp_routes = 1;
        auto made = std::make_shared<quorvel::Connection>(
            args, std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{}, fs), app.get(),
            nullptr, false, false, std::nullopt);
        made->conn.remote_address = boost::asio::ip::make_address(remote);
        made->conn.remote_port = port;
        // Leaving out the sample gives a connection without a relay round trip, and then no
        // improvement can be worked out.
        if (relay_rtt) {
            made->add_rtt_sample(*relay_rtt);
        }
        return made;
    }

    // A measurement on the scripted pingers and the ping table.
    std::unique_ptr<QualityMeasurement> measurement(const quorvel::Connection& connection) {
        QualityMeasurement::Dependencies dependencies;
        // The measurement gets a plain pointer and owns the pinger through the parent. The fixture
        // only watches it through a QPointer, which turns null once the pinger is destroyed.
        dependencies.makePinger = [this](Kind kind, std::uint16_t port, QObject* parent) -> quorvel::Pinger* {
            auto* pinger = new QualityMeasurementScriptedPinger(kind, port, parent);
            pingers.emplace_back(pinger);
            return pinger;
        };
        // Runs the job at once on the calling thread, and only for the outcome done; for the other
        // outcomes the job is never called. The counter goes up in either case, so it counts
        // attempts and not successful reads.
        dependencies.readNetworkMap = [this](std::function<void(const quorvel::BridgePingQuery&)> job) {
            ++reads;
            if (read_outcome == NetworkMapRead::done) {
                job(query_of(table));
            }
            return read_outcome;
        };
        return std::make_unique<QualityMeasurement>(connection, std::move(dependencies), nullptr);
    }

    // Null when no pinger was made, and also when the newest one has been destroyed. It must be
    // called again after a series ends, because the next step makes a new pinger.
    QualityMeasurementScriptedPinger* last_pinger() const {
        return pingers.empty() ? nullptr : pingers.back().data();
    }

    std::unique_ptr<quorvel::App> app;
    PingTable table;
    NetworkMapRead read_outcome = NetworkMapRead::done;
    int reads = 0;
    std::vector<QPointer<QualityMeasurementScriptedPinger>> pingers;
};

// Takes the argument of the first emission, so the caller must first make sure that the signal has
// arrived. On an empty spy the index is out of range.
QualityMeasurement::Result result_of(const QSignalSpy& finished) {
    return finished.at(0).at(0).value<QualityMeasurement::Result>();
}

// Runs the three pings of the current series with the given answers (a negative value times out).
void answer(QualityMeasurementScriptedPinger& pinger, std::initializer_list<int> answers) {
    for (const int rtt : answers) {
        if (rtt < 0) {
            pinger.time_out();
        } else {
            pinger.reply(rtt);
        }
    }
}

// The measurement's own lines, without those of the records it reads.
std::vector<std::string> measurement_lines(std::vector<std::string> lines) {
    // The closing bracket is part of the prefix, so a longer tag that merely begins with the same
    // word is dropped as well.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[QualityMeasurement]"); });
    return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// Test columns travel through QVariant, which needs these types to be registered. The macro has to
// stand outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(PingTable)
Q_DECLARE_METATYPE(quorvel::NetworkMapRead)

class QualityMeasurementTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // Held by pointer so that it is built in initTestCase and released in cleanupTestCase, and not
    // tied to the life of the test object.
    std::unique_ptr<apps_test::DeliveredAppSession> library;
    std::shared_ptr<const libquorvel::App> delivered;

private slots:
    void initTestCase() {
        library = std::make_unique<apps_test::DeliveredAppSession>();
        delivered = library->app;
        // A failure here makes Qt Test skip the test functions, which matters because Fixture
        // dereferences this pointer without a check.
        QVERIFY(delivered);
    }

    void cleanupTestCase() { library.reset(); }

    // Qt Test calls this before each data row as well as each function, so exact comparisons of
    // log lines see only the current row. A test that runs several measurements clears the log
    // again itself.
    void init() { log->clear(); }

    // Which bridge and ping stand for the direct ping: the lower of a pair's two versions (IPv6
    // on a tie), the lowest pair overall, the first of equal pairs; error answers are skipped.
    void bestBridgePing_data() {
        QTest::addColumn<std::vector<std::uint32_t>>("bridges");
        QTest::addColumn<PingTable>("table");
        // A value of -1 in this column and the next stands for no result.
        QTest::addColumn<int>("bridge");
        QTest::addColumn<int>("ping");

        QTest::newRow("IPv6 lower") << std::vector<std::uint32_t>{1} << PingTable{{{0, 1}, pings(30, 25)}}
                                    << 1 << 25;
        QTest::newRow("IPv4 lower") << std::vector<std::uint32_t>{1} << PingTable{{{0, 1}, pings(20, 25)}}
                                    << 1 << 20;
        QTest::newRow("IPv4 only") << std::vector<std::uint32_t>{1} << PingTable{{{0, 1}, pings(30, {})}} << 1
                                   << 30;
        QTest::newRow("IPv6 only") << std::vector<std::uint32_t>{1} << PingTable{{{0, 1}, pings({}, 35)}} << 1
                                   << 35;
        // The list order decides, not the id: bridge 2 sorts first in the table, but 4 is listed
        // first, and an equal 25 does not replace it.
        QTest::newRow("equal pairs keep the first")
            << std::vector<std::uint32_t>{4, 2} << PingTable{{{0, 4}, pings(25, {})}, {{0, 2}, pings({}, 25)}}
            << 4 << 25;
        // The lower pair is found only on the second interface, and its IPv4 value counts: min(24,
        // 40) is 24, which beats the 25 of bridge 4.
        QTest::newRow("a later lower pair wins")
            << std::vector<std::uint32_t>{4, 2} << PingTable{{{0, 4}, pings(25, {})}, {{5, 2}, pings(24, 40)}}
            << 2 << 24;
        // Bridge 1 gives an error on interface 0 and an empty pair on interface 5, and bridge 2 is
        // in neither. None of these may end the search before bridge 3 is reached.
        QTest::newRow("errors and empty pairs skipped")
            << std::vector<std::uint32_t>{1, 2, 3}
            << PingTable{{{0, 1}, no_ping}, {{5, 1}, pings({}, {})}, {{5, 3}, pings(50, {})}} << 3 << 50;
        QTest::newRow("nothing") << std::vector<std::uint32_t>{1, 2} << PingTable{{{0, 1}, pings({}, {})}}
                                 << -1 << -1;
    }

    void bestBridgePing() {
        QFETCH(std::vector<std::uint32_t>, bridges);
        QFETCH(PingTable, table);
        QFETCH(int, bridge);
        QFETCH(int, ping);
        const auto best = quorvel::best_bridge_ping(bridges, interface_ids({0, 5}), query_of(table));
        QCOMPARE(best ? best->first.value : -1, bridge);
        QCOMPARE(best ? static_cast<int>(best->second) : -1, ping);
    }

    // Which game servers a datacenter holds: inside its bounds and matched by a range, where a
    // full mask matches its own address and a 0 subnet anything within the bounds.
    void datacenterHoldsTheGameServer_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("held");
        QTest::newRow("in the /16") << "10.1.200.3" << true;
        QTest::newRow("host entry") << "10.3.0.9" << true;
        QTest::newRow("zero-subnet host entry, in bounds") << "10.2.5.5" << true;
        QTest::newRow("below the bounds") << "10.0.255.255" << false;
        QTest::newRow("above the bounds") << "10.3.0.10" << false;
    }

    void datacenterHoldsTheGameServer() {
        QFETCH(QString, address);
        QFETCH(bool, held);
        quorvel::Datacenter datacenter;
        datacenter.ranges = {{0xFFFF0000u, 0x0A010000u}, {0xFFFFFFFFu, 0x0A030009u}, {0xFFFFFFFFu, 0}};
        datacenter.first_address = 0x0A010000u;
        datacenter.last_address = 0x0A030009u;
        QCOMPARE(quorvel::contains(datacenter, QHostAddress(address).toIPv4Address()), held);
    }

    // The bridge step reads the map once, on the job the reader runs, and goes on after start
    // has returned; the first datacenter that holds the game server is used.
    void bridgeInTheDatacenterIsTheDirectPing() {
        // The three records cover the same /16, so the game server fits each of them and the first
        // is taken. Number 5 has no bridges to look up, so the measurement goes straight to
        // pinging the game server, still inside start.
        Fixture fixture(delivered,
                        {game_datacenter(5, {}), game_datacenter(6, {1, 2}), game_datacenter(7, {9})});
        fixture.table = {{{0, 1}, pings(30, 25)}, {{1, 2}, pings(25, {})}};
        const auto connection = fixture.connection("10.1.2.3");
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0, 1}));
        QCOMPARE(fixture.reads, 0); // the datacenter without bridges came first
        QCOMPARE(finished.count(), 0);
        QVERIFY(fixture.pingers.size() == 1u && fixture.last_pinger()->kind == Kind::icmp);

        // Same case with the datacenter that has bridges first.
        Fixture second(delivered, {game_datacenter(6, {1, 2}), game_datacenter(7, {9})});
        // Bridge 1 on interface 0 and bridge 2 on interface 1 both come to 25 ms, so the tie goes
        // to bridge 1, as the log line below confirms.
        second.table = fixture.table;
        const auto other = second.connection("10.1.2.3");
        auto measured = second.measurement(*other);
        QSignalSpy done(measured.get(), &QualityMeasurement::finished);
        log->clear();
        measured->start(interface_ids({0, 1}));
        QCOMPARE(second.reads, 1);
        // The map has been read but the signal is still to come. This check also protects the wait
        // below, which needs a new emission and would run into its timeout if the signal had
        // already been sent.
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(1000));
        QCOMPARE(done.count(), 1);
        const auto result = result_of(done);
        // The fields are the method, then minimum, maximum and average. Method 0 is the bridge
        // step, 1 the game server and 2 the datacenter's address. A bridge supplies a single
        // value, so the three numbers are equal.
        QVERIFY(result.direct_ping == (DirectPing{0, 25, 25, 25}));
        QCOMPARE(result.fs_to_datacenter_latency, std::optional<std::int32_t>(5));
        QCOMPARE(result.latency_improvement, std::optional<std::int32_t>(40 - 25 + 5));
        QVERIFY(second.pingers.empty());
        const auto lines = measurement_lines(log->texts(LogLevel::debug));
        QCOMPARE(lines, (std::vector<std::string>{
                            "[QualityMeasurement] Start",
                            "[QualityMeasurement] DS is within DC 6",
                            "[QualityMeasurement] Use BS #1 as the direct ping (25 ms)",
                            "[QualityMeasurement] FS #3 to DC #6 latency is 5 ms",
                            "[QualityMeasurement] Latency improvement: 20 ms",
                        }));
    }

    // A UDP connection pings its game server with ICMP, a TCP one connects to its remote port;
    // three pings in a row, each after the last has ended: 20, 30 and a timeout give {1, 20, 30,
    // 25}.
    void directPingOfTheGameServer_data() {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("UDP") << false;
        QTest::newRow("TCP") << true;
    }

    void directPingOfTheGameServer() {
        QFETCH(bool, tcp);
        // The datacenter has a bridge, but the game server lies outside its range, so the map is
        // never read and the first ping starts inside start.
        Fixture fixture(delivered, {game_datacenter(6, {1})});
        const auto connection = fixture.connection("198.51.100.7", 27015, tcp);
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        QCOMPARE(fixture.reads, 0);
        QCOMPARE(fixture.pingers.size(), std::size_t{1});
        auto* pinger = fixture.last_pinger();
        QVERIFY(pinger->kind == (tcp ? Kind::tcp : Kind::icmp));
        if (tcp) {
            QCOMPARE(pinger->port, std::uint16_t{27015});
        }
        QCOMPARE(pinger->calls.size(), std::size_t{1});
        pinger->reply(20);
        QCOMPARE(pinger->calls.size(), std::size_t{2});
        pinger->reply(30);
        QCOMPARE(pinger->calls.size(), std::size_t{3});
        // A timeout takes up one of the three pings but does not end the series or count in the
        // numbers: the average is (20 + 30) / 2 = 25.
        pinger->time_out();
        QVERIFY(std::all_of(pinger->calls.begin(), pinger->calls.end(),
                            [](const QHostAddress& a) { return a == QHostAddress("198.51.100.7"); }));
        QVERIFY(std::all_of(pinger->timeouts.begin(), pinger->timeouts.end(),
                            [](auto t) { return t == 1000ms; }));

        QCOMPARE(finished.count(), 1);
        const auto result = result_of(finished);
        QVERIFY(result.direct_ping == (DirectPing{1, 20, 30, 25}));
        // The final server does have a latency to datacenter 6, but it says nothing about a game
        // server that is not in it, so both values stay empty.
        QVERIFY(!result.fs_to_datacenter_latency && !result.latency_improvement);
        const auto lines = log->texts(LogLevel::debug);
        QVERIFY(has_line(lines, "[QualityMeasurement] Direct DS ping successful: 20 ms"));
        QVERIFY(has_line(lines, "[QualityMeasurement] DS is not within a DC, skipping latency calculation"));
        // The finished series' pinger goes with the next event-loop turn.
        QTRY_VERIFY(fixture.pingers.back().isNull());
    }

    // Every method fails: the bridges have no pings, the game server and the datacenter's ping
    // address (ICMP, whatever the datacenter's own method) do not answer; the datacenter step
    // still runs.
    void allMethodsFail() {
        Fixture fixture(delivered, {game_datacenter(6, {1, 2})});
        // Bridge 1 answers that it has no ping and bridge 2 is not in the table, so the bridge
        // step yields nothing by two different errors.
        fixture.table = {{{0, 1}, no_ping}};
        const auto connection = fixture.connection("10.1.2.3");
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        // After a map read the measurement goes on from the event loop, so no pinger exists until
        // QTRY_COMPARE lets the loop run.
        QVERIFY(fixture.pingers.empty());
        QTRY_COMPARE(fixture.pingers.size(), std::size_t{1});
        answer(*fixture.last_pinger(), {-1, -1, -1});
        // The second pinger is made while the third timeout is being handled, so no event-loop
        // turn is needed between these two steps.
        QCOMPARE(fixture.pingers.size(), std::size_t{2});
        auto* datacenter_pinger = fixture.last_pinger();
        QVERIFY(datacenter_pinger->kind == Kind::icmp);
        QCOMPARE(datacenter_pinger->calls.front(), QHostAddress("10.9.9.9"));
        answer(*datacenter_pinger, {-1, -1, -1});

        QCOMPARE(finished.count(), 1);
        const auto result = result_of(finished);
        QVERIFY(!result.direct_ping && !result.latency_improvement);
        // The latency between final server and datacenter does not depend on the direct ping, so
        // it is still reported when only the improvement has to be left out.
        QCOMPARE(result.fs_to_datacenter_latency, std::optional<std::int32_t>(5));
        QCOMPARE(measurement_lines(log->texts(LogLevel::debug)),
                 (std::vector<std::string>{
                     "[QualityMeasurement] Start",
                     "[QualityMeasurement] DS is within DC 6",
                     "[QualityMeasurement] Pinging the DS directly",
                     "[QualityMeasurement] Direct DS ping failed",
                     "[QualityMeasurement] IP latency ping of 10.9.9.9 failed",
                     "[QualityMeasurement] Could not measure direct ping",
                     "[QualityMeasurement] FS #3 to DC #6 latency is 5 ms",
                 }));
    }

    // The datacenter's ping address stands in when the game server does not answer; without a
    // datacenter, or without its address, the step is skipped.
    void datacenterAddressStandsIn() {
        Fixture fixture(delivered, {game_datacenter(6, {})});
        const auto connection = fixture.connection("10.1.2.3");
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        answer(*fixture.last_pinger(), {-1, -1, -1});
        // last_pinger now returns the pinger for the datacenter's address. The minimum comes last
        // and a timeout sits in between, so the result has to be 12, 16 and (16 + 12) / 2 = 14
        // whatever the order.
        answer(*fixture.last_pinger(), {16, -1, 12});
        QCOMPARE(finished.count(), 1);
        QVERIFY(result_of(finished).direct_ping == (DirectPing{2, 12, 16, 14}));
        QVERIFY(
            has_line(log->texts(LogLevel::debug), "[QualityMeasurement] IP latency ping successful: 12 ms"));

        // A ping address of 0 counts as undefined, so the measurement ends after the game server's
        // series without making a second pinger.
        Fixture without_address(delivered, {game_datacenter(6, {}, 0)});
        const auto other = without_address.connection("10.1.2.3");
        auto second = without_address.measurement(*other);
        QSignalSpy second_finished(second.get(), &QualityMeasurement::finished);
        log->clear();
        second->start(interface_ids({0}));
        answer(*without_address.last_pinger(), {-1, -1, -1});
        QCOMPARE(without_address.pingers.size(), std::size_t{1});
        QCOMPARE(second_finished.count(), 1);
        QVERIFY(has_line(
            log->texts(LogLevel::debug),
            "[QualityMeasurement] IP latency cannot be measured because the IP address is undefined"));

        // An IPv6 game server never has a datacenter.
        const auto ipv6 = fixture.connection("2001:db8::7");
        auto third = fixture.measurement(*ipv6);
        QSignalSpy third_finished(third.get(), &QualityMeasurement::finished);
        log->clear();
        third->start(interface_ids({0}));
        answer(*fixture.last_pinger(), {-1, -1, -1});
        QCOMPARE(third_finished.count(), 1);
        QVERIFY(has_line(log->texts(LogLevel::debug),
                         "[QualityMeasurement] IP latency cannot be measured because DC is undefined"));
    }

    // The improvement is relay RTT − direct minimum + FS-to-DC latency, only with all three.
    void latencyImprovement_data() {
        QTest::addColumn<int>("relay");
        QTest::addColumn<int>("fs");
        QTest::addColumn<int>("latency");
        // As in the latency column, -1 means that the value is expected to be absent.
        QTest::addColumn<int>("improvement");
        // 40 − 30 + 5 = 15. The next row gives 20 − 30 + 11 = 1, so a positive result does not
        // need a relay round trip above the direct ping.
        QTest::newRow("40, 30, 5") << 40 << 3 << 5 << 15;
        QTest::newRow("relay slower than direct") << 20 << 8 << 11 << 1;
        // Without a relay round trip the final server's latency is still reported as 5; only the
        // improvement is missing.
        QTest::newRow("no relay RTT") << -1 << 3 << 5 << -1;
        QTest::newRow("FS missing") << 40 << 4 << -1 << -1;
    }

    void latencyImprovement() {
        QFETCH(int, relay);
        QFETCH(int, fs);
        QFETCH(int, latency);
        QFETCH(int, improvement);
        Fixture fixture(delivered, {game_datacenter(6, {1})});
        // Fixes the direct minimum at 30 ms through the bridge step, so the rows differ only in
        // the relay round trip and the final server.
        fixture.table = {{{0, 1}, pings(30, {})}};
        const auto connection =
            fixture.connection("10.1.2.3", 27015, false, static_cast<std::uint32_t>(fs),
                               relay < 0 ? std::nullopt : std::optional<std::int32_t>(relay));
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        QVERIFY(finished.wait(1000));
        const auto result = result_of(finished);
        QCOMPARE(result.direct_ping->min, 30);
        QCOMPARE(result.fs_to_datacenter_latency.value_or(-1), latency);
        QCOMPARE(result.latency_improvement.value_or(-1), improvement);
        // Only the row with final server 4 gets here, which is why the expected line can name #4
        // outright.
        if (latency < 0) {
            QVERIFY(has_line(
                log->texts(LogLevel::debug),
                "[QualityMeasurement] FS #4 to DC #6 latency is missing, skipping latency calculation"));
        }
    }

    // Without a client base or network map the measurement ends at once with the Error line;
    // when the session is stopping it ends with nothing to report.
    void networkMapUnavailable_data() {
        QTest::addColumn<NetworkMapRead>("outcome");
        QTest::addColumn<QString>("error");
        // Tells whether the latency from final server to datacenter is still expected. It needs no
        // network map, so the two error outcomes keep it and only stopping drops it.
        QTest::addColumn<bool>("latency");
        QTest::newRow("no client base")
            << NetworkMapRead::no_client_base << "[QualityMeasurement] Client base undefined" << true;
        QTest::newRow("no network map")
            << NetworkMapRead::no_network_map << "[QualityMeasurement] Network map is undefined" << true;
        QTest::newRow("stopping") << NetworkMapRead::stopping << QString() << false;
    }

    void networkMapUnavailable() {
        QFETCH(NetworkMapRead, outcome);
        QFETCH(QString, error);
        QFETCH(bool, latency);
        Fixture fixture(delivered, {game_datacenter(6, {1})});
        fixture.read_outcome = outcome;
        const auto connection = fixture.connection("10.1.2.3");
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        // These outcomes end the measurement inside start, unlike a successful read, which
        // finishes later. It also does not fall back to pinging, as the empty pinger list shows.
        QCOMPARE(finished.count(), 1);
        QVERIFY(fixture.pingers.empty());
        const auto result = result_of(finished);
        QVERIFY(!result.direct_ping && !result.latency_improvement);
        QCOMPARE(result.fs_to_datacenter_latency.has_value(), latency);
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors, error.isEmpty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{error.toStdString()});
        // Lets the event loop run for a moment, so that a step left in the queue would show itself
        // as a second finished signal.
        QTest::qWait(10);
        QCOMPARE(finished.count(), 1);
    }

    // A second start only warns; a deleted measurement takes its pinger along and says nothing.
    void startTwiceAndDelete() {
        // With no datacenters there is no bridge step, so the pinger exists as soon as start
        // returns.
        Fixture fixture(delivered, {});
        const auto connection = fixture.connection("198.51.100.7");
        auto measurement = fixture.measurement(*connection);
        QSignalSpy finished(measurement.get(), &QualityMeasurement::finished);
        measurement->start(interface_ids({0}));
        measurement->start(interface_ids({0}));
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"[QualityMeasurement] Already started"});
        // The second start must not disturb the running series: there is still one pinger, and its
        // three answers lead to one finished signal.
        QCOMPARE(fixture.pingers.size(), std::size_t{1});
        answer(*fixture.last_pinger(), {7, 8, 9});
        QCOMPARE(finished.count(), 1);

        auto abandoned = fixture.measurement(*connection);
        abandoned->start(interface_ids({0}));
        QPointer<QualityMeasurementScriptedPinger> pinger = fixture.last_pinger();
        abandoned.reset();
        // The pinger must be gone when reset returns, with no event-loop turn in between, so that
        // it cannot signal to a measurement that no longer exists.
        QVERIFY(pinger.isNull());
    }

    // The real reader runs the job on the library's thread against its network map.
    void readsTheLibrarysNetworkMap() {
        // Stays at -1 when the library's map has no bridges, and the test then stops before it
        // uses the value as an id.
        std::int32_t bridge = -1;
        library->session.on_library_map([&](libquorvel::NetworkMap& map) {
            if (!map.bridges.empty()) {
                bridge = map.bridges.begin()->first.value;
            }
        });
        QVERIFY(bridge >= 0);
        library->session.set_client_ping(bridge, 30, 25);
        std::optional<std::pair<BridgeServerID, libquorvel::Ping>> best;
        std::thread::id ran_on;
        // The job writes to locals by reference and they are read right after the call, so the
        // reader must not return before the job has ended.
        const auto read = quorvel::read_network_map(
            library->session.host.get(), [&](const quorvel::BridgePingQuery& query) {
                ran_on = std::this_thread::get_id();
                // Bridge 999999 and interface 7 are extra candidates. The result must still be the
                // bridge prepared above, with 25 as the lower of 30 and 25.
                best = quorvel::best_bridge_ping({static_cast<std::uint32_t>(bridge), 999999u},
                                                 interface_ids({0, 7}), query);
            });
        QVERIFY(read == NetworkMapRead::done);
        QVERIFY(ran_on != std::this_thread::get_id());
        QVERIFY(best && best->first.value == bridge && best->second == 25u);

        bool ran = false;
        // Without a client base there is no library thread to run the job on, so the reader
        // reports this and leaves the job alone. The next case has a client base but no network
        // map.
        QVERIFY(quorvel::read_network_map(nullptr, [&](const auto&) { ran = true; }) ==
                NetworkMapRead::no_client_base);
        const auto idle = apps_test::running_client_base();
        QVERIFY(quorvel::read_network_map(idle.get(), [&](const auto&) { ran = true; }) ==
                NetworkMapRead::no_network_map);
        idle->join();
        // One flag serves both failed reads, and it is checked last, after the client base has
        // been joined.
        QVERIFY(!ran);
    }
};

// Gives the tests a QCoreApplication without a GUI. They need its event loop for the waits and for
// the steps a measurement puts off until after start.
QTEST_GUILESS_MAIN(QualityMeasurementTest)
#include "tst_quality_measurement.moc"
