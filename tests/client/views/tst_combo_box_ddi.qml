import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "ComboBoxDDI"

    stage.width: 420
    stage.height: 340
    stage.color: "#0B0C0F"

    Component {
        id: boxComponent
        ComboBoxDDI {
            x: 20
            y: 20
        }
    }

    // The login form's e-mail field in its phone-number mode, the box inside its right end.
    Component {
        id: fieldComponent
        Rectangle {
            property alias box: box
            x: 20
            y: 20
            width: 360
            height: 48
            radius: 5
            color: "#191D24"
            border.color: "#313741"
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "11 98765 4321"
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
            }
            ComboBoxDDI {
                id: box
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - 4
                width: 102
                comboboxColor: "#191D24"
            }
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

    function flagOf(image) {
        return String(image.source).replace(/^.*\/flags\//, "")
    }

    // Scrolls the row into the list and clicks it, as a user would.
    function choose(box, index) {
        const list = openList(box, 0)
        list.positionViewAtIndex(index, ListView.Center)
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryVerify(() => !box.popup.visible, 3000, "a choice closes the list")
    }

    function indexOfCountry(box, country) {
        for (let i = 0; i < box.model.count; ++i) {
            if (box.model.get(i).countryCode === country)
                return i
        }
        return -1
    }

    function test_first_row_at_creation() {
        const box = create()
        compare(box.currentIndex, 0)
        compare(box.currentText, "+1")
        compare(box.displayText, "+1")
        compare(flagOf(part(box, "languageIconSelected")), "CA.png")
        compare(part(box, "languageIconSelected").status, Image.Ready)
        compare(box.width, 102)
        compare(box.height, 48)
    }

    // One row per country, ordered by the code as text and then by country.
    function test_table() {
        const box = create()
        const rows = box.model
        compare(rows.count, 243)
        const countries = {}
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i)
            verify(/^\+[0-9]{1,4}$/.test(row.dialCode), row.dialCode)
            verify(/^[A-Z]{2}$/.test(row.countryCode), row.countryCode)
            verify(countries[row.countryCode] === undefined, row.countryCode + " repeats")
            countries[row.countryCode] = true
            if (i > 0) {
                const before = rows.get(i - 1)
                verify(before.dialCode < row.dialCode
                       || (before.dialCode === row.dialCode && before.countryCode < row.countryCode),
                       before.dialCode + " " + before.countryCode + " before " + row.dialCode + " " + row.countryCode)
            }
        }
        compare(rows.get(242).dialCode + " " + rows.get(242).countryCode, "+998 UZ")
    }

    function test_shared_codes_change_only_the_flag_data() {
        return [
            { "tag": "US", "country": "US", "code": "+1" },
            { "tag": "DO", "country": "DO", "code": "+1" },
            { "tag": "PR", "country": "PR", "code": "+1" },
            { "tag": "RU", "country": "RU", "code": "+7" },
            { "tag": "KZ", "country": "KZ", "code": "+7" },
            { "tag": "MF", "country": "MF", "code": "+590" },
            { "tag": "JE", "country": "JE", "code": "+44" },
            { "tag": "BS", "country": "BS", "code": "+1242" }
        ]
    }
    function test_shared_codes_change_only_the_flag(data) {
        const box = create()
        const activations = spy(box, "activated")
        const index = indexOfCountry(box, data.country)
        verify(index >= 0)
        choose(box, index)
        compare(box.currentIndex, index)
        compare(box.currentText, data.code)
        compare(part(box, "closedText").text, data.code)
        compare(flagOf(part(box, "languageIconSelected")), data.country + ".png")
        compare(activations.count, 0, "a plain choice, no activation")
    }

    function test_reopened_list_starts_at_the_top() {
        const box = create()
        choose(box, 242)
        compare(box.currentText, "+998")
        const list = part(box, "list")
        compare(list.count, 0, "no rows while closed")
        openList(box, 0)
        compare(list.contentY, list.originY)
        compare(list.indexAt(10, list.contentY + 5), 0)
    }

    function test_list_geometry_data() {
        return [
            { "tag": "r 1", "ratio": 1, "width": 102, "row": 48 },
            { "tag": "r 0.75, wider box", "ratio": 0.75, "width": 160, "row": 36 }
        ]
    }
    function test_list_geometry(data) {
        main.resizeAspectRatio = data.ratio
        const box = create({ "width": data.width })
        const list = openList(box, 0)
        compare(box.popup.width, 102)
        compare(box.popup.height, 240)
        compare(box.popup.y, box.height)
        compare(list.itemAtIndex(0).height, data.row)
        compare(part(box, "chevron").font.pixelSize, 16 * data.ratio)
        compare(list.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
        // Flag and code stay centred beside the chevron, whatever the box's width.
        waitForItemPolished(box.contentItem)
        const flag = part(box, "languageIconSelected")
        const code = part(box, "closedText")
        const left = flag.mapToItem(box, 0, 0).x - 2
        const right = code.mapToItem(box, code.width, 0).x + 10
        fuzzyCompare((left + right) / 2, part(box, "chevron").x / 2, 1)
    }

    function test_longest_code_stays_clear_of_the_chevron() {
        const box = create()
        choose(box, indexOfCountry(box, "BS"))
        waitForItemPolished(box.contentItem)
        const code = part(box, "closedText")
        compare(code.text, "+1242")
        verify(!code.truncated)
        verify(code.mapToItem(box, code.width, 0).x < part(box, "chevron").x)
    }

    function test_rows_follow_the_pointer() {
        const box = create()
        const list = openList(box, 0)
        mouseMove(list.itemAtIndex(2), 30, 10)
        tryVerify(() => Qt.colorEqual(list.itemAtIndex(2).color, "#242933"))
        verify(Qt.colorEqual(list.itemAtIndex(0).color, "#191D24"), "the chosen row is not marked")
        verify(ViewHarness.saveScreenshot(stage, "open_hover") !== "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.popup.visible)
        compare(box.currentIndex, 0, "closing chooses nothing")
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const field = createTemporaryObject(fieldComponent, stage.contentItem)
        verify(field !== null)
        const plain = create({ "y": 100 })
        choose(plain, indexOfCountry(plain, "BR"))
        mouseMove(stage.contentItem, 400, 330)
        verify(ViewHarness.saveScreenshot(stage, "closed_r" + data.ratio) !== "")
        const list = openList(field.box, 0)
        mouseMove(list.itemAtIndex(1), 30, 10)
        tryVerify(() => Qt.colorEqual(list.itemAtIndex(1).color, "#242933"))
        verify(ViewHarness.saveScreenshot(stage, "open_r" + data.ratio) !== "")
    }

}
