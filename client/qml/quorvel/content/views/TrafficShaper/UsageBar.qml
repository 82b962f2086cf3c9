import QtQuick

// An app's current rate of one direction as a share of the line's bandwidth: empty while no
// bandwidth is known, full and no more when the rate is above it.
Rectangle {
    id: bgTotal
    objectName: "bgTotal"

    property var rate: 0
    property var bandwidth: 0
    property color fillFrom: "#261D38"
    property color fillTo: "#5B2085"

    implicitWidth: 120
    implicitHeight: 16
    color: "#2A2F3A"
    radius: 4
    clip: true

    Rectangle {
        id: usedBandwidth
        objectName: "usedBandwidth"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        radius: 4
        width: bgTotal.bandwidth > 0 ? bgTotal.width * Math.min(bgTotal.rate / bgTotal.bandwidth, 1) : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: bgTotal.fillFrom
            }
            GradientStop {
                position: 1
                color: bgTotal.fillTo
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
    }
}
