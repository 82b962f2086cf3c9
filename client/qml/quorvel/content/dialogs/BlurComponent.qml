import QtQuick
import QtQuick.Controls

// The status shown over the blurred window while a long job runs: a spinner, or a check mark once
// the job is done, with its status and progress texts.
Dialog {
    id: dialog

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    anchors.centerIn: Overlay.overlay
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 32 * main.resizeAspectRatio
    header: null
    footer: null
    background: Item {}

    contentItem: Column {
        spacing: 16 * main.resizeAspectRatio

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56 * main.resizeAspectRatio
            height: width

            BusyIndicator {
                anchors.fill: parent
                visible: !dialog.isCompleted
                running: visible
            }
            Text {
                objectName: "completedMark"
                anchors.centerIn: parent
                visible: dialog.isCompleted
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 40 * main.resizeAspectRatio
                color: "#3DDC84"
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.statusText
            font.family: main.displayFont
            font.pixelSize: 22 * main.resizeAspectRatio
            color: "white"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.statusProgress
            font.family: main.textFont
            font.pixelSize: 15 * main.resizeAspectRatio
            color: "#8A93A6"
        }
    }
}
