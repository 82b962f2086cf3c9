import QtQuick
import QtQuick.Layouts
import quorvel

// One fact of the last-result card: an icon, a grey caption and the value under it.
RowLayout {
    id: root

    // An icon name of `Icons`.
    required property string icon
    required property string title
    required property string value

    readonly property real ratio: main.resizeAspectRatio

    spacing: 10 * ratio

    IconGlyph {
        objectName: "infoIcon"
        name: root.icon
        pixelSize: Math.max(20 * root.ratio, 18)
        color: "#555C68"
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: 5 * root.ratio
    }
    Column {
        spacing: 8 * root.ratio
        Layout.rightMargin: 24 * root.ratio

        Text {
            objectName: "infoTitle"
            text: root.title
            color: "#878d97"
            font.family: main.textFont
            font.weight: Font.Normal
            font.pixelSize: Math.max(14 * root.ratio, 12)
        }
        Text {
            objectName: "infoValue"
            text: root.value
            color: "#ebeced"
            font.family: main.textFont
            font.weight: Font.Medium
            font.pixelSize: Math.max(14 * root.ratio, 12)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
