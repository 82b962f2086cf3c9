import QtQuick
import QtQuick.Layouts
import quorvel

// Whether the connection is stable or suffers ping spikes.
Rectangle {
    id: healtMonitoring
    objectName: "healtMonitoring"

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool pingSpikes: TrafficShaperController.hasPingSpikes
    readonly property string health: pingSpikes ? "unstable" : "stable"
    readonly property var bgColors: ({ "stable": "#151E2E", "unstable": "#272716" })
    readonly property var textColors: ({ "stable": "#4083FF", "unstable": "#EED80E" })

    color: "#111317"
    radius: 8

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16 * healtMonitoring.ratio

        RowLayout {
            id: contentHealthLyt
            spacing: 8
            Layout.alignment: Qt.AlignHCenter

            Text {
                text: qsTr("Connection health")
                color: "#EBECED"
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 16 * healtMonitoring.ratio
            }
            IconGlyph {
                objectName: "healthHelp"
                name: "question"
                color: "#313741"
                pixelSize: 14 * healtMonitoring.ratio

                HoverHandler {
                    id: healthHelpHover
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvelToolTip {
                    objectName: "healthToolTip"
                    title: qsTr("Connection health status")
                    description: qsTr("1. Stable \u2013 Good connection with minor variations\n2. Unstable \u2013 Noticeable fluctuations, may affect gameplay\n")
                    visible: healthHelpHover.hovered
                }
            }
        }
        Rectangle {
            objectName: "healthPill"
            color: healtMonitoring.bgColors[healtMonitoring.health]
            radius: height / 2
            Layout.preferredHeight: 36 * healtMonitoring.ratio
            Layout.preferredWidth: 256 * healtMonitoring.ratio

            RowLayout {
                anchors.centerIn: parent
                spacing: 8
                IconGlyph {
                    objectName: "healthIcon"
                    name: "heartbeat"
                    color: healtMonitoring.textColors[healtMonitoring.health]
                    pixelSize: 14 * healtMonitoring.ratio
                }
                Text {
                    objectName: "healthText"
                    text: healtMonitoring.pingSpikes ? qsTr("Unstable") : qsTr("Stable")
                    color: healtMonitoring.textColors[healtMonitoring.health]
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 14 * healtMonitoring.ratio
                }
            }
        }
    }
}
