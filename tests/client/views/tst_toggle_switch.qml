import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "ToggleSwitch"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 640
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    FakeAsyncController {
        id: fakeController
    }
    // Has no asyncSetProperty: the switch stays plain.
    QtObject {
        id: plainObject
        property bool enabledSetting: true
    }

    Component {
        id: switchComponent
        ToggleSwitch {
            x: 40
            y: 40
            message: "Auto start"
        }
    }

    SignalSpy {
        id: changeSpy
        signalName: "change"
    }

    function init() {
        fakeController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        changeSpy.clear()
    }

    function make(properties) {
        const control = createTemporaryObject(switchComponent, stage.contentItem, properties || {})
        verify(control !== null)
        changeSpy.target = control
        waitForRendering(stage.contentItem)
        return control
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function handlerOf(control) {
        return part(control, "AsyncChangeHandler")
    }
    function writes() {
        return fakeController.calls.filter(call => call.name === "asyncSetProperty").map(call => [call.args[0],
                                                                                                   call.args[1]])
    }
    function dialogButton(control, name) {
        const dialog = part(control, "switchConfirmation")
        tryVerify(() => dialog.opened)
        return part(dialog, name)
    }

    function test_plain_clicks_data() {
        return [
            { "tag": "follows the click", "disable": false, "after": false, "changes": 1 },
            { "tag": "without auto toggle the knob stays", "disable": true, "after": true, "changes": 1 },
        ]
    }
    function test_plain_clicks(data) {
        // With neither isChecked nor checked given it starts on.
        const control = make({ "disableAutoToggle": data.disable })
        verify(control.checked)
        verify(!control.isAsync)
        mouseClick(control)
        compare(changeSpy.count, data.changes)
        compare(changeSpy.signalArguments[0][0], "")
        compare(changeSpy.signalArguments[0][1], false)
        compare(control.checked, data.after)
        tryCompare(part(control, "knob"), "x", data.after ? 18 : 2)
        // Only the owner moves it.
        control.isChecked = false
        compare(control.checked, false)
        control.isChecked = true
        compare(control.checked, true)
    }

    function test_test_acts_as_a_toggle() {
        const control = make({ "disableAutoToggle": true, "isChecked": false })
        control.test()
        compare(changeSpy.count, 1)
        compare(control.checked, false)
    }

    // Confirmation texts and a controller without the write operation leave the switch plain.
    function test_plain_never_asks() {
        const control = make({ "controller": plainObject, "confirmationMessage": "Sure?" })
        verify(!control.isAsync)
        mouseClick(control)
        compare(changeSpy.count, 1)
        verify(!part(control, "switchConfirmation").visible)
        verify(!main.overlay)
    }

    function test_asynchronous_data() {
        return [
            { "tag": "no confirmation", "message": "", "answer": "", "writes": [["enabledSetting", true]],
                "changes": 1 },
            { "tag": "confirmation cancelled", "message": "Turn it on?", "answer": "leftButton", "writes": [],
                "changes": 0 },
            { "tag": "confirmation accepted", "message": "Turn it on?", "answer": "rightButton",
                "writes": [["enabledSetting", true]], "changes": 1 },
            // Escape answers as Cancel.
            { "tag": "confirmation left by Escape", "message": "Turn it on?", "answer": "escape", "writes": [],
                "changes": 0 },
        ]
    }
    function test_asynchronous(data) {
        const control = make({
                                 "controller": fakeController,
                                 "propertyAsyncHandler": "enabledSetting",
                                 "confirmationMessage": data.message,
                                 "confirmationHeaderText": "Auto start",
                                 "confirmationRightButtonText": "Turn on"
                             })
        verify(control.isAsync)
        compare(control.checked, false, "shows the controller's property, not isChecked")
        tryCompare(part(control, "knob"), "x", 2)
        mouseClick(control)
        if (data.answer !== "") {
            compare(writes(), [], "the question comes first")
            compare(changeSpy.count, 0)
            tryVerify(() => main.overlay)
            if (data.answer === "escape") {
                tryVerify(() => part(control, "switchConfirmation").opened)
                stage.requestActivate()
                tryVerify(() => part(control, "switchConfirmation").activeFocus, 3000, "the question has the keyboard")
                ViewHarness.keyClick(stage, Qt.Key_Escape)
            } else {
                mouseClick(dialogButton(control, data.answer))
            }
            tryVerify(() => !part(control, "switchConfirmation").visible)
            tryVerify(() => !main.overlay)
        }
        compare(writes(), data.writes)
        compare(changeSpy.count, data.changes)
        // The write has not come back: the old state shows until the controller reports it.
        verify(!control.checked)
        compare(part(control, "knob").x, 2)
        fakeController.complete()
        compare(control.checked, data.writes.length > 0)
        tryCompare(part(control, "knob"), "x", data.writes.length > 0 ? 18 : 2)
    }

    function test_spinner_data() {
        return [
            { "tag": "reported within 200 ms", "completeAtOnce": true },
            { "tag": "reported late", "completeAtOnce": false },
        ]
    }
    function test_spinner(data) {
        const control = make({ "controller": fakeController, "propertyAsyncHandler": "enabledSetting" })
        const timer = part(control, "timerHandler")
        const spinner = handlerOf(control).loadIndicator
        mouseClick(control)
        verify(timer.running)
        if (data.completeAtOnce) {
            fakeController.complete()
            tryVerify(() => !timer.running)
            verify(!spinner.visible)
            compare(part(control, "track").height, 20)
        } else {
            tryVerify(() => spinner.visible)
            compare(part(control, "track").height, 0)
            compare(part(control, "knob").height, 0)
            fakeController.complete()
            verify(!spinner.visible)
            compare(part(control, "track").height, 20)
        }
        verify(control.checked)
    }

    // A click while the first write is out asks for the negation of what is still shown.
    function test_click_while_pending() {
        const control = make({ "controller": fakeController, "propertyAsyncHandler": "enabledSetting" })
        mouseClick(control)
        mouseClick(control)
        compare(writes(), [["enabledSetting", true], ["enabledSetting", true]])
        compare(changeSpy.count, 2)
    }

    function test_disabled_data() {
        return [
            { "tag": "plain", "async": false },
            { "tag": "asynchronous", "async": true },
        ]
    }
    function test_disabled(data) {
        fakeController.enabledSetting = true
        const control = make(data.async ? { "controller": fakeController, "propertyAsyncHandler": "enabledSetting",
                                              "enabled": false } : { "enabled": false })
        mouseClick(control)
        compare(changeSpy.count, 0)
        compare(writes(), [])
        compare(control.checked, !data.async, "an asynchronous switch shows off while disabled")
        compare(part(control, "track").color, Qt.color("#555C68"))
        compare(part(control, "knob").color, Qt.color("#878D97"))
    }

    function test_label_size_and_colours() {
        const control = make({ "isChecked": false })
        const track = part(control, "track")
        compare(track.color, Qt.color("#242933"))
        compare(track.border.color, Qt.color("#313741"))
        compare(control.font.pixelSize, 14)
        main.resizeAspectRatio = 0.75
        compare(control.font.pixelSize, 12)
        // The label starts right of the track.
        const label = part(control, "label")
        verify(label.x + label.leftPadding >= track.x + track.width)
        control.isChecked = true
        compare(track.color, Qt.color("#22EBA3"))
        compare(track.border.color, Qt.color("#22EBA3"))
    }

    function test_screenshot() {
        const off = make({ "isChecked": false, "message": "Quorvel OFF" })
        const on = createTemporaryObject(switchComponent, stage.contentItem, { "y": 90, "message": "Quorvel ON" })
        const disabled = createTemporaryObject(switchComponent, stage.contentItem, { "y": 140, "enabled": false,
                                                   "message": "Disabled" })
        const asking = createTemporaryObject(switchComponent, stage.contentItem, {
                                                 "y": 190,
                                                 "controller": fakeController,
                                                 "propertyAsyncHandler": "otherSetting",
                                                 "message": "Asks first",
                                                 "confirmationHeaderText": "Turn on tweaks",
                                                 "confirmationMessage": "Your PC restarts to apply them.",
                                                 "confirmationRightButtonText": "Turn on"
                                             })
        verify(on !== null && disabled !== null && asking !== null)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "states") !== "")
        mouseClick(asking)
        tryVerify(() => part(asking, "switchConfirmation").opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "confirmation") !== "")
        mouseClick(dialogButton(asking, "leftButton"))
        tryVerify(() => !main.overlay)
    }
}
