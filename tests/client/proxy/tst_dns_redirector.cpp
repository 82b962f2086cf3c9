#include "client/proxy/dns_redirector.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/dns_message_builder.h"
#include "tests/client/proxy/frame_bytes.h"
#include "tests/client/proxy/marker_exchange.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using client_test::CapturedLog;
using client_test::DnsMessage;
using quorvel::LogLevel;
using quorvel::UdpPacketFilter;
using quorvel::WinpkFilterThread;
using Verdict = UdpPacketFilter::Verdict;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int no_verdict = -1;
constexpr std::uint32_t dns_redirector_game_pid = 100;
constexpr std::uint16_t game_port = 50000;

std::uint32_t network_order(const char* address) {
    const auto bytes = boost::asio::ip::make_address_v4(address).to_bytes();
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

QByteArray address(std::initializer_list<int> bytes) {
    QByteArray data;
    for (const int byte : bytes) {
        data.append(char(byte));
    }
    return data;
}

Bytes to_bytes(const QByteArray& data) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data.constData());
    return Bytes(begin, begin + data.size());
}

// The answer as the rewrite makes it up: header and question of `answer`, the response code,
// and one A record of `to` with a TTL of 900 seconds, or none.
QByteArray made_up(const QByteArray& answer, qsizetype question_end, int response_code,
                   const QByteArray& to = {}) {
    QByteArray made = answer.left(question_end);
    made[3] = char((made[3] & 0xF0) | response_code);
    made[6] = 0;
    made[7] = char(to.isEmpty() ? 0 : 1);
    std::fill(made.begin() + 8, made.begin() + 12, '\0');
    if (!to.isEmpty()) {
        made += QByteArray("\xC0\x0C\x00\x01\x00\x01\x00\x00\x03\x84\x00\x04", 12) + to;
    }
    return made;
}

qsizetype question_end(const std::string& name) {
    return 12 + DnsMessage::name(name).size() + 4;
}

} // namespace

class DnsRedirectorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        log = CapturedLog::install();
        wildcard = make_app(1, true);
        exact = make_app(2, true);
        disabled = make_app(3, false);
        redirector.add_redirections(wildcard.get(), {{"*.b.c", network_order("10.0.0.1")}});
        redirector.add_redirections(exact.get(), {{"x.b.c", network_order("10.0.0.2")}});
        redirector.add_redirections(disabled.get(), {{"off.example", network_order("10.0.0.3")},
                                                     {"y.b.c", network_order("10.0.0.4")}});
        // Refused by the tree, and nothing else is lost.
        redirector.add_redirections(disabled.get(), {{"a.*.c", network_order("10.0.0.5")}});
        redirector.add_redirections(nullptr, {{"null.example", network_order("10.0.0.6")}});
    }
    void init() { log->clear(); }

    void processAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("verdict");
        // The payload after the call, and the replacement (`replaced` only).
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("debug_line");

        const QByteArray ptr = DnsMessage::pointer_to_question();
        const QByteArray to1 = address({10, 0, 0, 1});
        const auto unchanged = [](const QByteArray& answer) { return answer; };

        {
            const QByteArray answer =
                DnsMessage().question(DnsMessage::name("off.example")).a(ptr, {1, 1, 1, 1}).bytes();
            QTest::newRow("app disabled")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray answer = DnsMessage()
                                          .question(DnsMessage::name("a.b.c"))
                                          .a(ptr, {1, 1, 1, 1})
                                          .a(ptr, {2, 2, 2, 2})
                                          .bytes();
            const QByteArray expected = DnsMessage()
                                            .question(DnsMessage::name("a.b.c"))
                                            .a(ptr, {10, 0, 0, 1})
                                            .a(ptr, {10, 0, 0, 1})
                                            .bytes();
            QTest::newRow("two A records")
                << answer << int(Verdict::modified) << expected << QByteArray()
                << QStringLiteral("Overwrite address in DNS-answer for a.b.c: 2.2.2.2 -> 10.0.0.1");
        }
        {
            const auto with_a = [&](std::initializer_list<int> to) {
                return DnsMessage()
                    .question(DnsMessage::name("a.b.c"))
                    .record(ptr, 5, DnsMessage::name("edge.cdn.net"))
                    .a(DnsMessage::name("edge.cdn.net"), to)
                    .bytes();
            };
            QTest::newRow("CNAME then A") << with_a({1, 1, 1, 1}) << int(Verdict::modified)
                                          << with_a({10, 0, 0, 1}) << QByteArray() << QString();
        }
        {
            const QByteArray answer = DnsMessage()
                                          .question(DnsMessage::name("a.b.c"))
                                          .record(ptr, 5, DnsMessage::name("edge.cdn.net"))
                                          .bytes();
            QTest::newRow("CNAME only")
                << answer << int(Verdict::replaced) << unchanged(answer)
                << made_up(answer, question_end("a.b.c"), 0, to1)
                << QStringLiteral("Created fake DNS-answer instead of non-existing: a.b.c -> 10.0.0.1");
        }
        {
            QByteArray answer = DnsMessage().question(DnsMessage::name("a.b.c")).bytes();
            answer[3] = char(0x83);
            QTest::newRow("no such name from the server")
                << answer << int(Verdict::replaced) << unchanged(answer)
                << made_up(answer, question_end("a.b.c"), 0, to1) << QString();
        }
        {
            const QByteArray answer = DnsMessage()
                                          .question(DnsMessage::name("a.b.c"), 28)
                                          .record(ptr, 28, QByteArray(16, '\x01'))
                                          .bytes();
            QTest::newRow("AAAA question")
                << answer << int(Verdict::replaced) << unchanged(answer)
                << made_up(answer, question_end("a.b.c"), 3)
                << QStringLiteral("Create fake DNS-answer \"No such name\" for IPv6 for \"a.b.c\"");
        }
        {
            const auto answer = [&](std::initializer_list<int> to) {
                return DnsMessage().question(DnsMessage::name("x.b.c")).a(ptr, to).bytes();
            };
            QTest::newRow("exact template before wildcard")
                << answer({1, 1, 1, 1}) << int(Verdict::modified) << answer({10, 0, 0, 2}) << QByteArray()
                << QString();
        }
        {
            const auto answer = [&](std::initializer_list<int> to) {
                return DnsMessage().question(DnsMessage::name("y.b.c")).a(ptr, to).bytes();
            };
            QTest::newRow("disabled exact template, enabled wildcard")
                << answer({1, 1, 1, 1}) << int(Verdict::modified) << answer({10, 0, 0, 1}) << QByteArray()
                << QString();
        }
        {
            // Owner names written out in labels: a walk that took them as two bytes would write
            // into the names and the TTLs instead of the addresses.
            const auto answer = [&](std::initializer_list<int> to) {
                return DnsMessage()
                    .question(DnsMessage::name("a.b.c"))
                    .a(DnsMessage::name("a.b.c"), to)
                    .a(DnsMessage::name("a.b.c"), to)
                    .bytes();
            };
            QTest::newRow("owner names in labels") << answer({1, 1, 1, 1}) << int(Verdict::modified)
                                                   << answer({10, 0, 0, 1}) << QByteArray() << QString();
        }
        {
            // A record cut short after a good one: nothing is written, so the datagram stays whole.
            const QByteArray answer = DnsMessage()
                                          .question(DnsMessage::name("a.b.c"))
                                          .a(ptr, {1, 1, 1, 1})
                                          .record_with_length(ptr, 1, address({2, 2}), 4)
                                          .bytes();
            QTest::newRow("record cut short after an A record")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray answer =
                DnsMessage().question(DnsMessage::name("a.b.c")).a(ptr, {1, 1, 1, 1}).answer_count(3).bytes();
            QTest::newRow("fewer records than counted")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray answer = DnsMessage()
                                          .question(DnsMessage::name("a.b.c"))
                                          .record(ptr, 15, QByteArray("\x00\x0A\x00", 3))
                                          .record(ptr, 1, address({1, 1, 1, 1}), 3)
                                          .bytes();
            QTest::newRow("no A record of class IN, no alias")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray answer =
                DnsMessage().question(DnsMessage::name("other.example")).a(ptr, {1, 1, 1, 1}).bytes();
            QTest::newRow("name not redirected")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray answer =
                DnsMessage().question(DnsMessage::name("null.example")).a(ptr, {1, 1, 1, 1}).bytes();
            QTest::newRow("redirection without app")
                << answer << no_verdict << unchanged(answer) << QByteArray() << QString();
        }
        {
            const QByteArray query =
                DnsMessage(false).question(DnsMessage::name("a.b.c")).a(ptr, {1, 1, 1, 1}).bytes();
            QTest::newRow("query") << query << no_verdict << unchanged(query) << QByteArray() << QString();
        }
        {
            const QByteArray cut = DnsMessage().question(DnsMessage::name("a.b.c")).truncated(1);
            QTest::newRow("question cut short")
                << cut << no_verdict << unchanged(cut) << QByteArray() << QString();
            QTest::newRow("header only")
                << cut.left(12) << no_verdict << cut.left(12) << QByteArray() << QString();
            QTest::newRow("label past the end")
                << cut.left(16) << no_verdict << cut.left(16) << QByteArray() << QString();
        }
    }

    void processAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(int, verdict);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, debug_line);
        Bytes bytes = to_bytes(answer);
        Bytes output;
        const auto result = redirector.process_answer(bytes, output);
        QCOMPARE(result ? int(*result) : no_verdict, verdict);
        QCOMPARE(bytes, to_bytes(payload));
        QCOMPARE(output, to_bytes(replacement));
        if (!debug_line.isEmpty()) {
            const auto texts = log->texts(LogLevel::debug);
            QVERIFY2(std::find(texts.begin(), texts.end(), debug_line.toStdString()) != texts.end(),
                     qPrintable(debug_line));
        }
    }

    // A template given again keeps the last pair; clear forgets them all.
    void lastRedirectionWinsAndClearForgets() {
        quorvel::DnsRedirector own;
        own.add_redirections(disabled.get(), {{"z.example", network_order("10.0.0.7")}});
        own.add_redirections(wildcard.get(), {{"z.example", network_order("10.0.0.8")}});
        const QByteArray answer = DnsMessage()
                                      .question(DnsMessage::name("z.example"))
                                      .a(DnsMessage::pointer_to_question(), {1, 1, 1, 1})
                                      .bytes();
        Bytes bytes = to_bytes(answer);
        Bytes output;
        QCOMPARE(own.process_answer(bytes, output), std::optional<Verdict>(Verdict::modified));
        QCOMPARE(Bytes(bytes.end() - 4, bytes.end()), (Bytes{10, 0, 0, 8}));
        own.clear();
        bytes = to_bytes(answer);
        QVERIFY(!own.process_answer(bytes, output));
    }

    // Flow-filter mode: the engine builds the redirector from the apps and delivers what it
    // makes of an answer; other answers and other datagrams reach the socket as they came.
    void flowFilterDeliversTheRewrittenAnswers() {
        auto app = make_app(7, true, {{"a.b.c", network_order("10.0.0.1")}});
        auto driver = std::make_shared<platform::SimFlowDriver>();
        driver->set_process_path(dns_redirector_game_pid, u"C:\\Games\\Game.exe");
        auto env = capture_test::environment({app.get()});
        env.flow_driver = [driver] { return driver; };
        env.traffic_shaper = &shaper;
        auto engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter,
                                                          std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                          std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        const auto socket =
            driver->create_udp_socket(dns_redirector_game_pid, endpoint("192.0.2.10", game_port));
        const auto server = endpoint("8.8.8.8", 53);
        const QByteArray ptr = DnsMessage::pointer_to_question();

        const QByteArray aaaa = DnsMessage()
                                    .question(DnsMessage::name("a.b.c"), 28)
                                    .record(ptr, 28, QByteArray(16, '\x01'))
                                    .bytes();
        const QByteArray a = DnsMessage().question(DnsMessage::name("a.b.c")).a(ptr, {1, 1, 1, 1}).bytes();
        const QByteArray other =
            DnsMessage().question(DnsMessage::name("other.example")).a(ptr, {1, 1, 1, 1}).bytes();
        for (const QByteArray& answer : {aaaa, a, other}) {
            driver->receive_datagram(socket, server, to_bytes(answer));
        }
        driver->wait_idle();
        std::vector<Bytes> delivered;
        for (const auto& entry : driver->journal()) {
            if (entry.id == socket) {
                QCOMPARE(entry.kind, platform::SimFlowDriver::EntryKind::post_receive);
                QVERIFY(entry.remote == server);
                delivered.push_back(entry.data);
            }
        }
        QCOMPARE(delivered,
                 (std::vector<Bytes>{
                     to_bytes(made_up(aaaa, question_end("a.b.c"), 3)),
                     to_bytes(DnsMessage().question(DnsMessage::name("a.b.c")).a(ptr, {10, 0, 0, 1}).bytes()),
                     to_bytes(other)}));
        engine->stop(true);
    }

    // Packet-filter mode: an A rewrite reaches the program with a valid checksum; a made-up
    // answer cannot be injected there, so the server's answer goes on as it was.
    void packetFilterReinjectsOnlyInPlaceRewrites() {
        auto app = make_app(7, true, {{"a.b.c", network_order("10.0.0.1")}});
        auto sim = std::make_shared<platform::SimPacketDriver>();
        const auto adapter = sim->add_adapter("Ethernet", gateway_mac);
        auto tables = std::make_shared<platform::FakeConnectionTables>();
        tables->set_module(dns_redirector_game_pid, {"game.exe", {}});
        platform::SocketRow row;
        row.local_address = boost::asio::ip::make_address("192.0.2.10");
        row.local_port = game_port;
        tables->add(platform::Transport::udp, row, dns_redirector_game_pid);
        auto env = capture_test::environment({app.get()});
        env.connection_tables = tables;
        env.traffic_shaper = &shaper;
        env.packet_driver = [sim]() -> std::shared_ptr<platform::PacketDriver> { return sim; };
        auto engine = std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_packet_filter,
                                                          std::make_shared<quorvel::ProtocolControlBlocks>(),
                                                          std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(4002);
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(adapter),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
        const QByteArray ptr = DnsMessage::pointer_to_question();
        const QByteArray a = DnsMessage().question(DnsMessage::name("a.b.c")).a(ptr, {1, 1, 1, 1}).bytes();
        const QByteArray rewritten =
            DnsMessage().question(DnsMessage::name("a.b.c")).a(ptr, {10, 0, 0, 1}).bytes();
        const QByteArray aaaa = DnsMessage().question(DnsMessage::name("a.b.c"), 28).bytes();

        auto out = proxy_test::exchange_with_marker(*sim, adapter, {answer_frame(a)}, marker_frame(), false);
        QCOMPARE(out.stack, std::vector<Bytes>{answer_frame(rewritten)});
        out = proxy_test::exchange_with_marker(*sim, adapter, {answer_frame(aaaa)}, marker_frame(), false);
        QCOMPARE(out.stack, std::vector<Bytes>{answer_frame(aaaa)});
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(std::count(errors.begin(), errors.end(),
                            std::string("Injecting new packets is not implemented for the packet filter")),
                 1);
        engine->stop(true);
        const std::weak_ptr<WinpkFilterThread> weak = engine;
        engine.reset();
        QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
    }

