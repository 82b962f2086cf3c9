import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import AppsModel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The game picker of the game ping test: the apps that support the test, switched-on ones first,
// searchable by name or tags and filtered by category. A chosen game opens the region page, or
// switches the one already open. It must live in a host's loader `libraryPopup`, which it ends
// itself when a game is chosen or its cross is clicked.
Rectangle {
    id: gamesRepeaterComponent
    objectName: "gamesRepeaterComponent"

    property bool searchNotFound: false
    // A category chosen without a search, holding no app the test can measure.
    property bool categoryEmpty: false
    // Fixed for the picker's life: apps that arrive later show at the next opening.
    readonly property bool noPingGamesAvailable: initialRowCount === 0
    readonly property int initialRowCount: appsModelGames.rowCount()
    readonly property int searchLimit: 50

    function searchStatus() {
        titlesNumber.numTitles = appsModelGames.rowCount()
        searchNotFound = titlesNumber.numTitles === 0 && textFieldSearchLibrary.text !== ""
        categoryEmpty = titlesNumber.numTitles === 0 && textFieldSearchLibrary.text === ""
                && appsModelGames.category !== "" && !noPingGamesAvailable
    }

    // The host unloads the picker once the click that ends it is over: removed inside its own
    // click, the pointer's grab would stay with the removed item and swallow the next click. The
    // host may be gone by then, replaced by the page the choice led to.
    function close() {
        const host = libraryPopup
        Qt.callLater(() => {
                         if (host)
                             host.active = false
                     })
        main.overlay = false
    }

    // The page it leads to, or the game it writes into the open region page.
    function choose(appId, name, icon, category) {
        AppController.trackApp("pfg_selectedgame_click", appId)
        // A key without a label of its own is shown as the service sent it.
        const categoryName = Scripts.getCategories(category) ?? category ?? ""
        if (pagesLoader.currentPage === "Diagnostics") {
            pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection",
                                 "ContinentSelection", {
                                     "appId": appId,
                                     "gameName": name,
                                     "gameIcon": icon,
                                     "category": categoryName
                                 })
        } else {
            continentSelection.appId = appId
            continentSelection.gameName = name
            continentSelection.gameIcon = icon
            continentSelection.category = categoryName
        }
        close()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#111317"

    AppsModel {
        id: appsModelGames
        objectName: "appsModelGames"
        gamePingOnly: true
        sortRole: AppsModel.Enabled
    }

    Connections {
        target: appsModelGames
        function onFilterChanged(value) {
            gamesRepeaterComponent.searchStatus()
        }
        function onCategoryChanged(value) {
            if (value === "")
                textFieldSearchLibrary.text = ""
            gamesRepeaterComponent.searchStatus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 17

        RowLayout {
            id: headerLibraryRowLayout
            Layout.fillWidth: true

            Text {
                text: qsTr("Library")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Label {
                id: titlesNumber
                objectName: "titlesNumber"

                property int numTitles: gamesRepeaterComponent.initialRowCount

                text: qsTr("%n result(s)", "", numTitles)
                visible: !gamesRepeaterComponent.searchNotFound
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                leftPadding: 16
            }
            Item {
                Layout.fillWidth: true
            }
            IconGlyph {
                id: closeIconButton
                objectName: "closeIconButton"
                name: "close"
                pixelSize: 20
                color: "#EBECED"
                width: 40
                height: 40
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.topMargin: 10

                MouseArea {
                    objectName: "closeIconArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gamesRepeaterComponent.close()
                }
            }
        }

        RowLayout {
            id: searchLibraryRowLayout
            spacing: 16
            Layout.fillWidth: true

            TextField {
                id: textFieldSearchLibrary
                objectName: "textFieldSearchLibrary"
                enabled: !gamesRepeaterComponent.noPingGamesAvailable
                placeholderText: qsTr("Search for a game")
                placeholderTextColor: "#555C68"
                color: "#ffffff"
                font.family: main.textFont
                font.pixelSize: 14
                verticalAlignment: TextInput.AlignVCenter
                // The icon is on the side the reading starts from, mirrored with the window.
                leftPadding: LayoutMirroring.enabled ? 10 : searchIconText.width * 1.5
                rightPadding: LayoutMirroring.enabled ? searchIconText.width * 1.5 : 10
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                // A longer text is cut, which changes the text again and searches then.
                onTextChanged: {
                    if (text.length > gamesRepeaterComponent.searchLimit) {
                        text = text.substring(0, gamesRepeaterComponent.searchLimit)
                        return
                    }
                    appsModelGames.filter = text
                    appsModelGames.filterSearchTags = true
                }

                Behavior on implicitWidth {
                    NumberAnimation {
                        duration: 130
                        easing.type: Easing.InOutQuad
                    }
                }

                background: Rectangle {
                    objectName: "textFieldSearchLibraryRectangle"
                    radius: 6
                    color: "#191D24"
                    border.color: "#191D24"
                }

                IconGlyph {
                    id: searchIconText
                    name: "search"
                    pixelSize: 18
                    color: "#EBECED"
                    width: 24
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle {
                objectName: "divider"
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
            }
            Rectangle {
                id: sortButton
                objectName: "sortButton"
                radius: 4
                border.color: "#313741"
                color: popupFilters.visible ? "#313741" : filterMouseArea.containsMouse ? "#191D24" : "transparent"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44

                IconGlyph {
                    anchors.centerIn: parent
                    name: "sort"
                    pixelSize: 14
                    color: "#EBECED"
                }
                MouseArea {
                    id: filterMouseArea
                    objectName: "filterMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: !gamesRepeaterComponent.noPingGamesAvailable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        textFieldSearchLibrary.focus = false
                        popupFilters.open()
                    }
                }
            }
        }

        // The bordered grid of game cards, or what shows in its place when there is nothing to list.
        Rectangle {
            id: gamesFrame
            objectName: "gamesFrame"
            color: "transparent"
            border.width: 1
            border.color: "#242933"
            radius: 6
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 12

            GridView {
                id: gamesRepeater
                objectName: "gamesRepeater"
                anchors.fill: parent
                anchors.margins: 20
                cellWidth: 130
                cellHeight: 130
                clip: true
                model: appsModelGames
                ScrollBar.vertical: CustomScrollBar {
                    objectName: "gamesScrollBar"
                    policy: ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    id: gameModelImageColumn
                    objectName: "gameCard"

                    readonly property int appId: model.id
                    readonly property string gameName: model.name

                    width: 130
                    height: 130
                    radius: 8
                    color: appMouseArea.containsMouse ? "#212630" : "transparent"

                    AppIcon {
                        id: gameImage
                        iconSource: model.icon
                        width: 53
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Text {
                        objectName: "modelNameText"
                        text: model.name
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        anchors.top: gameImage.bottom
                        anchors.topMargin: 10
                        anchors.horizontalCenter: gameImage.horizontalCenter
                    }
                    MouseArea {
                        id: appMouseArea
                        objectName: "appMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gamesRepeaterComponent.choose(model.id, model.name, model.icon, model.category)
                    }
                }
            }

            Rectangle {
                objectName: "emptyStateArea"
                width: parent.width
                height: main.resizeAspectRatio < 1 ? 200 : 220
                anchors.centerIn: parent
                color: "transparent"

                EmptyStateComponent {
                    objectName: "noResultsState"
                    visible: gamesRepeaterComponent.searchNotFound
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    iconSource: "search"
                    noResultText: qsTr("No results")
                    textNotFound: qsTr("We could not find \"%1\". The game may not be available for ping measurement right now.").arg(
                                      textFieldSearchLibrary.text)
                }
                EmptyStateComponent {
                    objectName: "emptyCategoryState"
                    visible: gamesRepeaterComponent.categoryEmpty
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    iconSource: "search"
                    noResultText: qsTr("Nothing in this category")
                    textNotFound: qsTr("No program of the category \"%1\" can have its ping measured yet. Choose another category.").arg(
                                      listView.currentIndex >= 0 ? listView.model[listView.currentIndex].option : "")
                }
                EmptyStateComponent {
                    objectName: "unavailableState"
                    visible: gamesRepeaterComponent.noPingGamesAvailable
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    // The icon font has no anxious face: the frown stands in.
                    iconSource: "faceFrown"
                    noResultText: qsTr("Ping measurement unavailable")
                    textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                }
            }
        }
    }

    // Carries the category popup's x: its panel's right edge on the sort button's.
    Rectangle {
        id: popupAnchor
        width: 1
        height: 1
        visible: false
        x: sortButton.x + sortButton.width - popupFiltersRectangle.width
        y: sortButton.y
    }

    Popup {
        id: popupFilters
        objectName: "popupFilters"
        // Moved up as far as needed to stay inside a short window.
        margins: 8

        property real finalWidth: 0

        x: popupAnchor.x
        y: sortButton.y + 125
        width: finalWidth + 30
        height: 336
        padding: 0
        // Escape reaches only a popup with the focus.
        focus: true

        background: Rectangle {
            id: popupFiltersRectangle
            objectName: "popupFiltersRectangle"
            implicitWidth: popupFilters.finalWidth + 30
            implicitHeight: 336
            color: "#191D24"
            radius: 6
        }

        contentItem: ListView {
            id: listView
            objectName: "categoryOptions"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: CustomScrollBar {
                policy: ScrollBar.AsNeeded
            }
            model: [{
                    "option": qsTr("All programs"),
                    "key": ""
                }, {
                    "option": qsTr("Games"),
                    "key": "game"
                }, {
                    "option": qsTr("Browser"),
                    "key": "browser"
                }, {
                    "option": qsTr("Voice"),
                    "key": "voice"
                }, {
                    "option": qsTr("Launcher"),
                    "key": "launcher"
                }, {
                    "option": qsTr("Streaming"),
                    "key": "streaming"
                }, {
                    "option": qsTr("Emulator"),
                    "key": "emulator"
                }]

            delegate: Rectangle {
                id: optionRow
                objectName: "categoryOption" + index

                required property int index
                required property var modelData

                width: popupFilters.finalWidth + 30
                height: 48
                radius: 6
                color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                Text {
                    id: modelDataName
                    text: optionRow.modelData.option
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    Component.onCompleted: popupFilters.finalWidth = Math.max(popupFilters.finalWidth,
                                                                              implicitWidth + 40)
                }
                IconGlyph {
                    objectName: "checkIcon"
                    name: "check"
                    pixelSize: 14
                    color: "#EBECED"
                    visible: optionRow.index === listView.currentIndex
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                }
                MouseArea {
                    id: nameMouseArea
                    objectName: "nameMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        listView.currentIndex = optionRow.index
                        appsModelGames.category = optionRow.modelData.key
                        if (appsModelGames.category === "")
                            appsModelGames.filter = ""
                        popupFilters.close()
                    }
                }
            }
        }
    }
}
