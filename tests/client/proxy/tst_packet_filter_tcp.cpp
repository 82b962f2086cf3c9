#include "client/apps/game_redirector_control.h"
#include "client/proxy/firewall_detector.h"
#include "client/rules/parse_app_rules.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/frame_bytes.h"
#include "tests/client/proxy/reference_checksum.h"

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
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::WinpkFilterThread;

namespace {

using PacketFilterTcpBytes = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

constexpr Mac packet_filter_tcp_host_mac{0x02, 0, 0, 0, 0, 0xAA};
constexpr Mac packet_filter_tcp_gateway_mac{0x02, 0, 0, 0, 0, 0xBB};
constexpr std::uint16_t packet_filter_tcp_game_port = 50000;
constexpr std::uint16_t packet_filter_tcp_server_port = 443;
constexpr std::uint16_t ls_port_v4 = 4000;
constexpr std::uint16_t ls_port_v6 = 4001;
constexpr std::uint32_t packet_filter_tcp_game_pid = 4242;

enum Flag : std::uint8_t {
    fin = 0x01,
    packet_filter_tcp_syn = 0x02,
    rst = 0x04,
    psh = 0x08,
    packet_filter_tcp_ack = 0x10
};

using proxy_test::address_bytes;
using proxy_test::put16;
using proxy_test::put32;
using proxy_test::reference_checksum;

struct PacketFilterTcpSegment {
    std::string source;
    std::uint16_t source_port = 0;
    std::string destination;
    std::uint16_t destination_port = 0;
    std::uint8_t flags = 0;
    std::uint32_t seq = 0;
    std::uint32_t ack_number = 0;
    std::size_t payload = 0;
};

// An Ethernet frame with a TCP segment whose checksums are those of the reference.
PacketFilterTcpBytes packet_filter_tcp_tcp_frame(const PacketFilterTcpSegment& s,
                                                 const Mac& from = packet_filter_tcp_host_mac,
                                                 const Mac& to = packet_filter_tcp_gateway_mac) {
    const PacketFilterTcpBytes source = address_bytes(s.source);
    const PacketFilterTcpBytes destination = address_bytes(s.destination);
    const bool v4 = source.size() == 4;
    PacketFilterTcpBytes tcp;
    put16(tcp, s.source_port);
    put16(tcp, s.destination_port);
    put32(tcp, s.seq);
    put32(tcp, s.ack_number);
    tcp.push_back(0x50);
    tcp.push_back(s.flags);
    put16(tcp, 0xFAF0);
    put16(tcp, 0); // checksum
    put16(tcp, 0);
    for (std::size_t i = 0; i < s.payload; ++i) {
        tcp.push_back(std::uint8_t(0x41 + i));
    }
    PacketFilterTcpBytes pseudo = source;
    pseudo.insert(pseudo.end(), destination.begin(), destination.end());
    if (v4) {
        pseudo.insert(pseudo.end(), {0, 6});
        put16(pseudo, std::uint16_t(tcp.size()));
    } else {
        put32(pseudo, std::uint32_t(tcp.size()));
        pseudo.insert(pseudo.end(), {0, 0, 0, 6});
    }
    pseudo.insert(pseudo.end(), tcp.begin(), tcp.end());
    const std::uint16_t tcp_sum = reference_checksum(pseudo);
    tcp[16] = std::uint8_t(tcp_sum >> 8);
    tcp[17] = std::uint8_t(tcp_sum);

    PacketFilterTcpBytes frame(to.begin(), to.end());
    frame.insert(frame.end(), from.begin(), from.end());
    PacketFilterTcpBytes ip;
    if (v4) {
        frame.insert(frame.end(), {0x08, 0x00});
        ip = {0x45, 0};
        put16(ip, std::uint16_t(20 + tcp.size()));
        ip.insert(ip.end(), {0, 1, 0x40, 0, 64, 6, 0, 0});
        ip.insert(ip.end(), source.begin(), source.end());
        ip.insert(ip.end(), destination.begin(), destination.end());
        const std::uint16_t ip_sum = reference_checksum(ip);
        ip[10] = std::uint8_t(ip_sum >> 8);
        ip[11] = std::uint8_t(ip_sum);
    } else {
        frame.insert(frame.end(), {0x86, 0xDD});
        ip = {0x60, 0, 0, 0};
        put16(ip, std::uint16_t(tcp.size()));
        ip.insert(ip.end(), {6, 64});
        ip.insert(ip.end(), source.begin(), source.end());
        ip.insert(ip.end(), destination.begin(), destination.end());
    }
    frame.insert(frame.end(), ip.begin(), ip.end());
    frame.insert(frame.end(), tcp.begin(), tcp.end());
    return frame;
}

// A UDP datagram of the game, only to be numbered.
PacketFilterTcpBytes udp_frame() {
    PacketFilterTcpBytes frame(packet_filter_tcp_gateway_mac.begin(), packet_filter_tcp_gateway_mac.end());
    frame.insert(frame.end(), packet_filter_tcp_host_mac.begin(), packet_filter_tcp_host_mac.end());
    frame.insert(frame.end(), {0x08, 0x00, 0x45, 0,   0,   29, 0,    1,    0x40, 0,    64, 17, 0, 0, 192, 0,
                               2,    10,   93,   184, 216, 34, 0xC3, 0x50, 0x0B, 0xB8, 0,  9,  0, 0, 0x55});
    return frame;
}

class PacketFilterTcpFakeDetector final : public quorvel::FirewallDetector {
public:
    using FirewallDetector::FirewallDetector;
    void start(std::shared_ptr<platform::PacketDriver>, const QString&, std::uint16_t,
               const QList<quorvel::WinpkFilterAdapter*>&) override {
        started = true;
    }
    bool started = false;
};

class OneAddressRedirector final : public quorvel::GameRedirectorControl {
public:
    void start(const std::shared_ptr<quorvel::DomainNameServer>&) override {}
    void stop() override {}
    bool is_started() const override { return true; }
    std::optional<boost::asio::ip::address_v4>
    translate(const boost::asio::ip::address_v4& address) const override {
        if (address == boost::asio::ip::make_address_v4("45.10.1.1")) {
            return boost::asio::ip::make_address_v4("10.20.30.40");
        }
        return std::nullopt;
    }
};

// Which side a frame came out on, and how.
struct PacketFilterTcpOutcome {
    bool to_stack = false;
    PacketFilterTcpBytes frame;
};

struct PacketFilterTcpAddress {
    std::string game;
    std::string server;
    std::uint16_t ls_port;
};

const PacketFilterTcpAddress v4{"192.0.2.10", "93.184.216.34", ls_port_v4};
const PacketFilterTcpAddress v6{"2a00:1::10", "2a00:2::34", ls_port_v6};

// The game's connection to the server, as the system's tables list it.
platform::SocketRow game_socket(const PacketFilterTcpAddress& a) {
    platform::SocketRow row;
    row.local_address = boost::asio::ip::make_address(a.game);
    row.remote_address = boost::asio::ip::make_address(a.server);
    row.local_port = packet_filter_tcp_game_port;
    row.remote_port = packet_filter_tcp_server_port;
    return row;
}

} // namespace

class PacketFilterTcpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        seconds = 0;
        sim = std::make_shared<SimPacketDriver>();
        tables = std::make_shared<platform::FakeConnectionTables>();
        tables->set_module(packet_filter_tcp_game_pid, {"game.exe", {}});
        redirect_table = std::make_shared<quorvel::ProtocolControlBlocks>();
        adapter = sim->add_adapter("Ethernet", packet_filter_tcp_gateway_mac);
    }
    void cleanup() {
        if (engine) {
            engine->stop(true);
            const std::weak_ptr<WinpkFilterThread> weak = engine;
            engine.reset();
            QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
        }
        QCoreApplication::processEvents();
        delete detector.data();
        game.reset();
        cdn.reset();
    }

    // Every segment of a redirected connection is rewritten, up to the last retransmission after
    // the close, whoever closes first; retransmitted FINs count once. The closed entry lingers
    // until the local server's sweeps remove it.
    void handshakeDataAndCloseWalkTheStates_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<bool>("game_closes_first");
        QTest::newRow("IPv4, the game closes first") << false << true;
        QTest::newRow("IPv6, the game closes first") << true << true;
        QTest::newRow("IPv4, the server closes first") << false << false;
        QTest::newRow("IPv6, the server closes first") << true << false;
    }
    void handshakeDataAndCloseWalkTheStates() {
        QFETCH(bool, ipv6);
        QFETCH(bool, game_closes_first);
        const PacketFilterTcpAddress& a = ipv6 ? v6 : v4;
        start(ipv6 ? 8 : 7, a);
        struct Step {
            bool from_game;
            std::uint8_t flags;
            std::uint32_t seq;
            std::uint32_t ack_number;
            std::size_t payload;
            std::uint32_t state; // after the step; 0: no entry
        };
        // The game's first sequence number is 1000, the local server's 5000.
        std::vector<Step> steps = {
            {true, packet_filter_tcp_syn, 1000, 0, 0, 1},
            {false, packet_filter_tcp_syn | packet_filter_tcp_ack, 5000, 1001, 0, 2},
            {true, packet_filter_tcp_ack, 1001, 5001, 0, 3},
            {true, psh | packet_filter_tcp_ack, 1001, 5001, 5, 3},
            {false, psh | packet_filter_tcp_ack, 5001, 1006, 5, 3},
        };
        const std::vector<Step> game_first = {
            {true, fin | packet_filter_tcp_ack, 1006, 5006, 0, 4},
            {true, fin | packet_filter_tcp_ack, 1006, 5006, 0, 4},
            {false, psh | packet_filter_tcp_ack, 5006, 1007, 5, 4},
            {false, fin | packet_filter_tcp_ack, 5011, 1007, 0, 5},
            {true, packet_filter_tcp_ack, 1007, 5012, 0, 6},
            {false, fin | packet_filter_tcp_ack, 5011, 1007, 0, 6},
        };
        const std::vector<Step> server_first = {
            {false, fin | packet_filter_tcp_ack, 5006, 1006, 0, 4},
            {true, packet_filter_tcp_ack, 1006, 5007, 0, 4},
            {true, psh | packet_filter_tcp_ack, 1006, 5007, 5, 4},
            {false, packet_filter_tcp_ack, 5007, 1011, 0, 4},
            {true, fin | packet_filter_tcp_ack, 1011, 5007, 0, 5},
            {false, packet_filter_tcp_ack, 5007, 1012, 0, 6},
            {true, fin | packet_filter_tcp_ack, 1011, 5007, 0, 6},
        };
        const auto& close = game_closes_first ? game_first : server_first;
        steps.insert(steps.end(), close.begin(), close.end());
        for (const Step& step : steps) {
            PacketFilterTcpOutcome out;
            if (step.from_game) {
                out = exchange(packet_filter_tcp_tcp_frame({a.game, packet_filter_tcp_game_port, a.server,
                                                            packet_filter_tcp_server_port, step.flags,
                                                            step.seq, step.ack_number, step.payload}));
                QVERIFY(out.to_stack);
                QCOMPARE(out.frame, packet_filter_tcp_tcp_frame(
                                        {a.server, packet_filter_tcp_game_port, a.game, a.ls_port, step.flags,
                                         step.seq, step.ack_number, step.payload},
                                        packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
            } else {
                out = exchange(
                    packet_filter_tcp_tcp_frame({a.game, a.ls_port, a.server, packet_filter_tcp_game_port,
                                                 step.flags, step.seq, step.ack_number, step.payload}));
                QVERIFY(out.to_stack);
                QCOMPARE(out.frame,
                         packet_filter_tcp_tcp_frame(
                             {a.server, packet_filter_tcp_server_port, a.game, packet_filter_tcp_game_port,
                              step.flags, step.seq, step.ack_number, step.payload},
                             packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
            }
            QCOMPARE(state_of(!ipv6), step.state);
        }
        for (std::uint32_t sweep = 0; sweep < quorvel::ProtocolControlBlocks::closed_linger_sweeps; ++sweep) {
            QCOMPARE(redirect_table->sweep_tcp_flows(), std::size_t(1));
        }
        QCOMPARE(redirect_table->sweep_tcp_flows(), std::size_t(0));
        QVERIFY(redirect_table->tcp.empty());
        QVERIFY(
            contains(LogLevel::debug,
                     "[Proxy] Received SYN from proxified application at local port 50000 to " + a.server));
        QVERIFY(
            contains(LogLevel::debug, "[Proxy] Received SYN+ACK from LS to application at local port 50000"));
    }

    // The game's SYN, sent again before the local server's SYN+ACK reached it, arrives after that
    // SYN+ACK: the game's ACK that answers it still completes the handshake at the local server.
    void synRetransmittedAfterTheAnswerKeepsTheHandshake() {
        start(7, v4);
        const PacketFilterTcpBytes syn_frame =
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 1000, 0});
        (void)exchange(syn_frame);
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port,
                                         packet_filter_tcp_syn | packet_filter_tcp_ack, 5000, 1001}));
        QVERIFY(exchange(syn_frame).to_stack);
        QCOMPARE(state_of(true), 2u);
        const PacketFilterTcpOutcome out = exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_ack, 1001, 5001}));
        QVERIFY(out.to_stack);
        QCOMPARE(out.frame,
                 packet_filter_tcp_tcp_frame({v4.server, packet_filter_tcp_game_port, v4.game, ls_port_v4,
                                              packet_filter_tcp_ack, 1001, 5001},
                                             packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
        QCOMPARE(state_of(true), 3u);
    }

    void resetFromEitherSideClosesTheEntry_data() {
        QTest::addColumn<bool>("from_game");
        QTest::newRow("game") << true;
        QTest::newRow("local server") << false;
    }
    void resetFromEitherSideClosesTheEntry() {
        QFETCH(bool, from_game);
        start(7, v4);
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 1, 0}));
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port,
                                         packet_filter_tcp_syn | packet_filter_tcp_ack, 50, 2}));
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_ack, 2, 51}));
        QCOMPARE(state_of(true), 3u);
        const PacketFilterTcpOutcome out =
            from_game ? exchange(packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                                              packet_filter_tcp_server_port,
                                                              rst | packet_filter_tcp_ack, 2, 51}))
                      : exchange(packet_filter_tcp_tcp_frame(
                            {v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port, rst, 51, 0}));
        QVERIFY(out.to_stack);
        QCOMPARE(state_of(true), 6u);
        // The other side's segment still under way is rewritten too.
        const PacketFilterTcpOutcome late =
            from_game ? exchange(packet_filter_tcp_tcp_frame({v4.game, ls_port_v4, v4.server,
                                                              packet_filter_tcp_game_port,
                                                              psh | packet_filter_tcp_ack, 51, 2, 4}))
                      : exchange(packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                                              packet_filter_tcp_server_port,
                                                              psh | packet_filter_tcp_ack, 2, 51, 4}));
        QVERIFY(late.to_stack);
    }

    // Once the game has closed its socket no process owns it, and the owner the engine remembered
    // goes stale: the game's FIN and its last ACK still reach the local server.
    void segmentsAfterTheGameLetsGoOfItsSocketStillReachTheLocalServer_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("the socket is held by no process") << true;
        QTest::newRow("the socket is no longer listed") << false;
    }
    void segmentsAfterTheGameLetsGoOfItsSocketStillReachTheLocalServer() {
        QFETCH(bool, listed);
        start(7, v4);
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 1000, 0}));
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port,
                                         packet_filter_tcp_syn | packet_filter_tcp_ack, 5000, 1001}));
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_ack, 1001, 5001}));
        QCOMPARE(state_of(true), 3u);
        tables->clear();
        if (listed) {
            tables->add(platform::Transport::tcp, game_socket(v4), 0);
        }
        seconds += 2;
        PacketFilterTcpOutcome out = exchange(packet_filter_tcp_tcp_frame(
            {v4.game, packet_filter_tcp_game_port, v4.server, packet_filter_tcp_server_port,
             fin | packet_filter_tcp_ack, 1001, 5001}));
        QVERIFY(out.to_stack);
        QCOMPARE(out.frame,
                 packet_filter_tcp_tcp_frame({v4.server, packet_filter_tcp_game_port, v4.game, ls_port_v4,
                                              fin | packet_filter_tcp_ack, 1001, 5001},
                                             packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
        QCOMPARE(state_of(true), 4u);
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port,
                                         fin | packet_filter_tcp_ack, 5001, 1002}));
        out = exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_ack, 1002, 5002}));
        QVERIFY(out.to_stack);
        QCOMPARE(state_of(true), 6u);
    }

    // A port without a relayed connection: the game's FIN is answered with a reset in the server's
    // name and nothing is recorded, so the local server's answer never meets an empty entry.
    void segmentsWithoutAnEntryMeetNoEmptyOne() {
        start(7, v4);
        const PacketFilterTcpOutcome reset = exchange(packet_filter_tcp_tcp_frame(
            {v4.game, packet_filter_tcp_game_port, v4.server, packet_filter_tcp_server_port,
             fin | packet_filter_tcp_ack, 70, 80}));
        QVERIFY(reset.to_stack);
        QCOMPARE(reset.frame, packet_filter_tcp_tcp_frame(
                                  {v4.server, packet_filter_tcp_server_port, v4.game,
                                   packet_filter_tcp_game_port, rst | packet_filter_tcp_ack, 80, 70},
                                  packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
        QVERIFY(redirect_table->tcp.empty());
        const PacketFilterTcpBytes answer = packet_filter_tcp_tcp_frame(
            {v4.game, ls_port_v4, v4.server, packet_filter_tcp_game_port, rst, 80, 0});
        const PacketFilterTcpOutcome out = exchange(answer);
        QVERIFY(!out.to_stack);
        QCOMPARE(out.frame, answer);
        QVERIFY(redirect_table->tcp.empty());
    }

    void openConnectionIsResetThenRedirected_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<int>("final_server");
        QTest::addColumn<bool>("touched");
        QTest::newRow("IPv4") << false << 7 << true;
        QTest::newRow("IPv6 carried") << true << 8 << true;
        QTest::newRow("IPv6 not carried") << true << 7 << false;
    }
    void openConnectionIsResetThenRedirected() {
        QFETCH(bool, ipv6);
        QFETCH(int, final_server);
        QFETCH(bool, touched);
        const PacketFilterTcpAddress& a = ipv6 ? v6 : v4;
        start(final_server, a);
        const PacketFilterTcpBytes data = packet_filter_tcp_tcp_frame(
            {a.game, packet_filter_tcp_game_port, a.server, packet_filter_tcp_server_port,
             psh | packet_filter_tcp_ack, 5000, 7000, 3});
        PacketFilterTcpOutcome out = exchange(data);
        const PacketFilterTcpBytes syn_frame =
            packet_filter_tcp_tcp_frame({a.game, packet_filter_tcp_game_port, a.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 9000, 0});
        if (touched) {
            QVERIFY(out.to_stack);
            // The server's reset: addresses and ports swapped, its sequence number the ACK's number.
            QCOMPARE(out.frame, packet_filter_tcp_tcp_frame(
                                    {a.server, packet_filter_tcp_server_port, a.game,
                                     packet_filter_tcp_game_port, rst | packet_filter_tcp_ack, 7000, 5000, 3},
                                    packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
            QVERIFY(contains(
                LogLevel::debug,
                "[Proxy] Intercepted direct connection will be interrupted because it should be proxied"));
            out = exchange(syn_frame);
            QVERIFY(out.to_stack);
            QCOMPARE(out.frame,
                     packet_filter_tcp_tcp_frame({a.server, packet_filter_tcp_game_port, a.game, a.ls_port,
                                                  packet_filter_tcp_syn, 9000, 0},
                                                 packet_filter_tcp_gateway_mac, packet_filter_tcp_host_mac));
            QCOMPARE(state_of(!ipv6), 1u);
        } else {
            QVERIFY(!out.to_stack);
            QCOMPARE(out.frame, data);
            QVERIFY(contains(LogLevel::debug,
                             "[Proxy] Intercepted direct connection will not be interrupted, because "
                             "connection is IPv6, but assigned FS cannot proxify IPv6"));
            out = exchange(syn_frame);
            QVERIFY(!out.to_stack);
            QCOMPARE(out.frame, syn_frame);
            QVERIFY(contains(LogLevel::debug,
                             "[Proxy] Received SYN from app at :50000 will not be proxifed, because "
                             "connection is IPv6, but assigned FS cannot proxify IPv6"));
            QVERIFY(redirect_table->tcp.empty());
        }
    }

    void gameAcceptingAConnectionIsNotRedirected() {
        start(7, v4);
        const PacketFilterTcpBytes frame = packet_filter_tcp_tcp_frame(
            {v4.game, packet_filter_tcp_game_port, v4.server, packet_filter_tcp_server_port,
             packet_filter_tcp_syn | packet_filter_tcp_ack, 1, 2});
        const PacketFilterTcpOutcome out = exchange(frame);
        QVERIFY(!out.to_stack);
        QCOMPARE(out.frame, frame);
        QCOMPARE(state_of(true), 0u);
    }

    void cdnRedirectSendsToTheTranslatedAddress() {
        // The game's app has no rule for the address; only the redirector takes it.
        start(7, v4, true);
        const PacketFilterTcpOutcome out = exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, "45.10.1.1",
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 1, 0}));
        QVERIFY(!out.to_stack);
        QCOMPARE(out.frame,
                 packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, "10.20.30.40",
                                              packet_filter_tcp_server_port, packet_filter_tcp_syn, 1, 0}));
        QVERIFY(redirect_table->tcp.empty());
    }

    void outboundFramesAreNumberedAcrossProtocols() {
        start(7, v4);
        (void)exchange(
            packet_filter_tcp_tcp_frame({v4.game, packet_filter_tcp_game_port, v4.server,
                                         packet_filter_tcp_server_port, packet_filter_tcp_syn, 1, 0}));
        (void)exchange(udp_frame());
        (void)exchange(packet_filter_tcp_tcp_frame(
            {v4.game, 50001, v4.server, packet_filter_tcp_server_port, packet_filter_tcp_syn, 1, 0}));
        std::vector<unsigned long long> numbers;
        const std::string marker = "Intercepted outbound frame ";
        for (const auto& text : log->texts(LogLevel::debug)) {
            const auto at = text.find(marker);
            if (at != std::string::npos) {
                numbers.push_back(std::stoull(text.substr(at + marker.size())));
            }
        }
        QCOMPARE(int(numbers.size()), 3);
        QCOMPARE(numbers[1], numbers[0] + 1);
        QCOMPARE(numbers[2], numbers[1] + 1);
    }

    void localServerTrafficMarksTheDetectorAnswered() {
        start(7, v4);
        QTRY_VERIFY_WITH_TIMEOUT(detector && detector->started, 20000);
        QVERIFY(!detector->answered.load());
        // No entry: the server's packet leaves as it is.
        const PacketFilterTcpBytes frame = packet_filter_tcp_tcp_frame(
            {v4.game, ls_port_v4, "198.51.200.1", 443, packet_filter_tcp_syn | packet_filter_tcp_ack, 1, 2});
        const PacketFilterTcpOutcome out = exchange(frame);
        QVERIFY(!out.to_stack);
        QCOMPARE(out.frame, frame);
        QVERIFY(detector->answered.load());
    }

