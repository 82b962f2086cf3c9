import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "GeneralModalComponent"
    when: windowShown
    width: 1080
    height: 608

    property var main: FakeMain {}

    function initTestCase() {
        testCase.Window.window.color = "#0B0C0F"
    }

    readonly property var complete: ({
                                         "image": "generalOnboarding/firstPage.png",
                                         "mainText": "Your route is ready",
                                         "secondaryText": "Quorvel found a faster way to your game server.",
                                         "secondaryColor": "#22EBA3",
                                         "buttonText": "Start playing"
                                     })

    Component {
        id: dialogComponent
        GeneralModalComponent {}
    }

    SignalSpy {
        id: buttonSpy
        signalName: "buttonAction"
    }
    SignalSpy {
        id: closeSpy
        signalName: "closeAction"
    }
    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(changes) {
        const properties = Object.assign({}, complete, changes || {})
        const dialog = createTemporaryObject(dialogComponent, testCase, properties)
        verify(dialog !== null)
        for (const spy of [buttonSpy, closeSpy, closedSpy]) {
            spy.clear()
            spy.target = dialog
        }
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function part(dialog, name) {
        const item = dialog.background.objectName === name ? dialog.background
                                                           : ViewHarness.find(dialog.background, name) || ViewHarness.find(dialog, name)
        verify(item !== null, name)
        return item
    }

    function test_every_property_is_required_data() {
        return Object.keys(complete).map(name => ({ "tag": name, "missing": name }))
    }
    function test_every_property_is_required(data) {
        const given = Object.keys(complete).filter(name => name !== data.missing)
                                     .map(name => name + ": '" + complete[name] + "'").join("; ")
        let dialog = null
        try {
            // Under a parent of its own: the half-made dialog the failure leaves goes with it.
            dialog = createTemporaryQmlObject("import quorvel; GeneralModalComponent { " + given + " }",
                                              createTemporaryQmlObject("import QtQuick; Item {}", testCase))
        } catch (failure) {
            verify(new RegExp("Required property " + data.missing + " was not initialized").test(failure.message),
                   failure.message)
        }
        compare(dialog, null)
    }

    // The frame follows the scale; the title, the button's corners and the close box do not. Font sizes
    // are whole pixels (10.5 draws at 10).
    function test_sizes_data() {
        return [
            { "tag": "r 1", "ratio": 1, "width": 371, "height": 450, "picture": 250, "line": 14, "button": 35 },
            { "tag": "r 0.75", "ratio": 0.75, "width": 278.25, "height": 337.5, "picture": 187.5, "line": 10, "button": 26.25 }
        ]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.ratio
        const dialog = open()
        compare(dialog.width, data.width)
        compare(dialog.height, data.height)
        compare(dialog.modal, false)
        fuzzyCompare(dialog.x, (testCase.width - data.width) / 2, 1)
        fuzzyCompare(dialog.y, (testCase.height - data.height) / 2, 1)
        const card = part(dialog, "card")
        compare(card.width, data.width)
        compare(card.radius, 8 * data.ratio)
        compare(part(dialog, "picture").height, data.picture)
        // Layouts round to whole pixels.
        fuzzyCompare(part(dialog, "picture").width, data.width, 1)
        compare(part(dialog, "title").font.pixelSize, 20)
        compare(part(dialog, "secondaryLine").font.pixelSize, data.line)
        const button = part(dialog, "buttonFinishTutorial")
        compare(button.height, data.button)
        compare(button.background.radius, 4)
        const cross = part(dialog, "closeCross")
        compare(cross.width, 40)
        compare(cross.height, 40)
        compare(cross.font.pixelSize, 20 * data.ratio)
        // In the top right corner of the content, clear of the edges by 10 × r.
        const corner = cross.mapToItem(dialog.contentItem, cross.width, 0)
        fuzzyCompare(dialog.contentItem.width - corner.x, 10 * data.ratio, 0.5)
        fuzzyCompare(corner.y, 10 * data.ratio, 0.5)
    }

    // Wider than the cell, the picture is scaled to the cell's height and cropped at the sides.
    function test_picture_covers_its_cell() {
        const picture = part(open(), "picture")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.fillMode, Image.PreserveAspectCrop)
        verify(picture.paintedWidth >= picture.width && picture.paintedHeight >= picture.height,
               picture.paintedWidth + " × " + picture.paintedHeight)
        verify(picture.paintedWidth > picture.width, "cropped, not letterboxed")
    }

    function test_long_secondary_line_runs_on() {
        const line = part(open({ "secondaryText": "Quorvel found a faster way to your game server through the bridge "
                                                  + "in Frankfurt and will use it from your next match onwards." }), "secondaryLine")
        compare(line.elide, Text.ElideNone)
        compare(line.clip, false)
        verify(line.lineCount > 2, "lines: " + line.lineCount)
        verify(line.contentHeight > line.height)
    }

    // The button and the cross only report; the owner decides when the dialog closes.
    function test_button_and_cross_leave_it_open_data() {
        return [
            { "tag": "button", "name": "buttonFinishTutorial", "buttons": 1, "crosses": 0 },
            { "tag": "cross", "name": "closeCross", "buttons": 0, "crosses": 1 }
        ]
    }
    function test_button_and_cross_leave_it_open(data) {
        const dialog = open()
        mouseClick(part(dialog, data.name))
        compare(buttonSpy.count, data.buttons)
        compare(closeSpy.count, data.crosses)
        wait(0)
        verify(dialog.opened)
        compare(closedSpy.count, 0)
    }

    function test_press_outside_closes_without_either_signal() {
        const dialog = open()
        mouseClick(testCase, 10, 10)
        tryCompare(dialog, "visible", false)
        compare(closedSpy.count, 1)
        compare(buttonSpy.count + closeSpy.count, 0)
    }

    function test_owner_closes_it_from_a_signal() {
        const dialog = open()
        closeSpy.target = null
        dialog.closeAction.connect(dialog.close)
        closeSpy.target = dialog
        mouseClick(part(dialog, "closeCross"))
        tryCompare(dialog, "visible", false)
        compare(closeSpy.count, 1)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        const dialog = open()
        tryCompare(part(dialog, "picture"), "status", Image.Ready)
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, data.tag) !== "")
    }
}
