import QtQuick
import QtQuick.Layouts

// A speedometer of one direction: a three-quarter dial that opens downward, the value arc in the
// direction's gradient, a needle and the speed in whole Mbit/s. The scale starts at 800 and only
// the drawer raises it, as faster speeds come in.
Canvas {
    id: gauge

    // The drawer's one-row model and the name of the role shown.
    required property ListModel model
    required property string role
    required property color gradStart
    required property color gradEnd
    required property string fillText
    // Whether the test has ended: a value of 0 is then shown as a figure, not as "-".
    property bool finished: false

    property int value: 0
    property int gaugeMax: 800
    readonly property real factor: Math.min(value / gaugeMax, 1)
    readonly property real needleAngle: 135 + factor * 270

    function readValue() {
        value = model.get(0)[role]
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 230

    Component.onCompleted: readValue()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const cx = width / 2
        const cy = height / 2
        const r = Math.min(width / 2, height / 2) - 20
        const a0 = 3 * Math.PI / 4
        const a1 = a0 + factor * 1.5 * Math.PI
        const shown = value > 0 || finished

        ctx.beginPath()
        ctx.arc(cx, cy, r, a0, a0 + 1.5 * Math.PI, false)
        ctx.lineWidth = 20
        ctx.strokeStyle = "#191D24"
        ctx.lineCap = "round"
        ctx.stroke()

        const gradient = ctx.createLinearGradient(0, 0, width, 0)
        gradient.addColorStop(0, gradStart)
        gradient.addColorStop(1, gradEnd)
        if (factor > 0) {
            ctx.beginPath()
            ctx.arc(cx, cy, r, a0, a1, false)
            ctx.lineWidth = 20
            ctx.strokeStyle = gradient
            ctx.lineCap = "round"
            ctx.stroke()
        }

        ctx.font = "bold 18px \"" + main.textFont + "\""
        ctx.fillStyle = "#EBECED"
        ctx.textAlign = "center"
        ctx.fillText(shown ? qsTr("%1 Mbps").arg(value) : qsTr("- Mbps"), cx, cy + 62)
        ctx.font = "14px \"" + main.textFont + "\""
        ctx.fillStyle = "#C6C8CB"
        ctx.fillText(fillText, cx, cy + 82)
    }

    Connections {
        target: gauge.model
        function onDataChanged() {
            gauge.readValue()
            gauge.requestPaint()
        }
    }

    Rectangle {
        width: 18
        height: 18
        radius: width / 2
        color: "#191D24"
        border.color: "#2A2F3A"
        anchors.centerIn: parent

        Item {
            id: needlePivot
            width: 1
            height: 1
            anchors.centerIn: parent

            Image {
                id: needle
                objectName: "needle"
                source: "qrc:/qt/qml/quorvel/content/assets/images/gauge_needle.png"
                smooth: true
                anchors.left: needlePivot.right
                anchors.verticalCenter: needlePivot.verticalCenter
                transform: Rotation {
                    id: needleRotation
                    objectName: "needleRotation"
                    origin.x: 0
                    origin.y: needle.height / 2
                    angle: gauge.needleAngle

                    Behavior on angle {
                        NumberAnimation {
                            duration: 600
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
            Rectangle {
                width: 4
                height: 4
                radius: width / 2
                color: "#878D97"
                anchors.centerIn: parent
            }
        }
    }
}
