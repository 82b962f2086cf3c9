#include "client/proxy/proxy_conn_owner_cache.h"
#include "platform/fakes/fake_connection_tables.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using boost::asio::ip::make_address;
using platform::FakeConnectionTables;
using platform::SocketRow;
using platform::Transport;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwnerCache;

// The flow-filter driver's worker threads share one cache: finds from several threads at once,
// with hits, fresh queries, refused module queries served from the history and sweeps all
// interleaved. Meant to run under ThreadSanitizer as well.
class ProxyConnOwnerConcurrentTest : public QObject {
    Q_OBJECT

private slots:
    void findConcurrentFromEightThreads() {
        constexpr int threads = 8;
        constexpr int flows = 64;
        constexpr int finds = 4000;
        constexpr std::uint32_t first_process = 10'000'000;
        const auto tables = std::make_shared<FakeConnectionTables>();
        std::vector<ProxyConn> connections;
        for (int i = 0; i < flows; ++i) {
            const auto port = static_cast<std::uint16_t>(40000 + i);
            const auto process = first_process + static_cast<std::uint32_t>(i % 8);
            const bool tcp = i % 2 == 0;
            SocketRow row;
            row.local_address = make_address("10.0.0.2");
            row.local_port = port;
            row.remote_address = make_address(tcp ? "203.0.113.7" : "0.0.0.0");
            row.remote_port = tcp ? 443 : 0;
            tables->add(tcp ? Transport::tcp : Transport::udp, row, process);
            tables->set_module(process, {"Game" + std::to_string(process % 8) + ".exe", {}});
            connections.push_back(ProxyConn::fromEndpoints(tcp ? 6 : 17, port, tcp ? 443 : 27015,
                                                           make_address("10.0.0.2"),
                                                           make_address("203.0.113.7")));
        }
        // Every reading of the clock moves it on, so entries go stale while the threads run.
        std::atomic<std::int64_t> ticks{0};
        ProxyConnOwnerCache cache(tables,
                                  [&ticks] {
                                      return std::chrono::steady_clock::time_point(
                                          std::chrono::microseconds(ticks.fetch_add(50)));
                                  },
                                  {.entries = 16, .sweep_interval = std::chrono::milliseconds(10)});

        std::atomic<int> wrong{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (int n = 0; n < finds; ++n) {
                    const int i = (n * 7 + t * 13) % flows;
                    const auto owner = cache.find(connections[static_cast<std::size_t>(i)]);
                    const auto process = first_process + static_cast<std::uint32_t>(i % 8);
                    const auto expected =
                        u"game" + std::u16string(1, static_cast<char16_t>(u'0' + i % 8)) + u".exe";
                    // A process that refused before its name reached the history has none.
                    if (!owner || owner->process_id != process ||
                        (!owner->image_name.empty() && owner->image_name != expected)) {
                        ++wrong;
                    }
                }
            });
        }
        // Meanwhile half the processes start refusing to tell their names.
        for (std::uint32_t process = first_process + 1; process < first_process + 8; process += 2) {
            tables->set_module(process, {{}, std::make_error_code(std::errc::permission_denied)});
        }
        for (auto& worker : workers) {
            worker.join();
        }
        QCOMPARE(wrong.load(), 0);
        QVERIFY(tables->reads() > flows);
        QVERIFY(cache.size() <= static_cast<std::size_t>(flows));
    }
};

QTEST_GUILESS_MAIN(ProxyConnOwnerConcurrentTest)
#include "tst_proxy_conn_owner_concurrent.moc"
