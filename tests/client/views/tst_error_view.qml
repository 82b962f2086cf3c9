import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "ErrorView"
    when: windowShown

    property MainStandIn main: MainStandIn {}

    Window {
        id: stage
        width: 560
        height: 400
        visible: true
        color: "#0B0C0F"
    }

    // Between two bars in a column, as a section stacks it under its title.
    Component {
        id: sectionComponent
        ColumnLayout {
            property alias view: errorView
            property alias below: below
            width: 560
            spacing: 0

            Rectangle {
                color: "#313741"
                Layout.fillWidth: true
                Layout.preferredHeight: 10
            }
            Error {
                id: errorView
                Layout.preferredHeight: 250
                Layout.fillWidth: true
            }
            Rectangle {
                id: below
                color: "#313741"
                Layout.fillWidth: true
                Layout.preferredHeight: 10
            }
        }
    }

    SignalSpy {
        id: tryAgainSpy
        signalName: "tryAgainClicked"
    }

    function init() {
        main.resizeAspectRatio = 1
        tryAgainSpy.clear()
    }

    function open() {
        const section = createTemporaryObject(sectionComponent, stage.contentItem)
        verify(section !== null)
        tryAgainSpy.target = section.view
        tryVerify(() => !isPolishScheduled(section), 5000, "the column is laid out")
        return section
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }

    function test_sizes_data() {
        return [
            { "tag": "r 1", "scale": 1, "glyph": 28 },
            { "tag": "r 0.75 keeps the floor", "scale": 0.75, "glyph": 24 }
        ]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.scale
        const section = open()
        const glyph = part(section.view, "errorGlyph")
        compare(glyph.pixelSize, data.glyph)
        compare(glyph.width, data.glyph)
        compare(part(section.view, "errorText").font.pixelSize, 20)
        const button = part(section.view, "tryAgainButton")
        compare(button.width, 88)
        compare(button.height, 36)
        const text = part(section.view, "errorText")
        fuzzyCompare(text.mapToItem(section.view, text.width / 2, 0).x, section.view.width / 2, 1)
        fuzzyCompare(button.mapToItem(section.view, 44, 0).x, section.view.width / 2, 1)
        verify(glyph.y + glyph.height <= text.mapToItem(section.view, 0, 0).y, "glyph above the line")
        verify(text.mapToItem(section.view, 0, text.height).y <= button.y, "line above the button")
    }

    function test_hidden_takes_no_room() {
        const section = open()
        compare(section.below.y, 260)
        section.view.visible = false
        tryCompare(section.below, "y", 10)
        compare(section.height, 20)
    }

    function test_try_again_emits_once() {
        const section = open()
        mouseClick(part(section.view, "tryAgainButton"))
        compare(tryAgainSpy.count, 1)
        mouseClick(section.view, 10, 10)
        compare(tryAgainSpy.count, 1, "only the button")
    }
}
