import QtQuick
import QtQuick.Controls.Basic
import quorvel

// Stands where the game request form will be: a popup that opens and closes as the library page
// expects, with a line saying the form is coming.
Popup {
    id: popup
    objectName: "requestGamePopup"

    anchors.centerIn: parent
    width: 480
    height: 160
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 10
        color: "#111317"
    }

    Text {
        anchors.centerIn: parent
        text: qsTr("Game requests are not available yet.")
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 16
    }
}
