import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The outlined action button of the toasts and the snack bar, filled with its card's colour and
// without pressed or hover colouring.
Button {
    id: button

    property color fillColor: "transparent"

    padding: 10
    font.family: main.textFont
    font.bold: true
    palette.buttonText: "#FFFFFF"

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.palette.buttonText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: button.fillColor
        radius: 4
        border.width: 1
        border.color: "#FFFFFF"
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
