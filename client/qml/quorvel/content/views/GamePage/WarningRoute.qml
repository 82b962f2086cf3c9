import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The amber advice under a pair of route counts that leaves a game a single route. Passive: its
// user sets only its visibility and width, and its height follows the wrapped sentence alone.
Rectangle {
    id: banner

    readonly property real ratio: main.resizeAspectRatio

    implicitHeight: labelWarningText.paintedHeight + 10
    color: "#312408"
    radius: 8
    border.width: 1
    border.color: "#946B18"

    Text {
        id: iconWarning
        objectName: "iconWarning"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("info")
        color: "#F7B228"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(18 * banner.ratio, 14)
    }

    Label {
        id: labelWarningText
        objectName: "labelWarningText"
        anchors.left: iconWarning.right
        anchors.leftMargin: 5 * banner.ratio
        anchors.right: parent.right
        anchors.rightMargin: 8 * banner.ratio
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
        textFormat: Text.AutoText
        wrapMode: Text.WordWrap
        color: "#FFFFFF"
        font.family: main.textFont
        font.weight: 400
        font.bold: false
        font.pixelSize: Math.max(12 * banner.ratio, 11)
    }
}
