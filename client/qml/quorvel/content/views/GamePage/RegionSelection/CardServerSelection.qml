import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One way of choosing the game's server, as a card with a selector ring, a badge for the
// recommended or unavailable kind, a title and a description. The card never selects itself: a
// click on an available card asks the page, which hands back `selected`.
Rectangle {
    id: cardServerSelection

    property bool selected: false
    // Whether the game offers this kind; it decides the look and whether clicks are taken.
    property bool enabled: false
    property string type: ""
    property string cardTitle: ""
    property string cardAuxText: ""

    signal mouseAreaClicked

    readonly property bool isAutomatic: type === "automatic"

    implicitHeight: 162
    Layout.preferredHeight: 162
    Layout.fillWidth: true
    radius: 4
    color: "#111317"
    border.width: 1
    border.color: selected && !main.isTutorialRunning ? "#22EBA3" : "transparent"

    MouseArea {
        id: clickArea
        objectName: "clickArea"
        anchors.fill: parent
        enabled: cardServerSelection.enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardServerSelection.mouseAreaClicked()
    }

    ColumnLayout {
        id: contentLayout
        anchors.fill: parent

        RowLayout {
            spacing: 0
            Layout.preferredWidth: contentLayout.width
            Layout.alignment: Qt.AlignTop

            Rectangle {
                id: selectorRing
                objectName: "selectorRing"
                radius: 30
                border.width: 1
                color: cardServerSelection.selected ? "#22EBA3" : (cardServerSelection.enabled ? "transparent" : "#191D24")
                border.color: cardServerSelection.selected ? "transparent"
                                                           : (cardServerSelection.enabled ? "#D0D5DD" : "#313741")
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.leftMargin: 24
                Layout.topMargin: 24
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                Rectangle {
                    objectName: "innerDot"
                    width: selectorRing.width / 2
                    height: width
                    radius: selectorRing.radius / 2
                    anchors.centerIn: parent
                    color: "#0B0C0F"
                    visible: cardServerSelection.selected
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                id: badge
                objectName: "badge"
                readonly property bool recommended: cardServerSelection.isAutomatic && cardServerSelection.enabled
                visible: cardServerSelection.isAutomatic || !cardServerSelection.enabled
                radius: 4
                color: recommended ? "#132925" : "#202225"
                Layout.preferredHeight: 26
                Layout.preferredWidth: recTextAuto.width + 15
                Layout.rightMargin: 24
                Layout.topMargin: 15
                Layout.alignment: Qt.AlignTop | Qt.AlignRight

                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    text: badge.recommended ? qsTr("Recommended") : qsTr("Not Available")
                    color: badge.recommended ? "#22EBA3" : "#878D97"
                    font.family: main.textFont
                    font.weight: Font.Bold
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }

        Label {
            objectName: "titleLabel"
            text: cardServerSelection.cardTitle
            color: cardServerSelection.enabled ? "#EBECED" : "#555C68"
            font.family: main.textFont
            font.weight: Font.Bold
            font.pixelSize: 15
            wrapMode: Text.NoWrap
            Layout.topMargin: 5
            Layout.leftMargin: 24
            Layout.alignment: Qt.AlignTop
        }

        Label {
            objectName: "descriptionLabel"
            text: cardServerSelection.enabled ? cardServerSelection.cardAuxText
                                              : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.type)
            color: cardServerSelection.enabled ? "#878D97" : "#313741"
            font.family: main.textFont
            font.weight: Font.Normal
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.preferredWidth: contentLayout.width * 0.87
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignTop
        }
    }
}
