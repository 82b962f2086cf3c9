import QtQuick
import QtTest
import QtCharts
import ScriptedSamples 1.0
import quorvel

FormControlTestCase {
    id: testCase
    name: "PingDetailsRttChart"

    readonly property double t0: Date.UTC(2026, 0, 1, 12, 0, 0)
    readonly property var palette: ["#6A8DFF", "#EB8322", "#C86AFF"]

    // The connection the chart reads, as the connection details view provides it.
    property QtObject detailsModel: QtObject {
        property bool usesMultiInternet: false
        property QtObject routes: QtObject {
            property var networkInterfaces: ["All"]
            property int networkInterfaceListIndex: 0
        }
    }

    stage.width: 1000
    stage.height: 560

    Component {
        id: chartComponent
        // As the connection details view extends it: with the colours of its route series.
        PingDetailsRttChart {
            property var chartPalette: testCase.palette
            x: 20
            y: 80
            width: 960
        }
    }

    Component {
        id: generatorComponent
        ScriptedSamplesGenerator {}
    }

    function init() {
        main.resizeAspectRatio = 1
        main.resizeAspectRatioDiagram = 1
        main.hasOneInterfaceEnabled = false
        MultiInternetController.reset()
        detailsModel.usesMultiInternet = false
        detailsModel.routes.networkInterfaces = ["All"]
        detailsModel.routes.networkInterfaceListIndex = 0
        mouseMove(stage.contentItem, 995, 555)
    }

    function makeChart() {
        const chart = createTemporaryObject(chartComponent, stage.contentItem)
        verify(chart !== null)
        waitForItemPolished(part(chart, "legend"))
        return chart
    }

    // A series on a generator of its own with a minute of samples around `level`.
    function addSeries(chart, name, level) {
        const generator = createTemporaryObject(generatorComponent, testCase)
        const series = chart.createSeries(ChartView.SeriesTypeLine, name, generator)
        for (let i = 0; i < 60; ++i)
            generator.push(t0 + i * 1000, level + (i % 7))
        tryCompare(series, "count", 60)
        return series
    }

    function legendEntry(chart, index) {
        waitForItemPolished(part(chart, "legendRow"))
        const item = part(chart, "legendRepeater").itemAt(index)
        verify(item !== null, "entry " + index)
        return item
    }

    function test_series_and_legend() {
        const chart = makeChart()
        const made = [addSeries(chart, "Actual ping", 30), addSeries(chart, "Average ping", 32),
                      addSeries(chart, "route A", 150), addSeries(chart, "route B", 60)]
        const colours = ["#22EBA3", "#EBECED", palette[0], palette[1]]
        for (let i = 0; i < made.length; ++i) {
            compare(made[i].visible, i === 0, "only the actual ping starts shown: " + i)
            const entry = legendEntry(chart, i)
            compare(entry.checked, i === 0, "legend entry " + i)
            compare(entry.name, made[i].name)
            verify(Qt.colorEqual(part(entry, "marker").color, colours[i]), "dot of " + i)
        }
        const controller = part(chart, "controller")
        tryCompare(controller, "yAxisMax", 37)

        const toggles = spy(part(chart, "legend"), "toggled")
        mouseClick(legendEntry(chart, 2))
        compare(toggles.count, 1)
        compare(toggles.signalArguments[0][0], 2)
        compare(toggles.signalArguments[0][1], "route A")
        compare(toggles.signalArguments[0][2], true)
        verify(made[2].visible)
        tryCompare(controller, "yAxisMax", 157, 3000, "the value axis takes in the route shown")
        mouseClick(legendEntry(chart, 0))
        verify(!made[0].visible)
        mouseClick(legendEntry(chart, 2))
        verify(!made[2].visible)
        tryCompare(controller, "yAxisMax", 1)
    }

    // Cleared and made anew: the legend starts over, and the window keeps the width chosen.
    function test_remove_all_series() {
        const chart = makeChart()
        addSeries(chart, "Actual ping", 30)
        addSeries(chart, "route A", 40)
        const selector = part(chart, "customCombobox")
        selector.currentIndex = 2
        compare(part(chart, "controller").visibleDatapoints, 15)

        chart.removeAllSeries()
        compare(chart.seriesCount(), 0)
        compare(part(chart, "legend").seriesCount, 0)
        const again = chart.createSeries(ChartView.SeriesTypeLine, "route B",
                                         createTemporaryObject(generatorComponent, testCase))
        verify(!again.visible)
        const entry = legendEntry(chart, 0)
        compare(entry.checked, false)
        verify(Qt.colorEqual(part(entry, "marker").color, "#22EBA3"))
        compare(selector.displayText, "15 min")
        compare(part(chart, "controller").visibleDatapoints, 15)
    }

    function test_time_window() {
        const chart = makeChart()
        addSeries(chart, "Actual ping", 30)
        const selector = part(chart, "customCombobox")
        const controller = part(chart, "controller")
        compare(selector.displayText, "1 min")
        compare(controller.visibleDatapoints, 1)
        const list = openList(selector)
        mouseClick(list.itemAtIndex(2))
        tryVerify(() => !selector.popup.visible)
        compare(controller.visibleDatapoints, 15)
        compare(controller.xAxisMax.getTime() - controller.xAxisMin.getTime(), 15 * 60000)
        compare(controller.xAxisMax.getTime(), t0 + 59000)
    }

    // The drag is the same as the RTT chart's; here only that it is wired to this chart.
    function test_drag_pauses_following() {
        const chart = makeChart()
        addSeries(chart, "Actual ping", 30)
        const area = part(chart, "chartMouseArea")
        const view = part(chart, "chartView")
        const controller = part(chart, "controller")
        mousePress(area, 500, 100)
        verify(!controller.autoscroll)
        mouseMove(area, 600, 100, -1, Qt.LeftButton)
        compare(controller.xAxisMax.getTime(), t0 + 59000 + Math.trunc(-100 * view.msecPerPixel))
        mouseRelease(area, 600, 100)
        verify(controller.autoscroll)
        mousePress(area, 600, 100)
        mouseMove(area, 10, 100, -1, Qt.LeftButton)
        mouseRelease(area, 10, 100)
        compare(controller.xAxisMax.getTime(), t0 + 59000)
    }

    function test_multi_internet_row_data() {
        return [
            { "tag": "single connection", "uses": false, "interfaces": ["All", "eth0", "wlan0"], "app": ["All"],
              "shown": false, "enabled": false },
            { "tag": "one interface", "uses": true, "interfaces": ["All", "eth0"], "app": ["All", "Ethernet 1"],
              "shown": true, "enabled": false, "text": "Ethernet 1" },
            { "tag": "one interface, application list empty", "uses": true, "interfaces": ["All", "eth0"],
              "app": ["All"], "shown": true, "enabled": false, "text": "" },
            { "tag": "two interfaces", "uses": true, "interfaces": ["All", "eth0", "wlan0"],
              "app": ["All", "Ethernet 1", "Wi-Fi"], "shown": true, "enabled": true, "text": "All" }
        ]
    }
    function test_multi_internet_row(data) {
        detailsModel.usesMultiInternet = data.uses
        detailsModel.routes.networkInterfaces = data.interfaces
        MultiInternetController.gamePageNetworkInterfacesModel.names = data.app
        const chart = makeChart()
        const box = part(chart, "comboBoxNetworkInterface")
        compare(part(chart, "multiInternetIcon").visible, data.shown)
        compare(box.visible, data.shown)
        compare(part(chart, "separator").visible, data.shown)
        verify(part(chart, "customCombobox").visible, "the time window is always offered")
        compare(box.enabled, data.enabled)
        if (!data.shown)
            return
        const shown = part(box, "shownText")
        compare(shown.text, data.text)
        compare(shown.opacity, data.enabled ? 1 : 0.4)
        compare(part(box, "indicatorIcon").opacity, data.enabled ? 1 : 0.4)
        verify(Qt.colorEqual(box.background.color, data.enabled ? "#191D24" : "#242933"))
    }

    // The application's list changing later shows in the disabled box too.
    function test_disabled_text_follows_application_list() {
        detailsModel.usesMultiInternet = true
        detailsModel.routes.networkInterfaces = ["All", "eth0"]
        const chart = makeChart()
        const shown = part(part(chart, "comboBoxNetworkInterface"), "shownText")
        compare(shown.text, "")
        MultiInternetController.gamePageNetworkInterfacesModel.names = ["All", "Wi-Fi"]
        compare(shown.text, "Wi-Fi")
    }

    TextMetrics {
        id: measure
        font.family: main.textFont
        font.pixelSize: 14
    }

    function test_interface_box_width_data() {
        return [
            { "tag": "short", "name": "All", "width": 154 },
            { "tag": "medium", "name": "Ethernet adapter 2" },
            { "tag": "long", "name": "Realtek PCIe GbE Family Controller with a very long name #2", "width": 284 }
        ]
    }
    function test_interface_box_width(data) {
        detailsModel.usesMultiInternet = true
        detailsModel.routes.networkInterfaces = ["All", data.name, "wlan0"]
        detailsModel.routes.networkInterfaceListIndex = data.name === "All" ? 0 : 1
        const chart = makeChart()
        const box = part(chart, "comboBoxNetworkInterface")
        compare(box.currentText, data.name)
        let expected = data.width
        if (expected === undefined) {
            measure.text = data.name
            expected = measure.advanceWidth + part(box, "indicatorIcon").width + 50
            verify(expected > 154 && expected < 284, "the medium name lies between the bounds")
        }
        tryVerify(() => Math.abs(box.width - expected) < 1, 3000, "width " + box.width + " for " + expected)
    }

    function test_pick_interface_data() {
        return [
            { "tag": "All", "start": 2, "row": 0 },
            { "tag": "first interface", "start": 0, "row": 1 },
            { "tag": "second interface", "start": 1, "row": 2 }
        ]
    }
    function test_pick_interface(data) {
        detailsModel.usesMultiInternet = true
        detailsModel.routes.networkInterfaces = ["All", "eth0", "wlan0"]
        detailsModel.routes.networkInterfaceListIndex = data.start
        const chart = makeChart()
        const box = part(chart, "comboBoxNetworkInterface")
        compare(box.currentIndex, data.start, "taken from the routes model")
        const list = openList(box)
        compare(box.popup.y, box.height + 8)
        compare(box.popup.width, box.width)
        compare(box.popup.height, 48 * 3)
        mouseClick(list.itemAtIndex(data.row))
        tryVerify(() => !box.popup.visible)
        compare(detailsModel.routes.networkInterfaceListIndex, data.row)
    }

    function test_globe_data() {
        return [
            { "tag": "one interface enabled", "one": true, "status": "inactive",
              "title": "Multi internet inactive", "description": "Needs attention." },
            { "tag": "several or none", "one": false, "status": "active",
              "title": "Multi internet enabled", "description": "We are using more than one connection" }
        ]
    }
    function test_globe(data) {
        main.hasOneInterfaceEnabled = data.one
        detailsModel.usesMultiInternet = true
        detailsModel.routes.networkInterfaces = ["All", "eth0", "wlan0"]
        const chart = makeChart()
        const icon = part(chart, "multiInternetIcon")
        verify(String(icon.source).endsWith("solid-globe-circle-" + data.status + ".svg"), icon.source)
        const tip = part(chart, "multiInternetToolTip")
        compare(tip.title, data.title)
        verify(tip.description.startsWith(data.description), tip.description)
        verify(!tip.visible)
        mouseMove(icon, 16, 16)
        tryVerify(() => tip.visible)
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        main.resizeAspectRatioDiagram = data.ratio === 1 ? 1 : 0.85
        detailsModel.routes.networkInterfaces = ["All", "Ethernet", "Wi-Fi"]
        for (const multi of [false, true]) {
            detailsModel.usesMultiInternet = multi
            const chart = makeChart()
            const actual = addSeries(chart, "Actual ping", 30)
            actual.color = "#22EBA3"
            actual.width = 2
            const average = addSeries(chart, "Average ping", 33)
            average.color = "#EBECED"
            average.style = Qt.DashLine
            addSeries(chart, "route A", 45).color = palette[0]
            mouseClick(legendEntry(chart, 1))
            mouseMove(stage.contentItem, 995, 555)
            waitForRendering(chart)
            const name = (multi ? "multi_internet" : "single") + "_r" + data.ratio
            verify(ViewHarness.saveScreenshot(stage, name) !== "")
            if (multi) {
                const box = part(chart, "comboBoxNetworkInterface")
                const list = openList(box)
                mouseMove(list.itemAtIndex(2), 30, 10)
                tryCompare(box, "highlightedIndex", 2)
                waitForRendering(list)
                verify(ViewHarness.saveScreenshot(stage, "interfaces_open_r" + data.ratio) !== "")
                keyClick(Qt.Key_Escape)
                tryVerify(() => !box.popup.visible)
            }
            chart.destroy()
        }
    }
}
