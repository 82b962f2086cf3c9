#include "client/proxy/dns_override_nat_table.h"
#include "client/proxy/domain_name_server.h"
#include "client/proxy/game_redirector.h"
#include "client/rules/parse_app_rules.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/frame_bytes.h"
#include "tests/client/proxy/marker_exchange.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::WinpkFilterThread;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

constexpr Mac game_redirector_host_mac{0x02, 0, 0, 0, 0, 0xAA};
constexpr Mac game_redirector_gateway_mac{0x02, 0, 0, 0, 0, 0xBB};
constexpr std::uint32_t game_redirector_game_pid = 4242;
constexpr std::uint8_t syn = 0x02;
constexpr std::uint8_t ack = 0x10;

const std::string game = "192.0.2.10";
// Where the source domain's answers said the CDN is, and where the destination domain is.
const std::string sniffed = "45.10.1.1";
const std::string resolved = "10.20.30.40";

struct Segment {
    std::string source;
    std::uint16_t source_port = 0;
    std::string destination;
    std::uint16_t destination_port = 0;
    std::uint8_t flags = 0;
};

// An IPv4 TCP segment in an Ethernet frame, with the reference's checksums.
Bytes tcp_frame(const Segment& s, const Mac& from, const Mac& to) {
    using proxy_test::put16;
    using proxy_test::put32;
    const Bytes source = proxy_test::address_bytes(s.source);
    const Bytes destination = proxy_test::address_bytes(s.destination);
    Bytes tcp;
    put16(tcp, s.source_port);
    put16(tcp, s.destination_port);
    put32(tcp, 1000);
    put32(tcp, (s.flags & ack) != 0 ? 2000 : 0);
    tcp.push_back(0x50);
    tcp.push_back(s.flags);
    put16(tcp, 0xFAF0);
    put16(tcp, 0);
    put16(tcp, 0);
    Bytes pseudo = source;
    pseudo.insert(pseudo.end(), destination.begin(), destination.end());
    pseudo.insert(pseudo.end(), {0, 6});
    put16(pseudo, std::uint16_t(tcp.size()));
    pseudo.insert(pseudo.end(), tcp.begin(), tcp.end());
    const std::uint16_t tcp_sum = proxy_test::reference_checksum(pseudo);
    tcp[16] = std::uint8_t(tcp_sum >> 8);
    tcp[17] = std::uint8_t(tcp_sum);

    return proxy_test::ipv4_frame(to, from, 6, source, destination, tcp);
}

Bytes outbound(const std::string& to, std::uint8_t flags = syn) {
    return tcp_frame({game, 50000, to, 443, flags}, game_redirector_host_mac, game_redirector_gateway_mac);
}
Bytes inbound(const std::string& from, std::uint8_t flags = syn | ack) {
    return tcp_frame({from, 443, game, 50000, flags}, game_redirector_gateway_mac, game_redirector_host_mac);
}

// The resolver thread's clock: waits end only when the server wakes the thread, so a resolved
// name stays resolved for the whole test.
class StillClock final : public quorvel::ResolverClock {
public:
    Time now() override { return 133'000'000'000'000'000; }
    void wait(quorvel::Event& event, std::optional<Time>) override { event.wait(); }
};

// Holds every resolution until opened; then the destination domain resolves.
class GatedResolver {
public:
    std::optional<boost::asio::ip::address_v4> resolve(const std::string& name) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
        if (name != "m.example") {
            return std::nullopt;
        }
        return boost::asio::ip::make_address_v4(resolved);
    }
    void open_gate() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
};

} // namespace

class GameRedirectorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        resolver = std::make_shared<GatedResolver>();
        quorvel::DomainNameServer::Services services;
        services.resolve = [gate = resolver](const std::string& name) { return gate->resolve(name); };
        services.clock = std::make_shared<StillClock>();
        services.flush_dns_cache = [] {};
        name_server = std::make_shared<quorvel::DomainNameServer>(std::move(services));
        // What the sniffer learned from the source domain's answers.
        name_server->add_domain_template("a.example")->add(boost::asio::ip::make_address(sniffed));

        quorvel::App::Services app_services;
        app_services.flush_dns_cache = [] {};
        app_services.make_game_redirector = [this](const std::string& name, const std::string& source,
                                                   const std::string& destination) {
            redirector = std::make_shared<quorvel::GameRedirector>(name, source, destination);
            return std::shared_ptr<quorvel::GameRedirectorControl>(redirector);
        };
        quorvel::AppDefinition definition;
        definition.id = libquorvel::AppID(9);
        definition.name = QStringLiteral("Cdn");
        definition.final_servers = {libquorvel::FinalServerID(7)};
        app = std::make_unique<quorvel::App>(
            definition, nullptr,
            quorvel::parse_app_rules(9, "[cdn] redirect a.example to m.example;\n", nullptr, nullptr),
            std::move(app_services));
        app->set_static_fs(libquorvel::FinalServerID(7));
        app->create_game_redirectors(name_server);
        QVERIFY(redirector);
        QVERIFY(!redirector->is_started());
        app->enable();
        QVERIFY(redirector->is_started());
    }
    void cleanup() {
        if (engine) {
            engine->stop(true);
            const std::weak_ptr<WinpkFilterThread> weak = engine;
            engine.reset();
            QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
        }
        resolver->open_gate();
        name_server->stop_resolver();
        app.reset();
        redirector.reset();
        name_server.reset();
    }

    void translatesOnlySniffedAddressesOnceResolved() {
        const auto source = boost::asio::ip::make_address_v4(sniffed);
        QVERIFY(!redirector->translate(source));
        resolver->open_gate();
        QTRY_VERIFY_WITH_TIMEOUT(redirector->translate(source).has_value(), 20000);
        QCOMPARE(*redirector->translate(source), boost::asio::ip::make_address_v4(resolved));
        QVERIFY(!redirector->translate(boost::asio::ip::make_address_v4("45.10.1.2")));
        QCOMPARE(redirector->name(), std::string("Cdn"));
        // A stop keeps the sets; a start again asks for the destination anew.
        app->disable();
        QVERIFY(!redirector->is_started());
        app->enable();
        QVERIFY(redirector->is_started());
        QTRY_VERIFY_WITH_TIMEOUT(redirector->translate(source).has_value(), 20000);
    }

    void invalidSourceTemplateNeverTranslates() {
        quorvel::GameRedirector invalid("Cdn", "a.*.example", "m.example");
        invalid.start(name_server);
        QVERIFY(invalid.is_started());
        resolver->open_gate();
        QVERIFY(!invalid.translate(boost::asio::ip::make_address_v4(sniffed)));
        invalid.stop();
    }

    // Packet-filter mode: the game's connection to the CDN goes to the resolved address and its
    // replies come back from the address the game asked for, only while the app is on.
    void packetFilterTranslatesBothWays() {
        start_packet_filter();
        auto out = exchange({outbound(sniffed)}, true);
        QCOMPARE(out.network, std::vector<Bytes>{outbound(sniffed)});
        QCOMPARE(redirector->translation_table()->size(), std::size_t(0));

        resolver->open_gate();
        QTRY_VERIFY_WITH_TIMEOUT(redirector->translate(boost::asio::ip::make_address_v4(sniffed)).has_value(),
                                 20000);
        out = exchange({outbound(sniffed)}, true);
        QCOMPARE(out.network, std::vector<Bytes>{outbound(resolved)});
        QVERIFY(contains_part("Redirected outbound packet of Cdn"));
        out = exchange({inbound(resolved)}, false);
        QCOMPARE(out.stack, std::vector<Bytes>{inbound(sniffed)});
        QVERIFY(contains_part("Redirected inbound packet of Cdn"));
        // Another program's connection to the resolved address is not a translated one.
        out = exchange({tcp_frame({resolved, 443, game, 50001, syn | ack}, game_redirector_gateway_mac,
                                  game_redirector_host_mac)},
                       false);
        QCOMPARE(out.stack,
                 std::vector<Bytes>{tcp_frame({resolved, 443, game, 50001, syn | ack},
                                              game_redirector_gateway_mac, game_redirector_host_mac)});

        app->disable();
        out = exchange({outbound(sniffed, ack)}, true);
        QCOMPARE(out.network, std::vector<Bytes>{outbound(sniffed, ack)});
        out = exchange({inbound(resolved, ack)}, false);
        QCOMPARE(out.stack, std::vector<Bytes>{inbound(resolved, ack)});
    }

    // Flow-filter mode: the connect goes to the resolved address; nothing is remembered.
    void flowFilterRewritesTheConnect() {
        resolver->open_gate();
        QTRY_VERIFY_WITH_TIMEOUT(redirector->translate(boost::asio::ip::make_address_v4(sniffed)).has_value(),
                                 20000);
        auto driver = std::make_shared<platform::SimFlowDriver>();
        auto env = capture_test::environment({app.get()});
        env.traffic_shaper = &shaper;
        env.flow_driver = [driver] { return driver; };
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter,
                                                     std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                     std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        const auto local = platform::flow_sockaddr(boost::asio::ip::make_address(game), 50000);
        auto outcome =
            driver->connect_tcp(game_redirector_game_pid, local,
                                platform::flow_sockaddr(boost::asio::ip::make_address(sniffed), 443));
        QVERIFY(outcome.connection.remote_address ==
                platform::flow_sockaddr(boost::asio::ip::make_address(resolved), 443));
        QCOMPARE(redirector->translation_table()->size(), std::size_t(0));

        app->disable();
        outcome = driver->connect_tcp(game_redirector_game_pid, local,
                                      platform::flow_sockaddr(boost::asio::ip::make_address(sniffed), 443));
        QVERIFY(outcome.connection.remote_address ==
                platform::flow_sockaddr(boost::asio::ip::make_address(sniffed), 443));
    }

private:
    void start_packet_filter() {
        sim = std::make_shared<SimPacketDriver>();
        adapter = sim->add_adapter("Ethernet", game_redirector_gateway_mac);
        auto env = capture_test::environment({app.get()});
        env.traffic_shaper = &shaper;
        env.connection_tables = std::make_shared<platform::FakeConnectionTables>();
        env.packet_driver = [this]() -> std::shared_ptr<platform::PacketDriver> { return sim; };
        engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_packet_filter,
                                                     std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                     std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(4002);
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(adapter),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
    }

    // The frames, then a frame of a flow nobody owns; what came out for the frames before it.
    proxy_test::Outcome exchange(const std::vector<Bytes>& frames, bool from_stack) {
        const Bytes marker = from_stack ? outbound("93.184.216.99", ack) : inbound("93.184.216.99", ack);
        return proxy_test::exchange_with_marker(*sim, adapter, frames, marker, from_stack);
    }

    bool contains_part(const std::string& part) const {
        const auto texts = log->texts(LogLevel::debug);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<GatedResolver> resolver;
    std::shared_ptr<quorvel::DomainNameServer> name_server;
    std::shared_ptr<quorvel::GameRedirector> redirector;
    std::unique_ptr<quorvel::App> app;
    std::shared_ptr<SimPacketDriver> sim;
    platform::AdapterHandle adapter = 0;
    std::shared_ptr<WinpkFilterThread> engine;
};

QTEST_GUILESS_MAIN(GameRedirectorTest)
#include "tst_game_redirector.moc"
