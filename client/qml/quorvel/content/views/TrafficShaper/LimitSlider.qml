import QtQuick
import QtQuick.Controls.Basic
import quorvel
import TrafficShaperModel

// An app's own limit of one direction, from 1 Mbit/s up to the global limit, over its current
// rate. The limit is stored once, when the handle is let go. Under a global limit below 1 Mbit/s
// no limit the engine takes exists, so the slider waits for the line to be set.
Item {
    id: cell

    required property var page
    required property int rowIndex
    // TrafficShaperModel.DownloadLimit or UploadLimit: the role the release stores.
    required property int role
    property var globalLimit: 0
    property var ownLimit: 0
    property var rate: 0
    property color fillTo: "#5B2085"
    readonly property alias slider: slider
    readonly property bool settable: Number(globalLimit) >= 1000

    implicitWidth: 120
    implicitHeight: 16

    HoverHandler {
        id: cellHover
    }
    QuorvelToolTip {
        objectName: "limitToolTip"
        title: cell.settable ? qsTr("Limited to %1 Mbps").arg(Math.max(1, cell.page.kbpsToMbps(slider.value)))
                             : qsTr("Set your bandwidth first")
        visible: slider.pressed || cellHover.hovered
    }

    Slider {
        id: slider
        objectName: cell.role === TrafficShaperModel.DownloadLimit ? "dlSlider" : "ulSlider"
        anchors.fill: parent
        padding: 0
        enabled: cell.settable
        from: 1000
        to: cell.settable ? cell.globalLimit : 1000
        stepSize: 1000
        snapMode: Slider.SnapAlways
        value: cell.page.safeLimit(cell.ownLimit)

        onPressedChanged: {
            if (pressed)
                return
            const model = TrafficShaperController.model
            model.setData(model.index(cell.rowIndex, 0), Math.max(1000, Math.round(value)), cell.role)
        }

        HoverHandler {
            enabled: slider.enabled
            cursorShape: Qt.PointingHandCursor
        }

        background: Item {
            Rectangle {
                anchors.fill: parent
                color: "#2A2F3A"
                radius: 4
            }
            Rectangle {
                objectName: "limitFill"
                anchors.left: parent.left
                height: parent.height
                width: parent.width * slider.visualPosition
                color: "#191D24"
                radius: 4
            }
            Rectangle {
                objectName: "rateFill"
                anchors.left: parent.left
                height: parent.height
                radius: 4
                width: slider.to > 0 && cell.settable
                       ? parent.width * Math.min(Number(cell.rate), slider.value) / slider.to : 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: cell.role === TrafficShaperModel.DownloadLimit ? "#261D38" : "#2F1D31"
                    }
                    GradientStop {
                        position: 1
                        color: cell.fillTo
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
        handle: Rectangle {
            objectName: "sliderHandle"
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 12
            height: 16
            radius: 3
            color: slider.enabled ? "#EBECED" : "#555C68"
        }
    }
}
