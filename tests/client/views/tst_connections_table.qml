import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

TestCase {
    id: testCase
    name: "ConnectionsTable"
    when: windowShown

    property var main: FakeMain {}
    property QtObject pagesLoader: QtObject {
        property string currentPage: "ConnectionPage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data])
        }
    }

    Window {
        id: stage
        width: 1340
        height: 760
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: tableComponent
        ConnectionsClosed {
            x: 20
            y: 20
            width: stage.width - 40
        }
    }
    // The same table over rows that all say they were made with multi-internet.
    Component {
        id: multiInternetComponent
        Item {
            property var connectionsModel: ViewHarness.multiInternetConnections
            property alias table: table
            anchors.fill: parent
            ConnectionsClosed {
                id: table
                x: 20
                y: 20
                width: stage.width - 40
            }
        }
    }

    readonly property string detailsPage: "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml"

    function init() {
        ViewHarness.setConnections([])
        main.resizeAspectRatio = 1
        main.hasOneInterfaceEnabled = false
        pagesLoader.navigations = []
        stage.width = 1340
        stage.height = 760
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(component) {
        const made = createTemporaryObject(component || tableComponent, stage.contentItem)
        verify(made !== null)
        const table = made.table !== undefined ? made.table : made
        tryVerify(() => !isPolishScheduled(view(table)), 5000, "the tree is laid out")
        return table
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function view(table) {
        return part(table, "treeView")
    }
    function cell(table, row, column) {
        let item = null
        tryVerify(() => {
                      item = view(table).itemAtCell(Qt.point(column, row))
                      return item !== null
                  }, 5000, "cell " + row + "," + column)
        return item
    }
    // What a cell shows: the text of the named item inside it.
    function shown(table, row, column, name) {
        return part(cell(table, row, column), name).text
    }
    // Several connections of one app, the first one shown on the app row.
    function addApp(name, count, extra) {
        const ids = []
        for (let i = 0; i < count; ++i)
            ids.push(ViewHarness.addConnection(Object.assign({ "app": name }, extra || {})))
        return ids
    }

    function test_empty_model_shows_the_header_only() {
        const table = open()
        const header = part(table, "horizontalHeader")
        compare(header.visible, true)
        verify(header.height > 0)
        compare(view(table).rows, 0)
        compare(view(table).height, 0)
        compare(table.implicitHeight, header.height + 1 + 50)
        compare(part(table, "verticalScrollBar").visible, false)
    }

    function test_cell_texts() {
        const tcp = ViewHarness.addConnection({ "app": "Arena", "tcp": true, "ping": 42, "sent": 1536, "received": 0,
                                                "remote": "45.10.20.30", "port": 7000 })
        ViewHarness.addConnection({ "app": "Quiet", "finalServer": 4 })
        const table = open()
        compare(shown(table, 0, 0, "appName"), "Arena")
        compare(shown(table, 0, 1, "serverName"), "Amsterdam 1")
        compare(shown(table, 0, 2, "cellText"), "Unknown\n45.10.20.30:7000")
        compare(shown(table, 0, 3, "cellText"), "TCP")
        compare(shown(table, 0, 4, "amounts"), "1.5 KB\n0 B/s")
        compare(shown(table, 0, 5, "amounts"), "0 B\n0 B/s")
        compare(shown(table, 0, 6, "cellText"), "42 ms")
        compare(shown(table, 1, 1, "serverName"), "Frankfurt 1")
        compare(shown(table, 1, 3, "cellText"), "UDP")
        compare(shown(table, 1, 6, "cellText"), "?", "no measurement yet, without the unit")
        // The model's counters move the cells by themselves.
        ViewHarness.setTraffic(tcp, 3 * 1024 * 1024, 2048)
        tryCompare(part(cell(table, 0, 4), "amounts"), "text", "3 MB\n0 B/s")
        compare(shown(table, 0, 5, "amounts"), "2 KB\n0 B/s")
        compare(part(cell(table, 0, 1), "flag").source,
                Qt.url("qrc:/qt/qml/quorvel/content/assets/images/flags/NL.png"))
    }

    function test_traffic_text_needs_two_figures_data() {
        return [
            { "tag": "none", "display": undefined, "text": "" },
            { "tag": "empty", "display": [], "text": "" },
            { "tag": "one", "display": [5], "text": "" },
            { "tag": "two", "display": [1536, 2048], "text": "1.5 KB\n2 KB/s" },
            { "tag": "zeros", "display": [0, 0], "text": "0 B\n0 B/s" }
        ]
    }
    function test_traffic_text_needs_two_figures(data) {
        const table = open()
        compare(table.amounts({ "col": 4, "display": data.display }), data.text)
        compare(table.amounts(null), "")
    }

    function test_byte_texts_data() {
        return [
            { "tag": "nothing", "bytes": 0, "text": "0 B" },
            { "tag": "bytes", "bytes": 1023, "text": "1023 B" },
            { "tag": "one kilobyte", "bytes": 1024, "text": "1 KB" },
            { "tag": "a half", "bytes": 1536, "text": "1.5 KB" },
            { "tag": "rounded", "bytes": 1234567, "text": "1.18 MB" },
            { "tag": "gigabytes", "bytes": 5 * Math.pow(1024, 3), "text": "5 GB" },
            { "tag": "beyond petabytes", "bytes": 3 * Math.pow(1024, 6), "text": "3072 PB" },
            { "tag": "not a number", "bytes": "lots", "text": "0 B" },
            { "tag": "negative", "bytes": -5, "text": "0 B" }
        ]
    }
    function test_byte_texts(data) {
        compare(Scripts.formatBytes(data.bytes), data.text)
        compare(Scripts.formatBytesWithSpeed(data.bytes, 2048), data.text + "\n2 KB/s")
        compare(Scripts.formatBytesWithSpeed(data.bytes, 2048, true), data.text + ", 2 KB/s")
        compare(Scripts.formatBytesWithSpeed(data.bytes), data.text)
    }

    function test_badge_and_name_margin_data() {
        return [
            { "tag": "one connection", "count": 1, "badge": false, "chevron": false, "margin": 12 },
            { "tag": "three connections", "count": 3, "badge": true, "text": "2", "width": 22, "chevron": true, "margin": 0 },
            { "tag": "a hundred and one", "count": 101, "badge": true, "text": "100", "width": 26, "chevron": true,
              "margin": 0 }
        ]
    }
    function test_badge_and_name_margin(data) {
        addApp("Busy", data.count)
        const table = open()
        const badge = part(cell(table, 0, 0), "badge")
        compare(badge.visible, data.badge)
        if (data.badge) {
            compare(part(badge, "badgeText").text, data.text)
            compare([badge.width, badge.height], [data.width, 22])
        }
        // After the icon (12 in, 20 wide, 8 of spacing).
        compare(part(cell(table, 0, 0), "appName").x, 12 + 20 + 8 + data.margin)
        compare(part(cell(table, 0, 8), "chevron").visible, data.chevron)
    }

    function test_chevron_expands_and_collapses() {
        const ids = addApp("Busy", 5)
        const table = open()
        const tree = view(table)
        compare(tree.rows, 1)
        mouseClick(cell(table, 0, 8))
        tryCompare(tree, "rows", 5)
        compare(part(cell(table, 0, 8), "chevron").rotation, 180)
        compare(pagesLoader.navigations, [], "unfolding opens nothing")
        // Child rows: darker, no icon, no badge, no flag.
        compare(cell(table, 1, 0).background.color, Qt.color("#0B0C0F"))
        compare(part(cell(table, 1, 0), "appIcon").visible, false)
        compare(part(cell(table, 1, 0), "badge").visible, false)
        compare(part(cell(table, 1, 1), "flag").visible, false)
        compare(part(cell(table, 1, 0), "appName").color, Qt.color("#555C68"))
        mouseClick(cell(table, 0, 8))
        tryCompare(tree, "rows", 1)
        compare(part(cell(table, 0, 8), "chevron").rotation, 0)
        compare(ids.length, 5)
    }

    function test_long_name_tool_tip_data() {
        return [
            { "tag": "fits", "name": "Arena", "tip": false },
            { "tag": "elided", "name": "An Extraordinarily Long Game Name That Does Not Fit", "tip": true }
        ]
    }
    function test_long_name_tool_tip(data) {
        ViewHarness.addConnection({ "app": data.name })
        const table = open()
        const name = part(cell(table, 0, 0), "appName")
        compare(name.truncated, data.tip)
        mouseMove(name, 4, name.height / 2)
        const tip = part(cell(table, 0, 0), "appNameToolTip")
        if (data.tip)
            tryCompare(tip, "visible", true)
        else
            tryCompare(view(table), "hoveredRow", 0, 5000, "the pointer has reached the row")
        compare(tip.visible, data.tip)
        compare(tip.title, data.name)
    }

    function test_unknown_country_leaves_the_flag_area_empty() {
        ViewHarness.addConnection({ "app": "Arena", "finalServer": 9 })
        const table = open()
        const flag = part(cell(table, 0, 1), "flag")
        tryCompare(flag, "status", Image.Error)
        compare(shown(table, 0, 1, "serverName"), "Atlantis 1")
    }

    function test_clicks_data() {
        return [
            { "tag": "single connection, anywhere", "apps": [1], "click": [0, 3], "expect": [0, 0] },
            { "tag": "single connection, eye", "apps": [1], "click": [0, 7], "eye": true, "expect": [0, 0] },
            { "tag": "app with children, name", "apps": [3], "click": [0, 0], "expect": null },
            { "tag": "app with children, eye", "apps": [3], "click": [0, 7], "eye": true, "expect": [0, 0] },
            { "tag": "child row, eye", "apps": [3], "expand": true, "click": [2, 7], "eye": true, "expect": [0, 2] },
            { "tag": "child row, plain", "apps": [3], "expand": true, "click": [1, 2], "expect": [0, 1] }
        ]
    }
    // `expect`: which app's connection opens, by its place among the app's ids (the app row shows
    // its first; child row r shows connection r).
    function test_clicks(data) {
        const ids = addApp("Arena", data.apps[0])
        const table = open()
        const tree = view(table)
        if (data.expand) {
            mouseClick(cell(table, 0, 8))
            tryCompare(tree, "rows", data.apps[0])
        }
        const target = cell(table, data.click[0], data.click[1])
        if (data.eye) {
            const eye = part(target, "detailsButton")
            mouseMove(eye, eye.width / 2, eye.height / 2)
            tryCompare(target, "details", true)
            mouseClick(eye, eye.width / 2, eye.height / 2)
        } else {
            mouseClick(target, 30, target.height / 2)
        }
        if (data.expect === null) {
            compare(pagesLoader.navigations, [])
            tryCompare(tree, "rows", data.apps[0], 5000, "the click unfolds the app instead")
            return
        }
        // Once the click is delivered whole.
        tryVerify(() => pagesLoader.navigations.length > 0, 5000, "the details are opened")
        compare(pagesLoader.navigations, [[detailsPage, "ConnectionDetails", {
                                               "connectionId": ids[data.expect[1]],
                                               "gameName": "Arena",
                                               "gameIcon": cell(table, 0, 0).model.appIcon
                                           }]])
        compare(Object.keys(pagesLoader.navigations[0][2]), ["connectionId", "gameName", "gameIcon"])
    }

    // Cells left with the eye's flag set and reused for other cells (a change of the window size
    // lays the view out anew from its pool): a plain click on an app with several connections
    // unfolds it and opens nothing.
    function test_reused_cells_forget_the_eye() {
        addApp("Arena", 3)
        const table = open()
        const tree = view(table)
        const flagged = []
        for (let column = 0; column < 9; ++column) {
            const item = cell(table, 0, column)
            item.cellContext.setDetails(true)
            flagged.push(item)
        }
        main.resizeAspectRatio = 0.75
        tryVerify(() => cell(table, 0, 7).width === 69)
        let reused = 0
        for (let column = 0; column < 9; ++column) {
            const item = cell(table, 0, column)
            compare(item.details, false, "cell " + column)
            if (flagged.indexOf(item) >= 0 && flagged.indexOf(item) !== column)
                ++reused
        }
        verify(reused > 0, "the view put some of the flagged cells elsewhere")
        mouseClick(cell(table, 0, 0), 30, 39)
        compare(pagesLoader.navigations, [])
        tryCompare(tree, "rows", 3)
    }

    function test_row_highlight_follows_the_pointer() {
        addApp("Arena", 1)
        addApp("Brawl", 1)
        const table = open()
        const tree = view(table)
        mouseMove(cell(table, 0, 2), 20, 20)
        tryCompare(tree, "hoveredRow", 0)
        for (let column = 0; column < 9; ++column)
            compare(cell(table, 0, column).background.color, Qt.color("#212630"))
        compare(cell(table, 1, 0).background.color, Qt.color("#111317"))
        // Straight to the next row: the highlight moves without a moment of none.
        mouseMove(cell(table, 1, 2), 20, 20)
        tryCompare(tree, "hoveredRow", 1)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(tree, "hoveredRow", -1)
        compare(cell(table, 0, 0).background.color, Qt.color("#111317"))
    }

    function test_layouts_data() {
        return [
            { "tag": "large", "scale": 1, "widths": [211, 211, 211, 120, 140, 140, 120, 68, 24], "icons": true },
            { "tag": "small", "scale": 0.75, "widths": [140, 124, 180, 70, 104, 104, 68, 69, 24], "icons": false }
        ]
    }
    function test_layouts(data) {
        main.resizeAspectRatio = data.scale
        // Room for every column at its width.
        stage.width = 1400
        ViewHarness.addConnection({ "app": "Arena" })
        const table = open()
        const widths = []
        for (let column = 0; column < 9; ++column)
            widths.push(cell(table, 0, column).width)
        compare(widths.slice(1), data.widths.slice(1))
        // The application's column takes what the tree has beyond the others.
        verify(widths[0] >= data.widths[0], widths[0])
        compare(widths.reduce((sum, width) => sum + width, 0),
                Math.max(room(table), data.widths.reduce((sum, width) => sum + width, 0)))
        for (const column of [2, 3, 6])
            compare(part(cell(table, 0, column), "cellIcon").visible, data.icons, "icon of column " + column)
        compare(part(cell(table, 0, 1), "flag").visible, data.icons)
        // The switch follows a change of the scale at once.
        main.resizeAspectRatio = data.scale === 1 ? 0.75 : 1
        const details = data.scale === 1 ? 69 : 68
        tryVerify(() => cell(table, 0, 7).width === details, 5000, "the details column is " + details + " wide")
        compare(part(cell(table, 0, 2), "cellIcon").visible, !data.icons)
    }

    // The small window leaves the tree 902 wide: every column fits, and a game server's place
    // and address keep the cell's right margin before the protocol.
    function test_small_layout_gives_the_texts_room() {
        main.resizeAspectRatio = 0.75
        // The panel of the small window, 950 wide, holds the tree 24 in on each side.
        stage.width = 950 + 40
        ViewHarness.addConnection({ "app": "Arena", "remote": "45.10.21.10", "port": 27015 })
        const table = open()
        const widths = []
        for (let column = 0; column < 9; ++column)
            widths.push(cell(table, 0, column).width)
        verify(widths.reduce((sum, width) => sum + width, 0) <= 902, JSON.stringify(widths))
        const server = part(cell(table, 0, 2), "cellText")
        server.text = "DE Frankfurt am Main\n45.10.21.10:27015"
        verify(server.contentWidth <= server.width, server.contentWidth + " in " + server.width)
        for (let column = 0; column < 8; ++column) {
            const title = part(table, "horizontalHeader").model[column]
            verify(titleMetrics.advanceWidth(title.split(" ")[0]) <= widths[column], title)
        }
    }

    // The tree's width short of its scroll bar, which the columns fill.
    function room(table) {
        return Math.floor(view(table).width - part(table, "verticalScrollBar").width)
    }

    // A name is cut only once its column is full: the application's column has what the tree
    // has beyond the others, so that in the small window a name of ordinary length shows whole
    // beside its icon; one that needs more is cut with the columns filling the tree.
    function test_app_name_is_cut_only_in_a_full_column_data() {
        return [
            { "tag": "small_alone", "scale": 0.75, "name": "Demo Arena", "connections": 1, "cut": false },
            { "tag": "small_beside_badge", "scale": 0.75, "name": "Demo Arena", "connections": 3, "cut": false },
            { "tag": "small_long", "scale": 0.75, "name": "An Extraordinarily Long Game Name", "connections": 1,
              "cut": true },
            { "tag": "large_beside_badge", "scale": 1, "name": "Demo Arena", "connections": 3, "cut": false }
        ]
    }
    function test_app_name_is_cut_only_in_a_full_column(data) {
        main.resizeAspectRatio = data.scale
        // The panel of the window of that size, its tree 24 in on each side.
        stage.width = (data.scale === 1 ? 1300 : 950) + 40
        addApp(data.name, data.connections)
        const table = open()
        const name = part(cell(table, 0, 0), "appName")
        compare(name.truncated, data.cut, name.width + " for " + name.implicitWidth)
        const widths = []
        for (let column = 0; column < 9; ++column)
            widths.push(cell(table, 0, column).width)
        // Up to what the other columns' shares of a narrower tree round off.
        const filled = widths.reduce((sum, width) => sum + width, 0)
        verify(filled <= room(table) && filled > room(table) - 9,
               "the columns fill the tree: " + filled + " of " + room(table))
    }

    // A tree narrower than the columns (the tutorial's reminder takes its strip beside the page)
    // has the other columns give up their shares: none runs past its edge, and the application's
    // keeps its own width.
    function test_a_narrow_tree_keeps_every_column_inside_data() {
        return [
            { "tag": "large", "scale": 1, "panel": 1252 },
            { "tag": "small", "scale": 0.75, "panel": 923 }
        ]
    }
    function test_a_narrow_tree_keeps_every_column_inside(data) {
        main.resizeAspectRatio = data.scale
        stage.width = data.panel + 40
        addApp("Demo Arena", 3)
        const table = open()
        const widths = []
        for (let column = 0; column < 9; ++column)
            widths.push(view(table).columnWidthProvider(column))
        const filled = widths.reduce((sum, width) => sum + width, 0)
        verify(filled <= room(table), "inside the tree: " + filled + " of " + room(table))
        compare(widths[0], (data.scale === 1 ? table.columnWidthsLarge : table.columnWidthsSmall)[0])
        verify(!part(cell(table, 0, 0), "appName").truncated, "the name shows whole beside its count")
        verify(part(cell(table, 0, 8), "chevron").visible, "the chevron is in sight")
    }

    // The provider holds only cached icons: an app row asks the icon controller and shows the
    // default game icon until the download ends.
    function test_app_icon_waits_for_the_download() {
        AppIconsController.reset()
        const id = ViewHarness.addConnection({ "app": "Arena" })
        const table = open()
        const icon = part(cell(table, 0, 0), "appIcon")
        const source = cell(table, 0, 0).model.appIcon
        verify(source.startsWith("image://appicon/"), source)
        compare(String(icon.source), "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png")
        tryCompare(icon, "status", Image.Ready)
        AppIconsController.finish(Number(source.substring(16)), true)
        compare(String(icon.source), source)
        tryCompare(icon, "status", Image.Ready)
    }

    FontMetrics {
        id: titleMetrics
        font.family: main.textFont
        font.bold: true
        font.pixelSize: 14
    }

    function test_multi_internet_tool_tip_data() {
        return [
            { "tag": "without", "multi": false },
            { "tag": "with, two interfaces", "multi": true, "one": false, "title": "Multi internet enabled",
              "icon": "solid-globe-circle-arrow-up-active.svg" },
            { "tag": "with, one interface", "multi": true, "one": true, "title": "Multi internet inactive",
              "icon": "solid-globe-circle-arrow-up-inactive.svg" }
        ]
    }
    function test_multi_internet_tool_tip(data) {
        main.hasOneInterfaceEnabled = data.one === true
        ViewHarness.addConnection({ "app": "Arena" })
        const table = open(data.multi ? multiInternetComponent : tableComponent)
        const icon = part(cell(table, 0, 4), "directionIcon")
        const folder = "qrc:/qt/qml/quorvel/content/assets/images/icons/"
        compare(icon.source, Qt.url(folder + (data.multi ? data.icon : "arrow-up.svg")))
        mouseMove(icon, 10, 10)
        const tip = part(cell(table, 0, 4), "multiInternetToolTip")
        if (data.multi) {
            tryCompare(tip, "visible", true)
            compare(tip.title, data.title)
            verify(tip.description.length > 0)
        } else {
            tryCompare(view(table), "hoveredRow", 0, 5000, "the pointer has reached the row")
            compare(tip.visible, false)
        }
    }

    function test_many_rows_scroll() {
        for (let i = 0; i < 7; ++i)
            ViewHarness.addConnection({ "app": "Game " + i })
        const table = open()
        compare(view(table).height, 400)
        compare(part(table, "verticalScrollBar").visible, true)
    }
}
