import QtQuick
import quorvel

// A side ping label of the route diagram shape: the ping of the first or the last leg, centred
// on the route line, with a dot towards the relay boxes on a two-relay row.
Rectangle {
    id: sideLabel

    property string ping: ""
    property real rowHeight: 0
    // The dot sits between the label and the relay boxes: after the left label, before the
    // right one.
    property bool dotAfter: true
    property real dotMargin: 0
    property bool showDot: false
    property real ratio: main.resizeAspectRatio

    height: rowHeight / 15
    width: (50 + 2.5 * ping.length) * sideLabel.ratio
    radius: 6
    color: "#111317"
    border.width: 2
    border.color: "#313741"

    Text {
        objectName: "sidePingText"
        anchors.centerIn: parent
        text: sideLabel.ping
        textFormat: Text.PlainText
        color: "#C6C8CB"
        font.family: main.textFont
        font.pixelSize: Math.max(13 * sideLabel.ratio, 12)
        wrapMode: Text.WordWrap
    }

    DiagramShapeDot {
        objectName: "sidePingDot"
        visible: sideLabel.showDot
        anchors.verticalCenter: sideLabel.verticalCenter
        anchors.left: sideLabel.dotAfter ? sideLabel.right : undefined
        anchors.leftMargin: sideLabel.dotMargin
        anchors.right: sideLabel.dotAfter ? undefined : sideLabel.left
        anchors.rightMargin: sideLabel.dotMargin
    }
}
