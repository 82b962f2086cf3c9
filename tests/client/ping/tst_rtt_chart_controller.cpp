/*
 * Checks how the chart controller turns stored samples into series points and moves its time
 * window and value axis. Samples enter through a generator's store; those already there are drawn
 * by addSeries itself, while later ones reach the controller as notifications waiting in the event
 * queue. A test that adds samples after addSeries must therefore let events run before it looks at
 * the chart. Times are fixed offsets from one constant, so the expected positions do not depend on
 * the real clock.
 */
#include "client/ping/rtt_chart_controller.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using quorvel::RTT_Sample;
using quorvel::RTT_SamplesGenerator;
using quorvel::RttChartController;
using time_point = RTT_Sample::time_point;
using ticks = RTT_Sample::ticks;

namespace {

// The newest sample's wall-clock time in milliseconds.
constexpr std::int64_t newest = 1'700'000'000'007;
// Also the width the tests expect of a window nobody has resized: its start is one minute before
// its end.
constexpr std::int64_t minute = 60'000;

// Works in milliseconds while the store counts ticks of 100 ns, hence the factor 10'000. The
// sample is stored before this returns, but a connected controller learns of it only when queued
// events are sent.
void add(RTT_SamplesGenerator& generator, std::int64_t msecs, std::uint16_t value) {
    std::optional<time_point> time = time_point(ticks(msecs * 10'000));
    generator.samples().addSample(value, time);
}

// One sample a second for the minute up to `last`, valued 10 + the second.
void fill_minute(RTT_SamplesGenerator& generator, std::int64_t last) {
    // Both ends are included, which gives 61 samples: value 10 at `last` minus 60 s, up to value
    // 70 at `last` itself.
    for (int second = 60; second >= 0; --second) {
        add(generator, last - second * 1'000, std::uint16_t(10 + (60 - second)));
    }
}

// The drawn x values.
std::vector<std::int64_t> xs(const QXYSeries& series) {
    // Points hold doubles, but millisecond times near 1.7e12 are far below 2^53, so converting
    // them back to integers loses nothing.
    std::vector<std::int64_t> values;
    for (const QPointF& point : series.points()) {
        values.push_back(std::int64_t(point.x()));
    }
    return values;
}

QDateTime at(std::int64_t msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// Delivers the queued sample notifications.
void deliver() {
    // Called without a receiver, this sends what is posted to every object of the calling thread,
    // so no test needs to know which object the controller receives on.
    QCoreApplication::sendPostedEvents();
}

} // namespace

// The captured log is the one thing the tests share, and it is emptied before each of them, so a
// test can compare the complete list of messages at a level. Controllers, generators and series
// are local to each test.
class RttChartControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log); }

    void refusals() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        add(generator, newest, 50);

        // Each refused call logs one error, and the comparison below expects them in the order of
        // the calls.
        controller.addSeries(nullptr, &generator);
        QPieSeries pie;
        controller.addSeries(&pie, &generator);
        QLineSeries line;
        // Gives the line a point to lose: the refused call below still empties the series, as the
        // count of 0 shows.
        line.append(1, 2);
        controller.addSeries(&line, nullptr);

        QCOMPARE(
            log->texts(quorvel::LogLevel::error),
            (std::vector<std::string>{"Invalid series", "Unsupported series type: only line/area supported",
                                      "Invalid generator"}));
        QCOMPARE(line.count(), 0);
        // Nothing was added: the window never moved.
        QVERIFY(controller.xAxisMax().isNull());
        // With no values to show, the axis ends at 0 + 1, so it never collapses to zero height.
        QCOMPARE(controller.yAxisMax(), 1.0);
    }

