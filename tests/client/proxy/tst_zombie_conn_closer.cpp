// The zombie connection closer over in-memory connection tables; its closing jobs go to the I/O
// context of a client base whose thread does not run, which the test polls itself.
#include "client/app/client_base.h"
#include "client/apps/connection.h"
#include "client/proxy/relay_pool.h"
#include "client/proxy/zombie_conn_closer.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/schema/final_server.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/processes.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/inert_relay_pool.h"
#include "tests/client/proxy/pool_close_lines.h"

#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

using client_test::CapturedLog;
using quorvel::LogLevel;
using quorvel::ZombieConnCloser;

namespace {

// A final server record as the service sends it: id 7 (field 1), country "DE" (field 4).
constexpr char final_server_bytes[] = "\x08\x07\x22\x02"
                                      "DE";

constexpr std::uint32_t game_pid = 100;
constexpr std::uint32_t own_pid = 0; // stands for this process in the table below

class RecordingPool final : public proxy_test::InertRelayPool {
public:
    using InertRelayPool::InertRelayPool;
    void close(std::string_view reason) override { reasons.emplace_back(reason); }
    std::vector<std::string> reasons;
};

struct Tracked {
    std::uint32_t pid = game_pid;
    std::uint16_t port = 0;
    bool ipv6 = false;
    bool tcp = true;
    bool closed = false;
};

struct Row {
    std::uint32_t pid = game_pid;
    std::uint16_t port = 0;
    bool ipv6 = false;
};

struct Case {
    const char* name;
    std::vector<Tracked> tracked;
    std::vector<Row> rows;
    int scan = ZombieConnCloser::ipv4;
    bool read_fails = false;
    // Indexes into `tracked`.
    std::vector<std::size_t> closed;
    std::size_t tracked_after = 0;
};

std::uint32_t pid_of(std::uint32_t pid) {
    return pid == own_pid ? platform::current_process_id() : pid;
}

std::string local_of(bool ipv6) {
    return ipv6 ? "2a00:1::10" : "192.0.2.10";
}

std::string remote_of(bool ipv6) {
    return ipv6 ? "2a00:2::1" : "45.10.1.1";
}

} // namespace

class ZombieConnCloserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }

    void startRunsTwoFiveSecondTimers() {
        ZombieConnCloser closer(nullptr, nullptr, std::make_shared<platform::FakeConnectionTables>());
        QVERIFY(closer.findChildren<QTimer*>().isEmpty());
        closer.start();
        const auto timers = closer.findChildren<QTimer*>();
        QCOMPARE(timers.size(), 2);
        for (const auto* timer : timers) {
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 5000);
        }
    }

    void scans() {
        const std::vector<Case> cases{
            {.name = "a UDP connection is not tracked",
             .tracked = {{.port = 5000, .tcp = false}},
             .closed = {},
             .tracked_after = 0},
            {.name = "rows of this process never count",
             .tracked = {{.port = 5000}, {.pid = own_pid, .port = 5001}},
             .rows = {{.port = 6000}, {.pid = own_pid, .port = 5000}, {.pid = own_pid, .port = 5001}},
             .closed = {0, 1},
             .tracked_after = 0},
            {.name = "an exited process's connections all close",
             .tracked = {{.port = 5000}, {.port = 5001}},
             .closed = {0, 1},
             .tracked_after = 0},
            {.name = "a closed connection is skipped",
             .tracked = {{.port = 5000, .closed = true}},
             .closed = {},
             .tracked_after = 0},
            {.name = "an IPv4 connection is not judged in the IPv6 scan",
             .tracked = {{.port = 5000}},
             .scan = ZombieConnCloser::ipv6,
             .closed = {},
             .tracked_after = 1},
            {.name = "an IPv6 connection is not judged in the IPv4 scan",
             .tracked = {{.port = 5000, .ipv6 = true}},
             .closed = {},
             .tracked_after = 1},
            {.name = "an IPv6 connection closes in the IPv6 scan",
             .tracked = {{.port = 5000, .ipv6 = true}},
             .rows = {{.port = 5000}},
             .scan = ZombieConnCloser::ipv6,
             .closed = {0},
             .tracked_after = 0},
            {.name = "each connection of a process is judged by its own port",
             .tracked = {{.port = 5000}, {.port = 5001}},
             .rows = {{.port = 5000}},
             .closed = {1},
             .tracked_after = 1},
            {.name = "a failed read closes nothing",
             .tracked = {{.port = 5000}},
             .read_fails = true,
             .closed = {},
             .tracked_after = 1},
        };
        for (const auto& test : cases) {
            run_case(test);
            if (QTest::currentTestFailed()) {
                qWarning("case: %s", test.name);
                return;
            }
        }
    }

    void endedConnectionsAreErasedInEveryScan() {
        auto tables = std::make_shared<platform::FakeConnectionTables>();
        const auto base = std::make_shared<quorvel::ClientBase>();
        ZombieConnCloser closer(base, nullptr, tables);
        closer.start();
        auto ended = make_connection({.port = 5000}).second;
        const auto closed = make_connection({.port = 5001, .closed = true});
        const auto alive = make_connection({.port = 5002});
        closer.add_connection(ended);
        closer.add_connection(closed.second);
        closer.add_connection(alive.second);
        tables->add(platform::Transport::tcp, row_of({.port = 5002}), game_pid);
        ended.reset();
        QCOMPARE(closer.tracked_count(), std::size_t(3));

        closer.scan(ZombieConnCloser::ipv4);
        QCOMPARE(closer.tracked_count(), std::size_t(1));
        base->io_context()->poll();
        QVERIFY(closed.first->reasons.empty());
    }

    void aZombieOnTheLibrarysPoolClosesWithTheReason() {
        const testing_support::LogCapture library_log("D");
        const auto base = std::make_shared<quorvel::ClientBase>();
        ZombieConnCloser closer(base, nullptr, std::make_shared<platform::FakeConnectionTables>());
        closer.start();
        static const auto final_server = std::make_shared<libquorvel::FinalServer>(final_server_bytes, 6);
        const QUORVEL_HOST_ADDRESS destination{4, {1, 0, 0, 127}};
        auto pool = quorvel::make_relay_pool(std::make_shared<libquorvel::BridgePool>(
            nullptr, libquorvel::BridgePoolID(51), nullptr, nullptr, libquorvel::connection_protocol_tcp,
            libquorvel::DesiredRoutes{2, 1, false, true}, final_server, destination, 443,
            std::make_shared<libquorvel::ProcessInformation>(
                libquorvel::ProcessInformation{"game.exe", game_pid})));
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID(1);
        args.protocol = libquorvel::connection_protocol_tcp;
        auto connection = std::make_shared<quorvel::Connection>(
            args, std::move(pool), nullptr, std::make_shared<quorvel::ProxyConnOwner>(game_pid, u"game.exe"),
            false, false, std::nullopt);
        connection->conn.local_address = boost::asio::ip::make_address("192.0.2.10");
        connection->conn.app_port = 5000;
        closer.add_connection(connection);

        closer.scan(ZombieConnCloser::ipv4);
        QVERIFY(proxy_test::pool_closes(library_log).empty());
        base->io_context()->poll();
        QCOMPARE(proxy_test::pool_closes(library_log),
                 std::vector<std::string>{"[BridgePool #51] Close: Original connection does not exist"});
    }

