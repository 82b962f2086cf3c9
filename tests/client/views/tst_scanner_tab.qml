import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports

// The scanner tab: what it opens on, its buttons, the way to a scan, a stored report chosen from
// the history, a scan followed while it is shown, and the export of the results as a marked PNG.
TestCase {
    id: testCase
    name: "ScannerTab"
    when: windowShown

    property var calls: []
    property var main: FakeMain {
        property bool isSnackBarComponentVisible: false
        property var toasts: []

        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage])
            isSnackBarComponentVisible = true
        }
    }
    property var pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName])
            if (AppController.journal)
                AppController.journal.push("navigate")
        }
    }
    // The analyzer page's scanner state, as the page keeps it.
    property var diagnosticsPage: QtObject {
        property string scannerTabState: "initialPage"
        property bool isScannerRunning: false
        property bool dnsTest: false
        property bool pingTest: false
        property bool speedTest: false
        property bool mtrTest: false
        property int timestamp: 0
        property string isp: ""
    }

    readonly property string selectionPage: "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection"
    readonly property int newest: 1700003600
    readonly property int older: 1700000000

    Window {
        id: stage
        width: 1364
        height: 900
        visible: true
        color: "#0B0C0F"

        Flickable {
            id: area
            anchors.fill: parent
            anchors.margins: 36
            contentHeight: host.childrenRect.height
            Item {
                id: host
                width: area.width
            }
        }
    }

    Component {
        id: tabComponent
        ScannerTab {
            width: host.width
        }
    }

    function init() {
        AppController.reset()
        ProfileController.reset()
        ScannerController.reset()
        main.resizeAspectRatio = 1
        main.isSnackBarComponentVisible = false
        main.toasts = []
        pagesLoader.navigations = []
        diagnosticsPage.scannerTabState = "initialPage"
        diagnosticsPage.isScannerRunning = false
        diagnosticsPage.dnsTest = false
        diagnosticsPage.pingTest = false
        diagnosticsPage.speedTest = false
        diagnosticsPage.mtrTest = false
        stage.width = 1364
        stage.height = 900
        area.contentY = 0
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(properties) {
        const tab = createTemporaryObject(tabComponent, host, properties ?? {})
        verify(tab !== null)
        return tab
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function pageFlags() {
        return [diagnosticsPage.dnsTest, diagnosticsPage.pingTest, diagnosticsPage.speedTest, diagnosticsPage.mtrTest]
    }
    function lastResultShown(tab) {
        return part(part(tab, "resultsPage"), "lastResultLoader").active
    }

    // Stored history (oldest first) and a running scan → what the tab shows.
    function test_what_it_opens_on_data() {
        return [{
                    "tag": "nothing stored",
                    "history": [],
                    "running": false,
                    "state": "initialPage",
                    "empty": true,
                    "flags": [false, false, false, false],
                    "historyButton": false
                }, {
                    "tag": "reports stored: the newest, its tests as the page's",
                    "history": [Reports.report(older, ["ping"]), Reports.report(newest, ["dns", "mtr"])],
                    "running": false,
                    "state": "resultsPage",
                    "empty": false,
                    "flags": [true, false, false, true],
                    "historyButton": true
                }, {
                    "tag": "the newest failed: still the newest, its failed test no card, nothing to export",
                    "history": [Reports.report(older, ["ping"]), Reports.report(newest, ["dns", "mtr"], ["mtr"])],
                    "running": false,
                    "state": "resultsPage",
                    "empty": false,
                    "failed": true,
                    "flags": [true, false, false, false],
                    "historyButton": true
                }, {
                    "tag": "a scan running: no stored report loaded",
                    "history": [Reports.report(newest, ["dns", "mtr"])],
                    "running": true,
                    "state": "resultsPage",
                    "empty": false,
                    "flags": [false, true, false, false],
                    "historyButton": true
                }]
    }
    function test_what_it_opens_on(data) {
        ScannerController.history = data.history
        diagnosticsPage.isScannerRunning = data.running
        // A running scan's tests come from the selection page.
        diagnosticsPage.pingTest = data.running
        const tab = make()
        compare(diagnosticsPage.scannerTabState, data.state)
        compare(part(tab, "emptyState").visible, data.empty)
        compare(part(tab, "resultsPageRect").visible, data.state === "resultsPage")
        compare(pageFlags(), data.flags)
        const page = part(tab, "resultsPage")
        compare(page.dnsResultsLoaded, data.flags[0] && !data.running)
        compare(part(tab, "exportButton").enabled, data.state === "resultsPage" && !data.failed)
        compare(part(tab, "viewHistoryButton").enabled, data.historyButton)
        verify(part(tab, "runScannerButton").enabled)
        // Read once, by the results page, for both.
        compare(ScannerController.count("getHistory"), 1)
    }

    function test_the_empty_state_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "width": 1364,
                    "height": 431
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "width": 1022,
                    "height": 284.46
                }]
    }
    function test_the_empty_state(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        const tab = make()
        const empty = part(tab, "emptyState")
        verify(empty.visible)
        compare(empty.height, data.height)
        compare(part(tab, "exportButtonText").color, Qt.color("#313741"))
        compare(part(tab, "viewHistoryButtonText").color, Qt.color("#313741"))
        const header = part(tab, "scannerTabHeader")
        compare(header.height, 92)
        compare(part(tab, "runScannerButton").height, 44)
        // The buttons stand inside the bar, the run button against its right margin.
        const run = part(tab, "runScannerButton")
        fuzzyCompare(run.mapToItem(header, 0, 0).x + run.width, header.width - 24, 1)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "empty_r" + data.ratio) !== "")

        // The link leads to the choice of tests.
        AppController.journal = []
        part(tab, "emptyStateComponent").linkActivatedAction()
        compare(AppController.journal, ["track", "navigate"])
        compare(AppController.lastArgs("track"), ["na_scanner_runscanner_table_click"])
        compare(pagesLoader.navigations, [[selectionPage, "ScannerSelection"]])
    }

    function test_the_info_icon_explains_the_tab() {
        const tab = make()
        const icon = part(tab, "infoConnectionDiagnostic")
        const tip = part(tab, "infoConnectionDiagnosticToolTip")
        compare(tip.visible, false)
        mouseMove(icon)
        tryCompare(tip, "visible", true)
        compare(icon.color, Qt.color("#EBECED"))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "tooltip") !== "")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(tip, "visible", false)
        compare(icon.color, Qt.color("#313741"))
    }

    function test_run_scanner_leaves_a_cleared_tab() {
        ScannerController.history = [Reports.report(newest, ["dns", "ping"])]
        const tab = make()
        tryVerify(() => lastResultShown(tab))
        AppController.journal = []
        mouseClick(part(tab, "runScannerButton"))
        compare(AppController.journal, ["navigate", "track"])
        compare(pagesLoader.navigations, [[selectionPage, "ScannerSelection"]])
        compare(AppController.lastArgs("track"), ["na_scanner_runscanner_click"])
        compare(diagnosticsPage.scannerTabState, "initialPage")
        const page = part(tab, "resultsPage")
        compare([page.dnsTest, page.pingTest, page.dnsResultsLoaded, page.pingResultsLoaded], [false, false, false,
                                                                                               false])
        // Reports are stored: no empty state, the header alone.
        verify(!part(tab, "emptyState").visible)
        verify(!part(tab, "resultsPageRect").visible)
        verify(!part(tab, "viewHistoryButton").enabled)
        verify(!part(tab, "exportButton").enabled)
    }

    function test_a_report_chosen_from_the_history_data() {
        return [{
                    "tag": "the older one",
                    "index": 1,
                    "flags": [false, true, true, false]
                }, {
                    "tag": "past the end: flags kept, page cleared",
                    "index": 5,
                    "flags": [true, false, false, true]
                }]
    }
    function test_a_report_chosen_from_the_history(data) {
        ScannerController.history = [Reports.report(older, ["ping", "speedtest"]), Reports.report(newest, ["dns",
                                                                                                           "mtr"])]
        const tab = make()
        compare(pageFlags(), [true, false, false, true])
        const viewHistory = part(tab, "viewHistoryButton")
        const clicked = signalSpy.createObject(testCase, {
                                                   "target": tab,
                                                   "signalName": "viewHistoryClicked"
                                               })
        mouseClick(viewHistory)
        compare(clicked.count, 1)
        clicked.destroy()

        // The host's order on a choice: the index first, then the tab.
        diagnosticsPage.scannerTabState = "initialPage"
        tab.selectedHistoryIndex = data.index
        tab.handleHistoryItemSelected(data.index)
        compare(diagnosticsPage.scannerTabState, "resultsPage")
        compare(pageFlags(), data.flags)
        const page = part(tab, "resultsPage")
        const found = data.index < 2
        compare([page.pingResultsLoaded, page.speedTestResultsLoaded], [found, found])
        compare(page.dnsResultsLoaded, false)
        if (found) {
            tryVerify(() => lastResultShown(tab))
            compare(part(part(page, "lastResultLoader").item, "lastResultHeading").text, "Result from history")
        } else {
            verify(!lastResultShown(tab))
        }
    }

    function test_a_scan_followed_while_the_tab_is_shown() {
        // The first scan ever: the tab was made with nothing stored.
        diagnosticsPage.isScannerRunning = true
        diagnosticsPage.dnsTest = true
        diagnosticsPage.pingTest = true
        diagnosticsPage.mtrTest = true
        const tab = make()
        const page = part(tab, "resultsPage")
        compare(diagnosticsPage.scannerTabState, "resultsPage")
        verify(!part(tab, "emptyState").visible)
        ScannerController.start(true, true, false, true)
        ScannerController.completeTest("dns", Reports.dns)
        verify(part(page, "dnsServerStatusRow").resultsLoaded)
        verify(!part(page, "tcp").resultsLoaded)
        ScannerController.completeTest("ping", Reports.ping)
        verify(page.pingResultsLoaded)
        ScannerController.completeTest("mtr", Reports.mtr)
        verify(page.mtrResultsLoaded)
        verify(!lastResultShown(tab))
        // The analyzer page ends its running state when its dialog closes.
        ScannerController.finish(newest)
        diagnosticsPage.isScannerRunning = false
        tryVerify(() => lastResultShown(tab))
        compare(page.historyData.length, 1)
        compare(page.historyData[0].timestamp, newest)
        // The first result is history to view at once.
        compare(tab.historyData.length, 1)
        verify(part(tab, "viewHistoryButton").enabled)
        verify(part(tab, "exportButton").enabled)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "after_scan") !== "")
    }

    function test_a_failed_scan_keeps_its_results_in_the_tab() {
        diagnosticsPage.isScannerRunning = true
        diagnosticsPage.dnsTest = true
        diagnosticsPage.pingTest = true
        const tab = make()
        ScannerController.start(true, true, false, false)
        ScannerController.completeTest("dns", Reports.dns)
        ScannerController.failTest("ping", "No route to the test server")
        diagnosticsPage.isScannerRunning = false
        compare(diagnosticsPage.scannerTabState, "resultsPage")
        verify(part(tab, "resultsPageRect").visible)
        verify(!part(tab, "emptyState").visible)
        verify(part(tab, "scanFailureCard").visible)
        // A failure is nothing to export.
        verify(!part(tab, "exportButton").enabled)
        compare(part(tab, "resultsPage").dnsResultsLoaded, true)
    }

    // Where the mark lies in a picture of the given size: one point on its solid chevron and
    // one in the clear space beside it, from the mark's own drawing (1978 × 2356).
    function markPoints(size) {
        const markHeight = size.height / 2
        const markWidth = markHeight * 1978 / 2356
        const at = (x, y) => Qt.point(Math.floor(size.width - markWidth + x / 1978 * markWidth),
                                      Math.floor(size.height - markHeight + y / 2356 * markHeight))
        return {
            "solid": at(800, 2003),
            "clear": at(1500, 2003)
        }
    }
    // The user's choice in the save dialog. The platform's dialog keeps its own selection over one
    // set from outside, so the choice reaches the tab as the dialog reports it, and then the
    // dialog goes.
    function choose(dialog, path) {
        dialog.file = "file://" + path
        compare(String(dialog.file), "file://" + path)
        dialog.accepted()
        dialog.close()
    }
    function sameSize(a, b) {
        return a.width === b.width && a.height === b.height
    }
    function test_the_export_writes_the_marked_picture() {
        ScannerController.history = [Reports.report(older, ["ping"]), Reports.report(newest, ["dns", "ping"])]
        const tab = make()
        tryVerify(() => lastResultShown(tab))
        const page = part(tab, "resultsPage")
        const dialog = part(tab, "saveResultToFile")
        compare(dialog.title, "Export Result")
        compare(dialog.nameFilters, ["PNG files (*.png)"])
        compare(dialog.defaultSuffix, "png")
        verify(String(dialog.folder).startsWith("file://"))

        mouseClick(part(tab, "exportButton"))
        compare(AppController.lastArgs("track"), ["na_scanner_export_results"])
        compare(tab.isSaving, true)
        tryCompare(dialog, "visible", true)
        // The export look: the band on top, the personal values masked, the area opaque.
        verify(part(page, "exportHeaderLoader").active)
        compare(part(part(page, "lastResultLoader").item, "ipAddressInfo").value, "***.*.***.*")
        compare(part(tab, "resultsPageRect").color, Qt.color("#0B0C0F"))
        waitForRendering(stage.contentItem)
        // The same area as the export sees it, without the mark.
        const plain = ViewHarness.freshArtifactPath("plain")
        part(tab, "resultsPageRect").grabToImage(result => ViewHarness.savePicture(result.image, plain))
        tryVerify(() => ViewHarness.imageSize(plain).width > 0)

        const file = ViewHarness.freshArtifactPath("export")
        main.isSnackBarComponentVisible = true
        choose(dialog, file)
        // The confirmation comes at once, a snack bar showing before is closed first.
        compare(main.toasts, [["Export completed!", "success", 4, true, "", "Scanner result saved as PNG."]])
        tryCompare(tab, "isSaving", false)
        const size = ViewHarness.imageSize(plain)
        const points = markPoints(size)
        tryVerify(() => sameSize(ViewHarness.imageSize(file), size)
                  && !Qt.colorEqual(ViewHarness.pixelAt(file, points.solid.x, points.solid.y),
                                    ViewHarness.pixelAt(plain, points.solid.x, points.solid.y)))
        verify(Qt.colorEqual(ViewHarness.pixelAt(file, points.clear.x, points.clear.y),
                             ViewHarness.pixelAt(plain, points.clear.x, points.clear.y)))
        verify(Qt.colorEqual(ViewHarness.pixelAt(file, 4, 4), ViewHarness.pixelAt(plain, 4, 4)))
        // The page is back to its own look.
        verify(!part(page, "exportHeaderLoader").active)
        compare(part(part(page, "lastResultLoader").item, "ipAddressInfo").value, "203.0.113.7")

        // Again to the same file, with another report shown: the new picture is marked, not the
        // one the file held before.
        tab.handleHistoryItemSelected(1)
        tryVerify(() => lastResultShown(tab))
        tab.openSaveDialog()
        tryCompare(dialog, "visible", true)
        waitForRendering(stage.contentItem)
        const plainAgain = ViewHarness.freshArtifactPath("plain_again")
        part(tab, "resultsPageRect").grabToImage(result => ViewHarness.savePicture(result.image, plainAgain))
        tryVerify(() => ViewHarness.imageSize(plainAgain).width > 0)
        const sizeAgain = ViewHarness.imageSize(plainAgain)
        verify(sizeAgain.height < size.height)
        choose(dialog, file)
        tryCompare(tab, "isSaving", false)
        compare(main.toasts.length, 2)
        const again = markPoints(sizeAgain)
        tryVerify(() => sameSize(ViewHarness.imageSize(file), sizeAgain)
                  && !Qt.colorEqual(ViewHarness.pixelAt(file, again.solid.x, again.solid.y),
                                    ViewHarness.pixelAt(plainAgain, again.solid.x, again.solid.y)))
    }

    function test_a_cancelled_export_writes_nothing() {
        ScannerController.history = [Reports.report(newest, ["ping"])]
        const tab = make()
        tryVerify(() => lastResultShown(tab))
        const file = ViewHarness.freshArtifactPath("cancelled")
        const dialog = part(tab, "saveResultToFile")
        tab.openSaveDialog()
        tryCompare(dialog, "visible", true)
        verify(part(part(tab, "resultsPage"), "exportHeaderLoader").active)
        dialog.file = "file://" + file
        dialog.reject()
        compare(tab.isSaving, false)
        verify(!part(part(tab, "resultsPage"), "exportHeaderLoader").active)
        compare(main.toasts, [])
        compare(ViewHarness.imageSize(file), Qt.size(0, 0))
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