private:
    static constexpr std::array<std::uint8_t, 6> host_mac{0x02, 0, 0, 0, 0, 0xAA};
    static constexpr std::array<std::uint8_t, 6> gateway_mac{0x02, 0, 0, 0, 0, 0xBB};

    static platform::FlowSockaddr endpoint(const std::string& text, std::uint16_t port) {
        return platform::flow_sockaddr(boost::asio::ip::make_address(text), port);
    }

    static std::unique_ptr<quorvel::App> make_app(std::uint32_t id, bool enabled,
                                                  std::vector<quorvel::DnsRedirection> redirections = {}) {
        quorvel::AppDefinition definition;
        definition.id = libquorvel::AppID(id);
        definition.name = QStringLiteral("App %1").arg(id);
        definition.final_servers = {libquorvel::FinalServerID(7)};
        quorvel::AppRules rules;
        rules.rules = std::make_shared<quorvel::ProxyRules>();
        rules.file_patterns.insert(u"game.exe");
        rules.dns_redirections = std::move(redirections);
        quorvel::App::Services services;
        services.flush_dns_cache = [] {};
        auto app = std::make_unique<quorvel::App>(definition, nullptr, std::move(rules), std::move(services));
        app->set_static_fs(libquorvel::FinalServerID(7));
        if (enabled) {
            app->enable();
        }
        return app;
    }

    // An IPv4 UDP frame from 8.8.8.8:53 to the game, with a valid checksum.
    static Bytes answer_frame(const QByteArray& payload, std::uint16_t destination_port = game_port) {
        using proxy_test::put16;
        const Bytes source = proxy_test::address_bytes("8.8.8.8");
        const Bytes destination = proxy_test::address_bytes("192.0.2.10");
        Bytes udp;
        put16(udp, 53);
        put16(udp, destination_port);
        put16(udp, std::uint16_t(8 + payload.size()));
        put16(udp, 0);
        udp.insert(udp.end(), payload.begin(), payload.end());
        std::uint32_t pseudo = 17 + std::uint32_t(udp.size());
        for (const Bytes* part : {&source, &destination}) {
            for (std::size_t i = 0; i < part->size(); i += 2) {
                pseudo += std::uint32_t((*part)[i]) << 8 | (*part)[i + 1];
            }
        }
        std::uint16_t sum = proxy_test::reference_checksum(udp, pseudo);
        if (sum == 0) {
            sum = 0xFFFF;
        }
        udp[6] = std::uint8_t(sum >> 8);
        udp[7] = std::uint8_t(sum);
        return proxy_test::ipv4_frame(host_mac, gateway_mac, 17, source, destination, udp);
    }
    // A datagram nobody owns, not from port 53.
    static Bytes marker_frame() {
        Bytes frame = answer_frame(QByteArray("marker"), 60001);
        // Source port 9 instead of 53; the checksum is not looked at for a frame nobody owns.
        frame[14 + 20] = 0;
        frame[14 + 21] = 9;
        return frame;
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::unique_ptr<quorvel::App> wildcard;
    std::unique_ptr<quorvel::App> exact;
    std::unique_ptr<quorvel::App> disabled;
    quorvel::DnsRedirector redirector;
};

QTEST_GUILESS_MAIN(DnsRedirectorTest)
#include "tst_dns_redirector.moc"
