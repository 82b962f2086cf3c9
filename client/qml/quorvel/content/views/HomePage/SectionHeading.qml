import QtQuick
import quorvel

// The heading of a home-page block.
Text {
    color: "#E0E1E2"
    font.family: main.textFont
    font.pixelSize: 24
    font.weight: Font.DemiBold
}
