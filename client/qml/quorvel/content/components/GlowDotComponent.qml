import QtQuick

// A status dot with a soft halo: discs of one colour, each 4 px narrower than the one before and
// drawn over it, whose opacities the list gives from the outermost in.
Item {
    id: glowDot

    property var dotColor: "#EB8322"
    property var modelOpacity: [0.12, 0.2, 0.3, 1]

    width: 22
    height: 22

    Repeater {
        model: glowDot.modelOpacity

        Rectangle {
            required property var modelData
            required property int index

            anchors.centerIn: parent
            // Only the width counts, so a dot in a taller box stays round.
            width: Math.max(0, glowDot.width - 4 * index)
            height: width
            radius: width / 2
            color: glowDot.dotColor
            opacity: modelData
        }
    }
}
