import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../GamePage/RouteApply.js" as RouteApply

// Stands between the user and applying a game's routes while redirection is off: it shows the
// navigation bar's switch being turned on and offers to do that and apply in one step. Its host
// creates a fresh one for every opening and dims the window while it is open.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false

    // Redirection first: when it cannot start, the application has already said why, and applying
    // routes that carry nothing would only pretend to work.
    function enableAndApply() {
        main.overlay = false
        if (!AppController.startProxy()) {
            dialog.close()
            return
        }
        RouteApply.applyAndOpenConnections(false)
        dialog.close()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    implicitWidth: 500
    implicitHeight: 387
    padding: 0
    modal: false
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape
    enter: null
    exit: null

    onActiveFocusChanged: {
        if (activeFocus)
            (isLeftButtonFocused ? leftButton : rightButton).forceActiveFocus()
    }

    background: Rectangle {
        color: "#111317"
        radius: 4
    }

    header: Rectangle {
        id: headerRectangle
        objectName: "headerRectangle"
        width: dialog.width
        height: 56
        color: "#111317"
        radius: 4

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            padding: 10
            text: qsTr("Apply Routes")
            font.family: main.textFont
            font.bold: true
            font.pixelSize: 18
            color: "#EBECED"
        }

        Rectangle {
            width: parent.width
            height: 1
            y: parent.height - height / 2
            color: "#242933"
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 25
            anchors.bottomMargin: 25
            spacing: 0

            AnimatedImage {
                id: animation
                objectName: "animation"
                source: "../../assets/images/modalProxyDisabled/proxyoff.gif"
                fillMode: Image.Stretch
                playing: Showing.seen(animation.visible, animation.Window.visibility)
                Layout.preferredWidth: dialog.width - 48
                Layout.preferredHeight: 139
            }

            Text {
                id: dialogBodyText
                objectName: "dialogBodyText"
                text: qsTr("The Quorvel proxy is currently disabled")
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 16
                color: "#EBECED"
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                Layout.topMargin: 20
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Text {
                id: dialogInfoText
                objectName: "dialogInfoText"
                text: qsTr("To optimize this connection, the Quorvel proxy must be enabled.")
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 14
                color: "#555C68"
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                Layout.topMargin: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "footerRectangle"
        width: dialog.width
        height: 76
        color: "#111317"
        radius: 4

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: "#242933"
        }

        RowLayout {
            id: rowLayoutFooter
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: leftButton
                objectName: "leftButton"
                focus: dialog.isLeftButtonFocused
                Layout.preferredWidth: cancelButtonText.width + 28
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter

                contentItem: Item {}
                background: Rectangle {
                    radius: 4
                    color: leftButton.hovered ? "#242933" : "transparent"

                    Text {
                        id: cancelButtonText
                        objectName: "cancelButtonText"
                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 16
                        color: leftButton.hovered ? "#EBECED" : "#878D97"
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: dialog.close()
            }

            Button {
                id: rightButton
                objectName: "rightButton"
                focus: !dialog.isLeftButtonFocused
                leftPadding: 14
                rightPadding: 14
                Layout.preferredWidth: applyRoutes.width + applyRoutesText.width + 28 + 8
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter

                contentItem: RowLayout {
                    spacing: 8

                    Text {
                        id: applyRoutes
                        objectName: "applyRoutes"
                        text: Icons.glyph("play")
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: applyRoutesText
                        objectName: "applyRoutesText"
                        text: qsTr("Enable and Apply Routes")
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                }
                background: Rectangle {
                    objectName: "rightButtonBackground"
                    radius: 4
                    color: rightButton.hovered ? "#EC4046" : "#F52929"
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? "#212630" : "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: dialog.enableAndApply()
            }
        }
    }
}
