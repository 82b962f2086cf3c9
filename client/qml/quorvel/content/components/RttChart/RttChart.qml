import QtQuick
import QtQuick.Layouts
import QtCharts
import RttChartController 1.0
import quorvel

// A live chart of sample series on a time axis: the window follows new samples while it shows the
// newest one, a left-button drag moves it through the past, and the caller filters the series by
// name and metric tag. Which samples are drawn, where the window lies and the value range all
// belong to the chart's own controller.
ColumnLayout {
    id: root

    property bool autoscroll: true
    // The filter last chosen through showHideSeries; "all" passes every series of the chosen name.
    property string lastMetric: "all"
    // The time axis, for what reads its labels' format and span.
    readonly property var timeAxis: xAxis

    spacing: 0

    // Creates a series of a chart series type fed by `data_source` and returns it, for the caller
    // to style and to tag with a `metric`.
    function createSeries(type, name, data_source) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        controller.addSeries(series, data_source)
        return series
    }

    // The chart view only lets go of a removed series; destroying it is what makes the
    // controller forget it.
    function removeSeries(series) {
        chartView.removeSeries(series)
        series.destroy()
    }

    // Shows only the series called `name` that pass the metric filter; without a metric the last
    // one chosen still applies.
    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast"
        if (metric !== "keepLast")
            lastMetric = metric
        for (let i = 0; i < chartView.count; ++i)
            chartView.series(i).visible = false
        for (let i = 0; i < chartView.count; ++i) {
            const series = chartView.series(i)
            if (series.name === name && (lastMetric === "all" || series.metric === lastMetric))
                series.visible = true
        }
    }

    // The controller falls back to a one-minute window when it drops its series; the width the
    // caller chose stays, so the window keeps what the caller's selector shows.
    function removeAllSeries() {
        const minutes = controller.visibleDatapoints
        chartView.removeAllSeries()
        controller.removeAllSeries()
        controller.visibleDatapoints = minutes
    }

    function setTimeframe(timeframe) {
        controller.visibleDatapoints = timeframe
    }

    function seriesCount() {
        return chartView.count
    }

    RttChartController {
        id: controller
        objectName: "controller"
        // Never while the user drags: the window stays under the hand.
        autoscroll: root.autoscroll && !chartMouseArea.dragging
    }

    ChartView {
        id: chartView
        objectName: "chartView"

        readonly property real numMsecVisible: {
            const span = controller.xAxisMax - controller.xAxisMin
            return isNaN(span) ? 0 : span
        }
        readonly property real msecPerPixel: width > 0 ? numMsecVisible / width : 0
        // Without a sample the controller places its window at the clock's origin, whose times
        // mean nothing here.
        readonly property bool windowPlaced: {
            const newest = new Date(controller.xAxisMax).getTime()
            return !isNaN(newest) && newest > 0
        }

        Layout.fillWidth: true
        Layout.fillHeight: true
        legend.visible: false
        antialiasing: true
        dropShadowEnabled: true
        backgroundColor: "transparent"
        animationOptions: ChartView.NoAnimation

        DateTimeAxis {
            id: xAxis
            objectName: "xAxis"
            // Fifteen ticks a minute or more apart never share a minute; closer ones name their
            // seconds, so that no two neighbours read the same, and take the room those need.
            readonly property bool namesSeconds: chartView.numMsecVisible > 0 && chartView.numMsecVisible < 14 * 60000
            format: namesSeconds ? "hh:mm:ss" : "hh:mm"
            // Until the first sample places the window there is no time to name.
            labelsVisible: chartView.windowPlaced
            tickCount: namesSeconds ? Math.max(2, Math.min(15, Math.floor(chartView.plotArea.width / 72) + 1)) : 15
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: main.textFont
            labelsFont.pixelSize: 12
            min: controller.xAxisMin
            max: controller.xAxisMax
        }

        ValueAxis {
            id: yAxis
            labelFormat: "%d"
            // One label per 24 px of plot and per whole millisecond at most: a short chart elides
            // labels that crowd, and whole-number labels of a small range would repeat.
            tickCount: Math.max(2, Math.min(5, Math.floor(chartView.plotArea.height / 24) + 1,
                                            Math.floor(controller.yAxisMax - controller.yAxisMin) + 1))
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: main.textFont
            labelsFont.pixelSize: 12
            min: controller.yAxisMin
            max: controller.yAxisMax
        }

        ChartDragArea {
            id: chartMouseArea
            objectName: "chartMouseArea"
            anchors.fill: parent
            chart: chartView
            controller: controller
        }
    }
}
