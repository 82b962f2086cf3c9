import QtQuick
import QtQuick.Layouts
import quorvel
import "../../../../Casing.js" as Casing

// One server of the route diagram as a card: name and region above, a second text on the darker
// bar below, and the logo or a glyph in the bar's corner. A shortened text shows whole in a tool
// tip. Names and regions come from the service, so every text is drawn as plain text.
Rectangle {
    id: serverComponent

    property string bsName: ""
    property string bsRegion: ""
    property string bsRoute: ""
    property string borderColor: "#22EBA3"
    // A glyph of the icon font for the corner; the logo while empty.
    property string icon: ""

    readonly property real ratio: main.resizeAspectRatioDiagram

    implicitWidth: 148 * ratio
    implicitHeight: 78
    color: "#111317"
    radius: 4
    border.width: 2
    border.color: borderColor

    RowLayout {
        id: upperRow
        objectName: "upperRow"
        width: serverComponent.width
        height: serverComponent.height / 2

        Text {
            id: bsNameText
            objectName: "bsNameText"
            text: serverComponent.bsName
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * serverComponent.ratio, 12)
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                id: serverNameHoverHandler
                objectName: "serverNameHoverHandler"
                enabled: bsNameText.truncated
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "bsNameToolTip"
                title: bsNameText.text
                textFormat: Text.PlainText
                visible: serverNameHoverHandler.hovered && bsNameText.truncated
            }
        }

        Text {
            id: bsRegionText
            objectName: "bsRegionText"
            readonly property bool cut: text.length < serverComponent.bsRegion.length

            text: serverComponent.bsRegion.slice(0, 2)
            textFormat: Text.PlainText
            color: "#555C68"
            font.family: main.textFont
            font.pixelSize: Math.max(12 * serverComponent.ratio, 10)
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: upperRow.width / 6
            Layout.rightMargin: 2
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                id: bsRegionHoverHandler
                objectName: "bsRegionHoverHandler"
                enabled: bsRegionText.cut
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "bsRegionToolTip"
                title: serverComponent.bsRegion
                textFormat: Text.PlainText
                visible: bsRegionHoverHandler.hovered && bsRegionText.cut
            }
        }
    }

    Rectangle {
        id: lowerBar
        objectName: "lowerBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        height: serverComponent.height / 2
        color: "#191d24"

        RowLayout {
            id: lowerRow
            anchors.fill: parent

            Text {
                id: bsRouteText
                objectName: "bsRouteText"
                text: serverComponent.bsRoute
                textFormat: Text.PlainText
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * serverComponent.ratio, 12)
                font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: bsRouteHoverHandler
                    objectName: "bsRouteHoverHandler"
                    cursorShape: Qt.PointingHandCursor
                }

                QuorvelToolTip {
                    objectName: "bsRouteToolTip"
                    title: bsRouteText.text
                    textFormat: Text.PlainText
                    visible: bsRouteHoverHandler.hovered && bsRouteText.truncated
                }
            }

            // The corner item sits in two loaders, so a card makes only the one it shows.
            Loader {
                objectName: "logoLoader"
                active: serverComponent.icon === ""
                visible: active
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.rightMargin: 8 * serverComponent.ratio
                Layout.preferredWidth: Math.max(15 * serverComponent.ratio, 13)
                Layout.preferredHeight: Math.max(15 * serverComponent.ratio, 13)

                sourceComponent: Image {
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/logo.svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
            }

            Loader {
                objectName: "glyphLoader"
                active: serverComponent.icon !== ""
                visible: active
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.rightMargin: 2
                Layout.preferredWidth: lowerRow.width / 6

                sourceComponent: Text {
                    text: serverComponent.icon
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * serverComponent.ratio, 10)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
