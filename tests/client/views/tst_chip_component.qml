import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "ChipComponent"

    stage.width: 480
    stage.height: 120

    Component {
        id: chipComponent
        ChipComponent {
            x: 20
            y: 20
        }
    }

    // The page's region filter: single-select chips bound to the group's choice.
    Component {
        id: groupComponent
        Flow {
            id: group
            property string chosen: "Europe"
            x: 20
            y: 20
            width: 440
            spacing: 8
            Repeater {
                model: ["All", "Europe", "North America", "Asia", ""]
                delegate: ChipComponent {
                    required property string modelData
                    text: modelData
                    isSelected: group.chosen === modelData
                    onClicked: text => group.chosen = text
                }
            }
        }
    }


    function create(properties) {
        const chip = createTemporaryObject(chipComponent, stage.contentItem, properties || {})
        verify(chip !== null)
        return chip
    }

    function look(chip) {
        const text = ViewHarness.find(chip, "textItem")
        if (Qt.colorEqual(chip.color, "#191D24") && Qt.colorEqual(chip.border.color, "#22EBA3")
                && Qt.colorEqual(text.color, "#FFFFFF"))
            return "selected"
        if (Qt.colorEqual(chip.color, "#242933") && Qt.colorEqual(chip.border.color, "#242933")
                && Qt.colorEqual(text.color, "#FFFFFF"))
            return "hovered"
        if (Qt.colorEqual(chip.color, "transparent") && Qt.colorEqual(chip.border.color, "#313741")
                && Qt.colorEqual(text.color, "#878D97"))
            return "idle"
        return "unknown"
    }

    function away() {
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function test_single_select_leaves_the_look_to_the_page() {
        const chip = create({ "text": "Europe" })
        const clicks = spy(chip, "clicked")
        // The pointer arrives before it clicks, as a user's does.
        mouseMove(chip, 10, 10)
        mouseClick(chip)
        compare(chip.isSelected, false)
        compare(look(chip), "hovered")
        away()
        compare(look(chip), "idle")
        chip.isSelected = true
        compare(look(chip), "selected")
        mouseClick(chip)
        compare(chip.isSelected, true, "still the page's")
        compare(clicks.count, 2, "a selected chip still reports")
        compare(clicks.signalArguments[1][0], "Europe")
    }

    function test_multi_select_toggles() {
        const chip = create({ "text": "Voice", "multiSelect": true })
        const clicks = spy(chip, "clicked")
        chip.isSelected = Qt.binding(() => chip.x > 100)
        mouseClick(chip)
        compare(chip.isSelected, true)
        chip.x = 30
        compare(chip.isSelected, true, "the click replaced the binding")
        mouseClick(chip)
        compare(chip.isSelected, false)
        compare(clicks.count, 2)
        compare(clicks.signalArguments[0][0], "Voice")
        compare(clicks.signalArguments[1][0], "Voice")
    }

    function test_selected_chip_keeps_its_look_under_the_pointer() {
        const chip = create({ "text": "Asia", "isSelected": true })
        mouseMove(chip, chip.width / 2, chip.height / 2)
        compare(look(chip), "selected")
        chip.isSelected = false
        compare(look(chip), "hovered")
    }

    function test_size_data() {
        return [
            { "tag": "empty text", "properties": { "text": "" }, "text": "" },
            { "tag": "text never set", "properties": {}, "text": "Default" },
            { "tag": "a region", "properties": { "text": "North America" }, "text": "North America" }
        ]
    }
    function test_size(data) {
        const chip = create(data.properties)
        const text = ViewHarness.find(chip, "textItem")
        compare(chip.text, data.text)
        compare(chip.height, 36)
        compare(chip.radius, 18)
        compare(chip.width, text.contentWidth + 32)
        if (data.text === "")
            compare(chip.width, 32)
        const clicks = spy(chip, "clicked")
        mouseClick(chip)
        compare(clicks.count, 1, "clickable at every size")
    }

    // The region filter as the page builds it: a click moves the page's choice and the looks follow.
    function test_group_follows_the_page() {
        const group = createTemporaryObject(groupComponent, stage.contentItem)
        verify(group !== null)
        waitForItemPolished(group)
        const asia = group.children[3]
        compare(asia.text, "Asia")
        mouseClick(asia)
        compare(group.chosen, "Asia")
        compare(look(asia), "selected")
        compare(look(group.children[1]), "idle")
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    // Nothing scales; the hovered chip is the third.
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const group = createTemporaryObject(groupComponent, stage.contentItem)
        verify(group !== null)
        waitForItemPolished(group)
        const hovered = group.children[2]
        mouseMove(hovered, hovered.width / 2, hovered.height / 2)
        tryVerify(() => look(hovered) === "hovered")
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
