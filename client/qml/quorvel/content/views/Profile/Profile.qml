import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// The profile page: the account's own data and affiliate link, the client area of the portal and
// the log-out, which asks first.
Quorvel_Page {
    id: profileScreen
    objectName: "profileScreen"

    property string affiliateId: ProfileController.affiliateId
    // Only "0" means no link: an account whose id is missing still has the link shown.
    property bool isAffiliateLinkActive: ProfileController.affiliateId !== "0"

    readonly property string siteUrl: AppController.getSiteUrl()

    title: qsTr("Profile")
    headerImage: "Profile.png"
    scrollEnabled: false

    headerButtons: RowLayout {
        anchors.right: parent ? parent.right : undefined
        spacing: 16

        Button {
            id: moreDetailsButton
            objectName: "moreDetailsButton"
            Layout.preferredWidth: moreDetailsButtonText.contentWidth + moreDetailsButtonIcon.implicitWidth + 40 + spacing
            Layout.preferredHeight: 44

            background: Rectangle {
                objectName: "moreDetailsBackground"
                radius: 4
                color: moreDetailsButton.hovered ? "#191D24" : "transparent"
                opacity: moreDetailsButton.pressed ? 0.6 : 1

                RowLayout {
                    id: moreDetailsButtonRowLayout
                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: moreDetailsButtonText
                        objectName: "moreDetailsButtonText"
                        text: qsTr("More Details")
                        color: buttonMoreDetailsMouseArea.containsMouse ? "#EBECED" : "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 600
                        Layout.alignment: Qt.AlignCenter
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                    }

                    IconGlyph {
                        id: moreDetailsButtonIcon
                        objectName: "moreDetailsButtonIcon"
                        name: "externalLink"
                        pixelSize: 18
                        color: moreDetailsButtonText.color
                        Layout.alignment: Qt.AlignCenter
                        Layout.rightMargin: 14
                    }
                }
            }

            MouseArea {
                id: buttonMoreDetailsMouseArea
                objectName: "buttonMoreDetailsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=clientarea",
                                                        profileScreen.siteUrl + "/clientarea")
            }
        }

        Button {
            id: logoutButton
            objectName: "logoutButton"
            Layout.preferredWidth: logoutButtonText.contentWidth + logoutButtonIcon.implicitWidth + 40 + spacing
            Layout.fillHeight: true
            Layout.rightMargin: 5

            background: Rectangle {
                objectName: "logoutBackground"
                radius: 4
                color: logoutButton.hovered ? "#191D24" : "transparent"
                opacity: logoutButton.pressed ? 0.6 : 1
                border.color: "#313741"

                RowLayout {
                    id: logoutButtonRowLayout
                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: logoutButtonText
                        objectName: "logoutButtonText"
                        text: qsTr("Log Out")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 600
                        Layout.alignment: Qt.AlignCenter
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                    }

                    IconGlyph {
                        id: logoutButtonIcon
                        name: "signOut"
                        pixelSize: 18
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                        Layout.rightMargin: 14
                    }
                }
            }

            MouseArea {
                id: buttonLogOutMouseArea
                objectName: "buttonLogOutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    content: RowLayout {
        id: mainRow
        objectName: "mainRow"
        width: parent.width
        spacing: 24

        Rectangle {
            objectName: "myDataCard"
            radius: 10
            color: "#111317"
            Layout.preferredHeight: 254
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Text {
                id: myDataText
                objectName: "myDataText"
                anchors.top: parent.top
                anchors.topMargin: 28
                anchors.left: parent.left
                anchors.leftMargin: 24
                text: qsTr("My data")
                color: "#FFFFFF"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: 600
            }

            RowLayout {
                id: myDataRow
                objectName: "myDataRow"
                anchors.top: myDataText.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 24

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Both columns share the row equally, whatever their texts.
                    Layout.preferredWidth: myDataRow.width / 2
                    Layout.alignment: Qt.AlignTop

                    ColumnLayout {
                        id: emailBlock
                        // As the country's, so that both lines stand level with it.
                        spacing: 6
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            text: qsTr("Email")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 400
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            id: emailText
                            objectName: "emailText"

                            readonly property bool isLong: text.length > 30

                            text: ProfileController.email
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 600
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                            MouseArea {
                                id: emailTextMouseArea
                                objectName: "emailTextMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: true
                                cursorShape: emailText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }

                            QuorvelToolTip {
                                objectName: "emailToolTip"
                                title: emailText.text
                                visible: emailTextMouseArea.containsMouse && emailText.isLong
                            }
                        }
                    }

                    ColumnLayout {
                        id: providerBlock
                        spacing: 6
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            text: qsTr("Internet Provider")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 400
                            wrapMode: Text.WordWrap
                            Layout.preferredWidth: providerBlock.width * 0.8
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            objectName: "providerText"
                            text: ProfileController.internetProvider
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 600
                            wrapMode: Text.WordWrap
                            Layout.preferredWidth: myDataRow.width * 0.5
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }
                    }
                }

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: myDataRow.width / 2
                    Layout.alignment: Qt.AlignTop

                    ColumnLayout {
                        spacing: 6
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            objectName: "countryLabel"
                            text: qsTr("Country")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 400
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            id: countryText
                            objectName: "countryText"
                            text: ProfileController.countryName
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 600
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            Layout.leftMargin: 22

                            Image {
                                id: countryImage
                                objectName: "countryImage"
                                width: 17
                                height: 17
                                anchors.right: parent.left
                                anchors.rightMargin: 5
                                // The flags are named by the upper-case code, which the account
                                // gives as it is; no code names no flag.
                                source: ProfileController.country === "" ? ""
                                        : "qrc:/qt/qml/quorvel/content/assets/images/flags/"
                                          + ProfileController.country + ".png"
                            }
                        }
                    }

                    ColumnLayout {
                        spacing: 6
                        Layout.preferredHeight: 72
                        Layout.fillWidth: true

                        Row {
                            spacing: 8
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                            Text {
                                id: referralText
                                text: qsTr("My affiliate link")
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: 400
                            }
                        }

                        Button {
                            id: activateButton
                            objectName: "activateButton"
                            visible: !profileScreen.isAffiliateLinkActive
                            font.pixelSize: 14
                            Layout.preferredWidth: 244 * main.resizeAspectRatio
                            Layout.preferredHeight: 44
                            Layout.topMargin: 5

                            background: Rectangle {
                                radius: 5
                                color: "#F52929"
                                border.color: "transparent"

                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Text {
                                        text: qsTr("Activate")
                                        color: "#FFFFFF"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        font.weight: 600
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    IconGlyph {
                                        name: "externalLink"
                                        pixelSize: 14
                                        color: "#FFFFFF"
                                        Layout.alignment: Qt.AlignVCenter
                                        Layout.topMargin: 2
                                    }
                                }
                            }

                            MouseArea {
                                objectName: "activateMouseArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates",
                                                                        profileScreen.siteUrl + "/affiliates")
                            }
                        }

                        Rectangle {
                            id: referralLinkButton
                            objectName: "referralLinkButton"
                            visible: profileScreen.isAffiliateLinkActive
                            radius: 4
                            color: referralLinkButtonHover.containsMouse ? "#212630" : "#191D24"
                            Layout.preferredWidth: 220
                            Layout.preferredHeight: 40

                            MouseArea {
                                id: referralLinkButtonHover
                                objectName: "referralLinkButtonHover"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    // The whole link, not what the box shows of it.
                                    copyTextMemberGetMember.text = referralLinkText.text
                                    copyTextMemberGetMember.selectAll()
                                    copyTextMemberGetMember.copy()
                                    main.showToast(qsTr("Link copied to clipboard"), "success", 4, true)
                                }
                            }

                            TextEdit {
                                id: copyTextMemberGetMember
                                objectName: "copyTextMemberGetMember"
                                visible: false
                                text: referralLinkText.text
                            }

                            RowLayout {
                                anchors.fill: parent

                                Text {
                                    id: referralLinkText
                                    objectName: "referralLinkText"
                                    text: profileScreen.siteUrl + "/aff.php?aff=" + profileScreen.affiliateId
                                    color: "#C6C8CB"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    font.bold: true
                                    leftPadding: 10
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter

                                    QuorvelToolTip {
                                        objectName: "referralToolTip"
                                        title: referralLinkText.text
                                        visible: referralLinkButtonHover.containsMouse
                                    }
                                }

                                Rectangle {
                                    id: lineSeparator
                                    color: "#111317"
                                    Layout.preferredWidth: 1
                                    Layout.preferredHeight: parent.height
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                IconGlyph {
                                    id: copyIcon
                                    name: "copy"
                                    pixelSize: 16
                                    color: "#EBECED"
                                    Layout.preferredWidth: 40
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: dialog
        objectName: "logoutDialog"
        headerText: qsTr("Log out")
        bodyText: qsTr(" Are you sure you want to log out? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: LoginController
        // For Escape to reach it.
        focus: true

        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            close()
            LoginController.logout(true)
        }
    }
}
