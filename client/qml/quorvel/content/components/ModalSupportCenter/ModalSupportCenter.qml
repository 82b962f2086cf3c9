import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../../Markup.js" as Markup

// Offered after a failed login that the user cannot mend alone: the message as the service sent
// it, to copy, and where to report it. The message is shown and copied exactly as it came, never
// read as markup. Only Escape and "Ok, close" close the dialog.
Dialog {
    id: root

    property string errorDetailsText: ""
    // The support channels, on the service's web site unless set otherwise.
    property string communityChatUrl: windowMessages.websiteUrl + "/community"
    property string websiteUrl: windowMessages.websiteUrl
    property string supportEmail: "support@" + windowMessages.websiteHost.replace(/^www\./, "")

    function linkMarkup(url) {
        const address = Markup.escapeMarkup(url)
        return "<a style=\"color:#878D97;\" href=\"" + address + "\">" + address + "</a>"
    }

    implicitWidth: 760
    height: 440
    padding: 0
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    focus: true
    closePolicy: Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        radius: 6
    }

    contentItem: ColumnLayout {
        spacing: 0

        Label {
            objectName: "introText"
            text: qsTr("You can copy error message below and contact our support team")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.rightMargin: 14
            Layout.bottomMargin: 14
            Layout.leftMargin: 24
        }

        Rectangle {
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        Rectangle {
            objectName: "errorBox"
            color: "#242933"
            radius: 10
            Layout.fillWidth: true
            Layout.preferredHeight: 142
            Layout.leftMargin: 18
            Layout.rightMargin: 18

            RowLayout {
                id: errorRow
                anchors.fill: parent
                anchors.topMargin: 2

                ColumnLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 16

                    Label {
                        text: qsTr("Error message:")
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }

                    // The source of the copy: it always holds the whole message, however much
                    // of it the text below shows.
                    TextEdit {
                        id: hiddenCopy
                        objectName: "hiddenCopy"
                        visible: false
                        textFormat: TextEdit.PlainText
                        text: root.errorDetailsText
                    }

                    Text {
                        id: errorText
                        objectName: "errorText"
                        text: root.errorDetailsText
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.pixelSize: 14
                        // Long words too: a path or an address without blanks must not run out.
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        Layout.preferredWidth: 250
                        Layout.alignment: Qt.AlignTop

                        HoverHandler {
                            id: errorTextHover
                            objectName: "errorTextHover"
                            cursorShape: Qt.PointingHandCursor
                        }

                        // Wrapped below the title line, as the message may be of any length.
                        QuorvelToolTip {
                            objectName: "errorToolTip"
                            title: ""
                            description: root.errorDetailsText
                            textFormat: Text.PlainText
                            visible: errorTextHover.hovered && errorText.truncated
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }

                Button {
                    id: copyButton
                    objectName: "copyButton"
                    leftPadding: 14
                    rightPadding: 14
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.rightMargin: 28
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                    background: Rectangle {
                        radius: 6
                        color: copyButton.hovered ? "#191D24" : "transparent"
                    }
                    contentItem: RowLayout {
                        Text {
                            text: Icons.glyph("copy")
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                        }
                        Text {
                            id: copyButtonText
                            objectName: "copyButtonText"
                            text: qsTr("Copy")
                            color: "#EBECED"
                            opacity: copyButton.enabled ? 1 : 0.4
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    onClicked: {
                        hiddenCopy.forceActiveFocus()
                        hiddenCopy.selectAll()
                        hiddenCopy.copy()
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 94
            Layout.leftMargin: 24
            Layout.rightMargin: 24

            Label {
                text: qsTr("Our support channels")
                color: "#EBECED"
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                Text {
                    id: linkChat
                    objectName: "linkChat"
                    text: qsTr("Discord : ") + root.linkMarkup(root.communityChatUrl)
                    textFormat: Text.RichText
                    wrapMode: Text.WrapAnywhere
                    color: "#878D97"
                    font.pixelSize: 16
                    Layout.fillWidth: true
                    onLinkActivated: link => AppController.openUrl(link)

                    HoverHandler {
                        objectName: "linkChatHover"
                        acceptedButtons: Qt.NoButton
                        cursorShape: linkChat.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }

                Label {
                    id: linkSite
                    objectName: "linkSite"
                    text: qsTr("Site : ") + root.linkMarkup(root.websiteUrl)
                    textFormat: Text.RichText
                    color: "#878D97"
                    font.pixelSize: 16
                    onLinkActivated: link => AppController.openUrl(link)

                    HoverHandler {
                        objectName: "linkSiteHover"
                        acceptedButtons: Qt.NoButton
                        cursorShape: linkSite.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }

                Label {
                    id: linkEmail
                    objectName: "linkEmail"
                    text: qsTr("Email : ") + root.supportEmail
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.pixelSize: 16
                }
            }
        }

        Rectangle {
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 20
        }

        RowLayout {
            id: footer
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            Layout.leftMargin: 24
            Layout.rightMargin: 24

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: closeButton
                objectName: "closeButton"
                leftPadding: 14
                rightPadding: 14
                Layout.preferredHeight: 44
                Layout.preferredWidth: closeButtonText.implicitWidth + 28
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter

                background: Rectangle {
                    radius: 6
                    color: closeButton.hovered ? "#191D24" : "transparent"
                }
                contentItem: Text {
                    id: closeButtonText
                    objectName: "closeButtonText"
                    text: qsTr("Ok, close")
                    color: "#EBECED"
                    opacity: closeButton.enabled ? 1 : 0.4
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: root.close()
            }
        }
    }
}
