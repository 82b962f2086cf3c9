import QtQuick
import QtQuick.Controls
import quorvel

// Confirms turning off an app's optimization. Callers activate the loader and then hand the dialog
// the app's name and what to do on each answer.
Loader {
    id: loader

    function finish(dialog) {
        if (!loader.active || loader.item !== dialog)
            return
        dialog.acceptCb = null
        dialog.rejectCb = null
        loader.active = false
        connectionsMessage.processModalQueue()
    }

    active: false

    sourceComponent: ModalComponent {
        id: dialog

        property var acceptCb: null
        property var rejectCb: null
        property string appName: ""

        // A callback that fails must not keep the dialog open.
        function run(callback) {
            try {
                if (typeof callback === "function")
                    callback()
            } finally {
                close()
            }
        }

        // The app's name comes from the service.
        textFormat: Text.PlainText
        headerText: qsTr("Turn off optimization for [%1]").arg(appName)
        bodyText: qsTr("This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, turn off")
        isRightButtonFocused: true
        // Escape rejects it, as Cancel does.
        focus: true

        onRightButtonClicked: run(acceptCb)
        onLeftButtonClicked: run(rejectCb)
        onRejected: {
            if (typeof rejectCb === "function")
                rejectCb()
        }
        onOpenedChanged: {
            if (!blurComponent.active)
                main.overlay = opened
        }
        onClosed: loader.finish(dialog)

        Component.onCompleted: open()
    }
}
