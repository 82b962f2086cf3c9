import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import quorvel
import "../../Scripts.js" as Scripts
import "../../Markup.js" as Markup

// The bar above the pages: the handle that drags the frameless window, the window buttons, the
// program-wide optimisation switch and the game search.
Rectangle {
    id: navbarComponent

    // The switch's only input: what it shows never decides what a toggle asks for.
    property bool isProxyRunning: AppController.proxyRunning
    property string searchedText: ""
    property bool gameIsNotFound: false

    color: main.isUiVisible ? "#111317" : "transparent"
    visible: main.isUiVisible
    radius: main.radiusWindow

    function openGamePage(appId, gameName, gameIcon, gameCategory) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                 "appId": appId,
                                 "gameName": gameName,
                                 "gameIcon": gameIcon,
                                 "category": Scripts.getCategories(gameCategory) ?? String(gameCategory ?? "")
                             })
    }

    AppsModel {
        id: appsModel
    }

    // One question for every result row: a row's delegate may be recycled while it is open, since
    // the question takes the focus and the search clears itself on losing it.
    ModalComponentSetRoutesConfirmation {
        id: dialogConfirmation
        objectName: "searchConfirmation"

        // The row's app id, name, icon and category key.
        property var pendingGame: []

        onRightButtonSetRoutesClicked: {
            main.resetRouteSettings = false
            GamePageController.continentSet = false
            close()
            navbarComponent.openGamePage(...pendingGame)
        }
        onLeftButtonClicked: close()
    }

    // The bare bar: drags the window, and a click takes the focus away from the search. The drag is
    // the mouse area's own: a drag handler here would also get presses that the switch, the field
    // and the window buttons have taken, and hand those to the window system.
    MouseArea {
        id: navbarBackground
        objectName: "navbarBackground"

        property point pressPoint
        property bool moving: false

        anchors.fill: parent
        onPressed: mouse => {
                       pressPoint = Qt.point(mouse.x, mouse.y)
                       moving = false
                   }
        onPositionChanged: mouse => {
                               if (!pressed || moving)
                                   return
                               const distance = Math.max(Math.abs(mouse.x - pressPoint.x),
                                                         Math.abs(mouse.y - pressPoint.y))
                               if (distance > Qt.styleHints.startDragDistance) {
                                   moving = true
                                   main.startSystemMove()
                               }
                           }
        onClicked: forceActiveFocus()
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
    }

    RowLayout {
        id: rootLayout
        // From the edge away from the window buttons, which change sides right to left.
        anchors.left: parent.left
        width: parent.width - actionButtons.width
        height: parent.height

        RowLayout {
            objectName: "barRow"
            Layout.preferredWidth: implicitWidth
            Layout.rightMargin: 16
            spacing: 0
            visible: main.isUiVisible

            ToggleSwitch {
                id: optimisationSwitch
                objectName: "optimisationSwitch"
                Layout.leftMargin: 25
                Layout.rightMargin: 25
                isChecked: navbarComponent.isProxyRunning
                disableAutoToggle: true
                message: checked ? qsTr("Quorvel ON") : qsTr("Quorvel OFF")

                // Decided by the controller's state, so a toggle during a stop asks to stop again.
                onChange: {
                    if (!navbarComponent.isProxyRunning) {
                        AppController.startProxy()
                        return
                    }
                    const leavingRegionSelection = pagesLoader.currentPage === "RegionSelection"
                    AppController.stopProxy()
                    // Without waiting for the stop or its question: the region choice is of no use
                    // without redirection.
                    if (leavingRegionSelection)
                        pagesLoader.goBack()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            ColumnLayout {
                id: columnPopupSearch
                objectName: "columnPopupSearch"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: main.resizeAspectRatio !== 1 ? 5 : sidebar.state === "open" ? 10 : 30
                                                                  * main.resizeAspectRatio

                TextField {
                    id: textFieldSearchNavbar
                    objectName: "textFieldSearchNavbar"
                    // Escape leaves the search as its close mark does.
                    Keys.onEscapePressed: {
                        closeIconButton.visible = false
                        text = ""
                        focus = false
                    }

                    placeholderText: qsTr("Search")
                    placeholderTextColor: "#555C68"
                    color: "#ffffff"
                    font.family: main.textFont
                    font.pixelSize: 14
                    verticalAlignment: TextInput.AlignVCenter
                    hoverEnabled: true
                    // Room for the magnifier before the text and the clear mark after it, on
                    // the sides the layout puts them (a field does not mirror its padding itself).
                    leftPadding: LayoutMirroring.enabled ? closeIconButton.width + 10 : searchIconButton.width + 5
                    rightPadding: LayoutMirroring.enabled ? searchIconButton.width + 5 : closeIconButton.width + 10
                    Layout.preferredHeight: 40 * main.resizeAspectRatio
                    Layout.preferredWidth: 300 * main.resizeAspectRatio

                    Behavior on Layout.preferredWidth {
                        NumberAnimation {
                            duration: 500
                            easing.type: Easing.InOutQuad
                        }
                    }

                    background: Rectangle {
                        id: textFieldSearchNavbarRectangle
                        radius: 6
                        implicitWidth: 100
                        implicitHeight: 24
                        color: "#191D24"
                        border.color: "#191D24"
                    }

                    onTextChanged: {
                        // Typed or pasted alike; the shortened text comes back through here.
                        if (text.length > 50) {
                            text = text.substring(0, 50)
                            return
                        }
                        navbarComponent.searchedText = text
                        appsModel.filter = navbarComponent.searchedText
                        navbarComponent.gameIsNotFound = appsModel.rowCount() === 0
                        if (text.trim() === "") {
                            popupSearchGame.close()
                            closeIconButton.visible = false
                        } else {
                            popupSearchGame.open()
                            popupSearchGame.y = textFieldSearchNavbar.height + 10
                            closeIconButton.visible = true
                        }
                    }
                    onFocusChanged: {
                        if (focus)
                            AppController.track("topbar_search_client")
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            closeIconButton.visible = false
                            text = ""
                        }
                    }

                    Text {
                        id: searchIconButton
                        objectName: "searchIconButton"
                        text: Icons.glyph("search")
                        font.family: Icons.family
                        font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                        color: "#EBECED"
                        // Set, so that a mirrored layout draws the glyph at its box's outer end too.
                        horizontalAlignment: Text.AlignLeft
                        width: 40
                        height: 40
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.leftMargin: 10 * main.resizeAspectRatio
                        anchors.topMargin: 10 * main.resizeAspectRatio

                        MouseArea {
                            id: iconSearchMouseArea
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = true
                                textFieldSearchNavbar.forceActiveFocus()
                            }
                        }
                    }

                    Text {
                        id: closeIconButton
                        objectName: "closeIconButton"
                        text: Icons.glyph("close")
                        font.family: Icons.family
                        font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                        color: "#EBECED"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.rightMargin: 10 * main.resizeAspectRatio
                        anchors.topMargin: 10 * main.resizeAspectRatio
                        // Until the first handler decides; from then on only the handlers do.
                        visible: textFieldSearchNavbar.activeFocus || navbarComponent.searchedText !== ""

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = false
                                textFieldSearchNavbar.text = ""
                                textFieldSearchNavbar.focus = false
                            }
                        }
                    }
                }

                Popup {
                    id: popupSearchGame
                    objectName: "popupSearchGame"
                    x: 0
                    width: columnPopupSearch.width
                    height: 250
                    // Typing goes on in the field while it is open; only the search closes it.
                    closePolicy: Popup.NoAutoClose

                    background: Rectangle {
                        color: "#191D24"
                        radius: 6
                        width: popupSearchGame.width
                        height: popupSearchGame.height
                    }

                    contentItem: Rectangle {
                        id: rectanglePopup
                        color: "transparent"
                        width: parent ? parent.width : 0

                        Column {
                            objectName: "notFoundBlock"
                            anchors.centerIn: parent
                            spacing: 4
                            z: 12
                            visible: navbarComponent.gameIsNotFound

                            Rectangle {
                                width: 40
                                height: 40
                                radius: 30
                                color: "transparent"
                                border.width: 1
                                border.color: "#313741"
                                anchors.horizontalCenter: parent.horizontalCenter

                                Text {
                                    anchors.centerIn: parent
                                    text: "\u2715"
                                    color: "#878D97"
                                    font.family: main.textFont
                                    font.pixelSize: 20
                                    font.weight: 600
                                    font.bold: true
                                }
                            }
                            Item {
                                width: 1
                                height: 8
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("No results")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 16
                                font.weight: 600
                            }
                            Text {
                                objectName: "notFoundText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 0.85 * popupSearchGame.width
                                // Between words; inside a word only when it is longer than the line.
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                                // Typed text in rich text: shown as typed, never read as markup.
                                text: qsTr("We could not find \"%1\".").arg(Markup.escapeMarkup(navbarComponent.searchedText))
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: 500
                            }
                            Item {
                                width: 1
                                height: 20
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 0.85 * popupSearchGame.width
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Didn't find what you were looking for?")
                                color: "#718096"
                                font.family: main.textFont
                                font.pixelSize: 12
                                font.weight: 500
                            }
                            Item {
                                width: 1
                                height: 9
                            }
                            Rectangle {
                                id: requestGameButton
                                objectName: "requestGameButton"
                                width: requestApplicationText.width + 24
                                height: 44
                                anchors.horizontalCenter: parent.horizontalCenter
                                z: 10
                                radius: 4
                                border.width: 1
                                border.color: "#313741"
                                color: requestApplicationMouseArea.containsMouse ? "#313741" : "transparent"

                                Text {
                                    id: requestApplicationText
                                    anchors.centerIn: parent
                                    text: qsTr("Request application")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    font.weight: 600
                                }
                                MouseArea {
                                    id: requestApplicationMouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    propagateComposedEvents: false
                                    onClicked: {
                                        // The library shown opens its form in place; elsewhere
                                        // the library opens with it.
                                        if (Scripts.getCurrentPage() === "library")
                                            pagesLoader.item.requestGamePopup.active = true
                                        else
                                            pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                                 "GamesLibrary", {
                                                                     "shouldOpenRequestPopup": true
                                                                 })
                                        popupSearchGame.close()
                                    }
                                }
                            }
                        }

                        ListView {
                            id: listView
                            objectName: "searchResults"
                            width: parent.width
                            height: parent.height - (navbarComponent.gameIsNotFound ? 36 * main.resizeAspectRatio : 0)
                            model: appsModel
                            clip: true

                            ScrollBar.vertical: CustomScrollBar {
                                id: verticalScrollBar
                                objectName: "searchScrollBar"
                                policy: listView.count > 4 * main.resizeAspectRatio ? ScrollBar.AlwaysOn
                                                                                    : ScrollBar.AlwaysOff
                                snapMode: ScrollBar.SnapAlways
                            }

                            // Once the list has taken in the change: positioning it while it is
                            // still creating rows cancels rows it is creating.
                            // The bar may be gone by then (a page change), and its model with it.
                            onCountChanged: Qt.callLater(() => {
                                                             if (appsModel && appsModel.rowCount() > 0)
                                                                 listView.positionViewAtIndex(0, ListView.Beginning)
                                                         })

                            delegate: Rectangle {
                                id: resultRow
                                objectName: "searchResult_" + model.id
                                width: popupSearchGame.width
                                height: 48
                                color: navGameSearchMouseArea.containsMouse ? "#212630" : "transparent"

                                MouseArea {
                                    id: navGameSearchMouseArea
                                    property int appId: model.id
                                    property string gameName: model.name
                                    property string gameIcon: model.icon
                                    property string gameCategory: model.category

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor

                                    onClicked: {
                                        if (main.resetRouteSettings) {
                                            dialogConfirmation.pendingGame = [appId, gameName, gameIcon, gameCategory]
                                            dialogConfirmation.open()
                                        } else {
                                            navbarComponent.openGamePage(appId, gameName, gameIcon, gameCategory)
                                        }
                                        popupSearchGame.close()
                                    }
                                }

                                AppIcon {
                                    id: appGameIcon
                                    width: 20
                                    height: 20
                                    iconSource: model.icon
                                    anchors.left: parent.left
                                    anchors.top: parent.top
                                    anchors.leftMargin: 14
                                    anchors.topMargin: 14
                                    visible: !navbarComponent.gameIsNotFound
                                }

                                Text {
                                    id: listViewText
                                    objectName: "resultName"
                                    text: model.name
                                    anchors.left: appGameIcon.right
                                    anchors.leftMargin: 8
                                    anchors.top: parent.top
                                    anchors.topMargin: 14
                                    width: main.resizeAspectRatio < 1 ? 0.75 * resultRow.width : resultRow.width
                                    elide: Text.ElideRight
                                    color: "#E0E1E2"
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    visible: !navbarComponent.gameIsNotFound
                                }
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "trailingSpacer"
                Layout.preferredWidth: 30
                visible: main.resizeAspectRatio !== 1 && sidebar.state === "open"
                         && AppController.applicationLanguage === "ru_RU"
            }
        }
    }

    // Covers the bar during the first-time tutorial: every button ends here.
    Rectangle {
        id: sidebarBackground
        objectName: "navbarTutorialCover"
        anchors.fill: navbarComponent
        color: "#0B0C0F"
        opacity: 0.85
        radius: main.radiusWindow
        visible: main.isTutorialStarted && main.isTutorialRunning

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => mouse.accepted = true
        }
    }

    Component.onCompleted: {
        if (LoginController.isDevMode())
            appsModel.loadMockedData()
    }
}
