import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// The strip of recently used apps: a card per app, the first seven at the full-size window and
// five at the compact one, then a tile that opens the games library; the call-to-action while
// the list is empty. The cards here are plain ones (icon and name) that open the app's page; the
// switch and the close mark of a full card belong to the connections page's own card.
ColumnLayout {
    id: connectionColumnLayout

    property bool isHomePage: false

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked

    readonly property var recentApps: typeof RecentAppsController !== "undefined" ? RecentAppsController.recentApps : []
    readonly property var shownApps: {
        const count = main.resizeAspectRatio === 1 ? 7 : 5
        return Array.prototype.slice.call(recentApps || [], 0, count)
    }

    spacing: 0

    RowLayout {
        objectName: "headerRow"
        visible: connectionColumnLayout.isHomePage
        Layout.fillWidth: true
        Layout.bottomMargin: 24

        Label {
            text: qsTr("Connections")
            color: "#E0E1E2"
            font.family: main.textFont
            font.pixelSize: 24
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: goToConnectionsButton
            objectName: "goToConnectionsButton"
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter

            background: Rectangle {
                radius: 6
                color: goToConnectionsButton.hovered ? "#191D24" : "transparent"
            }
            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("Go to Connections")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                }
                IconGlyph {
                    name: "chevronRight"
                    pixelSize: Math.max(16 * main.resizeAspectRatio, 12)
                    color: "#EBECED"
                    Layout.topMargin: 3
                    Layout.rightMargin: 6
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            onClicked: pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true)
        }
    }

    OptimizeButtonComponent {
        id: optmizeButton
        objectName: "optmizeButton"
        visible: connectionColumnLayout.recentApps.length === 0
        isHomePage: connectionColumnLayout.isHomePage
        Layout.preferredHeight: 80
        Layout.fillWidth: true
    }

    Flow {
        id: flowList
        objectName: "flowList"
        visible: !optmizeButton.visible
        spacing: 24
        Layout.fillWidth: true

        Repeater {
            id: repeaterBar
            objectName: "repeaterBar"
            model: connectionColumnLayout.shownApps

            delegate: Rectangle {
                id: card
                required property var modelData

                objectName: "appCard_" + modelData.id
                width: 301
                height: 90
                radius: 6
                color: "#111317"
                border.width: 1
                border.color: "#242933"

                MouseArea {
                    objectName: "cardMainArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        connectionColumnLayout.configureRoutesClicked(card.modelData.id)
                        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                                 "appId": card.modelData.id,
                                                 "gameName": card.modelData.name,
                                                 "gameIcon": card.modelData.icon,
                                                 "category": Scripts.getCategories(card.modelData.category)
                                             })
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 16

                    AppIcon {
                        objectName: "cardIcon"
                        iconSource: card.modelData.icon || ""
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                    }
                    Text {
                        text: card.modelData.name || ""
                        color: "#EBECED"
                        elide: Text.ElideRight
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Rectangle {
            id: addTile
            objectName: "addTile"
            width: 301
            height: 90
            radius: 6
            border.width: 1
            color: addButtonMousearea.containsMouse ? "#111317" : "transparent"
            border.color: addButtonMousearea.containsMouse ? "transparent" : "#242933"

            Rectangle {
                visible: !addButtonMousearea.containsMouse
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: "#191D24"

                IconGlyph {
                    anchors.centerIn: parent
                    name: "plusLarge"
                    pixelSize: 16
                    color: "#EBECED"
                }
            }
            RowLayout {
                visible: addButtonMousearea.containsMouse
                anchors.centerIn: parent
                spacing: 8

                IconGlyph {
                    name: "plusLarge"
                    pixelSize: 16
                    color: "#EBECED"
                }
                Text {
                    text: qsTr("Add")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            MouseArea {
                id: addButtonMousearea
                objectName: "addButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
            }
        }
    }
}
