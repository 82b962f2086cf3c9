#include "client/proxy/packet_sniffer.h"
#include "platform/processes.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/sniffed_packet_builder.h"

#include <QtTest>

#include <map>
#include <stdexcept>
#include <vector>

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;
using quorvel::PacketSniffer;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwner;
using namespace sniffer_test;

namespace {

constexpr std::uint16_t family_ipv4 = platform::flow_family_ipv4;
constexpr std::uint16_t family_ipv6 = platform::flow_family_ipv6;
// A process id no system hands out, so that no real process is meant.
constexpr std::uint32_t game_process = 10'000'001;

struct Report {
    bool inbound = false;
    ProxyConn conn;
    std::shared_ptr<ProxyConnOwner> owner;
    int payload_size = 0;
};

class SniffedPacketSink final : public PacketSniffer::Sink {
public:
    void inbound_packet_intercepted(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner,
                                    int payload_size) override {
        reports.push_back({true, conn, owner, payload_size});
    }
    void outbound_packet_intercepted(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner,
                                     int payload_size) override {
        reports.push_back({false, conn, owner, payload_size});
    }

    std::vector<Report> reports;
};

// Owners by local port, as a connection table would list them.
class FakeOwners {
public:
    void add(std::uint16_t local_port, std::uint32_t process_id) {
        owners[local_port] = std::make_shared<ProxyConnOwner>(process_id, u"game.exe");
    }

    PacketSniffer::OwnerLookup lookup() {
        return [this](const ProxyConn& conn) -> std::shared_ptr<ProxyConnOwner> {
            ++lookups;
            const auto found = owners.find(conn.local_port);
            return found == owners.end() ? nullptr : found->second;
        };
    }

    std::map<std::uint16_t, std::shared_ptr<ProxyConnOwner>> owners;
    int lookups = 0;
};

std::optional<PacketSniffer::Packet> parse(std::uint16_t family, bool outbound, const Bytes& packet) {
    return PacketSniffer::parse_packet(
        family, outbound ? PacketSniffer::Direction::outbound : PacketSniffer::Direction::inbound,
        packet.span().data(), packet.span().size());
}

} // namespace

class PacketSnifferTest : public QObject {
    Q_OBJECT

private slots:
    // Packet bytes -> connection or none, with the payload size the notification would carry.
    void parsePacket_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<int>("protocol"); // 0: no connection
        QTest::addColumn<int>("payload");

        const auto row = [](const char* name, std::uint16_t family, bool outbound, const Bytes& packet,
                            int protocol, int payload) {
            QTest::newRow(name) << int(family) << outbound << packet.data() << protocol << payload;
        };

