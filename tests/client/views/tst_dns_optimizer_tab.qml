import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The DNS optimizer tab: the test started on every showing and cancelled on hiding, the blocks
// each state shows, the header's buttons, the notices of the outcomes and the ranked rows.
TestCase {
    id: testCase
    name: "DnsOptimizerTab"
    when: windowShown

    property var main: FakeMain {
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage])
        }
    }

    Window {
        id: stage
        width: 1360
        height: 900
        visible: true
        color: "#0B0C0F"
    }

    // The page's stack hides the tab while another tab is selected: `shown` stands for that.
    Component {
        id: tabComponent
        Item {
            property alias tab: tabItem
            property alias shown: tabItem.visible
            anchors.fill: parent
            anchors.margins: 40 * main.resizeAspectRatio
            DNSOptimizerTab {
                id: tabItem
                width: parent.width
                visible: false
            }
        }
    }

    function init() {
        DnsOptimizer.reset()
        AppController.reset()
        main.resizeAspectRatio = 1
        main.toasts = []
        stage.width = 1360
        stage.height = 900
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(shown) {
        const holder = createTemporaryObject(tabComponent, stage.contentItem)
        verify(holder !== null)
        holder.shown = shown === undefined ? true : shown
        return holder
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function calls(name) {
        return DnsOptimizer.count(name)
    }
    function titles() {
        return main.toasts.map(toast => toast[0])
    }
    function server(name, index, ms, status, fastest, secondary) {
        return DnsOptimizer.server({ "name": name, "primaryIp": "203.0.113." + index,
                                       "secondaryIp": secondary === undefined ? "203.0.113." + (index + 100) : secondary,
                                       "status": status, "index": index, "responseTimeMs": ms,
                                       "isFastest": fastest === true })
    }
    // A finished test: the fastest in use is left out of the list by the optimizer.
    function results() {
        DnsOptimizer.currentServer = server("Quad9", 2, 18, DnsOptimizer.Status.Good)
        DnsOptimizer.optimizedServerInUse = true
        DnsOptimizer.servers = [server("Cloudflare", 1, 9, DnsOptimizer.Status.Good, true),
                                server("System", 3, -1, DnsOptimizer.Status.NotMeasured, false, ""),
                                server("OpenDNS", 4, 72, DnsOptimizer.Status.Fair),
                                server("Yandex", 5, 160, DnsOptimizer.Status.Poor),
                                server("Comodo Secure DNS with a long address", 6, 201, DnsOptimizer.Status.Unresponsive)]
        DnsOptimizer.servers[4].primaryIp = "2001:db8:ffff:ffff:ffff:ffff:ffff:1"
    }
    function finished(holder) {
        DnsOptimizer.finishTest(1766160000)
        tryCompare(holder.tab, "isTestingDns", false)
        waitForRendering(stage.contentItem)
    }
    function rows(holder) {
        const list = part(holder.tab, "dnsListView")
        const found = []
        for (let i = 0; i < list.count; ++i)
            found.push(part(list, "dnsServerRow_" + i))
        return found
    }

    // Flow

    function test_showing_rechecks_and_tests_and_hiding_cancels_quietly() {
        const holder = make(false)
        compare(calls("startTest"), 0, "nothing before the first showing")
        holder.shown = true
        compare(DnsOptimizer.calls.map(call => call.name), ["recheckAvailability", "startTest"])
        verify(holder.tab.isTestingDns)
        holder.shown = false
        compare(calls("stopTest"), 1)
        verify(!holder.tab.isTestingDns)
        verify(!holder.tab.wasCancelled, "the stop's own report consumed the flag")
        verify(holder.tab.dnsAvailable)
        compare(main.toasts, [])
        holder.shown = true
        compare(calls("startTest"), 2, "a fresh test on the next showing")
        tryVerify(() => part(holder.tab, "initialStateLoader").item !== null)
    }

    function test_destruction_stops_a_running_test() {
        const holder = make()
        verify(DnsOptimizer.testRunning)
        holder.destroy()
        tryVerify(() => calls("stopTest") === 1)
        verify(!DnsOptimizer.testRunning)
        compare(main.toasts, [])
    }

    // A page being replaced stops its tab's test on its way out while the new page's tab waits hidden:
    // that end report is not the waiting tab's.
    function test_another_tabs_stop_is_ignored() {
        const waiting = make(false)
        const leaving = make()
        verify(leaving.tab.isTestingDns)
        leaving.destroy()
        tryVerify(() => calls("stopTest") === 1)
        compare(main.toasts, [])
        verify(waiting.tab.dnsAvailable)
        verify(!waiting.tab.isTestingDns)
    }

    function test_failed_test_shows_the_error_and_try_again_starts_quietly() {
        const holder = make()
        DnsOptimizer.testRunning = false
        DnsOptimizer.testFinished(false)
        verify(!holder.tab.isTestingDns)
        verify(!holder.tab.dnsAvailable)
        compare(main.toasts, [["Something went wrong!", "error", 5, true, "",
                               "Unable to apply the DNS server. Please try again or contact support."]])
        const empty = part(holder.tab, "emptyState")
        tryVerify(() => empty.visible)
        const content = part(empty, "emptyStateContent")
        content.linkActivatedAction()
        compare(calls("startTest"), 2)
        compare(main.toasts.length, 1, "no notice for Try again")
        verify(!empty.visible)
        // Shown again after another failure: testing at once, still unavailable until a test completes.
        DnsOptimizer.testRunning = false
        DnsOptimizer.testFinished(false)
        verify(empty.visible)
        holder.shown = false
        holder.shown = true
        verify(!empty.visible)
        verify(holder.tab.isTestingDns)
        verify(!holder.tab.dnsAvailable)
        compare(part(holder.tab, "spinner").step, 0, "every test's card starts unturned")
        finished(holder)
        verify(holder.tab.dnsAvailable)
        verify(part(holder.tab, "listContainer").visible)
    }

    function test_refresh_gives_its_notice_then_tests() {
        const holder = make()
        finished(holder)
        DnsOptimizer.journal = []
        const refresh = part(holder.tab, "refreshButton")
        verify(refresh.enabled)
        mouseClick(refresh)
        compare(titles(), ["Refreshing DNS list..."])
        compare(main.toasts[0].slice(1, 4), ["info", 3, true])
        compare(DnsOptimizer.journal, ["startTest"])
        verify(holder.tab.isTestingDns)
        verify(!refresh.enabled)
    }

    // A second start while the optimizer still runs a test keeps waiting for that test's end.
    function test_refused_start_keeps_waiting() {
        const holder = make()
        holder.tab.startDnsTest()
        compare(calls("startTest"), 2)
        verify(holder.tab.isTestingDns)
        finished(holder)
        verify(part(holder.tab, "listContainer").visible)
    }

    // States

    function test_states_data() {
        return [
            { "tag": "testing", "available": true, "finish": null,
              "shown": ["dnsHeader", "initialStateLoader"], "refresh": false, "wide": false, "reset": true },
            { "tag": "failed", "available": true, "finish": false,
              "shown": ["dnsHeader", "emptyState"], "refresh": true, "wide": true, "reset": false },
            { "tag": "results", "available": true, "finish": true,
              "shown": ["dnsHeader", "listContainer"], "refresh": true, "wide": false, "reset": true },
            { "tag": "no-ipv4", "available": false, "reason": "no-ipv4", "finish": null,
              "shown": ["ipv6OnlyEmptyState"], "title": "DNS Optimizer is not supported on IPv6-only networks",
              "message": "Connect or configure your network to use IPv4 to enable it." },
            { "tag": "failed compact", "ratio": 0.75, "available": true, "finish": false,
              "shown": ["dnsHeader", "emptyState"], "refresh": true, "wide": true, "reset": false },
            { "tag": "no-ipv4 compact", "ratio": 0.75, "available": false, "reason": "no-ipv4", "finish": null,
              "shown": ["ipv6OnlyEmptyState"], "title": "DNS Optimizer is not supported on IPv6-only networks",
              "message": "Connect or configure your network to use IPv4 to enable it." },
            { "tag": "no-resolved", "available": false, "reason": "no-resolved", "finish": null,
              "shown": ["ipv6OnlyEmptyState"], "title": "DNS Optimizer needs systemd-resolved",
              "message": "Start the systemd-resolved service to use it." }
        ]
    }
    function test_states(data) {
        main.resizeAspectRatio = data.ratio || 1
        DnsOptimizer.nextAvailable = data.available
        DnsOptimizer.nextReason = data.reason || ""
        results()
        const holder = make()
        if (data.finish === true) {
            finished(holder)
        } else if (data.finish === false) {
            DnsOptimizer.testRunning = false
            DnsOptimizer.testFinished(false)
        }
        waitForRendering(stage.contentItem)
        const blocks = ["dnsHeader", "initialStateLoader", "emptyState", "ipv6OnlyEmptyState", "listContainer"]
        for (const name of blocks)
            compare(part(holder.tab, name).visible, data.shown.indexOf(name) >= 0, name)
        const cardHeights = { "emptyState": 402, "ipv6OnlyEmptyState": 520 }
        for (const name in cardHeights) {
            if (data.shown.indexOf(name) >= 0)
                tryCompare(part(holder.tab, name), "height", cardHeights[name] * main.resizeAspectRatio)
        }
        if (!data.available) {
            compare(calls("startTest"), 0)
            verify(!holder.tab.dnsAvailable)
            const content = part(holder.tab, "ipv6OnlyEmptyStateContent")
            compare(content.noResultText, data.title)
            compare(content.textNotFound, data.message)
            compare(content.auxTextNotFound, "")
            return
        }
        const refresh = part(holder.tab, "refreshButton")
        const reset = part(holder.tab, "resetButton")
        compare(refresh.enabled, data.refresh)
        compare(part(refresh, "runAgainText").visible, data.wide)
        if (data.wide)
            verify(refresh.width > 52)
        else
            compare(refresh.width, 52)
        compare(reset.visible, data.reset)
        if (data.reset)
            compare(reset.enabled, !holder.tab.isTestingDns)
        if (data.tag === "testing")
            compare(holder.tab.implicitHeight, 92 + 430)
    }

    function test_update_time_and_reset() {
        results()
        const holder = make()
        const time = part(holder.tab, "updateTimeText")
        compare(time.text, "-")
        finished(holder)
        verify(time.text.startsWith("Updated at "), time.text)
        verify(time.text.length > "Updated at ".length + 4)
        const reset = part(holder.tab, "resetButton")
        verify(reset.enabled)
        DnsOptimizer.resetResult = false
        mouseClick(reset)
        compare(calls("resetWindowsDefault"), 1)
        compare(main.toasts, [])
        verify(reset.enabled, "a failed reset leaves the header as it was")
        DnsOptimizer.optimizedServerInUse = false
        verify(!reset.enabled)
    }

    // Notices

    function test_server_changed_notice_data() {
        return [
            { "tag": "system entry", "inUse": false, "fastest": false, "title": "Default system DNS applied!" },
            { "tag": "system entry ranked first", "inUse": false, "fastest": true,
              "title": "Default system DNS applied!" },
            { "tag": "fastest", "inUse": true, "fastest": true, "title": "Fastest DNS applied!" },
            { "tag": "other", "inUse": true, "fastest": false, "title": "DNS applied!" }
        ]
    }
    function test_server_changed_notice(data) {
        const holder = make()
        finished(holder)
        DnsOptimizer.optimizedServerInUse = data.inUse
        DnsOptimizer.serverChanged("Anything", data.fastest)
        compare(titles(), [data.title])
        compare(main.toasts[0].slice(1, 4), ["success", 5, true])
        DnsOptimizer.serverUnchanged("Anything", data.fastest)
        DnsOptimizer.serverChangeError("Anything")
        compare(main.toasts.length, 1, "neither of the other reports gives a notice")
    }

    function test_show_dns_toast_ignores_unknown_events() {
        const holder = make()
        for (const event of ["alreadyFastest", "", "Reset", undefined])
            holder.tab.showDnsToast(event)
        compare(main.toasts, [])
    }

    function test_status_vocabulary() {
        const holder = make()
        const tab = holder.tab
        compare(tab.statusToString(DnsOptimizer.Status.Good), "good")
        compare(tab.statusToString(DnsOptimizer.Status.Fair), "fair")
        compare(tab.statusToString(DnsOptimizer.Status.Poor), "poor")
        compare(tab.statusToString(DnsOptimizer.Status.Unresponsive), "unresponsive")
        compare(tab.statusToString(DnsOptimizer.Status.NotMeasured), "notMeasured")
        compare(tab.statusToString(7), "unresponsive")
        compare(tab.statusToString(undefined), "unresponsive")
        verify(tab.isNotMeasured(DnsOptimizer.Status.NotMeasured))
        verify(!tab.isNotMeasured(7))
        verify(!tab.isNotMeasured("4"))
    }

    // Results

    function test_results_list_and_current_block() {
        results()
        const holder = make()
        finished(holder)
        const found = rows(holder)
        compare(found.map(row => part(row, "rankText").text), ["1", "-", "4", "5", "6"])
        compare(found.map(row => part(row, "nameText").text),
                ["Cloudflare", "System", "OpenDNS", "Yandex", "Comodo Secure DNS with a long address"])
        compare(found.map(row => part(row, "responseText").text), ["9 ms", "Not measured", "72 ms", "160 ms",
                                                                   "Unresponsive"])
        compare(found.map(row => part(row, "chooseButton").enabled), [true, false, true, true, false])
        compare(found.map(row => part(row, "fastestTag").visible), [true, false, false, false, false])
        compare(found.map(row => part(row, "divider").visible), [true, true, true, true, false])
        compare(part(found[0], "chooseButtonText").text, "Choose fastest")
        compare(part(found[2], "chooseButtonText").text, "Choose")
        compare(part(found[1], "ipText").text, "203.0.113.3", "no separator without a secondary address")
        compare(part(found[2], "ipText").text, "203.0.113.4 / 203.0.113.104")
        verify(part(found[4], "ipText").truncated)
        verify(!part(found[2], "ipText").truncated)
        const list = part(holder.tab, "dnsListView")
        compare(list.contentHeight, 5 * 76 + 4 * 8)

        const block = part(holder.tab, "currentDnsBlock")
        compare(part(block, "currentRankText").text, "2")
        compare(part(block, "currentNameText").text, "Quad9")
        compare(part(block, "currentResponseText").text, "18 ms")
        verify(part(block, "currentTag").visible)
        verify(!part(block, "currentFastestTag").visible)
        compare(part(block, "currentStatusDot").color, Qt.color("#22EBA3"))

        DnsOptimizer.currentServer = server("System", 1, 0, DnsOptimizer.Status.Good, true, "")
        compare(part(block, "currentRankText").text, "-")
        compare(part(block, "currentNameText").text, "System")
        compare(part(block, "currentResponseText").text, "0 ms")
        verify(part(block, "currentFastestTag").visible)
    }

    function test_choose_calls_set_server_data() {
        return [
            { "tag": "fastest", "row": 0, "index": 1, "accepted": true, "toasts": [] },
            { "tag": "fair", "row": 2, "index": 4, "accepted": true, "toasts": [] },
            { "tag": "refused", "row": 3, "index": 5, "accepted": false, "toasts": ["Something went wrong!"] }
        ]
    }
    function test_choose_calls_set_server(data) {
        results()
        DnsOptimizer.setServerResult = data.accepted
        const holder = make()
        finished(holder)
        const button = part(rows(holder)[data.row], "chooseButton")
        mouseClick(button)
        compare(DnsOptimizer.lastArgs("setServer"), [data.index])
        compare(calls("setServer"), 1)
        compare(titles(), data.toasts)
    }

    function test_unchoosable_rows_take_no_click() {
        results()
        const holder = make()
        finished(holder)
        const found = rows(holder)
        mouseClick(part(found[1], "chooseButton"))
        mouseClick(part(found[4], "chooseButton"))
        compare(calls("setServer"), 0)
        compare(part(found[4], "buttonBg").color, Qt.color("#191D24"))
        compare(part(found[4], "chooseButtonText").color, Qt.color("#313741"))
    }

    function test_hover_tooltips() {
        results()
        const holder = make()
        finished(holder)
        const found = rows(holder)
        const dot = part(found[1], "statusDot")
        mouseMove(dot)
        const tip = part(found[1], "statusToolTip")
        tryVerify(() => tip.visible)
        compare(tip.title, "Not measured")
        verify(tip.description.length > 0)
        const ip = part(found[4], "ipText")
        mouseMove(ip, 4, ip.height / 2)
        const ipTip = part(found[4], "ipToolTip")
        tryVerify(() => ipTip.visible)
        compare(ipTip.title, "2001:db8:ffff:ffff:ffff:ffff:ffff:1 / 203.0.113.106")
    }

    function test_compact_widths() {
        results()
        DnsOptimizer.currentServer.isFastest = true
        const holder = make()
        finished(holder)
        const row = rows(holder)[0]
        compare(part(row, "row1").width, 570)
        compare(part(row, "row2").width, 470)
        main.resizeAspectRatio = 0.75
        compare(part(row, "row1").width, 470)
        compare(part(row, "row2").width, 220)
        verify(part(holder.tab, "currentIpText").width <= 130)
        // A long name with a long address gives way before the second column instead of running into it.
        const longRow = rows(holder)[4]
        const name = part(longRow, "nameText")
        const ip = part(longRow, "ipText")
        verify(name.truncated)
        verify(ip.mapToItem(longRow, ip.width, 0).x <= part(longRow, "row2").mapToItem(longRow, 0, 0).x - 16)
        const compactWidth = name.width
        main.resizeAspectRatio = 1
        verify(name.width > compactWidth + 50, name.width)
    }

    // Pictures

    function test_screenshot_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            for (const state of ["progress", "results", "failed", "no_ipv4", "no_resolved", "hover", "help"])
                rows.push({ "tag": "r" + ratio + "_" + state, "ratio": ratio, "state": state })
        }
        return rows
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 900 * data.ratio
        DnsOptimizer.nextAvailable = data.state !== "no_ipv4" && data.state !== "no_resolved"
        DnsOptimizer.nextReason = data.state === "no_resolved" ? "no-resolved" : "no-ipv4"
        results()
        const holder = make()
        if (data.state === "results" || data.state === "hover" || data.state === "help") {
            finished(holder)
        } else if (data.state === "failed") {
            DnsOptimizer.testRunning = false
            DnsOptimizer.testFinished(false)
        }
        if (data.state === "hover") {
            const row = rows(holder)[1]
            mouseMove(part(row, "statusDot"))
            tryVerify(() => part(row, "statusToolTip").visible)
        }
        if (data.state === "help") {
            mouseMove(part(holder.tab, "helpIcon"))
            tryVerify(() => part(holder.tab, "helpToolTip").visible)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
