/*
 * Checks the sample store: which samples it accepts, what each call returns and announces, and in
 * which order it hands samples out. A table of call sequences covers the ignore interval, the
 * half-second buckets and the one-hour ring; further tests cover visiting, replacing, queued
 * receivers and several threads at once. Signals are sent from inside the storing call, so a
 * directly connected receiver may take notes but must not call the store, which the last test
 * proves in a child process. Times are mostly given as ticks after one fixed base.
 */
#include "client/ping/rtt_samples_generator.h"
#include "tests/client/app/missing_capability.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using quorvel::RTT_Sample;
using quorvel::RTT_Samples;
using quorvel::RTT_SamplesGenerator;
using time_point = RTT_Sample::time_point;
using ticks = RTT_Sample::ticks;

namespace {

// 2023-11-14 22:13:20 UTC, the start of a half-second bucket.
constexpr time_point base{ticks(17'000'000'000'000'000)};
// One tick is 100 ns, so a second is ten million of them and a half-second bucket is 5'000'000.
constexpr std::int64_t second = 10'000'000;
constexpr std::int64_t millisecond = second / 1000;

// A call of the table: `addSample` at base + `at` ticks, or `clear`.
struct Step {
    // May be lower than in the step before, which is how the table tests late samples.
    std::int64_t at = 0;
    // Zero is a legal value here, but with aggregation it opens no bucket.
    std::uint16_t value = 0;
    // When true, the other two fields are not read.
    bool clear = false;
};

// Shadows nothing in the store: it only builds a table entry, and the call is made later, when the
// row runs.
Step add(std::int64_t at, std::uint16_t value) {
    return {at, value, false};
}

// Has a place in the table like any other step, so it also needs an entry in the row's results.
Step clear() {
    return {0, 0, true};
}

// Writes the time relative to base, which keeps expected strings short and lets failures be
// compared with the table by eye.
QString describe(time_point time, int value) {
    return QStringLiteral("%1: %2").arg((time - base).count()).arg(value);
}

// Keeps the order of the samples, so comparing two lists also checks the order in which the store
// returned them.
QStringList describe(const std::vector<RTT_Sample>& samples) {
    QStringList lines;
    for (const RTT_Sample& sample : samples) {
        lines << describe(sample.time, sample.value);
    }
    return lines;
}

} // namespace

// Lets steps pass through the test table, whose columns are stored as meta-type values.
Q_DECLARE_METATYPE(Step)

class RttSamplesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the two settings, the calls, and three things to compare. The results have
    // one entry per step: the value that this call put into the store, or 0 if it stored nothing.
    // With aggregation that is the maximum of the bucket just closed, not the value passed in.
    void addSample_data() {
        QTest::addColumn<int>("ignoreSeconds");
        QTest::addColumn<bool>("aggregate");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("results");
        // "<ticks after base>: <value>[ overwrite]" per `sampleAdded`, "cleared" per `samplesCleared`.
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QStringList>("content");

        // The first call, at 0, sets the limit to 2 s and is itself dropped. One tick before the
        // limit is still too early, the limit itself is accepted, and a later call with an earlier
        // time is dropped again.
        QTest::newRow("ignore interval drops the first sample too, accepts exactly its end")
            << 2 << false << QList{add(0, 10), add(2 * second - 1, 20), add(2 * second, 30), add(second, 40)}
            << QList<int>{0, 0, 30, 0} << QStringList{"20000000: 30"} << QStringList{"20000000: 30"};
        // With an interval of 0 the limit is the first call's own time, here 1 s, so the sample at
        // 0 comes before it and is refused.
        QTest::newRow("without ignore interval the first is kept and earlier times are dropped")
            << 0 << false << QList{add(second, 5), add(0, 6), add(2 * second, 7)} << QList<int>{5, 0, 7}
            << QStringList{"10000000: 5", "20000000: 7"} << QStringList{"10000000: 5", "20000000: 7"};
        // The values 10, 30 and 20 share the bucket at 0. The call at 600 ms belongs to the next
        // bucket, so it stores 30 and returns it; the one at 1100 ms stores 60 at 500 ms. The
        // final 5 stays in its open bucket and is neither announced nor visible.
        QTest::newRow("a bucket keeps its maximum at its start, stored when a later bucket arrives")
            << 0 << true
            << QList{add(100 * millisecond, 10), add(200 * millisecond, 30), add(400 * millisecond, 20),
                     add(600 * millisecond, 50), add(900 * millisecond, 60), add(1100 * millisecond, 5)}
            << QList<int>{0, 0, 0, 30, 0, 60} << QStringList{"0: 30", "5000000: 60"}
            << QStringList{"0: 30", "5000000: 60"};
        // The call at 600 ms finds no open bucket, so it returns 0 although it opens one at 500
        // ms. Only the call at 1100 ms stores the 15.
        QTest::newRow("zeros open no bucket, the next value opens one")
            << 0 << true
            << QList{add(0, 0), add(100 * millisecond, 0), add(600 * millisecond, 15),
                     add(1100 * millisecond, 7)}
            << QList<int>{0, 0, 0, 15} << QStringList{"5000000: 15"} << QStringList{"5000000: 15"};
        // A bucket is closed by any call from a different one, not only a later one. The call at
        // 1200 ms falls in the bucket at 1 s, closes the one at 1.5 s and returns its 20.
        QTest::newRow("an earlier bucket closes the open one too")
            << 0 << true << QList{add(second, 10), add(1600 * millisecond, 20), add(1200 * millisecond, 30)}
            << QList<int>{0, 10, 20} << QStringList{"10000000: 10", "15000000: 20"}
            << QStringList{"10000000: 10", "15000000: 20"};
        // 3600 s are 36'000'000'000 ticks. At exactly that age the oldest sample's slot is reused,
        // so the count stays at two.
        QTest::newRow("exactly an hour after the oldest overwrites it")
            << 0 << false << QList{add(0, 1), add(second, 2), add(3600 * second, 3)} << QList<int>{1, 2, 3}
            << QStringList{"0: 1", "10000000: 2", "36000000000: 3 overwrite"}
            << QStringList{"10000000: 2", "36000000000: 3"};
        // One tick below the limit nothing is old enough to replace, so the store grows to three.
        QTest::newRow("a tick less than an hour grows")
            << 0 << false << QList{add(0, 1), add(second, 2), add(3600 * second - 1, 3)}
            << QList<int>{1, 2, 3} << QStringList{"0: 1", "10000000: 2", "35999999999: 3"}
            << QStringList{"0: 1", "10000000: 2", "35999999999: 3"};
        // The sample at 3600 s replaces the one in the first slot. At 3601 s the oldest is from
        // 1000 s and too young to replace, so the store must grow in the middle, between the
        // newest and the oldest, and not at its back. At 4600 s the sample from 1000 s is an hour
        // old and is overwritten.
        QTest::newRow("growth after a wrap keeps the order")
            << 0 << false
            << QList{add(0, 1),
                     add(1000 * second, 2),
                     add(2000 * second, 3),
                     add(3600 * second, 4),
                     add(3601 * second, 5),
                     add(4600 * second, 6)}
            << QList<int>{1, 2, 3, 4, 5, 6} << QStringList{"0: 1",           "10000000000: 2",
                                                           "20000000000: 3", "36000000000: 4 overwrite",
                                                           "36010000000: 5", "46000000000: 6 overwrite"}
            << QStringList{"20000000000: 3", "36000000000: 4", "36010000000: 5", "46000000000: 6"};
        // The last call stores the bucket that began at 500 ms. Measured from that start the
        // oldest sample would be 3599.5 s old and the store would grow; measured from the call's
        // 3600 s it is a full hour old and is replaced.
        QTest::newRow("the hour counts from the call's time, not the bucket's start")
            << 0 << true << QList{add(0, 10), add(500 * millisecond, 20), add(3600 * second, 30)}
            << QList<int>{0, 10, 20} << QStringList{"0: 10", "5000000: 20 overwrite"}
            << QStringList{"5000000: 20"};
        // Clearing also forgets the ignore limit of 2 s and the open bucket with its 30. Otherwise
        // the call at 100 ms would be refused, or would close that bucket and return 30 instead of
        // 0.
        QTest::newRow("after clear the next sample is accepted at once")
            << 2 << true
            << QList{add(0, 10),
                     add(2 * second, 20),
                     add(3 * second, 30),
                     clear(),
                     add(100 * millisecond, 40),
                     add(200 * millisecond, 50),
                     add(600 * millisecond, 60)}
            << QList<int>{0, 0, 20, 0, 0, 0, 50} << QStringList{"20000000: 20", "cleared", "0: 50"}
            << QStringList{"0: 50"};
    }

    void addSample() {
        QFETCH(int, ignoreSeconds);
        QFETCH(bool, aggregate);
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, results);
        QFETCH(QStringList, announced);
        QFETCH(QStringList, content);

        // A new generator per row, because the ignore limit and the open bucket carry over from
        // call to call.
        RTT_SamplesGenerator generator(nullptr, ignoreSeconds, aggregate);
        QStringList emitted;
        // Sender and receiver live on the same thread, so the slot runs inside addSample, and
        // clearing mixes into the same list in its true order. The slot must only note the
        // arguments, since the store's lock is held at that moment.
        connect(&generator, &RTT_SamplesGenerator::sampleAdded, this,
                [&emitted](time_point time, int value, bool is_overwrite) {
                    emitted << describe(time, value) + (is_overwrite ? " overwrite" : "");
                });
        connect(&generator, &RTT_SamplesGenerator::samplesCleared, this,
                [&emitted] { emitted << "cleared"; });
        QList<int> returned;
        for (const Step& step : steps) {
            if (step.clear) {
                generator.samples().clear();
                // Clearing returns nothing; the 0 keeps the results aligned with the steps.
                returned << 0;
                continue;
            }
            std::optional<time_point> at = base + ticks(step.at);
            returned << generator.samples().addSample(step.value, at);
            // A time that was passed in must come back unchanged, even where the store keeps the
            // sample under its bucket's start.
            QCOMPARE(at, std::optional(base + ticks(step.at)));
        }
        QCOMPARE(returned, results);
        QCOMPARE(emitted, announced);
        // Read only after the last step, so this shows the final content, while the announcements
        // show how it came about.
        QCOMPARE(describe(generator.samples().snapshot()), content);
    }