        row("ipv4 tcp", family_ipv4, true, ipv4(true, tcp, tcp_of_flow(true, 30)), tcp, 30);
        row("ipv4 udp", family_ipv4, false, ipv4(false, udp, udp_of_flow(false, 12)), udp, 12);
        row("ipv4 tcp without payload", family_ipv4, true, ipv4(true, tcp, tcp_of_flow(true, 0)), tcp, 0);
        row("ipv4 with options", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 5), -1, 0, 6), udp, 5);
        row("ipv4 of 19 bytes", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 5)).cut(19), 0, 0);
        row("ipv4 of 20 bytes", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 5)).cut(20), 0, 0);
        row("ipv4 icmp", family_ipv4, true, ipv4(true, icmp, Bytes().u8(8).u8(0).u16(0).u32(1).data()), 0, 0);
        row("ipv4 header length under 20", family_ipv4, true,
            ipv4(true, udp, udp_of_flow(true, 30), -1, 0, 4), 0, 0);
        row("ipv4 header length past the packet", family_ipv4, true,
            ipv4(true, udp, udp_of_flow(true, 5), -1, 0, 15).cut(40), 0, 0);
        row("ipv4 first fragment", family_ipv4, true,
            ipv4(true, udp, udp_of_flow(true, 20, 1000), -1, 0x2000), udp, 20);
        row("ipv4 later fragment", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 20), -1, 0x0010), 0,
            0);

        row("ipv6 of 39 bytes", family_ipv6, true, ipv6(true, udp, udp_of_flow(true, 5)).cut(39), 0, 0);
        row("ipv6 udp", family_ipv6, true, ipv6(true, udp, udp_of_flow(true, 9)), udp, 9);
        row("ipv6 tcp", family_ipv6, false, ipv6(false, tcp, tcp_of_flow(false, 40)), tcp, 40);
        row("ipv6 icmp", family_ipv6, true, ipv6(true, 58, Bytes().u8(128).u8(0).u16(0).u32(1).data()), 0, 0);
        row("ipv6 hop-by-hop and destination options before udp", family_ipv6, true,
            ipv6(true, hop_by_hop,
                 options_header(destination_options) + options_header(udp, 1) + udp_of_flow(true, 7)),
            udp, 7);
        row("ipv6 first fragment", family_ipv6, true,
            ipv6(true, fragment, fragment_header(udp, 0, true) + udp_of_flow(true, 16, 1000)), udp, 16);
        row("ipv6 later fragment", family_ipv6, true,
            ipv6(true, fragment, fragment_header(udp, 4, false) + udp_of_flow(true, 16)), 0, 0);
        row("ipv6 walk runs out of packet", family_ipv6, true,
            ipv6(true, hop_by_hop, options_header(udp, 3) + udp_of_flow(true, 4)).cut(40 + 20), 0, 0);
        row("ipv6 fixed header only", family_ipv6, true, ipv6(true, udp, {}), 0, 0);

        row("unknown family", 0, true, ipv4(true, udp, udp_of_flow(true, 5)), 0, 0);
        row("linux ipv6 family number", 10, true, ipv6(true, udp, udp_of_flow(true, 5)), 0, 0);

        row("tcp with 19 header bytes", family_ipv4, true, ipv4(true, tcp, tcp_of_flow(true, 0)).cut(20 + 19),
            0, 0);
        row("tcp with 20 header bytes", family_ipv4, true, ipv4(true, tcp, tcp_of_flow(true, 0)).cut(20 + 20),
            tcp, 0);
        row("udp with 7 header bytes", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 0)).cut(20 + 7),
            0, 0);
        row("ipv6 udp with 7 header bytes", family_ipv6, true,
            ipv6(true, udp, udp_of_flow(true, 0)).cut(40 + 7), 0, 0);

        // The lengths the headers declare against what was captured.
        row("ipv4 tcp declares less than captured", family_ipv4, true,
            ipv4(true, tcp, tcp_of_flow(true, 30), 20 + 20 + 10), tcp, 10);
        row("ipv4 tcp captured less than declared", family_ipv4, true,
            ipv4(true, tcp, tcp_of_flow(true, 30), 20 + 20 + 100), tcp, 30);
        row("ipv4 tcp declares less than its headers", family_ipv4, true,
            ipv4(true, tcp, tcp_of_flow(true, 30), 30), tcp, 0);
        row("ipv4 tcp with options declares less", family_ipv4, true,
            ipv4(true, tcp, tcp_of_flow(true, 30, 8), 20 + 32 + 10), tcp, 10);
        row("ipv6 tcp declares less than captured", family_ipv6, true,
            ipv6(true, tcp, tcp_of_flow(true, 30), 20 + 10), tcp, 10);
        row("ipv6 tcp captured less than declared", family_ipv6, true,
            ipv6(true, tcp, tcp_of_flow(true, 30), 20 + 500), tcp, 30);
        row("udp declares less than captured", family_ipv4, false,
            ipv4(false, udp, udp_of_flow(false, 30, 8 + 10)), udp, 10);
        row("udp captured less than declared", family_ipv4, false,
            ipv4(false, udp, udp_of_flow(false, 30, 8 + 300)), udp, 30);
        row("udp length under its header", family_ipv4, true, ipv4(true, udp, udp_of_flow(true, 30, 3)), udp,
            0);
        row("ipv6 udp declares less than captured", family_ipv6, true,
            ipv6(true, udp, udp_of_flow(true, 30, 8 + 2)), udp, 2);
    }

    void parsePacket() {
        QFETCH(int, family);
        QFETCH(bool, outbound);
        QFETCH(QByteArray, packet);
        QFETCH(int, protocol);
        QFETCH(int, payload);

        Bytes bytes;
        bytes.raw(packet);
        const auto parsed = parse(std::uint16_t(family), outbound, bytes);
        if (protocol == 0) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(int(parsed->conn.protocol), protocol);
        QCOMPARE(parsed->payload_size, payload);
        QCOMPARE(parsed->conn.local_port, game_port);
        QCOMPARE(parsed->conn.remote_port, server_port);
    }

    void parsePacketIgnoresNullBytes() {
        QVERIFY(!PacketSniffer::parse_packet(family_ipv4, PacketSniffer::Direction::outbound, nullptr, 60));
    }

    // Outbound the source is the game's side, inbound the destination: both reports of one
    // connection name the same endpoints.
    void bothDirectionsGiveTheSameEndpoints_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::newRow("ipv4 tcp") << ipv4(true, tcp, tcp_of_flow(true, 10)).data()
                                  << ipv4(false, tcp, tcp_of_flow(false, 20)).data() << "10.0.0.2"
                                  << "203.0.113.7";
        QTest::newRow("ipv6 udp") << ipv6(true, udp, udp_of_flow(true, 10)).data()
                                  << ipv6(false, udp, udp_of_flow(false, 20)).data() << "2001:db8::2"
                                  << "2001:db8::7";
    }

    void bothDirectionsGiveTheSameEndpoints() {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, received);
        QFETCH(QString, local);
        QFETCH(QString, remote);

        SniffedPacketSink sink;
        FakeOwners owners;
        owners.add(game_port, game_process);
        PacketSniffer sniffer(sink, owners.lookup());
        sniffer.ip_sent(Bytes().raw(sent).span());
        sniffer.ip_received(Bytes().raw(received).span());

        QCOMPARE(sink.reports.size(), std::size_t(2));
        const Report& out = sink.reports[0];
        const Report& in = sink.reports[1];
        QVERIFY(!out.inbound);
        QVERIFY(in.inbound);
        QCOMPARE(out.payload_size, 10);
        QCOMPARE(in.payload_size, 20);
        QVERIFY(out.conn == in.conn);
        QCOMPARE(QString::fromStdString(out.conn.local_address.to_string()), local);
        QCOMPARE(QString::fromStdString(out.conn.remote_address.to_string()), remote);
        QCOMPARE(out.conn.local_port, game_port);
        QCOMPARE(out.conn.remote_port, server_port);
        QVERIFY(out.owner == owners.owners[game_port]);
        QCOMPARE(in.owner->process_id, game_process);
    }

    // The program's own traffic and traffic nobody owns are never reported; the owner is asked
    // only about packets that parse.
    void ownAndUnownedPacketsAreNotReported() {
        SniffedPacketSink sink;
        FakeOwners owners;
        PacketSniffer sniffer(sink, owners.lookup());
        QCOMPARE(sniffer.own_process_id(), platform::current_process_id());
        owners.add(game_port, sniffer.own_process_id());

        sniffer.ip_sent(ipv4(true, udp, udp_of_flow(true, 10)).span());
        sniffer.ip_received(ipv6(false, tcp, tcp_of_flow(false, 10)).span());
        QCOMPARE(owners.lookups, 2);

        owners.owners.clear();
        sniffer.ip_sent(ipv4(true, udp, udp_of_flow(true, 10)).span());
        sniffer.ip_received(ipv6(false, tcp, tcp_of_flow(false, 10)).span());
        QCOMPARE(owners.lookups, 4);

        owners.add(game_port, game_process);
        sniffer.ip_sent(ipv4(true, icmp, Bytes().zeros(8).data()).span());
        sniffer.ip_sent({});
        // Version 5: neither of the driver's families.
        Bytes unknown = ipv4(true, udp, udp_of_flow(true, 10));
        QByteArray raw = unknown.data();
        raw[0] = char(0x55);
        sniffer.ip_sent(Bytes().raw(raw).span());
        QCOMPARE(owners.lookups, 4);
        QVERIFY(sink.reports.empty());
    }

    void familyComesFromTheIpVersion() {
        QCOMPARE(PacketSniffer::family_of(ipv4(true, udp, {}).span()), family_ipv4);
        QCOMPARE(PacketSniffer::family_of(ipv6(true, udp, {}).span()), family_ipv6);
        QCOMPARE(PacketSniffer::family_of({}), std::uint16_t(0));
        const std::uint8_t other[] = {0x50};
        QCOMPARE(PacketSniffer::family_of(other), std::uint16_t(0));
    }

    // A failing lookup or sink is logged; the packet is dropped from the report, not from the
    // driver, and nothing unwinds into the driver's thread.
    void failuresAreLoggedAndSwallowed() {
        const auto log = client_test::CapturedLog::install();
        SniffedPacketSink sink;
        int calls = 0;
        PacketSniffer sniffer(sink, [&calls](const ProxyConn&) -> std::shared_ptr<ProxyConnOwner> {
            if (++calls == 1) {
                throw std::runtime_error("table gone");
            }
            return std::make_shared<ProxyConnOwner>(game_process, u"game.exe");
        });
        sniffer.ip_sent(ipv4(true, udp, udp_of_flow(true, 10)).span());
        QVERIFY(sink.reports.empty());
        const auto errors = log->texts(quorvel::LogLevel::error);
        QCOMPARE(errors.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(errors[0]),
                 QString("[Proxy] Cannot handle sniffed packet: table gone"));

        // The lock was released by the failure: the next packet goes through.
        sniffer.ip_sent(ipv4(true, udp, udp_of_flow(true, 10)).span());
        QCOMPARE(sink.reports.size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(PacketSnifferTest)
#include "tst_packet_sniffer.moc"
