import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// The strip of recently used apps: a card per app, the first seven at the full-size window and
// five at the compact one, then a tile that opens the games library; the call-to-action while
// the list is empty. Every change of the list re-creates all cards, often while a card's handler
// still runs: the steps after a card's first controller call therefore run here, from copies of
// the card's entry, and touch the card only while it is still the current one.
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

    // Whether a card still shows the controller's list: a replaced one reads as false, and a
    // destroyed one as undefined.
    function isCurrent(card) {
        return card !== null && card !== undefined && card.current === true
    }
    function openGamePage(app) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                 "appId": app.id,
                                 "gameName": app.name,
                                 "gameIcon": app.icon,
                                 "category": Scripts.getCategories(app.category) ?? String(app.category ?? "")
                             })
    }
    function askToDisconnect(app, accept, reject) {
        const loader = main.modalDisconnectionWarningDialog
        loader.active = true
        loader.item.appName = app.name
        loader.item.acceptCb = accept
        if (reject !== undefined)
            loader.item.rejectCb = reject
    }
    // A switch change: an app that cannot be enabled has no server choice, which its page offers.
    function applyEnabled(app, enabled, card) {
        if (RecentAppsController.setAppEnabled(app.id, enabled))
            return
        if (isCurrent(card))
            card.setSwitch(false)
        openGamePage(app)
    }
    function closeApp(app, card) {
        if (main.isAppActive(app.name)) {
            askToDisconnect(app, () => removeApp(app, card))
            return
        }
        removeApp(app, card)
    }
    // An app still switched on is taken off at once; a switched-off one fades out first. A card
    // that the disabling has replaced cannot fade, so its app goes at once too.
    function removeApp(app, card) {
        if (!RecentAppsController.setAppEnabled(app.id, false) && isCurrent(card))
            card.setSwitch(false)
        if (isCurrent(card) && !card.switchChecked) {
            card.startExit()
        } else {
            RecentAppsController.removeApp(app.id)
            if (card && card.current !== undefined)
                card.visible = false
        }
        AppController.trackApp("home_recentapp_deleteapp", app.id)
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

            // Before the card's handler, still running, reaches its next step.
            onItemRemoved: (index, item) => item.current = false

            delegate: CardsConnectionDelegate {
                width: 301
                height: 90
                bar: connectionColumnLayout

                onAppToggled: (appId, enabled) => connectionColumnLayout.appToggled(appId, enabled)
                onConfigureRoutesClicked: appId => connectionColumnLayout.configureRoutesClicked(appId)
                onOptimizeClicked: connectionColumnLayout.optimizeClicked()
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
