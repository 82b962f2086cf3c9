// The local relay server end to end: the routing library started on the web-API stand-in, its
// pools carried by the relay stand-in (bridges 127.0.0.2 and 127.0.0.3 on the stand-in's fixed
// ports, every session relayed to the relay's echo server), a redirect entry as the capture engine
// writes it and a game socket on loopback. 10 MB go out and must come back byte for byte; 10,000
// datagrams of a UDP flow come back, each once.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../apps/app_support.h"
#include "../apps/relay_stand_in.h"
#include "../apps/service_session.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/udp_reply_sink.h"
#include "client/rules/proxy_rule.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/fake_capture_engine.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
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
constexpr std::uint32_t datagram_count = 10'000;
// Datagrams in flight at once: a burst larger than the sockets' buffers would lose some.
constexpr std::uint32_t datagram_window = 32;
// Under the sanitizers on a machine loaded several times over, the relay stand-in's echo and a
// connection's closing have each taken seconds: the waits stop a run that is stuck, not slow.
constexpr std::chrono::milliseconds reply_wait = 30s;
constexpr int closing_wait_ms = 60'000;

// Where the flow-filter replies land: the game's socket, as far as the test is concerned.
class QueueSink final : public quorvel::UdpReplySink {
public:
    void post_receive(std::uint64_t, const quorvel::SockaddrBytes&, const char* data, std::size_t length,
                      const char*) override {
        const std::lock_guard lock(mutex);
        replies.emplace_back(data, length);
        arrived.notify_one();
    }
    // The next reply, or empty after the wait.
    std::string take(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, wait, [this] { return !replies.empty(); })) {
            return {};
        }
        std::string reply = std::move(replies.front());
        replies.erase(replies.begin());
        return reply;
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> replies;
};

struct ConnectionCounts {
    std::atomic<int> created{0};
    std::atomic<int> closed{0};
};

// The server's notifications, counted where they outlive the test function that set them.
std::shared_ptr<ConnectionCounts> count_connections(quorvel::LocalServer& server) {
    auto counts = std::make_shared<ConnectionCounts>();
    server.created_handler = [counts](const std::shared_ptr<quorvel::Connection>&) { ++counts->created; };
    server.close_initiated_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
    server.closed_handler = [counts](const std::shared_ptr<quorvel::Connection>&) { ++counts->closed; };
    server.rejected_handler = [](const std::shared_ptr<quorvel::Connection>&, const char*) {};
    server.high_rtt_handler = [] {};
    return counts;
}

std::string numbered_datagram(std::uint32_t number) {
    std::string datagram(200, static_cast<char>(number));
    std::memcpy(datagram.data(), &number, sizeof number);
    return datagram;
}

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
    std::unique_ptr<apps_test::RelayStandIn> relay;
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> app;

