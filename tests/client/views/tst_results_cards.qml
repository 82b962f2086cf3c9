import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports

// The result cards of the speed and ping tests on the results page: the activity verdicts, the
// latency and grade cards, the speed cards with their charts, the protocol cards with their
// loss bars, and the chart on its own.
TestCase {
    id: testCase
    name: "ResultCards"
    when: windowShown

    property var main: FakeMain {}
    property var diagnosticsPage: QtObject {
        property string scannerTabState: "resultsPage"
        property int timestamp: 0
        property string isp: ""
    }
    property var scannerTab: QtObject {
        property bool isSaving: false
    }

    readonly property string check: "\uf00c"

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
        id: chartComponent
        CanvasChart {
            width: 200
            height: 100
            lineColor: "rgba(159, 34, 235, 1)"
            shadowColorStart: "rgba(159, 34, 235, 0.5)"
            shadowColorEnd: "rgba(159, 34, 235, 0)"
        }
    }

    function init() {
        AppController.reset()
        ProfileController.reset()
        ScannerController.reset()
        main.resizeAspectRatio = 1
        stage.width = 1364
        area.contentY = 0
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function copy(value) {
        return JSON.parse(JSON.stringify(value))
    }
    // A page showing the given results as a stored report shows them.
    function show(results, running) {
        const page = createTemporaryObject(pageComponent, host, {
                                               "scannerRunning": running === true
                                           })
        verify(page !== null)
        for (const name in results) {
            const key = {
                "dns": ["dnsJsonData", "dnsResultsLoaded", "dnsTest"],
                "ping": ["pingJsonData", "pingResultsLoaded", "pingTest"],
                "speedtest": ["speedTestJsonData", "speedTestResultsLoaded", "speedTest"]
            }[name]
            page[key[0]] = results[name]
            page[key[1]] = true
            page[key[2]] = true
        }
        return page
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function content(page, card) {
        const item = part(page, card).contentItem
        verify(item !== null, card + " has no content")
        return item
    }

    // (download, upload, latency without and under load) → the verdicts of the five activities.
    function test_activity_verdicts_data() {
        const ok = check
        return [{
                    "tag": "30/10, 30 ms and 450 ms under load",
                    "speed": [30, 10, 30, 450],
                    "ideal": [ok, ok, ok, ok, ok],
                    "load": [ok, "!", ok, "!", "!"]
                }, {
                    "tag": "download exactly 2 fails web browsing",
                    "speed": [2, 10, 30, 30],
                    "ideal": ["!", ok, "!", "!", "!"],
                    "load": ["!", ok, "!", "!", "!"]
                }, {
                    "tag": "latency exactly 40 fails gaming",
                    "speed": [30, 10, 39, 40],
                    "ideal": [ok, ok, ok, ok, ok],
                    "load": [ok, ok, ok, ok, "!"]
                }, {
                    "tag": "4k needs the download only",
                    "speed": [26, 0, 900, 900],
                    "ideal": ["!", "!", ok, "!", "!"],
                    "load": ["!", "!", ok, "!", "!"]
                }]
    }
    function test_activity_verdicts(data) {
        const speed = copy(Reports.speedtest)
        speed.downloadSpeed = data.speed[0]
        speed.uploadSpeed = data.speed[1]
        speed.bufferbloat.noloadRtt = data.speed[2]
        speed.bufferbloat.downloadRtt = data.speed[3]
        const page = show({
                              "speedtest": speed
                          })
        const card = content(page, "activityPerformance")
        for (let index = 0; index < 5; ++index) {
            compare(part(card, "verdictIdeal" + index).text, data.ideal[index], "ideal " + index)
            compare(part(card, "verdictUnderLoad" + index).text, data.load[index], "under load " + index)
            compare(part(card, "verdictIdeal" + index).color, Qt.color(data.ideal[index] === check ? "#22EBA3" : "#EB8322"))
        }
        compare(card.getIcon("Streaming", false), undefined)
    }

    function test_without_a_latency_under_load() {
        const speed = copy(Reports.speedtest)
        delete speed.bufferbloat
        const page = show({
                              "speedtest": speed
                          })
        const activity = content(page, "activityPerformance")
        // The activities are listed, the verdict columns have their headers only.
        compare(ItemSearch.all(activity, "verdictIdeal0").length, 0)
        compare(activity.getIcon("Web browsing", false), undefined)
        const latency = content(page, "networkLatency")
        compare(part(part(latency, "noLoadLatency"), "latencyValue").text, "")
        compare(part(content(page, "download"), "downloadSpeedText").text, "93.46 Mb/s")
        compare(part(content(page, "download"), "downloadAveragePing").text, "")
        compare(part(content(page, "upload"), "uploadJitter").text, "")
        compare(part(content(page, "bufferBloatGrade"), "bufferBloatBadge").source,
                "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeAplus.svg")
    }

    // The grade the speed test gave → the badge shown.
    function test_the_grade_badge_data() {
        return [{
                    "tag": "C",
                    "grade": "C",
                    "file": "gradeC.svg"
                }, {
                    "tag": "A+",
                    "grade": "A+",
                    "file": "gradeAplus.svg"
                }, {
                    "tag": "F",
                    "grade": "F",
                    "file": "gradeF.svg"
                }, {
                    "tag": "empty",
                    "grade": "",
                    "file": "gradeAplus.svg"
                }, {
                    "tag": "unknown",
                    "grade": "a",
                    "file": "gradeAplus.svg"
                }]
    }
    function test_the_grade_badge(data) {
        const speed = copy(Reports.speedtest)
        speed.bufferbloat.grade = data.grade
        const page = show({
                              "speedtest": speed
                          })
        const badge = part(content(page, "bufferBloatGrade"), "bufferBloatBadge")
        compare(badge.source, "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/" + data.file)
        tryCompare(badge, "status", Image.Ready)
        compare(badge.paintedHeight, 160)
    }

    function test_the_number_formats() {
        const speed = copy(Reports.speedtest)
        speed.bufferbloat.downloadRtt = 23
        const ping = copy(Reports.ping)
        ping.tcp.rtt = 23
        ping.icmp.received = 1
        ping.icmp.jitter = 0
        const page = show({
                              "speedtest": speed,
                              "ping": ping
                          })
        const download = content(page, "download")
        compare(part(download, "downloadSpeedText").text, "93.46 Mb/s")
        compare(part(download, "downloadDataUsed").text, "12.50 MB")
        // The same latency: as measured in the latency card, with decimals in the speed card.
        compare(part(download, "downloadAveragePing").text, "23.00 ms")
        compare(part(part(content(page, "networkLatency"), "downloadLatency"), "latencyValue").text, "23 ms")
        compare(part(download, "downloadJitter").text, "3.20 ms")
        compare(part(content(page, "upload"), "uploadSpeedText").text, "21.50 Mb/s")
        const udp = content(page, "udp")
        compare(part(udp, "udpJitterValue").text, "0.85 ms")
        compare(part(udp, "udpLatencyValue").text, "12.00 ms")
        compare(part(udp, "udpSentValue").text, "4")
        compare(part(udp, "udpReceivedValue").text, "3")
        compare(part(udp, "udpLossValue").text, "25.00 %")
        compare(part(content(page, "tcp"), "tcpLatencyValue").text, "23.00 ms")
        compare(part(content(page, "icmp"), "icmpJitterValue").text, "0.00 ms")
    }

    // Probe samples → one bar each, grey for a reply, orange for none or 0 ms.
    function test_the_loss_bars_data() {
        return [{
                    "tag": "replies and losses",
                    "samples": [12, -1, 15, 0],
                    "lost": [false, true, false, true]
                }, {
                    "tag": "no probes",
                    "samples": [],
                    "lost": []
                }]
    }
    function test_the_loss_bars(data) {
        const ping = copy(Reports.ping)
        ping.udp.samples = data.samples
        const page = show({
                              "ping": ping
                          })
        const bars = ItemSearch.all(content(page, "udp"), "udpBar")
        compare(bars.map(bar => bar.lost), data.lost)
        for (const bar of bars) {
            compare(String(bar.source).endsWith(bar.lost ? "packetLossFilledBar.svg" : "packetLossEmptyBar.svg"), true)
            compare(bar.height, 44)
        }
        // The bars share the strip's width.
        if (bars.length > 1)
            fuzzyCompare(bars[1].x - bars[0].x - bars[0].width, 4, 0.5)
    }

    function test_a_missing_protocol_leaves_its_card_empty() {
        const ping = copy(Reports.ping)
        delete ping.icmp
        const page = show({
                              "ping": ping
                          })
        const icmp = content(page, "icmp")
        compare(part(icmp, "icmpJitterValue").text, "")
        compare(part(icmp, "icmpLossValue").text, "")
        compare(ItemSearch.all(icmp, "icmpBar").length, 0)
        compare(part(content(page, "tcp"), "tcpLossValue").text, "25.00 %")
    }

    function test_the_packet_tool_tip() {
        const page = show({
                              "ping": copy(Reports.ping)
                          })
        const card = content(page, "tcp")
        const icon = part(card, "tcpPacketInfoText")
        const tip = part(card, "tcpPacketInfoToolTip")
        compare(tip.visible, false)
        mouseMove(icon)
        tryCompare(tip, "visible", true)
        compare(tip.title, "Number of packets sent and received.")
        compare(icon.color, Qt.color("#EBECED"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(tip, "visible", false)
        compare(icon.color, Qt.color("#313741"))
    }

    function test_during_a_scan() {
        const page = show({
                              "speedtest": copy(Reports.speedtest),
                              "ping": copy(Reports.ping)
                          }, true)
        // Shown at once: latency, speeds and the three protocols; the speeds and UDP over a
        // band that keeps moving.
        for (const name of ["networkLatency", "download", "upload", "udp", "tcp", "icmp"])
            verify(part(page, name).contentItem !== null, name)
        for (const name of ["download", "upload", "udp"])
            verify(part(page, name).gradient.enabled, name)
        for (const name of ["networkLatency", "tcp", "icmp"])
            verify(!part(page, name).gradient.enabled, name)
        // Only the band until the scan ends: the verdicts and the grade.
        compare(part(page, "activityPerformance").contentItem, null)
        compare(part(page, "bufferBloatGrade").contentItem, null)
        page.scannerRunning = false
        verify(part(page, "activityPerformance").contentItem !== null)
        verify(part(page, "bufferBloatGrade").contentItem !== null)
        for (const name of ["download", "upload", "udp"])
            verify(!part(page, name).gradient.enabled, name)
    }

    function test_the_whole_report_at_both_sizes_data() {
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
    function test_the_whole_report_at_both_sizes(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        ScannerController.history = [Reports.report(1700003600, ["dns", "ping", "speedtest", "mtr"])]
        const page = createTemporaryObject(pageComponent, host)
        tryVerify(() => part(page, "lastResultLoader").active)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "top_r" + data.ratio) !== "")
        // The protocol cards in view.
        area.contentY = part(page, "protocolLatencyContainer").y - 24
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "protocols_r" + data.ratio) !== "")
    }

    // Series → where the line and the fill lie in the picture.
    function test_the_chart_data() {
        return [{
                    "tag": "equal values: a flat line at half height",
                    "points": [7, 7, 7],
                    "normalised": [0.5, 0.5, 0.5],
                    "line": [[100, 50]],
                    "empty": [[100, 25]],
                    "filled": [[100, 80]]
                }, {
                    "tag": "two values: one segment edge to edge",
                    "points": [3, 9],
                    "normalised": [0, 1],
                    "line": [[100, 50]],
                    "empty": [[20, 5]],
                    "filled": [[180, 60]]
                }, {
                    "tag": "negative values plotted the same",
                    "points": [-5, -1],
                    "normalised": [0, 1],
                    "line": [[100, 50]],
                    "empty": [[20, 5]],
                    "filled": [[180, 60]]
                }, {
                    "tag": "one value: nothing",
                    "points": [5],
                    "normalised": [0.5],
                    "line": [],
                    "empty": [[0, 50], [100, 50], [100, 90]],
                    "filled": []
                }, {
                    "tag": "no values: nothing",
                    "points": [],
                    "normalised": [],
                    "line": [],
                    "empty": [[100, 50]],
                    "filled": []
                }]
    }
    function test_the_chart(data) {
        const chart = createTemporaryObject(chartComponent, host, {
                                                "dataPoints": data.points.slice()
                                            })
        // Normalised in place as it paints.
        tryVerify(() => chart.available && JSON.stringify(chart.dataPoints) === JSON.stringify(data.normalised))
        const picture = ViewHarness.freshArtifactPath("chart")
        chart.grabToImage(result => ViewHarness.savePicture(result.image, picture))
        tryVerify(() => ViewHarness.imageSize(picture).width === 200)
        const alpha = point => ViewHarness.pixelAt(picture, point[0], point[1]).a
        // The line is 1.5 pixels wide: one of the rows around it is mostly covered.
        const lineNear = point => [-1, 0, 1].some(dy => alpha([point[0], point[1] + dy]) > 0.6)
        for (const point of data.line)
            verify(lineNear(point), "line at " + point)
        for (const point of data.empty)
            compare(alpha(point), 0, "clear at " + point)
        for (const point of data.filled)
            verify(alpha(point) > 0 && alpha(point) < 0.6, "fill at " + point)
    }

    function test_a_long_series_touches_both_edges() {
        const points = []
        for (let index = 0; index < 50; ++index)
            points.push(40 + 30 * Math.sin(index / 3))
        const chart = createTemporaryObject(chartComponent, host, {
                                                "dataPoints": points
                                            })
        tryVerify(() => chart.available && Math.max(...chart.dataPoints) === 1)
        compare(Math.min(...chart.dataPoints), 0)
        const picture = ViewHarness.freshArtifactPath("long_chart")
        chart.grabToImage(result => ViewHarness.savePicture(result.image, picture))
        tryVerify(() => ViewHarness.imageSize(picture).width === 200)
        // The line is level at every value: at the highest on the top row, at the lowest on the
        // bottom one.
        const column = index => Math.min(199, Math.round(index / 49 * 200))
        const highest = chart.dataPoints.indexOf(1)
        const lowest = chart.dataPoints.indexOf(0)
        verify(ViewHarness.pixelAt(picture, column(highest), 0).a > 0.3)
        verify(ViewHarness.pixelAt(picture, column(lowest), 99).a > 0.3)
        // A resize paints the same shape at the new size.
        chart.width = 300
        tryVerify(() => Math.max(...chart.dataPoints) === 1)
    }
}
