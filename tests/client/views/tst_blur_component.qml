import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "BlurComponent"
    when: windowShown
    width: 1080
    height: 608

    // The window members the dialog reads.
    property var main: FakeMain {}

    // The window's page background, under the dialog.
    function initTestCase() {
        testCase.Window.window.color = "#0B0C0F"
    }

    // As a page or a list delegate declares it: inside a small item away from the corner.
    Component {
        id: pageComponent
        Item {
            property alias dialog: dialog
            x: 300
            y: 200
            width: 120
            height: 60

            BlurComponent {
                id: dialog
            }
        }
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page !== null)
        const dialog = page.dialog
        for (const name in properties || {})
            dialog[name] = properties[name]
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function part(dialog, name) {
        const item = ViewHarness.find(dialog.contentItem, name)
        verify(item !== null, name)
        return item
    }
    function screenshot(label) {
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, label) !== "")
    }

    function test_defaults_cover_the_window() {
        const dialog = open()
        verify(dialog.parent !== null && dialog.parent.width === testCase.width, "parented to the window's popup layer")
        compare(dialog.x, 0)
        compare(dialog.y, 0)
        compare(dialog.width, testCase.width)
        compare(dialog.height, testCase.height)
        const ring = part(dialog, "loadIndicator")
        verify(ring.visible)
        const logo = ViewHarness.find(ring, "loadingLogo")
        compare(logo.width, 60)
        compare(logo.height, 60)
        tryVerify(() => logo.rotation > 0, 5000, "the ring turns")
        verify(!part(dialog, "recCompleted").visible)
        compare(part(dialog, "statusText").text, "")
        compare(part(dialog, "statusProgress").text, "")
        // The ring stands in the middle of the window.
        const centre = logo.mapToItem(testCase, logo.width / 2, logo.height / 2)
        fuzzyCompare(centre.x, testCase.width / 2, 1)
    }

    function test_completion_data() {
        return [
            { "tag": "r 1", "ratio": 1, "glyph": 22 },
            { "tag": "r 0.75", "ratio": 0.75, "glyph": 16.5 }
        ]
    }
    function test_completion(data) {
        main.resizeAspectRatio = data.ratio
        const dialog = open({ "statusText": "Starting Proxy", "statusProgress": "to WFP" })
        const ring = part(dialog, "loadIndicator")
        const check = part(dialog, "recCompleted")
        screenshot("ring_r" + data.ratio)
        dialog.isCompleted = true
        verify(check.visible)
        verify(!ring.visible)
        compare(check.width, 80)
        compare(check.height, 80)
        const mark = part(dialog, "completedMark")
        compare(mark.font.pixelSize * mark.scale, data.glyph)
        compare(ViewHarness.find(ring, "loadingLogo").width, 60)
        compare(part(dialog, "statusText").text, "Starting Proxy")
        compare(part(dialog, "statusProgress").text, "to WFP")
        screenshot("check_r" + data.ratio)
        dialog.isCompleted = false
        verify(ring.visible)
        verify(!check.visible)
    }

    // Names from outside, such as an update's version, are shown as they are.
    function test_lines_are_plain_text() {
        const dialog = open({ "statusText": "Updating to <b>9.9</b>", "statusProgress": "<i>1 MB</i> / 2 MB" })
        compare(part(dialog, "statusText").textFormat, Text.PlainText)
        compare(part(dialog, "statusProgress").textFormat, Text.PlainText)
    }

    function test_no_way_out_for_the_user() {
        const dialog = open({ "statusText": "Closing Quorvel" })
        dialog.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 10, 10)
        verify(dialog.opened)
    }
}
