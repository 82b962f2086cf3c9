import QtQuick
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "CheckBoxComponent"

    stage.width: 360
    stage.height: 140

    Component {
        id: boxComponent
        CheckBoxComponent {
            x: 20
            y: 20
        }
    }


    function init() {
        main.resizeAspectRatio = 1
    }

    function create(properties) {
        const box = createTemporaryObject(boxComponent, stage.contentItem, properties || {})
        verify(box !== null)
        return box
    }

    function looksChecked(box) {
        const indicator = box.indicator
        return Qt.colorEqual(indicator.color, "#4EEFB5") && Qt.colorEqual(indicator.border.color, "#000000")
                && box.indicatorText.visible
    }

    function looksUnchecked(box) {
        const indicator = box.indicator
        return Qt.colorEqual(indicator.color, "transparent") && Qt.colorEqual(indicator.border.color, "#555c68")
                && !box.indicatorText.visible
    }

    function test_two_clicks_data() {
        return [
            { "tag": "auto toggle, from unchecked", "autoToggle": true, "checked": false,
              "states": [true, false], "reports": [true, false] },
            { "tag": "auto toggle, from checked", "autoToggle": true, "checked": true,
              "states": [false, true], "reports": [false, true] },
            // The owner has not applied the first report, so the second asks the same again.
            { "tag": "owner toggles, from unchecked", "autoToggle": false, "checked": false,
              "states": [false, false], "reports": [true, true] },
            { "tag": "owner toggles, from checked", "autoToggle": false, "checked": true,
              "states": [true, true], "reports": [false, false] }
        ]
    }
    function test_two_clicks(data) {
        const box = create({ "autoToggle": data.autoToggle, "checked": data.checked })
        const reports = spy(box, "clickedImpl")
        for (let i = 0; i < 2; ++i) {
            mouseClick(box)
            compare(box.checked, data.states[i], "state after click " + (i + 1))
            compare(reports.count, i + 1)
            compare(reports.signalArguments[i][0], data.reports[i], "report of click " + (i + 1))
            verify(data.states[i] ? looksChecked(box) : looksUnchecked(box))
        }
    }

    // An owner's writes are not clicks; the flip of a click replaces the owner's binding.
    function test_owner_writes_and_bindings() {
        const source = { "value": false }
        const box = create()
        const reports = spy(box, "clickedImpl")
        const changes = spy(box, "change")
        box.checked = true
        box.checked = false
        compare(reports.count, 0)
        compare(changes.count, 2)
        compare(changes.signalArguments[0][1], true)
        const owner = create({ "x": 60 })
        owner.checked = Qt.binding(() => owner.x > 100)
        mouseClick(owner)
        verify(owner.checked)
        owner.x = 50
        verify(owner.checked, "the click replaced the binding")
    }

    // The space bar asks like a click: with the owner applying, the box stays as it is.
    function test_space_follows_the_click_rule() {
        const box = create({ "autoToggle": false })
        const reports = spy(box, "clickedImpl")
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(box.checked, false)
        compare(reports.count, 1)
        compare(reports.signalArguments[0][0], true)
    }

    function test_disabled_takes_no_clicks() {
        const box = create({ "enabled": false })
        const reports = spy(box, "clickedImpl")
        mouseClick(box)
        compare(box.checked, false)
        compare(reports.count, 0)
    }

    function test_section_type_glyph_data() {
        return [
            { "tag": "check", "sectionType": false, "glyph": Icons.glyph("check") },
            { "tag": "section", "sectionType": true, "glyph": Icons.glyph("minus") }
        ]
    }
    function test_section_type_glyph(data) {
        const box = create({ "sectionType": data.sectionType, "checked": true })
        compare(box.indicatorText.text, data.glyph)
        verify(box.indicatorText.visible)
        box.checked = false
        verify(!box.indicatorText.visible)
    }

    function test_glyph_size_data() {
        return [
            { "tag": "r 1", "ratio": 1, "size": 15 },
            // Fonts take whole pixels: 11.25 draws at 11.
            { "tag": "r 0.75", "ratio": 0.75, "size": 11 }
        ]
    }
    function test_glyph_size(data) {
        main.resizeAspectRatio = data.ratio
        const box = create({ "checked": true })
        compare(box.indicatorText.font.pixelSize, data.size)
        box.indicatorText.font.pixelSize = 11
        main.resizeAspectRatio = 1
        compare(box.indicatorText.font.pixelSize, 11, "an owner's size holds")
    }

    function test_size_follows_the_indicator_data() {
        return [
            { "tag": "default", "properties": {}, "width": 16, "height": 16 },
            { "tag": "24 square", "properties": { "rectWidth": 24, "rectHeight": 24 }, "width": 24, "height": 24 },
            { "tag": "30 by 20", "properties": { "rectWidth": 30, "rectHeight": 20 }, "width": 30, "height": 20 },
            { "tag": "long label", "properties": { "text": "Remember this choice on every start" }, "width": 16, "height": 16 }
        ]
    }
    function test_size_follows_the_indicator(data) {
        const box = create(data.properties)
        compare(box.width, data.width)
        compare(box.height, data.height)
        compare(box.indicator.width, data.width)
        compare(box.indicator.height, data.height)
        compare(box.indicator.x, 0)
        compare(box.indicator.y, 0)
        // A label starts beside the box, not over it.
        const label = box.contentItem
        verify(label.mapToItem(box, label.leftPadding, 0).x >= box.indicator.width)
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        create({ "checked": false })
        create({ "x": 60, "checked": true })
        create({ "x": 100, "checked": true, "sectionType": true })
        create({ "x": 140, "checked": false, "rectWidth": 24, "rectHeight": 24 })
        create({ "x": 190, "checked": true, "rectWidth": 24, "rectHeight": 24 })
        create({ "y": 70, "checked": true, "text": "Don't show this again", "textColor": "#878D97",
                 "font.pixelSize": 14, "font.family": main.textFont })
        create({ "x": 240, "y": 70, "checked": true, "enabled": false })
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
