import QtQuick
import quorvel

// The snack bar of the window's bottom right corner; with a timeout its progress bar runs down and
// hides it, without one it stays until closed.
Rectangle {
    id: snackBar

    property string message: snackBarComponent.message
    property string severity: snackBarComponent.severity
    property string iconSource: snackBarComponent.iconSource
    property string iconColor: snackBarComponent.iconColor
    property string bgColor: snackBarComponent.bgColor
    property string buttonMessage: snackBarComponent.buttonMessage
    property string auxMessage: snackBarComponent.auxMessage
    property int autohideTimeoutSec: snackBarComponent.autohideTimeoutSec
    property bool isMultiInternetContext: snackBarComponent.isMultiInternetContext
    // The length of one second of the timeout, in milliseconds.
    property int secondMs: 1000
    // The share of the timeout still to run, from 1 down to 0.
    property real remaining: 1

    signal buttonAction
    signal buttonClose

    // A snack bar that replaces the one shown gets the whole timeout again.
    function restart() {
        progress.stop()
        remaining = 1
        if (autohideTimeoutSec > 0)
            progress.start()
    }

    function activateLink(link) {
        if (isMultiInternetContext) {
            main.isSnackBarComponentVisible = false
            pagesLoader.navigate("views/MultiInternet/MultiInternet.qml", "MultiInternet")
            return
        }
        // Elsewhere the link is the one an authenticated page request offers while it waits.
        main.timeoutTimer.stop()
        if (main.xmlHttpRequest)
            main.xmlHttpRequest.abort()
    }

    width: 313
    implicitHeight: content.implicitHeight
    radius: 10
    color: bgColor
    border.width: 1
    border.color: iconColor
    clip: true

    NumberAnimation {
        id: progress
        target: snackBar
        property: "remaining"
        from: 1
        to: 0
        duration: snackBar.autohideTimeoutSec * snackBar.secondMs
        onFinished: main.isSnackBarComponentVisible = false
    }

    Component.onCompleted: restart()

    MessageContent {
        id: content
        anchors.fill: parent
        padding: 14
        iconSource: snackBar.iconSource
        iconColor: snackBar.iconColor
        message: snackBar.message
        auxMessage: snackBar.auxMessage
        buttonMessage: snackBar.buttonMessage
        onButtonAction: snackBar.buttonAction()
        onButtonClose: snackBar.buttonClose()
        onLinkActivated: link => snackBar.activateLink(link)
    }

    Rectangle {
        objectName: "snackBarProgress"
        visible: snackBar.autohideTimeoutSec > 0
        // Inset by the corner radius, so that the bar stays inside the rounded edge.
        anchors.left: parent.left
        anchors.leftMargin: parent.radius
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        height: 3
        width: (parent.width - 2 * parent.radius) * snackBar.remaining
        color: snackBar.iconColor
    }
}
