#include "client/apps/connection.h"
#include "client/proxy/dns_answer_rewriter.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/frame_bytes.h"
#include "tests/client/proxy/inert_relay_pool.h"
#include "tests/client/proxy/marker_exchange.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QtTest>
#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using client_test::CapturedLog;
using platform::AdapterHandle;
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::UdpPacketFilter;
using quorvel::WinpkFilterThread;
using Verdict = UdpPacketFilter::Verdict;

Q_DECLARE_METATYPE(std::optional<UdpPacketFilter::Verdict>)

namespace {

using PacketFilterUdpBytes = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

constexpr Mac packet_filter_udp_host_mac{0x02, 0, 0, 0, 0, 0xAA};
constexpr Mac packet_filter_udp_gateway_mac{0x02, 0, 0, 0, 0, 0xBB};
constexpr std::uint16_t packet_filter_udp_game_port = 50000;
constexpr std::uint16_t packet_filter_udp_server_port = 27015;
constexpr std::uint16_t ls_port = 4002;
constexpr std::uint32_t packet_filter_udp_game_pid = 4242;
// Fragments carry 1,480 bytes of the datagram each, as on a 1,500-byte MTU.
constexpr std::size_t fragment_data = 1480;

using proxy_test::address_bytes;
using proxy_test::put16;
using proxy_test::reference_checksum;

struct Datagram {
    std::string source;
    std::uint16_t source_port = 0;
    std::string destination;
    std::uint16_t destination_port = 0;
    PacketFilterUdpBytes payload;
};

PacketFilterUdpBytes pattern(std::size_t length, std::uint8_t seed = 0x41) {
    PacketFilterUdpBytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = std::uint8_t(seed + i * 7);
    }
    return bytes;
}

std::uint32_t pseudo_sum(const PacketFilterUdpBytes& source, const PacketFilterUdpBytes& destination,
                         std::size_t length) {
    std::uint32_t sum = 0;
    for (const PacketFilterUdpBytes* address : {&source, &destination}) {
        for (std::size_t i = 0; i < address->size(); i += 2) {
            sum += std::uint32_t((*address)[i]) << 8 | (*address)[i + 1];
        }
    }
    return sum + 17 + std::uint32_t(length);
}

// The UDP header and payload with the checksum of the reference.
PacketFilterUdpBytes udp_bytes(const Datagram& d) {
    PacketFilterUdpBytes udp;
    put16(udp, d.source_port);
    put16(udp, d.destination_port);
    put16(udp, std::uint16_t(8 + d.payload.size()));
    put16(udp, 0);
    udp.insert(udp.end(), d.payload.begin(), d.payload.end());
    std::uint16_t sum = reference_checksum(
        udp, pseudo_sum(address_bytes(d.source), address_bytes(d.destination), udp.size()));
    if (sum == 0) {
        sum = 0xFFFF;
    }
    udp[6] = std::uint8_t(sum >> 8);
    udp[7] = std::uint8_t(sum);
    return udp;
}

PacketFilterUdpBytes ethernet(const Mac& from, const Mac& to, std::uint16_t type) {
    PacketFilterUdpBytes frame(to.begin(), to.end());
    frame.insert(frame.end(), from.begin(), from.end());
    put16(frame, type);
    return frame;
}

PacketFilterUdpBytes ipv4_packet(const Datagram& d, std::uint16_t id, std::uint16_t flags_offset,
                                 const PacketFilterUdpBytes& data) {
    PacketFilterUdpBytes ip = {0x45, 0};
    put16(ip, std::uint16_t(20 + data.size()));
    put16(ip, id);
    put16(ip, flags_offset);
    ip.insert(ip.end(), {64, 17, 0, 0});
    const PacketFilterUdpBytes source = address_bytes(d.source);
    const PacketFilterUdpBytes destination = address_bytes(d.destination);
    ip.insert(ip.end(), source.begin(), source.end());
    ip.insert(ip.end(), destination.begin(), destination.end());
    const std::uint16_t sum = reference_checksum(ip);
    ip[10] = std::uint8_t(sum >> 8);
    ip[11] = std::uint8_t(sum);
    ip.insert(ip.end(), data.begin(), data.end());
    return ip;
}

PacketFilterUdpBytes udp_frame(const Datagram& d, const Mac& from = packet_filter_udp_host_mac,
                               const Mac& to = packet_filter_udp_gateway_mac) {
    const PacketFilterUdpBytes udp = udp_bytes(d);
    const bool packet_filter_udp_v4 = address_bytes(d.source).size() == 4;
    PacketFilterUdpBytes frame = ethernet(from, to, packet_filter_udp_v4 ? 0x0800 : 0x86DD);
    if (packet_filter_udp_v4) {
        const PacketFilterUdpBytes ip = ipv4_packet(d, 1, 0x4000, udp);
        frame.insert(frame.end(), ip.begin(), ip.end());
        return frame;
    }
    frame.insert(frame.end(), {0x60, 0, 0, 0});
    put16(frame, std::uint16_t(udp.size()));
    frame.insert(frame.end(), {17, 64});
    const PacketFilterUdpBytes source = address_bytes(d.source);
    const PacketFilterUdpBytes destination = address_bytes(d.destination);
    frame.insert(frame.end(), source.begin(), source.end());
    frame.insert(frame.end(), destination.begin(), destination.end());
    frame.insert(frame.end(), udp.begin(), udp.end());
    return frame;
}

