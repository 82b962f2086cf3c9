import QtQuick
import QtTest
import RttChartController 1.0
import quorvel

// The selector on its own, beside the real controller it finds by the id `controller`.
FormControlTestCase {
    id: testCase
    name: "CustomComboboxPingChart"

    stage.width: 300
    stage.height: 300

    RttChartController {
        id: controller
    }

    SignalSpy {
        id: writes
        target: controller
        signalName: "visibleDatapointsChanged"
    }

    Component {
        id: selectorComponent
        CustomComboboxPingChart {
            x: 20
            y: 20
        }
    }

    function init() {
        main.resizeAspectRatio = 1
        mouseMove(stage.contentItem, 290, 290)
        writes.clear()
    }

    function make() {
        const selector = createTemporaryObject(selectorComponent, stage.contentItem)
        verify(selector !== null)
        return selector
    }

    function test_starts_at_one_minute() {
        controller.visibleDatapoints = 30
        writes.clear()
        const selector = make()
        compare(selector.displayText, "1 min")
        compare(part(selector, "textCombo").text, "1 min")
        compare(writes.count, 1)
        compare(controller.visibleDatapoints, 1)
        compare(selector.width, 122)
        compare(selector.height, 36)
    }

    function test_picks_data() {
        return [
            { "tag": "5 min", "row": 1, "minutes": 5, "writes": 1 },
            { "tag": "15 min", "row": 2, "minutes": 15, "writes": 1 },
            { "tag": "30 min", "row": 3, "minutes": 30, "writes": 1 },
            { "tag": "the current entry", "row": 0, "minutes": 1, "writes": 0 }
        ]
    }
    function test_picks(data) {
        const selector = make()
        writes.clear()
        const list = openList(selector)
        compare(list.count, 4)
        compare(part(selector, "indicator").rotation, 180, "turned over while open")
        mouseClick(list.itemAtIndex(data.row))
        tryVerify(() => !selector.popup.visible)
        compare(part(selector, "indicator").rotation, 0)
        compare(writes.count, data.writes)
        compare(controller.visibleDatapoints, data.minutes)
        compare(selector.displayText, data.tag === "the current entry" ? "1 min" : data.tag)
    }

    // Arrows move the highlight in the open list; Enter commits it.
    function test_keyboard() {
        const selector = make()
        const list = openList(selector)
        selector.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(selector.highlightedIndex, 2)
        const check = ViewHarness.find(list.itemAtIndex(0), "checkmark")
        verify(check.visible, "the check stays on the committed entry")
        verify(Qt.colorEqual(list.itemAtIndex(2).background.color, "#212630"))
        verify(Qt.colorEqual(list.itemAtIndex(1).background.color, "#191D24"))
        keyClick(Qt.Key_Return)
        tryVerify(() => !selector.popup.visible)
        compare(controller.visibleDatapoints, 15)
        compare(selector.displayText, "15 min")
    }

    function test_indicator_colour_data() {
        return [{ "tag": "enabled", "enabled": true, "colour": "#EBECED" },
                { "tag": "disabled", "enabled": false, "colour": "#878D97" }]
    }
    function test_indicator_colour(data) {
        const selector = make()
        selector.enabled = data.enabled
        verify(Qt.colorEqual(part(selector, "indicator").color, data.colour))
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const selector = make()
        const list = openList(selector)
        mouseMove(list.itemAtIndex(2), 20, 10)
        tryCompare(selector, "highlightedIndex", 2)
        waitForRendering(list)
        verify(ViewHarness.saveScreenshot(stage, "open_r" + data.ratio) !== "")
    }
}
