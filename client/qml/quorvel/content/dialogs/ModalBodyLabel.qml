import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One of the generic dialog's texts: wrapped, left-aligned, its links red under the pointer.
Label {
    id: label

    visible: text !== ""
    // The program's text face: the application names no default of its own.
    font.family: main.textFont
    // At word ends, and inside a word longer than the line (an address, a path).
    wrapMode: Text.Wrap
    linkColor: hoveredLink !== "" ? "#EC4046" : "#EBECED"
    Layout.leftMargin: 12
    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

    // Only the cursor: clicks reach the label and its links.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
