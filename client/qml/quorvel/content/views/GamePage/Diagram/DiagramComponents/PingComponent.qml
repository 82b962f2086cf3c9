import QtQuick
import quorvel

// The ping badge of one hop of a route: the ping text and its unit, which an automatic final
// server leaves off since its entries read "Auto".
Rectangle {
    property string ping: ""
    property string pingText: GamePageController.automaticFs ? "" : qsTr(" ms")

    readonly property real ratio: main.resizeAspectRatioDiagram

    implicitWidth: 60 * ratio
    implicitHeight: 28
    color: "#111317"
    radius: 6
    border.width: 2
    border.color: "#313741"

    // No width of its own: a text wider than the badge stays on one line and spills past it.
    Text {
        objectName: "pingLabel"
        anchors.centerIn: parent
        text: parent.ping + parent.pingText
        textFormat: Text.PlainText
        color: "#C6C8CB"
        font.family: main.textFont
        font.pixelSize: Math.max(12 * parent.ratio, 10)
        wrapMode: Text.WordWrap
    }
}
