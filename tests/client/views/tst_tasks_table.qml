import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ColumnOrder.js" as ColumnOrder
import "ItemSearch.js" as ItemSearch

// The table of the controller's running processes: four titles over a list of one column, whose
// check boxes always show the list's ticks.
TestCase {
    id: testCase
    name: "TasksTable"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 900
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: tableComponent
        TasksTable {
            x: 20
            y: 20
            width: stage.width - 40
            height: stage.height - 40
        }
    }

    readonly property var titles: ["Process", "Detected", "Packets Sent", "Packets Received"]

    function init() {
        GameRequestController.reset()
        main.resizeAspectRatio = 1
        stage.width = 900
        stage.height = 420
    }

    function make() {
        const table = createTemporaryObject(tableComponent, stage.contentItem)
        verify(table !== null)
        const header = part(table, "tasksHeader")
        tryVerify(() => header.columns === 4 && header.itemAtCell(Qt.point(3, 0)) !== null)
        waitForRendering(stage.contentItem)
        return table
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function body(table) {
        return part(table, "tasksBody")
    }
    function cell(table, row, column) {
        const view = body(table)
        tryVerify(() => view.itemAtCell(Qt.point(column, row)) !== null, 5000, "cell " + row + "," + column)
        return view.itemAtCell(Qt.point(column, row))
    }
    function box(table, row) {
        return part(cell(table, row, 0), "checkboxComponent")
    }

    function test_header_data() {
        return [{ "tag": "1", "ratio": 1, "header": 48, "row": 40 },
            { "tag": "0.75", "ratio": 0.75, "header": 36, "row": 30 }]
    }
    function test_header(data) {
        main.resizeAspectRatio = data.ratio
        const table = make()
        const header = part(table, "tasksHeader")
        const quarter = (table.width - 32) / 4
        for (let column = 0; column < 4; ++column) {
            tryVerify(() => header.itemAtCell(Qt.point(column, 0)) !== null, 5000, "title " + column)
            const title = header.itemAtCell(Qt.point(column, 0))
            compare(part(title, "headerTitle").text, titles[column])
            compare(part(title, "headerTitle").leftPadding, column === 0 ? 76 : 0)
            compare(title.height, data.header)
            compare(title.width, quarter, "column " + column)
            compare(title.x, quarter * column)
            compare(part(title, "borderBottom").width, quarter)
        }
        // An empty list: no rows and no scroll bar.
        compare(body(table).rows, 0)
        verify(!part(table, "tasksScrollBar").visible)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "empty_" + (data.tag === "1" ? "r1" : "r075")) !== "")

        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        tryCompare(body(table), "rows", 1)
        compare(cell(table, 0, 0).height, data.row)
        compare(part(cell(table, 0, 0), "textLabel").font.pixelSize, 14)
    }

    // In a layout that runs from the right, the process's column comes first on the right, under
    // its title, with its box on the layout's side of the name.
    function test_columns_follow_the_layout() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        const table = make()
        table.LayoutMirroring.enabled = true
        table.LayoutMirroring.childrenInherit = true
        const header = part(table, "tasksHeader")
        const first = cell(table, 0, 0)
        waitForRendering(stage.contentItem)
        const fault = ColumnOrder.fault(first, first, header.itemAtCell(Qt.point(0, 0)),
                                        header.itemAtCell(Qt.point(0, 0)), true)
        verify(fault === "", fault)
        verify(ColumnOrder.centre(first) > ColumnOrder.centre(header.itemAtCell(Qt.point(3, 0))),
               "the process's column left of the last title")
        const name = part(first, "textLabel")
        verify(ColumnOrder.centre(box(table, 0)) > ColumnOrder.centre(name), "the box right of the name")
        verify(name.mapToItem(null, name.width, 0).x <= first.mapToItem(null, first.width, 0).x + 1,
               "the name starts inside its column")
    }

    function test_rows() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        GameRequestController.addProcess("", "helper.exe", true)
        const table = make()
        const view = body(table)
        tryCompare(view, "rows", 2)
        // One column of cells, under "Process": the other three stay empty.
        compare(view.columns, 1)
        compare(part(cell(table, 0, 0), "textLabel").text, "Nimbus Client (nimbus.exe)")
        compare(part(cell(table, 1, 0), "textLabel").text, "helper.exe (helper.exe)")
        compare(part(cell(table, 0, 0), "textLabel").leftPadding, 76)
        verify(!box(table, 0).checked)
        verify(box(table, 1).checked)
        compare(table.numCheckedItems, 1)

        // A click asks the list; the box shows what the list then holds.
        mouseClick(box(table, 0))
        compare(GameRequestController.numSelected, 2)
        verify(box(table, 0).checked)
        compare(table.numCheckedItems, 2)
        mouseClick(box(table, 1))
        verify(!box(table, 1).checked)
        compare(table.numCheckedItems, 1)

        // The table's own filter changes nothing; the controller's narrows the rows.
        table.filter = "nimbus"
        compare(view.rows, 2)
        GameRequestController.filter = "helper"
        tryCompare(view, "rows", 1)
        compare(part(cell(table, 0, 0), "textLabel").text, "helper.exe (helper.exe)")
    }

    // Another view of the same list, and its emptying, show at once.
    function test_changes_elsewhere() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        GameRequestController.addProcess("Orbit Racers", "orbit.exe")
        const table = make()
        tryCompare(body(table), "rows", 2)
        GameRequestController.model.setData(GameRequestController.model.index(1, 0), true, Qt.CheckStateRole)
        verify(box(table, 1).checked)
        compare(table.numCheckedItems, 1)
        GameRequestController.clear()
        tryCompare(body(table), "rows", 0)
        compare(table.numCheckedItems, 0)
    }

    function test_many_rows_scroll() {
        for (let i = 0; i < 20; ++i)
            GameRequestController.addProcess("Process " + i, "process" + i + ".exe")
        const table = make()
        tryCompare(body(table), "rows", 20)
        tryVerify(() => part(table, "tasksScrollBar").visible)
    }

    function test_screenshots_data() {
        return [{ "tag": "1", "ratio": 1, "width": 900, "height": 420 },
            { "tag": "0.75", "ratio": 0.75, "width": 675, "height": 315 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe", true)
        GameRequestController.addProcess("", "helper.exe")
        GameRequestController.addProcess("Orbit Racers Launcher With A Long Product Name", "orbit-racers-launcher.exe")
        GameRequestController.addProcess("Ripple Voice", "ripple.exe", true)
        const table = make()
        tryCompare(body(table), "rows", 4)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag === "1" ? "r1" : "r075") !== "")
    }
}
