import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The toast that goes by itself: a line along its bottom edge fills while its time runs, then it
// reports itself hidden and fades out. Its content comes from the host's loader
// `toastMessageAutoHide` unless set here.
Rectangle {
    id: rectangleMessage

    property string message: toastMessageAutoHide.message
    property string auxMessage: toastMessageAutoHide.auxMessage
    property string severity: toastMessageAutoHide.severity
    property string iconSource: toastMessageAutoHide.iconSource ?? ""
    property string buttonMessage: toastMessageAutoHide.buttonMessage
    property int autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
    property string borderColor: "transparent"
    property string iconColor: "#EBECED"
    // The length of one second of the display time and the fade, in milliseconds.
    property int secondMs: 1000

    readonly property real ratio: main.resizeAspectRatio

    signal buttonAction
    signal buttonClose

    // Both timers run while the toast is shown and has a display time; anything else empties the line.
    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            timerToast.start()
            timerProgressbar.start()
            return
        }
        timerToast.stop()
        timerProgressbar.stop()
        progressBar.value = 0
    }

    function close() {
        buttonClose()
        visible = false
        timerToast.stop()
        timerProgressbar.stop()
        progressBar.value = 0
    }

    visible: !main.isTutorialRunning
    width: (parent ? parent.width - 70 : 0) * ratio
    height: 84 * ratio
    color: "#621010"
    radius: 4
    border.width: 1
    border.color: borderColor

    onAutohideTimeoutSecChanged: {
        // A new display time runs afresh from the change; the line keeps its value.
        if (timerToast.running)
            timerToast.restart()
        startStopTimer()
    }
    Component.onCompleted: startStopTimer()

    // Takes presses on the background, so that they do not reach the page under the toast.
    MouseArea {
        anchors.fill: parent
    }

    NumberAnimation {
        id: fadeOutAnimation
        target: rectangleMessage
        property: "opacity"
        to: 0
        duration: rectangleMessage.secondMs
        easing.type: Easing.InOutQuad
        onFinished: rectangleMessage.visible = false
    }
    Timer {
        id: timerToast
        objectName: "timerToast"
        interval: rectangleMessage.autohideTimeoutSec * rectangleMessage.secondMs
        onTriggered: {
            main.isToastAutoHideVisible = false
            stop()
            fadeOutAnimation.start()
        }
    }
    // Nine steps a second, 0.18 every 20 ms, so that the line fills in the display time. It keeps
    // running through the fade, starting again from one step. Ticks come at most once a frame, so a
    // shorter second takes longer steps rather than faster ticks. The sums are rounded to
    // hundredths: added up as they come, they would stop just short of the end, which the bar then
    // takes for the end itself and never reports.
    Timer {
        id: timerProgressbar
        objectName: "timerProgressbar"
        interval: 20
        repeat: true
        onTriggered: progressBar.value = progressBar.value >= progressBar.to
                     ? 1 : Math.round((progressBar.value + 0.18 * 1000 / rectangleMessage.secondMs) * 100) / 100
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * rectangleMessage.ratio

        Text {
            objectName: "messageIcon"
            visible: rectangleMessage.iconSource !== ""
            Layout.bottomMargin: 5
            text: rectangleMessage.iconSource
            textFormat: Text.PlainText
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(18 * rectangleMessage.ratio, 15)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 15 * rectangleMessage.ratio
            Layout.bottomMargin: 5 * rectangleMessage.ratio
            Layout.alignment: Qt.AlignLeft

            NotificationLabel {
                id: messageLabel
                objectName: "messageLabel"
                Layout.fillWidth: true
                text: rectangleMessage.message
                color: "#FFFFFF"
                font.family: main.textFont
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: Math.max(18 * rectangleMessage.ratio, 15)
            }
            Label {
                objectName: "auxMessageLabel"
                Layout.fillWidth: true
                text: rectangleMessage.auxMessage
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * rectangleMessage.ratio, 12)
                onLinkActivated: link => AppController.openUrl(link)
            }
        }

        NotificationButton {
            objectName: "messageActionButton"
            visible: rectangleMessage.buttonMessage !== ""
            text: rectangleMessage.buttonMessage
            fillColor: rectangleMessage.color
            font.pointSize: Math.max(10 * rectangleMessage.ratio, 9)
            onClicked: rectangleMessage.buttonAction()
        }

        Text {
            objectName: "messageCloseButton"
            Layout.rightMargin: 15
            Layout.bottomMargin: 5
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(22 * rectangleMessage.ratio, 18)

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: rectangleMessage.close()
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
        to: rectangleMessage.autohideTimeoutSec * 9
        value: 0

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
                color: rectangleMessage.severity === "success" ? "#22EBA3"
                                                               : rectangleMessage.severity === "info" ? "#E0E1E2"
                                                                                                      : "#FF243D"
            }
        }
    }
}
