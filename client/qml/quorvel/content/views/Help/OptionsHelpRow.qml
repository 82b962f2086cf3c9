import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// One support channel of the help page: a card with the channel's icon, name and a short line.
// A click counts the channel, then opens the portal's page signed in ("FAQ", "Chat") or the
// community chat's invite (any other channel).
Rectangle {
    id: root

    property string iconSource: ""
    property string helperName: ""
    property string helperSubtext: ""
    property bool isHovered: false
    property string fallbackLinkTo: ""
    required property string nameInEvent

    // The portal page and campaign of the two channels that open the portal.
    readonly property var portalPages: ({
            "FAQ": { "target": "knowledgebase", "campaign": "stay_in_blog_post" },
            "Chat": { "target": "supporttickets", "campaign": "help_center_chat" }
        })

    radius: 8
    border.width: 1
    border.color: "#313741"
    color: isHovered ? "#191D24" : "#111317"

    ColumnLayout {
        width: parent.width
        height: parent.height
        anchors.centerIn: parent
        spacing: 0

        Item {
            Layout.preferredWidth: 74
            Layout.preferredHeight: 74
            Layout.topMargin: 42
            Layout.alignment: Qt.AlignHCenter

            IconGlyph {
                id: textIcon
                objectName: "textIcon"
                anchors.centerIn: parent
                name: root.iconSource
                pixelSize: 40
                color: "#E0E1E2"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignBottom

            Text {
                id: optionTextName
                objectName: "optionTextName"
                width: parent.width
                leftPadding: 10
                rightPadding: 10
                text: root.helperName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: 600
                color: "#F5F5F6"
            }

            Text {
                objectName: "optionTextSub"
                anchors.top: optionTextName.bottom
                anchors.topMargin: 8
                width: parent.width
                leftPadding: 10
                rightPadding: 10
                text: root.helperSubtext
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.family: main.textFont
                font.pixelSize: 14
                color: "#555C68"
            }
        }
    }

    MouseArea {
        objectName: "cardMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHovered = true
        onExited: root.isHovered = false
        onClicked: {
            AppController.track("get_in_touch_option_selected", { "button_name": root.nameInEvent })
            const page = Object.prototype.hasOwnProperty.call(root.portalPages, root.nameInEvent)
                       ? root.portalPages[root.nameInEvent] : null
            if (page === null) {
                // The community link needs no sign-in, and neither do portal links opened from
                // elsewhere until a portal card is clicked again.
                main.hideAuthSnackBar = true
                AppController.openUrl(AppController.getCommunityInviteUrl())
                return
            }
            main.hideAuthSnackBar = false
            Scripts.openAuthenticatedUrl(Scripts.getDynamicPath(page.target, "Quorvel_Client", "General",
                                                                page.campaign), root.fallbackLinkTo)
        }
    }
}
