import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports

// The route and DNS cards of the scanner's results page: the hop table with its latency levels,
// loss and fitted height, and the system DNS server with its place on the speed scale.
TestCase {
    id: testCase
    name: "ResultRouteCards"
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
    function hop(fields) {
        return Object.assign({
                                 "ip": "198.51.100.9",
                                 "host": "edge.example.net",
                                 "rtt": 20,
                                 "minRtt": 18,
                                 "maxRtt": 25,
                                 "lastRtt": 21,
                                 "sent": 4,
                                 "recv": 4,
                                 "error": 0
                             }, fields)
    }
    function showMtr(hops) {
        const page = createTemporaryObject(pageComponent, host)
        verify(page !== null)
        page.mtrJsonData = hops === undefined ? {} : {
                                                    "hops": hops
                                                }
        page.mtrResultsLoaded = true
        page.mtrTest = true
        return page
    }
    function showDns(result) {
        const page = createTemporaryObject(pageComponent, host)
        verify(page !== null)
        page.dnsJsonData = result
        page.dnsResultsLoaded = true
        page.dnsTest = true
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
    function cells(card, name) {
        return ItemSearch.all(card, name)
    }

    // Average round trip and replies → the level of the latency pill. Round trips are whole
    // milliseconds, so a router on the same link answers in 0 ms: that is a fast hop, not a lost one.
    function test_latency_levels_data() {
        return [[0, 0, "Timeout"], [0, 4, "Low"], [1, 4, "Low"], [50, 4, "Low"], [51, 4, "Medium"], [100, 4,
                                                                                                    "Medium"],
                [101, 4, "High"], [12000, 4, "High"]].map(row => ({
                                                                   "tag": row[0] + " ms, " + row[1] + " replies",
                                                                   "rtt": row[0],
                                                                   "recv": row[1],
                                                                   "label": row[2]
                                                               }))
    }
    function test_latency_levels(data) {
        const record = hop({
                               "rtt": data.rtt,
                               "recv": data.recv
                           })
        const page = showMtr([record])
        const card = content(page, "mtrStatisticsRow")
        const cell = cells(card, "mtrLatency")[0]
        compare(part(cell, "latencyText").text, data.label)
        const level = card.getLatencyInfo(record)
        compare(part(cell, "latencyIndicator").opacity, level.opacity)
        compare(part(cell, "latencyText").color, Qt.color(level.textColor))
        // The label keeps its full strength over a faint pill.
        compare(part(cell, "latencyText").opacity, 1)
    }

    // The server on the same machine or link: every probe answered in under a millisecond.
    function test_a_server_that_answers_at_once_is_not_a_timeout() {
        const page = showMtr([hop({
                                      "host": "one.one.one.one",
                                      "rtt": 0,
                                      "minRtt": 0,
                                      "maxRtt": 10,
                                      "lastRtt": 0,
                                      "sent": 79,
                                      "recv": 79,
                                      "error": 0
                                  })])
        const card = content(page, "mtrStatisticsRow")
        compare(cells(card, "mtrLoss")[0].text, "0.00 %")
        const cell = cells(card, "mtrLatency")[0]
        compare(part(cell, "latencyText").text, "Low")
        compare(part(cell, "latencyText").color, Qt.color("#22EBA3"))
    }

    function test_hops_that_failed_to_reply() {
        const page = showMtr([hop({
                                      "host": "",
                                      "ip": "",
                                      "rtt": 0,
                                      "minRtt": 0,
                                      "maxRtt": 0,
                                      "lastRtt": 0,
                                      "recv": 0,
                                      "error": 2
                                  }), hop({
                                              "error": 3,
                                              "sent": 3,
                                              "recv": 2
                                          }), hop({
                                                      "error": 1
                                                  })])
        const card = content(page, "mtrStatisticsRow")
        const hosts = cells(card, "mtrHost").map(cell => cell.text)
        // No reply and unreachable lose their host; one still waiting keeps it.
        compare(hosts, ["\u2014", "\u2014", "edge.example.net"])
        const silent = cells(card, "mtrLatency")[0]
        compare(part(silent, "latencyText").text, "Timeout")
        compare(part(silent, "latencyIndicator").color, Qt.color("#242933"))
        compare(part(silent, "latencyIndicator").opacity, 1)
        compare(part(silent, "latencyText").color, Qt.color("#878D97"))
        compare(cells(card, "mtrLoss").map(cell => cell.text), ["100.00 %", "33.33 %", "0.00 %"])
        // Probes are counted, not weighed: no byte unit.
        compare(cells(card, "mtrReceived")[0].text, "0")
        compare(cells(card, "mtrSent")[1].text, "3")
        for (const name of ["mtrBest", "mtrAverage", "mtrWorst", "mtrLast"])
            compare(cells(card, name)[0].text, "0 ms", name)
        compare(cells(card, "mtrAverage")[1].text, "20 ms")
        compare(cells(card, "mtrWorst")[1].text, "25 ms")
    }

    function test_the_columns_at_both_sizes_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "width": 1364,
                    "host": 244
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "width": 1022,
                    "host": 160
                }]
    }
    function test_the_columns_at_both_sizes(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        const page = showMtr(copy(Reports.mtr.hops))
        const card = content(page, "mtrStatisticsRow")
        const table = part(card, "mtrDataTable")
        tryVerify(() => page.width === data.width - 72)
        tryVerify(() => Math.abs(table.width - (page.width - 48)) < 0.01, 5000, "table " + table.width + " page " + page.width + " card " + card.width + " v " + card.valueColumnWidth + " host " + part(card, "hostColumn").width + " lat " + part(card, "latencyColumn").width + " loss " + part(card, "mtrColumnLoss").width)
        tryCompare(part(card, "hostColumn"), "width", data.host)
        compare(part(card, "latencyColumn").width, 135)
        const rest = (table.width - data.host - 135) / 7
        for (const name of ["Loss", "Sent", "Received", "Best", "Average", "Worst", "Last"])
            fuzzyCompare(part(card, "mtrColumn" + name).width, rest, 0.01)
        // Every row lines up across the columns.
        compare(cells(card, "mtrHost")[1].mapToItem(table, 0, 0).y, cells(card, "mtrLast")[1].mapToItem(table, 0, 0).y)
        page.dnsJsonData = copy(Reports.dns)
        page.dnsResultsLoaded = true
        page.dnsTest = true
        waitForRendering(stage.contentItem)
        area.contentY = part(page, "mtrStatisticsRow").y - 24
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }

    // Hops → the card's height once fitted to its table.
    function test_the_card_fits_its_table_data() {
        const ten = []
        for (let index = 0; index < 10; ++index)
            ten.push(hop({
                             "rtt": 10 * index
                         }))
        return [{
                    "tag": "ten hops",
                    "hops": ten,
                    "table": 449
                }, {
                    "tag": "no hops",
                    "hops": [],
                    "table": 49
                }, {
                    "tag": "an empty result",
                    "hops": undefined,
                    "table": 49
                }]
    }
    function test_the_card_fits_its_table(data) {
        const page = showMtr(data.hops)
        const row = part(page, "mtrStatisticsRow")
        const card = content(page, "mtrStatisticsRow")
        compare(part(card, "mtrDataTable").implicitHeight, data.table)
        tryCompare(row, "height", part(card, "mtrDataTable").height + part(card, "mtrCardTitleBar").height + 16 + 48)
        const fitted = row.height
        // Cleared: the card waits at its fitted height.
        page.clearResults()
        page.mtrTest = true
        compare(row.contentItem, null)
        compare(row.height, fitted)
        verify(row.gradient.enabled)
    }

    // Host names come from reverse lookups: shown as they are, never as markup.
    function test_host_names_are_plain_text() {
        const name = "<b>gw</b><img src='x'>.example"
        const page = showMtr([hop({
                                      "host": name
                                  })])
        const cell = cells(content(page, "mtrStatisticsRow"), "mtrHost")[0]
        compare(cell.text, name)
        compare(cell.textFormat, Text.PlainText)
        compare(ViewHarness.find(cell, "mtrHostToolTip").textFormat, Text.PlainText)
    }

    function test_a_long_host_name_shows_whole_on_hover() {
        const page = showMtr([hop({
                                      "host": "a-very-long-reverse-name.of-a-core-router.in-a-distant-backbone.example.net"
                                  }), hop({
                                              "host": "gw.lan"
                                          })])
        const card = content(page, "mtrStatisticsRow")
        const longHost = cells(card, "mtrHost")[0]
        const shortHost = cells(card, "mtrHost")[1]
        tryVerify(() => longHost.truncated)
        verify(!shortHost.truncated)
        const tips = [longHost, shortHost].map(cell => ViewHarness.find(cell, "mtrHostToolTip"))
        mouseMove(shortHost)
        compare(tips[1].visible, false)
        mouseMove(longHost)
        tryCompare(tips[0], "visible", true)
        compare(tips[0].title, longHost.text)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(tips[0], "visible", false)

        const info = part(card, "mtrLatencyInfo")
        mouseMove(info)
        tryCompare(part(card, "mtrLatencyInfoToolTip"), "visible", true)
        compare(info.color, Qt.color("#EBECED"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(part(card, "mtrLatencyInfoToolTip"), "visible", false)
        compare(info.color, Qt.color("#313741"))
    }

    // The system server's score → the marker's colour and place on the scale.
    function test_the_dns_marker_data() {
        return [[0, "unresponsive"], [32, "unresponsive"], [33, "slowest"], [50, "slowest"], [65, "slowest"], [66,
                                                                                                        "fastest"],
                [75, "fastest"], [100, "fastest"]].map(row => ({
                                                                   "tag": "score " + row[0],
                                                                   "score": row[0],
                                                                   "marker": row[1]
                                                               }))
    }
    function test_the_dns_marker(data) {
        // A bar 1000 wide for the score whose place the tests know by heart.
        if (data.score === 75)
            stage.width = 1000 + 48 + 72
        const result = copy(Reports.dns)
        result.systemDnsSpeedPerc = data.score
        const page = showDns(result)
        const card = content(page, "dnsServerStatusRow")
        const bar = part(card, "dnsStatusGradientBar")
        const marker = part(card, "dnsMarker")
        verify(marker.visible)
        compare(String(marker.source), "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/" + data.marker
                + "Indicator.svg")
        tryVerify(() => page.width === stage.width - 72 && bar.width === page.width - 48)
        fuzzyCompare(marker.x, -10 + bar.width * data.score / 100, 0.001)
        compare(marker.y, -4)
        compare([marker.width, marker.height], [15, 9])
        if (data.score === 75) {
            compare(bar.width, 1000)
            compare(marker.x, 740)
        }
    }

    // The system server's record → the four cells.
    function test_the_system_server_data() {
        const google = copy(Reports.dns)
        google.servers[1].isSystemDns = true
        google.servers[1].rtt = 0.5
        google.servers[1].description = "Google Public DNS"
        google.servers[1].location = "California (Google LLC)"
        google.servers[1].address = "8.8.8.8"
        google.systemDnsIndex = 1
        return [{
                    "tag": "private",
                    "result": copy(Reports.dns),
                    "cells": ["192.168.1.1", "Local DNS server", "2.40 ms", "Local Network"]
                }, {
                    "tag": "a public resolver",
                    "result": google,
                    "cells": ["8.8.8.8", "Google Public DNS", "0.50 ms", "California (Google LLC)"]
                }, {
                    "tag": "an empty result",
                    "result": {},
                    "cells": ["", "", "", ""]
                }, {
                    "tag": "an index that names no server",
                    "result": Object.assign(copy(Reports.dns), {
                                                "systemDnsIndex": 7
                                            }),
                    "cells": ["", "", "", ""]
                }]
    }
    function test_the_system_server(data) {
        const page = showDns(data.result)
        const card = content(page, "dnsServerStatusRow")
        compare(["dnsServer", "dnsDescription", "dnsResponse", "dnsLocation"].map(name => part(card, name).text),
                data.cells)
        compare(part(page, "dnsServerStatusRow").height, 240)
        // A location that fits is shown whole.
        compare(part(card, "dnsLocation").truncated, false)
        if (data.cells[0] === "")
            compare(part(card, "dnsMarker").visible, data.result.systemDnsSpeedPerc !== undefined)
    }

    function test_a_long_location_keeps_to_200() {
        const result = copy(Reports.dns)
        result.servers[0].location = "Somewhere far beyond the last of the listed regions of the world"
        const page = showDns(result)
        const card = content(page, "dnsServerStatusRow")
        const location = part(card, "dnsLocation")
        tryCompare(location.parent, "width", 200)
        verify(location.truncated)
        const server = part(card, "dnsServer")
        compare(server.parent.width, part(card, "dnsResponse").parent.width)
    }
}
