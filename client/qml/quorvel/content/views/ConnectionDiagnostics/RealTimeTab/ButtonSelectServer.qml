import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// One monitored entry in the row under the monitoring chart: its name and a dot of its series
// colour; checked, it marks the entry whose series the chart shows. It tells its row how wide it
// must be to show the whole name (`buttonWidth`).
T.Button {
    id: root

    readonly property real ratio: main.resizeAspectRatio
    property string serverName: ""
    property var indicatorColor
    // Kept for the holder; the button itself never reads it.
    property string server: ""
    property alias buttonWidth: background.calculatedWidth

    checkable: true
    contentItem: null

    HoverHandler {
        id: hoverHandler
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        id: background
        objectName: "buttonBackground"

        // From the label's natural width: its laid-out width depends on the button's, which is this.
        property int calculatedWidth: rootText.implicitWidth + indicator.width + 2 * rowLayout.spacing + 18 * root.ratio

        radius: 6
        color: root.checked ? "#191D24" : "transparent"

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            anchors.leftMargin: 10 * root.ratio
            anchors.rightMargin: 8 * root.ratio
            spacing: 12 * root.ratio

            Text {
                id: rootText
                objectName: "rootText"
                text: root.serverName
                color: root.checked ? "#EBECED" : "#878D97"
                font.family: main.textFont
                font.pixelSize: 14 * root.ratio
                font.weight: 700
                elide: Text.ElideRight
                clip: true
                Layout.alignment: Qt.AlignCenter
                Layout.maximumWidth: rowLayout.width - 3 * indicator.width
            }
            Rectangle {
                id: indicator
                objectName: "indicator"
                color: root.indicatorColor === undefined ? "transparent" : root.indicatorColor
                radius: width
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
            }
        }
    }
}
