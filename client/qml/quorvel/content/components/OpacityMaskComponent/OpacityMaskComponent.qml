import QtQuick
import Qt5Compat.GraphicalEffects

// A layer effect that lets only the mask's opaque pixels of the layer through, so a picture can
// follow the frameless window's rounded corners.
Item {
    id: root

    // The layer's texture: the layer assigns it.
    property var source
    // The item whose alpha masks the source, pixel for pixel.
    property Item maskSource
    property bool cached: false

    OpacityMask {
        anchors.fill: parent
        source: root.source
        maskSource: root.maskSource
        cached: root.cached
    }
}
