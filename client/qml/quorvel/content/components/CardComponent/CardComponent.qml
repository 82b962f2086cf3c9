import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A rounded panel with a title and a status dot over a scrolling list of key and value rows. As a
// log card it shows only the values, as left-aligned lines that wrap.
Rectangle {
    id: cardComponent

    property string headerText: ""
    // Colour texts, as the pages pass them; an empty one gives no colour at all.
    property string dotColor: ""
    property string colorRectangle: ""
    // Records of { key, value }.
    property var cardData: []
    property bool isLogCard: false

    readonly property real ratio: main.resizeAspectRatio
    readonly property real textSize: Math.max(14 * ratio, 12)

    radius: 4
    color: colorRectangle

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "cardTitle"
                Layout.preferredHeight: 40 * cardComponent.ratio
                Layout.margins: 15 * cardComponent.ratio
                text: cardComponent.headerText
                color: "#F5F5F6"
                font.family: main.textFont
                font.weight: Font.DemiBold
                font.pixelSize: cardComponent.textSize
                // In line with the dot, which the row centres.
                verticalAlignment: Text.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "cardDot"
                Layout.preferredWidth: 10 * cardComponent.ratio
                Layout.preferredHeight: 10 * cardComponent.ratio
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 18 * cardComponent.ratio
                radius: width / 2
                color: cardComponent.dotColor
            }
        }

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        ListView {
            id: statisticsListView
            objectName: "statisticsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: cardComponent.cardData
            clip: true

            ScrollBar.vertical: CustomScrollBar {
                id: scrollBar
                objectName: "cardScrollBar"
                policy: ScrollBar.AsNeeded
                // The handle is always drawn, so a list that fits hides the bar itself.
                visible: statisticsListView.contentHeight > statisticsListView.height
            }

            delegate: RowLayout {
                id: row

                required property var modelData

                // Clear of the scroll bar while it shows, so it never covers the values' ends.
                width: ListView.view.width - (scrollBar.visible ? scrollBar.width : 0)
                spacing: 0

                Text {
                    objectName: "keyText"
                    visible: !cardComponent.isLogCard
                    Layout.alignment: Qt.AlignLeft
                    Layout.preferredWidth: row.width / 2
                    padding: 5
                    text: row.modelData.key || ""
                    color: "#6F7C8A"
                    font.family: main.textFont
                    font.pixelSize: cardComponent.textSize
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }

                Text {
                    objectName: "valueText"
                    Layout.alignment: cardComponent.isLogCard ? Qt.AlignLeft : Qt.AlignRight
                    Layout.preferredWidth: cardComponent.isLogCard ? row.width : row.width / 2
                    padding: 5
                    // A value of 0 is still a value; only a missing one shows nothing.
                    text: row.modelData.value === undefined || row.modelData.value === null ? "" : row.modelData.value
                    color: "#DADBDD"
                    font.family: main.textFont
                    font.pixelSize: cardComponent.textSize
                    horizontalAlignment: cardComponent.isLogCard ? Text.AlignLeft : Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: cardComponent.isLogCard ? Text.WordWrap : Text.NoWrap
                }
            }
        }
    }
}
