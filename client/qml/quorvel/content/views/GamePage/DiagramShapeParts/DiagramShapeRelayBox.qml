import QtQuick
import QtQuick.Layouts
import quorvel
import "../../../Casing.js" as Casing

// A relay server's box in the route diagram shape: name and region, the route tag, and the
// logo on its top edge with the "Quorvel Server" tool tip. Route data is drawn as plain text.
Rectangle {
    id: relayBox

    property string serverName: ""
    property string serverRegion: ""
    property string serverRoute: ""
    property real logoBadgeSize: 20
    property real nameSize: 14
    property real regionSize: 12
    property real routeSize: 14

    color: "#111317"
    radius: 4
    border.width: 2
    border.color: "#22EBA3"

    Rectangle {
        objectName: "logoBadge"
        width: relayBox.logoBadgeSize
        height: width
        radius: 4
        color: "#212630"
        anchors.bottom: relayBox.top
        anchors.bottomMargin: -0.5 * width
        anchors.left: relayBox.left
        anchors.leftMargin: 0.5 * width

        Image {
            anchors.centerIn: parent
            width: 0.85 * parent.width
            height: parent.height
            source: "qrc:/qt/qml/quorvel/content/assets/images/icons/logo.svg"
            sourceSize.width: 40
            sourceSize.height: 40
        }

        MouseArea {
            id: logoHoverArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        QuorvelToolTip {
            objectName: "logoToolTip"
            title: qsTr("Quorvel Server")
            visible: logoHoverArea.containsMouse
        }
    }

    RowLayout {
        width: relayBox.width
        height: 0.5 * relayBox.height
        spacing: 5

        Text {
            objectName: "relayNameText"
            text: relayBox.serverName
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: relayBox.nameSize
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
        }

        Text {
            objectName: "relayRegionText"
            text: relayBox.serverRegion
            textFormat: Text.PlainText
            color: "#555C68"
            font.family: main.textFont
            font.pixelSize: relayBox.regionSize
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            elide: Text.ElideRight
            Layout.preferredWidth: parent.width / 6
            Layout.rightMargin: 2
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }

    Rectangle {
        id: routeTag
        anchors.bottom: relayBox.bottom
        anchors.left: relayBox.left
        anchors.right: relayBox.right
        anchors.margins: 2
        height: 0.5 * relayBox.height
        radius: 4
        color: "#191d24"

        Text {
            objectName: "relayRouteText"
            anchors.left: routeTag.left
            anchors.leftMargin: 8
            anchors.verticalCenter: routeTag.verticalCenter
            width: routeTag.width
            text: relayBox.serverRoute
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: relayBox.routeSize
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            elide: Text.ElideRight
        }
    }
}
