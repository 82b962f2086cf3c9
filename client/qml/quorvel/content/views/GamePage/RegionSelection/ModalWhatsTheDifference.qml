import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// The three kinds of region choice explained side by side, one at a time by tab. It lies in the
// window's popup layer above the page's cover, closes on a press outside it but not on Escape,
// and shows again what it showed when it was closed.
Dialog {
    id: dialog

    property var faqTexts
    // Written only by the tabs: the key of the kind shown.
    property string selectedFaqOption: "auto"

    readonly property var shownEntry: faqTexts && faqTexts[selectedFaqOption] ? faqTexts[selectedFaqOption] : ({})

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 383
    implicitHeight: 385
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    focus: true

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle
        objectName: "headerRectangle"
        width: dialog.width
        height: 56
        color: "#191D24"
        radius: 4

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: whatsDifferenceText
                objectName: "whatsDifferenceText"
                text: qsTr("What's the difference?")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            }
            Text {
                id: closeButton
                objectName: "closeButton"
                text: Icons.glyph("close")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight

                MouseArea {
                    objectName: "closeArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: "#242933"
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.leftMargin: 13
            anchors.rightMargin: 13
            anchors.bottomMargin: 13
            spacing: 0

            RowLayout {
                id: buttonRow
                Layout.preferredWidth: parent.width
                Layout.alignment: Qt.AlignHCenter

                FAQButton {
                    id: faqButtonAutomatic
                    objectName: "faqButtonAutomatic"
                    buttonText: qsTr("Automatic")
                    isSelected: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonAutomatic, "auto")
                }
                FAQButton {
                    id: faqButtonManual
                    objectName: "faqButtonManual"
                    buttonText: qsTr("Manual")
                    isSelected: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonManual, "manual")
                }
                FAQButton {
                    id: faqButtonCommunity
                    objectName: "faqButtonCommunity"
                    buttonText: qsTr("Community")
                    isSelected: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonCommunity, "community")
                }
            }

            Rectangle {
                objectName: "textBox"
                color: "transparent"
                border.width: 1
                border.color: "#242933"
                radius: 4
                Layout.preferredWidth: 333
                Layout.preferredHeight: 200
                Layout.topMargin: 16

                ColumnLayout {
                    id: columnLayoutFAQ
                    objectName: "columnLayoutFAQ"
                    anchors.fill: parent
                    anchors.topMargin: 14
                    anchors.leftMargin: 18
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 52

                    Label {
                        objectName: "titleLabel"
                        text: dialog.shownEntry.title ?? ""
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: columnLayoutFAQ.width * 0.91
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    }
                    Label {
                        objectName: "descriptionLabel"
                        text: dialog.shownEntry.primaryText ?? ""
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Normal
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: columnLayoutFAQ.width * 0.93
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    }
                    // The hint hangs off its icon and takes no part in the column's layout.
                    Text {
                        id: hintIcon
                        objectName: "hintIcon"
                        text: Icons.glyph("question")
                        color: "#878D97"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        antialiasing: true
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                        Label {
                            objectName: "hintLabel"
                            width: columnLayoutFAQ.width * 0.87
                            anchors.left: parent.right
                            anchors.leftMargin: 5
                            anchors.top: parent.top
                            text: dialog.shownEntry.secondaryText ?? ""
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: Font.Normal
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "footerRectangle"
        width: parent ? parent.width : dialog.width
        height: 35
        color: "transparent"
        radius: 4

        Label {
            id: labelFindOutMore
            objectName: "labelFindOutMore"
            width: footerRectangle.width
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.top: parent.top
            text: qsTr("Find out more ") + "<font color='#EBECED'>\n<a href=\"" + AppController.knowledgeBaseUrl() + "\">"
                  + qsTr("FAQ") + "</a>.</font>"
            color: "#555C68"
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: Font.Normal
            font.bold: true
            wrapMode: Text.WordWrap
            // Only the program's own address is opened, and only through the application.
            onLinkActivated: link => AppController.openUrl(link)

            MouseArea {
                objectName: "linkArea"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    // A click toggles its own tab's outline and clears the others'; the texts always follow the
    // clicked kind, also when its tab ends up without an outline.
    function choose(button, key) {
        const next = !button.isSelected
        for (const other of [faqButtonAutomatic, faqButtonManual, faqButtonCommunity]) {
            if (other !== button)
                other.isSelected = false
        }
        button.isSelected = next
        selectedFaqOption = key
    }
}
