import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// The blocking status over the whole window while a long job runs: the turning ring, or a green
// check once the job is done, above its status and progress lines. It has no buttons: its owner
// opens and removes it.
Dialog {
    id: dialog

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    // The window's popup layer, wherever it is declared, so it covers the whole window.
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    // Nothing but its owner removes it: Escape would leave the window blurred behind nothing.
    closePolicy: Popup.NoAutoClose
    header: null
    footer: null

    background: Rectangle {
        color: "transparent"
    }

    contentItem: Item {
        ColumnLayout {
            anchors.centerIn: parent

            Rectangle {
                id: recCompleted
                objectName: "recCompleted"
                visible: dialog.isCompleted
                width: 80
                height: width
                radius: width
                color: "#22EBA3"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: width
                Layout.preferredHeight: height

                Text {
                    objectName: "completedMark"
                    anchors.centerIn: parent
                    text: Icons.glyph("check")
                    font.family: Icons.family
                    // Scaled rather than sized, which would round 16.5 to whole pixels.
                    font.pixelSize: 22
                    scale: main.resizeAspectRatio
                    color: "#000000"
                }
            }

            LoadComponent {
                id: loadIndicator
                objectName: "loadIndicator"
                visible: !dialog.isCompleted
                imageWidth: 60
                imageHeight: 60
                // The ring's room in the column, which the loader itself does not claim: without
                // it the ring would reach over the status line.
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                objectName: "statusText"
                text: dialog.statusText
                // The lines carry names from outside too (an update's version).
                textFormat: Text.PlainText
                font.family: main.textFont
                font.pixelSize: 18
                font.bold: true
                color: "#ffffff"
                wrapMode: Text.WordWrap
                Layout.topMargin: 20
            }

            Label {
                objectName: "statusProgress"
                text: dialog.statusProgress
                textFormat: Text.PlainText
                font.family: main.textFont
                font.pixelSize: 16
                color: "#555C68"
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
