import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The persistent toast across the top of the page area. It never hides itself: its host decides
// what a click on its button or its close mark does. Its content comes from the host's loader
// `toastMessage` unless set here.
Rectangle {
    id: rectangleMessage

    property string message: toastMessage.message
    property string auxMessage: toastMessage.auxMessage
    property string buttonMessage: toastMessage.buttonMessage
    property string iconSource: toastMessage.iconSource ?? ""
    // The variant the user cannot dismiss, whose button leads to the Help page.
    property bool isNoInternetToast: false
    property string borderColor: "transparent"
    property string iconColor: "#EBECED"

    signal buttonAction
    signal buttonClose

    implicitHeight: main.resizeAspectRatio < 1 ? 92 : 108
    color: "#621010"
    radius: 4
    border.width: 1
    border.color: borderColor

    RowLayout {
        id: rowLayout
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            // Keeps the glyph 22 from the edge whatever its width, and the message 38 without one.
            Layout.leftMargin: (icon.visible ? icon.width : 0) + 22
            spacing: 4

            NotificationLabel {
                id: messageLabel
                objectName: "messageLabel"
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: rectangleMessage.message
                color: "#FFFFFF"
                font.family: main.textFont
                font.styleName: "Bold"
                font.weight: 600
                font.pixelSize: 16

                Text {
                    id: icon
                    objectName: "messageIcon"
                    anchors.right: parent.left
                    anchors.rightMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    visible: rectangleMessage.iconSource !== ""
                    text: rectangleMessage.iconSource
                    textFormat: Text.PlainText
                    color: rectangleMessage.iconColor
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                }
            }

            Label {
                id: auxMessageLabel
                objectName: "auxMessageLabel"
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                text: rectangleMessage.auxMessage
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                onLinkActivated: link => AppController.openUrl(link)
            }
        }

        NotificationButton {
            id: buttonAction
            objectName: "messageActionButton"
            visible: rectangleMessage.buttonMessage !== ""
                     && !(rectangleMessage.isNoInternetToast && pagesLoader.currentPage === "Help")
            Layout.preferredHeight: 44
            Layout.rightMargin: 10
            text: rectangleMessage.buttonMessage
            fillColor: rectangleMessage.color
            font.pointSize: 10
            onClicked: rectangleMessage.buttonAction()
        }

        Rectangle {
            objectName: "messageDivider"
            visible: buttonAction.visible && !rectangleMessage.isNoInternetToast
            Layout.preferredWidth: 1
            Layout.preferredHeight: buttonAction.height * 0.7
            Layout.alignment: Qt.AlignVCenter
            color: "#313741"
        }

        Text {
            objectName: "messageCloseButton"
            visible: !rectangleMessage.isNoInternetToast
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 22

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: rectangleMessage.buttonClose()
            }
        }
    }
}
