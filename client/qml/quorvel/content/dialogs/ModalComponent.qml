import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The window's dialog: a title, up to three texts and up to two buttons. The buttons only report
// the click; whoever opened the dialog decides when it closes.
Dialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string middleText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property string buttonRightIcon: ""
    property bool isLeftButtonFocused: false
    property bool isRightButtonFocused: false
    property bool isCloseButtonVisible: false
    property int dialogWidth: 0
    property bool shouldCloseOnEscape: true

    signal leftButtonClicked
    signal rightButtonClicked
    signal closeButtonClicked

    anchors.centerIn: Overlay.overlay
    modal: true
    dim: false
    padding: 32 * main.resizeAspectRatio
    closePolicy: shouldCloseOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    width: dialogWidth !== 0 ? dialogWidth
                             : Math.max(500, (buttonLeft.visible ? buttonLeft.implicitWidth : 0)
                                           + (buttonRight.visible ? buttonRight.implicitWidth : 0) + 50)

    background: Rectangle {
        color: "#111317"
        radius: 16
        border.width: 1
        border.color: "#212630"
    }
    header: null
    footer: null

    contentItem: ColumnLayout {
        spacing: 16 * main.resizeAspectRatio

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: dialog.headerText
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.family: main.displayFont
                font.pixelSize: 22 * main.resizeAspectRatio
                color: "white"
            }
            Text {
                objectName: "closeMark"
                visible: dialog.isCloseButtonVisible
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 18 * main.resizeAspectRatio
                color: "#8A93A6"

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        dialog.closeButtonClicked()
                        dialog.close()
                    }
                }
            }
        }
        Repeater {
            model: [dialog.bodyText, dialog.middleText, dialog.subBodyText]

            Text {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                visible: modelData !== ""
                text: modelData
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.family: main.textFont
                font.pixelSize: (index === 0 ? 16 : 14) * main.resizeAspectRatio
                color: index === 0 ? "#E8EAF0" : "#8A93A6"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8 * main.resizeAspectRatio
            spacing: 12 * main.resizeAspectRatio

            Item {
                Layout.fillWidth: true
            }
            DialogButton {
                id: buttonLeft
                objectName: "buttonLeft"
                visible: dialog.buttonLeftText !== ""
                text: dialog.buttonLeftText
                highlighted: dialog.isLeftButtonFocused
                focus: dialog.isLeftButtonFocused
                onClicked: dialog.leftButtonClicked()
            }
            DialogButton {
                id: buttonRight
                objectName: "buttonRight"
                visible: dialog.buttonRightText !== ""
                text: dialog.buttonRightText
                icon: dialog.buttonRightIcon
                highlighted: dialog.isRightButtonFocused
                focus: dialog.isRightButtonFocused
                onClicked: dialog.rightButtonClicked()
            }
        }
    }
}