private:
    using Made = std::pair<std::shared_ptr<RecordingPool>, std::shared_ptr<quorvel::Connection>>;

    static Made make_connection(const Tracked& spec) {
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID(1);
        args.protocol = spec.tcp ? libquorvel::connection_protocol_tcp : libquorvel::connection_protocol_udp;
        auto pool = std::make_shared<RecordingPool>(spec.port);
        auto connection = std::make_shared<quorvel::Connection>(
            args, pool, nullptr, std::make_shared<quorvel::ProxyConnOwner>(pid_of(spec.pid), u"game.exe"),
            spec.ipv6, false, std::nullopt);
        connection->conn.local_address = boost::asio::ip::make_address(local_of(spec.ipv6));
        connection->conn.app_port = spec.port;
        connection->conn.remote_address = boost::asio::ip::make_address(remote_of(spec.ipv6));
        connection->conn.remote_port = 443;
        connection->closing.store(spec.closed);
        return {pool, connection};
    }

    static platform::SocketRow row_of(const Row& spec) {
        platform::SocketRow row;
        row.local_address = boost::asio::ip::make_address(local_of(spec.ipv6));
        row.local_port = spec.port;
        row.remote_address = boost::asio::ip::make_address(remote_of(spec.ipv6));
        row.remote_port = 443;
        return row;
    }

    void run_case(const Case& test) {
        log->clear();
        auto tables = std::make_shared<platform::FakeConnectionTables>();
        const auto base = std::make_shared<quorvel::ClientBase>();
        ZombieConnCloser closer(base, nullptr, tables);
        closer.start();
        std::vector<Made> made;
        for (const auto& spec : test.tracked) {
            made.push_back(make_connection(spec));
            closer.add_connection(made.back().second);
        }
        for (const auto& spec : test.rows) {
            tables->add(platform::Transport::tcp, row_of(spec), pid_of(spec.pid));
        }
        if (test.read_fails) {
            tables->fail_reads(std::make_error_code(std::errc::permission_denied));
        }

        closer.scan(test.scan);
        // Closing waits for the library's thread.
        for (const auto& [pool, connection] : made) {
            QVERIFY(pool->reasons.empty());
        }
        base->io_context()->poll();
        std::vector<std::string> expected_lines;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const bool closes = std::find(test.closed.begin(), test.closed.end(), i) != test.closed.end();
            QCOMPARE(made[i].first->reasons,
                     closes ? std::vector<std::string>{"Original connection does not exist"}
                            : std::vector<std::string>{});
            if (closes) {
                const auto& spec = test.tracked[i];
                expected_lines.push_back("Closing zombie connection: " + local_of(spec.ipv6) + ":" +
                                         std::to_string(spec.port) + " -> " + remote_of(spec.ipv6) + ":443");
            }
        }
        std::vector<std::string> lines;
        for (const auto& text : log->texts(LogLevel::debug)) {
            if (text.starts_with("Closing zombie connection")) {
                lines.push_back(text);
            }
        }
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, expected_lines);
        QCOMPARE(closer.tracked_count(), test.tracked_after);
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors, test.read_fails
                             ? std::vector<std::string>{"Cannot get TCP-table: returned " +
                                                        std::to_string(int(std::errc::permission_denied))}
                             : std::vector<std::string>{});
    }

    std::shared_ptr<CapturedLog> log;
};

QTEST_GUILESS_MAIN(ZombieConnCloserTest)
#include "tst_zombie_conn_closer.moc"
