import QtQuick
import Qt5Compat.GraphicalEffects
import quorvel

// One icon by name, in any colour and size: a glyph of the icon font, or our own picture tinted
// to the colour, so a view never needs to know which of the two draws a name.
Item {
    id: root

    property string name
    property real pixelSize: 16
    property color color: "#EBECED"

    readonly property bool isPicture: Icons.pictures[name] !== undefined
    // No name draws nothing, without the warning of an unknown one.
    readonly property string glyph: isPicture || name === "" ? "" : Icons.glyph(name)

    implicitWidth: isPicture ? pixelSize : glyphText.implicitWidth
    implicitHeight: isPicture ? pixelSize : glyphText.implicitHeight

    Text {
        id: glyphText
        anchors.centerIn: parent
        visible: !root.isPicture
        text: root.glyph
        color: root.color
        font.family: Icons.family
        font.pixelSize: root.pixelSize
    }

    Image {
        id: picture
        anchors.centerIn: parent
        width: root.pixelSize
        height: root.pixelSize
        visible: false
        source: root.isPicture ? Icons.source(root.name) : ""
        sourceSize: Qt.size(Math.ceil(root.pixelSize), Math.ceil(root.pixelSize))
        smooth: true
    }

    // The pictures are white shapes: the overlay keeps their coverage and takes the colour.
    ColorOverlay {
        anchors.fill: picture
        visible: root.isPicture
        source: picture
        color: root.color
        cached: false
    }
}
