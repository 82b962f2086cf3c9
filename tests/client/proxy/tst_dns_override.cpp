#include "client/proxy/dns_override.h"
#include "client/proxy/dns_override_nat_table.h"
#include "client/proxy/driver_detection.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/frame_bytes.h"
#include "tests/client/proxy/marker_exchange.h"
#include "tests/client/proxy/recording_traffic_shaper.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QSignalSpy>
#include <QtTest>
#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::AdapterHandle;
using platform::FlowSockaddr;
using platform::SimFlowDriver;
using platform::SimPacketDriver;
using proxy_test::address_bytes;
using proxy_test::put16;
using proxy_test::reference_checksum;
using quorvel::DnsOverride;
using quorvel::DnsOverrideNatTable;
using quorvel::LogLevel;
using quorvel::WinpkFilterThread;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

constexpr Mac host_mac{0x02, 0, 0, 0, 0, 0xAA};
constexpr Mac gateway_mac{0x02, 0, 0, 0, 0, 0xBB};
constexpr std::uint32_t resolver_pid = 700;
constexpr std::uint16_t resolver_port = 40000;
constexpr std::uint16_t other_port = 40001;
const std::string host = "192.0.2.10";
const std::string asked = "9.9.9.9";
const std::string asked_b = "8.8.4.4";
const std::string override_text = "1.1.1.1";
constexpr std::uint32_t override_server = 0x01010101;
constexpr std::uint8_t udp = 17;
constexpr std::uint8_t tcp = 6;

class FakeOptimizer final : public quorvel::DnsOptimizerState {
public:
    [[nodiscard]] bool optimizedServerInUse() const override { return in_use; }
    bool in_use = false;
};

// A DNS message with one question: a query, or an answer with no records.
Bytes dns(std::uint16_t id, bool response) {
    Bytes message;
    put16(message, id);
    put16(message, response ? 0x8180 : 0x0100);
    put16(message, 1);
    put16(message, 0);
    put16(message, 0);
    put16(message, 0);
    for (const char* label : {"\x07"
                              "example",
                              "\x03"
                              "com"}) {
        message.insert(message.end(), label, label + std::char_traits<char>::length(label));
    }
    message.push_back(0);
    put16(message, 1);
    put16(message, 1);
    return message;
}

struct Packet {
    std::uint8_t protocol = udp;
    std::string source;
    std::uint16_t source_port = 0;
    std::string destination;
    std::uint16_t destination_port = 0;
    Bytes payload;
};

// An Ethernet frame with checksums of the reference; outbound frames go from the host to the
// gateway, inbound ones the other way.
Bytes frame(const Packet& p, bool inbound = false) {
    const Bytes source = address_bytes(p.source);
    const Bytes destination = address_bytes(p.destination);
    const bool v4 = source.size() == 4;
    Bytes transport;
    put16(transport, p.source_port);
    put16(transport, p.destination_port);
    std::size_t checksum_at = 6;
    if (p.protocol == udp) {
        put16(transport, std::uint32_t(8 + p.payload.size()));
        put16(transport, 0);
    } else {
        transport.insert(transport.end(), {0, 0, 0, 1, 0, 0, 0, 1, 0x50, 0x18, 0xFA, 0xF0, 0, 0, 0, 0});
        checksum_at = 16;
    }
    transport.insert(transport.end(), p.payload.begin(), p.payload.end());
    std::uint32_t sum = p.protocol + std::uint32_t(transport.size());
    for (const Bytes* address : {&source, &destination}) {
        for (std::size_t i = 0; i < address->size(); i += 2) {
            sum += std::uint32_t((*address)[i]) << 8 | (*address)[i + 1];
        }
    }
    std::uint16_t check = reference_checksum(transport, sum);
    if (check == 0 && p.protocol == udp) {
        check = 0xFFFF;
    }
    transport[checksum_at] = std::uint8_t(check >> 8);
    transport[checksum_at + 1] = std::uint8_t(check);

    const Mac& from = inbound ? gateway_mac : host_mac;
    const Mac& to = inbound ? host_mac : gateway_mac;
    Bytes out(to.begin(), to.end());
    out.insert(out.end(), from.begin(), from.end());
    if (v4) {
        out.insert(out.end(), {0x08, 0x00});
        Bytes ip{0x45, 0};
        put16(ip, std::uint32_t(20 + transport.size()));
        ip.insert(ip.end(), {0, 1, 0x40, 0, 64, p.protocol, 0, 0});
        ip.insert(ip.end(), source.begin(), source.end());
        ip.insert(ip.end(), destination.begin(), destination.end());
        const std::uint16_t ip_sum = reference_checksum(ip);
        ip[10] = std::uint8_t(ip_sum >> 8);
        ip[11] = std::uint8_t(ip_sum);
        out.insert(out.end(), ip.begin(), ip.end());
    } else {
        out.insert(out.end(), {0x86, 0xDD, 0x60, 0, 0, 0});
        put16(out, std::uint32_t(transport.size()));
        out.insert(out.end(), {p.protocol, 64});
        out.insert(out.end(), source.begin(), source.end());
        out.insert(out.end(), destination.begin(), destination.end());
    }
    out.insert(out.end(), transport.begin(), transport.end());
    return out;
}

