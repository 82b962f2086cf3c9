import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The help page: the support channels as cards and, while the client is offline, a QR code that
// leads another device to help.
Image {
    id: mainImg
    objectName: "mainImg"

    readonly property string siteUrl: AppController.getSiteUrl()
    readonly property bool isSmall: main.resizeAspectRatio < 1

    source: "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/HelpCenter.png"

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        contentWidth: width
        contentHeight: contentColumn.implicitHeight

        ScrollBar.vertical: CustomScrollBar {
            objectName: "scrollBar"
            policy: flickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentColumn
            objectName: "contentColumn"
            width: flickable.width
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Item {
                objectName: "headerBlock"
                Layout.preferredWidth: contentColumn.width
                Layout.preferredHeight: 150
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: mainImg.isSmall ? 8 : 44
                Layout.bottomMargin: 16

                Text {
                    id: centralText
                    objectName: "centralText"
                    width: parent.width
                    topPadding: 50
                    bottomPadding: 16
                    text: qsTr("Help Center")
                    horizontalAlignment: Text.AlignHCenter
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.pixelSize: 24
                    font.weight: 600
                }

                Text {
                    anchors.top: centralText.bottom
                    width: parent.width
                    text: qsTr("Need help? Get support through the channels below.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: 400
                }
            }

            RowLayout {
                id: optionsHelpRow
                objectName: "optionsHelpRow"
                Layout.alignment: Qt.AlignCenter
                spacing: 24

                OptionsHelpRow {
                    objectName: "faqCard"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    iconSource: "questionMark"
                    helperName: qsTr("FAQ")
                    helperSubtext: qsTr("Common questions")
                    nameInEvent: "FAQ"
                    fallbackLinkTo: mainImg.siteUrl + "/knowledgebase?utm_source=Quorvel_Client&utm_medium=General"
                                    + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
                }

                OptionsHelpRow {
                    objectName: "chatCard"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    iconSource: "comments"
                    helperName: qsTr("Chat")
                    helperSubtext: qsTr("Talk to support")
                    nameInEvent: "Chat"
                    fallbackLinkTo: mainImg.siteUrl + "/supporttickets?utm_source=Software&utm_medium=knowledgebase"
                                    + "&utm_campaign=help_center_chat&utm_content=version_5"
                }

                OptionsHelpRow {
                    objectName: "communityCard"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                    iconSource: "discord"
                    helperName: qsTr("Discord")
                    helperSubtext: qsTr("Join the community")
                    nameInEvent: "Discord"
                }
            }

            RowLayout {
                id: noInternetRow
                objectName: "noInternetRow"
                visible: main.hasNoInternet
                spacing: 16
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                Layout.rightMargin: 36
                Layout.topMargin: mainImg.isSmall ? 24 : 44

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Text {
                        text: qsTr("Disconnected?")
                        horizontalAlignment: Text.AlignRight
                        Layout.alignment: Qt.AlignRight
                        color: "#FFFFFF"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: 600
                    }

                    Text {
                        text: qsTr("Scan with another device to get help.")
                        horizontalAlignment: Text.AlignRight
                        Layout.alignment: Qt.AlignRight
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 12
                    }
                }

                Image {
                    id: qrCodeHelp
                    objectName: "qrCodeHelp"
                    visible: main.hasNoInternet
                    source: "qrc:/qt/qml/quorvel/content/assets/images/qrcode-helpcenter.png"
                    fillMode: Image.PreserveAspectFit
                    z: 10
                    Layout.preferredWidth: 120 * main.resizeAspectRatio
                    Layout.preferredHeight: Layout.preferredWidth
                    Layout.alignment: Qt.AlignRight
                }
            }

            Item {
                objectName: "bottomSpacer"
                visible: main.hasNoInternet && mainImg.isSmall
                Layout.preferredHeight: 16
            }
        }
    }
}
