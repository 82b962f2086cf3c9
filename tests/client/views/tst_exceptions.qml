import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import RealTrafficShaper
import "fakes"
import "ColumnOrder.js" as ColumnOrder
import "ItemSearch.js" as ItemSearch

// The traffic shaper's exceptions panel over the real controller's exception members (the rest of
// the controller is the fake): its empty state, adding through the file dialog, removing one row
// or all of them, and, on the page over the real engine, an excepted program passing unlimited
// beside a limited one.
TestCase {
    id: testCase
    name: "Exceptions"
    when: windowShown

    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {}
    }
    property var pagesLoader: QtObject {
        function navigate(source, name, data, popLast) {}
    }
    property Rectangle clientGreyBorder: Rectangle {
        border.width: 1
    }
    property var real: null

    Window {
        id: stage
        width: 900
        height: 480
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true.
        Rectangle {
            anchors.fill: parent
            z: 40
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }
    }

    Component {
        id: panelComponent
        Exceptions {
            x: 24
            y: 24
            width: stage.width - 48
            height: implicitHeight
        }
    }
    Component {
        id: realComponent
        RealShaperRows {}
    }
    Component {
        id: pageComponent
        Loader {
            width: stage.width
            height: stage.height
            source: "qrc:/qt/qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml"
        }
    }

    function init() {
        AppController.reset()
        TrafficShaperController.reset()
        AppController.journal = null
        TrafficShaperController.journal = null
        main.resizeAspectRatio = 1
        main.overlay = false
        stage.width = 900
        stage.height = 480
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        real = createTemporaryObject(realComponent, testCase)
        TrafficShaperController.backend = real.controller
    }
    function cleanup() {
        TrafficShaperController.model = TrafficShaperController.fakeFilter
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function make() {
        const panel = createTemporaryObject(panelComponent, stage.contentItem)
        verify(panel !== null)
        waitForRendering(stage.contentItem)
        return panel
    }
    function fileUrl(path) {
        return "file://" + path
    }
    // Programs listed through the real controller, as an accepted dialog lists them.
    function addPrograms(names) {
        for (const name of names)
            real.controller.addException({ "name": name, "type": "Application", "path": fileUrl(real.programFile(name)) })
        compare(TrafficShaperController.exceptions.length, names.length)
    }
    function names() {
        return Array.prototype.map.call(TrafficShaperController.exceptions, record => record.name)
    }
    function cellText(panel, row, column) {
        let cell = null
        tryVerify(() => (cell = ItemSearch.search(ViewHarness, part(panel, "exceptionsTable"),
                                                  "exceptionCell_" + row + "_" + column)) !== null)
        return part(cell, "cellText").text
    }
    function calls(name) {
        return TrafficShaperController.calls.filter(call => call.name === name).map(call => call.args)
    }

    function test_empty_state_offers_the_dialog() {
        const panel = make()
        const empty = part(panel, "exceptionsEmptyState")
        verify(empty.visible)
        verify(!part(panel, "exceptionsTableColumn").visible)
        compare(part(empty, "titleText").text, "No exceptions added")
        compare(part(empty, "explanationText").text, "Add apps to bypass speed restrictions. Data will appear.")
        compare(part(empty, "iconGlyph").name, "exclamationPlain")
        compare(empty.height, 150)
        compare(empty.y, 50)
        part(empty, "auxText").linkActivated("#")
        tryVerify(() => panel.fileDialog.visible)
        panel.fileDialog.reject()
        tryVerify(() => !panel.fileDialog.visible)
        compare(AppController.calls.filter(call => call.name === "track").length, 0)
        compare(calls("addException").length, 0)
    }

    function test_an_accepted_file_becomes_a_row() {
        const panel = make()
        const path = real.programFile("game.bin")
        AppController.journal = TrafficShaperController.journal = []
        mouseClick(part(panel, "addExceptionButton"))
        tryVerify(() => panel.fileDialog.visible)
        panel.fileDialog.currentFile = fileUrl(path)
        panel.fileDialog.accept()
        tryCompare(panel, "rowCount", 1)
        compare(AppController.journal, ["track", "addException"])
        compare(AppController.lastArgs("track"), ["ts_exe_file_added"])
        compare(calls("addException"), [[{ "name": "game.bin", "type": "Application", "path": fileUrl(path) }]])
        verify(!part(panel, "exceptionsEmptyState").visible)
        verify(part(panel, "exceptionsTableColumn").visible)
        compare([0, 1, 2].map(column => cellText(panel, 0, column)), ["game.bin", "Application", path])
        compare([0, 1, 2, 3].map(column => part(part(panel, "exceptionsHeaderCell_" + column), "headerText").text),
                ["Application", "Type", "Local", ""])
        // The same file again lists nothing new.
        panel.fileDialog.open()
        panel.fileDialog.currentFile = fileUrl(path)
        panel.fileDialog.accept()
        compare(calls("addException").length, 2)
        compare(panel.rowCount, 1)
    }

    function test_a_delete_icon_removes_only_its_row() {
        addPrograms(["a.bin", "b.bin", "c.bin"])
        const panel = make()
        tryCompare(panel, "rowCount", 3)
        mouseClick(part(part(panel, "deleteCell_1"), "trashMouseArea"))
        compare(calls("removeException"), [[1]])
        tryCompare(panel, "rowCount", 2)
        compare(names(), ["a.bin", "c.bin"])
        tryVerify(() => cellText(panel, 1, 0) === "c.bin")
        // A text cell takes no click.
        mouseClick(part(panel, "exceptionCell_0_0"))
        compare(calls("removeException").length, 1)
    }

    function test_clear_data() {
        return [
            { "tag": "confirm", "answer": "rightButton", "left": [] },
            { "tag": "cancel", "answer": "leftButton", "left": ["a.bin", "b.bin", "c.bin"] },
            { "tag": "escape", "answer": "", "left": ["a.bin", "b.bin", "c.bin"] }
        ]
    }
    function test_clear(data) {
        addPrograms(["a.bin", "b.bin", "c.bin"])
        const records = Array.prototype.slice.call(TrafficShaperController.exceptions)
        const panel = make()
        const dialog = panel.clearDialog
        mouseClick(part(panel, "buttonClearConfigs"))
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        if (data.answer === "") {
            tryVerify(() => dialog.activeFocus || part(dialog, "rightButton").activeFocus)
            keyClick(Qt.Key_Escape)
        } else {
            mouseClick(part(dialog, data.answer))
        }
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(calls("removeException"), data.left.length === 0 ? records.map(record => [record]) : [])
        compare(names(), data.left)
        tryCompare(panel, "rowCount", data.left.length)
        compare(part(panel, "exceptionsEmptyState").visible, data.left.length === 0)
    }

    function test_subtitle_tool_tip_data() {
        return [{ "tag": "narrow", "width": 560, "shown": true }, { "tag": "wide", "width": 850, "shown": false }]
    }
    function test_subtitle_tool_tip(data) {
        const panel = make()
        panel.width = data.width
        const subtitle = part(panel, "exceptionsSubtitle")
        tryCompare(subtitle, "truncated", data.shown)
        mouseMove(subtitle, 10, subtitle.height / 2)
        if (data.shown)
            tryVerify(() => part(panel, "subtitleToolTip").visible)
        else
            verify(!part(panel, "subtitleToolTip").visible)
    }

    function test_file_name_data() {
        return [
            { "tag": "file URL", "path": "file:///a/b/c", "name": "c" },
            { "tag": "ends with a slash", "path": "file:///a/b/", "name": "" },
            { "tag": "no slash", "path": "game.exe", "name": "game.exe" },
            { "tag": "kept encoded", "path": "file:///a/my%20game", "name": "my%20game" }
        ]
    }
    function test_file_name(data) {
        compare(make().getFileName(data.path), data.name)
    }

    function test_sizes_follow_the_scale_data() {
        return [{ "tag": "r1", "ratio": 1, "height": 390, "area": 250 },
                { "tag": "r075", "ratio": 0.75, "height": 292.5, "area": 187.5 }]
    }
    function test_sizes_follow_the_scale(data) {
        main.resizeAspectRatio = data.ratio
        const panel = make()
        compare(panel.implicitHeight, data.height)
        compare(part(panel, "exceptionsRectangle").height, data.area)
    }

    // The page over the real controller, rule model and engine: the program chosen in the panel
    // passes whole, the other is held to the global limit of 8000 kbit/s.
    function test_the_page_excepts_the_chosen_program() {
        const game = real.programFile("game")
        const browser = real.programFile("browser")
        real.addProcess(20, game)
        real.addProcess(30, browser)
        real.openShapedFlow(1, 20)
        real.openShapedFlow(2, 30)
        verify(real.controller.setLimitsManually(8000, 1000))
        TrafficShaperController.model = real.controller.model
        TrafficShaperController.enabled = true
        tryCompare(TrafficShaperController, "limitsSetTimestamp", real.controller.limitsSetTimestamp)
        stage.width = 1360
        stage.height = 980
        const loader = createTemporaryObject(pageComponent, stage.contentItem)
        tryVerify(() => loader.item !== null)
        let panel = null
        tryVerify(() => (panel = ItemSearch.search(ViewHarness, loader.item, "exceptions")) !== null)
        const before = [real.inboundRate(1, 5000000), real.inboundRate(2, 5000000)]
        verify(before[0] < 1100000 && before[1] < 1100000, before)
        panel.fileDialog.open()
        panel.fileDialog.currentFile = fileUrl(game)
        panel.fileDialog.accept()
        tryCompare(panel, "rowCount", 1)
        const rates = [real.inboundRate(1, 5000000), real.inboundRate(2, 5000000)]
        compare(rates[0], 5000000)
        verify(rates[1] > 900000 && rates[1] < 1100000, rates[1])
    }

    // Pictures

    // In a layout that runs from the right, the application's column comes first on the right,
    // under its title, and each cell and title reads forwards.
    function test_columns_follow_the_layout_data() {
        return [{ "tag": "left to right", "rightToLeft": false }, { "tag": "right to left", "rightToLeft": true }]
    }
    function test_columns_follow_the_layout(data) {
        addPrograms(["Steam.bin"])
        const panel = make()
        panel.LayoutMirroring.enabled = data.rightToLeft
        panel.LayoutMirroring.childrenInherit = true
        const view = part(panel, "exceptionsTable")
        const header = part(panel, "exceptionsHeaderView")
        tryVerify(() => view.itemAtCell(Qt.point(3, 0)) !== null && header.itemAtCell(Qt.point(3, 0)) !== null)
        waitForRendering(stage.contentItem)
        const fault = ColumnOrder.fault(view.itemAtCell(Qt.point(0, 0)), view.itemAtCell(Qt.point(3, 0)),
                                        header.itemAtCell(Qt.point(0, 0)), header.itemAtCell(Qt.point(3, 0)),
                                        data.rightToLeft)
        verify(fault === "", fault)
    }

    function test_screenshots_data() {
        const rows = []
        for (const ratio of [1, 0.75])
            for (const state of ["empty", "rows", "clear"])
                rows.push({ "tag": "panel_" + state + "_" + (ratio === 1 ? "r1" : "r075"), "ratio": ratio,
                            "state": state })
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        if (data.state !== "empty")
            addPrograms(["Steam.bin", "Discord with a long name that does not fit its column.bin", "obs"])
        const panel = make()
        if (data.state === "clear") {
            mouseClick(part(panel, "buttonClearConfigs"))
            tryVerify(() => panel.clearDialog.opened)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
        if (data.state === "clear")
            panel.clearDialog.close()
    }

    function test_page_screenshots_data() {
        return [{ "tag": "page_r1", "ratio": 1 }, { "tag": "page_r075", "ratio": 0.75 }]
    }
    function test_page_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 980 * data.ratio
        addPrograms(["Steam.bin", "obs"])
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = 1700000000
        TrafficShaperController.downloadLimit = 10000
        TrafficShaperController.uploadLimit = 5000
        TrafficShaperController.setApps(["Google Chrome", "Discord"])
        const loader = createTemporaryObject(pageComponent, stage.contentItem)
        tryVerify(() => loader.item !== null)
        const page = loader.item
        let panel = null
        tryVerify(() => (panel = ItemSearch.search(ViewHarness, page, "exceptions")) !== null)
        tryCompare(panel, "rowCount", 2)
        // The panel lies below the list: the page scrolls down to it.
        const flick = ItemSearch.search(ViewHarness, page, "flickable")
        if (flick)
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