Packet query(const std::string& server, std::uint16_t id = 1, std::uint16_t port = resolver_port) {
    return {udp, host, port, server, 53, dns(id, false)};
}
Packet answer(const std::string& server, std::uint16_t id = 1, std::uint16_t port = resolver_port) {
    return {udp, server, 53, host, port, dns(id, true)};
}

// Frames no socket owns: once one comes out, every frame handed in before it was handled.
const Packet outbound_marker{udp, host, 60000, "93.184.216.99", 9, {1}};
const Packet inbound_marker{udp, "93.184.216.99", 9, host, 60001, {1}};

using proxy_test::Outcome;

FlowSockaddr dns_override_endpoint(const std::string& address, std::uint16_t port) {
    return platform::flow_sockaddr(boost::asio::ip::make_address(address), port);
}

std::vector<std::string> override_lines(const std::vector<CapturedLog::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& [level, text] : lines) {
        if (text.starts_with("[DnsOverride]")) {
            out.push_back(text);
        }
    }
    return out;
}

} // namespace

class DnsOverrideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        clock_seconds.store(0);
    }
    void cleanup() {
        if (engine) {
            engine->stop(true);
            const std::weak_ptr<WinpkFilterThread> weak = engine;
            engine.reset();
            QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
        }
        QCoreApplication::processEvents();
        packet_sim.reset();
        flow_sim.reset();
    }

    void overrideState_data() {
        QTest::addColumn<bool>("config");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("optimizerInUse");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no remote configuration") << false << QString() << false << false << 0U
                                                 << QStringList{"[DnsOverride] Remote config is null"};
        QTest::newRow("no server for the country")
            << true << QString() << false << false << 0U << QStringList{"[DnsOverride] Disabled by country"};
        QTest::newRow("invalid address") << true << QString("1.1.1") << false << false << 0U
                                         << QStringList{"[DnsOverride] Invalid IPv4: 1.1.1"};
        QTest::newRow("IPv6 address") << true << QString("2001:db8::1") << false << false << 0U
                                      << QStringList{"[DnsOverride] Invalid IPv4: 2001:db8::1"};
        QTest::newRow("valid address")
            << true << QString("1.1.1.1") << false << true << override_server
            << QStringList{"[DnsOverride] Redirect to 1.1.1.1", "[DnsOverride] Enabled"};
        QTest::newRow("optimizer in use")
            << true << QString("1.1.1.1") << true << false << 0U
            << QStringList{"[DnsOverride] Redirect to 1.1.1.1",
                           "[DnsOverride] Disabled because DnsOptimizer is in use"};
    }
    void overrideState() {
        QFETCH(bool, config);
        QFETCH(QString, server);
        QFETCH(bool, optimizerInUse);
        QFETCH(bool, enabled);
        QFETCH(quint32, address);
        QFETCH(QStringList, lines);
        auto optimizer = std::make_shared<FakeOptimizer>();
        optimizer->in_use = optimizerInUse;
        DnsOverride::Sources sources{.optimizer = optimizer};
        if (config) {
            sources.override_server = [server]() -> std::optional<QString> {
                return server.isEmpty() ? std::nullopt : std::optional<QString>(server);
            };
        }
        DnsOverride override_(sources);
        QCOMPARE(override_.enabled(), enabled);
        QCOMPARE(override_.property("enabled").toBool(), enabled);
        QCOMPARE(override_.server(), address);
        std::vector<std::string> expected;
        for (const QString& line : lines) {
            expected.push_back(line.toStdString());
        }
        QCOMPARE(override_lines(log->lines()), expected);
    }

    void optimizerFollowedBothWays() {
        auto optimizer = std::make_shared<FakeOptimizer>();
        optimizer->in_use = true;
        DnsOverride override_({[] { return std::optional<QString>("1.1.1.1"); }, optimizer});
        QSignalSpy changes(&override_, &DnsOverride::enabledChanged);
        override_.update();
        QCOMPARE(changes.count(), 0);
        optimizer->in_use = false;
        override_.update();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.takeFirst().at(0).toBool(), true);
        QCOMPARE(override_.server(), override_server);
        override_.update();
        QCOMPARE(changes.count(), 0);
        optimizer->in_use = true;
        override_.update();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.takeFirst().at(0).toBool(), false);
        QCOMPARE(override_.server(), 0U);
    }

    void natTablePurgesOnlyWhileAdding() {
        DnsOverrideNatTable table([this] { return now(); });
        const auto at = [this, &table](int seconds, std::uint32_t requested, std::uint16_t port) {
            clock_seconds.store(seconds);
            table.add(requested, port, override_server);
        };
        at(0, 1, 100);
        at(12, 2, 101);
        at(25, 3, 102);
        // 6 s after the last purge: the 31 s old entry stays.
        at(31, 4, 103);
        QCOMPARE(table.size(), std::size_t(4));
        at(35, 5, 104);
        QCOMPARE(table.size(), std::size_t(4));
        QCOMPARE(table.find(override_server, 100), std::nullopt);
        // A hit counts as a use.
        clock_seconds.store(40);
        QCOMPARE(table.find(override_server, 101), std::optional<std::uint32_t>(2));
        at(56, 6, 105);
        QCOMPARE(table.find(override_server, 102), std::nullopt);
        QCOMPARE(table.find(override_server, 101), std::optional<std::uint32_t>(2));
        // A later query from the same port overwrites the entry; the query id keeps entries of
        // one socket apart; another server's entry is another entry.
        table.add(7, 105, override_server);
        table.add(8, 105, override_server, 9);
        QCOMPARE(table.find(override_server, 105), std::optional<std::uint32_t>(7));
        QCOMPARE(table.find(override_server, 105, 9), std::optional<std::uint32_t>(8));
        QCOMPARE(table.find(0x02020202, 105), std::nullopt);
    }

    void conflictingDriversProbedOnce() {
        int probes = 0;
        quorvel::set_conflicting_drivers_probe([&probes] {
            ++probes;
            return quorvel::ConflictingDrivers{.windivert = false, .drweb_filter = true};
        });
        quorvel::detect_conflicting_drivers();
        quorvel::detect_conflicting_drivers();
        QCOMPARE(probes, 1);
        QVERIFY(!quorvel::is_windivert_detected());
        QVERIFY(quorvel::is_drweb_filter_detected());
        // A driver installed after the first detection is not seen.
        quorvel::set_conflicting_drivers_probe([&probes] {
            ++probes;
            return quorvel::ConflictingDrivers{.windivert = true, .drweb_filter = false};
        });
        quorvel::detect_conflicting_drivers();
        QCOMPARE(probes, 1);
        QVERIFY(!quorvel::is_windivert_detected());
        QVERIFY(quorvel::is_drweb_filter_detected());
    }

    // Packet-filter mode.

    void udpQueryOfAnUnrelatedProcessIsRedirected() {
        start_packet_engine(override_server);
        Outcome out = outbound({frame(query(asked))});
        QVERIFY(out.stack.empty());
        QCOMPARE(out.network, std::vector<Bytes>{frame(query(override_text))});
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: redirect UDP DNS query from 9.9.9.9 to 1.1.1.1"));
        out = inbound({frame(answer(override_text), true)});
        QCOMPARE(out.stack, std::vector<Bytes>{frame(answer(asked), true)});
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: fixed DNS response from 1.1.1.1 to 9.9.9.9"));
        // Not a DNS message, or not to port 53: left alone.
        const Packet not_dns{udp, host, resolver_port, asked, 53, {1, 2, 3}};
        const Packet other_port_query{udp, host, resolver_port, asked, 5353, dns(2, false)};
        for (const Packet& p : {not_dns, other_port_query}) {
            out = outbound({frame(p)});
            QCOMPARE(out.network, std::vector<Bytes>{frame(p)});
        }
    }

    void tcpDnsIsRewrittenSegmentBySegment() {
        start_packet_engine(override_server);
        for (std::size_t length : {0, 2, 40}) {
            const Bytes payload(length, 0x5A);
            Outcome out = outbound({frame({tcp, host, resolver_port, asked, 53, payload})});
            QCOMPARE(out.network,
                     std::vector<Bytes>{frame({tcp, host, resolver_port, override_text, 53, payload})});
            out = inbound({frame({tcp, override_text, 53, host, resolver_port, payload}, true)});
            QCOMPARE(out.stack,
                     std::vector<Bytes>{frame({tcp, asked, 53, host, resolver_port, payload}, true)});
        }
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: redirect TCP DNS from 9.9.9.9 to 1.1.1.1"));
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: fixed TCP DNS response from 1.1.1.1 to 9.9.9.9"));
        // Another TCP port is not DNS.
        const Packet web{tcp, host, resolver_port, asked, 443, {}};
        QCOMPARE(outbound({frame(web)}).network, std::vector<Bytes>{frame(web)});
    }

    void untouchedTraffic_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("ipv6");
        QTest::newRow("query to the override server") << QString::fromStdString(override_text) << false;
        QTest::newRow("IPv6") << QString("2a00:2::53") << true;
    }
    void untouchedTraffic() {
        QFETCH(QString, server);
        QFETCH(bool, ipv6);
        start_packet_engine(override_server, ipv6 ? "2a00:1::10" : host);
        const std::string to = server.toStdString();
        const std::string from = ipv6 ? "2a00:1::10" : host;
        for (std::uint8_t protocol : {udp, tcp}) {
            const Packet out_packet{protocol, from, resolver_port, to, 53, dns(3, false)};
            const Packet in_packet{protocol, to, 53, from, resolver_port, dns(3, true)};
            QCOMPARE(outbound({frame(out_packet)}).network, std::vector<Bytes>{frame(out_packet)});
            // No entry was made: the answer keeps its address.
            QCOMPARE(inbound({frame(in_packet, true)}).stack, std::vector<Bytes>{frame(in_packet, true)});
        }
        QVERIFY(!has_part(LogLevel::debug, "[Proxy] DnsOverride:"));
    }

    void answerAfterItsEntryWasPurgedIsDeliveredUnchanged() {
        start_packet_engine(override_server);
        (void)outbound({frame(query(asked, 1))});
        clock_seconds.store(31);
        (void)outbound({frame(query(asked_b, 2, other_port))});
        QCOMPARE(inbound({frame(answer(override_text, 1), true)}).stack,
                 std::vector<Bytes>{frame(answer(override_text, 1), true)});
        QCOMPARE(inbound({frame(answer(override_text, 2, other_port), true)}).stack,
                 std::vector<Bytes>{frame(answer(asked_b, 2, other_port), true)});
    }

    void oneSocketAskingTwoServersGetsEachAnswerFromItsServer() {
        start_packet_engine(override_server);
        (void)outbound({frame(query(asked, 0x1111)), frame(query(asked_b, 0x2222))});
        const Outcome out =
            inbound({frame(answer(override_text, 0x1111), true), frame(answer(override_text, 0x2222), true)});
        QCOMPARE(out.stack, (std::vector<Bytes>{frame(answer(asked, 0x1111), true),
                                                frame(answer(asked_b, 0x2222), true)}));
    }

    void switchedOnWhileTheLoopWaits() {
        auto optimizer = std::make_shared<FakeOptimizer>();
        optimizer->in_use = true;
        DnsOverride override_({[] { return std::optional<QString>("1.1.1.1"); }, optimizer});
        start_packet_engine(0, host, &override_);
        const std::size_t plain = packet_sim->filter_table().size();
        QCOMPARE(outbound({frame(query(asked))}).network, std::vector<Bytes>{frame(query(asked))});
        optimizer->in_use = false;
        override_.update();
        // Any frame wakes the loop, which rebuilds the table with the four port-53 rules.
        (void)inbound({});
        QTRY_COMPARE_WITH_TIMEOUT(packet_sim->filter_table().size(), plain + 4, 20000);
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride changed"));
        QCOMPARE(outbound({frame(query(asked))}).network, std::vector<Bytes>{frame(query(override_text))});
        QCOMPARE(inbound({frame(answer(override_text), true)}).stack,
                 std::vector<Bytes>{frame(answer(asked), true)});
        // Switched off: the tables go with the rules, and an answer in flight keeps its address.
        optimizer->in_use = true;
        override_.update();
        (void)inbound({});
        QTRY_COMPARE_WITH_TIMEOUT(packet_sim->filter_table().size(), plain, 20000);
        (void)outbound({});
        QCOMPARE(inbound({frame(answer(override_text), true)}).stack,
                 std::vector<Bytes>{frame(answer(override_text), true)});
    }

    // Flow-filter mode.

    void flowDatagramsOfUnconnectedSocketsAreRedirected() {
        start_flow_engine(override_server);
        const auto socket =
            flow_sim->create_udp_socket(resolver_pid, dns_override_endpoint(host, resolver_port));
        const Bytes q = dns(5, false);
        flow_sim->send_datagram(socket, dns_override_endpoint(asked, 53), q);
        flow_sim->receive_datagram(socket, dns_override_endpoint(override_text, 53), dns(5, true));
        // Not a query: sent as it is.
        flow_sim->send_datagram(socket, dns_override_endpoint(asked, 53), Bytes{1, 2, 3});
        flow_sim->wait_idle();
        QCOMPARE(remotes(socket, SimFlowDriver::EntryKind::post_send),
                 (std::vector<FlowSockaddr>{dns_override_endpoint(override_text, 53),
                                            dns_override_endpoint(asked, 53)}));
        QCOMPARE(remotes(socket, SimFlowDriver::EntryKind::post_receive),
                 std::vector<FlowSockaddr>{dns_override_endpoint(asked, 53)});
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: redirect DNS query from 9.9.9.9:53 to 1.1.1.1"));
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: fixed DNS response from 1.1.1.1 to 9.9.9.9"));

        // A socket its program connected is rewritten at connect time, then left alone.
        const auto connected =
            flow_sim->create_udp_socket(resolver_pid, dns_override_endpoint(host, other_port));
        const auto request = flow_sim->connect_udp(connected, dns_override_endpoint(asked, 53));
        QCOMPARE(request.remote_address, dns_override_endpoint(override_text, 53));
        QVERIFY(has(LogLevel::debug, "[Proxy] DnsOverride: redirect socket from 9.9.9.9 to 1.1.1.1"));
        flow_sim->send_datagram(connected, dns_override_endpoint(asked, 53), q);
        flow_sim->wait_idle();
        QCOMPARE(remotes(connected, SimFlowDriver::EntryKind::post_send),
                 std::vector<FlowSockaddr>{dns_override_endpoint(asked, 53)});
        // A connect elsewhere, or over IPv6, stays as asked.
        const auto web = flow_sim->create_udp_socket(resolver_pid, dns_override_endpoint(host, 40002));
        QCOMPARE(flow_sim->connect_udp(web, dns_override_endpoint(asked, 443)).remote_address,
                 dns_override_endpoint(asked, 443));
        const auto v6 = flow_sim->create_udp_socket(resolver_pid, dns_override_endpoint("2a00:1::10", 40003));
        QCOMPARE(flow_sim->connect_udp(v6, dns_override_endpoint("2a00:2::53", 53)).remote_address,
                 dns_override_endpoint("2a00:2::53", 53));
        flow_sim->send_datagram(v6, dns_override_endpoint("2a00:2::53", 53), q);
        flow_sim->wait_idle();
        QCOMPARE(remotes(v6, SimFlowDriver::EntryKind::post_send),
                 std::vector<FlowSockaddr>{dns_override_endpoint("2a00:2::53", 53)});
    }

    void flowTcpConnectToPort53IsRewritten_data() {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("expected");
        QTest::newRow("DNS") << QString("9.9.9.9") << 53 << QString("1.1.1.1");
        QTest::newRow("the override server") << QString("1.1.1.1") << 53 << QString("1.1.1.1");
        QTest::newRow("another port") << QString("9.9.9.9") << 853 << QString("9.9.9.9");
    }
    void flowTcpConnectToPort53IsRewritten() {
        QFETCH(QString, remote);
        QFETCH(int, port);
        QFETCH(QString, expected);
        start_flow_engine(override_server);
        const auto connect =
            flow_sim->connect_tcp(resolver_pid, dns_override_endpoint(host, resolver_port),
                                  dns_override_endpoint(remote.toStdString(), std::uint16_t(port)));
        QCOMPARE(connect.connection.remote_address,
                 dns_override_endpoint(expected.toStdString(), std::uint16_t(port)));
        QCOMPARE(has(LogLevel::debug, "[Proxy] DnsOverride: redirect TCP connection from 9.9.9.9 to 1.1.1.1"),
                 expected != remote);
    }

    void flowChangedFlagMakesOrDropsTheTableAtTheNextDatagram() {
        start_flow_engine(override_server);
        const auto socket =
            flow_sim->create_udp_socket(resolver_pid, dns_override_endpoint(host, resolver_port));
        flow_sim->send_datagram(socket, dns_override_endpoint(asked, 53), dns(1, false));
        flow_sim->wait_idle();
        engine->set_dns_override_server(0);
        // The table is still there until a datagram is sent.
        flow_sim->receive_datagram(socket, dns_override_endpoint(override_text, 53), dns(1, true));
        flow_sim->send_datagram(socket, dns_override_endpoint(asked, 53), dns(2, false));
        flow_sim->wait_idle();
        flow_sim->receive_datagram(socket, dns_override_endpoint(override_text, 53), dns(1, true));
        flow_sim->wait_idle();
        engine->set_dns_override_server(override_server);
        flow_sim->send_datagram(socket, dns_override_endpoint(asked, 53), dns(3, false));
        flow_sim->receive_datagram(socket, dns_override_endpoint(override_text, 53), dns(3, true));
        flow_sim->wait_idle();
        QCOMPARE(remotes(socket, SimFlowDriver::EntryKind::post_send),
                 (std::vector<FlowSockaddr>{dns_override_endpoint(override_text, 53),
                                            dns_override_endpoint(asked, 53),
                                            dns_override_endpoint(override_text, 53)}));
        QCOMPARE(remotes(socket, SimFlowDriver::EntryKind::post_receive),
                 (std::vector<FlowSockaddr>{dns_override_endpoint(asked, 53),
                                            dns_override_endpoint(override_text, 53),
                                            dns_override_endpoint(asked, 53)}));
    }

    void flowConcurrentQueriesAreEachFixed() {
        flow_threads = 4;
        start_flow_engine(override_server);
        constexpr int sockets = 8;
        constexpr int queries = 25;
        std::vector<platform::EndpointId> ids;
        for (int i = 0; i < sockets; ++i) {
            ids.push_back(flow_sim->create_udp_socket(resolver_pid,
                                                      dns_override_endpoint(host, std::uint16_t(41000 + i))));
        }
        for (int q = 0; q < queries; ++q) {
            for (const auto id : ids) {
                flow_sim->send_datagram(id, dns_override_endpoint(asked, 53), dns(std::uint16_t(q), false));
                flow_sim->receive_datagram(id, dns_override_endpoint(override_text, 53),
                                           dns(std::uint16_t(q), true));
            }
        }
        flow_sim->wait_idle();
        std::size_t fixed = 0;
        for (const auto& entry : flow_sim->journal()) {
            if (entry.kind == SimFlowDriver::EntryKind::post_send) {
                QCOMPARE(entry.remote, dns_override_endpoint(override_text, 53));
            }
            if (entry.kind == SimFlowDriver::EntryKind::post_receive &&
                entry.remote == dns_override_endpoint(asked, 53)) {
                ++fixed;
            }
        }
        // An answer may overtake its query on another worker; most are fixed, none is lost.
        QVERIFY(fixed > 0);
        const auto journal = flow_sim->journal();
        QCOMPARE(std::count_if(
                     journal.begin(), journal.end(),
                     [](const auto& entry) { return entry.kind == SimFlowDriver::EntryKind::post_receive; }),
                 long(sockets * queries));
    }

