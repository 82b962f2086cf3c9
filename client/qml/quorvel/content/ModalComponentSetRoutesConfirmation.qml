import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// Stand-in for the unsaved-route-settings question: the texts, buttons and signals its users rely
// on. It opens itself; the buttons only report, and the user of the dialog closes it.
Dialog {
    id: dialog

    property string headerText: qsTr("Unsaved Changes")
    property string bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    property string buttonLeftText: qsTr("Cancel")
    property string buttonRightText: qsTr("Yes, I want to leave")

    signal leftButtonClicked
    signal rightButtonClicked
    signal leftButtonSetRouteClicked
    signal rightButtonSetRoutesClicked

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 500 * main.resizeAspectRatio
    padding: 32 * main.resizeAspectRatio

    background: Rectangle {
        color: "#111317"
        radius: 12
        border.color: "#212630"
    }

    contentItem: ColumnLayout {
        spacing: 20 * main.resizeAspectRatio

        Text {
            objectName: "confirmationHeader"
            text: dialog.headerText
            font.family: main.displayFont
            font.pixelSize: 24 * main.resizeAspectRatio
            color: "#E8EAF0"
        }
        Text {
            Layout.fillWidth: true
            text: dialog.bodyText
            wrapMode: Text.WordWrap
            font.family: main.textFont
            font.pixelSize: 16 * main.resizeAspectRatio
            color: "#8A93A6"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12 * main.resizeAspectRatio

            Button {
                objectName: "confirmationLeftButton"
                text: dialog.buttonLeftText
                horizontalPadding: 20 * main.resizeAspectRatio
                verticalPadding: 10 * main.resizeAspectRatio
                background: Rectangle {
                    radius: 8
                    color: "#1C2029"
                    border.color: "#2E3542"
                }
                contentItem: Text {
                    text: parent.text
                    font.family: main.textFont
                    font.pixelSize: 15 * main.resizeAspectRatio
                    color: "#C9CFDB"
                    horizontalAlignment: Text.AlignHCenter
                }
                onClicked: {
                    dialog.leftButtonClicked()
                    dialog.leftButtonSetRouteClicked()
                }
            }
            Button {
                objectName: "confirmationRightButton"
                text: dialog.buttonRightText
                horizontalPadding: 20 * main.resizeAspectRatio
                verticalPadding: 10 * main.resizeAspectRatio
                background: Rectangle {
                    radius: 8
                    color: "#3D7BFF"
                }
                contentItem: Text {
                    text: parent.text
                    font.family: main.textFont
                    font.pixelSize: 15 * main.resizeAspectRatio
                    color: "#FFFFFF"
                    horizontalAlignment: Text.AlignHCenter
                }
                onClicked: {
                    dialog.rightButtonClicked()
                    dialog.rightButtonSetRoutesClicked()
                }
            }
        }
    }

    onAboutToShow: {
        main.overlay = true
        if (!main.blur)
            main.isToastAutoHideVisible = false
    }
    onClosed: main.overlay = false
    Component.onCompleted: open()
}