    void areaSeriesFilledThroughUpperSeries() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        add(generator, newest - 1'000, 40);
        add(generator, newest, 45);
        // An area series has no points of its own to fill; the controller writes into its upper
        // line, so that is where the samples must turn up.
        QLineSeries upper;
        QAreaSeries area(&upper);
        area.setName("route");

        controller.addSeries(&area, &generator);

        QCOMPARE(upper.points(), (QList<QPointF>{{double(newest - 1'000), 40}, {double(newest), 45}}));
        QVERIFY(log->texts(quorvel::LogLevel::debug) == std::vector<std::string>{"Add series: route"});
    }

    void scrollRightStopsAtNewestSample() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        fill_minute(generator, newest);
        QLineSeries line;
        controller.addSeries(&line, &generator);
        QCOMPARE(controller.xAxisMax(), at(newest));
        QCOMPARE(controller.xAxisMin(), at(newest - minute));

        // The argument is a signed distance in milliseconds: negative moves into the past, and
        // both ends shift together so the width stays.
        controller.scrollRight(-10'000);
        QCOMPARE(controller.xAxisMax(), at(newest - 10'000));
        QCOMPARE(controller.xAxisMin(), at(newest - minute - 10'000));

        QSignalSpy max_changed(&controller, &RttChartController::xAxisMaxChanged);
        QSignalSpy min_changed(&controller, &RttChartController::xAxisMinChanged);
        // Asks for 60 s although only 10 s are left. Unlimited, the end would be at newest +
        // 50'000; it stops at newest, and the start stops with it, one minute earlier. Each end
        // reports the move once, not once for the request and again for the correction.
        controller.scrollRight(60'000);
        QCOMPARE(controller.xAxisMax(), at(newest));
        QCOMPARE(controller.xAxisMin(), at(newest - minute));
        QCOMPARE(max_changed.count(), 1);
        QCOMPARE(min_changed.count(), 1);

        // Having been stopped at the limit must leave no surplus: the next scroll counts from the
        // newest sample, not from the 50 s that were cut off.
        controller.scrollRight(-25'000);
        QCOMPARE(controller.xAxisMax(), at(newest - 25'000));
    }

    void followStopsInThePastAndResumes() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        fill_minute(generator, newest);
        QLineSeries line;
        controller.addSeries(&line, &generator);

        // The window still ends at the newest sample, so it follows and moves one second on.
        add(generator, newest + 1'000, 30);
        deliver();
        QCOMPARE(controller.xAxisMax(), at(newest + 1'000));

        // Now the window ends two minutes before the newest sample, so the next one must be stored
        // without moving what the user is looking at.
        controller.scrollRight(-2 * minute);
        add(generator, newest + 2'000, 30);
        deliver();
        QCOMPARE(controller.xAxisMax(), at(newest + 1'000 - 2 * minute));

        // Dragged back as far as it goes: the window holds the newest sample again.
        controller.scrollRight(10 * minute);
        QCOMPARE(controller.xAxisMax(), at(newest + 2'000));
        // Being stopped at the newest sample is enough to resume following; no separate call is
        // needed.
        add(generator, newest + 3'000, 30);
        deliver();
        QCOMPARE(controller.xAxisMax(), at(newest + 3'000));
        QCOMPARE(xs(line).back(), newest + 3'000);
    }

    void onlyTheWindowStartRedraws() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        fill_minute(generator, newest);
        QLineSeries line;
        controller.addSeries(&line, &generator);
        const auto drawn = line.points();
        QCOMPARE(drawn.size(), 61);

        // Moving only the end leaves the drawn points alone. Code that changes both ends must set
        // the start last, or the series keeps the points of the old range.
        controller.setXAxisMax(at(newest - 30'000));
        QCOMPARE(line.points(), drawn);

        // The start gets the value it already had, and the series is still redrawn, now with the
        // new end: seconds 60 to 30 before newest, both included, make 31 points.
        controller.setXAxisMin(at(newest - minute));
        QCOMPARE(xs(line).back(), newest - 30'000);
        QCOMPARE(line.count(), 31);
    }

    void thinningOfLongWindows() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        // Samples 1 ms apart, so that the millisecond value alone decides which of them a thinned
        // window keeps.
        for (std::int64_t x = newest - 40; x <= newest; ++x) {
            add(generator, x, 20);
        }
        QLineSeries line;
        controller.addSeries(&line, &generator);

        QSignalSpy width_changed(&controller, &RttChartController::visibleDatapointsChanged);
        // The setting is a width in minutes, applied by moving the start. At five minutes all 41
        // samples are still drawn.
        controller.setVisibleDatapoints(5);
        QCOMPARE(width_changed.count(), 1);
        QCOMPARE(line.count(), 41);
        QCOMPARE(controller.xAxisMin(), at(newest - 5 * minute));

        // At fifteen minutes only times divisible by 9 are drawn. Here those are newest - 33, -
        // 24, - 15 and - 6, so four of the 41 remain. The choice rests on the time itself, not on
        // the position in the list.
        controller.setVisibleDatapoints(15);
        std::vector<std::int64_t> nines;
        for (std::int64_t x = newest - 40; x <= newest; ++x) {
            if (x % 9 == 0) {
                nines.push_back(x);
            }
        }
        QCOMPARE(xs(line), nines);
    }

    void valueAxisFitsVisibleSeries() {
        RttChartController controller;
        QCOMPARE(controller.yAxisMax(), 1.0);
        QCOMPARE(controller.yAxisMin(), 0.0);

        RTT_SamplesGenerator generator;
        add(generator, newest - 2'000, 90);
        add(generator, newest - 1'000, 120);
        add(generator, newest, 70);
        QLineSeries line;
        QSignalSpy maximum_changed(&controller, &RttChartController::yAxisMaxChanged);
        controller.addSeries(&line, &generator);
        // The property is one above the largest visible value, 120 + 1, whereas the signal carries
        // the bare 120. A receiver has to allow for that difference.
        QCOMPARE(controller.yAxisMax(), 121.0);
        QCOMPARE(maximum_changed.count(), 1);
        QCOMPARE(maximum_changed.last().at(0).toDouble(), 120.0);

        // Hiding a series takes its values out of the maximum at once, without a new sample or a
        // redraw request. With nothing visible the signal carries 0 and the property returns to 1.
        line.setVisible(false);
        QCOMPARE(controller.yAxisMax(), 1.0);
        QCOMPARE(maximum_changed.last().at(0).toDouble(), 0.0);

        // A cleared store empties its series.
        line.setVisible(true);
        QCOMPARE(controller.yAxisMax(), 121.0);
        generator.samples().clear();
        deliver();
        QCOMPARE(line.count(), 0);
        QCOMPARE(controller.yAxisMax(), 1.0);
    }

    void loadRangeEdges() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        const std::int64_t end = newest - 5'000;
        const std::int64_t start = end - minute;
        // Pairs of neighbours just inside and just outside each limit. The load range reaches 10 s
        // before the window start and 1 ms past its end, limits included, so start - 10'001 and
        // end + 2 are left out.
        for (std::int64_t x : {start - 10'001, start - 10'000, end, end + 1, end + 2, newest}) {
            add(generator, x, 20);
        }
        QLineSeries line;
        controller.addSeries(&line, &generator);
        // The sample at newest is there to put the first window 5 s too late; this scroll then
        // moves it to exactly start and end and redraws.
        controller.scrollRight(-5'000);
        QCOMPARE(controller.xAxisMin(), at(start));

        QCOMPARE(xs(line), (std::vector<std::int64_t>{start - 10'000, end, end + 1}));
    }

    void emptySeriesWaitsAtTheEpoch() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        controller.addSeries(&line, &generator);
        QCOMPARE(controller.xAxisMax(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        // The epoch is the end of the empty window, so its start lies before 1970, at a negative
        // millisecond value.
        QCOMPARE(controller.xAxisMin(), at(-minute));

        add(generator, newest, 33);
        deliver();
        QCOMPARE(controller.xAxisMax(), at(newest));
        QCOMPARE(xs(line), std::vector<std::int64_t>{newest});
    }

    // The newest of all series decides whether the window still follows: here the second one's.
    void newestSeriesIsTheMostRecent() {
        RttChartController controller;
        RTT_SamplesGenerator older;
        RTT_SamplesGenerator newer;
        add(older, newest - 30'000, 20);
        add(newer, newest, 20);
        QLineSeries first;
        QLineSeries second;
        // This series alone would end the window 30 s earlier; adding the second one moves the end
        // on to its sample.
        controller.addSeries(&first, &older);
        controller.addSeries(&second, &newer);
        QCOMPARE(controller.xAxisMax(), at(newest));

        controller.scrollRight(0); // the controller no longer counts itself as following
        add(older, newest + 1'000, 20);
        deliver();
        QCOMPARE(controller.xAxisMax(), at(newest + 1'000));
    }

    // Notifications still queued for series that were removed must not move the new window.
    void removedSeriesNoLongerReport() {
        RttChartController controller;
        RTT_SamplesGenerator removed;
        QLineSeries old_line;
        controller.addSeries(&old_line, &removed);
        // Stored after addSeries and not delivered, so its notification is still in the queue when
        // the series is removed. If it counted, the window would jump a minute ahead of the only
        // sample left.
        add(removed, newest, 20);

        controller.removeAllSeries();
        RTT_SamplesGenerator current;
        add(current, newest - minute, 20);
        QLineSeries line;
        controller.addSeries(&line, &current);
        deliver();

        QCOMPARE(controller.xAxisMax(), at(newest - minute));
        QCOMPARE(xs(line), std::vector<std::int64_t>{newest - minute});
    }

    void destroyedSeriesAndGeneratorsAreSkipped() {
        RttChartController controller;
        auto generator = std::make_unique<RTT_SamplesGenerator>();
        auto line = std::make_unique<QLineSeries>();
        RTT_SamplesGenerator kept;
        QLineSeries kept_line;
        fill_minute(*generator, newest);
        fill_minute(kept, newest);
        controller.addSeries(line.get(), generator.get());
        controller.addSeries(&kept_line, &kept);

        // Leaves a notification pending, so that the generator is destroyed between the sending
        // and the delivery.
        add(*generator, newest + 1'000, 20);
        generator.reset();
        deliver();
        // The controller now holds an entry whose series and generator are both gone. The two
        // calls below go through its series again and must pass over that entry and still fill the
        // other line.
        line.reset();
        controller.setXAxisMin(at(newest - minute));
        controller.setVisibleDatapoints(2);
        QCOMPARE(kept_line.count(), 61);
    }

    // The value axis drops a destroyed series' values at once, not at the next sample.
    void destroyedSeriesLeavesTheValueAxis() {
        RttChartController controller;
        RTT_SamplesGenerator high;
        RTT_SamplesGenerator low;
        add(high, newest, 90);
        add(low, newest, 30);
        auto removed = std::make_unique<QLineSeries>();
        QLineSeries kept;
        controller.addSeries(removed.get(), &high);
        controller.addSeries(&kept, &low);
        QCOMPARE(controller.yAxisMax(), 91.0);

        QSignalSpy maximum_changed(&controller, &RttChartController::yAxisMaxChanged);
        // No events are delivered after this, so the drop from 90 + 1 to 30 + 1 has to come from
        // the destruction itself, with a single signal.
        removed.reset();
        QCOMPARE(controller.yAxisMax(), 31.0);
        QCOMPARE(maximum_changed.count(), 1);
    }

    // Samples stored on another thread reach the chart through the queued notifications.
    void producerOnAnotherThread() {
        RttChartController controller;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        controller.addSeries(&line, &generator);
        constexpr int count = 500;
        // Declared after the generator and the line, so it is destroyed, and thereby joined,
        // before them even when a check fails and leaves the test early.
        std::jthread producer([&generator] {
            for (int i = 0; i < count; ++i) {
                add(generator, newest - (count - 1 - i) * 10, std::uint16_t(20 + i % 7));
            }
        });
        // Waits with the event loop running, since the notifications are handled on this thread.
        // The 500 samples are 10 ms apart and span about 5 s, so all of them fit in the window.
        QTRY_COMPARE_WITH_TIMEOUT(line.count(), count, 30'000);
        producer.join();
        QCOMPARE(controller.xAxisMax(), at(newest));
        // Values run from 20 to 26, so the axis ends at 26 + 1.
        QCOMPARE(controller.yAxisMax(), 27.0);
    }
};

QTEST_MAIN(RttChartControllerTest)
#include "tst_rtt_chart_controller.moc"
