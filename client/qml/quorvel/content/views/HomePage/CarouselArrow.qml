import QtQuick
import quorvel

// One of the two arrows under a home-page row of cards: bright while it can page, dim and deaf to
// clicks while the row is at that end.
IconGlyph {
    id: arrow

    signal clicked

    pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
    color: enabled ? "#EBECED" : "#242933"

    MouseArea {
        anchors.fill: parent
        enabled: arrow.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: arrow.clicked()
    }
}
