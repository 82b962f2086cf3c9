import QtQuick
import QtQuick.Layouts
import quorvel

// The load of one processing unit: clock frequency, a ring gauge with the usage and the unit's
// name. The page binds the values; the card only draws them.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property string hardwareFrequency: ""
    property string hardwareType: ""
    property bool hideFrequency: false

    // The gauge runs clockwise from lower left over the top to lower right, leaving a quarter
    // open at the bottom; the usage is not clamped, so a value past 100 laps further.
    readonly property real arcStartAngle: 0.75 * Math.PI
    readonly property real arcEndAngle: arcStartAngle + hardwareUsage / 100 * 1.5 * Math.PI

    function getColorBasedOnUsageAndType(usage, type) {
        // Processor and graphics card share one scale; the card is given no other type.
        if (usage <= 40)
            return "#22EBA3"
        if (usage <= 70)
            return "#FF800B"
        return "#EC4046"
    }

    // Only the usage moves the arc: the type never changes once the page has set it.
    onHardwareUsageChanged: canvas.requestPaint()

    Rectangle {
        id: rectangleRootCircularComponent
        width: 0.318 * flickableHardwareInfo.width
        height: 200
        color: "#111317"
        radius: 10

        RowLayout {
            id: frequencyRow
            width: 185
            height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5

            Text {
                id: frequencyText
                objectName: "frequencyText"
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                visible: !hardwareData.hideFrequency
                text: qsTr("%1%2MHz").arg(hardwareData.hardwareFrequency).arg(" ")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: 600
            }
        }

        Rectangle {
            id: circularProgressBar
            width: 110
            height: 110
            anchors.centerIn: parent
            color: "#191D24"
            radius: width / 2
            border.width: 1
            border.color: "#191D24"

            Canvas {
                id: canvas
                objectName: "gauge"
                anchors.fill: parent

                onPaint: {
                    const ctx = getContext("2d")
                    const centreX = width / 2
                    const centreY = height / 2
                    const radius = Math.min(centreX, centreY) - 5
                    // No clearing: the wider track covers whatever arc the last paint left.
                    ctx.beginPath()
                    ctx.arc(centreX, centreY, radius, 0, 2 * Math.PI, false)
                    ctx.lineWidth = 10
                    ctx.strokeStyle = "#191D24"
                    ctx.stroke()

                    ctx.beginPath()
                    ctx.arc(centreX, centreY, radius, hardwareData.arcStartAngle, hardwareData.arcEndAngle, false)
                    ctx.lineWidth = 6
                    ctx.strokeStyle = hardwareData.getColorBasedOnUsageAndType(hardwareData.hardwareUsage,
                                                                               hardwareData.hardwareType)
                    ctx.lineCap = "round"
                    ctx.stroke()
                }
            }

            // Fades the arc's two ends into the disc towards the bottom.
            Rectangle {
                id: gradientOverlay
                width: parent.width
                height: parent.height
                anchors.centerIn: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.rgba(0x19 / 255, 0x1D / 255, 0x24 / 255, 0)
                    }
                    GradientStop {
                        position: 0.8
                        color: "#191D24"
                    }
                    GradientStop {
                        position: 1
                        color: "#191D24"
                    }
                }
            }

            Rectangle {
                id: circularInnerBar
                width: 93
                height: 93
                anchors.centerIn: parent
                color: "#111317"
                border.width: 2
                border.color: "#111317"
                radius: width / 2
            }
        }

        Item {
            id: textsContainer
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.centerIn: circularProgressBar

            Text {
                id: percentage
                objectName: "percentage"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 35
                text: hardwareData.hardwareUsage + "%"
                color: "#FFFFFF"
                font.family: main.textFont
                font.pixelSize: 24
                font.weight: 700

                Text {
                    objectName: "usageLabel"
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Use")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.weight: 600
                }
            }
        }

        Item {
            id: hardwareNameText
            width: 110
            height: 110
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: textsContainer.bottom
            anchors.topMargin: 6

            Text {
                objectName: "nameText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                text: hardwareData.hardwareName !== "" ? hardwareData.hardwareName : hardwareData.hardwareType
                color: "#C6C8CB"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: 400
            }
        }
    }
}
