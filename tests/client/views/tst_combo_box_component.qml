import QtQuick
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "ComboBoxComponent"

    readonly property var methods: [
        { "id": "auto", "label": "Automatic" },
        { "id": "winpkf", "label": "NDIS (legacy)" },
        { "id": "nfsdk", "label": "WFP" }
    ]

    stage.width: 520
    stage.height: 260

    Component {
        id: boxComponent
        ComboBoxComponent {
            // What the page's own onActivated sees of the key.
            property var keySeenByPage: null
            x: 20
            y: 20
            width: 220
            model: testCase.methods
            textRole: "label"
            valueRole: "id"
            checkedColor: "#191D24"
            onActivated: keySeenByPage = selectedId
        }
    }

    // The box as the module declares it, with whatever a test sets in the order it gives.
    Component {
        id: plainComponent
        ComboBoxComponent {}
    }

    function init() {
        main.resizeAspectRatio = 1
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

    function test_value_mode_selection_data() {
        return [
            { "tag": "known", "selectedId": "nfsdk", "topText": "", "index": 2, "text": "WFP" },
            { "tag": "unknown, with caption", "selectedId": "gone", "topText": "Method", "index": -1, "text": "" },
            // Value mode selects by the key even when it is empty: no entry carries it.
            { "tag": "empty", "selectedId": "", "topText": "", "index": -1, "text": "" }
        ]
    }
    function test_value_mode_selection(data) {
        const box = create({ "selectedId": data.selectedId, "topText": data.topText })
        compare(box.currentIndex, data.index)
        compare(part(box, "closedText").text, data.text)
        compare(part(box, "caption").visible, data.topText !== "")
    }

    // The page's binding may set the key before the model and valueRole are in place.
    function test_key_before_model_selects_on_completion() {
        const box = createTemporaryObject(plainComponent, stage.contentItem,
                                          { "selectedId": "winpkf", "textRole": "label", "model": methods,
                                            "valueRole": "id" })
        verify(box !== null)
        compare(box.currentIndex, 1)
        compare(box.displayText, "NDIS (legacy)")
    }

    function test_new_model_with_the_same_key_does_not_reselect() {
        const box = create({ "selectedId": "winpkf" })
        compare(box.currentIndex, 1)
        box.model = [{ "id": "auto", "label": "Automatic" }, { "id": "nfsdk", "label": "WFP" },
                     { "id": "winpkf", "label": "NDIS (legacy)" }]
        verify(box.currentIndex !== 2, "still at " + box.currentIndex)
        box.selectedId = "nfsdk"
        compare(box.currentIndex, 1)
    }

    // The key replaces a page's binding and is in place before the page's own handler runs.
    function test_pick_writes_the_key_first() {
        const source = { "value": "auto" }
        const box = create()
        box.selectedId = Qt.binding(() => source.value)
        pick(box, 2)
        compare(box.currentIndex, 2)
        compare(box.selectedId, "nfsdk")
        compare(box.keySeenByPage, "nfsdk")
    }

    function test_index_mode_ignores_the_key() {
        const box = create({ "valueRole": "", "model": ["EU West", "EU Central", "US East"], "textRole": "" })
        box.currentIndex = 2
        box.selectedId = "EU West"
        compare(box.currentIndex, 2)
        pick(box, 1)
        compare(box.currentIndex, 1)
        compare(box.selectedId, "EU West")
        compare(box.displayText, "EU Central")
    }

    function test_text_margin_data() {
        return [
            { "tag": "19 characters", "text": "Nineteen characters", "margin": 15 },
            { "tag": "20 characters", "text": "Twenty characters ok", "margin": 8 }
        ]
    }
    function test_text_margin(data) {
        compare(data.text.length, data.tag.startsWith("19") ? 19 : 20)
        const box = create({ "width": 320, "model": [data.text], "textRole": "", "valueRole": "" })
        waitForItemPolished(box.contentItem)
        const text = part(box, "closedText")
        compare(text.text, data.text)
        compare(text.mapToItem(box, 0, 0).x, data.margin)
    }

    function test_caption_and_text_positions_data() {
        return [
            { "tag": "caption", "topText": "Packet redirection", "ratio": 1 },
            { "tag": "no caption", "topText": "", "ratio": 1 },
            { "tag": "no caption, r 0.75", "topText": "", "ratio": 0.75 }
        ]
    }
    function test_caption_and_text_positions(data) {
        main.resizeAspectRatio = data.ratio
        const box = create({ "topText": data.topText, "selectedId": "auto" })
        waitForItemPolished(box.contentItem)
        const text = part(box, "closedText")
        const caption = part(box, "caption")
        if (data.topText !== "") {
            compare(caption.mapToItem(box, 0, 0), Qt.point(15, 5))
            compare(caption.font.pixelSize, 10)
            verify(Qt.colorEqual(caption.color, "#878D97"))
            compare(text.mapToItem(box, 0, 0).y, 20)
        } else {
            verify(!caption.visible)
            fuzzyCompare(text.mapToItem(box, 0, 0).y + text.height / 2, box.height / 2, 1)
        }
    }

    // At r 0.75 the box is too low for the text 20 down: it rises to stay inside the box.
    function test_caption_in_a_low_box() {
        main.resizeAspectRatio = 0.75
        const box = create({ "topText": "Packet redirection", "selectedId": "auto" })
        waitForItemPolished(box.contentItem)
        const text = part(box, "closedText")
        compare(text.mapToItem(box, 0, text.height).y, box.height)
        verify(text.mapToItem(box, 0, 0).y < 20)
        verify(text.mapToItem(box, 0, 0).y > 5 + part(box, "caption").font.pixelSize)
    }

    function test_scaled_sizes_data() {
        return [
            { "tag": "r 1", "ratio": 1, "height": 42, "margin": 15, "chevron": 20, "text": 14 },
            // Whole pixels for the fonts; the text keeps its floor of 12.
            { "tag": "r 0.75", "ratio": 0.75, "height": 31.5, "margin": 11.25, "chevron": 15, "text": 12 }
        ]
    }
    function test_scaled_sizes(data) {
        main.resizeAspectRatio = data.ratio
        const box = create({ "selectedId": "auto" })
        const chevron = part(box, "chevron")
        compare(box.height, data.height)
        compare(box.width - chevron.x - chevron.width, data.margin)
        compare(chevron.font.pixelSize, data.chevron)
        compare(part(box, "closedText").font.pixelSize, data.text)
    }

    // The rows share the box's fill; only the highlighted row's text turns white.
    function test_open_list_rows() {
        const box = create({ "selectedId": "winpkf" })
        const list = openList(box)
        compare(list.count, 3)
        compare(box.popup.y, box.height - 1)
        compare(box.popup.width, box.width)
        compare(box.popup.height, list.contentHeight)
        mouseMove(list.itemAtIndex(2), 30, 5)
        tryCompare(box, "highlightedIndex", 2)
        for (let i = 0; i < 3; ++i) {
            const row = list.itemAtIndex(i)
            verify(Qt.colorEqual(row.background.color, "#191D24"))
            verify(Qt.colorEqual(ViewHarness.find(row, "rowText").color, i === 2 ? "white" : "#E0E1E2"), "row " + i)
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.popup.visible)
        compare(list.count, 0, "no rows while closed")
    }

    function test_default_fill_is_transparent() {
        const box = createTemporaryObject(plainComponent, stage.contentItem, { "model": ["One"] })
        verify(Qt.colorEqual(box.background.color, "transparent"))
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const plain = create({ "selectedId": "winpkf" })
        create({ "x": 270, "topText": "Packet redirection", "selectedId": "nfsdk" })
        create({ "y": 90, "valueRole": "", "textRole": "", "model": ["Europe West (Frankfurt am Main)", "US East"],
                 "checkedColor": "#111317" })
        mouseMove(stage.contentItem, 500, 250)
        verify(ViewHarness.saveScreenshot(stage, "closed_r" + data.ratio) !== "")
        const list = openList(plain)
        mouseMove(list.itemAtIndex(0), 30, 5)
        tryCompare(plain, "highlightedIndex", 0)
        verify(ViewHarness.saveScreenshot(stage, "open_r" + data.ratio) !== "")
    }
}
