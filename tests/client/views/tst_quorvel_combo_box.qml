import QtQuick
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "Quorvel_ComboBox"

    readonly property var languages: [
        { "id": "en_US", "label": "English (EN-US)" },
        { "id": "pt_BR", "label": "Português (PT-BR)" },
        { "id": "ru_RU", "label": "Русский (RU)" },
        { "id": "vi_VN", "label": "Tiếng Việt (VN)" }
    ]
    readonly property var sharedValues: [
        { "id": "low", "label": "Low" },
        { "id": "high", "label": "High" },
        { "id": "high", "label": "Very high" }
    ]
    readonly property var windowSizes: [
        { "id": 0, "label": "1440 x 810", "description": "Max. (1440 x 810)" },
        { "id": 1, "label": "1080 x 607", "description": "Min. (1080 x 607)" }
    ]

    stage.width: 520
    stage.height: 300

    Component {
        id: boxComponent
        Quorvel_ComboBox {
            x: 20
            y: 20
            width: 213
            height: 48
            model: testCase.languages
            textRole: "label"
            valueRole: "id"
        }
    }

    // Stands in for the controller value a page binds selectedId to.
    QtObject {
        id: controller
        property string language: "en_US"
    }

    function init() {
        main.resizeAspectRatio = 1
        controller.language = "en_US"
    }

    function create(properties) {
        const box = createTemporaryObject(boxComponent, stage.contentItem, properties || {})
        verify(box !== null)
        return box
    }

    function list(box) {
        return part(box, "list")
    }

    function clickRow(box, index) {
        const row = list(box).itemAtIndex(index)
        verify(row !== null, "row " + index)
        mouseClick(row)
        tryVerify(() => !box.popup.visible, 3000, "the list closed")
    }

    function rowText(row) {
        return ViewHarness.find(row, "rowText").text
    }

    function test_select_by_value_data() {
        return [
            { "tag": "known", "model": languages, "valueRole": "id", "selectedId": "ru_RU",
              "index": 2, "text": "Русский (RU)" },
            { "tag": "unknown", "model": languages, "valueRole": "id", "selectedId": "xx_XX",
              "index": -1, "text": "" },
            // A fresh box keeps its first entry until the page's value arrives.
            { "tag": "empty", "model": languages, "valueRole": "id", "selectedId": "",
              "index": 0, "text": "English (EN-US)" },
            { "tag": "duplicate value, first wins", "model": sharedValues, "valueRole": "id",
              "selectedId": "high", "index": 1, "text": "High" },
            { "tag": "no valueRole", "model": languages, "valueRole": "", "selectedId": "ru_RU",
              "index": 0, "text": "English (EN-US)" }
        ]
    }
    function test_select_by_value(data) {
        const box = create({ "model": data.model, "valueRole": data.valueRole, "selectedId": data.selectedId })
        compare(box.currentIndex, data.index)
        compare(part(box, "closedText").text, data.text)
        openList(box)
        const rows = list(box)
        compare(rows.count, data.model.length)
        for (let i = 0; i < rows.count; ++i)
            compare(ViewHarness.find(rows.itemAtIndex(i), "checkmark").visible, i === data.index, "check on row " + i)
    }

    // Later writes re-select; an unknown one clears the box and an empty one leaves it as it is.
    function test_writes_of_selected_id_reselect() {
        const box = create({ "selectedId": "pt_BR" })
        compare(box.currentIndex, 1)
        box.selectedId = "vi_VN"
        compare(box.currentIndex, 3)
        box.selectedId = "nope"
        compare(box.currentIndex, -1)
        box.currentIndex = 2
        box.selectedId = ""
        compare(box.currentIndex, 2)
        // A new model does not re-apply the key by itself.
        box.selectedId = "en_US"
        box.model = [{ "id": "zz", "label": "Z" }, { "id": "en_US", "label": "English" }]
        verify(box.currentIndex !== 1)
    }

    // The page's binding follows the controller until the user's first pick replaces it.
    function test_pick_writes_selected_id_and_breaks_the_binding() {
        const box = create()
        box.selectedId = Qt.binding(() => controller.language)
        controller.language = "pt_BR"
        compare(box.currentIndex, 1)
        const changes = spy(box, "selectedIdChanged")
        openList(box)
        clickRow(box, 2)
        compare(box.currentIndex, 2)
        compare(box.selectedId, "ru_RU")
        compare(changes.count, 1)
        controller.language = "vi_VN"
        compare(box.selectedId, "ru_RU", "no longer bound")
        box.selectedId = "vi_VN"
        compare(box.currentIndex, 3, "the page can still select")
        changes.destroy()
    }

    function test_pick_without_value_role() {
        const box = create({ "valueRole": "", "selectedId": "en_US" })
        openList(box)
        clickRow(box, 3)
        compare(box.currentIndex, 3)
        compare(box.selectedId, "en_US")
    }

    function test_duplicate_pick_data() {
        return [
            { "tag": "other key before: the first of the two", "before": "low", "index": 1 },
            { "tag": "same key before: the picked one stays", "before": "high", "index": 2 }
        ]
    }
    function test_duplicate_pick(data) {
        const box = create({ "model": sharedValues, "selectedId": data.before })
        openList(box)
        clickRow(box, 2)
        compare(box.selectedId, "high")
        compare(box.currentIndex, data.index)
    }

    function test_empty_text_role_shows_the_entries() {
        const box = create({ "model": ["Low", "Medium", "High"], "textRole": "", "valueRole": "" })
        compare(part(box, "closedText").text, "Low")
        openList(box)
        compare(rowText(list(box).itemAtIndex(2)), "High")
    }

    function test_text_offset_data() {
        return [
            { "tag": "no icon", "icon": "", "spacing": 8, "text": 20 },
            { "tag": "icon", "icon": "language", "spacing": 8, "iconX": 16, "text": 16 + 24 + 8 },
            { "tag": "icon, spacing 3", "icon": "windowSize", "spacing": 3, "iconX": 16, "text": 16 + 24 + 3 }
        ]
    }
    function test_text_offset(data) {
        const box = create({ "iconText": data.icon, "customSpacing": data.spacing })
        waitForItemPolished(box.contentItem)
        const icon = part(box, "icon")
        compare(icon.visible, data.icon !== "")
        if (data.icon !== "") {
            compare(icon.mapToItem(box, 0, 0).x, data.iconX)
            compare(icon.width, 24)
            compare(icon.height, 24)
        }
        compare(part(box, "closedText").mapToItem(box, 0, 0).x, data.text)
    }

    function test_value_in_button_data() {
        return [
            { "tag": "value shown", "valueRole": "label", "index": 1, "text": "1080 x 607" },
            { "tag": "nothing chosen", "valueRole": "label", "index": -1, "text": "" },
            { "tag": "no valueRole: the entry's text", "valueRole": "", "index": 1, "text": "Min. (1080 x 607)" }
        ]
    }
    function test_value_in_button(data) {
        const box = create({ "model": windowSizes, "textRole": "description", "valueRole": data.valueRole,
                             "showValueInButton": true, "iconText": "windowSize", "customSpacing": 3 })
        box.currentIndex = data.index
        compare(part(box, "closedText").text, data.text)
    }

    // Idle, hovered, open without and with the pointer over the box, and hovered rows.
    function test_colours_follow_pointer_and_list() {
        const box = create({ "backgroundColor": "#0B0C0F", "iconText": "language" })
        mouseMove(stage.contentItem, 400, 250)
        verify(Qt.colorEqual(box.background.color, "#0B0C0F"))
        mouseMove(box, 30, 10)
        tryVerify(() => box.hovered)
        verify(Qt.colorEqual(box.background.color, "#242933"))
        verify(box.background.layer.enabled)
        openList(box)
        compare(part(box, "chevron").rotation, 180)
        verify(Qt.colorEqual(box.background.color, "#242933"), "hover wins over the open shade")
        mouseMove(list(box).itemAtIndex(1), 20, 10)
        tryVerify(() => !box.hovered && box.highlightedIndex === 1)
        verify(Qt.colorEqual(box.background.color, Qt.darker("#0B0C0F", 1.2)))
        const rows = list(box)
        verify(Qt.colorEqual(rows.itemAtIndex(1).background.color, "#242933"))
        verify(Qt.colorEqual(rows.itemAtIndex(0).background.color, "#0B0C0F"))
        verify(ViewHarness.saveScreenshot(stage, "open") !== "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.popup.visible)
        tryCompare(part(box, "chevron"), "rotation", 0)
        compare(rows.count, 0, "the rows go with the list")
    }

    function test_check_mark_can_be_hidden() {
        const box = create({ "showCheckmark": false, "selectedId": "pt_BR" })
        openList(box)
        const rows = list(box)
        for (let i = 0; i < rows.count; ++i)
            verify(!ViewHarness.find(rows.itemAtIndex(i), "checkmark").visible)
    }

    function test_disabled_keeps_idle_look_and_stays_shut() {
        const box = create({ "enabled": false, "checkedColor": "#191D24" })
        mouseMove(box, 30, 10)
        mouseClick(box)
        wait(0)
        verify(!box.popup.visible)
        verify(Qt.colorEqual(box.background.color, "#191D24"))
        compare(list(box).count, 0)
    }

    function test_keyboard_on_the_open_list() {
        const box = create({ "selectedId": "pt_BR" })
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryVerify(() => box.popup.opened)
        compare(box.highlightedIndex, 1)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(box.highlightedIndex, 3)
        keyClick(Qt.Key_Up)
        compare(box.highlightedIndex, 2)
        compare(box.currentIndex, 1, "highlight alone does not choose")
        keyClick(Qt.Key_Return)
        tryVerify(() => !box.popup.visible)
        compare(box.currentIndex, 2)
        compare(box.selectedId, "ru_RU")
    }

    // Long texts are shortened: the closed one before the chevron, the rows at their right end.
    function test_long_texts_are_elided() {
        const box = create({ "width": 160, "iconText": "language", "selectedId": "pt_BR" })
        waitForItemPolished(box.contentItem)
        const closed = part(box, "closedText")
        verify(closed.truncated)
        compare(closed.mapToItem(box, closed.width, 0).x, part(box, "chevron").x - 2)
        box.width = 120
        openList(box)
        verify(ViewHarness.find(list(box).itemAtIndex(1), "rowText").truncated)
        const wide = create({ "y": 100, "width": 300, "selectedId": "pt_BR" })
        waitForItemPolished(wide.contentItem)
        verify(!part(wide, "closedText").truncated)
    }

    // The uses of the settings pages at each scale: the box scales nothing itself, and only the
    // settings card's window-size box is sized by the scale.
    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        const r = data.ratio
        main.resizeAspectRatio = r
        const language = create({ "iconText": "language", "textColor": "#EBECED", "selectedId": "pt_BR" })
        create({ "x": 250, "model": [{ "label": "1440x810", "description": "Max. (1440 x 810)" },
                                     { "label": "1080x608", "description": "Min. (1080 x 607)" }],
                 "textRole": "description", "valueRole": "label",
                 "showValueInButton": true, "iconText": "windowSize", "currentIndex": 1,
                 "width": 200 * r, "height": 48 * r })
        create({ "y": 90, "model": [{ "id": "low", "label": "Low" }, { "id": "medium", "label": "Medium" }],
                 "selectedId": "medium", "width": 111, "height": 44 })
        create({ "x": 250, "y": 90, "enabled": false, "iconText": "packets", "width": 180, "height": 44,
                 "model": [{ "id": "auto", "label": "Automatic" }], "selectedId": "auto" })
        mouseMove(stage.contentItem, 500, 290)
        verify(ViewHarness.saveScreenshot(stage, "closed_r" + r) !== "")
        openList(language)
        mouseMove(list(language).itemAtIndex(2), 20, 10)
        tryCompare(language, "highlightedIndex", 2)
        verify(ViewHarness.saveScreenshot(stage, "open_r" + r) !== "")
    }

}
