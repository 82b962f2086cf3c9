import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The traffic shaper page's header row: the help icon always, and while the shaper works on a
// measured line "Turn off", the smart-mode switch and "Reset priorities".
RowLayout {
    id: header

    required property var page
    readonly property bool working: page.trafficShaperEnabled && page.hasSpeedtestHistory
    readonly property real ratio: main.resizeAspectRatio

    signal resetRequested

    height: 44
    spacing: 0

    IconGlyph {
        id: helpIconText
        objectName: "helpIconText"
        name: "question"
        pixelSize: 16
        color: "#313741"
        Layout.leftMargin: 10
        Layout.alignment: Qt.AlignVCenter

        HoverHandler {
            id: toolButtonServerButtonHandler
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            objectName: "helpToolTip"
            title: qsTr("Limits speed for connections outside Quorvel")
            visible: toolButtonServerButtonHandler.hovered
        }
    }

    Button {
        id: turnOffButton
        objectName: "turnOffButton"
        visible: header.working
        padding: 12 * header.ratio
        Layout.leftMargin: 24
        Layout.alignment: Qt.AlignVCenter

        onClicked: {
            TrafficShaperController.enabled = false
            AppController.track("traffic_turn_off_button")
            main.sendMixpanelProfileProperties()
        }

        background: Rectangle {
            radius: height / 2
            border.width: 2
            border.color: "#3B3B3B"
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: turnOffButtonHandler.hovered ? "#292929" : "#242424"
                }
                GradientStop {
                    position: 1
                    color: turnOffButtonHandler.hovered ? "#393939" : "#2d2d2d"
                }
            }
        }

        contentItem: Item {
            implicitWidth: turnOffRow.implicitWidth + 10
            implicitHeight: turnOffRow.implicitHeight + 10

            RowLayout {
                id: turnOffRow
                anchors.centerIn: parent
                spacing: 12 * header.ratio

                Text {
                    text: qsTr("Turn off")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.weight: 600
                }
                IconGlyph {
                    name: "powerOff"
                    pixelSize: 15
                    color: "#EBECED"
                }
            }
        }

        HoverHandler {
            id: turnOffButtonHandler
            cursorShape: Qt.PointingHandCursor
        }
    }

    Item {
        Layout.fillWidth: true
    }

    RowLayout {
        objectName: "smartModeRow"
        visible: header.working
        spacing: 8
        Layout.rightMargin: 16
        Layout.fillHeight: true

        ToggleSwitch {
            id: smartModeToggle
            objectName: "smartModeToggle"
            message: qsTr("Smart Mode")
            isChecked: TrafficShaperController.throttleOnSlow
            Layout.alignment: Qt.AlignVCenter

            onToggled: {
                const on = checked
                TrafficShaperController.throttleOnSlow = on
                AppController.track("traffic_toggle_smartmode", { "toggle_switched": on })
                if (on)
                    header.page.showSuccess(qsTr("Smart mode enabled!"),
                                            qsTr("Traffic will now dynamically adjust based on your bandwidth conditions."))
                else
                    header.page.showSuccess(qsTr("Smart mode disabled!"),
                                            qsTr("Traffic will no longer dynamically adjust based on your bandwidth conditions."))
                // Shows what the controller holds, also when it kept the old state.
                checked = Qt.binding(() => smartModeToggle.isChecked)
            }
        }

        IconGlyph {
            objectName: "smartModeHelp"
            name: "question"
            pixelSize: 14
            color: handleSmartToggle.hovered ? "#555C68" : "#313741"
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                id: handleSmartToggle
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "smartModeToolTip"
                title: qsTr("Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.")
                visible: handleSmartToggle.hovered
            }
        }
    }

    Button {
        id: buttonResetToDefault
        objectName: "buttonResetToDefault"
        visible: header.working
        enabled: TrafficShaperController.model.customRulesEnabled
        padding: 0
        Layout.rightMargin: 11
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

        onClicked: header.resetRequested()

        background: Rectangle {
            objectName: "rectangleresetToDefault"
            implicitHeight: 44
            implicitWidth: resetToDefaultText.implicitWidth + 20
            radius: 4
            border.width: 1
            border.color: "#313741"
            // Solid: the header's picture runs under the button, and a disabled label over it
            // reads as part of the picture.
            color: buttonResetToDefault.enabled && buttonResetToDefault.hovered ? "#191D24" : "#111317"

            Behavior on color {
                ColorAnimation {
                    duration: 100
                }
            }
        }

        contentItem: Text {
            id: resetToDefaultText
            objectName: "resetToDefaultText"
            text: qsTr("Reset priorities")
            padding: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: buttonResetToDefault.enabled ? "#EBECED" : "#555C68"
            font.family: main.textFont
            font.weight: 500
            font.pixelSize: 16
        }

        HoverHandler {
            id: buttonResetToDefaultHandler
            cursorShape: Qt.PointingHandCursor
        }
    }
}
