#include "storage_test_support.h"

#include <QtTest>

#include <array>
#include <thread>

using quorvel::Setting;
using storage_test::OpenStore;

namespace {

constexpr int thread_count = 8;
constexpr int rounds = 500;

// A text long enough to be torn if two writes could interleave: one unit, repeated.
QString shared_text(int thread, int round) {
    return QStringLiteral("t%1r%2;").arg(thread).arg(round).repeated(24);
}

bool is_whole(const QString& text) {
    const qsizetype unit = text.indexOf(u';') + 1;
    return unit > 0 && text.size() % unit == 0 && text == text.left(unit).repeated(text.size() / unit);
}

// Problems seen by the worker threads; Qt Test may only be called from the test's own thread.
class Findings {
public:
    void add(QString finding) {
        std::lock_guard guard(lock);
        if (list.size() < 20) {
            list.append(std::move(finding));
        }
    }
    QStringList take() {
        std::lock_guard guard(lock);
        return std::exchange(list, {});
    }

private:
    std::mutex lock;
    QStringList list;
};

} // namespace

class DiskStorageThreadsTest : public QObject {
    Q_OBJECT

private slots:
    // Each thread owns one counter and watches its neighbour's, and all of them write, read and
    // erase one shared text. Dropping the owner's cache now and then makes reads miss the cache
    // while other threads write, which is where a stale value could get cached.
    void eightThreadsReadAndWriteAtOnce() {
        OpenStore store;
        quorvel::DiskStorage& s = *store.storage;
        const std::array<Setting*, thread_count> counters{
            &s.traffic_shaper.upstream_limit,  &s.traffic_shaper.downstream_limit,
            &s.traffic_shaper.ul_bandwidth,    &s.traffic_shaper.dl_bandwidth,
            &s.traffic_shaper.limits_tstamp,   &s.state.start_count,
            &s.state.general_onboarding_state, &s.general.new_feature_id,
        };
        Setting& shared = s.state.on_boarding;
        // Without a sync per write, far more calls overlap within the same time.
        storage_test::raw_query(s, "PRAGMA synchronous=OFF");
        Findings findings;

        auto work = [&](int me) {
            Setting& mine = *counters[std::size_t(me)];
            Setting& neighbour = *counters[std::size_t((me + 1) % thread_count)];
            int neighbour_seen = 0;
            for (int round = 1; round <= rounds; ++round) {
                try {
                    mine.set(round);
                    if (const int read = mine.get().toInt(); read != round) {
                        findings.add(
                            QStringLiteral("thread %1 wrote %2, read %3").arg(me).arg(round).arg(read));
                    }
                    if (round % 8 == 0) {
                        mine.set_cache_enabled(false);
                        mine.set_cache_enabled(true);
                    }
                    // The neighbour only counts up; a smaller value would be a stale one.
                    const int value = neighbour.get().toInt();
                    if (value < neighbour_seen) {
                        findings.add(QStringLiteral("thread %1 saw its neighbour go back from %2 to %3")
                                         .arg(me)
                                         .arg(neighbour_seen)
                                         .arg(value));
                    }
                    neighbour_seen = std::max(neighbour_seen, value);

                    shared.set(shared_text(me, round));
                    if (const QVariant text = shared.get(); text.isValid() && !is_whole(text.toString())) {
                        findings.add(QStringLiteral("torn shared text: ") + text.toString());
                    }
                    if (round % 16 == me % 16) {
                        shared.erase();
                    }
                } catch (const std::exception& e) {
                    findings.add(QStringLiteral("thread %1: %2").arg(me).arg(e.what()));
                }
            }
        };
        {
            std::vector<std::jthread> threads;
            for (int me = 0; me < thread_count; ++me) {
                threads.emplace_back(work, me);
            }
        }

        const QStringList problems = findings.take();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // No write was lost, and the cache agrees with the database everywhere.
        for (Setting* counter : counters) {
            QCOMPARE(counter->get().toInt(), rounds);
            counter->set_cache_enabled(false);
            QCOMPARE(counter->get().toInt(), rounds);
        }
        const QVariant cached = shared.get();
        shared.set_cache_enabled(false);
        QCOMPARE(cached.toString(), shared.get().toString());
        QVERIFY(is_whole(cached.toString()) || !cached.isValid());
    }
};

QTEST_GUILESS_MAIN(DiskStorageThreadsTest)
#include "tst_disk_storage_threads.moc"
