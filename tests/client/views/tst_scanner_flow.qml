import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// A scan on the analyzer page: the running dialog that starts and follows it, its cancel and its
// failure, the finish popup after the first scan the user leaves, and the history panel through
// which an older report is opened again.
TestCase {
    id: testCase
    name: "ScannerFlow"
    when: windowShown

    property var main: FakeMain {
        property int currentTabIndexDiagnosticsPage: 0
        property bool isSnackBarComponentVisible: false
        function showToast() {
        }
        height: stage.height
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    // The speed test's phases as the controller numbers them.
    readonly property var phases: ({
                                       "FetchConfig": 1,
                                       "FetchServers": 2,
                                       "FindBestServer": 3,
                                       "BufferbloatPreTest": 4,
                                       "DownloadPreTest": 5,
                                       "DownloadTest": 6,
                                       "UploadPreTest": 7,
                                       "UploadTest": 8,
                                       "Done": 9
                                   })

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        Rectangle {
            objectName: "cover"
            anchors.fill: parent
            z: 40
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            property var initial: ({})
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml",
                                                 parent.initial)
            }
        }
    }

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        ProfileController.reset()
        GamesPingController.reset()
        DiagnosticsController.reset()
        ScannerController.reset()
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.diagnosticsOnboardingShown = true
        main.resizeAspectRatio = 1
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 0
        pagesLoader.navigations = []
        stage.width = 1364
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function setRatio(ratio) {
        main.resizeAspectRatio = ratio
        stage.width = ratio < 1 ? 1022 : 1364
        stage.height = ratio < 1 ? 575 : 740
    }
    function make(initial) {
        const holder = createTemporaryObject(pageComponent, stage.contentItem, {
                                                 "initial": initial || {}
                                             })
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        return holder
    }
    // The analyzer page as the selection page's "Continue" builds it, its running dialog open.
    function startScan(names) {
        const holder = make({
                                "dnsTest": names.includes("dns"),
                                "pingTest": names.includes("ping"),
                                "speedTest": names.includes("speedtest"),
                                "mtrTest": names.includes("mtr"),
                                "scannerTabState": "resultsPage",
                                "isScannerRunning": true
                            })
        const loader = part(holder.page, "scannerRunningModal")
        tryVerify(() => loader.item !== null && loader.item.opened)
        return holder
    }
    function dialogOf(holder) {
        return part(holder.page, "scannerRunningModal").item
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function inDialog(dialog, name) {
        return part(dialog.contentItem, name)
    }
    function complete(name) {
        ScannerController.completeTest(name, Reports.entry(name).result)
    }
    function tracked() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args[0])
    }

    // Chosen tests → the fill's width on each step, then on completion.
    function test_the_bar_moves_one_step_per_result_data() {
        return [{
                    "tag": "all four (n = 5)",
                    "tests": ["dns", "ping", "speedtest", "mtr"],
                    "widths": [44, 132, 220, 308, 440]
                }, {
                    "tag": "dns alone (n = 2)",
                    "tests": ["dns"],
                    "widths": [110, 440]
                }, {
                    "tag": "dns and mtr (n = 3)",
                    "tests": ["dns", "mtr"],
                    "widths": [440 / 3 / 2, 440 / 3 * 2 - 440 / 3 / 2, 440]
                }]
    }
    function test_the_bar_moves_one_step_per_result(data) {
        const holder = startScan(data.tests)
        compare(ScannerController.count("start"), 1)
        compare(ScannerController.lastArgs("start"), [data.tests.includes("dns"), data.tests.includes("ping"),
                                                      data.tests.includes("speedtest"), data.tests.includes("mtr")])
        const dialog = dialogOf(holder)
        const fill = inDialog(dialog, "progressFill")
        const title = inDialog(dialog, "stepTitle")
        compare(title.text, "Verifying DNS Resolution")
        verify(inDialog(dialog, "cancelButton").visible)
        verify(!inDialog(dialog, "viewResultsButton").enabled)
        for (let step = 0; step < data.tests.length; ++step) {
            tryCompare(fill, "width", data.widths[step])
            complete(data.tests[step])
        }
        ScannerController.finish()
        tryCompare(fill, "width", 440)
        compare(title.text, "Scanner completed")
        compare(inDialog(dialog, "infoDetails").text, "Check out your results now")
        verify(!inDialog(dialog, "cancelButton").visible)
        verify(inDialog(dialog, "viewResultsButton").enabled)
        compare(inDialog(dialog, "viewResultsButtonText").text, "View results")
        // A press outside does not close it.
        mouseClick(stage.contentItem, 4, 4)
        wait(0)
        verify(dialog.opened)
    }

    function test_a_step_without_result_does_not_advance() {
        const holder = startScan(["dns", "ping"])
        const dialog = dialogOf(holder)
        ScannerController.completeTest("dns", {})
        compare(dialog.stepIndex, 0)
        compare(inDialog(dialog, "stepTitle").text, "Verifying DNS Resolution")
    }

    function test_the_detail_texts_turn_while_a_step_runs() {
        const holder = startScan(["dns", "ping"])
        const dialog = dialogOf(holder)
        const line = inDialog(dialog, "infoDetails")
        const seen = [line.text]
        line.textChanged.connect(() => seen.push(line.text))
        dialog.detailsInterval = 20
        tryVerify(() => seen.length >= 4)
        compare(seen.slice(0, 4), ["Checking DNS server response time...", "Measuring average DNS resolution speed...",
                                   "Assessing server location...", "Checking DNS server response time..."])
        // The next step starts again from its own first text.
        dialog.detailsInterval = 60000
        complete("dns")
        compare(line.text, "Measuring jitter to assess data transmission...")
        compare(inDialog(dialog, "infoDetailsTimer").textIndex, 0)
        // On the last step the timer stops at its next trigger and the text stays.
        complete("ping")
        ScannerController.finish()
        dialog.detailsInterval = 20
        const timer = inDialog(dialog, "infoDetailsTimer")
        tryCompare(timer, "running", false)
        compare(line.text, "Check out your results now")
    }

    function test_the_speed_test_names_its_phases() {
        const holder = startScan(["dns", "speedtest", "mtr"])
        const dialog = dialogOf(holder)
        const line = inDialog(dialog, "infoDetails")
        const timer = inDialog(dialog, "infoDetailsTimer")
        complete("dns")
        compare(inDialog(dialog, "stepTitle").text, "Measuring Connection Performance")
        const table = [["FetchConfig", "Fetching configuration..."], ["FetchServers", "Fetching servers list..."],
                       ["FindBestServer", "Selecting best server based on ping..."],
                       ["BufferbloatPreTest", "Starting bufferbloat test..."],
                       ["DownloadPreTest", "Starting download test..."], ["DownloadTest", "Testing download speed..."],
                       ["UploadPreTest", "Starting upload test..."], ["UploadTest", "Testing upload speed..."]]
        for (const [phase, text] of table) {
            ScannerController.speedtestState = phases[phase]
            compare(line.text, text, phase)
            // The phases hold the line: the rotation stays stopped.
            verify(!timer.running, phase)
        }
        setRatio(1)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "running_speedtest_r1") !== "")
        ScannerController.speedtestState = phases.Done
        compare(line.text, "Testing upload speed...")
        verify(timer.running)
        complete("speedtest")
        compare(inDialog(dialog, "stepTitle").text, "Analyzing Data Routing")
        compare(line.text, "Measuring each route's latency...")
    }

    function test_the_running_dialog_at_the_small_size() {
        setRatio(0.75)
        const holder = startScan(["dns", "ping", "speedtest"])
        const dialog = dialogOf(holder)
        complete("dns")
        complete("ping")
        ScannerController.speedtestState = phases.DownloadTest
        // The dialog keeps its size and stays inside the smaller window.
        const corner = dialog.contentItem.mapToItem(stage.contentItem, 0, 0)
        verify(corner.x >= 0 && corner.y >= 0)
        verify(corner.y + dialog.height <= stage.height)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "running_speedtest_r0.75") !== "")
    }

    function test_cancel_stops_the_scan_and_returns_to_the_initial_view() {
        const holder = startScan(["dns", "ping"])
        const dialog = dialogOf(holder)
        complete("dns")
        mouseClick(inDialog(dialog, "cancelButton"))
        compare(ScannerController.count("stop"), 1)
        compare(ScannerController.running, false)
        compare(holder.page.scannerTabState, "initialPage")
        tryCompare(part(holder.page, "scannerRunningModal"), "active", false)
        compare(holder.page.isScannerRunning, false)
        compare(tracked(), ["na_scanner_cancelresults_click"])
        // No `viewResultsClicked`: no finish popup, the flag untouched.
        compare(holder.page.showScannerFinishModal, false)
        compare(AppController.scannerModalShownFlag, false)
        compare(main.overlay, false)
    }

    function test_a_failed_test_ends_in_the_failed_state_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75
                }]
    }
    function test_a_failed_test_ends_in_the_failed_state(data) {
        setRatio(data.ratio)
        const holder = startScan(["dns", "ping", "mtr"])
        const dialog = dialogOf(holder)
        complete("dns")
        ScannerController.failTest("ping", "No route to the test server")
        const fill = inDialog(dialog, "progressFill")
        tryCompare(fill, "width", 440)
        compare(fill.color, Qt.color("#555C68"))
        compare(inDialog(dialog, "stepTitle").text, "Scanner failed!")
        compare(inDialog(dialog, "infoDetails").text, "No route to the test server")
        compare(inDialog(dialog, "stepGlyph").name, "faceFrown")
        verify(!inDialog(dialog, "rotationAnimation").running)
        verify(!inDialog(dialog, "cancelButton").visible)
        const button = inDialog(dialog, "viewResultsButton")
        verify(button.enabled)
        compare(inDialog(dialog, "viewResultsButtonText").text, "Close")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "running_failed_r" + data.ratio) !== "")
        // "Close" leads to the results; a failed scan has nothing to show off, so no finish popup,
        // and the invitation is kept for the first scan that succeeds.
        mouseClick(button)
        tryCompare(part(holder.page, "scannerRunningModal"), "active", false)
        compare(tracked(), ["na_scanner_viewresults_click"])
        wait(0)
        compare(holder.page.showScannerFinishModal, false)
        compare(part(holder.page, "scannerFinishModal").active, false)
        compare(AppController.scannerModalShownFlag, false)
    }

    // The step that fails → what the results page says failed and what ran before it.
    function test_a_failed_scan_keeps_what_ran_data() {
        return [{
                    "tag": "first step, r 1",
                    "ratio": 1,
                    "tests": ["dns", "ping", "mtr"],
                    "failing": "dns",
                    "title": "Scanner failed: DNS Resolution",
                    "completed": "No test completed before it.",
                    "sections": []
                }, {
                    "tag": "second step, r 0.75",
                    "ratio": 0.75,
                    "tests": ["dns", "ping", "mtr"],
                    "failing": "ping",
                    "title": "Scanner failed: Protocol Latency",
                    "completed": "Completed before it: DNS Resolution",
                    "sections": ["dnsServerStatusRow"]
                }]
    }
    function test_a_failed_scan_keeps_what_ran(data) {
        setRatio(data.ratio)
        const holder = startScan(data.tests)
        const dialog = dialogOf(holder)
        for (const name of data.tests) {
            if (name === data.failing)
                break
            complete(name)
        }
        const reason = "DNS resolution is not working, check your DNS configuration"
        ScannerController.failTest(data.failing, reason)
        mouseClick(inDialog(dialog, "viewResultsButton"))
        tryCompare(part(holder.page, "scannerRunningModal"), "active", false)
        const tab = holder.page.scannerTab
        compare(holder.page.scannerTabState, "resultsPage")
        verify(!part(tab, "emptyState").visible)
        const card = part(tab, "scanFailureCard")
        verify(card.visible)
        compare(part(card, "scanFailureTitle").text, data.title)
        compare(part(card, "scanFailureReason").text, reason)
        compare(part(card, "scanFailureCompleted").text, data.completed)
        // What ran shows its cards; what failed or never ran leaves no waiting card behind.
        for (const section of ["dnsServerStatusRow", "protocolLatencyContainer", "mtrStatisticsRow"])
            compare(part(tab, section).visible, data.sections.includes(section), section)
        compare(part(tab, "lastResult").visible, data.sections.length > 0)
        // No way to share it.
        verify(!part(tab, "exportButton").enabled)
        compare(holder.page.showScannerFinishModal, false)
        // The texts stay inside the card.
        for (const name of ["scanFailureTitle", "scanFailureReason", "scanFailureCompleted"]) {
            const text = part(card, name)
            verify(text.mapToItem(card, text.width, text.height).y <= card.height, name)
            verify(text.mapToItem(card, 0, 0).x + text.contentWidth <= card.width, name)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "failed_results_r" + data.ratio) !== "")
        // The analyzer opened again shows that stored report the same way while it is the only one.
        holder.destroy()
        const again = make()
        tryVerify(() => again.page.scannerTab !== null)
        const stored = part(again.page.scannerTab, "scanFailureCard")
        tryVerify(() => stored.visible)
        compare(part(stored, "scanFailureTitle").text, data.title)
        compare(part(stored, "scanFailureReason").text, reason)
    }

    function test_the_finish_popup_comes_once() {
        let holder = startScan(["dns"])
        complete("dns")
        ScannerController.finish()
        mouseClick(inDialog(dialogOf(holder), "viewResultsButton"))
        const host = part(holder.page, "scannerFinishModal")
        tryVerify(() => host.item !== null && host.item.opened)
        compare(AppController.scannerModalShownFlag, true)
        compare(main.overlay, false)
        // Modal: a press outside neither closes it nor reaches the page.
        mouseClick(stage.contentItem, 4, stage.height - 4)
        wait(0)
        verify(host.item.opened)
        // Escape closes it without an event.
        keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
        compare(holder.page.showScannerFinishModal, false)
        compare(tracked(), ["na_scanner_viewresults_click"])
        holder.destroy()

        // The second scan: the flag is set, no popup.
        holder = startScan(["dns"])
        complete("dns")
        ScannerController.finish()
        mouseClick(inDialog(dialogOf(holder), "viewResultsButton"))
        tryCompare(part(holder.page, "scannerRunningModal"), "active", false)
        wait(0)
        compare(holder.page.showScannerFinishModal, false)
        compare(part(holder.page, "scannerFinishModal").active, false)
    }

    function test_the_finish_popup_buttons_data() {
        return [{
                    "tag": "close glyph, r 1",
                    "ratio": 1,
                    "button": "finishCloseArea",
                    "event": "na_scanner_modal_close",
                    "saving": false
                }, {
                    "tag": "export, r 0.75",
                    "ratio": 0.75,
                    "button": "exportResult",
                    "event": "na_scanner_modal_click",
                    "saving": true
                }]
    }
    function test_the_finish_popup_buttons(data) {
        setRatio(data.ratio)
        ScannerController.history = [Reports.report(1700000000, ["dns"])]
        const holder = make()
        tryVerify(() => holder.page.scannerTab !== null)
        holder.page.showScannerFinishModal = true
        const host = part(holder.page, "scannerFinishModal")
        tryVerify(() => host.item !== null && host.item.opened)
        const popup = host.item
        compare(popup.width, 600 * data.ratio)
        compare(popup.height, 600 * data.ratio)
        compare(part(popup.contentItem, "finishCloseGlyph").pixelSize, data.ratio < 1 ? 16 : 20)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "finish_r" + data.ratio) !== "")
        const area = part(popup.contentItem, data.button)
        mouseClick(area)
        tryCompare(host, "active", false)
        compare(tracked(), [data.event])
        const tab = holder.page.scannerTab
        compare(tab.isSaving, data.saving)
        if (data.saving) {
            const dialog = part(tab, "saveResultToFile")
            tryCompare(dialog, "visible", true)
            dialog.reject()
            compare(tab.isSaving, false)
        }
    }

    // Twenty stored reports, the oldest first: newest at the top, the fourth from the top failed.
    function storeTwenty() {
        const reports = []
        for (let i = 0; i < 20; ++i) {
            const report = Reports.report(1700000000 + i * 3600, ["dns", "ping", "mtr"])
            report.isp = i === 19 ? "A provider with a very long name" : "Cable " + i
            reports.push(report)
        }
        // Its second test gave nothing: the whole row fails.
        reports[16].tests[1].result = {}
        ScannerController.history = reports
    }
    function openHistory(holder) {
        tryVerify(() => holder.page.scannerTab !== null)
        mouseClick(part(holder.page.scannerTab, "viewHistoryButton"))
        const host = part(holder.page, "scannerHistoryPopup")
        tryVerify(() => host.item !== null && host.item.opened)
        return host
    }
    function row(popup, index) {
        return part(popup.contentItem, "historyRow" + index)
    }

    function test_the_history_lists_the_reports_newest_first() {
        storeTwenty()
        const holder = make()
        const host = openHistory(holder)
        const popup = host.item
        compare(main.overlay, true)
        compare(ScannerController.count("getHistory") >= 1, true)
        const list = part(popup.contentItem, "historyListView")
        compare(list.count, 20)
        // Taller than its area: it scrolls inside it.
        verify(list.contentHeight > list.height)
        compare(part(row(popup, 0), "dateText").text,
                Scripts.formatTimestampWithLocale(1700000000 + 19 * 3600, "en_US"))
        compare(part(row(popup, 0), "ispText").text, "A provider with a very long name")
        verify(part(row(popup, 0), "ispText").truncated)
        verify(!part(row(popup, 1), "ispText").truncated)
        // The columns line up whatever the length of each date.
        const badgesAt = index => part(row(popup, index), "testIconsRow").mapToItem(popup.contentItem, 0, 0).x
        compare(badgesAt(5), badgesAt(0))
        // Three badges in run order; the failed row shows only its Failed badge.
        verify(!part(row(popup, 0), "failedBadge").visible)
        const failed = row(popup, 3)
        verify(failed.anyTestFailed)
        verify(part(failed, "failedBadge").visible)
        verify(!part(failed, "testBadge").visible)
        compare(part(failed, "eyeGlyph").color, Qt.color("#313741"))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "history_r1") !== "")
        // The failed row ignores its eye.
        mouseClick(part(failed, "eyeArea"))
        wait(0)
        verify(popup.opened)
        compare(holder.page.scannerHistoryResultIndex, 0)
        // Row 3's eye: index 2 for the page, the panel closed.
        mouseClick(part(row(popup, 2), "eyeArea"))
        tryCompare(host, "active", false)
        compare(holder.page.scannerHistoryResultIndex, 2)
        compare(holder.page.scannerTabState, "resultsPage")
        compare(main.overlay, false)
        // The stored order is left as it was.
        compare(ScannerController.history[19].isp, "A provider with a very long name")
    }

    function test_the_history_failure_rule_data() {
        return [{
                    "tag": "all results",
                    "tests": Reports.report(1, ["dns", "ping", "mtr"]).tests,
                    "failed": false
                }, {
                    "tag": "second result empty",
                    "tests": Reports.report(1, ["dns", "ping", "mtr"], ["ping"]).tests,
                    "failed": true
                }, {
                    "tag": "no tests",
                    "tests": [],
                    "failed": true
                }, {
                    "tag": "tests missing",
                    "tests": undefined,
                    "failed": true
                }, {
                    "tag": "a result missing",
                    "tests": [{
                            "test": "dns"
                        }],
                    "failed": true
                }, {
                    "tag": "an unknown test name",
                    "tests": [{
                            "test": "voip",
                            "result": {
                                "a": 1
                            }
                        }],
                    "failed": false
                }]
    }
    function test_the_history_failure_rule(data) {
        const report = Reports.report(1700000000, ["dns"])
        if (data.tests === undefined)
            delete report.tests
        else
            report.tests = data.tests
        ScannerController.history = [Reports.report(1690000000, ["dns"]), report]
        const holder = make()
        const popup = openHistory(holder).item
        const first = row(popup, 0)
        compare(first.anyTestFailed, data.failed)
        compare(part(first, "failedBadge").visible, data.failed)
        compare(part(first, "eyeArea").enabled, !data.failed)
        // One row alone is as high as its content.
        keyClick(Qt.Key_Escape)
    }

    function test_the_history_closes_without_a_request_data() {
        return [{
                    "tag": "escape"
                }, {
                    "tag": "close button"
                }, {
                    "tag": "press outside"
                }]
    }
    function test_the_history_closes_without_a_request(data) {
        ScannerController.history = [Reports.report(1690000000, ["dns"]), Reports.report(1700000000, ["ping"])]
        const holder = make()
        const host = openHistory(holder)
        let requests = 0
        host.item.requestLoadHistory.connect(() => requests += 1)
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.tag === "close button")
            mouseClick(part(host.item.contentItem, "historyCloseArea"))
        else
            mouseClick(stage.contentItem, 10, stage.height / 2)
        tryCompare(host, "active", false)
        compare(requests, 0)
        compare(main.overlay, false)
        compare(holder.page.scannerHistoryResultIndex, 0)
    }

    function test_the_history_at_the_small_size() {
        setRatio(0.75)
        storeTwenty()
        const holder = make()
        const popup = openHistory(holder).item
        const list = part(popup.contentItem, "historyListView")
        // The list stays inside the window.
        verify(list.mapToItem(stage.contentItem, 0, list.height).y <= stage.height)
        compare(popup.width, 540)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "history_r0.75") !== "")
    }
}
