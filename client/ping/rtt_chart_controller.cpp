/*
 * Fills chart series with the samples of their generators that fall into the visible time window,
 * and moves that window as new samples arrive. addSeries() ties a series to a generator; later
 * samples come in as queued calls that carry the entry's index and the context object they were
 * connected under. updateSeries() rebuilds one series from its generator, and updateYAxisMax()
 * takes the highest value over the visible series. An entry keeps its index until
 * removeAllSeries() drops the whole list, since the queued handlers rely on it.
 */
#include "client/ping/rtt_chart_controller.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <QList>
#include <QPointF>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// At 10,000 ticks to the millisecond, the load margins below come to 10 seconds before the window
// and 1 millisecond after it.
constexpr std::int64_t ticks_per_msec = 10'000;
// The load range reaches this far before the window, so that a line enters it from the left edge.
constexpr std::int64_t load_before_ticks = 100'000'000;
// ... and this far after it.
constexpr std::int64_t load_after_ticks = 10'000;

double to_msecs(RTT_Sample::time_point time) {
    // The integer division drops fractions of a millisecond, so samples within the same
    // millisecond count as equally recent.
    return double(time.time_since_epoch().count() / ticks_per_msec);
}

// A window that was never set counts as the start of 1970.
std::int64_t to_msecs(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

} // namespace

QXYSeries* fillable_series(QAbstractSeries* series) {
    if (series == nullptr) {
        return nullptr;
    }
    switch (series->type()) {
    case QAbstractSeries::SeriesTypeLine:
    case QAbstractSeries::SeriesTypeScatter:
        return static_cast<QXYSeries*>(series);
    // An area takes its points through its upper line. That line can be null, which callers treat
    // like an unsupported type.
    case QAbstractSeries::SeriesTypeArea:
        return static_cast<QAreaSeries*>(series)->upperSeries();
    default:
        return nullptr;
    }
}

RttChartController::RttChartController(QObject* parent)
    : QObject(parent)
    , connection_context(new QObject(this)) {
    // Queued connections copy their arguments, so Qt has to know the time type before sampleAdded
    // can be delivered.
    qRegisterMetaType<RTT_Sample::time_point>();
}

void RttChartController::setXAxisMin(const x_axis_type& value) {
    setXAxisMinQuietly(value);
    updateAllSeries();
}

// Announces the new start without refilling the series, which is left to the caller.
void RttChartController::setXAxisMinQuietly(const x_axis_type& value) {
    x_axis_min = value;
    emit xAxisMinChanged(x_axis_min);
}

// Refills nothing. A caller changing both ends sets this one first, so that the refill in
// setXAxisMin() sees the complete window.
void RttChartController::setXAxisMax(const x_axis_type& value) {
    x_axis_max = value;
    emit xAxisMaxChanged(x_axis_max);
}

void RttChartController::setAutoscroll(bool value) {
    if (autoscroll_on == value) {
        return;
    }
    autoscroll_on = value;
    emit autoscrollChanged(autoscroll_on);
}

void RttChartController::setVisibleDatapoints(double minutes) {
    visible_minutes = minutes;
    // The right edge jumps to the newest known sample, even if the user had scrolled back.
    scrollTo(std::int64_t(most_recent_time));
    emit visibleDatapointsChanged(visible_minutes);
    updateAllSeries();
}

void RttChartController::addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator) {
    if (series == nullptr) {
        log_error("Invalid series");
        return;
    }
    QXYSeries* points = fillable_series(series);
    if (points == nullptr) {
        log_error("Unsupported series type: only line/area supported");
        return;
    }
    points->clear();
    if (generator == nullptr) {
        log_error("Invalid generator");
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("Add series: %1%") % series->name().toStdString());
    }

    entries.push_back(Entry{series, generator});
    // The handlers below hold this index, so the entry must keep its place while their context is
    // current.
    const std::size_t index = entries.size() - 1;

    // The store emits while holding its lock, and the handlers read the store: queued only.
    const QObject* context = connection_context;
    connect(
        generator, &RTT_SamplesGenerator::sampleAdded, connection_context,
        [this, context, index](RTT_Sample::time_point time, int, bool) {
            onSampleAdded(context, index, time);
        },
        Qt::QueuedConnection);
    connect(
        generator, &RTT_SamplesGenerator::samplesCleared, connection_context,
        [this, context, index] { onSamplesCleared(context, index); }, Qt::QueuedConnection);
    connect(series, &QAbstractSeries::visibleChanged, this, &RttChartController::updateYAxisMax);
    connect(generator, &QObject::destroyed, this, [this, generator] {
        for (Entry& entry : entries) {
            if (entry.generator == generator) {
                // The entry is emptied but not erased, because erasing it would shift the indexes
                // held by the other handlers.
                entry.generator = nullptr;
            }
        }
    });
    // A series that goes no longer counts for the value axis, even before the next sample.
    connect(series, &QObject::destroyed, this, [this, series] {
        for (Entry& entry : entries) {
            if (entry.series == series) {
                entry.series = nullptr;
            }
        }
        updateYAxisMax();
    });

    // Each step reads what the one before it set: the newest sample decides the window, and the
    // window decides which samples are loaded.
    recalculateMostRecentSeries();
    scrollTo(std::int64_t(most_recent_time));
    following = true;
    updateSeries(index, true);
}

void RttChartController::removeAllSeries() {
    // The old context is still alive when the new one is created, so the two addresses differ and
    // a call queued earlier fails the comparison in its handler.
    connection_context->deleteLater();
    connection_context = new QObject(this);
    entries.clear();
    visible_minutes = 1.0;
    recalculateMostRecentSeries();
    updateYAxisMax();
}

