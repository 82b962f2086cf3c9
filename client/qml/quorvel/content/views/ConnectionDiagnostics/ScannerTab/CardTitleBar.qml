import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// The title row of a result card: the title, cut short before it pushes the others away, an info
// icon whose tool tip explains the card, and the card's category on the right.
Item {
    id: root

    required property string cardTitle
    required property string tooltipTitle
    required property string tooltipInfoText
    // Markup written by the program, never outside text.
    property string tooltipExtraText: ""
    required property string cardCategory

    readonly property real ratio: main.resizeAspectRatio

    Layout.fillWidth: true
    Layout.preferredHeight: 20 * ratio

    RowLayout {
        id: row
        anchors.fill: parent

        Text {
            objectName: "cardTitleText"
            text: root.cardTitle
            color: "#EBECED"
            font.family: main.textFont
            font.weight: Font.Bold
            font.pixelSize: Math.max(16 * root.ratio, 14)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Layout.minimumWidth: 1
            Layout.maximumWidth: row.width - categoryRect.width - cardInfoText.width - 32 * root.ratio
        }
        IconGlyph {
            id: cardInfoText
            objectName: "cardInfoText"
            name: "question"
            pixelSize: Math.max(18 * root.ratio, 16)
            color: cardInfoTextHoverHandler.containsMouse ? "#EBECED" : "#313741"

            QuorvelToolTip {
                objectName: "cardInfoToolTip"
                visible: cardInfoTextHoverHandler.containsMouse
                title: root.tooltipTitle
                description: root.tooltipInfoText
                extraInfo: root.tooltipExtraText
            }
            MouseArea {
                id: cardInfoTextHoverHandler
                objectName: "cardInfoTextHoverHandler"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Rectangle {
            id: categoryRect
            objectName: "categoryRect"
            color: "transparent"
            border.width: 1
            border.color: "#313741"
            radius: height / 2
            Layout.preferredWidth: categoryText.width + 32 * root.ratio
            Layout.preferredHeight: 24 * root.ratio

            Text {
                id: categoryText
                objectName: "categoryText"
                anchors.centerIn: parent
                text: root.cardCategory
                color: "#555c68"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(14 * root.ratio, 12)
            }
        }
    }
}