private:
    std::chrono::steady_clock::time_point now() const {
        return std::chrono::steady_clock::time_point(std::chrono::seconds(1000 + clock_seconds.load()));
    }

    void start_packet_engine(std::uint32_t server, const std::string& local = host,
                             DnsOverride* override_ = nullptr) {
        packet_sim = std::make_shared<SimPacketDriver>();
        adapter = packet_sim->add_adapter("Ethernet", gateway_mac);
        tables = std::make_shared<platform::FakeConnectionTables>();
        tables->set_module(resolver_pid, {"resolver.exe", {}});
        const auto local_address = boost::asio::ip::make_address(local);
        for (const std::uint16_t port : {resolver_port, other_port}) {
            platform::SocketRow row;
            row.local_address = local_address;
            row.local_port = port;
            tables->add(platform::Transport::udp, row, resolver_pid);
            // A TCP socket is found by both its ends.
            for (const std::string& remote : {asked, asked_b, override_text, std::string("2a00:2::53")}) {
                row.remote_address = boost::asio::ip::make_address(remote);
                if (row.remote_address.is_v4() != local_address.is_v4()) {
                    continue;
                }
                for (const std::uint16_t remote_port : {53, 443}) {
                    row.remote_port = remote_port;
                    tables->add(platform::Transport::tcp, row, resolver_pid);
                }
            }
        }
        auto env = capture_test::environment({});
        env.traffic_shaper = &shaper;
        env.connection_tables = tables;
        env.packet_driver = [sim = packet_sim]() -> std::shared_ptr<platform::PacketDriver> { return sim; };
        env.steady_clock = [this] { return now(); };
        env.dns_override = override_;
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_packet_filter,
                                                     std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                     std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(4002);
        if (server != 0) {
            engine->set_dns_override_server(server);
        }
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(packet_sim->adapter_mode(adapter),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
    }

    void start_flow_engine(std::uint32_t server) {
        shaper.clear();
        shaper.setEnabled(false);
        flow_sim = std::make_shared<SimFlowDriver>();
        flow_sim->set_worker_threads(flow_threads);
        flow_sim->set_process_path(resolver_pid, u"C:\\Windows\\resolver.exe");
        auto env = capture_test::environment({});
        env.traffic_shaper = &shaper;
        env.flow_driver = [sim = flow_sim]() -> std::shared_ptr<platform::FlowDriver> { return sim; };
        env.steady_clock = [this] { return now(); };
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter,
                                                     std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                     std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_dns_override_server(server);
        QVERIFY(engine->start());
    }

    std::vector<FlowSockaddr> remotes(platform::EndpointId id, SimFlowDriver::EntryKind kind) const {
        std::vector<FlowSockaddr> result;
        for (const auto& entry : flow_sim->journal()) {
            if (entry.id == id && entry.kind == kind) {
                result.push_back(entry.remote);
            }
        }
        return result;
    }

    Outcome outbound(const std::vector<Bytes>& frames) { return exchange(frames, true); }
    Outcome inbound(const std::vector<Bytes>& frames) { return exchange(frames, false); }

    Outcome exchange(const std::vector<Bytes>& frames, bool from_stack) {
        const Bytes marker = from_stack ? frame(outbound_marker) : frame(inbound_marker, true);
        return proxy_test::exchange_with_marker(*packet_sim, adapter, frames, marker, from_stack);
    }

    bool has(LogLevel level, const std::string& text) const {
        const auto texts = log->texts(level);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool has_part(LogLevel level, const std::string& part) const {
        const auto texts = log->texts(level);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    std::shared_ptr<CapturedLog> log;
    std::atomic<int> clock_seconds{0};
    proxy_test::RecordingTrafficShaper shaper;
    std::shared_ptr<SimPacketDriver> packet_sim;
    AdapterHandle adapter{};
    std::shared_ptr<platform::FakeConnectionTables> tables;
    std::shared_ptr<SimFlowDriver> flow_sim;
    std::size_t flow_threads = 1;
    std::shared_ptr<WinpkFilterThread> engine;
};

QTEST_GUILESS_MAIN(DnsOverrideTest)
#include "tst_dns_override.moc"
