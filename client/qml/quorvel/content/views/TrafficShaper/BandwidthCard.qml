import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// What all applications together move right now against the line's bandwidth, how the limits
// came about, and the button that opens the bandwidth drawer.
Rectangle {
    id: card
    objectName: "bandwidthCard"

    required property var page

    readonly property real ratio: main.resizeAspectRatio
    readonly property string limitOrigin: {
        const stamp = Number(TrafficShaperController.limitsSetTimestamp)
        const when = Qt.formatDateTime(new Date(stamp * 1000), "dd/MM/yy - hh:mm")
        return TrafficShaperController.limitsFromSpeedtest ? qsTr("Based on speed test on %1").arg(when)
                                                           : qsTr("Manually set on %1").arg(when)
    }

    color: "#111317"
    radius: 8
    clip: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24 * card.ratio
        spacing: 16 * card.ratio

        RowLayout {
            spacing: 16 * card.ratio
            Layout.fillWidth: true
            Layout.preferredHeight: 60 * card.ratio

            Text {
                objectName: "bandwidthTitle"
                text: qsTr("Bandwidth monitor")
                color: "#EBECED"
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 16 * card.ratio
            }
            // Where the line has no room for the whole origin, its mark shows it.
            IconGlyph {
                objectName: "limitOriginHelp"
                visible: textBasedOn.visible && textBasedOn.truncated
                name: "question"
                color: "#313741"
                pixelSize: 16 * card.ratio
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: helpHover
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvelToolTip {
                    objectName: "limitOriginToolTip"
                    title: card.limitOrigin
                    visible: helpHover.hovered && TrafficShaperController.limitsSetTimestamp > 0
                }
            }
            Rectangle {
                objectName: "limitOriginDivider"
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 18
            }
            Text {
                id: textBasedOn
                objectName: "textBasedOn"
                visible: TrafficShaperController.limitsSetTimestamp > 0
                text: card.limitOrigin
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * card.ratio, 12)
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            Item {
                visible: !textBasedOn.visible
                Layout.fillWidth: true
            }
            Button {
                id: buttonRunSpeedTest
                objectName: "buttonRunSpeedTest"
                visible: card.page.trafficShaperEnabled
                padding: 0
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                onClicked: card.page.bandwidthDrawer.active = true

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                background: Rectangle {
                    implicitWidth: speedTestRow.implicitWidth + 36 * card.ratio
                    implicitHeight: 44 * card.ratio
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: buttonRunSpeedTest.hovered ? "#191D24" : "transparent"
                    Behavior on color {
                        ColorAnimation {
                            duration: 100
                        }
                    }
                }
                contentItem: Item {
                    RowLayout {
                        id: speedTestRow
                        anchors.centerIn: parent
                        spacing: 8 * card.ratio
                        IconGlyph {
                            name: "gaugeBolt"
                            pixelSize: 16 * card.ratio
                            color: "#EBECED"
                        }
                        Text {
                            text: qsTr("Run speed test")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.weight: Font.Medium
                            font.pixelSize: 16 * card.ratio
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: 12 * card.ratio
            Layout.fillWidth: true

            UsageColumn {
                objectName: "downloadUsage"
                glyph: "arrowDown"
                current: TrafficShaperController.model.totDownloadSpeed
                bandwidth: TrafficShaperController.downloadBandwidth
                fillFrom: "#261D38"
                fillTo: "#5B2085"
                ratio: card.ratio
                page: card.page
            }
            Item {
                Layout.preferredWidth: 12 * card.ratio
            }
            UsageColumn {
                objectName: "uploadUsage"
                glyph: "arrowUp"
                current: TrafficShaperController.model.totUploadSpeed
                bandwidth: TrafficShaperController.uploadBandwidth
                fillFrom: "#2F1D31"
                fillTo: "#80205E"
                ratio: card.ratio
                page: card.page
            }
        }
    }

    // One direction: its arrow, the current total over the line's bandwidth, and the bar.
    component UsageColumn: RowLayout {
        id: usage
        property string glyph
        property var current: 0
        property var bandwidth: 0
        property color fillFrom
        property color fillTo
        property real ratio: 1
        property var page

        spacing: 12 * usage.ratio
        Layout.fillWidth: true

        IconGlyph {
            name: usage.glyph
            color: "#555C68"
            pixelSize: 14 * usage.ratio
        }
        ColumnLayout {
            spacing: 6 * usage.ratio
            Layout.preferredWidth: 80 * usage.ratio
            Text {
                objectName: "currentText"
                text: qsTr("%1 Mbps").arg(usage.page.kbpsToMbps(usage.current))
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.DemiBold
                font.pixelSize: 14 * usage.ratio
            }
            Text {
                objectName: "bandwidthText"
                text: qsTr("%1 Mbps").arg(usage.page.kbpsToMbps(usage.bandwidth))
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 12 * usage.ratio
            }
        }
        Rectangle {
            id: track
            objectName: "usageTrack"
            color: "#191D24"
            radius: 4
            clip: true
            Layout.fillWidth: true
            Layout.preferredWidth: 342
            Layout.preferredHeight: 24 * usage.ratio

            Rectangle {
                objectName: "usageFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                radius: 4
                // No line known yet draws an empty track; traffic above the line a full one.
                width: usage.bandwidth > 0 ? track.width * Math.min(usage.current / usage.bandwidth, 1) : 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: usage.fillFrom
                    }
                    GradientStop {
                        position: 1
                        color: usage.fillTo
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
    }
}
