import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One test that a scan may include: its icon, title and description, a tick that the selection
// page reads, and a link to the test's explanation. A mandatory test is ticked for good.
Rectangle {
    id: card

    property bool isDefaultChecked: false
    property bool requirement: false
    readonly property alias checked: checkbox.checked
    property string icon: ""
    property string titleText: ""
    property string descriptionText: ""
    property string popupTitle: ""
    property string popupText: ""

    readonly property real ratio: main.resizeAspectRatio

    color: "#111317"
    radius: 6 * ratio

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18 * card.ratio

        RowLayout {
            Layout.preferredHeight: 30 * card.ratio
            Layout.fillWidth: true

            IconGlyph {
                objectName: "cardIcon"
                name: card.icon
                pixelSize: 20 * card.ratio
                color: "#878D97"
                Layout.alignment: Qt.AlignTop
            }
            Item {
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "requirementBadge"
                visible: card.requirement
                color: "transparent"
                border.color: "#242933"
                radius: 4 * card.ratio
                Layout.preferredWidth: requirementText.width + 16
                Layout.preferredHeight: 24 * card.ratio
                Layout.alignment: Qt.AlignTop

                Text {
                    id: requirementText
                    anchors.centerIn: parent
                    text: qsTr("Requirement")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 12
                }
            }
            CheckBox {
                id: checkbox
                objectName: "checkbox"
                enabled: !card.requirement
                checked: card.requirement || card.isDefaultChecked
                contentItem: null
                padding: 0
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: 24 * card.ratio
                Layout.preferredWidth: 16 * card.ratio

                indicator: Rectangle {
                    objectName: "indicator"
                    anchors.centerIn: parent
                    width: 16 * card.ratio
                    height: 16 * card.ratio
                    radius: 4
                    border.width: 1
                    color: !checkbox.enabled ? "#313741" : checkbox.checked ? "#4EEFB5" : "transparent"
                    border.color: !checkbox.enabled ? "#313741" : checkbox.checked ? "#4EEFB5" : "#555C68"

                    IconGlyph {
                        objectName: "checkMark"
                        anchors.centerIn: parent
                        visible: checkbox.checked
                        name: "check"
                        pixelSize: 12 * card.ratio
                        color: "#000000"
                    }
                }
                // The area takes every click, so the box changes only here, and never for a
                // mandatory test (the area goes disabled with the box).
                MouseArea {
                    objectName: "checkboxArea"
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: checkbox.checked = !checkbox.checked
                }
            }
        }
        Text {
            objectName: "cardTitle"
            text: card.titleText
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: Math.max(16 * card.ratio, 13)
            font.weight: Font.Bold
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "cardDescription"
            text: card.descriptionText
            color: "#878D97"
            wrapMode: Text.WordWrap
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
        Item {
            Layout.fillHeight: true
        }
        Text {
            id: learnMore
            objectName: "learnMore"
            text: "<a href=\"#\">" + qsTr("Learn more") + "</a>"
            textFormat: Text.StyledText
            linkColor: hoveredLink !== "" ? "#EC4046" : "#FFFFFF"
            color: "#878D97"
            wrapMode: Text.WordWrap
            font.family: main.textFont
            font.pixelSize: 12
            font.weight: Font.Bold
            Layout.fillWidth: true
            onLinkActivated: card.openDetails()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    function openDetails() {
        detailsPopupLoader.icon = icon
        detailsPopupLoader.popupTitle = popupTitle
        detailsPopupLoader.popupText = popupText
        detailsPopupLoader.active = true
    }
}
