import QtQuick
import quorvel

// One value of an interface, as the system reported it: shown as plain text (names and providers
// come from outside the program), a muted fallback in place of a missing value, and, when the
// line may be cut, a pointing hand and a tool tip with the whole text while it is cut.
Text {
    id: valueText

    property var value
    // Shown in the muted style while the value is missing; empty leaves the line empty.
    property string fallback: ""
    property bool elides: true
    property alias hoverAreaName: hoverArea.objectName
    readonly property alias hoverArea: hoverArea

    readonly property bool showsFallback: !value && fallback !== ""

    text: value ? String(value) : fallback
    textFormat: Text.PlainText
    // From the reading's start, as the labels before it: left alone, a Latin value in a wider box
    // would keep to the left right to left, far from its label.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.NoWrap
    elide: elides ? Text.ElideRight : Text.ElideNone
    color: showsFallback ? "#555C68" : "#EBECED"
    font.family: main.textFont
    font.pixelSize: 14
    font.weight: showsFallback ? Font.Light : Font.Normal
    font.italic: showsFallback

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        enabled: valueText.elides
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: valueText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    QuorvelToolTip {
        objectName: valueText.objectName + "ToolTip"
        title: valueText.text
        textFormat: Text.PlainText
        visible: hoverArea.containsMouse && valueText.truncated
    }
}
