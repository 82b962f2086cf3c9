import QtQuick
import QtTest
import QtCharts
import ScriptedSamples 1.0
import quorvel

FormControlTestCase {
    id: testCase
    name: "RttChart"

    // A fixed hour, so that every window and point is known in advance.
    readonly property double t0: Date.UTC(2026, 0, 1, 12, 0, 0)

    stage.width: 800
    stage.height: 400

    Component {
        id: chartComponent
        RttChart {
            width: 800
            height: 400
        }
    }

    Component {
        id: generatorComponent
        ScriptedSamplesGenerator {}
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function makeChart() {
        const chart = createTemporaryObject(chartComponent, stage.contentItem)
        verify(chart !== null)
        return chart
    }

    function makeGenerator() {
        const generator = createTemporaryObject(generatorComponent, testCase)
        verify(generator !== null)
        return generator
    }

    // One sample a second from `first` seconds after t0, `count` of them, all of `value`.
    function fill(generator, first, count, value) {
        for (let i = 0; i < count; ++i)
            generator.push(t0 + (first + i) * 1000, value)
    }

    function controllerOf(chart) {
        return part(chart, "controller")
    }

    function windowEnd(chart) {
        return controllerOf(chart).xAxisMax.getTime()
    }

    function windowSpan(chart) {
        const controller = controllerOf(chart)
        return controller.xAxisMax.getTime() - controller.xAxisMin.getTime()
    }

    function test_pushed_samples_become_points() {
        const chart = makeChart()
        const generator = makeGenerator()
        const series = chart.createSeries(ChartView.SeriesTypeLine, "server", generator)
        verify(series !== null)
        compare(chart.seriesCount(), 1)
        const values = [20, 35, 28, 41, 30]
        for (let i = 0; i < values.length; ++i)
            generator.push(t0 + i * 1000, values[i])
        tryCompare(series, "count", values.length)
        for (let i = 0; i < values.length; ++i) {
            compare(series.at(i).x, t0 + i * 1000, "time of point " + i)
            compare(series.at(i).y, values[i], "value of point " + i)
        }
        tryCompare(controllerOf(chart), "yAxisMax", 42)
        compare(windowEnd(chart), t0 + 4000, "the window ends at the newest sample")
        compare(windowSpan(chart), 60000)
    }

    // A series on no generator exists but stays empty; the others are not disturbed.
    function test_series_without_generator_stays_empty() {
        const chart = makeChart()
        const generator = makeGenerator()
        const lonely = chart.createSeries(ChartView.SeriesTypeLine, "lonely", null)
        const fed = chart.createSeries(ChartView.SeriesTypeScatter, "fed", generator)
        verify(lonely !== null)
        fill(generator, 0, 3, 10)
        tryCompare(fed, "count", 3)
        compare(lonely.count, 0)
        compare(chart.seriesCount(), 2)
    }

    // A removed series and a destroyed generator are forgotten; the chart goes on with the rest.
    function test_series_and_generators_leave() {
        const chart = makeChart()
        const first = makeGenerator()
        const second = makeGenerator()
        const removed = chart.createSeries(ChartView.SeriesTypeLine, "first", first)
        const orphan = chart.createSeries(ChartView.SeriesTypeLine, "second", second)
        fill(first, 0, 2, 90)
        fill(second, 0, 2, 30)
        tryCompare(orphan, "count", 2)
        tryCompare(controllerOf(chart), "yAxisMax", 91)

        chart.removeSeries(removed)
        compare(chart.seriesCount(), 1)
        tryCompare(controllerOf(chart), "yAxisMax", 31, 3000, "the removed series no longer counts")
        fill(first, 2, 3, 200)
        second.destroy()
        tryVerify(() => chart.seriesCount() === 1 && orphan.count === 2)

        const third = makeGenerator()
        const fresh = chart.createSeries(ChartView.SeriesTypeArea, "third", third)
        fill(third, 10, 3, 50)
        tryCompare(fresh.upperSeries, "count", 3)
        compare(windowEnd(chart), t0 + 12000)
        tryCompare(controllerOf(chart), "yAxisMax", 51)
        compare(orphan.count, 2, "the orphaned series keeps its last points")
    }

    // Series A and B, tagged by metric, one of A without a tag.
    readonly property var taggedSeries: [
        { "label": "A/latency", "name": "A", "metric": "latency" },
        { "label": "A/jitter", "name": "A", "metric": "jitter" },
        { "label": "A/packetLoss", "name": "A", "metric": "packetLoss" },
        { "label": "A/untagged", "name": "A" },
        { "label": "B/latency", "name": "B", "metric": "latency" },
        { "label": "B/jitter", "name": "B", "metric": "jitter" }
    ]

    function test_show_hide_series_data() {
        return [
            { "tag": "name under all", "calls": [["A", "all"]],
              "shown": ["A/latency", "A/jitter", "A/packetLoss", "A/untagged"], "lastMetric": "all" },
            { "tag": "name only keeps all", "calls": [["B"]], "shown": ["B/latency", "B/jitter"],
              "lastMetric": "all" },
            { "tag": "metric", "calls": [["A", "jitter"]], "shown": ["A/jitter"], "lastMetric": "jitter" },
            { "tag": "untagged hidden under a metric", "calls": [["A", "latency"]], "shown": ["A/latency"],
              "lastMetric": "latency" },
            { "tag": "name only keeps the metric", "calls": [["A", "jitter"], ["B"]], "shown": ["B/jitter"],
              "lastMetric": "jitter" },
            { "tag": "keepLast", "calls": [["B", "latency"], ["A", "keepLast"]], "shown": ["A/latency"],
              "lastMetric": "latency" },
            { "tag": "empty name hides all", "calls": [["A", "jitter"], [""]], "shown": [],
              "lastMetric": "jitter" },
            { "tag": "unknown name", "calls": [["C", "all"]], "shown": [], "lastMetric": "all" },
            { "tag": "back to all", "calls": [["A", "jitter"], ["A", "all"]],
              "shown": ["A/latency", "A/jitter", "A/packetLoss", "A/untagged"], "lastMetric": "all" }
        ]
    }
    function test_show_hide_series(data) {
        const chart = makeChart()
        const generator = makeGenerator()
        const made = taggedSeries.map(entry => {
            const series = chart.createSeries(ChartView.SeriesTypeLine, entry.name, generator)
            if (entry.metric !== undefined)
                series.metric = entry.metric
            return series
        })
        for (const call of data.calls) {
            if (call.length === 1)
                chart.showHideSeries(call[0])
            else
                chart.showHideSeries(call[0], call[1])
        }
        for (let i = 0; i < made.length; ++i)
            compare(made[i].visible, data.shown.indexOf(taggedSeries[i].label) >= 0, taggedSeries[i].label)
        compare(chart.lastMetric, data.lastMetric)
    }

    // The value axis fits the largest value of the series shown.
    function test_value_axis_follows_visible_series() {
        const chart = makeChart()
        const low = makeGenerator()
        const high = makeGenerator()
        chart.createSeries(ChartView.SeriesTypeLine, "low", low)
        chart.createSeries(ChartView.SeriesTypeLine, "high", high)
        fill(low, 0, 3, 40)
        fill(high, 0, 3, 120)
        const controller = controllerOf(chart)
        tryCompare(controller, "yAxisMax", 121)
        chart.showHideSeries("low", "all")
        tryCompare(controller, "yAxisMax", 41)
        chart.showHideSeries("")
        tryCompare(controller, "yAxisMax", 1)
        compare(controller.yAxisMin, 0)
    }

    function test_timeframe() {
        const chart = makeChart()
        const generator = makeGenerator()
        const series = chart.createSeries(ChartView.SeriesTypeLine, "server", generator)
        fill(generator, 0, 120, 25)
        tryCompare(series, "count", 71, 5000, "a minute and the ten seconds before it")
        chart.setTimeframe(30)
        compare(windowSpan(chart), 30 * 60000)
        compare(windowEnd(chart), t0 + 119000)
        const drawn = series.count
        verify(drawn > 0)
        // The width chosen stays when the series are made anew.
        chart.removeAllSeries()
        compare(chart.seriesCount(), 0)
        compare(controllerOf(chart).visibleDatapoints, 30)
        const again = chart.createSeries(ChartView.SeriesTypeLine, "server", generator)
        compare(again.count, drawn)
        compare(windowSpan(chart), 30 * 60000)
        compare(windowEnd(chart), t0 + 119000)
    }

    // A minute of samples, the window at its end, the chart's drag area, and a hidden marker
    // series early in the window that tells when the samples pushed so far have been handled.
    function pannedChart() {
        const chart = makeChart()
        const generator = makeGenerator()
        const series = chart.createSeries(ChartView.SeriesTypeLine, "server", generator)
        const marker = makeGenerator()
        const markerSeries = chart.createSeries(ChartView.SeriesTypeLine, "marker", marker)
        markerSeries.visible = false
        fill(generator, 0, 60, 30)
        tryCompare(series, "count", 60)
        compare(windowEnd(chart), t0 + 59000)
        return { "chart": chart, "generator": generator, "series": series, "marker": marker,
                 "markerSeries": markerSeries, "marks": 0,
                 "area": part(chart, "chartMouseArea"), "view": part(chart, "chartView") }
    }

    // Samples reach the chart in the order they were stored: once the marker's newest is drawn,
    // every earlier one has been handled.
    function settle(f) {
        f.marks += 1
        f.marker.push(t0 + 1000 + f.marks, 1)
        tryCompare(f.markerSeries, "count", f.marks)
    }

    // The time a drag of `pixels` covers, as the chart rounds it.
    function dragTime(view, pixels) {
        return Math.trunc(pixels * view.msecPerPixel)
    }

    function test_other_buttons_do_not_drag_data() {
        return [{ "tag": "right", "button": Qt.RightButton }, { "tag": "middle", "button": Qt.MiddleButton }]
    }
    function test_other_buttons_do_not_drag(data) {
        const f = pannedChart()
        const end = windowEnd(f.chart)
        mousePress(f.area, 400, 200, data.button)
        compare(f.area.mouse_start_x, -1)
        compare(f.area.cursorShape, Qt.ArrowCursor)
        mouseMove(f.area, 500, 200, -1, data.button)
        mouseRelease(f.area, 500, 200, data.button)
        compare(windowEnd(f.chart), end)
        verify(!f.area.dragging)
    }

    function test_drag_moves_the_window() {
        const f = pannedChart()
        const end = windowEnd(f.chart)

        // Left from the newest sample: nothing later to show.
        mousePress(f.area, 400, 200)
        verify(f.area.dragging)
        compare(f.area.cursorShape, Qt.ClosedHandCursor)
        mouseMove(f.area, 300, 200, -1, Qt.LeftButton)
        compare(windowEnd(f.chart), end)

        // Right: earlier, by the time the distance covers, with no limit.
        mouseMove(f.area, 500, 200, -1, Qt.LeftButton)
        const back = dragTime(f.view, -200)
        compare(windowEnd(f.chart), end + back)
        mouseMove(f.area, 790, 200, -1, Qt.LeftButton)
        const further = back + dragTime(f.view, -290)
        compare(windowEnd(f.chart), end + further)
        compare(windowSpan(f.chart), 60000)
        mouseRelease(f.area, 790, 200)
        verify(!f.area.dragging)
        compare(f.area.cursorShape, Qt.ArrowCursor)

        // Moving without a button scrolls nothing.
        mouseMove(f.area, 100, 200)
        compare(windowEnd(f.chart), end + further)

        // Left again, far past the newest sample: the window stops there.
        mousePress(f.area, 700, 200)
        mouseMove(f.area, 10, 200, -1, Qt.LeftButton)
        mouseRelease(f.area, 10, 200)
        compare(windowEnd(f.chart), end)
    }

    function test_autoscroll_resumes_at_the_newest_sample() {
        const f = pannedChart()
        const end = windowEnd(f.chart)

        // Held: a new sample does not move the window.
        mousePress(f.area, 400, 200)
        mouseMove(f.area, 450, 200, -1, Qt.LeftButton)
        const held = windowEnd(f.chart)
        verify(held < end)
        f.generator.push(t0 + 60000, 30)
        settle(f)
        compare(windowEnd(f.chart), held)
        mouseRelease(f.area, 450, 200)

        // Released but in the past: still no following.
        verify(part(f.chart, "controller").autoscroll)
        f.generator.push(t0 + 61000, 30)
        settle(f)
        compare(windowEnd(f.chart), held)

        // Dragged back to the newest sample: the window follows again.
        mousePress(f.area, 700, 200)
        mouseMove(f.area, 10, 200, -1, Qt.LeftButton)
        mouseRelease(f.area, 10, 200)
        compare(windowEnd(f.chart), t0 + 61000)
        f.generator.push(t0 + 62000, 30)
        tryVerify(() => windowEnd(f.chart) === t0 + 62000)
    }

    // With autoscroll off the window stays where it is; the user never moved it, so turning it on
    // again follows from the next sample.
    function test_autoscroll_off() {
        const f = pannedChart()
        f.chart.autoscroll = false
        verify(!part(f.chart, "controller").autoscroll)
        f.generator.push(t0 + 60000, 30)
        settle(f)
        compare(windowEnd(f.chart), t0 + 59000)
        f.chart.autoscroll = true
        f.generator.push(t0 + 61000, 30)
        tryVerify(() => windowEnd(f.chart) === t0 + 61000)
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const chart = makeChart()
        const shapes = [[40, 12], [70, 20], [105, 8]]
        const colours = ["#22EBA3", "#EB8322", "#6A8DFF"]
        const made = []
        for (let s = 0; s < shapes.length; ++s) {
            const generator = makeGenerator()
            const series = chart.createSeries(ChartView.SeriesTypeLine, "server", generator)
            series.color = colours[s]
            series.width = 2
            for (let i = 0; i < 60; ++i)
                generator.push(t0 + i * 1000, shapes[s][0] + Math.round(shapes[s][1] * Math.sin(i / (4 + s))))
            made.push(series)
        }
        tryVerify(() => made.every(series => series.count === 60))
        tryCompare(controllerOf(chart), "yAxisMax", 114)
        mouseMove(stage.contentItem, 799, 399)
        waitForRendering(chart)
        verify(ViewHarness.saveScreenshot(stage, "three_r" + data.ratio) !== "")
        made[2].visible = false
        tryCompare(controllerOf(chart), "yAxisMax", 91)
        waitForRendering(chart)
        verify(ViewHarness.saveScreenshot(stage, "one_hidden_r" + data.ratio) !== "")
    }
}
