import QtQuick
import QtQuick.Window
import QtTest
import QtCharts
import ConnectionDetailsModel 1.0
import quorvel
import "fakes"
import "ColumnOrder.js" as ColumnOrder

TestCase {
    id: testCase
    name: "ConnectionDetails"
    when: windowShown

    property var main: FakeMain {}
    property QtObject pagesLoader: QtObject {
        property string currentPage: "ConnectionDetails"
        property int backs: 0
        function goBack() {
            backs++
        }
        function navigate(pageSource, pageName, data, popLast) {}
    }

    // The page area beside the closed sidebar.
    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        ConnectionDetails {}
    }
    // The route table alone, on the routes of a details object of its own and a Multi Internet
    // flag the test sets.
    Component {
        id: routeTableComponent
        Item {
            property alias table: table
            property alias tracked: tracked
            property QtObject detailsModel: QtObject {
                property bool usesMultiInternet: false
                readonly property var routes: tracked.routes
            }
            anchors.fill: parent
            ConnectionDetailsModel {
                id: tracked
            }
            RouteDetails {
                id: table
                x: 20
                y: 20
                width: parent.width - 40
                height: 300
            }
        }
    }

    readonly property var palette: ["#89832E", "#1F35A2", "#892F2F", "#2C8184", "#8F3079", "#87502D", "#552F8B",
        "#2E895A", "#68653C", "#586296", "#9F5D5D", "#5B9799", "#925784", "#9A745D", "#705793", "#569273"]

    function init() {
        LoginController.reset()
        ViewHarness.setConnections([])
        main.resizeAspectRatio = 1
        main.resizeAspectRatioDiagram = 1
        pagesLoader.backs = 0
        stage.width = 1364
        stage.height = 740
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(properties) {
        const page = createTemporaryObject(pageComponent, stage.contentItem, properties || {})
        verify(page !== null)
        tryVerify(() => !isPolishScheduled(part(page, "columnRoot")), 5000, "the page is laid out")
        return page
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    // The values of a card's rows, in order.
    function values(page, card) {
        return part(page, card).cardDetails.map(row => row.auxText)
    }
    function body(page) {
        return part(page, "panelBody").item
    }
    function chartView(page) {
        return part(body(page), "chartView")
    }
    function seriesColors(page) {
        const view = chartView(page)
        const colors = []
        for (let i = 0; i < view.count; ++i)
            colors.push(String(view.series(i).color))
        return colors
    }
    function seriesNames(page) {
        const view = chartView(page)
        const names = []
        for (let i = 0; i < view.count; ++i)
            names.push(view.series(i).name)
        return names
    }
    function tracked(extra) {
        return ViewHarness.addConnection(Object.assign({ "app": "Arena", "tcp": true, "port": 7000 }, extra || {}))
    }

    readonly property var placeholders: [["", "", "-", "-"], ["-", "-", "-", "-"], ["-", "-", "-", "0 %"]]

    function test_placeholders_data() {
        return [{ "tag": "no connection yet", "id": 0 }, { "tag": "unknown id", "id": 999 }]
    }
    function test_placeholders(data) {
        tracked()
        const page = open({ "connectionId": data.id, "gameName": "Arena" })
        compare([values(page, "firstStatisticsCard"), values(page, "secondStatisticsCard"),
                 values(page, "thirdStatisticsCard")], placeholders)
        // The chart has its two series without data, and the tabs still switch.
        compare(seriesNames(page), ["Actual ping", "Average ping"])
        mouseClick(part(page, "routeDetailsButton"))
        tryVerify(() => body(page) !== null && body(page).objectName !== "chartView" && part(body(page), "routesTable"))
    }

    function test_figures() {
        const id = tracked({ "sent": 1536, "received": 0 })
        const page = open({ "connectionId": id, "gameName": "Arena" })
        const general = values(page, "firstStatisticsCard")
        compare(general[0], "Amsterdam 1")
        verify(general[1].startsWith("45.10.20.30"), general[1])
        verify(/^\d\d:\d\d:\d\d$/.test(general[2]), general[2])
        compare(general[3], "TCP / 7000")
        compare(values(page, "secondStatisticsCard"), ["-", "-", "-", "-"], "no sample yet")
        compare(values(page, "thirdStatisticsCard"), ["1.5 KB, 0 B/s", "-", "-", "0 %"])
        // The rows stay and their texts follow: rows made anew each second would flash unplaced.
        const lastPing = part(part(page, "secondStatisticsCard"), "repeaterModel").itemAt(0).children[1]
        compare(lastPing.objectName, "modelRowAuxText")
        ViewHarness.addPing(id, 40)
        ViewHarness.addPing(id, 50)
        ViewHarness.setTraffic(id, 1536, 4096)
        ViewHarness.refreshDetails()
        tryCompare(part(page, "secondStatisticsCard").cardDetails[0], "auxText", "50 ms")
        tryCompare(lastPing, "text", "50 ms")
        compare(values(page, "secondStatisticsCard"), ["50 ms", "45 ms", "50 ms", "40 ms"])
        compare(values(page, "thirdStatisticsCard")[1], "4 KB, 0 B/s")
        verify(/^\d+ ms$/.test(values(page, "thirdStatisticsCard")[2]), "jitter as the connection measures it")
    }

    // A steady ping is a jitter of 0 ms, as the route rows say, not a figure still missing.
    function test_a_steady_ping_has_no_jitter() {
        const id = tracked()
        const page = open({ "connectionId": id, "gameName": "Arena" })
        compare(values(page, "thirdStatisticsCard")[2], "-", "no sample yet")
        ViewHarness.addPing(id, 40)
        ViewHarness.addPing(id, 40)
        ViewHarness.refreshDetails()
        tryCompare(part(page, "secondStatisticsCard").cardDetails[0], "auxText", "40 ms")
        compare(values(page, "thirdStatisticsCard")[2], "0 ms")
    }

    function test_port_zero_shows_a_dash() {
        const id = tracked({ "port": 0 })
        const page = open({ "connectionId": id })
        compare(values(page, "firstStatisticsCard")[3], "-")
    }

    function test_title_data() {
        return [{ "tag": "named", "name": "Arena", "title": "Arena connection details" },
                { "tag": "no name", "name": "", "title": " connection details" }]
    }
    function test_title(data) {
        const page = open({ "gameName": data.name, "gameIcon": "image://appicon/7" })
        compare(page.title, data.title)
        compare(page.isSubpage, true)
        compare(page.subpageGameIcon, "image://appicon/7")
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
        compare(LoginController.count("isDevMode"), 1, "developer mode is asked once, when the model is made")
    }

    function test_tabs() {
        const page = open()
        const chart = part(page, "pingChartButton")
        const routes = part(page, "routeDetailsButton")
        const border = button => part(button, "tabBackground").border.color
        const first = body(page)
        compare([border(chart), border(routes)], [Qt.color("#22EBA3"), Qt.color("transparent")])
        mouseClick(chart)
        compare(body(page), first, "the selected tab changes nothing")
        compare(page.isPingChartSelected, true)
        mouseClick(routes)
        tryVerify(() => body(page) !== first && body(page) !== null)
        compare([border(chart), border(routes)], [Qt.color("transparent"), Qt.color("#22EBA3")])
        verify(ViewHarness.find(body(page), "routesTable") !== null)
        mouseClick(chart)
        tryVerify(() => ViewHarness.find(body(page), "chartView") !== null)
    }

    function test_bottom_margin_data() {
        return [{ "tag": "r 1", "scale": 1, "margin": 20 }, { "tag": "r 0.75", "scale": 0.75, "margin": 10 }]
    }
    function test_bottom_margin(data) {
        main.resizeAspectRatio = data.scale
        const page = open()
        const panel = part(page, "panel")
        const loader = part(page, "panelBody")
        tryCompare(panel, "height", loader.y + loader.height + data.margin)
        compare(part(part(page, "firstStatisticsCard"), "iconConnectionDetails").pixelSize, data.scale === 1 ? 20 : 16)
    }

    function test_chart_without_routes() {
        const page = open({ "connectionId": tracked() })
        compare(seriesNames(page), ["Actual ping", "Average ping"])
        compare(seriesColors(page), ["#22eba3", "#ebeced"])
        compare(chartView(page).series(1).style, Qt.DashLine)
    }

    // A lost or nameless route gets no line and no colour: the next route takes it.
    function test_chart_skips_routes_off_the_chart() {
        const id = tracked()
        const lost = ViewHarness.addRoute(id, { "bridge": 21 })
        ViewHarness.addRoute(id, { "bridge": 0 })
        ViewHarness.addRoute(id, { "bridge": 22 })
        const page = open({ "connectionId": id })
        compare(seriesNames(page), ["Actual ping", "Average ping", "Loopback B", "Loopback A"])
        ViewHarness.closeRoute(lost)
        // The next reload leaves the lost route out.
        body(page).reloadRoutes()
        compare(seriesNames(page), ["Actual ping", "Average ping", "Loopback B"])
        compare(seriesColors(page), ["#22eba3", "#ebeced", palette[0].toLowerCase()])
    }

    function test_chart_reloads_for_a_new_charted_route() {
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 21 })
        const page = open({ "connectionId": id })
        compare(seriesNames(page), ["Actual ping", "Average ping", "Loopback A"])
        const before = chartView(page).series(0)
        ViewHarness.addRoute(id, { "bridge": 22 })
        tryCompare(chartView(page), "count", 4)
        verify(chartView(page).series(0) !== before, "every series is made anew")
        // Newest first, colours again from the start of the palette.
        compare(seriesNames(page), ["Actual ping", "Average ping", "Loopback B", "Loopback A"])
        compare(seriesColors(page).slice(2), [palette[0].toLowerCase(), palette[1].toLowerCase()])
    }

    function test_chart_keeps_its_series_for_a_route_off_the_chart() {
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 21, "interface": 11 })
        ViewHarness.addRoute(id, { "bridge": 22, "interface": 12 })
        const page = open({ "connectionId": id })
        const routes = body(page).routesModel
        const ethernet = routes.networkInterfaces.indexOf("Ethernet")
        verify(ethernet > 0, JSON.stringify(routes.networkInterfaces))
        routes.networkInterfaceListIndex = ethernet
        tryVerify(() => seriesNames(page).join() === "Actual ping,Average ping,Loopback A")
        const before = chartView(page).series(0)
        ViewHarness.addRoute(id, { "bridge": 23, "interface": 12 })
        compare(routes.rowCount(), 3)
        compare(chartView(page).series(0), before, "no reload for a route that is not charted")
        compare(seriesNames(page), ["Actual ping", "Average ping", "Loopback A"])
    }

    // More routes than colours: the palette goes round again, and every legend marker has one.
    function test_chart_palette_cycles() {
        const id = tracked()
        for (let i = 0; i < 18; ++i)
            ViewHarness.addRoute(id, { "bridge": 21 + i % 3 })
        const page = open({ "connectionId": id })
        compare(chartView(page).count, 20)
        const colors = seriesColors(page).slice(2)
        for (let i = 0; i < 18; ++i)
            compare(colors[i], palette[i % 16].toLowerCase(), "route " + i)
        const legend = part(body(page), "legendRepeater")
        tryCompare(legend, "count", 20)
        for (let i = 0; i < 20; ++i) {
            const marker = String(legend.itemAt(i).markerColor)
            verify(marker !== "#000000", "marker " + i)
            compare(marker, i < 2 ? ["#22eba3", "#ebeced"][i] : palette[(i - 2) % 16].toLowerCase())
        }
    }

    function test_route_table_columns_data() {
        return [
            { "tag": "without Multi Internet", "multi": false,
              "titles": ["Quorvel server", "Duration", "Sent", "Received", "Jitter", "Average ping", "Lower ping",
                  "Higher ping", "Last ping", "Packet loss"],
              "ratios": [0.16, 0.09, 0.1, 0.1, 0.08, 0.09, 0.09, 0.09, 0.09, 0.09] },
            { "tag": "with Multi Internet", "multi": true,
              "titles": ["Quorvel server", "Network Interface", "Duration", "Sent", "Received", "Jitter",
                  "Average ping", "Lower ping", "Higher ping", "Last ping", "Packet loss"],
              "ratios": [0.15, 0.1, 0.08, 0.09, 0.09, 0.07, 0.08, 0.08, 0.08, 0.08, 0.08] }
        ]
    }
    // In a layout that runs from the right, the server's column comes first on the right, under
    // its title, and each cell and title reads forwards.
    function test_route_table_follows_the_layout() {
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 21, "interface": 11 })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.LayoutMirroring.enabled = true
        holder.LayoutMirroring.childrenInherit = true
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 1)
        const header = part(holder.table, "routesHeader")
        const last = view.columns - 1
        tryVerify(() => view.itemAtCell(Qt.point(last, 0)) !== null && header.itemAtCell(Qt.point(last, 0)) !== null)
        waitForRendering(stage.contentItem)
        const fault = ColumnOrder.fault(view.itemAtCell(Qt.point(0, 0)), view.itemAtCell(Qt.point(last, 0)),
                                        header.itemAtCell(Qt.point(0, 0)), header.itemAtCell(Qt.point(last, 0)), true)
        verify(fault === "", fault)
    }

    function test_route_table_columns(data) {
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 21, "interface": 11 })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.detailsModel.usesMultiInternet = data.multi
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 1)
        const titles = []
        const ratios = []
        for (let column = 0; column < 13; ++column) {
            const cell = view.itemAtCell(Qt.point(column, 0))
            if (cell === null || cell.width === 0)
                continue
            titles.push(holder.table.headerModel[column])
            ratios.push(Math.round(cell.width / view.width * 100) / 100)
        }
        compare(titles, data.titles)
        compare(ratios, data.ratios)
        compare(holder.table.columnRatios.reduce((sum, ratio) => sum + ratio, 0).toFixed(2), "0.98")
        if (data.multi)
            compare(part(view.itemAtCell(Qt.point(3, 0)), "tableItemLabel").text, "Ethernet")
    }

    // The panel's table at the small and the large window: no title, no figure and no relay
    // server's name that the figures leave room for is cut; the titles may take two lines, and a
    // relay server's name that cannot fit elides with a tool tip.
    function test_route_table_fits_its_texts_data() {
        return [
            { "tag": "1080 window", "width": 910, "multi": false },
            // The interface's column takes the room the server's name would need.
            { "tag": "1080 window, Multi Internet", "width": 910, "multi": true, "serverCut": true },
            { "tag": "1440 window", "width": 1270, "multi": false }
        ]
    }
    function test_route_table_fits_its_texts(data) {
        stage.width = data.width + 80
        // The table at the window's new width from its start.
        tryCompare(stage.contentItem, "width", data.width + 80)
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 21, "interface": 11 })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.detailsModel.usesMultiInternet = data.multi
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 1)
        compare(view.width, data.width)
        tryVerify(() => !isPolishScheduled(view), 5000, "the table is laid out")
        const header = part(holder.table, "routesHeader")
        let total = 0
        for (let column = 0; column < 13; ++column) {
            const cell = view.itemAtCell(Qt.point(column, 0))
            if (cell === null || cell.width === 0)
                continue
            total += cell.width
            const title = part(header.itemAtCell(Qt.point(column, 0)), "headerText")
            const name = holder.table.headerModel[column]
            compare(title.truncated, false, name)
            verify(title.contentWidth <= title.width && title.lineCount <= 2, name + ": " + title.contentWidth + " in "
                   + title.width)
            verify(title.x + title.width <= cell.width + 0.5, name + " stays in its column")
            // The relay server's name too, where the figures leave it the room.
            const label = part(cell, "tableItemLabel")
            if (column === 0 && data.serverCut) {
                verify(part(cell, "cellToolTip") !== null)
                continue
            }
            compare(label.truncated, false, name + ": " + label.text)
            verify(label.contentWidth <= label.width, name + ": " + label.text)
        }
        verify(total <= data.width, total + " of " + data.width)
        // The duration as a running route shows it, and the widest common byte count.
        const duration = part(view.itemAtCell(Qt.point(4, 0)), "tableItemLabel")
        duration.text = "00:00:06"
        compare(duration.truncated, false)
        const sent = part(view.itemAtCell(Qt.point(5, 0)), "tableItemLabel")
        sent.text = "999.99 KB"
        compare(sent.truncated, false)
    }

    function test_route_cells() {
        const id = tracked()
        const open_ = ViewHarness.addRoute(id, { "bridge": 21 })
        ViewHarness.addRoute(id, { "bridge": 0, "tcp": true, "ipv6": true })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 2)
        const label = (row, column) => part(view.itemAtCell(Qt.point(column, row)), "tableItemLabel").text
        compare(label(0, 0), " (TCP6)", "a nameless relay: a space and the protocol")
        compare(label(1, 0), "Loopback A (UDP)")
        compare(label(1, 5), "0 B")
        compare(label(1, 8), "0 ms")
        compare(label(1, 12), "0%")
        const badge = part(view.itemAtCell(Qt.point(0, 1)), "statusIndicator")
        compare(badge.color, Qt.color("#1A22EBA3"))
        ViewHarness.closeRoute(open_)
        tryCompare(badge, "color", Qt.color("#1A878D97"))
        compare(part(view.itemAtCell(Qt.point(0, 1)), "statusIndicatorIcon").name, "signalStreamSlash")
        compare(part(holder.table, "routesScrollBar").visible, false)
    }

    function test_route_table_scrolls_when_full() {
        const id = tracked()
        for (let i = 0; i < 8; ++i)
            ViewHarness.addRoute(id, { "bridge": 21 })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 8)
        tryCompare(part(holder.table, "routesScrollBar"), "visible", true)
    }

    function test_route_tool_tip_only_when_elided_data() {
        return [{ "tag": "fits", "width": 1300, "tip": false }, { "tag": "elided", "width": 420, "tip": true }]
    }
    function test_route_tool_tip_only_when_elided(data) {
        stage.width = data.width + 40
        const id = tracked()
        ViewHarness.addRoute(id, { "bridge": 23 })
        const holder = createTemporaryObject(routeTableComponent, stage.contentItem)
        holder.tracked.connectionId = id
        const view = part(holder.table, "routesTable")
        tryCompare(view, "rows", 1)
        const cell = view.itemAtCell(Qt.point(0, 0))
        const label = part(cell, "tableItemLabel")
        compare(label.truncated, data.tip)
        mouseMove(label, 5, label.height / 2)
        const tip = part(cell, "cellToolTip")
        if (data.tip) {
            tryCompare(tip, "visible", true)
            compare(tip.title, "Warsaw Relay 3 (UDP)")
        } else {
            waitForRendering(stage.contentItem)
            compare(tip.visible, false)
        }
    }

    function test_screenshots_data() {
        return [
            { "tag": "placeholders_r1", "scale": 1, "width": 1364, "height": 740, "id": 999 },
            { "tag": "placeholders_r075", "scale": 0.75, "width": 1023, "height": 555, "id": 999 },
            { "tag": "chart_r1", "scale": 1, "width": 1364, "height": 740 },
            { "tag": "chart_r075", "scale": 0.75, "width": 1023, "height": 555 },
            { "tag": "routes_r1", "scale": 1, "width": 1364, "height": 740, "routes": true },
            { "tag": "routes_r075", "scale": 0.75, "width": 1023, "height": 555, "routes": true }
        ]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        main.resizeAspectRatioDiagram = data.scale
        stage.width = data.width
        stage.height = data.height
        const id = tracked({ "sent": 48213, "received": 1893344 })
        const keys = [ViewHarness.addRoute(id, { "bridge": 21 }), ViewHarness.addRoute(id, { "bridge": 22, "tcp": true }),
                      ViewHarness.addRoute(id, { "bridge": 23 })]
        ViewHarness.addPing(id, 38)
        ViewHarness.addPing(id, 44)
        const page = open({ "connectionId": data.id || id, "gameName": "Arena", "gameIcon": "image://appicon/7" })
        // The last minute's samples on each route, one a second, the first route the fastest.
        const start = Date.now() - 60000
        for (let s = 0; s < 60; ++s)
            keys.forEach((key, k) => ViewHarness.addRouteSample(key, 30 + 12 * k + (s * 7 + k * 3) % 9, start + s * 1000))
        for (let s = 0; s < 5; ++s)
            keys.forEach((key, k) => ViewHarness.addRouteSample(key, 30 + 12 * k + s))
        ViewHarness.closeRoute(keys[1])
        ViewHarness.refreshDetails()
        if (data.routes)
            mouseClick(part(page, "routeDetailsButton"))
        // The small window scrolls down to the panel.
        if (data.scale < 1) {
            tryVerify(() => page.flickable.contentHeight > page.flickable.height)
            page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