// The datagram in IPv4 fragments of `fragment_data` bytes, all with the identification.
std::vector<PacketFilterUdpBytes> fragments(const Datagram& d, std::uint16_t id,
                                            const Mac& from = packet_filter_udp_host_mac,
                                            const Mac& to = packet_filter_udp_gateway_mac) {
    const PacketFilterUdpBytes udp = udp_bytes(d);
    std::vector<PacketFilterUdpBytes> frames;
    for (std::size_t at = 0; at < udp.size(); at += fragment_data) {
        const std::size_t end = std::min(udp.size(), at + fragment_data);
        const bool more = end < udp.size();
        PacketFilterUdpBytes frame = ethernet(from, to, 0x0800);
        const PacketFilterUdpBytes ip =
            ipv4_packet(d, id, std::uint16_t((more ? 0x2000 : 0) | (at / 8)),
                        PacketFilterUdpBytes(udp.begin() + long(at), udp.begin() + long(end)));
        frame.insert(frame.end(), ip.begin(), ip.end());
        frames.push_back(std::move(frame));
    }
    return frames;
}

struct PacketFilterUdpAddress {
    std::string game;
    std::string server;
    std::string server_b;
};

const PacketFilterUdpAddress packet_filter_udp_v4{"192.0.2.10", "93.184.216.34", "93.184.216.35"};
const PacketFilterUdpAddress packet_filter_udp_v6{"2a00:1::10", "2a00:2::34", "2a00:2::35"};

// Frames that no flow owns: once one comes out, every frame handed in before it was handled.
const Datagram packet_filter_udp_outbound_marker{"192.0.2.10", 60000, "93.184.216.99", 9, {1}};
const Datagram packet_filter_udp_inbound_marker{"93.184.216.99", 9, "192.0.2.10", 60001, {1}};

// A filter of the engine's own list (the name server's place) that answers as told.
class ScriptedFilter final : public quorvel::DomainNameServer {
public:
    ScriptedFilter() : DomainNameServer(Services{.flush_dns_cache = [] {}}) {}
    std::optional<Verdict> on_inbound_packet(const quorvel::ProxyConn& connection,
                                             std::span<std::uint8_t>) override {
        if (connection.local_port == packet_filter_udp_game_port) {
            ++calls;
            return verdict;
        }
        return std::nullopt;
    }
    std::optional<Verdict> verdict;
    std::atomic<int> calls{0};
};

class ScriptedApp final : public quorvel::App {
public:
    using App::App;
    std::optional<Verdict> on_inbound_packet(const quorvel::ProxyConn& connection,
                                             std::span<std::uint8_t>) override {
        if (connection.local_port == packet_filter_udp_game_port) {
            ++inbound_calls;
            return inbound;
        }
        return std::nullopt;
    }
    std::optional<Verdict> on_outbound_packet(const quorvel::ProxyConn& connection,
                                              std::span<std::uint8_t>) override {
        if (connection.local_port == packet_filter_udp_game_port) {
            return outbound;
        }
        return std::nullopt;
    }
    std::optional<Verdict> inbound;
    std::optional<Verdict> outbound;
    std::atomic<int> inbound_calls{0};
};

// Writes a redirected address into the first four payload bytes of every answer it is shown.
class FakeRewriter final : public quorvel::DnsAnswerRewriter {
public:
    std::optional<Verdict> process_answer(std::span<std::uint8_t> payload,
                                          std::vector<std::uint8_t>&) override {
        ++calls;
        if (payload.size() < 4) {
            return std::nullopt;
        }
        std::copy(address.begin(), address.end(), payload.begin());
        return Verdict::modified;
    }
    std::array<std::uint8_t, 4> address{10, 20, 30, 40};
    std::atomic<int> calls{0};
};

// What came out of the driver after frames were handed in: up to the stack and onto the network.
using PacketFilterUdpOutcome = proxy_test::Outcome;

} // namespace

class PacketFilterUdpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        dialogs.clear();
        clock_seconds.store(0);
        sim = std::make_shared<SimPacketDriver>();
        tables = std::make_shared<platform::FakeConnectionTables>();
        tables->set_module(packet_filter_udp_game_pid, {"game.exe", {}});
        redirect_table = std::make_shared<quorvel::ProtocolControlBlocks>();
        adapter = sim->add_adapter("Ethernet", packet_filter_udp_gateway_mac);
        filter = std::make_shared<ScriptedFilter>();
        rewriter = std::make_shared<FakeRewriter>();
    }
    void cleanup() {
        if (engine) {
            engine->stop(true);
            const std::weak_ptr<WinpkFilterThread> weak = engine;
            engine.reset();
            QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
        }
        QCoreApplication::processEvents();
        game.reset();
        filter.reset();
        rewriter.reset();
    }

    void datagramsGoToTheLocalServerAndBack_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<int>("final_server");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("IPv4") << false << 7 << true;
        QTest::newRow("IPv6 carried") << true << 8 << true;
        QTest::newRow("IPv6 not carried") << true << 7 << false;
    }
    void datagramsGoToTheLocalServerAndBack() {
        QFETCH(bool, ipv6);
        QFETCH(int, final_server);
        QFETCH(bool, redirected);
        const PacketFilterUdpAddress& a = ipv6 ? packet_filter_udp_v6 : packet_filter_udp_v4;
        start(final_server, a);
        const PacketFilterUdpBytes first = udp_frame(
            {a.game, packet_filter_udp_game_port, a.server, packet_filter_udp_server_port, pattern(20)});
        PacketFilterUdpOutcome out = outbound({first});
        if (!redirected) {
            QVERIFY(out.stack.empty());
            QCOMPARE(out.network, std::vector<PacketFilterUdpBytes>{first});
            QVERIFY(contains(LogLevel::debug, "[Proxy] Received UDP-frame of connection :50000->[" +
                                                  a.server +
                                                  "]:27015 will not be proxified, because selected FS cannot "
                                                  "proxify IPv6"));
            const std::lock_guard lock(redirect_table->udp_mutex);
            QVERIFY(redirect_table->udp.empty());
            return;
        }
        // The local server sees the game server's address and the game's port.
        QCOMPARE(out.stack, std::vector<PacketFilterUdpBytes>{udp_frame(
                                {a.server, packet_filter_udp_game_port, a.game, ls_port, pattern(20)},
                                packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
        QVERIFY(out.network.empty());
        QVERIFY(
            contains(LogLevel::debug, "[Proxy] Received first UDP-packet from a proxified UDP-app from local "
                                      "port 50000 to [" +
                                          a.server + "]:27015"));
        {
            const std::lock_guard lock(redirect_table->udp_mutex);
            const auto entry = redirect_table->udp.find(
                {packet_filter_udp_game_port, boost::asio::ip::make_address(a.server)});
            QVERIFY(entry != redirect_table->udp.end());
            QCOMPARE(entry->second.app, static_cast<quorvel::App*>(game.get()));
            QCOMPARE(entry->second.conn.remote_port, packet_filter_udp_server_port);
        }
        // The local server's answer reaches the game from the game server's address and port.
        out = outbound({udp_frame({a.game, ls_port, a.server, packet_filter_udp_game_port, pattern(33, 3)})});
        QCOMPARE(out.stack, std::vector<PacketFilterUdpBytes>{
                                udp_frame({a.server, packet_filter_udp_server_port, a.game,
                                           packet_filter_udp_game_port, pattern(33, 3)},
                                          packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
        // An answer for a flow the table does not know goes nowhere.
        out = outbound({udp_frame({a.game, ls_port, a.server_b, packet_filter_udp_game_port, pattern(5)})});
        QVERIFY(out.stack.empty());
        QVERIFY(out.network.empty());
    }

    // The local server is making the flow's connection: the datagram still reaches it, to be sent
    // once the connection exists, and the entry's description stays as the server read it.
    void datagramWhileTheConnectionIsBuiltGoesToTheLocalServer() {
        start(7, packet_filter_udp_v4);
        std::shared_ptr<std::mutex> guard;
        {
            const std::lock_guard lock(redirect_table->udp_mutex);
            guard = redirect_table
                        ->udp[{packet_filter_udp_game_port,
                               boost::asio::ip::make_address(packet_filter_udp_v4.server)}]
                        .is_connection_being_created;
        }
        guard->lock();
        const PacketFilterUdpOutcome out =
            outbound({udp_frame({packet_filter_udp_v4.game, packet_filter_udp_game_port,
                                 packet_filter_udp_v4.server, packet_filter_udp_server_port, pattern(20)})});
        guard->unlock();
        QCOMPARE(out.stack, std::vector<PacketFilterUdpBytes>{
                                udp_frame({packet_filter_udp_v4.server, packet_filter_udp_game_port,
                                           packet_filter_udp_v4.game, ls_port, pattern(20)},
                                          packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
        QVERIFY(out.network.empty());
        QVERIFY(contains(LogLevel::warning, "[Proxy] New connection creation will not be initiated, because "
                                            "already there is a connection with the same endpoints under "
                                            "construction"));
        const std::lock_guard lock(redirect_table->udp_mutex);
        QCOMPARE(redirect_table->udp.begin()->second.app, nullptr);
    }

    void directDatagramOfACarriedFlowIsDropped_data() {
        QTest::addColumn<bool>("closing");
        QTest::newRow("carried") << false;
        QTest::newRow("finished") << true;
    }
    void directDatagramOfACarriedFlowIsDropped() {
        QFETCH(bool, closing);
        start(7, packet_filter_udp_v4);
        carrier->closing.store(closing);
        set_carrier(carrier);
        const PacketFilterUdpBytes direct =
            udp_frame({packet_filter_udp_v4.server, packet_filter_udp_server_port, packet_filter_udp_v4.game,
                       packet_filter_udp_game_port, pattern(12)},
                      packet_filter_udp_gateway_mac, packet_filter_udp_host_mac);
        const PacketFilterUdpOutcome out = inbound({direct});
        const std::string line = "Drop inbound UDP-frame because belongs to direct connection";
        if (closing) {
            QCOMPARE(out.stack, std::vector<PacketFilterUdpBytes>{direct});
            QVERIFY(!contains_part(LogLevel::debug, line));
        } else {
            QVERIFY(out.stack.empty());
            QVERIFY(contains_part(LogLevel::debug, "[Proxy] " + line + ": SRC=93.184.216.34:27015"));
        }
    }

    void fragmentedDatagramIsHeldThenRestored_data() {
        QTest::addColumn<bool>("from_game");
        QTest::newRow("game to local server") << true;
        QTest::newRow("local server to game") << false;
    }
    void fragmentedDatagramIsHeldThenRestored() {
        QFETCH(bool, from_game);
        start(7, packet_filter_udp_v4);
        (void)outbound({udp_frame({packet_filter_udp_v4.game, packet_filter_udp_game_port,
                                   packet_filter_udp_v4.server, packet_filter_udp_server_port, pattern(4)})});
        const PacketFilterUdpBytes payload = pattern(3000 - 8, 9);
        const Datagram sent =
            from_game ? Datagram{packet_filter_udp_v4.game, packet_filter_udp_game_port,
                                 packet_filter_udp_v4.server, packet_filter_udp_server_port, payload}
                      : Datagram{packet_filter_udp_v4.game, ls_port, packet_filter_udp_v4.server,
                                 packet_filter_udp_game_port, payload};
        const Datagram expected =
            from_game ? Datagram{packet_filter_udp_v4.server, packet_filter_udp_game_port,
                                 packet_filter_udp_v4.game, ls_port, payload}
                      : Datagram{packet_filter_udp_v4.server, packet_filter_udp_server_port,
                                 packet_filter_udp_v4.game, packet_filter_udp_game_port, payload};
        const std::vector<PacketFilterUdpBytes> frames = fragments(sent, 0x1234);
        QCOMPARE(frames.size(), std::size_t(3));
        for (std::size_t i = 0; i < 2; ++i) {
            const PacketFilterUdpOutcome held = outbound({frames[i]});
            QVERIFY(held.stack.empty());
            QVERIFY(held.network.empty());
        }
        const PacketFilterUdpOutcome out = outbound({frames[2]});
        QVERIFY(out.network.empty());
        QCOMPARE(out.stack,
                 fragments(expected, 0x1234, packet_filter_udp_gateway_mac, packet_filter_udp_host_mac));
        // Reassembled, the datagram's checksum holds.
        PacketFilterUdpBytes whole;
        for (const PacketFilterUdpBytes& frame : out.stack) {
            whole.insert(whole.end(), frame.begin() + 34, frame.end());
        }
        QCOMPARE(whole.size(), std::size_t(3000));
        QCOMPARE(reference_checksum(whole, pseudo_sum(address_bytes(packet_filter_udp_v4.server),
                                                      address_bytes(packet_filter_udp_v4.game), 3000)),
                 std::uint16_t(0));
        QVERIFY(contains(LogLevel::debug, "[Proxy] Created fragment group 4660"));
        QVERIFY(contains(LogLevel::debug, "[Proxy] Erase fragment group 4660"));
    }

    void laterFragmentWithoutItsFirstPassesUnchanged() {
        start(7, packet_filter_udp_v4);
        const std::vector<PacketFilterUdpBytes> frames =
            fragments({packet_filter_udp_v4.game, packet_filter_udp_game_port, packet_filter_udp_v4.server,
                       packet_filter_udp_server_port, pattern(3000 - 8)},
                      77);
        const PacketFilterUdpOutcome out = outbound({frames[1]});
        QCOMPARE(out.network, std::vector<PacketFilterUdpBytes>{frames[1]});
        QVERIFY(out.stack.empty());
        QVERIFY(contains(
            LogLevel::debug,
            "[Proxy] Source port is undefined: SRC=192.0.2.10  DST=93.184.216.34  ID=77  FRAG=1480  MF=1"));
    }

    void laterIpv6FragmentPassesUnchanged() {
        start(8, packet_filter_udp_v6);
        PacketFilterUdpBytes frame =
            ethernet(packet_filter_udp_host_mac, packet_filter_udp_gateway_mac, 0x86DD);
        frame.insert(frame.end(), {0x60, 0, 0, 0});
        put16(frame, 8 + 16);
        frame.insert(frame.end(), {44, 64});
        for (const std::string& address : {packet_filter_udp_v6.game, packet_filter_udp_v6.server}) {
            const PacketFilterUdpBytes bytes = address_bytes(address);
            frame.insert(frame.end(), bytes.begin(), bytes.end());
        }
        // Fragment header: UDP follows, offset 1,448, no more fragments, identification 7.
        frame.insert(frame.end(), {17, 0, 0x05, 0xA8, 0, 0, 0, 7});
        const PacketFilterUdpBytes data = pattern(16);
        frame.insert(frame.end(), data.begin(), data.end());
        const PacketFilterUdpOutcome out = outbound({frame});
        QCOMPARE(out.network, std::vector<PacketFilterUdpBytes>{frame});
        QVERIFY(out.stack.empty());
        QVERIFY(contains(LogLevel::debug, "[Proxy] Not redirecting non TCP/UDP packet: 17"));
    }

    void twoFlowsWithTheSameIdentificationStayApart() {
        start(7, packet_filter_udp_v4);
        const Datagram to_a{packet_filter_udp_v4.game, packet_filter_udp_game_port,
                            packet_filter_udp_v4.server, packet_filter_udp_server_port, pattern(3000 - 8, 1)};
        const Datagram to_b{packet_filter_udp_v4.game, packet_filter_udp_game_port,
                            packet_filter_udp_v4.server_b, packet_filter_udp_server_port,
                            pattern(2000 - 8, 2)};
        const auto a = fragments(to_a, 500);
        const auto b = fragments(to_b, 500);
        QCOMPARE(b.size(), std::size_t(2));
        PacketFilterUdpOutcome out = outbound({a[0], b[0], a[1]});
        QVERIFY(out.stack.empty());
        out = outbound({b[1]});
        QCOMPARE(out.stack, fragments({packet_filter_udp_v4.server_b, packet_filter_udp_game_port,
                                       packet_filter_udp_v4.game, ls_port, to_b.payload},
                                      500, packet_filter_udp_gateway_mac, packet_filter_udp_host_mac));
        out = outbound({a[2]});
        QCOMPARE(out.stack, fragments({packet_filter_udp_v4.server, packet_filter_udp_game_port,
                                       packet_filter_udp_v4.game, ls_port, to_a.payload},
                                      500, packet_filter_udp_gateway_mac, packet_filter_udp_host_mac));
    }

    void heldFragmentsAgeOut_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("restored");
        QTest::newRow("29 s") << 29 << true;
        QTest::newRow("31 s") << 31 << false;
    }
    void heldFragmentsAgeOut() {
        QFETCH(int, seconds);
        QFETCH(bool, restored);
        start(7, packet_filter_udp_v4);
        const auto old =
            fragments({packet_filter_udp_v4.game, packet_filter_udp_game_port, packet_filter_udp_v4.server,
                       packet_filter_udp_server_port, pattern(3000 - 8)},
                      1);
        const auto fresh =
            fragments({packet_filter_udp_v4.game, packet_filter_udp_game_port, packet_filter_udp_v4.server,
                       packet_filter_udp_server_port, pattern(2000 - 8)},
                      2);
        (void)outbound({old[0], old[1]});
        clock_seconds.store(seconds);
        // A new datagram's first fragment clears what is too old.
        (void)outbound({fresh[0]});
        const PacketFilterUdpOutcome out = outbound({old[2]});
        if (restored) {
            QCOMPARE(out.stack.size(), std::size_t(3));
        } else {
            QVERIFY(out.stack.empty());
            QCOMPARE(out.network, std::vector<PacketFilterUdpBytes>{old[2]});
        }
        QCOMPARE(outbound({fresh[1]}).stack.size(), std::size_t(2));
    }

    void filterVerdicts_data() {
        QTest::addColumn<std::optional<Verdict>>("registered");
        QTest::addColumn<std::optional<Verdict>>("app_inbound");
        QTest::addColumn<bool>("carried");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("app_calls");
        QTest::addColumn<int>("rewriter_calls");
        const std::optional<Verdict> none;
        QTest::newRow("registered pass hides the rest")
            << std::optional(Verdict::pass) << std::optional(Verdict::drop) << true << true << 0 << 0;
        QTest::newRow("registered drop") << std::optional(Verdict::drop) << none << false << false << 0 << 0;
        QTest::newRow("direct drop before the apps")
            << none << std::optional(Verdict::pass) << true << false << 0 << 0;
        QTest::newRow("app pass hides the rewriter")
            << none << std::optional(Verdict::pass) << false << true << 1 << 0;
        QTest::newRow("app drop") << none << std::optional(Verdict::drop) << false << false << 1 << 0;
        QTest::newRow("app replaced counts as none")
            << none << std::optional(Verdict::replaced) << false << true << 1 << 0;
    }
    void filterVerdicts() {
        QFETCH(std::optional<Verdict>, registered);
        QFETCH(std::optional<Verdict>, app_inbound);
        QFETCH(bool, carried);
        QFETCH(bool, delivered);
        QFETCH(int, app_calls);
        QFETCH(int, rewriter_calls);
        filter->verdict = registered;
        start(7, packet_filter_udp_v4, true);
        game->inbound = app_inbound;
        if (carried) {
            set_carrier(carrier);
        }
        // From port 53, so that the rewriter would be asked were it reached.
        const PacketFilterUdpBytes answer =
            udp_frame({packet_filter_udp_v4.server, 53, packet_filter_udp_v4.game,
                       packet_filter_udp_game_port, pattern(40)},
                      packet_filter_udp_gateway_mac, packet_filter_udp_host_mac);
        const PacketFilterUdpOutcome out = inbound({answer});
        QCOMPARE(out.stack,
                 delivered ? std::vector<PacketFilterUdpBytes>{answer} : std::vector<PacketFilterUdpBytes>{});
        QCOMPARE(filter->calls.load(), 1);
        QCOMPARE(game->inbound_calls.load(), app_calls);
        QCOMPARE(rewriter->calls.load(), rewriter_calls);
        QCOMPARE(contains(LogLevel::error, "Injecting new packets is not implemented for the packet filter"),
                 app_inbound == Verdict::replaced);
    }

    void laterInboundFragmentIsShownToNoFilter() {
        filter->verdict = Verdict::drop;
        start(7, packet_filter_udp_v4, true);
        game->inbound = Verdict::drop;
        const auto frames = fragments({packet_filter_udp_v4.server, 53, packet_filter_udp_v4.game,
                                       packet_filter_udp_game_port, pattern(3000 - 8)},
                                      9, packet_filter_udp_gateway_mac, packet_filter_udp_host_mac);
        const PacketFilterUdpOutcome out = inbound({frames[1], frames[2]});
        QCOMPARE(out.stack, (std::vector<PacketFilterUdpBytes>{frames[1], frames[2]}));
        QCOMPARE(filter->calls.load(), 0);
        QCOMPARE(game->inbound_calls.load(), 0);
        QCOMPARE(rewriter->calls.load(), 0);
    }

    void outboundVerdicts_data() {
        QTest::addColumn<std::optional<Verdict>>("verdict");
        QTest::addColumn<int>("fate"); // 0 redirected, 1 forwarded unchanged, 2 dropped
        QTest::newRow("none") << std::optional<Verdict>() << 0;
        QTest::newRow("modified") << std::optional(Verdict::modified) << 0;
        QTest::newRow("replaced") << std::optional(Verdict::replaced) << 0;
        QTest::newRow("pass") << std::optional(Verdict::pass) << 1;
        QTest::newRow("drop") << std::optional(Verdict::drop) << 2;
    }
    void outboundVerdicts() {
        QFETCH(std::optional<Verdict>, verdict);
        QFETCH(int, fate);
        start(7, packet_filter_udp_v4);
        game->outbound = verdict;
        const PacketFilterUdpBytes frame =
            udp_frame({packet_filter_udp_v4.game, packet_filter_udp_game_port, packet_filter_udp_v4.server,
                       packet_filter_udp_server_port, pattern(20)});
        const PacketFilterUdpOutcome out = outbound({frame});
        QCOMPARE(out.stack.size(), std::size_t(fate == 0 ? 1 : 0));
        QCOMPARE(out.network,
                 fate == 1 ? std::vector<PacketFilterUdpBytes>{frame} : std::vector<PacketFilterUdpBytes>{});
        const std::lock_guard lock(redirect_table->udp_mutex);
        QCOMPARE(redirect_table->udp.size(), std::size_t(fate == 0 ? 1 : 0));
    }

    void dnsAnswerIsRewrittenInPlace_data() {
        QTest::addColumn<std::uint16_t>("source_port");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("from port 53") << std::uint16_t(53) << true;
        QTest::newRow("from another port") << std::uint16_t(5353) << false;
    }
    void dnsAnswerIsRewrittenInPlace() {
        QFETCH(std::uint16_t, source_port);
        QFETCH(bool, rewritten);
        start(7, packet_filter_udp_v4, true);
        PacketFilterUdpBytes payload = pattern(30);
        const PacketFilterUdpBytes answer = udp_frame(
            {"8.8.8.8", source_port, packet_filter_udp_v4.game, packet_filter_udp_game_port, payload},
            packet_filter_udp_gateway_mac, packet_filter_udp_host_mac);
        const PacketFilterUdpOutcome out = inbound({answer});
        if (rewritten) {
            std::copy(rewriter->address.begin(), rewriter->address.end(), payload.begin());
            QCOMPARE(out.stack,
                     std::vector<PacketFilterUdpBytes>{udp_frame(
                         {"8.8.8.8", 53, packet_filter_udp_v4.game, packet_filter_udp_game_port, payload},
                         packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
            QVERIFY(
                contains_part(LogLevel::debug, "[Proxy] Redirected fixed inbound packet: SRC=8.8.8.8:53"));
        } else {
            QCOMPARE(out.stack, std::vector<PacketFilterUdpBytes>{answer});
        }
        QCOMPARE(rewriter->calls.load(), rewritten ? 1 : 0);
    }

    void packetNotificationsNameTheGamesDatagrams() {
        start(7, packet_filter_udp_v4);
        // Taken on the capture thread: nothing passes through Qt's event queue, which the thread
        // sanitizer cannot see into.
        std::mutex seen_mutex;
        std::vector<std::pair<bool, int>> seen; // (inbound, payload length)
        const auto record = [&](bool inbound_side, int size) {
            const std::lock_guard lock(seen_mutex);
            seen.emplace_back(inbound_side, size);
        };
        connect(
            engine.get(), &WinpkFilterThread::outbound_packet_intercepted, this,
            [&record](const quorvel::ProxyConn&, const std::shared_ptr<quorvel::ProxyConnOwner>&, int size) {
                record(false, size);
            },
            Qt::DirectConnection);
        connect(
            engine.get(), &WinpkFilterThread::inbound_packet_intercepted, this,
            [&record](const quorvel::ProxyConn&, const std::shared_ptr<quorvel::ProxyConnOwner>&, int size) {
                record(true, size);
            },
            Qt::DirectConnection);
        engine->set_packet_notifications(true);
        (void)outbound(
            {udp_frame({packet_filter_udp_v4.game, packet_filter_udp_game_port, packet_filter_udp_v4.server,
                        packet_filter_udp_server_port, pattern(20)})});
        (void)inbound({udp_frame({packet_filter_udp_v4.server, packet_filter_udp_server_port,
                                  packet_filter_udp_v4.game, packet_filter_udp_game_port, pattern(12)},
                                 packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
        // Owned by the game's process too, but addressed to the local server: the program's own.
        tables->add(platform::Transport::udp,
                    {.local_address = boost::asio::ip::make_address(packet_filter_udp_v4.game),
                     .local_port = ls_port},
                    packet_filter_udp_game_pid);
        (void)inbound({udp_frame({packet_filter_udp_v4.server, packet_filter_udp_server_port,
                                  packet_filter_udp_v4.game, ls_port, pattern(7)},
                                 packet_filter_udp_gateway_mac, packet_filter_udp_host_mac)});
        // Every frame was handled once its marker came out.
        engine->set_packet_notifications(false);
        const std::lock_guard lock(seen_mutex);
        QCOMPARE(seen, (std::vector<std::pair<bool, int>>{{false, 20}, {true, 12}}));
    }

    void injectionFailures_data() {
        QTest::addColumn<bool>("from_game");
        QTest::addColumn<bool>("fragmented");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("fatal");
        QTest::newRow("game datagram")
            << true << false << "[Proxy] Cannot inject packet to MSTCP (redirect UDP frame to LS)" << false;
        QTest::newRow("local server datagram") << false << false << "Cannot send UDP-packet to MSTCP" << true;
        QTest::newRow("game fragments")
            << true << true << "Cannot send fragmented restored UDP packet to MSTCP" << true;
        QTest::newRow("local server fragments")
            << false << true << "Cannot send restored fragmented UDP-packet to MSTCP" << true;
    }
    void injectionFailures() {
        QFETCH(bool, from_game);
        QFETCH(bool, fragmented);
        QFETCH(QString, error);
        QFETCH(bool, fatal);
        start(7, packet_filter_udp_v4);
        (void)outbound({udp_frame({packet_filter_udp_v4.game, packet_filter_udp_game_port,
                                   packet_filter_udp_v4.server, packet_filter_udp_server_port, pattern(4)})});
        sim->fail(SimPacketDriver::Failure::send_to_stack);
        const PacketFilterUdpBytes payload = pattern(fragmented ? 3000 - 8 : 20);
        const Datagram d = from_game
                               ? Datagram{packet_filter_udp_v4.game, packet_filter_udp_game_port,
                                          packet_filter_udp_v4.server, packet_filter_udp_server_port, payload}
                               : Datagram{packet_filter_udp_v4.game, ls_port, packet_filter_udp_v4.server,
                                          packet_filter_udp_game_port, payload};
        // No marker here: a fatal failure may end capture before one would be read.
        for (const PacketFilterUdpBytes& frame :
             fragmented ? fragments(d, 3) : std::vector<PacketFilterUdpBytes>{udp_frame(d)}) {
            (void)sim->send_from_stack(adapter, frame);
        }
        QTRY_VERIFY_WITH_TIMEOUT(contains(LogLevel::error, error.toStdString()), 20000);
        if (fatal) {
            QTRY_VERIFY_WITH_TIMEOUT(!dialogs.isEmpty(), 20000);
            QCOMPARE(dialogs.front(), QStringLiteral("Error: [winpkf_thread] ") + error);
            QTRY_VERIFY_WITH_TIMEOUT(!engine->is_running(), 20000);
        } else {
            QVERIFY(engine->is_running());
            QCoreApplication::processEvents();
            QVERIFY(dialogs.isEmpty());
        }
    }

private:
    // The flow to the game server is carried by the local server's connection.
    void set_carrier(const std::shared_ptr<quorvel::Connection>& connection) {
        const std::lock_guard lock(redirect_table->udp_mutex);
        redirect_table
            ->udp[{packet_filter_udp_game_port, boost::asio::ip::make_address(packet_filter_udp_v4.server)}]
            .connection = connection;
    }

    static std::shared_ptr<quorvel::Connection> relay_connection() {
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID(1);
        args.protocol = libquorvel::connection_protocol_udp;
        return std::make_shared<quorvel::Connection>(args, std::make_shared<proxy_test::InertRelayPool>(1),
                                                     nullptr, nullptr, false, false, std::nullopt);
    }

    void start(int final_server, const PacketFilterUdpAddress& a, bool with_filters = false) {
        platform::SocketRow row;
        row.local_address = boost::asio::ip::make_address(a.game);
        row.local_port = packet_filter_udp_game_port;
        tables->add(platform::Transport::udp, row, packet_filter_udp_game_pid);

        capture_test::AppSpec spec;
        spec.executables = {u"game.exe"};
        spec.static_fs = final_server;
        spec.rules = {capture_test::rule(quorvel::ProxyRule::Type::proxify)};
        game = capture_test::make_app<ScriptedApp>(spec);
        auto env = capture_test::environment({game.get()});
        env.show_error = [this](const QString& title, const QString& text) {
            dialogs.push_back(title + QStringLiteral(": ") + text);
        };
        env.traffic_shaper = &shaper;
        env.connection_tables = tables;
        env.packet_driver = [this]() -> std::shared_ptr<platform::PacketDriver> { return sim; };
        env.steady_clock = [this] {
            return std::chrono::steady_clock::time_point(std::chrono::seconds(1000 + clock_seconds.load()));
        };
        if (with_filters) {
            env.domain_name_server = filter;
            env.dns_answer_rewriter = rewriter;
        }
        carrier = relay_connection();
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_packet_filter, redirect_table,
                                                     std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(ls_port);
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(adapter),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
    }

    // Hands the frames in from one side, then a marker that nobody owns; once the marker is out,
    // the frames before it were handled, and what came out for them is the answer.
    PacketFilterUdpOutcome exchange(const std::vector<PacketFilterUdpBytes>& frames, bool from_stack) {
        const PacketFilterUdpBytes marker =
            from_stack ? udp_frame(packet_filter_udp_outbound_marker)
                       : udp_frame(packet_filter_udp_inbound_marker, packet_filter_udp_gateway_mac,
                                   packet_filter_udp_host_mac);
        return proxy_test::exchange_with_marker(*sim, adapter, frames, marker, from_stack);
    }
    PacketFilterUdpOutcome outbound(const std::vector<PacketFilterUdpBytes>& frames) {
        return exchange(frames, true);
    }
    PacketFilterUdpOutcome inbound(const std::vector<PacketFilterUdpBytes>& frames) {
        return exchange(frames, false);
    }

    bool contains(LogLevel level, const std::string& text) const {
        const auto texts = log->texts(level);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool contains_part(LogLevel level, const std::string& part) const {
        const auto texts = log->texts(level);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<SimPacketDriver> sim;
    std::shared_ptr<platform::FakeConnectionTables> tables;
    std::shared_ptr<quorvel::ProtocolControlBlocks> redirect_table;
    std::shared_ptr<WinpkFilterThread> engine;
    std::unique_ptr<ScriptedApp> game;
    std::shared_ptr<ScriptedFilter> filter;
    std::shared_ptr<FakeRewriter> rewriter;
    std::shared_ptr<quorvel::Connection> carrier;
    std::atomic<int> clock_seconds{0};
    QStringList dialogs;
    AdapterHandle adapter = 0;
};

QTEST_GUILESS_MAIN(PacketFilterUdpTest)
#include "tst_packet_filter_udp.moc"
