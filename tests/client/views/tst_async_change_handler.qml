import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "AsyncChangeHandler"
    when: windowShown

    Window {
        id: stage
        width: 240
        height: 120
        visible: true
        color: "#111317"
    }

    FakeAsyncController {
        id: fakeController
    }
    readonly property var controller: fakeController

    // A switch like the toggle switch in asynchronous mode: the handler fills it, and the track
    // gives way to the spinner.
    Component {
        id: switchComponent
        Switch {
            id: host
            property alias handler: handler
            property var controllerRef: fakeController
            property string propertyName: "enabledSetting"
            property var dialog: null
            x: 100
            y: 50
            width: 36
            height: 20
            padding: 0
            indicator.opacity: handler.loadIndicator.visible ? 0 : 1

            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
                controller: host.controllerRef
                propertyVar: host.propertyName
                modalRef: host.dialog
            }
        }
    }

    Component {
        id: comboComponent
        ComboBox {
            id: host
            property alias handler: handler
            width: 160
            model: ["auto", "nfsdk", "wfp"]

            AsyncChangeHandler {
                id: handler
                controller: fakeController
                propertyVar: "modeSetting"
            }
        }
    }

    // Any other item: the handler fills it, over a mouse area of the owner's own.
    Component {
        id: plainComponent
        Rectangle {
            id: host
            property alias handler: handler
            property int ownClicks: 0
            width: 120
            height: 40
            color: "#191D24"

            MouseArea {
                anchors.fill: parent
                onClicked: host.ownClicks++
            }
            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
                controller: fakeController
                propertyVar: "enabledSetting"
            }
        }
    }

    // Stands in for the switch's confirmation dialog.
    QtObject {
        id: fakeDialog
        property int opens: 0
        function open() {
            opens++
        }
    }

    function init() {
        controller.reset()
        fakeDialog.opens = 0
    }

    function open(component, properties) {
        const host = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(host !== null)
        waitForRendering(stage.contentItem)
        return host
    }
    function timer(host) {
        const item = ViewHarness.find(host.handler, "timerHandler")
        verify(item !== null)
        return item
    }

    function test_switch_write_data() {
        return [
            { "tag": "completed within 200 ms", "completeAtOnce": true },
            { "tag": "completed later", "completeAtOnce": false }
        ]
    }
    function test_switch_write(data) {
        const host = open(switchComponent)
        const spinner = host.handler.loadIndicator
        verify(!host.checked)
        mouseClick(host)
        compare(controller.count("asyncSetProperty"), 1)
        const args = controller.lastArgs("asyncSetProperty")
        compare(args[0], "enabledSetting")
        compare(args[1], true)
        compare(args[2], host)
        verify(host.enabled, "the switch is not held while it writes")
        verify(!host.checked, "and shows the value it had")
        verify(!spinner.visible)
        if (data.completeAtOnce)
            controller.complete()
        tryCompare(timer(host), "running", false)
        compare(spinner.visible, !data.completeAtOnce)
        if (!data.completeAtOnce) {
            verify(!host.checked, "the new state arrives with the controller")
            controller.complete()
            verify(!spinner.visible)
        }
        verify(host.enabled)
        verify(host.checked)
        mouseClick(host)
        compare(controller.lastArgs("asyncSetProperty")[1], false, "the next click turns it off")
    }

    function test_click_while_spinner_shows() {
        const host = open(switchComponent)
        const spinner = host.handler.loadIndicator
        mouseClick(host)
        tryCompare(spinner, "visible", true)
        mouseClick(host)
        verify(!spinner.visible, "hidden at once")
        compare(controller.count("asyncSetProperty"), 2)
        verify(timer(host).running, "a new wait for the spinner")
        tryCompare(spinner, "visible", true)
        controller.complete()
        verify(!spinner.visible)
    }

    // Two switches of one controller: each shows its own outcome as soon as its write is done.
    function test_two_switches_of_one_controller() {
        const first = open(switchComponent)
        const second = open(switchComponent, { "propertyName": "otherSetting", "y": 80 })
        mouseClick(first)
        mouseClick(second)
        tryCompare(first.handler.loadIndicator, "visible", true)
        tryCompare(second.handler.loadIndicator, "visible", true)
        verify(first.enabled && second.enabled)
        controller.complete(1)
        verify(!first.handler.loadIndicator.visible)
        verify(first.checked)
        verify(second.handler.loadIndicator.visible)
        verify(!second.checked)
        controller.complete()
        verify(!second.handler.loadIndicator.visible)
        verify(second.checked)
    }

    function test_switch_without_property_keeps_its_own_state() {
        const host = open(switchComponent, { "propertyName": "", "checked": true })
        controller.enabledSetting = false
        verify(host.checked)
        controller.enabledSetting = true
        host.checked = false
        verify(!host.checked)
    }

    function test_unknown_property_shows_off() {
        const host = open(switchComponent, { "propertyName": "noSuchSetting", "checked": true })
        verify(!host.checked)
    }

    function test_disabled_switch_takes_no_clicks() {
        controller.enabledSetting = true
        const host = open(switchComponent, { "enabled": false })
        verify(!host.checked, "a disabled switch shows off")
        mouseClick(host)
        compare(controller.count("asyncSetProperty"), 0)
        host.enabled = true
        verify(host.checked, "and the controller's value once enabled")
    }

    function test_confirmation_dialog_comes_first() {
        const host = open(switchComponent, { "dialog": fakeDialog })
        mouseClick(host)
        compare(fakeDialog.opens, 1)
        compare(controller.count("asyncSetProperty"), 0)
        host.handler.handleDialogConfirmation()
        compare(controller.count("asyncSetProperty"), 1)
        compare(controller.lastArgs("asyncSetProperty")[1], true)
        verify(timer(host).running)
    }

    function test_combo_box_follows_and_writes() {
        controller.modeSetting = "nfsdk"
        const host = open(comboComponent)
        verify(!host.handler.enabled, "clicks reach the combo box")
        compare(host.currentIndex, 1)
        const writesAtStart = controller.count("asyncSetProperty")
        // The property moves the selection, and that change of text is written too.
        controller.modeSetting = "wfp"
        compare(host.currentIndex, 2)
        compare(controller.count("asyncSetProperty"), writesAtStart + 1)
        compare(controller.lastArgs("asyncSetProperty")[1], "wfp")
        controller.complete()
        // The user's choice is written, and the selection then follows the written value.
        mouseClick(host)
        tryCompare(host.popup, "opened", true)
        const entry = host.popup.contentItem.itemAtIndex(1)
        verify(entry !== null)
        mouseClick(entry)
        compare(host.currentText, "nfsdk")
        compare(controller.lastArgs("asyncSetProperty")[0], "modeSetting")
        compare(controller.lastArgs("asyncSetProperty")[1], "nfsdk")
        compare(controller.lastArgs("asyncSetProperty")[2], host)
        controller.complete()
        compare(controller.modeSetting, "nfsdk")
        compare(host.currentIndex, 1)
        // A value the list lacks selects nothing.
        controller.modeSetting = "other"
        compare(host.currentIndex, -1)
    }

    function test_plain_item_passes_clicks_and_binds_nothing() {
        const host = open(plainComponent)
        const spinner = host.handler.loadIndicator
        mouseClick(host)
        compare(host.ownClicks, 1)
        compare(controller.count("asyncSetProperty"), 0)
        controller.enabledSetting = true
        verify(!spinner.visible)
        // Shown by its owner, hidden by the controller.
        spinner.visible = true
        controller.asyncSetProperty("enabledSetting", false, host)
        controller.complete()
        verify(!spinner.visible)
        verify(host.enabled)
    }

    function test_screenshot_spinner() {
        const host = open(switchComponent)
        mouseClick(host)
        tryCompare(host.handler.loadIndicator, "visible", true)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "spinner") !== "")
        controller.complete()
        // The style slides the knob over.
        const knob = host.indicator.children[0]
        tryCompare(knob, "x", host.indicator.width - knob.width)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "done") !== "")
    }
}
