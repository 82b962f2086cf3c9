import QtQuick
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "ComboBoxFilterServers"

    readonly property var orders: [
        { "key": "ping", "label": "Ping" },
        { "key": "players", "label": "Players" },
        { "key": "name", "label": "Name" },
        { "key": "ping", "label": "Ping again" }
    ]

    stage.width: 360
    stage.height: 600

    Component {
        id: boxComponent
        ComboBoxFilterServers {
            x: 20
            y: 20
            model: testCase.orders
            textRole: "label"
            valueRole: "key"
        }
    }

    function create(properties) {
        const box = createTemporaryObject(boxComponent, stage.contentItem, properties || {})
        verify(box !== null)
        return box
    }

    function pick(box, index) {
        mouseClick(openList(box).itemAtIndex(index))
        tryVerify(() => !box.popup.visible, 3000, "the list closed")
    }

    function test_selection_at_creation_data() {
        return [
            { "tag": "known", "valueRole": "key", "selectedId": "players", "index": 1, "text": "Players" },
            // The default key matches nothing: only the sort symbol shows.
            { "tag": "unknown", "valueRole": "key", "selectedId": "", "index": -1, "text": "" },
            { "tag": "shared value, first wins", "valueRole": "key", "selectedId": "ping", "index": 0, "text": "Ping" },
            { "tag": "no valueRole", "valueRole": "", "selectedId": "name", "index": 0, "text": "Ping" }
        ]
    }
    function test_selection_at_creation(data) {
        const box = create({ "valueRole": data.valueRole, "selectedId": data.selectedId })
        compare(box.currentIndex, data.index)
        compare(part(box, "closedText").text, data.text)
        verify(part(box, "icon").visible)
        compare(box.indicator, null)
        const list = openList(box)
        for (let i = 0; i < list.count; ++i)
            compare(ViewHarness.find(list.itemAtIndex(i), "checkmark").visible, i === data.index, "check on row " + i)
    }

    function test_outside_key_selects_without_activation() {
        const box = create({ "selectedId": "ping" })
        const activations = spy(box, "activated")
        box.selectedId = "name"
        compare(box.currentIndex, 2)
        compare(box.currentValue, "name")
        compare(activations.count, 0)
    }

    function test_picks_data() {
        return [
            { "tag": "another entry", "before": "ping", "row": 2, "key": "name", "index": 2, "changes": 1 },
            { "tag": "the current entry", "before": "players", "row": 1, "key": "players", "index": 1, "changes": 0 },
            // The second of two entries with the same value: the key moves, so the first is chosen.
            { "tag": "shared value, key was another", "before": "name", "row": 3, "key": "ping", "index": 0, "changes": 1 }
        ]
    }
    function test_picks(data) {
        const box = create({ "selectedId": data.before })
        const changes = spy(box, "selectedIdChanged")
        const activations = spy(box, "activated")
        pick(box, data.row)
        compare(activations.count, 1)
        compare(box.selectedId, data.key)
        compare(box.currentIndex, data.index)
        compare(changes.count, data.changes)
    }

    function test_pick_without_value_role() {
        const box = create({ "valueRole": "", "selectedId": "name" })
        const changes = spy(box, "selectedIdChanged")
        pick(box, 1)
        compare(box.currentIndex, 1)
        compare(box.selectedId, "name")
        compare(changes.count, 0)
    }

    function test_later_model_waits_for_the_key() {
        const box = create({ "selectedId": "name" })
        box.model = [{ "key": "x", "label": "X" }, { "key": "y", "label": "Y" }, { "key": "z", "label": "Z" },
                     { "key": "name", "label": "Name" }]
        verify(box.currentIndex !== 3)
        box.selectedId = "z"
        compare(box.currentIndex, 2)
    }

    // All rows at once, however many: 8 below the box, exactly as wide, and no scrolling.
    function test_popup_geometry() {
        const many = []
        for (let i = 0; i < 12; ++i)
            many.push({ "key": "k" + i, "label": "Region " + (i + 1) })
        const box = create({ "model": many, "width": 150 })
        const list = openList(box)
        compare(box.popup.x, 0)
        compare(box.popup.y, box.height + 8)
        compare(box.popup.width, 150)
        compare(list.count, 12)
        compare(box.popup.height, list.contentHeight)
        compare(list.height, list.contentHeight)
        verify(!list.interactive)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.popup.visible)
        compare(list.count, 0, "no rows while closed")
    }

    function test_highlighted_row_colour() {
        const box = create({ "selectedId": "ping", "checkedColor": "#0B0C0F" })
        const list = openList(box)
        mouseMove(list.itemAtIndex(2), 20, 10)
        tryCompare(box, "highlightedIndex", 2)
        verify(Qt.colorEqual(list.itemAtIndex(2).background.color, "#242933"))
        verify(Qt.colorEqual(list.itemAtIndex(1).background.color, "#0B0C0F"))
        verify(Qt.colorEqual(box.background.color, Qt.darker("#0B0C0F", 1.2)), "open and not hovered")
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    // Nothing scales; the pictures at both factors show that.
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const box = create({ "selectedId": "players" })
        create({ "x": 180, "selectedId": "none" })
        mouseMove(stage.contentItem, 350, 590)
        verify(ViewHarness.saveScreenshot(stage, "closed_r" + data.ratio) !== "")
        const list = openList(box)
        mouseMove(list.itemAtIndex(2), 20, 10)
        tryCompare(box, "highlightedIndex", 2)
        verify(ViewHarness.saveScreenshot(stage, "open_r" + data.ratio) !== "")
    }
}
