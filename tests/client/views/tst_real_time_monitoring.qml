import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The network analyzer's real-time monitoring tab on its page: the switch, the chart with its
// metric and window selectors and series buttons, the server cards, the add-server form and the
// log popup, all against the scripted monitor.
TestCase {
    id: testCase
    name: "RealTimeMonitoring"
    when: windowShown

    property var toasts: []
    property var main: FakeMain {
        property int currentTabIndexDiagnosticsPage: 1
        height: stage.height

        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            testCase.toasts.push(Array.prototype.slice.call(arguments))
        }
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        function navigate(pageSource, pageName, data, popLast) {}
    }

    Window {
        id: stage
        width: 1364
        height: 900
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
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml"
            }
        }
    }

    TextMetrics {
        id: tickText
        font.family: main.textFont
        font.pixelSize: 12
    }

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        DiagnosticsController.reset()
        ProfileController.reset()
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.diagnosticsOnboardingShown = true
        toasts = []
        main.resizeAspectRatio = 1
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 1
        stage.width = 1364
        stage.height = 900
        stage.requestActivate()
        tryVerify(() => stage.active)
        // The display may resize the window after a compact case a while later.
        tryVerify(() => stage.contentItem.width === stage.width && stage.contentItem.height === stage.height)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        const tab = part(holder.page, "realTimeTabItem")
        // The cloud card comes once its region is settled.
        tryVerify(() => search(tab, "serverCard2") !== null)
        return holder.page
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function tracked(name) {
        return AppController.calls.filter(call => call.name === "track" && call.args[0] === name)
    }
    function chartOf(page) {
        return part(page, "rttChart")
    }
    // "name/metric" of every series the chart shows.
    function shownSeries(page) {
        const view = part(chartOf(page), "chartView")
        const shown = []
        for (let i = 0; i < view.count; ++i) {
            const series = view.series(i)
            if (series.visible)
                shown.push(series.name + "/" + series.metric)
        }
        return shown.sort()
    }
    function switchOn(page) {
        mouseClick(part(page, "serverMonitoringSwitch"))
        tryCompare(DiagnosticsController, "enabled", true)
    }
    function screenshot(name) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, name + "_r" + main.resizeAspectRatio) !== "")
    }
    function useRatio(ratio) {
        main.resizeAspectRatio = ratio
        if (ratio < 1) {
            stage.width = 1022
            stage.height = 700
        }
    }
    // The cards row lies below the fold of the page.
    function reveal(page) {
        const flickable = page.flickable
        flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        waitForRendering(stage.contentItem)
    }
    function addHost(page, host, methodIndex) {
        reveal(page)
        mouseClick(part(page, "addServerRectangle"))
        verify(part(page, "addServerDataRectangle").visible, "the form opens")
        const combo = part(page, "serverProtocolCombobox")
        combo.currentIndex = methodIndex === undefined ? 0 : methodIndex
        const field = part(page, "serverIPTextField")
        field.forceActiveFocus()
        field.text = host
        compare(field.text, host)
        const button = part(page, "addServerButton")
        verify(button.enabled)
        // The form is laid out once shown.
        tryVerify(() => button.width > 0)
        mouseClick(button)
    }
    function seriesButton(page, index) {
        return part(page, "seriesButton" + index)
    }

    function test_first_visit_is_off_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_first_visit_is_off(data) {
        useRatio(data.ratio)
        ProfileController.ipAddress = "203.0.113.7"
        const page = make()
        const toggle = part(page, "serverMonitoringSwitch")
        compare(toggle.checked, false)
        compare(part(page, "chartCard").height, 92 * data.ratio)
        compare(part(page, "viewLogsButton").enabled, false)
        compare(part(page, "viewLogsButtonText").color, Qt.color("#313741"))
        compare(part(page, "metricsComboBox").enabled, false)
        compare(part(page, "timeframeComboBox").enabled, false)
        verify(part(page, "emptyStateCard").visible)
        compare(part(page, "emptyStateCard").height, data.ratio < 1 ? 431 * 0.66 : 431)
        verify(!part(page, "rttChart").visible)
        verify(!part(page, "chartCaption").visible)
        verify(!part(page, "serversCardLayout").visible)
        compare(part(page, "ipAddressValue").text, "203.0.113.7")
        // A disabled selector keeps its face under the pointer.
        const metrics = part(page, "metricsComboBox")
        mouseMove(metrics, metrics.width / 2, metrics.height / 2)
        wait(0)
        compare(part(metrics, "face").color, Qt.color("#191D24"))
        compare(part(metrics, "textCombo").color, Qt.color("#878D97"))
        screenshot("monitoring_off")
    }

    function test_the_switch_starts_and_stops_monitoring() {
        const page = make()
        const servers = DiagnosticsController.servers
        compare(servers.length, 3)
        switchOn(page)
        verify(servers.every(server => server.running))
        tryCompare(part(page, "chartCard"), "height", 285)
        verify(part(page, "rttChart").visible)
        verify(part(page, "serversCardLayout").visible)
        verify(!part(page, "emptyStateCard").visible)
        compare(shownSeries(page), ["Internet/jitter", "Internet/latency", "Internet/latency", "Internet/packetLoss"])

        const metrics = part(page, "metricsComboBox")
        metrics.currentIndex = 1
        metrics.activated(1)
        compare(shownSeries(page), ["Internet/jitter"])

        mouseClick(part(page, "serverMonitoringSwitch"))
        tryCompare(DiagnosticsController, "enabled", false)
        verify(servers.every(server => !server.running))
        compare(metrics.currentIndex, 0)
        compare(shownSeries(page), [])
        verify(part(page, "emptyStateCard").visible)

        switchOn(page)
        compare(chartOf(page).lastMetric, "all")
        compare(shownSeries(page).length, 4)
        compare(tracked("na_real_time_server_monitor_toggle").map(call => call.args[1].enabled), [true, false, true])

        // The controller alone holds the state: switched off elsewhere, the switch follows.
        DiagnosticsController.enabled = false
        compare(part(page, "serverMonitoringSwitch").checked, false)
    }

    function test_the_empty_state_link_switches_on() {
        const page = make()
        const metrics = part(page, "metricsComboBox")
        part(page, "emptyStateRealTime").linkActivatedAction()
        compare(DiagnosticsController.enabled, true)
        verify(part(page, "serverMonitoringSwitch").checked)
        compare(shownSeries(page).length, 4)
        compare(tracked("na_real_time_server_monitor_toggle").length, 1)
        compare(tracked("na_real_time_server_monitor_toggle")[0].args[1].enabled, true)
    }

    function test_metrics_data() {
        return [
            { "tag": "All metrics", "index": 0, "value": "all",
              "shown": ["Gateway/jitter", "Gateway/latency", "Gateway/latency", "Gateway/packetLoss"] },
            { "tag": "Jitter", "index": 1, "value": "jitter", "shown": ["Gateway/jitter"] },
            { "tag": "Latency", "index": 2, "value": "latency", "shown": ["Gateway/latency", "Gateway/latency"] },
            { "tag": "Packet loss", "index": 3, "value": "packetLoss", "shown": ["Gateway/packetLoss"] }
        ]
    }
    function test_metrics(data) {
        const page = make()
        switchOn(page)
        mouseClick(seriesButton(page, 1))
        const metrics = part(page, "metricsComboBox")
        mouseClick(metrics)
        tryVerify(() => metrics.popup.opened)
        const list = metrics.popup.contentItem
        tryVerify(() => list.itemAtIndex(data.index) !== null)
        mouseClick(list.itemAtIndex(data.index))
        tryVerify(() => !metrics.popup.visible)
        compare(metrics.displayText, data.tag)
        compare(shownSeries(page), data.shown)
        compare(tracked("na_real_time_select_metrics").pop().args[1].metric, data.value)
        // The face follows its label.
        tryVerify(() => Math.abs(metrics.width - metrics.comboBoxWidth) <= 1)
        // Another entry keeps the filter.
        mouseClick(seriesButton(page, 0))
        compare(shownSeries(page), data.shown.map(name => name.replace("Gateway", "Internet")))
    }

    function test_time_window_data() {
        return [{ "tag": "1 min", "index": 0, "minutes": 1 }, { "tag": "5 min", "index": 1, "minutes": 5 },
                { "tag": "15 min", "index": 2, "minutes": 15 }, { "tag": "30 min", "index": 3, "minutes": 30 }]
    }
    function test_time_window(data) {
        const page = make()
        switchOn(page)
        const window = part(page, "timeframeComboBox")
        window.currentIndex = data.index
        const controller = part(chartOf(page), "controller")
        compare(controller.visibleDatapoints, data.minutes)
        // The choice outlives switching off and on.
        mouseClick(part(page, "serverMonitoringSwitch"))
        switchOn(page)
        compare(window.displayText, data.tag)
        compare(controller.visibleDatapoints, data.minutes)
    }

    // The time axis: nothing to name before the first sample; then, for every window, fifteen
    // ticks of which no two neighbours read the same.
    function test_the_time_axis_data() {
        return [{ "tag": "1 min", "index": 0, "minutes": 1 }, { "tag": "5 min", "index": 1, "minutes": 5 },
                { "tag": "15 min", "index": 2, "minutes": 15 }, { "tag": "30 min", "index": 3, "minutes": 30 },
                { "tag": "1 min, compact", "index": 0, "minutes": 1, "ratio": 0.75 },
                { "tag": "15 min, compact", "index": 2, "minutes": 15, "ratio": 0.75 }]
    }
    function test_the_time_axis(data) {
        useRatio(data.ratio ?? 1)
        tryVerify(() => stage.contentItem.width === stage.width)
        const page = make()
        switchOn(page)
        const chart = chartOf(page)
        const axis = chart.timeAxis
        verify(!axis.labelsVisible)
        if (data.minutes === 1) {
            reveal(page)
            screenshot("no_data_yet")
        }
        part(page, "timeframeComboBox").currentIndex = data.index
        DiagnosticsController.serverOf("one.one.one.one").answer(20, Date.UTC(2026, 11, 19, 12, 10, 0))
        const controller = part(chart, "controller")
        // The sample reaches the chart's controller on a later turn of the event loop.
        tryVerify(() => axis.labelsVisible)
        const first = controller.xAxisMin.getTime()
        const span = controller.xAxisMax.getTime() - first
        compare(span, data.minutes * 60000)
        const labels = []
        for (let tick = 0; tick < axis.tickCount; ++tick)
            labels.push(Qt.formatDateTime(new Date(first + span * tick / (axis.tickCount - 1)), axis.format))
        for (let tick = 1; tick < labels.length; ++tick)
            verify(labels[tick] !== labels[tick - 1], labels.join(" "))
        // Each label has room between its neighbours, so none is cut.
        tickText.text = labels.reduce((widest, label) => label.length > widest.length ? label : widest, "")
        const spacing = part(chart, "chartView").plotArea.width / (axis.tickCount - 1)
        verify(spacing >= tickText.advanceWidth + 12, spacing + " for " + tickText.text)
    }

    function test_series_buttons_select_an_entry() {
        const page = make()
        switchOn(page)
        const names = ["Internet", "Gateway", "Amazon AWS"]
        for (let i = 0; i < 3; ++i) {
            const button = seriesButton(page, i)
            verify(button.visible)
            compare(button.serverName, names[i])
            compare(button.width, button.buttonWidth)
        }
        compare(search(page, "seriesButton3"), null)
        mouseClick(seriesButton(page, 2))
        compare(shownSeries(page), ["Amazon AWS/jitter", "Amazon AWS/latency", "Amazon AWS/latency",
                                    "Amazon AWS/packetLoss"])
        verify(seriesButton(page, 2).checked)
        verify(!seriesButton(page, 0).checked)
        compare(tracked("na_real_time_server_selection").pop().args[1].server, "Amazon AWS")
        // The checked button clicked again stays checked and reports again.
        mouseClick(seriesButton(page, 2))
        verify(seriesButton(page, 2).checked)
        compare(tracked("na_real_time_server_selection").length, 2)
        // The keyboard selects as the pointer does.
        seriesButton(page, 1).forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(seriesButton(page, 1).checked)
        compare(shownSeries(page)[0], "Gateway/jitter")
        // Off hides the row with its buttons; the selection comes back.
        mouseClick(part(page, "serverMonitoringSwitch"))
        verify(!part(page, "chartCaption").visible)
        switchOn(page)
        verify(seriesButton(page, 1).checked)
    }

    function test_card_statistics() {
        const page = make()
        switchOn(page)
        const card = part(page, "serverCard0")
        // No probe has come back yet: the card waits rather than reading "0 ms".
        verify(!part(card, "serverCardContainer").visible)
        verify(part(card, "loadingLogoContainer").visible)
        const server = DiagnosticsController.serverOf("one.one.one.one")
        // Only losses so far: the loss is real, a latency there is none.
        server.lose()
        verify(part(card, "serverCardContainer").visible)
        verify(!part(card, "loadingLogoContainer").visible)
        compare(part(card, "packetLossRate").valueText, "100.00 %")
        compare(part(card, "stat_avgPing").valueText, "–")
        compare(part(card, "stat_avgJitter").valueText, "–")
        // Monitoring switched off and on starts the host afresh, so the card waits again.
        mouseClick(part(page, "serverMonitoringSwitch"))
        switchOn(page)
        verify(part(card, "loadingLogoContainer").visible)
        server.answer(20)
        server.lose()
        server.answer(30)
        compare(part(card, "packetLossRate").valueText, "33.33 %")
        compare(part(card, "stat_avgPing").valueText, "25 ms")
        compare(part(card, "stat_lowestPing").valueText, "20 ms")
        compare(part(card, "stat_highestPing").valueText, "30 ms")
        compare(part(card, "stat_avgJitter").valueText, "10 ms")
        server.spikes = 2
        server.answer(30)
        compare(part(card, "spikesCount").valueText, "2")
        for (let i = 0; i < 3; ++i)
            server.lose()
        compare(part(card, "packetLossRate").valueText, "57.14 %")
        // Each entry's four series are drawn from its own monitor.
        compare(chartOf(page).seriesCount(), 12)
        tryVerify(() => chartSeries(page, "Internet", "latency").count > 0)
    }
    function chartSeries(page, name, metric) {
        const view = part(chartOf(page), "chartView")
        for (let i = 0; i < view.count; ++i) {
            // The line, not the area over it, for the latency.
            if (view.series(i).name === name && view.series(i).metric === metric && view.series(i).count !== undefined)
                return view.series(i)
        }
        return null
    }

    function test_duplicate_hosts_are_refused_data() {
        return [{ "tag": "cloud endpoint", "host": "127.0.0.10" }, { "tag": "gateway", "host": "gateway" },
                { "tag": "internet host", "host": "one.one.one.one" }]
    }
    function test_duplicate_hosts_are_refused(data) {
        const page = make()
        switchOn(page)
        const before = DiagnosticsController.count("addServer")
        addHost(page, data.host)
        verify(part(page, "addServerErrorContainer").visible)
        verify(!part(page, "addServerDataRectangle").visible)
        verify(!part(page, "addServerRectangle").visible)
        compare(part(page, "errorTitle").text, "Error!")
        compare(part(page, "errorMessage").text, "Host already under monitoring.")
        compare(DiagnosticsController.count("addServer"), before)
        compare(page.serverData.length, 3)
        compare(tracked("na_real_time_add_server").length, 0)
        compare(part(page, "serverIPTextField").text, data.host)
        // "Try again" goes back to an empty form.
        part(page, "tryAgainText").linkActivated("#")
        verify(part(page, "addServerDataRectangle").visible)
        verify(!part(page, "addServerErrorContainer").visible)
        compare(part(page, "serverIPTextField").text, "")
    }

    function test_adding_a_host_data() {
        return [{ "tag": "ICMP", "index": 0, "method": "ICMP" }, { "tag": "UDP", "index": 1, "method": "UDP" },
                { "tag": "TCP", "index": 2, "method": "TCP" }]
    }
    function test_adding_a_host(data) {
        const page = make()
        switchOn(page)
        // Letter case makes another host.
        addHost(page, "GATEWAY", data.index)
        compare(DiagnosticsController.lastArgs("addServer"), ["GATEWAY", data.method, true])
        compare(page.serverData.length, 4)
        compare(page.serverData[3].pingMethod, data.method)
        compare(tracked("na_real_time_add_server")[0].args[1], { "protocol": data.method, "host": "GATEWAY" })
        compare(part(page, "serverIPTextField").text, "")
        compare(part(page, "serverProtocolCombobox").getMethod(), data.method)
        const card = part(page, "serverCard3")
        verify(part(card, "loadingLogoContainer").visible)
        verify(!seriesButton(page, 3).visible)
        compare(part(card, "serverProtocol").text, data.method)
        // A loss before the first answer keeps the first entry on the chart.
        const server = DiagnosticsController.serverOf("GATEWAY")
        server.lose()
        verify(part(card, "loadingLogoContainer").visible)
        compare(shownSeries(page)[0], "Internet/jitter")
        server.answer(12)
        verify(part(card, "serverCardContainer").visible)
        tryVerify(() => seriesButton(page, 3).visible)
        verify(seriesButton(page, 3).checked)
        compare(shownSeries(page), ["GATEWAY/jitter", "GATEWAY/latency", "GATEWAY/latency", "GATEWAY/packetLoss"])
        verify(!part(page, "addServerRectangle").visible)

        // Deleting it brings the add card back and forgets the host.
        mouseClick(part(card, "deleteServerButtonMouseArea"))
        tryCompare(page.serverData, "length", 3)
        compare(DiagnosticsController.lastArgs("removeServer"), ["GATEWAY"])
        compare(DiagnosticsController.serverOf("GATEWAY"), undefined)
        verify(part(page, "addServerRectangle").visible)
        verify(seriesButton(page, 0).checked)
        tryCompare(part(page, "userServerCardLoader"), "active", false)
    }

    function test_an_unreachable_host_is_removed_data() {
        return [{ "tag": "not resolved", "lost": 0 }, { "tag": "third probe lost", "lost": 3 }]
    }
    function test_an_unreachable_host_is_removed(data) {
        const page = make()
        switchOn(page)
        addHost(page, "nowhere.invalid")
        const server = DiagnosticsController.serverOf("nowhere.invalid")
        if (data.lost === 0)
            server.failToResolve()
        else
            for (let i = 0; i < data.lost; ++i)
                server.lose()
        compare(toasts.length, 1)
        compare(toasts[0], ["Something went wrong!", "error", 7, true, "",
                            "Unable to add this server. Please try again or contact support."])
        compare(DiagnosticsController.lastArgs("removeServer"), ["nowhere.invalid"])
        compare(page.serverData.length, 3)
        verify(part(page, "addServerRectangle").visible)
        tryCompare(part(page, "userServerCardLoader"), "active", false)
        verify(seriesButton(page, 0).checked)
    }

    function test_the_host_field_data() {
        const full = "a".repeat(63)
        return [{ "tag": "63 characters stay", "typed": full, "text": full },
                { "tag": "a 64th goes", "typed": full + "b", "text": full },
                { "tag": "underscore typed", "typed": "my_host", "text": "myhost" },
                { "tag": "comma typed", "typed": "a,b", "text": "ab" },
                { "tag": "underscore pasted", "pasted": "my_host", "text": "" },
                { "tag": "a paste past the cap", "typed": "a".repeat(60), "pasted": "bbbbb",
                  "text": "a".repeat(60) + "bbb" },
                { "tag": "spaces and letters pass", "typed": " Host.example ", "text": " Host.example " }]
    }
    function test_the_host_field(data) {
        const page = make()
        switchOn(page)
        reveal(page)
        mouseClick(part(page, "addServerRectangle"))
        const field = part(page, "serverIPTextField")
        field.forceActiveFocus()
        for (const character of data.typed || "")
            keyClick(character)
        if (data.pasted)
            field.insert(field.cursorPosition, data.pasted)
        compare(field.text, data.text)
        compare(part(page, "addServerButton").enabled, data.text !== "")
        compare(part(page, "floatingLabel").visible, data.text !== "")
    }

    function test_the_cloud_region_data() {
        return [{ "tag": "nothing stored", "stored": "", "index": 0, "host": "127.0.0.10" },
                { "tag": "a region stored", "stored": "127.0.0.13", "index": 3, "host": "127.0.0.13" },
                { "tag": "no longer a region", "stored": "192.0.2.1", "index": 0, "host": "127.0.0.10" }]
    }
    function test_the_cloud_region(data) {
        DiagnosticsController.awsEndpoint = data.stored
        const page = make()
        compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, data.index)
        compare(DiagnosticsController.awsEndpoint, data.host)
        // The card registered the settled endpoint, never the one replaced.
        const cloudCalls = DiagnosticsController.calls.filter(call => call.name === "addServer"
                                                                 && call.args[0].startsWith("127.0.0.1"))
        compare(cloudCalls.map(call => call.args[0]), [data.host])
        const picker = part(part(page, "serverCard2"), "amazonServersCombobox")
        compare(picker.currentIndex, data.index)
    }

    function test_a_region_change_moves_the_cloud_monitor() {
        const page = make()
        switchOn(page)
        const picker = part(part(page, "serverCard2"), "amazonServersCombobox")
        const server = DiagnosticsController.serverOf("127.0.0.10")
        server.answer(40)
        picker.currentIndex = 4
        picker.activated(4)
        compare(DiagnosticsController.lastArgs("changeServerHost"), ["127.0.0.10", "127.0.0.14"])
        compare(server.host, "127.0.0.14")
        compare(DiagnosticsController.awsEndpoint, "127.0.0.14")
        compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, 4)
        compare(tracked("na_real_time_aws_region")[0].args[1], { "region": "Tokyo / ap-northeast-1" })
        compare(part(picker, "continentText").text, "AS")
        // The committed region picked again changes nothing.
        picker.activated(4)
        compare(tracked("na_real_time_aws_region").length, 1)
        // The cloud entry's lines keep its name in the log, whichever region they name.
        compare(page.findServer("127.0.0.14").serverName, "Amazon AWS")
    }

    function test_a_stored_custom_host_comes_back() {
        DiagnosticsController.addServer("198.51.100.4", "TCP", true)
        DiagnosticsController.addServer("198.51.100.5", "UDP", true)
        const page = make()
        compare(page.serverData.length, 4)
        compare(page.serverData[3], { "serverName": "198.51.100.4", "color": "#CEF953", "server": "198.51.100.4",
                    "pingMethod": "TCP", "visible": true })
        verify(part(page, "userServerCardLoader").active)
        verify(!part(page, "addServerRectangle").visible)
        switchOn(page)
        verify(seriesButton(page, 3).visible)
        compare(part(part(page, "serverCard3"), "serverProtocol").text, "TCP")
    }

    function test_the_log_popup_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_the_log_popup(data) {
        useRatio(data.ratio)
        const page = make()
        switchOn(page)
        DiagnosticsController.clockText = "19/12/2026  15:00:01"
        DiagnosticsController.writeLog("Gateway: 192.168.1.1", "gateway")
        DiagnosticsController.clockText = "19/12/2026  15:00:02"
        DiagnosticsController.writeLog("Spike detected (120 ms)", "127.0.0.13")
        mouseClick(part(page, "viewLogsButton"))
        compare(tracked("na_real_time_logs").length, 1)
        compare(main.overlay, true)
        const loader = part(page, "logsPopup")
        tryVerify(() => loader.item !== null && loader.item.opened)
        const popup = loader.item
        // Flush with the page's right edge.
        tryCompare(popup, "x", popup.parent.width - popup.width)
        compare(popup.width, 609 * data.ratio)
        const list = part(popup.contentItem, "statisticsListView")
        const messages = () => {
            const rows = ItemSearch.all(list.contentItem, "logRow").sort((a, b) => a.y - b.y)
            return rows.map(row => row.modelData.message)
        }
        tryCompare(list, "count", 3)
        compare(messages(), ["Spike detected (120 ms)", "Gateway: 192.168.1.1", "Monitoring started"])
        const rows = ItemSearch.all(list.contentItem, "logRow").sort((a, b) => a.y - b.y)
        // Any region's endpoint counts as the cloud entry.
        compare(part(rows[0], "serverNameText").text, "Amazon AWS")
        compare(part(rows[1], "serverNameText").text, "Gateway")
        verify(!part(rows[2], "serverIndicator").visible)
        compare(part(rows[2], "logMessage").opacity, 0.5)
        compare(part(rows[1], "logMessage").opacity, 1)
        // A line written while it is open comes in at the top.
        DiagnosticsController.writeLog("Packet loss detected", "removed.example")
        tryCompare(list, "count", 4)
        // The list grows to show it, or, at its tallest, scrolls to it.
        tryVerify(() => list.height === list.contentHeight
                  || part(popup.contentItem, "verticalScrollBar").policy === ScrollBar.AlwaysOn)
        compare(messages()[0], "Packet loss detected")
        const newest = ItemSearch.all(list.contentItem, "logRow").sort((a, b) => a.y - b.y)[0]
        compare(part(newest, "serverNameText").text, "Server removed")
        compare(part(newest, "serverDot").color, Qt.color("#CEF953"))
        // A message longer than its room is read whole inside the row.
        DiagnosticsController.writeLog("Cannot find gateway: Connection refused by the gateway's own address",
                                       "gateway")
        tryCompare(list, "count", 5)
        tryVerify(() => list.height === list.contentHeight
                  || part(popup.contentItem, "verticalScrollBar").policy === ScrollBar.AlwaysOn)
        wait(1100)
        for (const row of ItemSearch.all(list.contentItem, "logRow")) {
            const message = part(row, "logMessage")
            const right = message.mapToItem(list, message.width, 0).x
            verify(right <= list.width + 0.5 && message.contentWidth <= message.width - message.leftPadding
                   - message.rightPadding + 0.5 && message.y + message.topPadding + message.contentHeight <= row.height + 0.5,
                   "\"" + message.text + "\" in its row: " + [right, list.width, message.contentWidth, message.width])
        }
        screenshot("log_popup")
        // A window resized while it is open keeps it at the edge.
        stage.width -= 40
        tryCompare(popup, "x", popup.parent.width - popup.width)
        mouseClick(part(popup.contentItem, "closeArea"))
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
    }

    function test_hovering_the_header() {
        const page = make()
        switchOn(page)
        const info = part(page, "serverMonitoringInfo")
        compare(info.color, Qt.color("#313741"))
        mouseMove(info, info.width / 2, info.height / 2)
        tryCompare(info, "color", Qt.color("#EBECED"))
        tryVerify(() => part(page, "serverMonitoringToolTip").visible)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryVerify(() => !part(page, "serverMonitoringToolTip").visible)
        const logs = part(page, "viewLogsButton")
        const layer = part(logs, "viewLogsHoverLayer")
        compare(layer.opacity, 0)
        mouseMove(logs, logs.width / 2, logs.height / 2)
        tryCompare(layer, "opacity", 1)
        // Off, the button neither lights up nor opens the log.
        mouseClick(part(page, "serverMonitoringSwitch"))
        tryCompare(layer, "opacity", 0)
        mouseClick(logs)
        compare(part(page, "logsPopup").active, false)
    }

    function test_an_empty_log() {
        DiagnosticsController.enabled = true
        DiagnosticsController.log = []
        const page = make()
        mouseClick(part(page, "viewLogsButton"))
        const loader = part(page, "logsPopup")
        tryVerify(() => loader.item !== null && loader.item.opened)
        const list = part(loader.item.contentItem, "statisticsListView")
        compare(list.count, 0)
        compare(list.height, 0)
        compare(part(loader.item.contentItem, "verticalScrollBar").policy, ScrollBar.AlwaysOff)
        mouseClick(part(loader.item.contentItem, "closeArea"))
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
    }

    function test_a_long_log_scrolls() {
        const page = make()
        switchOn(page)
        for (let i = 0; i < 40; ++i)
            DiagnosticsController.writeLog("Spike detected (" + (100 + i) + " ms)", "gateway")
        DiagnosticsController.writeLog("Cannot find gateway: Connection refused by the gateway's own address, twice refused",
                                       "gateway")
        mouseClick(part(page, "viewLogsButton"))
        const loader = part(page, "logsPopup")
        tryVerify(() => loader.item !== null && loader.item.opened)
        const list = part(loader.item.contentItem, "statisticsListView")
        tryCompare(list, "count", 42)
        const area = part(loader.item.contentItem, "logsArea")
        compare(list.height, area.height - 2 * list.anchors.margins)
        const bar = part(loader.item.contentItem, "verticalScrollBar")
        compare(bar.policy, ScrollBar.AlwaysOn)
        // The messages' text ends before the scroll bar, which would cover it.
        waitForRendering(stage.contentItem)
        const barLeft = bar.mapToItem(list, 0, 0).x
        for (const row of ItemSearch.all(list.contentItem, "logRow")) {
            const message = part(row, "logMessage")
            const textRight = message.mapToItem(list, message.width - message.rightPadding, 0).x
            verify(textRight <= barLeft + 0.5, "\"" + message.text + "\" ends at " + textRight + ", the bar starts at " + barLeft)
        }
        screenshot("log_popup_long")
        mouseClick(part(loader.item.contentItem, "closeArea"))
        tryCompare(loader, "active", false)
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        useRatio(data.ratio)
        ProfileController.ipAddress = "203.0.113.7"
        const page = make()
        switchOn(page)
        const now = Date.now()
        const hosts = ["one.one.one.one", "gateway", "127.0.0.10"]
        for (let h = 0; h < hosts.length; ++h) {
            const server = DiagnosticsController.serverOf(hosts[h])
            for (let i = 0; i < 50; ++i) {
                const when = now - (50 - i) * 1000
                if (i % 17 === 5)
                    server.lose(when)
                else
                    server.answer(20 + h * 15 + (i * 7 + h * 3) % 11, when)
            }
        }
        tryVerify(() => chartSeries(page, "Internet", "latency").count > 10)
        screenshot("monitoring_on_three_entries")
        mouseClick(seriesButton(page, 2))
        screenshot("monitoring_one_selected")
        addHost(page, "127.0.0.1", 0)
        DiagnosticsController.serverOf("127.0.0.1").answer(1)
        tryVerify(() => seriesButton(page, 3).visible)
        screenshot("cards_with_cloud_and_custom")
        mouseClick(part(part(page, "serverCard3"), "deleteServerButtonMouseArea"))
        addHost(page, "gateway", 0)
        verify(part(page, "addServerErrorContainer").visible)
        screenshot("form_duplicate_error")
        part(page, "tryAgainText").linkActivated("#")
        part(page, "serverIPTextField").text = "example.org"
        screenshot("form_filled")
    }
}