    void emptyTimeIsTheCurrentTime() {
        // Without arguments the store neither ignores an opening interval nor aggregates, so a
        // single call is enough to store a sample.
        RTT_Samples store;
        const auto before = std::chrono::system_clock::now();
        // Left empty on purpose: the store puts in the current time and reports it back through
        // this variable.
        std::optional<time_point> at;
        QCOMPARE(store.addSample(12, at), std::uint16_t{12});
        const auto after = std::chrono::system_clock::now();
        QVERIFY(at.has_value());
        // The system clock may be finer than 100 ns. The lower bound is cut to ticks in the same
        // way as the stored time; otherwise a sample taken within the same tick could seem to lie
        // before the call.
        QVERIFY(*at >= std::chrono::time_point_cast<ticks>(before) && *at <= after);
        QCOMPARE(store.snapshot(), (std::vector{RTT_Sample{*at, 12}}));
    }

    // Checks both visiting directions against the snapshot. A visitor returns true to go on and
    // false to stop.
    void visitors() {
        RTT_Samples store;
        int calls = 0;
        store.forEachNewestFirst([&calls](const RTT_Sample&) { return ++calls, true; });
        store.forEachOldestFirst([&calls](const RTT_Sample&) { return ++calls, true; });
        QCOMPARE(calls, 0);
        QVERIFY(store.snapshot().empty());

        // A wrapped ring that grew again, its newest sample in the middle of the storage: 5, 6, 2, 3, 4.
        for (const auto& [at, value] :
             {std::pair{0, 1}, {1000, 2}, {2000, 3}, {3000, 4}, {3600, 5}, {3700, 6}}) {
            // The sample at 3600 s replaces the first one, and the one at 3700 s makes the ring
            // grow, because the oldest, from 1000 s, is only 2700 s old by then. Reading the
            // storage from front to back would therefore give the wrong order.
            std::optional<time_point> time = base + ticks(at * second);
            store.addSample(std::uint16_t(value), time);
        }
        const std::vector<RTT_Sample> oldest_first = store.snapshot();
        QCOMPARE(describe(oldest_first), (QStringList{"10000000000: 2", "20000000000: 3", "30000000000: 4",
                                                      "36000000000: 5", "37000000000: 6"}));
        std::vector<RTT_Sample> visited;
        store.forEachOldestFirst(
            [&visited](const RTT_Sample& sample) { return visited.push_back(sample), true; });
        QCOMPARE(visited, oldest_first);
        visited.clear();
        store.forEachNewestFirst(
            [&visited](const RTT_Sample& sample) { return visited.push_back(sample), true; });
        // The same samples backwards, so both directions must cross the end of the storage at the
        // right place.
        QCOMPARE(visited, std::vector(oldest_first.rbegin(), oldest_first.rend()));

        // A visitor that returns false at once must see exactly one sample: the newest in this
        // direction, the oldest in the other.
        visited.clear();
        store.forEachNewestFirst(
            [&visited](const RTT_Sample& sample) { return visited.push_back(sample), false; });
        QCOMPARE(visited, std::vector{oldest_first.back()});
        visited.clear();
        store.forEachOldestFirst(
            [&visited](const RTT_Sample& sample) { return visited.push_back(sample), false; });
        QCOMPARE(visited, std::vector{oldest_first.front()});
    }

