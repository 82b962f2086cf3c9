// The local relay server end to end: the routing library started on the web-API stand-in, its
// pools carried by the relay stand-in (bridges 127.0.0.2 and 127.0.0.3 on the stand-in's fixed
// ports, every session relayed to the relay's echo server), a redirect entry as the capture engine
// writes it and a game socket on loopback. 10 MB go out and must come back byte for byte.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../apps/app_support.h"
#include "../apps/service_session.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/rules/proxy_rule.h"
#include "testing/child_process.h"
#include "tests/client/app/test_support.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>

using quorvel::DivertDriver;
using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

Q_DECLARE_METATYPE(DivertDriver)

namespace {

constexpr std::size_t transfer_size = 10'000'000;

// A pattern no shifted stretch of which matches itself, so a lost or repeated chunk shows.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (auto& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

} // namespace

class LocalServerRelayTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<testing_support::ChildProcess> relay;
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> app;

private slots:
    void initTestCase() {
        relay = std::make_unique<testing_support::ChildProcess>(
            std::vector<std::string>{QUORVEL_RELAY_PROGRAM, "--quiet"},
            testing_support::ChildProcessOptions{.quiet = true});
        QVERIFY(relay->started());
        service = std::make_unique<apps_test::ServiceStandIn>();
        session = std::make_unique<apps_test::LibrarySession>(*service);
        // Measured pings make the routes to final server 2 known without waiting for the probes.
        session->set_client_ping(1, 5, std::nullopt);
        session->set_client_ping(2, 3, std::nullopt);

        quorvel::AppDefinition spec = apps_test::definition(1);
        spec.final_servers = apps_test::fs_ids({1, 2});
        app =
            std::make_unique<quorvel::App>(spec, nullptr, std::nullopt, quorvel::App::Services{map, nullptr});
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(2)));
        QVERIFY(app->set_routes_for_tcp_connections(1, 0));
    }

    void cleanupTestCase() {
        session.reset();
        service.reset();
        relay.reset();
    }

    void tenMegabytesEchoed_data() {
        QTest::addColumn<DivertDriver>("mode");
        QTest::newRow("flow filter") << DivertDriver::flow_filter;
        QTest::newRow("packet filter") << DivertDriver::packet_filter;
    }

    void tenMegabytesEchoed() {
        QFETCH(DivertDriver, mode);
        auto table = std::make_shared<quorvel::ProtocolControlBlocks>();
        auto server = std::make_shared<quorvel::LocalServer>(mode, table, session->host, nullptr);
        std::atomic<int> created{0};
        std::atomic<int> closed{0};
        server->created_handler = [&created](const std::shared_ptr<quorvel::Connection>&) { ++created; };
        server->close_initiated_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->closed_handler = [&closed](const std::shared_ptr<quorvel::Connection>&) { ++closed; };
        server->rejected_handler = [](const std::shared_ptr<quorvel::Connection>&, const char*) {};
        server->high_rtt_handler = [] {};
        const auto ports = server->start();

        asio::io_context context;
        tcp::socket game(context);
        game.open(tcp::v4());
        game.bind({asio::ip::address_v4::loopback(), 0});
        const std::uint16_t port = game.local_endpoint().port();
        const auto flow = quorvel::ProxyConn::fromEndpoints(6, port, 443, asio::ip::address_v4::loopback(),
                                                            asio::ip::make_address("198.51.100.1"));
        auto rule = std::make_shared<quorvel::ProxyRule>();
        rule->type = quorvel::ProxyRule::Type::proxify;
        table->register_tcp_flow(quorvel::TcpPcbKey{1, port}, app.get(), flow,
                                 std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe"), rule);
        game.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        game.set_option(tcp::no_delay(true));

        const std::string sent = pattern(transfer_size);
        std::string received;
        received.reserve(transfer_size);
        std::atomic<bool> written{false};
        std::thread writer([&] {
            boost::system::error_code error;
            for (std::size_t offset = 0; offset < sent.size() && !error; offset += 65536) {
                asio::write(
                    game,
                    asio::buffer(sent.data() + offset, std::min<std::size_t>(65536, sent.size() - offset)),
                    error);
            }
            if (!error) {
                game.shutdown(tcp::socket::shutdown_send, error);
            }
            written = true;
        });
        // The reader must not block for ever: a stalled relay ends the test after the bound.
        const auto deadline = std::chrono::steady_clock::now() + 90s;
        boost::system::error_code end;
        std::array<char, 65536> chunk{};
        while (!end && std::chrono::steady_clock::now() < deadline) {
            if (game.available(end) == 0 && !end) {
                // Data or the end of the stream: a poll with a short wait.
                pollfd descriptor{game.native_handle(), POLLIN, 0};
                ::poll(&descriptor, 1, 50);
                if ((descriptor.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                    continue;
                }
            }
            const std::size_t n = game.read_some(asio::buffer(chunk), end);
            received.append(chunk.data(), n);
        }
        if (!written) {
            game.close();
        }
        writer.join();
        QVERIFY2(created == 1, log->texts(quorvel::LogLevel::error).empty()
                                   ? "no connection"
                                   : log->texts(quorvel::LogLevel::error).front().c_str());
        QCOMPARE(received.size(), sent.size());
        QVERIFY(received == sent);
        // The echo server answers the game's FIN with its own once everything is back.
        QCOMPARE(end, asio::error::eof);

        server->stop();
        for (int wait = 0; wait < 500 && closed == 0; ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        QCOMPARE(closed.load(), 1);
    }
};

QTEST_GUILESS_MAIN(LocalServerRelayTest)
#include "tst_local_server_relay.moc"
