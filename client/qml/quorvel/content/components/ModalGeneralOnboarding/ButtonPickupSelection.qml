import QtQuick
import QtQuick.Templates as T

// One answer of the first-run survey: a tile that each click checks or unchecks. Hover tints it,
// and hover or a check turns its border and label red; pressing has no look of its own.
T.Button {
    id: control

    // The label, one translated string set by the host.
    property string buttonText: ""

    readonly property color accent: "#EC4046"

    // The host sizes the tile: it fills its cell of the survey's grid.
    implicitWidth: 0
    implicitHeight: 0
    checkable: true
    checked: false
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        objectName: "tileBackground"
        anchors.fill: parent
        radius: 8 * main.resizeAspectRatio
        border.width: 1
        border.color: control.hovered || control.checked ? control.accent : "#242933"
        // The tint follows the pointer alone: a check shows in the border and label.
        color: control.hovered ? Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1) : "#111317"
    }

    contentItem: Text {
        objectName: "tileLabel"
        anchors.fill: parent
        leftPadding: 15
        rightPadding: 15
        text: control.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: control.hovered || control.checked ? control.accent : "#EBECED"
        font.family: main.textFont
        font.pixelSize: 16 * main.resizeAspectRatio
        font.bold: true
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
