// A connection's meters and RTT figures written by one thread, as the local relay server's I/O
// thread does, while another reads them, as the views do. Meant for ThreadSanitizer; the
// figures a reader sees must also hold together.
#include "client/apps/connection.h"
#include "connection_support.h"

#include <QtTest>

#include <atomic>
#include <cstdint>
#include <thread>

class ConnectionThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void readersSeeWholeFiguresWhileTheWriterRuns() {
        const auto record = apps_test::connection();
        constexpr int writes = 200'000;
        constexpr std::int32_t payload = 1000;
        std::atomic<bool> done{false};

        std::thread writer([&] {
            for (int i = 0; i < writes; ++i) {
                record->upstream_meter.add(payload);
                record->downstream_meter.add(payload / 2);
                record->upstream_bytes += payload;
                if (i % 16 == 0) {
                    record->add_rtt_sample(30 + (i / 16) % 40);
                }
            }
            done = true;
        });

        int reads = 0;
        bool consistent = true;
        do {
            const auto stats = record->ping_stats();
            if (stats.last) {
                consistent = consistent && stats.min >= 30 && stats.max <= 69 && stats.min <= stats.average &&
                             stats.average <= stats.max && *stats.last >= 30 && *stats.last <= 69;
            }
            std::int32_t min = 0;
            std::int32_t max = 0;
            std::int32_t average = 0;
            if (record->rtt_stats(min, max, average)) {
                consistent = consistent && min <= average && average <= max;
            }
            (void)record->last_rtt();
            // Every add is one payload, so whole slots sum to whole payloads: a slot read half
            // before and half after a change would break that.
            const std::uint32_t rate = record->upstream_meter.bytes_per_second();
            consistent = consistent && rate % (payload / 5) == 0;
            (void)record->upstream_bytes.load();
            (void)record->downstream_meter.bytes_per_second();
            ++reads;
        } while (!done.load());
        writer.join();

        QVERIFY(consistent);
        QVERIFY(reads > 0);
        const auto stats = record->ping_stats();
        QCOMPARE(stats.min, 30);
        QCOMPARE(stats.max, 69);
    }
};

QTEST_GUILESS_MAIN(ConnectionThreadsTest)
#include "tst_connection_threads.moc"
