import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The card of the window's bottom right corner. With a timeout its progress bar fills and the card
// reports itself hidden when it is full; without one it stays until closed. Its content comes from
// the host's loader `snackBarComponent` unless set here.
Rectangle {
    id: rectangleMessage

    property string message: snackBarComponent.message
    property string severity: snackBarComponent.severity
    property string iconSource: snackBarComponent.iconSource ?? ""
    property string iconColor: snackBarComponent.iconColor
    // Kept for the callers; the card is always drawn in its own colour.
    property string bgColor: snackBarComponent.bgColor
    property string buttonMessage: snackBarComponent.buttonMessage
    property string auxMessage: snackBarComponent.auxMessage
    property int autohideTimeoutSec: snackBarComponent.autohideTimeoutSec
    // The multi-internet warning: its own glyph, and its link opens the multi-internet page.
    property bool isMultiInternetContext: snackBarComponent.isMultiInternetContext
    // The length of one second of the timeout, in milliseconds.
    property int secondMs: 1000

    readonly property string accent: iconColor !== "" ? iconColor : "#E0E1E2"

    signal buttonAction
    signal buttonClose

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            timerProgressbar.start()
            return
        }
        timerProgressbar.stop()
        progressBar.value = 0
    }

    // For the host when it reuses a card that was closed or ran out: a full bar starts over.
    function restart() {
        if (progressBar.value >= progressBar.to)
            progressBar.value = 0
        startStopTimer()
    }

    function close() {
        buttonClose()
        main.isSnackBarComponentVisible = false
        timerProgressbar.stop()
        progressBar.value = 0
    }

    function activateLink(link) {
        if (isMultiInternetContext) {
            pagesLoader.navigate("views/MultiInternet/MultiInternet.qml", "MultiInternet")
            main.isSnackBarComponentVisible = false
            return
        }
        // Elsewhere the line's link stops the wait for an authenticated page; whoever sent that
        // request decides what opens instead.
        main.timeoutTimer.stop()
        if (main.xmlHttpRequest)
            main.xmlHttpRequest.abort()
    }

    width: 313
    height: implicitHeight
    implicitHeight: Math.max(contentLayout.implicitHeight + 32, 65)
    color: "#191D24"
    radius: 4
    border.width: 1
    border.color: "transparent"

    onMessageChanged: progressBar.value = 0
    onAutohideTimeoutSecChanged: startStopTimer()
    Component.onCompleted: startStopTimer()

    // 0.13 a tick against nine steps a second: 277 ticks for 4 s, 347 for 5 s, 693 for 10 s. Ticks
    // come at most once a frame, so a shorter second takes longer steps rather than faster ticks.
    // The sums are rounded to hundredths, so that they never stop a rounding error short of the end.
    Timer {
        id: timerProgressbar
        objectName: "timerProgressbar"
        interval: 10
        repeat: true
        onTriggered: {
            if (progressBar.value < progressBar.to)
                progressBar.value = Math.round((progressBar.value + 0.13 * 1000 / rectangleMessage.secondMs) * 100)
                        / 100
        }
    }

    Text {
        objectName: "messageCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        text: "\uf00d"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: 22 * main.resizeAspectRatio

        MouseArea {
            anchors.fill: parent
            enabled: !main.isTutorialRunning
            cursorShape: Qt.PointingHandCursor
            onClicked: rectangleMessage.close()
        }
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        anchors.rightMargin: 8
        anchors.leftMargin: 5

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Text {
                id: snackBarIcon
                objectName: "snackBarIcon"
                visible: rectangleMessage.iconSource !== ""
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.alignment: rectangleMessage.isMultiInternetContext ? Qt.AlignTop : Qt.AlignVCenter
                text: rectangleMessage.isMultiInternetContext ? "\uf057" : rectangleMessage.iconSource
                textFormat: Text.PlainText
                color: rectangleMessage.accent
                font.family: main.fontAwesome
                font.pixelSize: 22 * main.resizeAspectRatio
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8

                NotificationLabel {
                    id: messageLabel
                    objectName: "messageLabel"
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    // Clear of the close glyph, which lies outside the layout.
                    Layout.rightMargin: 22
                    horizontalAlignment: Text.AlignLeft
                    text: rectangleMessage.message
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.styleName: "Bold"
                    font.weight: 700
                    font.pixelSize: 14
                }

                Label {
                    id: labelAuxMessage
                    objectName: "auxMessageLabel"
                    visible: rectangleMessage.auxMessage !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: 5
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    text: rectangleMessage.auxMessage
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    color: "#878D97"
                    linkColor: rectangleMessage.isMultiInternetContext ? "#FFFFFF" : color
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.weight: 400
                    onLinkActivated: link => rectangleMessage.activateLink(link)

                    HoverHandler {
                        objectName: "auxLinkCursor"
                        cursorShape: labelAuxMessage.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            NotificationButton {
                objectName: "messageActionButton"
                visible: rectangleMessage.buttonMessage !== ""
                text: rectangleMessage.buttonMessage
                fillColor: rectangleMessage.color
                font.pointSize: 10
                onClicked: rectangleMessage.buttonAction()
            }
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        visible: rectangleMessage.autohideTimeoutSec !== 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 4
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        // Not for a bar without a timeout, whose emptied value also equals its end.
        onValueChanged: {
            if (to > 0 && value === to)
                main.isSnackBarComponentVisible = false
        }

        background: Rectangle {
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
            radius: 6
            color: "transparent"
        }
        contentItem: Item {
            implicitHeight: progressBar.height

            Rectangle {
                objectName: "progressFill"
                width: progressBar.visualPosition * progressBar.width
                height: parent.height
                radius: 6
                color: rectangleMessage.accent
            }
        }
    }
}
