import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "CardComponent"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 720
        height: 300
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: cardComponent
        CardComponent {
            x: 20
            y: 20
            width: 320
            height: 260
            headerText: "Connection"
            colorRectangle: "#111317"
            dotColor: "#22EBA3"
        }
    }

    readonly property var fewRows: [
        { "key": "Ping", "value": "23 ms" },
        { "key": "Packet loss", "value": "0 %" },
        { "key": "Route", "value": "Frankfurt → Amsterdam" }
    ]
    readonly property string longLine: "Route changed to the spare bridge after three probes in a row went unanswered on the primary one"

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const card = createTemporaryObject(cardComponent, stage.contentItem, properties || {})
        verify(card !== null)
        const list = part(card, "statisticsListView")
        tryVerify(() => list.count === 0 || list.itemAtIndex(0) !== null, 3000, "the first row is made")
        return card
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function row(card, index) {
        const list = part(card, "statisticsListView")
        tryVerify(() => list.itemAtIndex(index) !== null, 3000, "row " + index)
        const item = list.itemAtIndex(index)
        // Laid out across the list.
        const bar = part(card, "cardScrollBar")
        tryVerify(() => !isPolishScheduled(item) && item.width === list.width - (bar.visible ? bar.width : 0),
                  3000, "row " + index + " laid out")
        return { "row": item, "key": part(item, "keyText"), "value": part(item, "valueText") }
    }

    function test_empty_card_shows_its_header() {
        const card = open()
        const list = part(card, "statisticsListView")
        compare(list.count, 0)
        compare(part(card, "cardTitle").text, "Connection")
        verify(part(card, "cardScrollBar").visible === false)
        // The list takes what the header and the line leave.
        verify(list.height > 100)
        compare(list.y + list.height, card.height)
    }

    // A normal card: a key on the left half and a value right-aligned on the right half, each
    // cell half the row whatever it holds.
    function test_rows_data() {
        return [
            { "tag": "both", "record": { "key": "Ping", "value": "23 ms" }, "key": "Ping", "value": "23 ms" },
            { "tag": "no key", "record": { "value": "23 ms" }, "key": "", "value": "23 ms" },
            { "tag": "empty key", "record": { "key": "", "value": "23 ms" }, "key": "", "value": "23 ms" },
            { "tag": "key 0", "record": { "key": 0, "value": "23 ms" }, "key": "", "value": "23 ms" },
            { "tag": "no value", "record": { "key": "Ping" }, "key": "Ping", "value": "" },
            { "tag": "null value", "record": { "key": "Ping", "value": null }, "key": "Ping", "value": "" },
            { "tag": "value 0", "record": { "key": "Lost packets", "value": 0 }, "key": "Lost packets", "value": "0" }
        ]
    }
    function test_rows(data) {
        const card = open({ "cardData": [data.record] })
        const cells = row(card, 0)
        compare(cells.key.text, data.key)
        compare(cells.value.text, data.value)
        const half = cells.row.width / 2
        compare(cells.key.width, half)
        compare(cells.value.width, half)
        compare(cells.key.x, 0)
        compare(cells.value.x, half)
        compare(cells.key.horizontalAlignment, Text.AlignLeft)
        compare(cells.value.horizontalAlignment, Text.AlignRight)
        verify(Qt.colorEqual(cells.key.color, "#6F7C8A"))
        verify(Qt.colorEqual(cells.value.color, "#DADBDD"))
    }

    function test_scroll_bar_only_when_the_rows_overflow_data() {
        return [
            { "tag": "three rows", "rows": 3, "shown": false },
            { "tag": "forty rows", "rows": 40, "shown": true }
        ]
    }
    function test_scroll_bar_only_when_the_rows_overflow(data) {
        const records = []
        for (let i = 0; i < data.rows; ++i)
            records.push({ "key": "Server " + (i + 1), "value": (20 + i) + " ms" })
        const card = open({ "cardData": records })
        const list = part(card, "statisticsListView")
        verify(list.clip)
        compare(list.contentHeight > list.height, data.shown)
        const bar = part(card, "cardScrollBar")
        tryCompare(bar, "visible", data.shown)
        // The rows stay clear of the bar.
        const cells = row(card, 0)
        compare(cells.row.width, list.width - (data.shown ? bar.width : 0))
        compare(cells.value.x + cells.value.width, cells.row.width)
    }

    // Neither wrapped nor elided: the text runs on past its half, and only the list cuts it.
    function test_long_texts_of_a_normal_card_stay_on_one_line() {
        const card = open({ "cardData": [{ "key": longLine, "value": longLine }] })
        const cells = row(card, 0)
        for (const text of [cells.key, cells.value]) {
            compare(text.lineCount, 1)
            compare(text.elide, Text.ElideNone)
            verify(text.contentWidth > text.width)
        }
    }

    // A log card hides the keys and shows each value across the whole row, wrapped, its row as
    // tall as its lines.
    function test_log_card_wraps_its_values() {
        const card = open({ "isLogCard": true, "cardData": [{ "key": "10:02", "value": longLine }, { "value": "Connected" }] })
        const longRow = row(card, 0)
        tryVerify(() => !isPolishScheduled(longRow.row) && longRow.value.lineCount > 1)
        const shortRow = row(card, 1)
        verify(!longRow.key.visible)
        compare(longRow.value.x, 0)
        compare(longRow.value.width, longRow.row.width)
        compare(longRow.value.horizontalAlignment, Text.AlignLeft)
        verify(longRow.value.lineCount > 1, "lines: " + longRow.value.lineCount)
        verify(longRow.row.height > shortRow.row.height)
        compare(shortRow.value.lineCount, 1)
        // Switching back lays every row out as key and value again.
        card.isLogCard = false
        tryCompare(longRow.key, "visible", true)
        tryCompare(longRow.value, "width", longRow.row.width / 2)
        compare(longRow.value.lineCount, 1)
    }

    // Text sizes never fall under 12 px; margins and the dot follow the scale.
    function test_scale_data() {
        return [
            { "tag": "r 1", "ratio": 1, "text": 14, "margin": 15, "dot": 10 },
            { "tag": "r 0.75", "ratio": 0.75, "text": 12, "margin": 11.25, "dot": 7.5 }
        ]
    }
    function test_scale(data) {
        main.resizeAspectRatio = data.ratio
        const card = open({ "cardData": fewRows })
        const title = part(card, "cardTitle")
        const dot = part(card, "cardDot")
        compare(title.font.pixelSize, data.text)
        compare(row(card, 0).key.font.pixelSize, data.text)
        compare(row(card, 0).value.font.pixelSize, data.text)
        fuzzyCompare(title.x, data.margin, 0.5)
        fuzzyCompare(title.y, data.margin, 0.5)
        fuzzyCompare(title.height, 40 * data.ratio, 0.5)
        compare(dot.width, data.dot)
        compare(dot.height, data.dot)
        verify(dot.radius >= dot.width / 2, "a circle")
        fuzzyCompare(card.width - dot.x - dot.width, 18 * data.ratio, 0.5)
        verify(Qt.colorEqual(dot.color, "#22EBA3"))
    }

    function test_empty_colours_are_invalid() {
        const card = open({ "colorRectangle": "", "dotColor": "" })
        compare(card.color.valid, false)
        compare(part(card, "cardDot").color.valid, false)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        const rows = fewRows.slice()
        for (let i = 0; i < 12; ++i)
            rows.push({ "key": "Bridge " + (i + 1), "value": (31 + i) + " ms" })
        open({ "cardData": rows })
        open({ "x": 380, "headerText": "Log", "dotColor": "#EB8322", "isLogCard": true,
               "cardData": [{ "value": "10:02 Connected to Frankfurt" }, { "value": longLine }, { "value": "10:05 Ping 23 ms" }] })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
