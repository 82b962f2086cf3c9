import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// One app of the library grid: its icon, name and a green dot while it is optimised, and a
// three-dots menu to switch the optimisation off or open the app's page. While the grid is
// flicked, a switched-off app whose tile crosses the last fully visible row marks its initial in
// the letter column.
Rectangle {
    id: gameModelImageColumn
    objectName: "gameTile_" + model.id

    required property var model
    required property GridView grid
    required property var letterList
    // The apps list the grid shows, even while the tutorial empties the grid.
    required property var appsList

    property bool menuOpened: false
    readonly property real scale: main.resizeAspectRatio
    readonly property int yoff: Math.round(y - grid.contentY)
    readonly property bool isFullyVisible: yoff > grid.y + grid.height - 260 && yoff < grid.y + grid.height - 130
    // An unknown category key reads as itself rather than as nothing.
    readonly property string categoryLabel: Scripts.getCategories(model.category) ?? String(model.category)

    function openGamePage() {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                 "appId": model.id,
                                 "gameName": model.name,
                                 "gameIcon": model.icon,
                                 "category": categoryLabel
                             })
    }

    // Only ever the app whose tile opened the dialog: the app is named by its id, and confirming
    // after it has left the list switches nothing off.
    function disableApp() {
        if (main.isAppActive(model.name)) {
            const appId = model.id
            const appName = model.name
            const list = appsList
            main.modalDisconnectionWarningDialog.active = true
            main.modalDisconnectionWarningDialog.item.appName = appName
            main.modalDisconnectionWarningDialog.item.acceptCb = () => {
                for (let row = 0; row < list.rowCount(); ++row) {
                    const index = list.index(row, 0)
                    if (list.data(index, AppsModel.Id) === appId) {
                        list.setData(index, false, AppsModel.Enabled)
                        return
                    }
                }
                console.warn("[Library] App", appId, "left the list before its optimization was turned off")
            }
        } else {
            model.enabled = false
        }
        menuThreeDots.close()
    }

    width: 130
    height: 130
    radius: 8
    color: threeDotsMousearea.containsMouse || menuOpened ? "#111317"
                                                           : appMouseArea.containsMouse ? "#212630" : "transparent"

    onIsFullyVisibleChanged: {
        if (!grid.flicking)
            return
        const letter = String(model.name).charAt(0).toUpperCase()
        if (letter !== grid.lastLoadedLetter && !model.enabled) {
            grid.lastLoadedLetter = letter
            letterList.updateCurrentLetterIndex(letter)
        }
    }

    Item {
        id: tileContent
        anchors.fill: parent

        AppIcon {
            id: gameImage
            objectName: "gameImage"
            iconSource: gameModelImageColumn.model.icon
            width: 53 * gameModelImageColumn.scale
            height: width
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                objectName: "enabledDot"
                width: 16 * gameModelImageColumn.scale
                height: width
                radius: width / 2
                color: "#4EEFB5"
                border.width: 2
                border.color: "#000000"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: -5
                anchors.rightMargin: -5
                visible: gameModelImageColumn.model.enabled === true
            }

            Text {
                id: modelNameText
                objectName: "modelNameText"
                text: gameModelImageColumn.model.name
                textFormat: Text.PlainText
                width: gameModelImageColumn.width
                anchors.top: parent.bottom
                anchors.topMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter

                MouseArea {
                    id: gameNameArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        MouseArea {
            id: appMouseArea
            objectName: "appMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!main.isTutorialRunning && !gameModelImageColumn.menuOpened)
                    gameModelImageColumn.openGamePage()
                gameModelImageColumn.menuOpened = false
            }
        }
    }

    Rectangle {
        id: threeDotsHolder
        width: 10
        height: 15
        color: "transparent"
        anchors.top: parent.top
        anchors.topMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 15

        IconGlyph {
            id: threeDotsButton
            objectName: "threeDotsButton"
            name: "ellipsisVertical"
            pixelSize: Math.max(20 * gameModelImageColumn.scale, 16)
            color: rectThreeDotsMousearea.containsMouse ? "#ec4046" : "#EBECED"
            anchors.centerIn: parent

            MouseArea {
                id: threeDotsMousearea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.NoButton
            }
        }

        MouseArea {
            id: rectThreeDotsMousearea
            objectName: "threeDotsArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // At the pointer, as the pointer's position in this area.
            onClicked: mouse => {
                menuThreeDots.popup(rectThreeDotsMousearea, mouse.x, mouse.y)
                gameModelImageColumn.menuOpened = true
            }
        }
    }

    Menu {
        id: menuThreeDots
        objectName: "tileMenu"

        onClosed: gameModelImageColumn.menuOpened = false

        background: Rectangle {
            objectName: "tileMenuBackground"
            radius: 6
            color: "#191D24"
            implicitWidth: appText.text.length < 15 ? 170 : 9 * appText.text.length
            implicitHeight: gameModelImageColumn.model.enabled ? 20 : 40
        }

        MenuItem {
            id: controlDisconnect
            objectName: "disableItem"
            width: parent ? parent.width : implicitWidth
            height: gameModelImageColumn.model.enabled ? 48 : 0
            visible: height > 0
            onClicked: gameModelImageColumn.disableApp()

            background: MenuRow {
                id: viewMoreRectangle
                Text {
                    id: appText
                    objectName: "disableText"
                    text: qsTr("Disable %1").arg(gameModelImageColumn.categoryLabel)
                    textFormat: Text.PlainText
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    Layout.leftMargin: 20
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }

        MenuItem {
            id: configureItem
            objectName: "configureItem"
            width: parent ? parent.width : implicitWidth
            height: 48
            onClicked: {
                if (!main.isTutorialRunning)
                    gameModelImageColumn.openGamePage()
                menuThreeDots.close()
                gameModelImageColumn.menuOpened = false
            }

            background: MenuRow {
                id: deleteRecentRectangle
                Text {
                    id: configureText
                    text: qsTr("Configure")
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    Layout.leftMargin: 20
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }
    }

    // A menu entry's face: its one text in a row, lit while the pointer is over it. The hover area
    // passes every click on to the menu item.
    component MenuRow: Rectangle {
        id: menuRow

        default property alias rowContent: row.data

        radius: 6
        color: rowHover.containsMouse ? "#2A2D35" : "#191D24"

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 0
        }

        MouseArea {
            id: rowHover
            anchors.fill: parent
            hoverEnabled: true
            propagateComposedEvents: true
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }
    }
}
