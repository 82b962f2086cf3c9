import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The small square check box. Its own mouse area takes every click: by default a click flips
// the box and reports the new state; with autoToggle off it only reports the state asked for,
// and the owner applies it once its model or controller has taken it.
CheckBox {
    id: checkbox

    property bool autoToggle: true
    // Shows a minus instead of the check: a section whose rows are only partly chosen.
    property bool sectionType: false
    property string textColor: ""
    property real rectHeight: 16
    property real rectWidth: 16
    property alias indicatorText: indicatorText

    // No view listens to it; it carries the new state, with no action name or key.
    signal change(string action, bool value, string key)
    signal clickedImpl(bool value)

    implicitWidth: rectWidth
    implicitHeight: rectHeight
    // The label lines up with the box rather than with the style's padding.
    padding: 0

    // The click rule: the state asked for is the opposite of the shown one.
    function clickRule() {
        const requested = !checked
        if (autoToggle)
            checked = requested
        clickedImpl(requested)
    }

    onCheckedChanged: change("", checked, "")
    // The space bar asks like a click, so the box never flips behind its owner's back.
    Keys.onSpacePressed: event => clickRule()

    MouseArea {
        width: checkbox.width
        height: checkbox.height
        cursorShape: Qt.PointingHandCursor
        onClicked: checkbox.clickRule()
    }

    // Starts beside the box rather than under it; the control stays as wide as the box.
    contentItem: Label {
        leftPadding: checkbox.indicator ? checkbox.indicator.width + checkbox.spacing : 0
        rightPadding: 12
        verticalAlignment: Text.AlignVCenter
        text: checkbox.text
        font: checkbox.font
        color: checkbox.textColor
    }

    indicator: Rectangle {
        id: bgCheck
        objectName: "bgCheck"
        implicitWidth: checkbox.rectWidth
        implicitHeight: checkbox.rectHeight
        radius: 3
        color: checkbox.checked ? "#4EEFB5" : "transparent"
        border.width: 1
        border.color: checkbox.checked ? "#000000" : "#555c68"

        Text {
            id: indicatorText
            anchors.centerIn: parent
            visible: checkbox.checked
            text: Icons.glyph(checkbox.sectionType ? "minus" : "check")
            font.family: Icons.family
            font.pixelSize: 15 * main.resizeAspectRatio
            color: "#000000"
        }
    }
}
