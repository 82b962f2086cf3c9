import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// Stands where the bandwidth drawer will: a side panel with the drawer's two signals, which says
// that the line cannot be measured from here yet and only closes.
Drawer {
    id: drawer
    objectName: "bandwidthDrawerPanel"

    signal goToPrioritizerClicked

    readonly property real ratio: main.resizeAspectRatio

    edge: Qt.RightEdge
    width: 480 * ratio
    height: parent ? parent.height : 0

    background: Rectangle {
        color: "#111317"
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(11 / 255, 12 / 255, 15 / 255, 0.7)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 32 * drawer.ratio
        spacing: 16

        Text {
            text: qsTr("Bandwidth")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 20
            font.weight: 600
        }
        Text {
            text: qsTr("Measuring your bandwidth is not available in this version.")
            color: "#878D97"
            wrapMode: Text.WordWrap
            font.family: main.textFont
            font.pixelSize: 14
            Layout.fillWidth: true
        }
        Item {
            Layout.fillHeight: true
        }
        Button {
            id: closeButton
            objectName: "closeDrawerButton"
            text: qsTr("Close")
            padding: 12
            Layout.alignment: Qt.AlignRight
            onClicked: drawer.close()

            background: Rectangle {
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: closeButton.hovered ? "#242933" : "#191D24"
            }
            contentItem: Text {
                text: closeButton.text
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: 500
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
