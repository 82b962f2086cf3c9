import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The program's on/off switch. Plain: a click flips it and `change` tells the owner, who holds the
// real state in `isChecked`. Asynchronous, when `controller` can write properties off the GUI
// thread: the switch shows the controller's property, a click has the controller write the
// opposite (after a confirmation when `confirmationMessage` is set), and a spinner replaces the
// track when the write takes long.
Switch {
    id: control

    property string message: ""
    property var controller
    property bool isChecked: true
    property string propertyAsyncHandler: ""
    readonly property bool isAsync: controller !== undefined && controller !== null
                                    && typeof controller.asyncSetProperty === "function"
    // Plain mode: a click leaves the shown state alone; only `isChecked` moves it.
    property bool disableAutoToggle: false
    property string confirmationMessage: ""
    property string confirmationSubMessage: ""
    property string confirmationHeaderText: ""
    property string confirmationRightButtonText: ""

    readonly property bool spinnerShown: asyncHandlerToggle.loadIndicator.visible

    // The arguments carry nothing: receivers read the state, and in asynchronous mode the request
    // is the negation of what is shown, since the new value only arrives later.
    signal change(string action, bool value)

    // Acts as a user toggle without one.
    function test() {
        toggled()
    }

    checked: isChecked
    font.family: main.textFont
    font.weight: 600
    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)

    onToggled: {
        if (disableAutoToggle)
            checked = isChecked
        if (!isAsync)
            change("", false)
    }
    // The first toggle above ends the binding of `checked`; from then on it is copied here.
    onIsCheckedChanged: {
        if (disableAutoToggle)
            checked = isChecked
    }

    indicator: Rectangle {
        objectName: "track"
        implicitWidth: 36
        implicitHeight: 20
        width: 36
        height: control.spinnerShown ? 0 : 20
        // At the side the reading starts from.
        x: control.mirrored ? control.width - width : 0
        y: control.height / 2 - height / 2
        radius: 13
        border.width: 1
        color: !control.enabled ? "#555C68" : control.checked ? "#22EBA3" : "#242933"
        border.color: control.checked ? "#22EBA3" : "#313741"

        Rectangle {
            objectName: "knob"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: control.spinnerShown ? 0 : 16
            radius: height
            // Read from right to left, "on" lies at the left end.
            x: control.checked !== control.mirrored ? parent.width - 16 - 2 : 2
            color: !control.enabled ? "#878D97" : control.down ? "#cccccc" : "#ffffff"

            Behavior on x {
                NumberAnimation {
                    duration: 50
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    contentItem: Text {
        objectName: "label"
        text: control.message
        font: control.font
        color: "#ffffff"
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
    }

    AsyncChangeHandler {
        id: asyncHandlerToggle
        anchors.fill: parent
        visible: control.isAsync
        controller: control.controller
        propertyVar: control.propertyAsyncHandler
        modalRef: control.confirmationMessage !== "" ? dialogConfirmation : null

        // After the handler's own reaction, which has started the write or opened the question.
        onClicked: {
            if (control.confirmationMessage === "")
                control.change("", false)
        }
    }

    ModalComponent {
        id: dialogConfirmation
        objectName: "switchConfirmation"
        width: 500
        headerText: control.confirmationHeaderText
        bodyText: control.confirmationMessage
        subBodyText: control.confirmationSubMessage
        buttonLeftText: qsTr("Cancel")
        buttonRightText: control.confirmationRightButtonText
        isLeftButtonFocused: false
        // Escape closes it as Cancel does.
        focus: true

        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            asyncHandlerToggle.handleDialogConfirmation()
            control.change("", false)
            close()
        }
    }
}
