#pragma once

#include "client/ping/rtt_samples_generator.h"

#include <QDateTime>
#include <QObject>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QXYSeries>

#include <cstdint>
#include <vector>

namespace quorvel {

// Binds chart series to sample series and drives a scrolling time window over them: each series
// is redrawn from its store when the store announces a sample, the window follows the newest
// sample while auto-scrolling, long windows are thinned and the value axis fits the largest
// visible value. Created by the views (which own it); lives on the Qt main thread. Neither the
// series nor the generators are owned.
class RttChartController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime xAxisMin READ xAxisMin WRITE setXAxisMin NOTIFY xAxisMinChanged)
    Q_PROPERTY(QDateTime xAxisMax READ xAxisMax WRITE setXAxisMax NOTIFY xAxisMaxChanged)
    Q_PROPERTY(double yAxisMin READ yAxisMin NOTIFY yAxisMinChanged)
    Q_PROPERTY(double yAxisMax READ yAxisMax NOTIFY yAxisMaxChanged)
    Q_PROPERTY(bool autoscroll READ autoscroll WRITE setAutoscroll NOTIFY autoscrollChanged)
    Q_PROPERTY(double visibleDatapoints READ visibleDatapoints WRITE setVisibleDatapoints NOTIFY
                   visibleDatapointsChanged)

public:
    using x_axis_type = QDateTime;

    explicit RttChartController(QObject* parent = nullptr);

    [[nodiscard]] x_axis_type xAxisMin() const { return x_axis_min; }
    [[nodiscard]] x_axis_type xAxisMax() const { return x_axis_max; }
    [[nodiscard]] double yAxisMin() const noexcept { return y_axis_min; }
    [[nodiscard]] double yAxisMax() const noexcept { return value_maximum + 1; }
    [[nodiscard]] bool autoscroll() const noexcept { return autoscroll_on; }
    [[nodiscard]] double visibleDatapoints() const noexcept { return visible_minutes; }

    // Stores and announces the window's start and redraws every series.
    void setXAxisMin(const x_axis_type& value);
    // Stores and announces the window's end; nothing is redrawn until something else redraws.
    void setXAxisMax(const x_axis_type& value);
    void setAutoscroll(bool value);
    // The window's width in minutes; the window moves to the newest sample.
    void setVisibleDatapoints(double minutes);

    // Fills a line or scatter series (an area series through its upper series) from `generator`.
    Q_INVOKABLE void addSeries(QAbstractSeries* series, quorvel::RTT_SamplesGenerator* generator);
    Q_INVOKABLE void removeAllSeries();
    // Moves the window by `msec` (negative: left), never past the newest sample.
    Q_INVOKABLE void scrollRight(qint64 msec);

signals:
    void xAxisMinChanged(const QDateTime& value);
    void xAxisMaxChanged(const QDateTime& value);
    void yAxisMinChanged(double value);
    void yAxisMaxChanged(double value);
    void autoscrollChanged(bool value);
    void visibleDatapointsChanged(double value);

private:
    struct Entry {
        QAbstractSeries* series = nullptr;
        RTT_SamplesGenerator* generator = nullptr;
        // Newest source sample inside the load range at the last redraw, ms since 1970; 0: none.
        double last_x = 0;
        // Largest value drawn at the last redraw.
        std::int32_t maximum = 0;
    };

    void updateSeries(std::size_t index, bool update_value_maximum);
    void updateAllSeries();
    void recalculateMostRecentSeries();
    void updateYAxisMax();
    void scrollTo(std::int64_t msecs);
    void setXAxisMinQuietly(const x_axis_type& value);

    void onSampleAdded(const QObject* context, std::size_t index, RTT_Sample::time_point time);
    void onSamplesCleared(const QObject* context, std::size_t index);

    std::vector<Entry> entries;
    x_axis_type x_axis_min;
    x_axis_type x_axis_max;
    double y_axis_min = 0;
    double value_maximum = 0;
    bool autoscroll_on = true;
    // The controller itself last moved the window to the newest sample.
    bool following = false;
    // Receiver of the generators' signals; replacing it ends those connections.
    QObject* connection_context;
    double most_recent_time = 0;
    std::int32_t most_recent_series = 0;
    double visible_minutes = 1.0;
    double thinning_threshold = 400.0;
};

// The chart's series to fill for `series`: a line or scatter series itself, an area series' upper
// series; null for any other kind.
[[nodiscard]] QXYSeries* fillable_series(QAbstractSeries* series);

} // namespace quorvel