void RttChartController::scrollRight(qint64 msec) {
    if (most_recent_time > 0) {
        // Keeps the right edge from passing the newest sample: with that sample at 100,000 ms and
        // the edge at 97,000, a request for 5,000 moves by 3,000. Negative values scroll left.
        msec = std::min<qint64>(msec, qint64(most_recent_time - double(to_msecs(x_axis_max))));
    }
    setXAxisMax(x_axis_max.addMSecs(msec));
    setXAxisMinQuietly(x_axis_min.addMSecs(msec));
    following = false;
    updateAllSeries();
}

void RttChartController::onSampleAdded(const QObject* context, std::size_t index,
                                       RTT_Sample::time_point time) {
    // A notification queued before removeAllSeries belongs to a generator that is gone from the list.
    if (context != connection_context) {
        return;
    }
    const double x = to_msecs(time);
    if (x >= most_recent_time) {
        const auto recent = std::size_t(most_recent_series);
        // last_x is the last sample loaded into that series, so equality means the newest one was
        // within its loaded range. Following thus resumes once the user has scrolled back to the
        // end.
        const bool was_following = following || (most_recent_series >= 0 && recent < entries.size() &&
                                                 entries[recent].last_x == most_recent_time);
        most_recent_time = x;
        most_recent_series = std::int32_t(index);
        if (x_axis_min.isNull() || (autoscroll_on && was_following)) {
            if (index < entries.size() && entries[index].series != nullptr &&
                entries[index].series->isVisible()) {
                scrollTo(std::int64_t(x));
            }
            following = true;
        }
    }
    updateSeries(index, true);
}

void RttChartController::onSamplesCleared(const QObject* context, std::size_t index) {
    if (context != connection_context || index >= entries.size()) {
        return;
    }
    QXYSeries* points = fillable_series(entries[index].series);
    if (points == nullptr) {
        return;
    }
    points->clear();
    updateSeries(index, true);
    // The newest sample may have been among the cleared ones, so it is looked up again; the window
    // itself stays where it is.
    recalculateMostRecentSeries();
}

void RttChartController::scrollTo(std::int64_t msecs) {
    setXAxisMax(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    // Cut to whole seconds: 0.51 minutes is 30.6 seconds, so the window starts 30 seconds before
    // its end.
    setXAxisMinQuietly(x_axis_max.addSecs(std::int64_t(visible_minutes * -60)));
}

void RttChartController::updateSeries(std::size_t index, bool update_value_maximum) {
    if (index >= entries.size()) {
        return;
    }
    Entry& entry = entries[index];
    if (entry.series == nullptr || entry.generator == nullptr) {
        return;
    }
    QXYSeries* target = fillable_series(entry.series);
    if (target == nullptr) {
        return;
    }

    const std::int64_t lower = to_msecs(x_axis_min) * ticks_per_msec - load_before_ticks;
    const std::int64_t upper = to_msecs(x_axis_max) * ticks_per_msec + load_after_ticks;
    const double window_seconds = visible_minutes * 60;
    const double step = window_seconds / thinning_threshold;
    const bool thinned = window_seconds > thinning_threshold;

    double last_x = 0;
    std::int32_t maximum = 0;
    QList<QPointF> points;
    entry.generator->samples().forEachOldestFirst([&](const RTT_Sample& sample) {
        const std::int64_t ticks = sample.time.time_since_epoch().count();
        if (ticks > upper) {
            // Samples come oldest first, so the ones after this lie beyond the range too, and the
            // walk can stop.
            return false;
        }
        if (ticks < lower) {
            return true;
        }
        const double x = to_msecs(sample.time);
        // Set before thinning, so the newest sample in range counts for onSampleAdded() even when
        // it is not drawn.
        last_x = x;
        // Keeps only times that are exact multiples of the step. A window of twice the threshold
        // gives step 2, so 1002 stays and 1001 goes. The choice depends on the time alone, so
        // scrolling does not change which samples are kept.
        if (thinned && std::ceil(std::fmod(x, step)) != 0) {
            return true;
        }
        maximum = std::max<std::int32_t>(maximum, sample.value);
        points.append(QPointF(x, sample.value));
        return true;
    });
    entry.last_x = last_x;
    entry.maximum = maximum;

    // updateAllSeries() passes false and adjusts the axis once after its loop.
    if (update_value_maximum) {
        updateYAxisMax();
    }
    target->replace(points);
}

void RttChartController::updateAllSeries() {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        updateSeries(index, false);
    }
    updateYAxisMax();
}

void RttChartController::updateYAxisMax() {
    std::int32_t maximum = 0;
    for (const Entry& entry : entries) {
        // Hidden series keep their maximum in the entry, so showing one again needs no reload to
        // fix the axis.
        if (entry.series != nullptr && entry.series->isVisible()) {
            maximum = std::max(maximum, entry.maximum);
        }
    }
    if (double(maximum) != value_maximum) {
        value_maximum = maximum;
        emit yAxisMaxChanged(value_maximum);
    }
}

void RttChartController::recalculateMostRecentSeries() {
    most_recent_time = 0;
    most_recent_series = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.generator == nullptr) {
            continue;
        }
        entry.generator->samples().forEachNewestFirst([&](const RTT_Sample& sample) {
            const double x = to_msecs(sample.time);
            if (x > most_recent_time) {
                most_recent_time = x;
                most_recent_series = std::int32_t(index);
            }
            // Stops after the first sample, since only the newest of each generator matters.
            return false;
        });
    }
}

} // namespace quorvel

#include "moc_rtt_chart_controller.cpp"
