import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import Speedtest
import RealTrafficShaper
import "fakes"
import "ItemSearch.js" as ItemSearch

// The bandwidth drawer: its pages and buttons through a speed test's phases, the gauges' scale,
// the failure and the retry, the line's names, what Apply and Cancel hand the controller, and the
// figures typed by hand.
TestCase {
    id: testCase
    name: "BandwidthDrawer"
    when: windowShown

    // Read by name by the drawer, as from the page that makes it.
    property bool hasSpeedtestHistory: false
    property var main: FakeMain {
        height: stage.height
        function showToast() {}
        function sendMixpanelProfileProperties() {}
    }
    // What the page reads of the main window.
    property Rectangle clientGreyBorder: Rectangle {
        border.width: 1
    }

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        Item {
            id: host
            anchors.fill: parent
        }
    }

    Component {
        id: pageComponent
        Loader {
            width: host.width
            height: host.height
            source: "qrc:/qt/qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml"
        }
    }
    Component {
        id: realShaperComponent
        RealTrafficShaper {}
    }
    Component {
        id: drawerComponent
        BandwidthDrawer {
            parent: host
        }
    }

    function init() {
        AppController.reset()
        TrafficShaperController.reset()
        MultiInternetController.enableMultiInternet = false
        hasSpeedtestHistory = false
        main.resizeAspectRatio = 1
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, 1, 1)
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function opened() {
        // A resize of the window arrives through the window system.
        tryCompare(host, "width", stage.width)
        const drawer = createTemporaryObject(drawerComponent, testCase)
        verify(drawer !== null)
        drawer.open()
        tryVerify(() => drawer.opened)
        tryCompare(drawer, "x", host.width - drawer.width)
        return drawer
    }
    // The layouts place what the last change showed in the polish before the next frame. A frame
    // the render thread still had on its way may swap before that polish: the wait is for the
    // polish itself, below the drawer.
    function laidOut(drawer) {
        tryVerify(() => !polishPending(drawer.contentItem), 5000, "the drawer is laid out")
        return drawer
    }
    function polishPending(item) {
        return isPolishScheduled(item) || Array.from(item.children).some(polishPending)
    }
    function inside(drawer, name) {
        return part(drawer.contentItem, name)
    }
    function button(drawer) {
        return inside(drawer, "startTestBtn")
    }
    function page(drawer) {
        tryVerify(() => drawer.pageLoader.item !== null)
        return drawer.pageLoader.item
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args[0])
    }
    // A drawer whose test ran to the end: started from the footer, measured and finished.
    function measured(success, download, upload) {
        const drawer = opened()
        mouseClick(button(drawer))
        TrafficShaperController.step(Speedtest.FetchServers, { "speedtestIsp": "Fibre Co", "speedtestPublicIp": "203.0.113.7",
                                                               "speedtestInterface": "eth0" })
        TrafficShaperController.step(Speedtest.DownloadTest, { "speedtestDownloadSpeed": download })
        TrafficShaperController.step(Speedtest.UploadTest, { "speedtestUploadSpeed": upload })
        if (success) {
            TrafficShaperController.step(Speedtest.Done)
            TrafficShaperController.finish(true)
        } else {
            TrafficShaperController.fail("The test server did not answer.")
        }
        return laidOut(drawer)
    }
    // What the state table shows: the page, the measuring rows, the error panel and the button.
    function display(drawer) {
        const shown = drawer.pageLoader.item
        const onMeasurement = drawer.currentIndex === 1
        return {
            "page": shown.objectName,
            "second step": String(inside(drawer, "measurementStep").color),
            "status": onMeasurement && part(shown, "statusRow").visible ? part(shown, "statusText").text : "",
            "spinner": onMeasurement && part(shown, "loadingSpinner").visible,
            "check": onMeasurement && part(shown, "checkMark").visible,
            "gauges": onMeasurement && part(shown, "gaugeRow").visible,
            "error": onMeasurement && part(shown, "errorLoader").visible,
            "manual": onMeasurement && part(shown, "inaccurateDataSection").visible,
            "button": button(drawer).enabled ? part(button(drawer), "startTestBtnText").text : "disabled"
        }
    }

    // Frame and state

    function test_fresh_drawer() {
        const drawer = opened()
        compare(drawer.width, 640)
        compare(drawer.height, stage.height)
        compare(drawer.x, host.width - 640)
        const data = drawer.bandwidthData.get(0)
        compare([data.isp, data.ip, data.interfaceName], [" - ", " - ", " - "])
        compare(display(drawer), { "page": "introductionPage", "second step": "#242933", "status": "", "spinner": false,
                    "check": false, "gauges": false, "error": false, "manual": false, "button": "Ok, start test" })
        compare(String(inside(drawer, "introductionStep").color), "#f52929")
        // A press on the dimmed page does not close it.
        mouseClick(stage.contentItem, 20, 20)
        wait(0)
        verify(drawer.opened)
        stage.width = 1200
        tryCompare(drawer, "x", 1200 - 640)
    }

    function test_state_sequences_data() {
        const red = "#f52929"
        const measuring = { "page": "measurementPage", "second step": red, "status": "Testing your connection...",
            "spinner": true, "check": false, "gauges": true, "error": false, "manual": false, "button": "disabled" }
        const succeeded = Object.assign({}, measuring, { "status": "Test completed", "spinner": false, "check": true,
                                            "manual": true, "button": "Apply" })
        const failed = Object.assign({}, measuring, { "status": "", "spinner": false, "gauges": false, "error": true,
                                         "manual": true })
        return [
            { "tag": "success", "steps": ["start", Speedtest.FetchServers, Speedtest.DownloadTest, Speedtest.UploadTest, true],
                "shows": [measuring, measuring, measuring, measuring, succeeded], "events": ["traffic_run_speedtest"] },
            { "tag": "unsuccessful end", "steps": ["start", Speedtest.DownloadTest, false],
                "shows": [measuring, measuring, failed], "events": ["traffic_run_speedtest"] },
            { "tag": "error after the end", "steps": ["start", Speedtest.DownloadTest, false, "error"],
                "shows": [measuring, measuring, failed, failed], "events": ["traffic_run_speedtest", "traffic_speedtest_error"] },
            { "tag": "download report on the introduction", "steps": [Speedtest.DownloadTest],
                "shows": [measuring], "events": [] },
        ]
    }
    function test_state_sequences(data) {
        const drawer = opened()
        for (let index = 0; index < data.steps.length; ++index) {
            const step = data.steps[index]
            if (step === "start")
                mouseClick(button(drawer))
            else if (step === "error")
                TrafficShaperController.speedtestError("The test server did not answer.")
            else if (step === true || step === false)
                TrafficShaperController.finish(step)
            else
                TrafficShaperController.step(step)
            page(drawer)
            compare(display(drawer), data.shows[index], "after step " + index)
        }
        compare(tracks(), data.events)
        compare(TrafficShaperController.count("startSpeedtest"), data.steps[0] === "start" ? 1 : 0)
    }

    // A state report after a failure clears it, and FetchServers starts the measuring display again.
    function test_state_report_after_failure() {
        const drawer = measured(false, 50, 10)
        TrafficShaperController.step(Speedtest.DownloadTest)
        verify(!drawer.testFailed)
        verify(drawer.isTestFinished)
        TrafficShaperController.step(Speedtest.FetchServers)
        verify(!drawer.isTestFinished)
        compare(part(page(drawer), "statusText").text, "Testing your connection...")
    }

    // Gauges

    function test_gauge_scale_data() {
        return [
            { "tag": "719.6 rounds to 720", "speeds": [719.6], "stored": 720, "max": 800 },
            { "tag": "720 keeps 800", "speeds": [720], "stored": 720, "max": 800 },
            { "tag": "720.5 rounds to 721", "speeds": [720.5], "stored": 721, "max": 938 },
            { "tag": "721", "speeds": [721], "stored": 721, "max": 938 },
            { "tag": "750", "speeds": [750], "stored": 750, "max": 975 },
            { "tag": "never lowered", "speeds": [750, 100], "stored": 100, "max": 975 },
            { "tag": "grows again past 0.9 of the new scale", "speeds": [721, 844, 845], "stored": 845, "max": 1099 },
        ]
    }
    function test_gauge_scale(data) {
        const drawer = opened()
        mouseClick(button(drawer))
        const shown = page(drawer)
        tryVerify(() => shown.downloadGauge !== null && shown.uploadGauge !== null)
        for (const speed of data.speeds)
            TrafficShaperController.step(Speedtest.DownloadTest, { "speedtestDownloadSpeed": speed })
        compare(drawer.bandwidthData.get(0).downloadSpeedCurrent, data.stored)
        compare(shown.downloadGauge.gaugeMax, data.max)
        compare(shown.downloadGauge.value, data.stored)
        compare(shown.uploadGauge.gaugeMax, 800, "the other direction keeps its own scale")
        const factor = Math.min(data.stored / data.max, 1)
        compare(shown.downloadGauge.needleAngle, 135 + factor * 270)
        tryCompare(part(shown.downloadGauge, "needleRotation"), "angle", 135 + factor * 270)
    }

    function test_new_page_starts_at_800() {
        const drawer = opened()
        TrafficShaperController.step(Speedtest.DownloadTest, { "speedtestDownloadSpeed": 900 })
        const first = page(drawer)
        tryVerify(() => first.downloadGauge !== null)
        TrafficShaperController.speedtestUploadSpeed = 950
        compare(first.uploadGauge.gaugeMax, 1235)
        drawer.currentIndex = 0
        drawer.currentIndex = 1
        const second = page(drawer)
        verify(second !== first)
        tryVerify(() => second.downloadGauge !== null && second.uploadGauge !== null)
        compare([second.downloadGauge.gaugeMax, second.uploadGauge.gaugeMax], [800, 800])
        compare([second.downloadGauge.value, second.uploadGauge.value], [900, 950], "a new page reads the model")
        compare(second.uploadGauge.factor, 1)
    }

    // The final result replaces the live values.
    function test_finish_takes_final_speeds() {
        const drawer = measured(true, 90.2, 9.6)
        TrafficShaperController.speedtestDownloadSpeed = 95.5
        TrafficShaperController.speedtestUploadSpeed = 10.2
        TrafficShaperController.finish(true)
        compare([drawer.bandwidthData.get(0).downloadSpeedCurrent, drawer.bandwidthData.get(0).uploadSpeedCurrent], [96, 10])
    }

    // Error panel and network information

    function test_retry_and_second_test() {
        const drawer = measured(false, 50, 10)
        const shown = page(drawer)
        compare([part(shown, "ispLabel").text, part(shown, "ipLabel").text, part(shown, "interfaceLabel").text],
                ["Fibre Co", "203.0.113.7", "eth0"])
        const journal = []
        AppController.journal = journal
        TrafficShaperController.journal = journal
        mouseClick(part(shown, "retryButton"))
        compare(journal, ["track", "startSpeedtest"])
        compare(AppController.lastArgs("track"), ["traffic_speedtest_error_retry"])
        verify(!part(shown, "errorLoader").visible, "gone at the click")
        verify(part(shown, "statusRow").visible)
        compare(drawer.currentIndex, 1)
        TrafficShaperController.step(Speedtest.FetchServers, { "speedtestIsp": "Cable Ltd", "speedtestPublicIp": "198.51.100.2",
                                                               "speedtestInterface": "wlan0" })
        compare([part(shown, "ispLabel").text, part(shown, "ipLabel").text, part(shown, "interfaceLabel").text],
                ["Cable Ltd", "198.51.100.2", "wlan0"])
    }

    function test_network_row_data() {
        return [
            { "tag": "before the servers", "fetched": false, "multi": true, "tag shown": false, "separator": false,
                "texts": [" - ", " - ", " - "] },
            { "tag": "fetched, multi-internet off", "fetched": true, "multi": false, "tag shown": false, "separator": true,
                "texts": ["Fibre Co", "203.0.113.7", "eth0"] },
            { "tag": "fetched, multi-internet on", "fetched": true, "multi": true, "tag shown": true, "separator": true,
                "texts": ["Fibre Co", "203.0.113.7", "eth0"] },
        ]
    }
    function test_network_row(data) {
        MultiInternetController.enableMultiInternet = data.multi
        const drawer = opened()
        mouseClick(button(drawer))
        if (data.fetched)
            TrafficShaperController.step(Speedtest.FetchServers, { "speedtestIsp": "Fibre Co",
                                                                   "speedtestPublicIp": "203.0.113.7", "speedtestInterface": "eth0" })
        const shown = page(drawer)
        compare(part(shown, "primaryNetworkTag").visible, data["tag shown"])
        compare(part(shown, "firstSeparator").visible, data.separator)
        compare([part(shown, "ispLabel").text, part(shown, "ipLabel").text, part(shown, "interfaceLabel").text], data.texts)
    }

    function test_long_names_are_cut() {
        const drawer = opened()
        mouseClick(button(drawer))
        const longName = "Regional Broadband Cooperative of the Northern Valleys"
        TrafficShaperController.step(Speedtest.FetchServers, { "speedtestIsp": longName, "speedtestPublicIp": "2001:db8:85a3::8a2e:370:7334",
                                                               "speedtestInterface": "eth0" })
        const shown = page(laidOut(drawer))
        const isp = part(shown, "ispLabel")
        tryVerify(() => isp.truncated)
        verify(isp.width <= 130)
        const ip = part(shown, "ipLabel")
        compare(ip.elide, Text.ElideNone)
        verify(ip.width >= ip.implicitWidth)
        verify(!part(shown, "interfaceLabel").truncated)
    }

    // Footer

    function test_apply_data() {
        return [
            { "tag": "measured", "success": true, "typed": ["", ""], "call": "setLimitsFromSpeedtestResult", "args": [],
                "event": false },
            { "tag": "download typed after success", "success": true, "typed": ["95", ""], "call": "setLimitsFromBandwidth",
                "args": [95000, 10000], "event": true },
            { "tag": "upload typed after success", "success": true, "typed": ["", "20"], "call": "setLimitsFromBandwidth",
                "args": [90000, 20000], "event": true },
            { "tag": "leading zeros and blank", "success": true, "typed": ["0012", " 30"], "call": "setLimitsFromBandwidth",
                "args": [12000, 30000], "event": true },
            { "tag": "both typed after failure", "success": false, "typed": ["100", "40"], "call": "setLimitsFromBandwidth",
                "args": [100000, 40000], "event": true },
        ]
    }
    function test_apply(data) {
        const drawer = measured(data.success, 90.4, 9.8)
        const shown = page(drawer)
        shown.manualDownload = data.typed[0]
        shown.manualUpload = data.typed[1]
        let prioritizer = 0
        drawer.goToPrioritizerClicked.connect(() => prioritizer += 1)
        verify(button(drawer).enabled)
        mouseClick(button(drawer))
        compare(TrafficShaperController.count("setLimitsFromSpeedtestResult") + TrafficShaperController.count("setLimitsFromBandwidth"), 1)
        compare(TrafficShaperController.lastArgs(data.call), data.args)
        compare(tracks().indexOf("traffic_drawer_manual_bandwidth") >= 0, data.event)
        compare(prioritizer, 1)
        tryVerify(() => !drawer.visible)
    }

    function test_cancel_data() {
        return [
            { "tag": "running, never measured", "running": true, "history": false },
            { "tag": "on the introduction, never measured", "running": false, "history": false },
            { "tag": "running, measured before", "running": true, "history": true },
        ]
    }
    function test_cancel(data) {
        hasSpeedtestHistory = data.history
        TrafficShaperController.enabled = true
        const drawer = opened()
        if (data.running)
            mouseClick(button(drawer))
        AppController.reset()
        mouseClick(inside(drawer, "cancelButton"))
        compare(TrafficShaperController.count("stopSpeedtest"), data.running ? 1 : 0)
        compare(TrafficShaperController.enabled, data.history)
        compare(TrafficShaperController.count("setLimitsFromSpeedtestResult") + TrafficShaperController.count("setLimitsFromBandwidth"), 0)
        compare(tracks(), [])
        tryVerify(() => !drawer.visible)
        verify(!main.overlay)
    }

    // Measuring: Apply is there but does nothing.
    function test_apply_while_measuring() {
        const drawer = opened()
        mouseClick(button(drawer))
        TrafficShaperController.step(Speedtest.DownloadTest, { "speedtestDownloadSpeed": 40 })
        compare(part(button(drawer), "startTestBtnText").text, "Apply")
        compare(String(part(button(drawer), "startTestBtnBackground").color), "#242933")
        compare(part(button(drawer), "startTestBtnText").opacity, 0.4)
        mouseClick(button(drawer))
        compare(TrafficShaperController.count("setLimitsFromSpeedtestResult") + TrafficShaperController.count("setLimitsFromBandwidth"), 0)
        verify(drawer.opened)
    }

    // Manual entry

    function test_manual_texts_data() {
        return [
            { "tag": "after success", "success": true, "title": "Inaccurate data?",
                "details": "You can manually set the download and upload bandwidth for your connection." },
            { "tag": "after failure", "success": false, "title": "Do you want to set it manually?",
                "details": "The test failed. You can manually set your download and upload to continue." },
        ]
    }
    function test_manual_texts(data) {
        const drawer = measured(data.success, 50, 10)
        const box = part(page(drawer), "inaccurateDataSection")
        compare(part(box, "manualTitle").text, data.title)
        compare(part(box, "detailsText").text, data.details)
        tryCompare(box, "height", 100)
        verify(!part(box, "manualFields").visible)
        mouseClick(part(box, "detailsText"))
        laidOut(drawer)
        verify(part(box, "manualFields").visible)
        verify(part(box, "manualWarning").visible)
        tryCompare(part(box, "iconChevronDown"), "rotation", 180)
        tryVerify(() => box.height > 100)
        // A press in a field edits, on the warning does nothing.
        mouseClick(part(box, "textFieldSearchDownloadReal"))
        mouseClick(part(box, "manualWarning"))
        verify(box.expanded)
        mouseClick(part(box, "manualTitle"))
        tryCompare(box, "height", 100)
    }

    function test_typed_figures_data() {
        return [
            { "tag": "100 after success", "success": true, "typed": ["100", ""], "enabled": true },
            { "tag": "100000", "success": true, "typed": ["100000", ""], "enabled": true },
            { "tag": "0", "success": true, "typed": ["0", ""], "enabled": false },
            { "tag": "-5", "success": true, "typed": ["-5", ""], "enabled": false },
            { "tag": "0x1F", "success": true, "typed": ["0x1F", ""], "enabled": false },
            { "tag": "12abc", "success": true, "typed": ["12abc", ""], "enabled": false },
            { "tag": "100001", "success": true, "typed": ["", "100001"], "enabled": false },
            { "tag": "12.5", "success": true, "typed": ["12.5", ""], "enabled": false },
            { "tag": "blanks", "success": true, "typed": ["   ", ""], "enabled": false },
            { "tag": "one field after failure", "success": false, "typed": ["100", ""], "enabled": false },
            { "tag": "both after failure", "success": false, "typed": ["100", "20"], "enabled": true },
            { "tag": "one bad after failure", "success": false, "typed": ["100", "-5"], "enabled": false },
        ]
    }
    function test_typed_figures(data) {
        const drawer = measured(data.success, 50, 10)
        const shown = page(drawer)
        shown.manualDownload = data.typed[0]
        shown.manualUpload = data.typed[1]
        compare(button(drawer).enabled, data.enabled)
        mouseClick(button(drawer))
        compare(TrafficShaperController.count("setLimitsFromBandwidth"), data.enabled ? 1 : 0)
    }

    // The fields take only what the validator lets through; "100" becomes 100000 kbit/s.
    function test_typing() {
        const drawer = measured(false, 0, 0)
        const box = part(page(drawer), "inaccurateDataSection")
        mouseClick(part(box, "detailsText"))
        laidOut(drawer)
        const download = part(box, "textFieldSearchDownloadReal")
        const upload = part(box, "textFieldSearchUploadReal")
        mouseClick(download)
        tryVerify(() => download.activeFocus)
        for (const key of "-1x00")
            keyClick(key)
        compare(page(drawer).manualDownload, "100")
        verify(!button(drawer).enabled, "the upload is still missing")
        mouseClick(upload)
        tryVerify(() => upload.activeFocus)
        keyClick("5")
        compare(page(drawer).manualUpload, "5")
        verify(button(drawer).enabled)
        mouseClick(button(drawer))
        compare(TrafficShaperController.lastArgs("setLimitsFromBandwidth"), [100000, 5000])
    }

    // Introduction page

    function test_introduction_page() {
        const drawer = laidOut(opened())
        const shown = page(drawer)
        const column = part(shown, "introductionColumn")
        compare(part(shown, "introductionTitle").text, "Get ready to test your connection")
        compare(part(shown, "introductionLead").text, "A speed test is required to apply traffic prioritization to your network.")
        const bullets = Array.from(column.children).filter(child => child.text !== undefined && child.text.startsWith("\u2022 "))
        compare(bullets.map(bullet => bullet.text), [
                    "\u2022 During the test, your internet may experience temporary instability.",
                    "\u2022 For more accurate results, pause downloads and avoid using other devices on the network.",
                    "\u2022 This test helps us define the best bandwidth to optimize your connection."])
        compare(shown.width, drawer.pageLoader.width)
        compare(shown.height, column.implicitHeight + 80)
        verify(bullets[1].lineCount > 1 || bullets[1].implicitWidth <= column.width, "wraps within the drawer")
        verify(bullets.every(bullet => bullet.width <= column.width))
    }

    // The real controller measures the local stand-in's line; Apply sets the limits and the page
    // shows its list.
    function test_real_measurement() {
        const shaper = createTemporaryObject(realShaperComponent, testCase)
        verify(shaper !== null)
        TrafficShaperController.backend = shaper.controller
        const loader = createTemporaryObject(pageComponent, host)
        tryVerify(() => loader.item !== null)
        const shaperPage = loader.item
        tryVerify(() => !polishPending(shaperPage), 5000, "the page is laid out")
        mouseClick(part(part(shaperPage, "initialStateLoader").item, "powerButton"))
        tryVerify(() => shaper.engineEnabled())
        const drawerLoader = part(shaperPage, "bandwidthDrawer")
        tryVerify(() => drawerLoader.item !== null && drawerLoader.item.opened)
        const drawer = drawerLoader.item
        mouseClick(button(drawer))
        tryVerify(() => drawer.isTestFinished, 120000)
        verify(!drawer.testFailed, shaper.lastMeasurement())
        // The drawer shows what was measured. On loaded cores the network layer's threads may
        // count an upload's bytes in bursts; its speed is then its mean rate, never nothing.
        const measured = shaper.lastResult()
        verify(measured.downloadSpeed > 0 && measured.uploadSpeed > 0, shaper.lastMeasurement())
        const data = drawer.bandwidthData.get(0)
        compare(data.downloadSpeedCurrent, Math.round(measured.downloadSpeed))
        compare(data.uploadSpeedCurrent, Math.round(measured.uploadSpeed))
        compare(data.isp, "Stand-in Network")
        compare(data.ip, "127.0.0.1")
        mouseClick(button(drawer))
        compare(TrafficShaperController.count("setLimitsFromSpeedtestResult"), 1)
        tryVerify(() => !drawerLoader.active)
        verify(shaper.controller.downloadLimit > 0)
        compare(shaper.controller.uploadLimit > 0, measured.uploadSpeed * 1000 >= 1, shaper.lastMeasurement())
        compare(TrafficShaperController.downloadLimit, shaper.controller.downloadLimit)
        compare(TrafficShaperController.uploadLimit, shaper.controller.uploadLimit)
        verify(shaperPage.hasSpeedtestHistory)
        tryVerify(() => part(shaperPage, "contentLoader").visible)
        verify(!part(shaperPage, "initialStateLoader").visible)
    }

    // Pictures

    function test_screenshots_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            const size = ratio === 1 ? "r1" : "r075"
            for (const state of ["introduction", "measuring", "succeeded", "failed", "manual"])
                rows.push({ "tag": state + " " + size, "ratio": ratio, "state": state })
        }
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        MultiInternetController.enableMultiInternet = data.state === "succeeded"
        let drawer
        if (data.state === "introduction" || data.state === "measuring") {
            drawer = opened()
            if (data.state === "measuring") {
                mouseClick(button(drawer))
                TrafficShaperController.step(Speedtest.FetchServers, { "speedtestIsp": "Fibre Co",
                                                                       "speedtestPublicIp": "203.0.113.7", "speedtestInterface": "eth0" })
                TrafficShaperController.step(Speedtest.DownloadTest, { "speedtestDownloadSpeed": 412.6 })
                TrafficShaperController.step(Speedtest.UploadTest, { "speedtestUploadSpeed": 38.2 })
            }
        } else {
            drawer = measured(data.state !== "failed", 412.6, 38.2)
        }
        if (data.state === "manual") {
            // Set, not clicked: in the small window the box lies below the fold.
            const box = part(page(drawer), "inaccurateDataSection")
            box.expanded = true
            page(drawer).manualDownload = "500"
            const content = part(box, "contentColInaccurate")
            tryVerify(() => box.height === content.implicitHeight + 32)
            laidOut(drawer)
            const flick = inside(drawer, "bodyFlick")
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        }
        // The needles' animations end before the picture.
        const shown = page(drawer)
        if (drawer.currentIndex === 1 && !drawer.testFailed) {
            tryVerify(() => shown.downloadGauge !== null && shown.uploadGauge !== null)
            for (const gauge of [shown.downloadGauge, shown.uploadGauge])
                tryCompare(part(gauge, "needleRotation"), "angle", gauge.needleAngle)
        }
        // The picture is drawn for itself; a wait for the next frame after the needles stopped
        // would wait out its whole time on a still drawer.
        laidOut(drawer)
        verify(ViewHarness.saveScreenshot(stage, data.tag.replace(/ /g, "_").replace(".", "")) !== "")
    }
}
