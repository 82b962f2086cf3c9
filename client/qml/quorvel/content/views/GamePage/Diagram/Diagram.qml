import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../../Casing.js" as Casing
import "../../../Scripts.js" as Scripts

// The routes of the game on its page, read from left to right: the user, one row per route with
// its bridge cards and ping badges, and the final server with the game's icon. The user column and
// the final-server side stand outside the diagram's own rectangle; whoever places it leaves room.
Rectangle {
    id: diagram

    // Route entries of the game page's controller, top to bottom.
    property var model
    property string gameIcon: ""

    readonly property real ratio: main.resizeAspectRatioDiagram
    readonly property int routeCount: model ? model.length : 0
    // The final-server card names the automatic region while one is chosen, whatever else holds.
    readonly property bool showsAutomaticRegion: GamePageController.regionSelectionAvailable
                                                 && GamePageController.autoFsRegion !== 0

    function entryText(entry, field) {
        const value = entry ? entry[field] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    color: "transparent"

    Rectangle {
        id: middleLineRect
        objectName: "middleLineRect"
        color: "#313741"
        width: diagram.width
        height: 1
        y: 0.501 * diagram.height
    }

    ServerComponent {
        id: finalServerCard
        objectName: "finalServerCard"
        anchors.left: middleLineRect.right
        anchors.verticalCenter: diagram.verticalCenter
        width: 144 * diagram.ratio
        height: 78 * diagram.ratio
        icon: Icons.glyph("server")
        borderColor: "#191D24"
        bsRoute: qsTr("Destination")
        bsName: diagram.showsAutomaticRegion ? Scripts.getRegion("name")
                                             : GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
        bsRegion: diagram.showsAutomaticRegion ? Scripts.getRegion("continent")
                                               : GamePageController.automaticFs ? "" : GamePageController.fsContinent

        Rectangle {
            id: connectorLine
            objectName: "connectorLine"
            anchors.left: parent.right
            y: 0.501 * parent.height
            width: parent.width / 4
            height: 1
            color: "#313741"

            Rectangle {
                id: connectorDot
                objectName: "connectorDot"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 10 * diagram.ratio
                height: width
                radius: 40 * diagram.ratio
                color: "#313741"

                Rectangle {
                    id: iconFrame
                    objectName: "iconFrame"
                    anchors.left: parent.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70 * diagram.ratio
                    height: width
                    radius: 4
                    color: "#313741"
                    border.width: 2
                    border.color: "#242933"

                    Rectangle {
                        id: iconWell
                        anchors.fill: parent
                        anchors.margins: 5
                        radius: 4
                        color: "#212630"

                        AppIcon {
                            objectName: "gameIcon"
                            anchors.centerIn: parent
                            width: iconWell.width
                            height: iconWell.height
                            iconSource: diagram.gameIcon
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rectServerCircle
        objectName: "rectServerCircle"
        anchors.left: middleLineRect.left
        anchors.verticalCenter: diagram.verticalCenter
        width: 10 * diagram.ratio
        height: width
        radius: 40 * diagram.ratio
        color: "#313741"
    }

    ColumnLayout {
        id: userColumn
        objectName: "userColumn"
        anchors.right: diagram.left
        anchors.rightMargin: 10 * diagram.ratio
        y: 0.4 * diagram.height

        Rectangle {
            Layout.preferredWidth: 70 * diagram.ratio
            Layout.preferredHeight: 70 * diagram.ratio
            Layout.alignment: Qt.AlignHCenter
            radius: 40 * diagram.ratio
            gradient: Gradient {
                GradientStop {
                    position: 0.0
                    color: "#4EEFB5"
                }
                GradientStop {
                    position: 0.8
                    color: "#313741"
                }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: "qrc:/qt/qml/quorvel/content/assets/images/profile-pic-diagram.png"
            }
        }

        // Centred under the avatar in the room left of the diagram, in two lines at most, so that
        // a long place name stays above the card's bottom edge; the whole name shows on hover.
        Label {
            id: userLocationLabel
            objectName: "userLocationLabel"
            text: GamePageController.userLocation
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: main.textFont
            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
            font.pixelSize: Math.max(14 * diagram.ratio, 12)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: 130 * diagram.ratio
            Layout.alignment: Qt.AlignHCenter

            HoverHandler {
                id: userLocationHover
                enabled: userLocationLabel.truncated
            }
            QuorvelToolTip {
                objectName: "userLocationToolTip"
                title: userLocationLabel.text
                textFormat: Text.PlainText
                visible: userLocationHover.hovered && userLocationLabel.truncated
            }
        }
    }

    Rectangle {
        id: borderRect
        objectName: "borderRect"
        anchors.centerIn: diagram
        width: 0.9 * diagram.width
        height: routesColumnLayout.height * (0.1 * diagram.routeCount + 0.32 + diagram.routeCount / 100)
        visible: diagram.routeCount > 1
        color: "#111317"
        radius: 5
        border.width: 1
        border.color: "#313741"
    }

    ColumnLayout {
        id: routesColumnLayout
        objectName: "routesColumnLayout"
        anchors.centerIn: diagram
        width: 0.9 * diagram.width
        height: 110 * diagram.routeCount * diagram.ratio
        spacing: 0

        Repeater {
            id: repeaterRoutes
            objectName: "repeaterRoutes"
            model: diagram.model

            delegate: RouteComponent {
                required property var modelData
                required property int index

                objectName: "routeComponent" + index
                isMultiBridge: diagram.entryText(modelData, "bs2Name") !== ""
                bsName: diagram.entryText(modelData, "bsName")
                bsRoute: diagram.entryText(modelData, "bsRoute")
                bsPing: diagram.entryText(modelData, "bsPing")
                fsPing: diagram.entryText(modelData, "fsPing")
                bsRegion: diagram.entryText(modelData, "bsRegion")
                bs2Name: diagram.entryText(modelData, "bs2Name")
                bs2Route: diagram.entryText(modelData, "bs2Route")
                bs2Ping: diagram.entryText(modelData, "bs2Ping")
                bs2Region: diagram.entryText(modelData, "bs2Region")
                // The outer rows leave their line to the box's edge, or to the middle line.
                color: index === 0 || index === repeaterRoutes.count - 1 ? "transparent" : "#313741"
                Layout.preferredHeight: 1
                Layout.preferredWidth: routesColumnLayout.width
                Layout.alignment: Qt.AlignCenter
            }
        }
    }
}
