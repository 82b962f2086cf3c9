import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "CustomScrollBar"
    when: windowShown

    // A window of its own, which renders and can be grabbed like the program's windows.
    Window {
        id: stage
        width: 320
        height: 400
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: barComponent
        CustomScrollBar {}
    }

    // A list much longer than its view, with the bar as the views attach it.
    Component {
        id: listComponent
        ListView {
            x: 20
            y: 20
            width: 280
            height: 360
            clip: true
            model: 40
            spacing: 4
            delegate: Rectangle {
                required property int index
                width: ListView.view.width - 16
                height: 36
                radius: 4
                color: "#111317"
                Text {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Row " + (parent.index + 1)
                    color: "#EBECED"
                    font.pixelSize: 14
                }
            }
            ScrollBar.vertical: CustomScrollBar {
                objectName: "bar"
                policy: ScrollBar.AlwaysOn
            }
        }
    }

    function initTestCase() {
        tryVerify(() => stage.visible)
        waitForRendering(stage.contentItem)
    }

    // A test that ends with the pointer over a bar would otherwise leave the next test's bar,
    // created in the same place, hovered from its first frame.
    function init() {
        mouseMove(stage.contentItem, 4, 4)
    }

    function openList() {
        const list = createTemporaryObject(listComponent, stage.contentItem)
        verify(list !== null)
        const bar = list.ScrollBar.vertical
        verify(bar !== null)
        waitForRendering(list)
        return { "list": list, "bar": bar }
    }

    function sameColour(actual, expected) {
        return Qt.colorEqual(actual, expected)
    }

    function test_implicit_size_follows_orientation_data() {
        return [
            { "tag": "vertical", "orientation": Qt.Vertical, "width": 10, "height": 0 },
            { "tag": "horizontal", "orientation": Qt.Horizontal, "width": 0, "height": 10 }
        ]
    }
    function test_implicit_size_follows_orientation(data) {
        const bar = createTemporaryObject(barComponent, stage.contentItem, { "orientation": data.orientation })
        verify(bar !== null)
        compare(bar.implicitWidth, data.width)
        compare(bar.implicitHeight, data.height)
        compare(bar.mainColor, Qt.color("#191D24"))
        compare(bar.hoverColor, Qt.color("#242933"))
    }

    // Fully rounded along its thickness, opaque at rest, with no track behind it.
    function test_handle_and_track() {
        const parts = openList()
        const handle = parts.bar.contentItem
        compare(handle.radius, handle.width / 2)
        verify(handle.width > 0)
        compare(handle.opacity, 1)
        verify(!parts.bar.hovered, "the pointer rests outside the bar")
        verify(sameColour(handle.color, "#191D24"))
        verify(sameColour(parts.bar.background.color, "transparent"))
        verify(ViewHarness.saveScreenshot(stage, "idle") !== "")
    }

    // The handle lightens while the pointer is over the bar and darkens again when it leaves; it
    // stays opaque all the while, long after the last scroll.
    function test_hover_fades_between_colours() {
        const parts = openList()
        const bar = parts.bar
        const handle = bar.contentItem
        mouseMove(bar, bar.width / 2, handle.y + handle.height / 2)
        tryVerify(() => bar.hovered, 3000, "the pointer is over the bar")
        tryVerify(() => sameColour(handle.color, "#242933"), 3000, "the hover colour after the fade")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "hovered") !== "")
        mouseMove(parts.list, 40, 40)
        tryVerify(() => !bar.hovered)
        tryVerify(() => sameColour(handle.color, "#191D24"), 3000, "the rest colour after the fade")
        compare(handle.opacity, 1)
    }

    // "As needed" shows the bar only while the list is longer than its view.
    function test_shown_by_policy_data() {
        return [
            { "tag": "always on, long", "policy": ScrollBar.AlwaysOn, "rows": 40, "shown": true },
            { "tag": "always on, short", "policy": ScrollBar.AlwaysOn, "rows": 3, "shown": true },
            { "tag": "as needed, long", "policy": ScrollBar.AsNeeded, "rows": 40, "shown": true },
            { "tag": "as needed, short", "policy": ScrollBar.AsNeeded, "rows": 3, "shown": false },
            { "tag": "always off, long", "policy": ScrollBar.AlwaysOff, "rows": 40, "shown": false }
        ]
    }
    function test_shown_by_policy(data) {
        const parts = openList()
        parts.bar.policy = data.policy
        parts.list.model = data.rows
        tryCompare(parts.bar, "visible", data.shown)
        if (data.policy === ScrollBar.AsNeeded) {
            parts.list.model = data.rows === 40 ? 3 : 40
            tryCompare(parts.bar, "visible", !data.shown, 5000, "follows the length of the list")
        }
    }

    function test_dragging_the_handle_scrolls_the_list() {
        const parts = openList()
        const list = parts.list
        const bar = parts.bar
        const handle = bar.contentItem
        compare(list.contentY, list.originY)
        const x = bar.width / 2
        const y = handle.y + handle.height / 2
        mousePress(bar, x, y)
        mouseMove(bar, x, y + 60)
        mouseMove(bar, x, y + 120)
        mouseRelease(bar, x, y + 120)
        verify(list.contentY > list.originY + 300, "the list followed the handle, now at " + list.contentY)
        verify(bar.position > 0.2)
        verify(handle.y > y)
    }
}