    void replaceSamples() {
        RTT_Samples store(nullptr, 0, false);
        // The third sample is an hour after the first and overwrites it, which leaves the write
        // position past the start of the ring before the replacement.
        for (const int at : {0, 1000, 3600}) {
            std::optional<time_point> time = base + ticks(at * second);
            store.addSample(1, time);
        }
        int announcements = 0;
        // Connected only after the samples above were stored, so the count covers the replacement
        // alone, which must be silent.
        connect(&store, &RTT_Samples::sampleAdded, this, [&announcements] { ++announcements; });
        const std::vector replacement{RTT_Sample{base + ticks(10 * second), 7},
                                      RTT_Sample{base + ticks(11 * second), 8}};
        store.replaceSamples(replacement);
        QCOMPARE(store.snapshot(), replacement);
        QCOMPARE(announcements, 0);

        // The write position is back at 0, and the ignore state is kept: the first call's time
        // (base) still bounds what is accepted.
        std::optional<time_point> later = base + ticks(12 * second);
        // If the old write position had survived, this sample would land between 7 and 8 and the
        // final order would be wrong.
        QCOMPARE(store.addSample(9, later), std::uint16_t{9});
        // One tick before the first call's time. It is refused even though the samples from that
        // time are no longer in the store.
        std::optional<time_point> earlier = base - ticks(1);
        QCOMPARE(store.addSample(9, earlier), std::uint16_t{0});
        QCOMPARE(describe(store.snapshot()), (QStringList{"100000000: 7", "110000000: 8", "120000000: 9"}));
    }

