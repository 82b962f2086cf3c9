import QtQuick

// The route diagram shape's dots at the ends of its lines: a ring with a filled core.
Rectangle {
    property real inset: 3

    width: 15
    height: 15
    radius: 50
    color: "#111317"
    border.width: 1
    border.color: "#313741"

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.inset
        radius: 4
        color: parent.border.color
    }
}
