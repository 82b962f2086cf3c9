import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// The last section of the home page: three cards leading to the tutorial, the support pages and
// the community server. Only a card's "Go to" link reacts; the rest of the card is read only.
ColumnLayout {
    id: helpCenter

    required property bool isErrorMode
    // Configuration: both addresses go to the browser unchanged, with the campaign marks the
    // site's statistics sort visits by.
    property string supportUrl: windowMessages.websiteUrl + "/knowledge-base?utm_source=client&utm_medium=home_help"
    property string discordUrl: windowMessages.websiteUrl + "/discord?utm_source=client&utm_medium=home_help"

    readonly property real ratio: main.resizeAspectRatio
    // Re-evaluated when the language changes, so the cards are made anew with the new texts.
    readonly property var entries: [{
            "key": "tutorials",
            "title": qsTr("Tutorials"),
            "subtitle": qsTr("Discover tutorials to enhance your gaming experience."),
            "icon": "clipboardCheck"
        }, {
            "key": "support",
            "title": qsTr("Support"),
            "subtitle": qsTr("Get the assistance you need from our dedicated support team."),
            "icon": "headset",
            "linkTo": helpCenter.supportUrl
        }, {
            "key": "discord",
            "title": qsTr("Discord"),
            "subtitle": qsTr("Join our Discord server for real-time support and assistance from our gaming community."),
            "icon": "discord",
            "linkTo": helpCenter.discordUrl
        }]

    function helpCenterClicked(modelData) {
        if (modelData.key === "tutorials") {
            AppController.track("home_help_tutorialstart")
            main.startTutorial()
        } else {
            AppController.track(modelData.key === "support" ? "home_help_support" : "home_help_discord")
            AppController.openUrl(modelData.linkTo)
        }
        // Written on every click: the controller announces each write, even of the same value.
        OnBoardingController.firstOnboardingCarouselUsage = false
    }

    Layout.fillWidth: true
    Layout.topMargin: 15
    Layout.bottomMargin: 15 * ratio
    Layout.rightMargin: 30 * ratio
    Layout.preferredHeight: 300 * ratio

    Text {
        objectName: "helpCenterTitle"
        text: qsTr("Help Center")
        color: "#E0E1E2"
        font.family: main.textFont
        font.weight: Font.DemiBold
        font.pixelSize: 24
    }

    RowLayout {
        objectName: "cardRow"
        visible: !helpCenter.isErrorMode
        spacing: 20 * helpCenter.ratio
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: listView
            objectName: "helpCenterList"
            orientation: ListView.Horizontal
            // Not draggable: with the sidebar open the scroll bar is the only way along.
            interactive: false
            spacing: 15 * helpCenter.ratio
            Layout.topMargin: 20 * helpCenter.ratio
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter
            model: helpCenter.entries

            // The closed sidebar leaves room enough that the cards are drawn past the edge instead.
            ScrollBar.horizontal: CustomScrollBar {
                objectName: "helpCenterScrollBar"
                policy: sidebar.state !== "close" ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            delegate: Rectangle {
                id: card

                required property var modelData
                readonly property bool linkHovered: mouseAreaHelpCenterText.containsMouse
                                                    || mouseAreaHelpCenterIcon.containsMouse

                objectName: "card_" + modelData.key
                width: 0.325 * listView.width
                height: 220 * helpCenter.ratio
                color: "#111317"
                radius: 4

                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.rightMargin: 20 * helpCenter.ratio
                    anchors.bottomMargin: 20 * helpCenter.ratio
                    color: "transparent"

                    ColumnLayout {
                        id: columnroot
                        objectName: "cardColumn"
                        spacing: 0

                        IconGlyph {
                            objectName: "cardIcon"
                            name: card.modelData.icon
                            pixelSize: 22 * helpCenter.ratio
                            color: "#EBECED"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.leftMargin: 20 * helpCenter.ratio
                            Layout.topMargin: 15 * helpCenter.ratio
                        }
                        Text {
                            objectName: "cardTitle"
                            text: card.modelData.title
                            color: "#F5F5F6"
                            font.family: main.textFont
                            font.pixelSize: 18 * helpCenter.ratio
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Layout.preferredWidth: 0.8 * content.width * helpCenter.ratio
                            Layout.topMargin: 24 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                        }
                        Text {
                            objectName: "cardDescription"
                            text: card.modelData.subtitle
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14 * helpCenter.ratio
                            wrapMode: Text.Wrap
                            Layout.preferredWidth: 0.97 * content.width
                            Layout.preferredHeight: 0.2 * content.height
                            Layout.topMargin: 8 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                            Layout.alignment: Qt.AlignVCenter
                        }
                        Text {
                            id: linkText
                            objectName: "cardLink"
                            text: qsTr("Go to")
                            color: card.linkHovered ? "#EC4046" : "#F5F5F6"
                            font.family: main.textFont
                            font.pixelSize: 14 * helpCenter.ratio
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            topPadding: 5 * helpCenter.ratio
                            Layout.topMargin: 35 * helpCenter.ratio
                            Layout.bottomMargin: 20 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio

                            IconGlyph {
                                objectName: "cardArrow"
                                name: "externalLink"
                                pixelSize: 13 * helpCenter.ratio
                                color: card.linkHovered ? "#EC4046" : "#EBECED"
                                width: 16
                                height: 16
                                anchors.left: parent.right
                                anchors.leftMargin: 10 * helpCenter.ratio
                                anchors.top: parent.top
                                anchors.topMargin: 9 * helpCenter.ratio

                                MouseArea {
                                    id: mouseAreaHelpCenterIcon
                                    objectName: "mouseAreaHelpCenterIcon"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: helpCenter.helpCenterClicked(card.modelData)
                                }
                            }

                            MouseArea {
                                id: mouseAreaHelpCenterText
                                objectName: "mouseAreaHelpCenterText"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: helpCenter.helpCenterClicked(card.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Error {
        objectName: "errorView"
        visible: helpCenter.isErrorMode
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter
    }
}
