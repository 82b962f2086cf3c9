import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The clickable legend beside a chart: one entry per series, in the order the host adds them, each
// with its name and a coloured dot. A click checks or unchecks the entry and reports it; the host
// shows or hides the series. The legend knows nothing of the chart, only parallel lists by index.
Rectangle {
    id: legend

    property int seriesCount: 0
    property var seriesNames: []
    // Outlives the entries: a rebuild after another addition shows what the clicks left here.
    property var seriesStates: []
    // One dot colour per index; the host's, never changed here.
    property var seriesColors: []

    signal toggled(int seriesIndex, string seriesName, bool checked)

    // Only the actual ping starts checked, as it is the one series the chart starts showing.
    function addSeries(seriesName) {
        const names = seriesNames.slice()
        const states = seriesStates.slice()
        names[seriesCount] = seriesName
        states[seriesCount] = seriesName === qsTr("Actual ping")
        seriesNames = names
        seriesStates = states
        seriesCount += 1
    }

    function removeAllSeries() {
        seriesNames = []
        seriesStates = []
        seriesCount = 0
    }

    color: "transparent"

    Flickable {
        id: horizontalScroll
        objectName: "horizontalScroll"

        readonly property bool needsHorizontalScroll: contentWidth > width

        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(legendRow.implicitWidth, legend.width)
        contentHeight: height

        ScrollBar.horizontal: CustomScrollBar {
            objectName: "scrollBar"
            policy: ScrollBar.AsNeeded
            visible: horizontalScroll.needsHorizontalScroll
        }

        Item {
            id: contentItem
            width: horizontalScroll.contentWidth
            height: legend.height

            Row {
                id: legendRow
                objectName: "legendRow"
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Repeater {
                    id: legendRepeater
                    objectName: "legendRepeater"
                    model: legend.seriesCount

                    Rectangle {
                        id: rect

                        required property int index
                        property string name: legend.seriesNames[index] ?? ""
                        property bool checked: legend.seriesStates[index] ?? false
                        property color markerColor: legend.seriesColors[index] ?? "#000000"
                        readonly property bool hovered: rectMousearea.containsMouse

                        objectName: "legendEntry" + index
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: label.implicitWidth + marker.width + 34
                        implicitHeight: label.implicitHeight + marker.height + 10
                        radius: 4
                        border.width: 1
                        color: checked ? "#191D24" : hovered ? "#101215" : "transparent"
                        border.color: checked ? "#191D24" : hovered ? "#3A3F46" : "transparent"

                        Text {
                            id: label
                            objectName: "label"
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: rect.name
                            color: rect.checked ? "#EBECED" : "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }

                        Rectangle {
                            id: marker
                            objectName: "marker"
                            anchors.left: label.right
                            anchors.leftMargin: 10
                            anchors.verticalCenter: label.verticalCenter
                            width: 8
                            height: 8
                            radius: 50
                            color: rect.markerColor
                        }

                        MouseArea {
                            id: rectMousearea
                            objectName: "rectMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                rect.checked = !rect.checked
                                legend.seriesStates[rect.index] = rect.checked
                                legend.toggled(rect.index, label.text, rect.checked)
                            }
                        }
                    }
                }
            }
        }
    }
}
