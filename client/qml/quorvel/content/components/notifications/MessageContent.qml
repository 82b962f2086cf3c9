import QtQuick
import QtQuick.Layouts
import quorvel

// The inside of every message presenter: the severity icon, a bold first line, an optional second
// line, an optional action button and the close mark.
Item {
    id: content

    property string iconSource: ""
    property string iconColor: "#4083FF"
    property string message: ""
    property string auxMessage: ""
    property string buttonMessage: ""
    property real padding: 16 * main.resizeAspectRatio

    signal buttonAction
    signal buttonClose
    signal linkActivated(string link)

    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: content.padding
        spacing: 12 * main.resizeAspectRatio

        Text {
            objectName: "messageIcon"
            Layout.alignment: Qt.AlignTop
            text: content.iconSource
            textFormat: Text.PlainText
            font.family: main.fontAwesome
            font.pixelSize: 20 * main.resizeAspectRatio
            color: content.iconColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4 * main.resizeAspectRatio

            Text {
                objectName: "messageText"
                Layout.fillWidth: true
                text: content.message
                // The first line may carry outside data; it is never read as markup.
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 15 * main.resizeAspectRatio
                color: "#E8EAF0"
            }
            Text {
                objectName: "auxMessageText"
                Layout.fillWidth: true
                visible: text !== ""
                text: content.auxMessage
                // Second lines are written by the views and may hold links; outside data in them
                // arrives escaped.
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.family: main.textFont
                font.pixelSize: 13 * main.resizeAspectRatio
                color: "#A9B0BE"
                linkColor: content.iconColor
                onLinkActivated: link => content.linkActivated(link)
            }
        }

        Rectangle {
            objectName: "messageActionButton"
            visible: content.buttonMessage !== ""
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: buttonLabel.implicitWidth + 28 * main.resizeAspectRatio
            implicitHeight: buttonLabel.implicitHeight + 14 * main.resizeAspectRatio
            radius: 6 * main.resizeAspectRatio
            color: "transparent"
            border.width: 1
            border.color: content.iconColor

            Text {
                id: buttonLabel
                anchors.centerIn: parent
                text: content.buttonMessage
                textFormat: Text.PlainText
                font.family: main.textFont
                font.pixelSize: 13 * main.resizeAspectRatio
                color: "#E8EAF0"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: content.buttonAction()
            }
        }

        Text {
            objectName: "messageCloseButton"
            Layout.alignment: Qt.AlignTop
            text: "\uf00d"
            font.family: main.fontAwesome
            font.pixelSize: 16 * main.resizeAspectRatio
            color: "#8A93A6"

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: content.buttonClose()
            }
        }
    }
}
