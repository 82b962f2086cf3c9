#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/apps/overwatch.h"
#include "overwatch_support.h"

#include <array>
#include <atomic>
#include <thread>
#include <vector>

using overwatch_test::ip;
using overwatch_test::udp;

class OverwatchThreadsTest : public QObject {
    Q_OBJECT

private slots:
    // The capture threads ask for every datagram while the game page pins and unpins.
    void dropDecisionsWhileRepinning() {
        auto app = overwatch_test::make_app(overwatch_test::three_servers);
        const std::array addresses{ip("10.1.2.3"), ip("10.2.2.3"), ip("10.3.2.3"), ip("2001:db8:1::7")};
        std::atomic<bool> stop{false};
        std::atomic<long> dropped{0};
        std::atomic<long> asked{0};
        std::vector<std::thread> readers;
        for (int r = 0; r < 4; ++r) {
            readers.emplace_back([&, r] {
                long seen = 0;
                std::size_t k = static_cast<std::size_t>(r);
                while (!stop.load() || seen < 1000) {
                    if (app->should_drop_connection(addresses[k % addresses.size()], udp)) {
                        dropped.fetch_add(1);
                    }
                    (void)app->use_specific_ds();
                    ++k;
                    ++seen;
                }
                asked.fetch_add(seen);
            });
        }
        for (int round = 0; round < 300; ++round) {
            QVERIFY(app->select_game_server(round % 3));
            if (round % 7 == 0) {
                app->clear_specific_ds();
            }
            (void)app->specific_ds_alias();
        }
        stop.store(true);
        for (auto& reader : readers) {
            reader.join();
        }
        QVERIFY(asked.load() >= 4000);
        QVERIFY(dropped.load() > 0);
        // The last pin holds once every writer is done.
        QCOMPARE(app->specific_ds_alias(), QString("use"));
        QVERIFY(app->should_drop_connection(ip("10.1.2.3"), udp));
        QVERIFY(!app->should_drop_connection(ip("10.3.2.3"), udp));
    }
};

QTEST_GUILESS_MAIN(OverwatchThreadsTest)
#include "tst_overwatch_threads.moc"
