import QtQuick
import Qt5Compat.GraphicalEffects as Effects

// Recolours an item: its pixels take the given hue and saturation, keep their own brightness
// shifted by the lightness, and keep their alpha.
Item {
    id: root

    // The item to recolour.
    property var source
    // 0 to 1 around the colour wheel, from red.
    property real hue: 0
    // 0 (grey) to 1 (full colour).
    property real saturation: 1
    // -1 (black) to 1 (white); 0 keeps the source's brightness.
    property real lightness: 0
    property bool cached: false

    Effects.Colorize {
        anchors.fill: parent
        source: root.source
        hue: root.hue
        saturation: root.saturation
        lightness: root.lightness
        cached: root.cached
    }
}
