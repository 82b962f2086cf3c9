import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// "What is it?": the explanation of one scanner test, with what it shows taken from the loader
// that hosts it. The text grows the dialog rather than scrolling; a press outside closes it.
Dialog {
    id: dialog
    objectName: "detailsPopup"

    readonly property real ratio: main.resizeAspectRatio

    anchors.centerIn: parent
    width: 436 * ratio
    margins: 0
    padding: 0
    bottomPadding: 15
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    focus: true
    onClosed: main.overlay = false

    background: Rectangle {
        color: "#161A22"
        radius: 6
    }

    contentItem: Column {
        id: column
        spacing: 0

        RowLayout {
            objectName: "headerRow"
            width: column.width
            height: 56 * dialog.ratio

            Text {
                text: qsTr("What is it?")
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.Bold
                font.pixelSize: Math.max(18 * dialog.ratio, 14)
                Layout.leftMargin: 18 * dialog.ratio
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            IconGlyph {
                objectName: "closeGlyph"
                name: "close"
                pixelSize: 20 * dialog.ratio
                color: "#EBECED"
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 18 * dialog.ratio

                MouseArea {
                    objectName: "closeArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }
        Rectangle {
            width: column.width
            height: 1
            color: "#242933"
        }
        RowLayout {
            objectName: "contentRow"
            x: 24 * dialog.ratio
            width: column.width - x
            height: 63 * dialog.ratio
            spacing: 15 * dialog.ratio

            IconGlyph {
                objectName: "testIcon"
                name: detailsPopupLoader.icon
                pixelSize: 26 * dialog.ratio
                color: "#878D97"
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                objectName: "testTitle"
                text: detailsPopupLoader.popupTitle
                color: "#C6C8CB"
                font.family: main.textFont
                font.weight: Font.Bold
                font.pixelSize: Math.max(16 * dialog.ratio, 13)
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        TextArea {
            id: detailsText
            objectName: "detailsText"
            x: 18 * dialog.ratio
            width: column.width - 2 * x
            text: detailsPopupLoader.popupText
            color: "#878D97"
            wrapMode: TextEdit.Wrap
            font.family: main.textFont
            background: null
        }
    }
}