private:
    void start(int final_server, const PacketFilterTcpAddress& a, bool with_cdn = false) {
        platform::SocketRow row = game_socket(a);
        tables->add(platform::Transport::tcp, row, packet_filter_tcp_game_pid);
        row.remote_address = boost::asio::ip::make_address("45.10.1.1");
        tables->add(platform::Transport::tcp, row, packet_filter_tcp_game_pid);
        row.remote_address = boost::asio::ip::make_address(a.server);
        row.local_port = 50001;
        tables->add(platform::Transport::tcp, row, packet_filter_tcp_game_pid);

        capture_test::AppSpec spec;
        spec.executables = {u"game.exe"};
        spec.static_fs = final_server;
        if (!with_cdn) {
            spec.rules = {capture_test::rule(quorvel::ProxyRule::Type::proxify)};
        }
        game = capture_test::make_app(spec);
        std::vector<quorvel::App*> apps{game.get()};
        if (with_cdn) {
            quorvel::App::Services services;
            services.flush_dns_cache = [] {};
            services.make_game_redirector = [](const std::string&, const std::string&, const std::string&) {
                return std::shared_ptr<quorvel::GameRedirectorControl>(
                    std::make_shared<OneAddressRedirector>());
            };
            quorvel::AppDefinition definition;
            definition.id = libquorvel::AppID(9);
            definition.name = QStringLiteral("Cdn");
            cdn = std::make_unique<quorvel::App>(
                definition, nullptr,
                quorvel::parse_app_rules(9, "[cdn] redirect a.example to m.example;\n", nullptr, nullptr),
                std::move(services));
            cdn->create_game_redirectors(nullptr);
            apps.push_back(cdn.get());
        }
        auto env = capture_test::environment(apps);
        env.traffic_shaper = &shaper;
        env.connection_tables = tables;
        env.steady_clock = [this] {
            return std::chrono::steady_clock::time_point(std::chrono::seconds(seconds.load()));
        };
        env.packet_driver = [this]() -> std::shared_ptr<platform::PacketDriver> { return sim; };
        env.firewall_test_host = QStringLiteral("probe.test");
        env.firewall_detector = [this](std::uint16_t port) {
            auto* made = new PacketFilterTcpFakeDetector(port, nullptr);
            detector = made;
            return made;
        };
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_packet_filter, redirect_table,
                                                     std::move(env));
        engine->set_tcp_server_ports(ls_port_v4, ls_port_v6);
        engine->set_udp_server_port(4002);
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(adapter),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
    }

    // Sends the frame from the stack and answers where it came out.
    PacketFilterTcpOutcome exchange(const PacketFilterTcpBytes& frame) {
        const std::size_t network_before = sim->sent_to_network().size();
        const std::size_t stack_before = sim->delivered_to_stack().size();
        if (sim->send_from_stack(adapter, frame) != SimPacketDriver::Fate::diverted) {
            qWarning("frame not diverted");
            return {};
        }
        (void)QTest::qWaitFor(
            [&] {
                return sim->sent_to_network().size() + sim->delivered_to_stack().size() >
                       network_before + stack_before;
            },
            20000);
        const auto stack = sim->delivered_to_stack();
        if (stack.size() > stack_before) {
            return {true, stack.back().frame};
        }
        const auto network = sim->sent_to_network();
        if (network.size() > network_before) {
            return {false, network.back().frame};
        }
        return {};
    }

    std::uint32_t state_of(bool ipv4) {
        const auto entry =
            redirect_table->find_tcp_flow({std::uint8_t(ipv4 ? 1 : 0), packet_filter_tcp_game_port});
        return entry ? entry->state : 0;
    }

    bool contains(LogLevel level, const std::string& text) const {
        const auto texts = log->texts(level);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::shared_ptr<CapturedLog> log;
    // The engine's clock, in whole seconds.
    std::atomic<std::int64_t> seconds{0};
    quorvel::TrafficShaper shaper;
    std::shared_ptr<SimPacketDriver> sim;
    std::shared_ptr<platform::FakeConnectionTables> tables;
    std::shared_ptr<quorvel::ProtocolControlBlocks> redirect_table;
    std::shared_ptr<WinpkFilterThread> engine;
    std::unique_ptr<quorvel::App> game;
    std::unique_ptr<quorvel::App> cdn;
    QPointer<PacketFilterTcpFakeDetector> detector;
    AdapterHandle adapter = 0;
};

QTEST_GUILESS_MAIN(PacketFilterTcpTest)
#include "tst_packet_filter_tcp.moc"
