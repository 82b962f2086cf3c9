#include "client/ping/rtt_samples_aggregator.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using quorvel::RTT_Sample;
using quorvel::RTT_SamplesAggregator;
using quorvel::RTT_SamplesGenerator;
using time_point = RTT_Sample::time_point;
using ticks = RTT_Sample::ticks;

namespace {

constexpr time_point base{ticks(17'000'000'000'000'000)};
constexpr std::int64_t half_second = 5'000'000;

// The time of the n-th half-second bucket after base.
time_point at(int bucket) {
    return base + ticks(bucket * half_second);
}

void add(RTT_SamplesGenerator& source, int bucket, std::uint16_t value) {
    std::optional<time_point> time = at(bucket);
    source.samples().addSample(value, time);
}

// "<bucket>: <value>" per sample, oldest first.
QStringList content(const RTT_SamplesGenerator* series) {
    QStringList lines;
    for (const RTT_Sample& sample : series->samples().snapshot()) {
        lines << QStringLiteral("%1: %2").arg((sample.time - base).count() / half_second).arg(sample.value);
    }
    return lines;
}

} // namespace

class RttSamplesAggregatorTest : public QObject {
    Q_OBJECT

private slots:
    // The same merging whether the sources held the samples before the aggregator existed
    // (initial merge) or delivered them afterwards (live).
    void merging_data() {
        QTest::addColumn<bool>("live");
        QTest::newRow("initial merge") << false;
        QTest::newRow("live") << true;
    }

    void merging() {
        QFETCH(bool, live);
        RTT_SamplesGenerator first;
        RTT_SamplesGenerator second;
        std::unique_ptr<RTT_SamplesAggregator> aggregator;
        if (live) {
            aggregator = std::make_unique<RTT_SamplesAggregator>(std::vector{&first, &second}, 20);
        }
        // Interleaved time points, and a shared one where the smaller value wins.
        add(first, 0, 40);
        add(second, 0, 35);
        add(second, 1, 50);
        add(first, 2, 45);
        add(second, 3, 60);
        add(first, 4, 70);
        if (!live) {
            aggregator = std::make_unique<RTT_SamplesAggregator>(std::vector{&first, &second}, 20);
        }
        // The newest time point (4) stays open.
        QCOMPARE(content(aggregator->minSeries()), (QStringList{"0: 35", "1: 50", "2: 45", "3: 60"}));
        QCOMPARE(content(aggregator->smaSeries()), (QStringList{"0: 35", "1: 42", "2: 43", "3: 47"}));

        // A sample earlier than the open time point changes nothing; a later one closes it.
        add(second, 3, 1);
        add(second, 4, 65);
        add(first, 5, 80);
        QCOMPARE(content(aggregator->minSeries()),
                 (QStringList{"0: 35", "1: 50", "2: 45", "3: 60", "4: 65"}));
        QCOMPARE(content(aggregator->smaSeries()).last(), QStringLiteral("4: 51"));
    }

    void window_data() {
        QTest::addColumn<bool>("live");
        QTest::newRow("initial merge") << false;
        QTest::newRow("live") << true;
    }

    // 25 closed time points with minima 1 to 25 in a window of 20.
    void window() {
        QFETCH(bool, live);
        RTT_SamplesGenerator source;
        std::unique_ptr<RTT_SamplesAggregator> aggregator;
        if (live) {
            aggregator = std::make_unique<RTT_SamplesAggregator>(std::vector{&source}, 20);
        }
        for (int bucket = 1; bucket <= 26; ++bucket) {
            add(source, bucket, std::uint16_t(bucket));
        }
        if (!live) {
            aggregator = std::make_unique<RTT_SamplesAggregator>(std::vector{&source}, 20);
        }
        const QStringList averages = content(aggregator->smaSeries());
        QCOMPARE(averages.size(), 25);
        QCOMPARE(averages[0], QStringLiteral("1: 1"));
        QCOMPARE(averages[19], QStringLiteral("20: 10")); // (1 + ... + 20) / 20 = 10.5
        QCOMPARE(averages[20], QStringLiteral("21: 11")); // 1 has left the window
        QCOMPARE(averages[24], QStringLiteral("25: 15")); // (6 + ... + 25) / 20 = 15.5
    }

    void emptySources() {
        RTT_SamplesGenerator first;
        RTT_SamplesGenerator second;
        // A route whose socket has closed comes as null.
        RTT_SamplesAggregator aggregator({&first, nullptr, &second}, 20);
        QVERIFY(aggregator.minSeries()->samples().snapshot().empty());
        QVERIFY(aggregator.smaSeries()->samples().snapshot().empty());
        add(first, 7, 30);
        add(second, 7, 20);
        QVERIFY(aggregator.minSeries()->samples().snapshot().empty());
        add(first, 8, 10);
        QCOMPARE(content(aggregator.minSeries()), QStringList{"7: 20"});
        QCOMPARE(content(aggregator.smaSeries()), QStringList{"7: 20"});
    }

    // The initial merge hands its results over without signals; live points are announced, the
    // minimum before its average.
    void signalsOfTheOutputs() {
        RTT_SamplesGenerator source;
        add(source, 0, 10);
        add(source, 1, 20);
        add(source, 2, 30);
        RTT_SamplesAggregator aggregator({&source}, 20);
        QStringList announced;
        connect(
            aggregator.minSeries(), &RTT_SamplesGenerator::sampleAdded, this,
            [&announced](time_point time, int value) {
                announced << QStringLiteral("min %1: %2").arg((time - base).count() / half_second).arg(value);
            });
        connect(
            aggregator.smaSeries(), &RTT_SamplesGenerator::sampleAdded, this,
            [&announced](time_point time, int value) {
                announced << QStringLiteral("sma %1: %2").arg((time - base).count() / half_second).arg(value);
            });
        QCOMPARE(content(aggregator.minSeries()), (QStringList{"0: 10", "1: 20"}));
        add(source, 3, 40);
        QCOMPARE(announced, (QStringList{"min 2: 30", "sma 2: 20"}));
    }

    void addedSourceCountsOnlyLaterSamples() {
        RTT_SamplesGenerator first;
        RTT_SamplesGenerator added;
        add(first, 1, 40);
        add(added, 1, 1);
        RTT_SamplesAggregator aggregator({&first}, 20);
        aggregator.addSource(&added);
        add(first, 2, 50);
        QCOMPARE(content(aggregator.minSeries()), QStringList{"1: 40"});
        add(added, 2, 20);
        add(first, 3, 60);
        QCOMPARE(content(aggregator.minSeries()), (QStringList{"1: 40", "2: 20"}));
    }

    // The per-socket series as the application object makes them: bucket starts are the shared
    // time points, each bucket's maximum is the route's value there.
    void bucketedSources() {
        RTT_SamplesGenerator first(nullptr, 0, true);
        RTT_SamplesGenerator second(nullptr, 0, true);
        RTT_SamplesAggregator aggregator({&first, &second}, 20);
        const auto feed = [](RTT_SamplesGenerator& source, std::int64_t milliseconds, std::uint16_t value) {
            std::optional<time_point> time = base + ticks(milliseconds * 10'000);
            source.samples().addSample(value, time);
        };
        feed(first, 100, 30);
        feed(first, 300, 50);
        feed(second, 200, 40);
        feed(first, 600, 10);  // closes bucket 0 of the first: 50
        feed(second, 700, 20); // closes bucket 0 of the second: 40
        feed(first, 1100, 10); // closes bucket 1 of the first, and so time point 0
        QCOMPARE(content(aggregator.minSeries()), QStringList{"0: 40"});
    }
};

QTEST_GUILESS_MAIN(RttSamplesAggregatorTest)
#include "tst_rtt_samples_aggregator.moc"
