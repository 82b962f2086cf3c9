import QtQuick
import quorvel

// A pill that names an item's state in one word, in the state's colour on a tenth of that colour,
// and grows with the translated word.
Rectangle {
    id: statusTag

    // "optimized", "available", or anything else for unavailable. Keys are matched exactly, so
    // "Optimized" or " available" are not states this tag knows.
    required property string status

    readonly property color textColor: status === "optimized" ? "#22EBA3" : status === "available" ? "#4083FF" : "#878D97"

    implicitWidth: textItem.contentWidth + 24
    implicitHeight: 22
    radius: 4
    color: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.1)

    Text {
        id: textItem
        objectName: "textItem"
        anchors.centerIn: parent
        text: statusTag.status === "optimized" ? qsTr("Optimized") : statusTag.status === "available" ? qsTr("Available") : qsTr("Unavailable")
        color: statusTag.textColor
        font.family: main.textFont
        font.pixelSize: 12
    }
}
