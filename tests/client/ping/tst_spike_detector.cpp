#include "client/ping/spike_detector.h"

#include <QtTest>

namespace {

QList<int> repeat(int value, int times) {
    return QList<int>(times, value);
}

} // namespace

class SpikeDetectorTest : public QObject {
    Q_OBJECT

private slots:
    void addSample_data() {
        QTest::addColumn<QList<int>>("rtts");
        // The calls that answered "spike", counted from 1.
        QTest::addColumn<QList<int>>("spikes");

        // The first value only arms the detector; the next three are held without a test.
        QTest::newRow("mean 20, deviation 0: 24 is above 23") << QList{100, 20, 20, 20, 24} << QList{5};
        QTest::newRow("23 equals the threshold") << QList{100, 20, 20, 20, 23} << QList<int>{};
        QTest::newRow("fewer than three held values") << QList{100, 20, 20, 1000} << QList<int>{};
        QTest::newRow("10, 20, 30: 47 is below 47.49") << QList{0, 10, 20, 30, 47} << QList<int>{};
        QTest::newRow("10, 20, 30: 48 is above 47.49") << QList{0, 10, 20, 30, 48} << QList{5};
        // With 100 and nine 20s held the threshold is 103; once the eleventh value has pushed
        // 100 out, ten 20s make it 23.
        QTest::newRow("ten values held: the oldest still counts")
            << (QList{0, 100} + repeat(20, 9) + QList{24}) << QList<int>{};
        QTest::newRow("eleventh value drops the oldest")
            << (QList{0, 100} + repeat(20, 10) + QList{24}) << QList{13};
        // 24 is held like any other value: 20, 20, 20, 24 make the threshold about 29.2.
        QTest::newRow("a spike raises the next threshold") << QList{0, 20, 20, 20, 24, 29} << QList{5};
        QTest::newRow("above the raised threshold") << QList{0, 20, 20, 20, 24, 30} << QList{5, 6};
        // Held values whose sum does not fit 32 bits: mean 2,000,000,000, deviation 0.
        QTest::newRow("large values")
            << QList{0, 2'000'000'000, 2'000'000'000, 2'000'000'000, 2'000'000'004} << QList{5};
    }

    void addSample() {
        QFETCH(QList<int>, rtts);
        QFETCH(QList<int>, spikes);
        quorvel::SpikeDetector detector;
        QList<int> answered;
        for (qsizetype call = 0; call < rtts.size(); ++call) {
            if (detector.addSample(rtts[call])) {
                answered << int(call) + 1;
            }
        }
        QCOMPARE(answered, spikes);
    }
};

QTEST_GUILESS_MAIN(SpikeDetectorTest)
#include "tst_spike_detector.moc"
