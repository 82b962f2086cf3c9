import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "StatusTag"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 360
        height: 120
        visible: true
        color: "#111317"
    }

    Component {
        id: tagComponent
        StatusTag {
            status: ""
        }
    }

    // The word as the tag's face measures it, independently of the tag.
    TextMetrics {
        id: metrics
        font.family: main.textFont
        font.pixelSize: 12
    }

    function open(status) {
        const tag = createTemporaryObject(tagComponent, stage.contentItem, { "status": status })
        verify(tag !== null)
        return tag
    }
    function tint(colour) {
        const c = Qt.color(colour)
        return Qt.rgba(c.r, c.g, c.b, 0.1)
    }
    function checkLook(tag, word, colour) {
        const text = ViewHarness.find(tag, "textItem")
        compare(text.text, word)
        verify(Qt.colorEqual(text.color, colour), "text colour " + text.color)
        verify(Qt.colorEqual(tag.color, tint(colour)), "pill colour " + tag.color)
        compare(tag.height, 22)
        metrics.text = word
        fuzzyCompare(tag.width, metrics.advanceWidth + 24, 1)
        compare(tag.width, text.contentWidth + 24)
        // The word sits in the middle of the pill.
        const middle = text.mapToItem(tag, text.width / 2, text.height / 2)
        fuzzyCompare(middle.x, tag.width / 2, 0.5)
        fuzzyCompare(middle.y, tag.height / 2, 0.5)
    }

    // Keys are matched exactly: a capital or a space makes an unknown key.
    function test_keys_data() {
        return [
            { "tag": "optimized", "status": "optimized", "word": "Optimized", "colour": "#22EBA3" },
            { "tag": "available", "status": "available", "word": "Available", "colour": "#4083FF" },
            { "tag": "unavailable", "status": "unavailable", "word": "Unavailable", "colour": "#878D97" },
            { "tag": "empty", "status": "", "word": "Unavailable", "colour": "#878D97" },
            { "tag": "capital", "status": "Optimized", "word": "Unavailable", "colour": "#878D97" },
            { "tag": "leading space", "status": " available", "word": "Unavailable", "colour": "#878D97" },
            { "tag": "trailing space", "status": "optimized ", "word": "Unavailable", "colour": "#878D97" }
        ]
    }
    function test_keys(data) {
        checkLook(open(data.status), data.word, data.colour)
    }

    // The word, both colours and the width follow a new key at once, without an animation.
    function test_change_applies_at_once() {
        const tag = open("unavailable")
        const before = tag.width
        tag.status = "optimized"
        checkLook(tag, "Optimized", "#22EBA3")
        verify(tag.width < before)
        tag.status = "available"
        checkLook(tag, "Available", "#4083FF")
    }

    // A page lays it out by its own size, right-aligned in a card's title row.
    function test_in_a_row_it_keeps_its_size() {
        const row = createTemporaryQmlObject(
                      "import QtQuick; import QtQuick.Layouts; import quorvel; RowLayout { width: 300; "
                      + "Text { text: 'Server'; Layout.fillWidth: true } "
                      + "StatusTag { objectName: 'inRow'; status: 'available'; Layout.alignment: Qt.AlignRight } }",
                      stage.contentItem)
        const tag = ViewHarness.find(row, "inRow")
        // Layouts round sizes up to whole pixels.
        compare(tag.height, 22)
        compare(tag.width, Math.ceil(ViewHarness.find(tag, "textItem").contentWidth + 24))
        compare(tag.x + tag.width, 300)
    }

    function test_screenshot() {
        const keys = ["optimized", "available", "unavailable"]
        for (let i = 0; i < keys.length; ++i)
            createTemporaryObject(tagComponent, stage.contentItem, { "status": keys[i], "x": 20 + 110 * i, "y": 49 })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "three_keys") !== "")
    }
}
