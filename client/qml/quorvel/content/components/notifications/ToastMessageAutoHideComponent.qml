import QtQuick
import quorvel

// The auto-hide toast: after its timeout it reports itself hidden and fades out, showing the time
// left in a bar along its bottom edge.
Rectangle {
    id: toast

    property string message: toastMessageAutoHide.message
    property string auxMessage: toastMessageAutoHide.auxMessage
    property string severity: toastMessageAutoHide.severity
    property string iconSource: toastMessageAutoHide.iconSource
    property string buttonMessage: toastMessageAutoHide.buttonMessage
    property int autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
    property string borderColor: "#4083FF"
    property string iconColor: "#4083FF"
    // The length of one second of the timeout and the fade, in milliseconds.
    property int secondMs: 1000
    // The share of the timeout still to run, from 1 down to 0.
    property real remaining: 1

    signal buttonAction
    signal buttonClose

    visible: opacity > 0
    radius: 10 * main.resizeAspectRatio
    color: "#101826"
    border.width: 1
    border.color: borderColor
    clip: true

    Timer {
        id: lifetime
        interval: toast.autohideTimeoutSec * toast.secondMs
        onTriggered: {
            main.isToastAutoHideVisible = false
            fadeOut.start()
        }
    }
    NumberAnimation {
        id: countdown
        target: toast
        property: "remaining"
        from: 1
        to: 0
        duration: lifetime.interval
    }
    NumberAnimation {
        id: fadeOut
        target: toast
        property: "opacity"
        to: 0
        duration: toast.secondMs
    }

    Component.onCompleted: {
        if (autohideTimeoutSec === 0)
            return
        lifetime.start()
        countdown.start()
    }

    MessageContent {
        id: content
        anchors.fill: parent
        iconSource: toast.iconSource
        iconColor: toast.iconColor
        message: toast.message
        auxMessage: toast.auxMessage
        buttonMessage: toast.buttonMessage
        onButtonAction: toast.buttonAction()
        onButtonClose: toast.buttonClose()
    }

    Rectangle {
        objectName: "autoHideProgress"
        // Inset by the corner radius, so that the bar stays inside the rounded edge.
        anchors.left: parent.left
        anchors.leftMargin: parent.radius
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        height: 3 * main.resizeAspectRatio
        width: (parent.width - 2 * parent.radius) * toast.remaining
        color: toast.iconColor
    }
}