    // Receivers that read the store connect queued: they run after the lock is released and get
    // the time copied through the meta-type system.
    void queuedReceiverReadsTheStore() {
        RTT_SamplesGenerator generator;
        std::vector<std::pair<time_point, std::size_t>> seen;
        connect(
            &generator, &RTT_SamplesGenerator::sampleAdded, this,
            [&](time_point time, int, bool) {
                // Taking a snapshot here is allowed because the call that stored the sample has
                // already returned.
                seen.emplace_back(time, generator.samples().snapshot().size());
            },
            Qt::QueuedConnection);
        std::optional<time_point> at = base;
        generator.samples().addSample(3, at);
        // Nothing may have arrived yet, since a queued slot waits for the event loop, which the
        // next line runs.
        QVERIFY(seen.empty());
        QTRY_COMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen.front(), std::pair(base, std::size_t{1}));
    }

    // Two writers and two readers on one store. The writers take their times from one counter,
    // so each writer's own samples must keep their order in every read, while the ring grows,
    // wraps and grows again after a wrap. Bounded by counts of calls, not by time: the readers
    // read a set number of times, paced by the writers' progress.
    void concurrentWritersAndReaders() {
        // Both counts set bounds used below: 40'000 writes in all, and 2'000 rounds of reading for
        // each reader.
        constexpr int writes_per_writer = 20'000;
        constexpr int reads_per_reader = 2'000;
        // Steps of a minute for 500 calls, then of 10 s for 500: the ring swings between about 60
        // and 360 samples, so it keeps both overwriting and growing at its write position.
        const auto time_of = [](std::int64_t call) {
            // A period covers 1000 calls and 35'000 s. Call 499 is at 29'940 s, call 500 at 30'000
            // s, call 999 at 34'990 s and call 1000 at 35'000 s, so a higher call number always
            // means a later time.
            const std::int64_t period = call / 1000;
            const std::int64_t step = call % 1000;
            const std::int64_t offset = step < 500 ? step * 60 : 30'000 + (step - 500) * 10;
            return base + ticks((period * 35'000 + offset) * second);
        };

        // A first sample older than every writer's, so that the ignore-until time (the first call's)
        // does not depend on which writer comes first.
        RTT_Samples store;
        // If a writer with call 1 came first without this sample, call 0 would lie before the
        // limit and be dropped, and the totals below would be short. Its value 1 is odd, so it
        // counts as writer 0's and, being older, fits that order.
        std::optional<time_point> first = base - ticks(second);
        store.addSample(1, first);
        std::atomic<int> announced{0};
        std::atomic<int> overwrites{0};
        // Direct, because the test thread waits in join and runs no event loop. The slot therefore
        // runs on the writers' threads, which is why the counters are atomic.
        connect(
            &store, &RTT_Samples::sampleAdded, this,
            [&](time_point, int, bool is_overwrite) {
                announced.fetch_add(1, std::memory_order_relaxed);
                if (is_overwrite) {
                    overwrites.fetch_add(1, std::memory_order_relaxed);
                }
            },
            Qt::DirectConnection);

        // Gives each call a number of its own. A writer may be overtaken between taking a number
        // and storing, so samples of different writers can be stored out of order; only the order
        // within one writer is certain.
        std::atomic<std::int64_t> next_call{0};
        std::atomic<int> stored{0};
        std::mutex failure_lock;
        QString failure;
        // A failed check macro on another thread would only leave that thread's function. The
        // threads instead record the first failure here, and the test reports it after joining
        // them.
        const auto fail = [&](const QString& what) {
            const std::lock_guard guard(failure_lock);
            if (failure.isEmpty()) {
                failure = what;
            }
        };
        // Odd values are writer 0's, even ones writer 1's; times within a writer only rise.
        const auto check_order = [&](const std::vector<RTT_Sample>& samples, const char* read) {
            // One last time for each writer, empty until its first sample is met, so the two
            // sequences are checked separately in one pass.
            std::optional<time_point> last[2];
            for (const RTT_Sample& sample : samples) {
                std::optional<time_point>& previous = last[sample.value % 2];
                if (previous && sample.time <= *previous) {
                    fail(QStringLiteral("%1 out of order at %2").arg(read).arg((sample.time - base).count()));
                    return;
                }
                previous = sample.time;
            }
        };

        // Must equal the number of threads started below, two writers and two readers; with a
        // higher count they would all wait forever.
        std::latch start(4);
        std::vector<std::thread> threads;
        for (int writer = 0; writer < 2; ++writer) {
            threads.emplace_back([&, writer] {
                start.arrive_and_wait();
                for (int i = 0; i < writes_per_writer; ++i) {
                    const std::int64_t call = next_call.fetch_add(1);
                    std::optional<time_point> at = time_of(call);
                    // For call 0 writer 0 stores 3 and writer 1 stores 2, and the largest value is
                    // 2001. The value is never 0, so a returned 0 can only mean that the sample
                    // was not stored.
                    const auto value = std::uint16_t(2 * (1 + call % 1000) - writer + 1);
                    if (store.addSample(value, at) == value) {
                        stored.fetch_add(1, std::memory_order_relaxed);
                    }
                }
            });
        }
        for (int reader = 0; reader < 2; ++reader) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                std::vector<RTT_Sample> visited;
                for (int i = 0; i < reads_per_reader; ++i) {
                    // Spread over the writers' run; reading flat out would starve them, since the
                    // lock lets readers overtake a waiting writer.
                    while (next_call.load() < std::int64_t(i) * 2 * writes_per_writer / reads_per_reader) {
                        std::this_thread::yield();
                    }
                    check_order(store.snapshot(), "snapshot");
                    visited.clear();
                    store.forEachOldestFirst(
                        [&](const RTT_Sample& sample) { return visited.push_back(sample), true; });
                    check_order(visited, "oldest first");
                    visited.clear();
                    store.forEachNewestFirst(
                        [&](const RTT_Sample& sample) { return visited.push_back(sample), true; });
                    // Turned round so that the same rising-time check serves for this direction
                    // too.
                    std::reverse(visited.begin(), visited.end());
                    check_order(visited, "newest first");
                }
            });
        }
        // After this no other thread touches the failure text or the counters, so they can be read
        // below without the lock.
        for (std::thread& thread : threads) {
            thread.join();
        }

        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const std::vector<RTT_Sample> samples = store.snapshot();
        check_order(samples, "final snapshot");
        // Asked again because the check just above may have recorded a failure of its own.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(stored.load(), 2 * writes_per_writer);
        QCOMPARE(announced.load(), 2 * writes_per_writer);
        QVERIFY(overwrites.load() > 0);
        // An overwrite leaves the size alone and any other write adds one sample, so size plus
        // overwrites gives all writes. The extra one is the first sample, stored before the signal
        // was connected.
        QCOMPARE(samples.size() + std::size_t(overwrites.load()), std::size_t(2 * writes_per_writer + 1));
    }

    // In debug builds a receiver connected directly that calls back into the store stops the
    // program with a message instead of deadlocking: the test runs that in a child process.
    void reentrantCallStops() {
        // The child takes this branch. If the store fails to stop it, it returns normally, and the
        // parent then sees an ordinary exit instead of a crash.
        if (qEnvironmentVariableIsSet("QUORVEL_REENTRANT_CHILD")) {
            RTT_SamplesGenerator generator;
            // Connected on the same thread, so the snapshot is requested while addSample still
            // holds the lock.
            connect(&generator, &RTT_SamplesGenerator::sampleAdded, this,
                    [&generator] { (void)generator.samples().snapshot(); });
            std::optional<time_point> at;
            generator.samples().addSample(1, at);
            return;
        }
#ifdef NDEBUG
        QSKIP_IN_THIS_BUILD("the check is compiled into debug builds only");
#else
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVEL_REENTRANT_CHILD", "1");
        child.setProcessEnvironment(environment);
        // The message may go to the error output, so both outputs are joined before they are
        // searched.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Names this one test function, so the child does not run the rest of the tests, including
        // the long one with threads.
        child.start(QCoreApplication::applicationFilePath(), {"reentrantCallStops"});
        QVERIFY(child.waitForFinished(120'000));
        // A crash alone could have another cause, so the message is checked as well.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(child.readAll().contains("whose lock this thread already holds"), "no message");
#endif
    }
};

// Nothing here draws, so an application without a GUI is enough; it still provides the event loop
// for the queued slot and the path used to start the child.
QTEST_GUILESS_MAIN(RttSamplesTest)
#include "tst_rtt_samples.moc"
