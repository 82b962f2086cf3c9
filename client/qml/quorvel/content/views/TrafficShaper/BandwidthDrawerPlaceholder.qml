import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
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
            objectName: "closeDrawerButton"
            text: qsTr("Close")
            Layout.alignment: Qt.AlignRight
            onClicked: drawer.close()
        }
    }
}
