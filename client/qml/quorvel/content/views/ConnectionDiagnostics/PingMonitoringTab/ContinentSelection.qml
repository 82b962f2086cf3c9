import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/LocationHelper.js" as LocationHelper

// The step of the game ping test after the choice of a game: the regions whose servers can be
// pinged for it, continents or the game's own regions, ticked by the user. "Continue" opens the
// progress dialog and then asks the controller to start; the dialog leads on to the result.
Quorvel_Page {
    id: continentSelection
    objectName: "continentSelection"

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property bool hasCustomRegions: GamesPingController.hasCustomRegions(appId)
    // A list the navigation supplies replaces the binding; a game chosen here reads it anew.
    property var availableContinents: regionList()
    readonly property int availableContinentsCount: regionsModel.count
    readonly property bool isEmptyStateContinents: regionsModel.count === 0
    property bool isAnyCheckBoxChecked: false
    property bool hasSucessfullyPing: true

    // Navigation data may carry these; the page itself uses none of them.
    property var servers: []
    property real pingProgress: 0
    property var pingResult
    property string pingDuration: ""
    property string pingISP: ""
    property string appName: ""
    property var pingServers
    property int pingTimestamp: 0
    property int timestamp: 0

    readonly property real ratio: main.resizeAspectRatio
    property bool completed: false

    function regionList() {
        return hasCustomRegions ? GamesPingController.getCustomRegions(appId) : GamesPingController.getContinents(appId)
    }

    function buildRegionsModel() {
        regionsModel.clear()
        if (availableContinents === undefined || availableContinents === null) {
            isAnyCheckBoxChecked = false
            return
        }
        // A list of the other kind (continents supplied for a game with regions of its own) would
        // start a test that can match nothing: the game's own list stands in.
        let entries = Array.from(availableContinents)
        if (hasCustomRegions && entries.some(entry => entry.name === undefined))
            entries = Array.from(GamesPingController.getCustomRegions(appId))
        const rows = entries.map(entry => ({
                                               "region": hasCustomRegions ? String(entry.name ?? "")
                                                                          : LocationHelper.codeToContinentName(entry.continent),
                                               "locations": entry.cities ? Array.from(entry.cities).join(", ") : "",
                                               "regionId": String(entry.id !== undefined && entry.id !== null ? entry.id
                                                                                                               : entry.continent),
                                               "isChecked": false
                                           }))
        rows.sort((a, b) => a.region.localeCompare(b.region))
        for (const row of rows)
            regionsModel.append(row)
        syncSelectAll()
    }

    function syncSelectAll() {
        let anyChecked = false
        let allChecked = regionsModel.count > 0
        for (let index = 0; index < regionsModel.count; ++index) {
            if (regionsModel.get(index).isChecked)
                anyChecked = true
            else
                allChecked = false
        }
        isAnyCheckBoxChecked = anyChecked
        selectAllCheckbox.checked = allChecked
    }

    function startPing() {
        const selection = listView.getSelectedRegions()
        // The dialog exists before the request, so it hears every signal of the test.
        pingGameModal.active = true
        AppController.track("pfg_continue_click", {
                                "region_name": selection.join(",")
                            })
        hasSucessfullyPing = hasCustomRegions ? GamesPingController.pingCustomRegions(appId, selection)
                                              : GamesPingController.pingContinents(appId, selection)
    }

    function openLibrary() {
        libraryPopup.active = true
        AppController.track("pfg_changegame_click")
    }

    // The host's side of a popup in a loader: the cover while it is open, unloaded once its
    // closing has reached every listener, unless a new one has taken its place by then. The window
    // is held from the opening: a popup closing as the page goes finds no names through the page.
    function hostPopup(loader) {
        const popup = loader.item
        const shell = main
        popup.closed.connect(() => {
                                 shell.overlay = false
                                 Qt.callLater(() => {
                                                  if (loader && loader.item === popup)
                                                      loader.active = false
                                              })
                             })
        main.overlay = true
        loader.item.open()
    }

    title: qsTr("Where do you want to check the ping?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    headerButtons: headerButtonsRowLayout
    onBackButtonClicked: pagesLoader.goBack()

    onAvailableContinentsChanged: if (completed) buildRegionsModel()
    onHasCustomRegionsChanged: if (completed) buildRegionsModel()
    // Another game, chosen in the picker, brings its own list.
    onAppIdChanged: if (completed) availableContinents = Qt.binding(regionList)
    Component.onCompleted: {
        completed = true
        buildRegionsModel()
    }

    ListModel {
        id: regionsModel
        objectName: "regionsModel"
    }

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        active: false
        visible: active
        width: continentSelection.width
        height: continentSelection.height
        source: "LibraryPopup.qml"
        onLoaded: continentSelection.hostPopup(libraryPopup)
    }

    Loader {
        id: pingGameModal
        objectName: "pingGameModal"
        active: false
        visible: active
        anchors.fill: parent
        sourceComponent: PingGameModal {
            gameName: continentSelection.gameName
            gameIcon: continentSelection.gameIcon
            hasError: !continentSelection.hasSucessfullyPing
        }
        onLoaded: continentSelection.hostPopup(pingGameModal)
    }

    RowLayout {
        id: headerButtonsRowLayout
        objectName: "headerButtonsRowLayout"
        anchors.fill: parent ? parent : undefined
        spacing: 0

        IconGlyph {
            id: helpToolTipButton
            objectName: "helpToolTipButton"
            name: "question"
            pixelSize: 18
            color: helpToolTipButtonArea.hovered ? "#EBECED" : "#313741"
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                id: helpToolTipButtonArea
                cursorShape: Qt.PointingHandCursor
            }
            QuorvelToolTip {
                objectName: "helpToolTip"
                title: qsTr("Where do you want to check the ping?")
                description: qsTr("Select which game and server to analyze. Uncheck any you don't need, or keep all selected to check all available servers.")
                visible: helpToolTipButtonArea.hovered
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: buttonContinue
            objectName: "buttonContinue"
            enabled: continentSelection.isAnyCheckBoxChecked && !continentSelection.isEmptyStateContinents
            implicitWidth: textContinue.implicitWidth + 50
            padding: 0
            Layout.alignment: Qt.AlignRight
            Layout.fillHeight: true
            onClicked: continentSelection.startPing()

            contentItem: Item {}
            background: Rectangle {
                id: rectangleContinue
                objectName: "rectangleContinue"
                radius: 4
                color: !buttonContinue.enabled ? "#242933" : hoverHandler.hovered ? "#EC4046" : "#F52929"

                Text {
                    id: textContinue
                    objectName: "textContinue"
                    text: qsTr("Continue")
                    color: "#EBECED"
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                }
                IconGlyph {
                    name: "arrowRight"
                    pixelSize: 18
                    color: "#EBECED"
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: textContinue.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            HoverHandler {
                id: hoverHandler
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    content: ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"
        width: parent.width
        spacing: 24

        Rectangle {
            id: gameTitleRect
            objectName: "gameTitleRect"
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                AppIcon {
                    id: countryIcon
                    objectName: "countryIcon"
                    iconSource: continentSelection.gameIcon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }
                Text {
                    objectName: "gameNameText"
                    text: continentSelection.gameName
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                }
                Rectangle {
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                }
                Text {
                    objectName: "regionCountText"
                    text: qsTr("%n available server region(s)", "", continentSelection.availableContinentsCount)
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    id: buttonChangeGame
                    objectName: "buttonChangeGame"
                    implicitWidth: textChange.implicitWidth + 40
                    leftPadding: 40
                    rightPadding: 20
                    palette.buttonText: "#EBECED"
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredHeight: 44

                    contentItem: Item {}
                    background: Rectangle {
                        id: rectangleChangeGame
                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: buttonChangeGameMouseArea.containsMouse ? "#212630" : "transparent"

                        Text {
                            id: textChange
                            text: qsTr("Change game")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            anchors.centerIn: parent
                        }
                    }
                    MouseArea {
                        id: buttonChangeGameMouseArea
                        objectName: "buttonChangeGameMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: continentSelection.openLibrary()
                    }
                }
            }
        }

        Rectangle {
            id: regionsRect
            objectName: "regionsRect"
            color: "#111317"
            radius: 8
            visible: !continentSelection.isEmptyStateContinents
            Layout.fillWidth: true
            Layout.preferredHeight: regionsModel.count < 3 ? 55 + 44 * regionsModel.count : 40 + 44 * regionsModel.count
            Layout.maximumHeight: continentSelection.height - gameTitleRect.height - headerButtonsRowLayout.height - 120

            ColumnLayout {
                id: tableLayout
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 20
                spacing: 10

                RowLayout {
                    objectName: "tableHeader"
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 16

                    Rectangle {
                        color: "transparent"
                        Layout.preferredWidth: tableLayout.width / 2
                        Layout.preferredHeight: 16

                        CheckBoxComponent {
                            id: selectAllCheckbox
                            objectName: "selectAllCheckbox"
                            x: 12
                            width: 16
                            height: 16
                            rectWidth: 16
                            rectHeight: 16
                            indicatorText.font.pixelSize: 11
                            onClickedImpl: value => listView.setAllCheckBoxes(value)

                            Text {
                                objectName: "selectAllLabel"
                                text: qsTr("Server region")
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.Medium
                                wrapMode: Text.WordWrap
                                x: 36
                                anchors.verticalCenter: parent.verticalCenter

                                MouseArea {
                                    objectName: "selectAllLabelArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        selectAllCheckbox.checked = !selectAllCheckbox.checked
                                        selectAllCheckbox.clickedImpl(selectAllCheckbox.checked)
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        text: qsTr("Server locations")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        Layout.fillWidth: true
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                }

                ListView {
                    id: listView
                    objectName: "listView"

                    function setAllCheckBoxes(checked) {
                        for (let index = 0; index < regionsModel.count; ++index)
                            regionsModel.setProperty(index, "isChecked", checked)
                        continentSelection.syncSelectAll()
                    }
                    function getSelectedRegions() {
                        const selected = []
                        for (let index = 0; index < regionsModel.count; ++index) {
                            const row = regionsModel.get(index)
                            if (row.isChecked)
                                selected.push(row.regionId)
                        }
                        return selected
                    }

                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: regionsModel
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    ScrollBar.vertical: CustomScrollBar {
                        objectName: "regionsScrollBar"
                        policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    delegate: RowLayout {
                        id: regionRow
                        objectName: "regionRow"

                        required property int index
                        required property string region
                        required property string locations
                        required property bool isChecked

                        function toggle() {
                            regionsModel.setProperty(index, "isChecked", !isChecked)
                            continentSelection.syncSelectAll()
                        }

                        width: tableLayout.width
                        height: 36
                        spacing: 0

                        Rectangle {
                            color: "transparent"
                            Layout.preferredWidth: regionRow.width / 2
                            Layout.fillHeight: true

                            CheckBoxComponent {
                                id: continentCheckbox
                                objectName: "continentCheckbox"
                                x: 12
                                width: 16
                                height: 16
                                rectWidth: 16
                                rectHeight: 16
                                indicatorText.font.pixelSize: 11
                                onClickedImpl: value => {
                                                   regionsModel.setProperty(regionRow.index, "isChecked", value)
                                                   continentSelection.syncSelectAll()
                                               }

                                // The box toggles itself; the row's tick stays the one it shows.
                                Binding on checked {
                                    value: regionRow.isChecked
                                }

                                Text {
                                    objectName: "regionNameText"
                                    text: regionRow.region
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    x: 36
                                    anchors.verticalCenter: parent.verticalCenter

                                    MouseArea {
                                        objectName: "regionNameArea"
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: regionRow.toggle()
                                    }
                                }
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Text {
                                id: locationText
                                objectName: "locationText"
                                text: regionRow.locations
                                textFormat: Text.PlainText
                                width: regionRow.width / 2 * 0.95
                                elide: Text.ElideRight
                                color: "#C6C8CB"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.bold: true

                                HoverHandler {
                                    id: locationHoveHandler
                                    cursorShape: Qt.ArrowCursor
                                }
                                QuorvelToolTip {
                                    objectName: "locationToolTip"
                                    title: locationText.text
                                    textFormat: Text.PlainText
                                    visible: locationText.truncated && locationHoveHandler.hovered
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: root
            objectName: "emptyStateBox"

            // The box's share of a column that it is part of, settled at once.
            readonly property real share: continentSelection.ratio < 1 ? 0.63 : 0.74
            readonly property real rest: gameTitleRect.Layout.preferredHeight + 2 * contentColumn.spacing
                                         + Layout.topMargin

            color: "#111317"
            radius: 4
            visible: continentSelection.isEmptyStateContinents
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: share * rest / (1 - share)

            EmptyStateComponent {
                objectName: "emptyStateContinents"
                anchors.centerIn: parent
                width: parent.width
                // The icon font has no anxious face: the frown stands in.
                iconSource: "faceFrown"
                noResultText: qsTr("Ping measurement unavailable")
                textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
