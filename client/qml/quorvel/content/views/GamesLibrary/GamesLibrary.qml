import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import quorvel
import "qrc:/qt/qml/quorvel/content/Markup.js" as Markup

// The games library: every app as a tile, switched-on apps first, narrowed by a search text and a
// category, with a letter column to jump by initial and the way to ask for a missing game. The
// page's own apps list `appsModel` is shared by id with its side menu; nothing of its search or
// category reaches other views.
Quorvel_Page {
    id: gamesLibraryScreen
    objectName: "gamesLibrary"

    property bool searchNotFound: false
    readonly property bool isTutorialActive: main.isTutorialStarted && main.isTutorialRunning
    property bool shouldOpenRequestPopup: false
    property alias requestGamePopup: requestGamePopup
    readonly property real ratio: main.resizeAspectRatio

    function searchStatus() {
        searchNotFound = appsModel.rowCount() === 0 && textFieldSearchLibrary.text !== ""
    }

    title: qsTr("Library")
    headerImage: "Library.png"
    scrollEnabled: false
    headerButtons: buttonRequest

    AppsModel {
        id: appsModel
        sortRole: AppsModel.Enabled
    }

    Connections {
        target: appsModel

        function onFilterChanged(val) {
            gamesLibraryScreen.searchStatus()
        }
        function onCategoryChanged(val) {
            if (val === "")
                textFieldSearchLibrary.text = ""
            gamesLibraryScreen.searchStatus()
        }
    }

    Button {
        id: buttonRequest
        objectName: "buttonRequest"

        width: contentItem.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined

        contentItem: Text {
            text: qsTr("Request game")
            color: "#EBECED"
            font.family: main.textFont
            font.weight: 600
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            id: buttonRequestRectangle
            radius: 4
            color: requestGameButtonHoverHandler.hovered ? "#242933" : "#191D24"
            border.width: 1
            border.color: "transparent"
        }

        HoverHandler {
            id: requestGameButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        onClicked: {
            AppController.track("game_request_initiated")
            requestGamePopup.active = true
        }
    }

    content: ColumnLayout {
        id: gamesLibraryContent
        objectName: "gamesLibraryContent"

        width: parent ? parent.width : 0
        // The page does not scroll: the grid and the letter column take the room below the title
        // down to the page's bottom, whatever the window's size and the banner above the page leave.
        height: gamesLibraryScreen.height - gamesLibraryScreen.reservedHeaderHeight - 24 * gamesLibraryScreen.ratio
        spacing: 0

        RowLayout {
            id: rootLibraryContainerRow
            spacing: 32 * gamesLibraryScreen.ratio
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                spacing: 40 * gamesLibraryScreen.ratio
                Layout.minimumWidth: 170 * gamesLibraryScreen.ratio
                Layout.maximumWidth: 170 * gamesLibraryScreen.ratio
                Layout.preferredWidth: 170 * gamesLibraryScreen.ratio
                Layout.fillHeight: true

                SideMenu {
                    id: sideMenuLibrary
                    Layout.fillWidth: true
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true

                    TextField {
                        id: textFieldSearchLibrary
                        objectName: "textFieldSearchLibrary"

                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        font.family: main.textFont
                        font.pixelSize: 14
                        color: "#ffffff"
                        verticalAlignment: TextInput.AlignVCenter
                        placeholderText: qsTr("Search")
                        placeholderTextColor: "#555C68"
                        leftPadding: 1.5 * searchIconText.width
                        enabled: !main.isTutorialRunning

                        background: Rectangle {
                            id: textFieldSearchLibraryRectangle
                            color: "#191D24"
                            radius: 6
                            border.color: "#191D24"
                        }

                        Behavior on implicitWidth {
                            NumberAnimation {
                                duration: 130
                                easing.type: Easing.InOutQuad
                            }
                        }

                        onTextChanged: {
                            if (text.length > 50) {
                                text = text.substring(0, 50)
                                return
                            }
                            appsModel.filter = text
                            appsModel.filterSearchTags = true
                            appsModel.updateAlphabeticalIndexes()
                        }

                        IconGlyph {
                            id: searchIconText
                            name: "search"
                            pixelSize: 18
                            color: "#EBECED"
                            width: 24
                            x: 10 * gamesLibraryScreen.ratio
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                Rectangle {
                    id: noResultsPanel
                    objectName: "noResultsPanel"
                    radius: 10
                    color: "#111317"
                    visible: gamesLibraryScreen.searchNotFound
                    Layout.preferredWidth: textFieldSearchLibrary.width
                    Layout.preferredHeight: gamesLibraryScreen.ratio < 1 ? 200 : 220

                    EmptyStateComponent {
                        objectName: "noResults"
                        width: parent.width
                        height: 0.6 * parent.height
                        anchors.centerIn: parent
                        visible: noResultsPanel.visible
                        iconSource: "search"
                        noResultText: qsTr("No results")
                        // Typed text in rich text: shown as typed, never read as markup.
                        textNotFound: qsTr("We could not find \"%1\".").arg(
                                          Markup.escapeMarkup(textFieldSearchLibrary.text))
                        auxTextNotFound: qsTr("Did not find what you wanted? <a href=\"#\"> Request Game </a>")
                        onLinkActivatedAction: requestGamePopup.active = true
                    }
                }

                RowLayout {
                    id: libraryRow
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 16 * gamesLibraryScreen.ratio

                    Rectangle {
                        id: gameModelImageColumnTutorial
                        objectName: "step2"
                        radius: 8
                        color: "transparent"
                        visible: gamesLibraryScreen.isTutorialActive
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 130
                        Layout.alignment: Qt.AlignTop

                        Image {
                            id: gameImageTutorial
                            source: "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"
                            width: 53 * gamesLibraryScreen.ratio
                            height: width
                            anchors.top: parent.top
                            anchors.topMargin: 12
                            anchors.horizontalCenter: parent.horizontalCenter

                            Text {
                                objectName: "modelNameTextTutorial"
                                text: "Tutorial Game"
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                width: gameModelImageColumnTutorial.width
                                anchors.top: parent.bottom
                                anchors.topMargin: 10
                                anchors.horizontalCenter: parent.horizontalCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }

                        MouseArea {
                            id: appMouseAreaTutorial
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }

                        IconGlyph {
                            name: "ellipsisVertical"
                            pixelSize: Math.max(20 * gamesLibraryScreen.ratio, 16)
                            color: "#EBECED"
                            anchors.top: parent.top
                            anchors.topMargin: 15
                            anchors.right: parent.right
                            anchors.rightMargin: 15
                        }
                    }

                    GridView {
                        id: gamesRepeater
                        objectName: "gamesRepeater"

                        property string lastLoadedLetter: ""

                        cellWidth: 130
                        cellHeight: 130
                        clip: true
                        model: gamesLibraryScreen.isTutorialActive ? [] : appsModel
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ScrollBar.vertical: CustomScrollBar {
                            objectName: "gridScrollBar"
                            policy: ScrollBar.AsNeeded
                        }

                        delegate: GameTile {
                            grid: gamesRepeater
                            letterList: letterIndex.list
                            appsList: appsModel
                        }

                        Component.onCompleted: appsModel.updateAlphabeticalIndexes()
                    }

                    LetterIndex {
                        id: letterIndex
                        grid: gamesRepeater
                        appsList: appsModel
                    }
                }
            }
        }
    }

    Loader {
        id: requestGamePopup
        objectName: "requestGamePopupLoader"

        width: gamesLibraryScreen.width
        height: gamesLibraryScreen.height
        active: false
        visible: active

        sourceComponent: RequestGamePopup {
            onOpened: GameRequestController.startMonitor()
            onClosed: {
                requestGamePopup.active = false
                main.overlay = false
                GameRequestController.stopMonitor()
            }
            Component.onCompleted: {
                main.overlay = true
                open()
            }
        }
    }

    Component.onCompleted: {
        if (shouldOpenRequestPopup) {
            shouldOpenRequestPopup = false
            requestGamePopup.active = true
        }
    }
}