private slots:
    void initTestCase() {
        relay = std::make_unique<apps_test::RelayStandIn>(QUORVEL_RELAY_PROGRAM);
        QVERIFY(relay->ready());
        service = std::make_unique<apps_test::ServiceStandIn>(relay->service_options());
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
        QVERIFY(app->set_routes_for_udp_connections(0, 1));
        app->enable();
    }

    // A failed transfer says what was logged on its way, the last lines of every level.
    void cleanup() {
        client_test::show_log_if_failed(*log, 80);
        log->clear();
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
        const auto counts = count_connections(*server);
        // A failed check returns early: the server must not outlive the test with a connection.
        const auto stop = qScopeGuard([server] { server->stop(); });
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
            // A shutdown, not a close, wakes a writer blocked in the send.
            boost::system::error_code ignored;
            game.shutdown(tcp::socket::shutdown_both, ignored);
        }
        writer.join();
        QVERIFY2(counts->created == 1, log->texts(quorvel::LogLevel::error).empty()
                                           ? "no connection"
                                           : log->texts(quorvel::LogLevel::error).front().c_str());
        QCOMPARE(received.size(), sent.size());
        QVERIFY(received == sent);
        // The echo server answers the game's FIN with its own once everything is back.
        QCOMPARE(end, asio::error::eof);

        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(counts->closed.load(), 1, closing_wait_ms);
    }

    void tenThousandDatagramsEchoed_data() {
        QTest::addColumn<DivertDriver>("mode");
        QTest::newRow("flow filter") << DivertDriver::flow_filter;
        QTest::newRow("packet filter") << DivertDriver::packet_filter;
    }

    void tenThousandDatagramsEchoed() {
        QFETCH(DivertDriver, mode);
        auto table = std::make_shared<quorvel::ProtocolControlBlocks>();
        auto server = std::make_shared<quorvel::LocalServer>(mode, table, session->host, nullptr);
        auto sink = std::make_shared<QueueSink>();
        const auto counts = count_connections(*server);
        // A failed check returns early: the server must not outlive the test with a connection.
        const auto stop = qScopeGuard([server] { server->stop(); });
        server->udp_reply_sink = sink;
        const auto ports = server->start();

        asio::io_context context;
        asio::ip::udp::socket game(context, {asio::ip::address_v4::loopback(), 0});
        const std::uint16_t port = game.local_endpoint().port();
        // The packet-filter engine re-injects the game's datagram from its destination: here the
        // game's own address.
        const auto remote = mode == DivertDriver::flow_filter
                                ? asio::ip::make_address("198.51.100.1")
                                : asio::ip::address(asio::ip::address_v4::loopback());
        const auto flow =
            quorvel::ProxyConn::fromEndpoints(17, port, 27015, asio::ip::address_v4::loopback(), remote);
        auto rule = std::make_shared<quorvel::ProxyRule>();
        rule->type = quorvel::ProxyRule::Type::proxify;
        proxy_test::FakeCaptureEngine engine(table);
        QVERIFY(engine.register_udp(flow, 1, app.get(), rule));
        const asio::ip::udp::endpoint server_endpoint(asio::ip::address_v4::loopback(), ports.udp_port);

        auto send = [&](std::uint32_t number) {
            const std::string datagram = numbered_datagram(number);
            if (mode == DivertDriver::flow_filter) {
                return engine.queue_datagram(flow, datagram.data(), datagram.size());
            }
            return game.send_to(asio::buffer(datagram), server_endpoint) == datagram.size();
        };
        game.non_blocking(true);
        auto receive = [&]() -> std::string {
            if (mode == DivertDriver::flow_filter) {
                return sink->take(reply_wait);
            }
            std::array<char, 2048> buffer{};
            pollfd descriptor{game.native_handle(), POLLIN, 0};
            if (::poll(&descriptor, 1, static_cast<int>(reply_wait.count())) <= 0) {
                return {};
            }
            boost::system::error_code error;
            const std::size_t n = game.receive(asio::buffer(buffer), 0, error);
            return error ? std::string() : std::string(buffer.data(), n);
        };

        std::vector<std::uint8_t> seen(datagram_count, 0);
        std::uint32_t next = 0;
        std::uint32_t received = 0;
        std::uint32_t repeated = 0;
        bool stalled = false;
        while (received < datagram_count && !stalled) {
            // The first datagram alone: it travels in the pool's set-up.
            const std::uint32_t window = next == 0 ? 1 : datagram_window;
            while (next < datagram_count && next - received < window) {
                QVERIFY(send(next));
                ++next;
            }
            const std::string reply = receive();
            if (reply.size() != 200) {
                stalled = true;
                break;
            }
            std::uint32_t number = 0;
            std::memcpy(&number, reply.data(), sizeof number);
            QVERIFY(number < datagram_count);
            QCOMPARE(reply, numbered_datagram(number));
            if (seen[number]++ != 0) {
                ++repeated;
            }
            ++received;
        }
        QVERIFY2(counts->created == 1, log->texts(quorvel::LogLevel::error).empty()
                                           ? "no connection"
                                           : log->texts(quorvel::LogLevel::error).front().c_str());
        QVERIFY2(!stalled, ("stalled after " + std::to_string(received) + " replies").c_str());
        QCOMPARE(repeated, 0U);
        QCOMPARE(received, datagram_count);

        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(counts->closed.load(), 1, closing_wait_ms);
    }
};

QTEST_GUILESS_MAIN(LocalServerRelayTest)
#include "tst_local_server_relay.moc"
