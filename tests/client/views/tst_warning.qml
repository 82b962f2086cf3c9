import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "Warning"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 700
        height: 200
        visible: true
        color: "#111317"
    }

    Component {
        id: warningComponent
        Warning {
            x: 20
            y: 20
            messageText: "Turn the optimization on first."
        }
    }

    readonly property string longText: "Quorvel needs to restart your network adapter once, which drops every connection for a few seconds."

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const box = createTemporaryObject(warningComponent, stage.contentItem, properties || {})
        verify(box !== null)
        const message = part(box, "warningMessage")
        tryVerify(() => !isPolishScheduled(message.parent), 3000, "laid out")
        return box
    }
    function part(box, name) {
        const found = ViewHarness.find(box, name)
        verify(found !== null, name)
        return found
    }

    function test_message_is_required() {
        let box = null
        try {
            // Under a parent of its own: the half-made box the failure leaves goes with it.
            box = createTemporaryQmlObject("import quorvel; Warning { iconSource: 'exclamation' }",
                                           createTemporaryQmlObject("import QtQuick; Item {}", stage.contentItem))
        } catch (failure) {
            verify(/Required property messageText was not initialized/.test(failure.message), failure.message)
        }
        compare(box, null)
    }

    // The box, the icon's cell and its margins follow the scale; the message's size does not, and
    // the icon never draws below 10 px.
    function test_defaults_data() {
        return [
            { "tag": "r 1", "ratio": 1, "width": 300, "height": 70, "cell": 20, "glyph": 14 },
            { "tag": "r 0.75", "ratio": 0.75, "width": 225, "height": 52.5, "cell": 15, "glyph": 10.5 }
        ]
    }
    function test_defaults(data) {
        main.resizeAspectRatio = data.ratio
        const box = open({ "iconSource": "exclamation" })
        compare(box.width, data.width)
        compare(box.height, data.height)
        verify(Qt.colorEqual(box.color, "#FFCC00"))
        verify(Qt.colorEqual(box.border.color, "transparent"))
        compare(box.radius, 4)
        const icon = part(box, "warningIcon")
        compare(icon.width, data.cell)
        compare(icon.height, data.cell)
        fuzzyCompare(icon.x, 15 * data.ratio, 0.5)
        compare(icon.pixelSize, data.glyph)
        verify(Qt.colorEqual(icon.color, "#878D97"))
        const message = part(box, "warningMessage")
        compare(message.font.pixelSize, 14)
        verify(Qt.colorEqual(message.color, "#878D97"))
        // Centred on the box's height, as the icon is.
        fuzzyCompare(message.y + message.height / 2, box.height / 2, 1)
        fuzzyCompare(icon.y + icon.height / 2, box.height / 2, 1)
    }

    function test_icon_never_draws_below_10_px() {
        main.resizeAspectRatio = 0.5
        compare(part(open({ "iconSource": "exclamation" }), "warningIcon").pixelSize, 10)
    }

    // No icon draws nothing but keeps its cell, so the message does not move.
    function test_empty_icon_keeps_its_cell() {
        const withIcon = open({ "iconSource": "exclamation" })
        const without = open({ "y": 110 })
        const empty = part(without, "warningIcon")
        compare(empty.glyph, "")
        compare(empty.width, 20)
        compare(part(without, "warningMessage").x, part(withIcon, "warningMessage").x)
        fuzzyCompare(part(without, "warningMessage").x, 15 + 20 + 10, 0.5)
    }

    // A long message wraps in the room right of the icon, less the right margin.
    function test_long_message_wraps_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_long_message_wraps(data) {
        main.resizeAspectRatio = data.ratio
        const box = open({ "messageText": longText, "fontSize": 12 })
        const message = part(box, "warningMessage")
        verify(message.lineCount > 1, "lines: " + message.lineCount)
        compare(message.wrapMode, Text.WordWrap)
        const room = box.width - (15 + 10 + 5) * data.ratio - Math.floor(20 * data.ratio)
        // Layouts round the cells to whole pixels.
        fuzzyCompare(message.width, room, 2)
        verify(message.contentWidth <= message.width + 0.5)
        compare(message.font.pixelSize, 12)
    }

    // Every property restyles the box; text given already translated shows as it is.
    function test_caller_style() {
        const box = open({ "iconSource": "info", "backgroundColor": "transparent", "borderColor": "#212630",
                           "textColor": "#EBECED", "iconWidth": 24, "iconHeight": 24, "borderRadius": 10,
                           "fontSize": 16, "messageText": "Prüfen Sie Ihre Verbindung." })
        verify(Qt.colorEqual(box.color, "transparent"))
        verify(Qt.colorEqual(box.border.color, "#212630"))
        compare(box.radius, 10)
        const icon = part(box, "warningIcon")
        compare(icon.width, 24)
        compare(icon.glyph, Icons.glyph("info"))
        verify(Qt.colorEqual(icon.color, "#EBECED"))
        const message = part(box, "warningMessage")
        compare(message.text, "Prüfen Sie Ihre Verbindung.")
        compare(message.font.pixelSize, 16)
        verify(Qt.colorEqual(message.color, "#EBECED"))
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        const r = data.ratio
        open({ "iconSource": "exclamation", "textColor": "#111317" })
        open({ "x": 340, "iconSource": "exclamation", "messageText": "Restart the network adapter to apply the change.",
               "fontSize": Math.max(14 * r, 12) })
        // As the tutorial's start dialog styles it.
        open({ "y": 110, "width": 500 * r, "iconSource": "exclamation", "backgroundColor": "transparent",
               "borderColor": "#212630", "iconWidth": 24 * r, "iconHeight": 24 * r, "borderRadius": 10,
               "fontSize": Math.max(14 * r, 12), "messageText": longText })
        // Each box is laid out once open returns; the grab draws the frame itself.
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
