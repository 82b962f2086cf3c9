import QtQuick
import quorvel

// Stands in for the RAM cleaner tab until it is built: a card that says so.
Item {
    id: ramCleanerTab
    objectName: "ramCleanerTab"

    implicitHeight: placeholderCard.height

    Rectangle {
        id: placeholderCard
        width: parent.width
        height: 120
        radius: 8
        color: "#111317"

        Text {
            anchors.centerIn: parent
            text: qsTr("The RAM cleaner is not available in this version.")
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 14
        }
    }
}
