#include "client/proxy/proxy_conn_owner_cache.h"
#include "platform/acting_user.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/processes.h"
#include "testing/sleeping_child.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

#include <chrono>

using boost::asio::ip::make_address;
using platform::FakeConnectionTables;
using platform::ModuleName;
using platform::SocketRow;
using platform::Transport;
using quorvel::LogLevel;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwnerCache;
using namespace std::chrono_literals;

namespace {

// Process ids no system hands out (above the largest pid_max), so that no real process answers.
constexpr std::uint32_t game = 10'000'001;
constexpr std::uint32_t launcher = 10'000'002;

SocketRow proxy_conn_owner_cache_row(const char* local, std::uint16_t local_port,
                                     const char* remote = "0.0.0.0", std::uint16_t remote_port = 0) {
    SocketRow proxy_conn_owner_cache_row;
    proxy_conn_owner_cache_row.local_address = make_address(local);
    proxy_conn_owner_cache_row.local_port = local_port;
    proxy_conn_owner_cache_row.remote_address = make_address(remote);
    proxy_conn_owner_cache_row.remote_port = remote_port;
    return proxy_conn_owner_cache_row;
}

ProxyConn conn(std::uint8_t protocol, const char* local, std::uint16_t local_port, const char* remote,
               std::uint16_t remote_port) {
    return ProxyConn::fromEndpoints(protocol, local_port, remote_port, make_address(local),
                                    make_address(remote));
}

ProxyConn tcp_flow(const char* local, std::uint16_t local_port, const char* remote,
                   std::uint16_t remote_port) {
    return conn(6, local, local_port, remote, remote_port);
}

ProxyConn udp_flow(const char* local, std::uint16_t local_port, const char* remote,
                   std::uint16_t remote_port) {
    return conn(17, local, local_port, remote, remote_port);
}

} // namespace

class ProxyConnOwnerCacheTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;
    std::shared_ptr<FakeConnectionTables> tables;
    std::chrono::steady_clock::time_point now;
    std::unique_ptr<ProxyConnOwnerCache> cache;

    void make_cache(ProxyConnOwnerCache::Limits limits = {}) {
        cache = std::make_unique<ProxyConnOwnerCache>(
            tables, [this] { return now; }, limits);
    }

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }

    void init() {
        log->clear();
        tables = std::make_shared<FakeConnectionTables>();
        tables->set_module(game, {"Game.EXE", {}});
        tables->set_module(launcher, {"launcher", {}});
        now = std::chrono::steady_clock::time_point(100h);
        make_cache();
    }

    void freshness_data() {
        QTest::addColumn<bool>("isTcp");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("sameOwner");
        QTest::newRow("TCP 0.5 s") << true << 500 << true;
        QTest::newRow("TCP 0.999 s") << true << 999 << true;
        QTest::newRow("TCP 1.0 s") << true << 1000 << false;
        QTest::newRow("UDP 2.9 s") << false << 2900 << true;
        QTest::newRow("UDP 3.0 s") << false << 3000 << false;
    }

    void freshness() {
        QFETCH(bool, isTcp);
        QFETCH(int, gapMs);
        QFETCH(bool, sameOwner);
        const auto flow = isTcp ? tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443)
                                : udp_flow("10.0.0.2", 50000, "203.0.113.7", 27015);
        tables->add(
            isTcp ? Transport::tcp : Transport::udp,
            proxy_conn_owner_cache_row("10.0.0.2", 50000, isTcp ? "203.0.113.7" : "0.0.0.0", isTcp ? 443 : 0),
            game);

        const auto first = cache->find(flow);
        QVERIFY(first);
        QCOMPARE(first->process_id, game);
        QCOMPARE(first->image_name, std::u16string(u"game.exe"));
        QCOMPARE(first->creation_time, now);
        now += std::chrono::milliseconds(gapMs);
        const auto second = cache->find(flow);
        QCOMPARE(second == first, sameOwner);
        QCOMPARE(tables->reads(), sameOwner ? 1 : 2);
        QCOMPARE(second->process_id, game);
    }

    void noRowAnswersNoneAndTheNextPacketQueriesAgain() {
        const auto flow = tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443);
        QVERIFY(!cache->find(flow));
        QVERIFY(!cache->find(flow));
        QCOMPARE(tables->reads(), 2);
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 50000, "203.0.113.7", 443), game);
        QCOMPARE(cache->find(flow)->process_id, game);
        QCOMPARE(tables->reads(), 3);
    }

    void matching_data() {
        QTest::addColumn<bool>("isTcp");
        QTest::addColumn<QString>("rowLocal");
        QTest::addColumn<int>("rowLocalPort");
        QTest::addColumn<QString>("rowRemote");
        QTest::addColumn<int>("rowRemotePort");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("found");
        // The flow is always local port 5000, remote port 27015.
        QTest::newRow("UDP bound to 0.0.0.0") << false << "0.0.0.0" << 5000 << "0.0.0.0" << 0 << "192.168.1.5"
                                              << "203.0.113.7" << true;
        QTest::newRow("UDP bound to ::") << false << "::" << 5000 << "::" << 0 << "2001:db8::5"
                                         << "2001:db8::7" << true;
        QTest::newRow("UDP bound to the address")
            << false << "192.168.1.5" << 5000 << "0.0.0.0" << 0 << "192.168.1.5"
            << "203.0.113.7" << true;
        QTest::newRow("UDP bound to another address")
            << false << "10.0.0.1" << 5000 << "0.0.0.0" << 0 << "192.168.1.5"
            << "203.0.113.7" << false;
        QTest::newRow("UDP another port") << false << "0.0.0.0" << 5001 << "0.0.0.0" << 0 << "192.168.1.5"
                                          << "203.0.113.7" << false;
        QTest::newRow("TCP both endpoints")
            << true << "192.168.1.5" << 5000 << "203.0.113.7" << 27015 << "192.168.1.5"
            << "203.0.113.7" << true;
        QTest::newRow("TCP scope id not compared")
            << true << "fe80::5" << 5000 << "fe80::7" << 27015 << "fe80::5%2"
            << "fe80::7%2" << true;
        QTest::newRow("TCP other remote port")
            << true << "192.168.1.5" << 5000 << "203.0.113.7" << 443 << "192.168.1.5"
            << "203.0.113.7" << false;
        QTest::newRow("TCP other remote")
            << true << "192.168.1.5" << 5000 << "203.0.113.8" << 27015 << "192.168.1.5"
            << "203.0.113.7" << false;
        QTest::newRow("TCP listener") << true << "0.0.0.0" << 5000 << "0.0.0.0" << 0 << "192.168.1.5"
                                      << "203.0.113.7" << false;
        QTest::newRow("TCP row in the other family")
            << true << "::ffff:192.168.1.5" << 5000 << "::ffff:203.0.113.7" << 27015 << "192.168.1.5"
            << "203.0.113.7" << false;
    }

    void matching() {
        QFETCH(bool, isTcp);
        QFETCH(QString, rowLocal);
        QFETCH(int, rowLocalPort);
        QFETCH(QString, rowRemote);
        QFETCH(int, rowRemotePort);
        QFETCH(QString, local);
        QFETCH(QString, remote);
        QFETCH(bool, found);
        tables->add(isTcp ? Transport::tcp : Transport::udp,
                    proxy_conn_owner_cache_row(
                        rowLocal.toLatin1().constData(), static_cast<std::uint16_t>(rowLocalPort),
                        rowRemote.toLatin1().constData(), static_cast<std::uint16_t>(rowRemotePort)),
                    game);
        const auto flow =
            conn(isTcp ? 6 : 17, local.toLatin1().constData(), 5000, remote.toLatin1().constData(), 27015);
        const auto owner = cache->query(flow);
        QCOMPARE(owner != nullptr, found);
        if (found) {
            QCOMPARE(owner->process_id, game);
        }
    }

    void theFirstMatchingRowWins() {
        tables->add(Transport::udp, proxy_conn_owner_cache_row("10.0.0.9", 5000), launcher);
        tables->add(Transport::udp, proxy_conn_owner_cache_row("0.0.0.0", 5000), game);
        tables->add(Transport::udp, proxy_conn_owner_cache_row("10.0.0.2", 5000), launcher);
        QCOMPARE(cache->query(udp_flow("10.0.0.2", 5000, "203.0.113.7", 27015))->process_id, game);
    }

    void theProgramsOwnConnectionsHaveNoName() {
        const auto own = platform::current_process_id();
        QCOMPARE(cache->own_process_id(), own);
        tables->set_module(own, {"quorvel", {}});
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 50000, "203.0.113.7", 443), own);
        const auto owner = cache->find(tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443));
        QCOMPARE(owner->process_id, own);
        QVERIFY(owner->image_name.empty());
        QCOMPARE(tables->module_queries(), 0);
        QCOMPARE(cache->history_size(), std::size_t{0});
    }

    // Every user's packets cross the packet filter, and a program the superuser runs sees every
    // process's sockets: another user's socket is nobody the capture knows, whatever its program
    // is called.
    void anotherUsersSocketHasNoOwner() {
        tables->set_module(game, {"game.exe", {}});
        SocketRow row = proxy_conn_owner_cache_row("10.0.0.2", 50000, "203.0.113.7", 443);
        row.user = platform::acting_user_id() + 1;
        tables->add(Transport::tcp, row, game);
        const auto owner = cache->find(tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443));
        QVERIFY(owner != nullptr);
        QCOMPARE(owner->process_id, std::uint32_t{0});
        QVERIFY(owner->image_name.empty());
        QCOMPARE(tables->module_queries(), 0);

        row.user = platform::acting_user_id();
        row.local_port = 50001;
        tables->add(Transport::tcp, row, game);
        QCOMPARE(cache->find(tcp_flow("10.0.0.2", 50001, "203.0.113.7", 443))->image_name, u"game.exe");
    }

    void aRefusedModuleQueryUsesTheNameFromHistory_data() {
        QTest::addColumn<int>("refusal");
        QTest::newRow("EACCES") << static_cast<int>(std::errc::permission_denied);
        QTest::newRow("EPERM") << static_cast<int>(std::errc::operation_not_permitted);
    }

    void aRefusedModuleQueryUsesTheNameFromHistory() {
        QFETCH(int, refusal);
        const auto refused = std::make_error_code(static_cast<std::errc>(refusal));
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 50000, "203.0.113.7", 443), game);
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 50001, "203.0.113.7", 443),
                    launcher);
        QCOMPARE(cache->find(tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443))->image_name,
                 std::u16string(u"game.exe"));

        tables->set_module(game, {{}, refused});
        tables->set_module(launcher, {{}, refused});
        now += 1s;
        QCOMPARE(cache->find(tcp_flow("10.0.0.2", 50000, "203.0.113.7", 443))->image_name,
                 std::u16string(u"game.exe"));
        const std::vector<std::string> expected{
            "[Proxy] Access to process 10000001 is denied, used module name "
            "from history: Game.EXE"};
        QCOMPARE(log->texts(LogLevel::debug), expected);
        // Without history the application core is asked, which knows no such process.
        const auto unnamed = cache->find(tcp_flow("10.0.0.2", 50001, "203.0.113.7", 443));
        QCOMPARE(unnamed->process_id, launcher);
        QVERIFY(unnamed->image_name.empty());
        QCOMPARE(log->texts(LogLevel::debug), expected);
    }

    void withoutAModuleTheApplicationCoreNamesTheProcess() {
        const testing_support::SleepingChild child;
        QVERIFY(child.started());
        tables->add(Transport::udp, proxy_conn_owner_cache_row("0.0.0.0", 5000), child.id());
        const auto owner = cache->query(udp_flow("10.0.0.2", 5000, "203.0.113.7", 27015));
        QCOMPARE(owner->image_name, std::u16string(u"sleep"));
        QCOMPARE(cache->module_name_of_process(child.id()), std::u16string(u"sleep"));
    }

    void failures_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("readError");
        QTest::addColumn<QString>("logged");
        QTest::newRow("protocol 47") << 47 << 0 << "[Proxy] Undefined transport layer protocol";
        QTest::newRow("ICMP") << 1 << 0 << "[Proxy] Undefined transport layer protocol";
        QTest::newRow("table refused")
            << 6 << EACCES << "[Proxy] Cannot get system TCP/UDP-table: returned 13";
        QTest::newRow("UDP table failed")
            << 17 << EIO << "[Proxy] Cannot get system TCP/UDP-table: returned 5";
    }

    void failures() {
        QFETCH(int, protocol);
        QFETCH(int, readError);
        QFETCH(QString, logged);
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 5000, "203.0.113.7", 27015), game);
        tables->add(Transport::udp, proxy_conn_owner_cache_row("0.0.0.0", 5000), game);
        if (readError != 0) {
            tables->fail_reads(std::error_code(readError, std::system_category()));
        }
        const auto flow = conn(static_cast<std::uint8_t>(protocol), "10.0.0.2", 5000, "203.0.113.7", 27015);
        QVERIFY(!cache->find(flow));
        QVERIFY(!cache->find(flow));
        const std::vector<std::string> expected(2, logged.toStdString());
        QCOMPARE(log->texts(LogLevel::error), expected);
        QCOMPARE(tables->reads(), readError != 0 ? 2 : 0);
    }

    void theSweepKeepsFreshEntriesAndDropsStaleOnes() {
        make_cache({.entries = 3, .sweep_interval = 1s});
        const auto a = tcp_flow("10.0.0.2", 5001, "203.0.113.7", 443);
        const auto b = udp_flow("10.0.0.2", 5002, "203.0.113.7", 27015);
        const auto c = tcp_flow("10.0.0.2", 5003, "203.0.113.7", 443);
        const auto d = tcp_flow("10.0.0.2", 5004, "203.0.113.7", 443);
        const auto e = tcp_flow("10.0.0.2", 5005, "203.0.113.7", 443);
        const auto f = tcp_flow("10.0.0.2", 5006, "203.0.113.7", 443);
        const auto none = tcp_flow("10.0.0.2", 5999, "203.0.113.7", 443);
        tables->add(Transport::tcp, proxy_conn_owner_cache_row("10.0.0.2", 5001, "203.0.113.7", 443), game);
        tables->add(Transport::udp, proxy_conn_owner_cache_row("0.0.0.0", 5002), launcher);
        for (const auto* flow : {&c, &d, &e, &f}) {
            tables->add(Transport::tcp,
                        proxy_conn_owner_cache_row("10.0.0.2", flow->local_port, "203.0.113.7", 443),
                        launcher);
        }
        const auto owner_of_b = cache->find(b);
        QVERIFY(cache->find(a));
        QVERIFY(!cache->find(none));
        QCOMPARE(cache->size(), std::size_t{3});
        QCOMPARE(cache->history_size(), std::size_t{2});

        // Two seconds on: the TCP entry is stale, the UDP one fresh, the empty answer never was.
        now += 2s;
        tables->end_process(game);
        QVERIFY(cache->find(c));
        QCOMPARE(cache->size(), std::size_t{2});
        QCOMPARE(cache->history_size(), std::size_t{1});
        QCOMPARE(cache->find(b), owner_of_b);

        // Past the bound again within the second: no sweep yet.
        QVERIFY(cache->find(d));
        QVERIFY(cache->find(e));
        QCOMPARE(cache->size(), std::size_t{4});
        // A second later every TCP entry and the UDP one have gone stale; only the new one stays.
        now += 1s;
        QVERIFY(cache->find(f));
        QCOMPARE(cache->size(), std::size_t{1});
    }
};

QTEST_GUILESS_MAIN(ProxyConnOwnerCacheTest)
#include "tst_proxy_conn_owner_cache.moc"
