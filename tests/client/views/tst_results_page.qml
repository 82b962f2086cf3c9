import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The scanner's results page on its own: which stored report it opens on, a running scan followed
// test by test, a failed scan, the export look, the card frames at both window sizes, and the
// small parts the cards are built of.
TestCase {
    id: testCase
    name: "ResultsPage"
    when: windowShown

    property var main: FakeMain {}
    // What the page reaches of the analyzer page and of the scanner tab around it.
    property var diagnosticsPage: QtObject {
        property string scannerTabState: "resultsPage"
        property int timestamp: 0
        property string isp: ""
    }
    property var scannerTab: QtObject {
        property bool isSaving: false
    }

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
        id: pageComponent
        ResultsPage {}
    }
    Component {
        id: titleBarComponent
        Item {
            property alias bar: bar
            width: 420
            height: 40
            ColumnLayout {
                anchors.fill: parent
                CardTitleBar {
                    id: bar
                    cardTitle: "Latency"
                    tooltipTitle: "Latency"
                    tooltipInfoText: "How long a packet takes to the test server and back."
                    cardCategory: "Performance"
                }
            }
        }
    }
    Component {
        id: infosComponent
        LastResultInfos {
            icon: "ipVersion"
            title: "IP address"
            value: "203.0.113.7"
        }
    }
    Component {
        id: animationComponent
        Rectangle {
            id: animatedCard
            property bool waiting: true
            width: 300
            height: 80
            gradient: ResultsLoadingAnimation {
                enabled: animatedCard.waiting
            }
        }
    }

    readonly property int newest: 1700003600
    readonly property int older: 1700000000

    function init() {
        AppController.reset()
        ProfileController.reset()
        ScannerController.reset()
        main.resizeAspectRatio = 1
        diagnosticsPage.scannerTabState = "resultsPage"
        diagnosticsPage.timestamp = 0
        diagnosticsPage.isp = ""
        scannerTab.isSaving = false
        stage.width = 1364
        area.contentY = 0
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    // The history as stored: oldest first.
    function store(reports) {
        ScannerController.history = reports
    }
    function make(properties) {
        const page = createTemporaryObject(pageComponent, host, properties ?? {})
        verify(page !== null)
        return page
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function flags(page) {
        return [page.dnsTest, page.pingTest, page.speedTest, page.mtrTest]
    }
    function loaded(page) {
        return [page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded]
    }
    function lastResultShown(page) {
        return part(page, "lastResultLoader").active
    }
    function lastResultText(page, name) {
        return part(part(page, "lastResultLoader").item, name)
    }

    // Stored history (oldest first) and the page's start → the report it shows.
    function test_the_report_it_opens_on_data() {
        return [{
                    "tag": "no history",
                    "history": [],
                    "properties": {},
                    "flags": [false, false, false, false],
                    "dnsResult": undefined
                }, {
                    "tag": "two reports: the newest",
                    "history": [Reports.report(older, ["ping"]), Reports.report(newest, ["dns", "mtr"])],
                    "properties": {},
                    "flags": [true, false, false, true],
                    "dnsResult": Reports.dns
                }, {
                    "tag": "the newest failed: the newest complete one",
                    "history": [Reports.report(older, ["ping", "speedtest"]), Reports.report(newest, ["dns", "mtr"],
                                                                                           ["mtr"])],
                    "properties": {},
                    "flags": [false, true, true, false],
                    "dnsResult": undefined
                }, {
                    "tag": "none complete: the one at the index, its failed test no result",
                    "history": [Reports.report(older, ["ping"], ["ping"]), Reports.report(newest, ["dns"], ["dns"])],
                    "properties": {
                        "resultIndex": 1
                    },
                    "flags": [false, false, false, false],
                    "dnsResult": undefined
                }, {
                    "tag": "a report without tests is complete",
                    "history": [Reports.report(older, ["ping"]), {
                            "timestamp": newest,
                            "isp": "Loopback Cable"
                        }],
                    "properties": {},
                    "flags": [false, false, false, false],
                    "dnsResult": undefined
                }, {
                    "tag": "a scan running: nothing",
                    "history": [Reports.report(newest, ["dns"])],
                    "properties": {
                        "scannerRunning": true
                    },
                    "flags": [false, false, false, false],
                    "dnsResult": undefined
                }, {
                    "tag": "results given by the tab: kept",
                    "history": [Reports.report(newest, ["dns"])],
                    "properties": {
                        "pingJsonData": {}
                    },
                    "flags": [false, false, false, false],
                    "dnsResult": undefined
                }]
    }
    function test_the_report_it_opens_on(data) {
        store(data.history)
        const page = make(data.properties)
        compare(flags(page), data.flags)
        compare(loaded(page), data.flags)
        compare(page.dnsJsonData, data.dnsResult)
        compare(page.historyData.length, data.history.length)
        compare(page.resultsLoaded, data.history.length > 0)
        if (data.history.length > 0)
            compare(page.lastHistoryData.timestamp, data.history[data.history.length - 1].timestamp)
    }

    function test_the_heading_and_date_follow_the_index_not_the_loaded_report() {
        const oldDate = new Date(2024, 2, 5, 9, 7)
        store([Reports.report(oldDate.getTime() / 1000, ["ping"]), Reports.report(newest, ["dns"], ["dns"])])
        const page = make()
        // The older, complete report is what the cards show ...
        compare(flags(page), [false, true, false, false])
        tryVerify(() => lastResultShown(page))
        // ... under the newest one's heading and date.
        compare(lastResultText(page, "lastResultHeading").text, "Last result")
        compare(lastResultText(page, "lastResultDate").text, Scripts.formatTimestampWithLocale(newest, "en_US"))
        page.resultIndex = 1
        compare(lastResultText(page, "lastResultHeading").text, "Result from history")
        compare(lastResultText(page, "lastResultDate").text, Scripts.formatTimestampWithLocale(oldDate.getTime() / 1000,
                                                                                              "en_US"))
        AppController.applicationLanguage = "es_ES"
        compare(lastResultText(page, "lastResultDate").text, "05/03/2024 - 09:07")
    }

    function test_a_report_without_a_time_shows_the_current_time() {
        store([{
                   "isp": "Loopback Cable",
                   "tests": [Reports.entry("ping")]
               }])
        const page = make()
        tryVerify(() => lastResultShown(page))
        verify(/^\d\d\/\d\d\/\d{4} - \d\d:\d\d:\d\d$/.test(lastResultText(page, "lastResultDate").text),
               lastResultText(page, "lastResultDate").text)
    }

    // Position → which tests the page then holds; the page's flags follow the report.
    function test_load_history_by_index_data() {
        return [{
                    "tag": "dns and mtr only",
                    "index": 0,
                    "flags": [true, false, false, true]
                }, {
                    "tag": "all four",
                    "index": 1,
                    "flags": [true, true, true, true]
                }, {
                    "tag": "the failed test's empty result is no result",
                    "index": 2,
                    "flags": [false, false, false, false],
                    "failed": "ping"
                }, {
                    "tag": "no tests",
                    "index": 3,
                    "flags": [false, false, false, false]
                }, {
                    "tag": "past the end",
                    "index": 4,
                    "flags": [false, false, false, false]
                }, {
                    "tag": "negative",
                    "index": -1,
                    "flags": [false, false, false, false]
                }]
    }
    function test_load_history_by_index(data) {
        store([{
                   "timestamp": older
               }, Reports.report(older + 1, ["ping"], ["ping"]), Reports.report(older + 2, ["dns", "ping", "speedtest",
                                                                                             "mtr"]),
               Reports.report(newest, ["dns", "mtr"])])
        const page = make({
                              "dnsJsonData": {}
                          })
        page.loadHistoryByIndex(data.index)
        compare(flags(page), data.flags)
        compare(loaded(page), data.flags)
        compare(page.failedTest, data.failed ?? "")
        compare(part(page, "scanFailureCard").visible, data.failed !== undefined)
        compare(page.mtrJsonData === undefined, !data.flags[3])
        for (const name of ["dnsServerStatusRow", "protocolLatencyContainer", "activityPerformance",
                            "networkBufferbloatContainer", "download", "upload", "mtrStatisticsRow"])
            compare(part(page, name).visible, {
                        "dnsServerStatusRow": data.flags[0],
                        "protocolLatencyContainer": data.flags[1],
                        "mtrStatisticsRow": data.flags[3]
                    }[name] ?? data.flags[2], name)
        // The index the page was given stays; only the shown results change.
        compare(page.resultIndex, 0)
    }

    function test_extract_test() {
        const page = make()
        const tests = [Reports.entry("ping"), {
                           "test": "dns",
                           "result": {
                               "first": true
                           }
                       }, {
                           "test": "dns",
                           "result": {
                               "second": true
                           }
                       }]
        compare(page.extractTest(tests, "dns"), {
                    "first": true
                })
        compare(page.extractTest(tests, "DNS"), undefined)
        compare(page.extractTest(tests, "mtr"), undefined)
        compare(page.extractTest(undefined, "dns"), undefined)
    }

    function test_a_running_scan_is_followed_test_by_test() {
        store([Reports.report(older, ["ping"])])
        const page = make({
                              "scannerRunning": true,
                              "dnsTest": true,
                              "pingTest": true,
                              "mtrTest": true
                          })
        compare(loaded(page), [false, false, false, false])
        ScannerController.start(true, true, false, true)
        ScannerController.completeTest("dns", Reports.dns)
        compare(page.dnsJsonData, Reports.dns)
        verify(part(page, "dnsServerStatusRow").resultsLoaded)
        verify(part(page, "dnsServerStatusRow").visible)
        // The last-result card waits for the scan's end.
        verify(!lastResultShown(page))
        verify(part(page, "lastResult").gradient.enabled)
        // A test without a result leaves its card waiting.
        ScannerController.completeTest("ping", {})
        compare(page.pingResultsLoaded, false)
        compare(page.pingJsonData, undefined)
        ScannerController.completeTest("mtr", Reports.mtr)
        compare(loaded(page), [true, false, false, true])
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "running") !== "")

        ScannerController.finish(newest, "Fibre Loop")
        compare(page.scannerRunning, false)
        compare(diagnosticsPage.timestamp, newest)
        compare(diagnosticsPage.isp, "Fibre Loop")
        // The history is read again: the new report first.
        compare(page.historyData.length, 2)
        compare(page.historyData[0].timestamp, newest)
        compare(page.selectedHistory.timestamp, newest)
        tryVerify(() => lastResultShown(page))
        verify(!part(page, "lastResult").gradient.enabled)
        // The cards of the run stay, the test flags too.
        compare(flags(page), [true, true, false, true])
    }

    function test_results_after_the_scan_are_ignored() {
        const page = make({
                              "pingTest": true
                          })
        ScannerController.completeTest("ping", Reports.ping)
        compare(page.pingJsonData, undefined)
        compare(page.pingResultsLoaded, false)
        // Unknown names are ignored during a scan too.
        page.scannerRunning = true
        ScannerController.testDone(2, {
                                       "test": "traceroute",
                                       "result": Reports.mtr
                                   })
        compare(loaded(page), [false, false, false, false])
    }

    function test_a_failed_scan_keeps_what_ran_and_names_what_failed() {
        store([Reports.report(older, ["ping"])])
        const page = make({
                              "scannerRunning": true,
                              "dnsTest": true,
                              "pingTest": true
                          })
        ScannerController.start(true, true, false, false)
        ScannerController.completeTest("dns", Reports.dns)
        ScannerController.failTest("ping", "No route to the test server")
        compare(page.scannerRunning, false)
        compare(flags(page), [true, false, false, false])
        compare(loaded(page), [true, false, false, false])
        compare(page.dnsJsonData, Reports.dns)
        compare(page.failedTest, "ping")
        compare(page.scanError, "No route to the test server")
        compare(diagnosticsPage.scannerTabState, "resultsPage")
        // The failed scan's report heads the refreshed history.
        compare(page.historyData.length, 2)
        compare(page.historyData[0].tests.length, 2)
        compare(page.historyData[0].tests[1].result, {})
        compare(page.historyData[0].error, "No route to the test server")
        tryVerify(() => lastResultShown(page))
    }

    function test_the_export_look_masks_the_personal_values() {
        store([Reports.report(newest, ["ping"])])
        const page = make()
        tryVerify(() => lastResultShown(page))
        const card = part(page, "lastResult")
        const values = () => ["internetProviderInfo", "ipAddressInfo", "userLocationInfo"].map(
                         name => lastResultText(page, name).value)
        compare(values(), ["Loopback Cable", "203.0.113.7", "Portugal"])
        compare(part(page, "exportHeaderLoader").active, false)
        compare(card.y, 0)

        scannerTab.isSaving = true
        const header = part(page, "exportHeaderLoader")
        compare(header.active, true)
        compare(header.height, 86)
        compare(values(), ["****", "***.*.***.*", "********** - ******"])
        // The band pushes the page down.
        tryCompare(card, "y", 86 + 24)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "export_look") !== "")
        const logo = part(header.item, "exportLogo")
        compare(logo.status, Image.Ready)
        compare([logo.width, logo.height], [136, 32])

        scannerTab.isSaving = false
        compare(header.active, false)
        compare(values(), ["Loopback Cable", "203.0.113.7", "Portugal"])
        tryCompare(card, "y", 0)
    }

    function test_the_cards_at_both_sizes_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "width": 1364
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "width": 1022
                }]
    }
    function test_the_cards_at_both_sizes(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        store([Reports.report(newest, ["dns", "ping", "speedtest", "mtr"])])
        const page = make()
        tryVerify(() => lastResultShown(page))
        waitForRendering(stage.contentItem)
        const half = data.ratio < 1 ? page.width : page.width / 2 - 12
        for (const name of ["activityPerformance", "networkBufferbloatContainer", "download", "upload"])
            compare(part(page, name).width, half, name)
        // Two half cards share a row only in the large window.
        compare(part(page, "networkBufferbloatContainer").y === part(page, "activityPerformance").y, data.ratio === 1)
        for (const name of ["lastResult", "protocolLatencyContainer", "mtrStatisticsRow", "dnsServerStatusRow"])
            compare(part(page, name).width, page.width, name)
        // The protocol row ends where the rows above it end.
        const icmp = part(page, "icmp")
        // The row lays out again after the page takes the stage's new width, a frame or more later.
        tryVerify(() => icmp.mapToItem(page, icmp.width, 0).x === page.width, 5000,
                  "the protocol row ends at " + icmp.mapToItem(page, icmp.width, 0).x)
        compare(part(page, "udp").width, (page.width - 36) / 3)
        compare(part(page, "networkLatency").width, half / 2 - 9)
        // A loaded report's cards are flat: no band moves.
        for (const name of ["lastResult", "activityPerformance", "download", "udp", "mtrStatisticsRow"])
            verify(!part(page, name).gradient.enabled, name)
        const infos = lastResultText(page, "ipAddressInfo")
        compare(part(infos, "infoValue").font.pixelSize, data.ratio < 1 ? 12 : 14)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "report_r" + data.ratio) !== "")
    }

    function test_destruction_returns_the_tab_to_its_start() {
        const page = make()
        diagnosticsPage.scannerTabState = "resultsPage"
        page.destroy()
        tryCompare(diagnosticsPage, "scannerTabState", "initialPage")
    }

    function test_the_title_bar_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "title": 16,
                    "chip": 14,
                    "icon": 18,
                    "height": 20,
                    "chipHeight": 24
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "title": 14,
                    "chip": 12,
                    "icon": 16,
                    "height": 15,
                    "chipHeight": 18
                }]
    }
    function test_the_title_bar(data) {
        main.resizeAspectRatio = data.ratio
        const holder = createTemporaryObject(titleBarComponent, host)
        const bar = holder.bar
        const title = part(bar, "cardTitleText")
        compare(title.font.pixelSize, data.title)
        compare(part(bar, "categoryText").font.pixelSize, data.chip)
        compare(part(bar, "cardInfoText").pixelSize, data.icon)
        compare(bar.height, data.height)
        compare(part(bar, "categoryRect").height, data.chipHeight)
        const tip = part(bar, "cardInfoToolTip")
        compare(tip.extraInfo, "")
        compare(tip.visible, false)
        mouseMove(part(bar, "cardInfoTextHoverHandler"))
        tryCompare(tip, "visible", true)
        compare(tip.title, "Latency")
        compare(part(bar, "cardInfoText").color, Qt.color("#EBECED"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(tip, "visible", false)

        // A long title gives way: cut short, the icon and chip in their places.
        const chip = part(bar, "categoryRect")
        const chipX = chip.x
        bar.cardTitle = "Average latency to the nearest test server under a full download".repeat(3)
        waitForRendering(stage.contentItem)
        verify(title.truncated)
        compare(chip.x, chipX)
        verify(part(bar, "cardInfoText").x + part(bar, "cardInfoText").width <= chip.x)
        verify(title.width >= 1)
    }

    function test_last_result_infos_floors() {
        main.resizeAspectRatio = 0.75
        const infos = createTemporaryObject(infosComponent, host)
        compare(part(infos, "infoIcon").pixelSize, 18)
        compare(part(infos, "infoTitle").font.pixelSize, 12)
        compare(part(infos, "infoValue").text, "203.0.113.7")
        compare(infos.spacing, 7.5)
        main.resizeAspectRatio = 1
        compare(part(infos, "infoIcon").pixelSize, 20)
        compare(part(infos, "infoValue").font.pixelSize, 14)
    }

    function test_the_loading_band_turns_flat_at_once() {
        const card = createTemporaryObject(animationComponent, host)
        const stops = card.gradient.stops
        compare(stops[1].color, Qt.color("#313741"))
        // The band moves.
        const start = stops[1].position
        tryVerify(() => stops[1].position !== start)
        card.waiting = false
        for (let index = 0; index < 3; ++index) {
            compare(stops[index].position, 0)
            compare(stops[index].color, Qt.color("#111317"))
        }
        wait(0)
        compare(stops[1].position, 0)
        // And moves again when switched back on.
        card.waiting = true
        compare(stops[1].color, Qt.color("#313741"))
        tryVerify(() => stops[1].position !== 0.5)
    }
}
