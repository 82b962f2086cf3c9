import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A small framed notice: an icon beside a wrapped message. Colours, corners and sizes are
// properties, so the yellow default can become any other notice style.
Rectangle {
    id: warningComponent

    readonly property real ratio: main.resizeAspectRatio

    // An icon name of Icons; empty draws no icon but keeps its cell.
    property string iconSource: ""
    property string backgroundColor: "#FFCC00"
    property string borderColor: "transparent"
    // Shown as given: callers pass text they have translated.
    required property string messageText
    // Of the icon and the message.
    property string textColor: "#878D97"
    property int iconHeight: 20 * ratio
    property int iconWidth: 20 * ratio
    property int borderRadius: 4
    property int fontSize: 14

    implicitWidth: 300 * ratio
    implicitHeight: 70 * ratio
    color: backgroundColor
    radius: borderRadius
    border.color: borderColor

    RowLayout {
        anchors.fill: parent
        spacing: 10 * warningComponent.ratio

        IconGlyph {
            objectName: "warningIcon"
            Layout.preferredWidth: warningComponent.iconWidth
            Layout.preferredHeight: warningComponent.iconHeight
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 15 * warningComponent.ratio
            name: warningComponent.iconSource
            color: warningComponent.textColor
            pixelSize: Math.max(14 * warningComponent.ratio, 10)
        }

        Label {
            objectName: "warningMessage"
            Layout.fillWidth: true
            Layout.rightMargin: 5 * warningComponent.ratio
            text: warningComponent.messageText
            color: warningComponent.textColor
            font.family: main.textFont
            font.pixelSize: warningComponent.fontSize
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
