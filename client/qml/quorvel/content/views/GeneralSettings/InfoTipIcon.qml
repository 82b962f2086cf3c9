import QtQuick
import quorvel

// The help mark after a settings label: a question-mark glyph that lights up under the pointer and
// shows the help text in a tool tip exactly while the pointer is over it.
Text {
    id: root

    property string helpText: ""
    readonly property alias hovered: hover.hovered
    readonly property alias toolTip: toolTip

    text: Icons.glyph("question")
    font.family: main.fontAwesome
    font.pixelSize: 14
    color: "#313741"

    QuorvelToolTip {
        id: toolTip
        objectName: root.objectName + "ToolTip"
        title: root.helpText
        visible: hover.hovered
    }

    HoverHandler {
        id: hover
        objectName: root.objectName + "Hover"
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: root.color = hovered ? "#EBECED" : "#313741"
    }
}
