import QtQuick
import QtQuick.Layouts
import quorvel

// The traffic shaper page's panel while the shaper does not shape yet: a power circle that turns
// it on (and asks for a measurement while the line was never measured), or, where it cannot work,
// the reason and what to do about it.
Rectangle {
    id: panel
    objectName: "initialState"

    required property var page
    readonly property real ratio: main.resizeAspectRatio
    readonly property bool available: !page.isNDISActive && !page.isDoctorWebConflict && page.canShape

    radius: 8
    color: "#111317"

    ColumnLayout {
        id: column
        objectName: "initialStateColumn"

        readonly property var trafficShaperStatesArray: ({
                "drweb": {
                    "title": qsTr("Traffic Shaper is not compatible with the “Dr.Web” software."),
                    "description": qsTr("To use this feature, you need to uninstall Dr.Web from your computer.<br> After removing it, restart your PC to use the Traffic Shaper.")
                },
                "ndis": {
                    "title": qsTr("Traffic Shaper is not supported in NDIS mode"),
                    "description": qsTr("Switch to WFP mode in <a href=\"settings\">Packets redirection method</a> in General Settings to use Traffic Shaper.")
                },
                "unavailable": {
                    "title": qsTr("Traffic Shaper cannot shape traffic now"),
                    "description": TrafficShaperController.unavailableReason
                },
                "default": {
                    "title": qsTr("Click to turn on Traffic Shaper"),
                    "description": qsTr("Reduce congestion and improve stability.")
                }
            })
        readonly property string actualState: TrafficShaperController.hasDrWebConflict
                                              ? "drweb" : panel.page.isNDISActive
                                                ? "ndis" : !panel.page.canShape ? "unavailable" : "default"

        anchors.centerIn: parent
        width: Math.min(parent.width - 48, implicitWidth)
        spacing: 12

        Rectangle {
            id: powerButton
            objectName: "powerButton"

            readonly property bool hovered: turnOnButtonMousearea.containsMouse

            width: 104 * panel.ratio
            height: width
            radius: width / 2
            border.color: panel.available ? "#3B3B3B" : "#191D24"
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            Layout.alignment: Qt.AlignHCenter
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !panel.available ? "#191D24" : powerButton.hovered ? "#393939" : "#2d2d2d"
                }
                GradientStop {
                    position: 1
                    color: !panel.available ? "#191D24" : powerButton.hovered ? "#292929" : "#242424"
                }
            }

            IconGlyph {
                objectName: "powerIcon"
                anchors.centerIn: parent
                name: "powerOff"
                pixelSize: 28 * panel.ratio
                color: turnOnButtonMousearea.enabled ? "#EBECED" : "#313741"
            }

            MouseArea {
                id: turnOnButtonMousearea
                objectName: "turnOnButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                enabled: panel.available
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

                onClicked: {
                    AppController.track("traffic_turn_on_button")
                    TrafficShaperController.enabled = true
                    if (!panel.page.hasSpeedtestHistory)
                        panel.page.bandwidthDrawer.active = true
                    main.sendMixpanelProfileProperties()
                }
            }
        }

        Text {
            objectName: "initialStateTitle"
            text: column.trafficShaperStatesArray[column.actualState].title
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: Math.max(16 * panel.ratio, 14)
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            objectName: "initialStateDescription"
            text: column.trafficShaperStatesArray[column.actualState].description
            color: "#878D97"
            linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * panel.ratio, 12)
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            // A command or a path breaks anywhere rather than run past the panel.
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            onLinkActivated: link => {
                if (link === "settings")
                    pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                         { "scrollToPacketsRedirection": true }, null)
            }

            HoverHandler {
                objectName: "descriptionHover"
                cursorShape: panel.page.isNDISActive ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
}
