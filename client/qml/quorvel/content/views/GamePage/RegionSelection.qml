import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// How the routes of one app find their final server: automatically within a region, a
// continent or the world, by a final server the user picks, or through a community server. A
// card picks the mode; a pick in that mode's list writes the choice to the game page's
// controller, marks the route settings as changed and returns to the game page, where the user
// applies it.
Quorvel_Page {
    id: regionSelection

    enum TypeSelectionEnum {
        Auto = 0,
        Manual = 1,
        Community = 2
    }

    property int appId: -1
    // The tutorial opens the page without data, for its simulated game.
    property string gameName: main.isTutorialRunning ? "Tutorial Game" : ""
    property string category: ""

    property var availableFsRegions: GamePageController.availableFsRegions
    property var communityServers: GamePageController.communityServers
    readonly property var regions: [
        { "source": "world", "regionName": qsTr("World"), "regionCode": "" },
        { "source": "africa", "regionName": qsTr("Africa"), "regionCode": "AF" },
        { "source": "asia", "regionName": qsTr("Asia"), "regionCode": "AS" },
        { "source": "northA", "regionName": qsTr("North America"), "regionCode": "NA" },
        { "source": "southA", "regionName": qsTr("South America"), "regionCode": "SA" },
        { "source": "europa", "regionName": qsTr("Europe"), "regionCode": "EU" },
        { "source": "oceania", "regionName": qsTr("Oceania"), "regionCode": "OC" }
    ]
    property var filteredFsRegions: []
    property var continentFiltered: []
    // True while the automatic list holds the app's own regions rather than the fixed continents:
    // a pick is then a region id, else a continent code.
    property bool regionsListed: false
    property bool isServerSelectionChanged: false
    property string auxTextGlobalContinental: ""
    readonly property var faqTexts: ({
                                         "auto": {
                                             "title": qsTr("Automatic server selection"),
                                             "primaryText": qsTr("Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally."),
                                             "secondaryText": whenToUse(qsTr("For reduced latency and improved stability without needing to know the game server location."))
                                         },
                                         "manual": {
                                             "title": qsTr("Manual server selection"),
                                             "primaryText": qsTr("You select the Quorvel server closest to the game server to optimize your connection and potentially reduce latency."),
                                             "secondaryText": whenToUse(qsTr("For reduced latency and improved stability, or to force a specific region by selecting a nearby server."))
                                         },
                                         "community": {
                                             "title": qsTr("Community server selection"),
                                             "primaryText": qsTr("Quorvel dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region."),
                                             "secondaryText": whenToUse(qsTr("For reduced latency and improved stability when connecting to a Community server."))
                                         }
                                     })
    property var tabItems: initTabsState()

    readonly property real ratio: main.resizeAspectRatio

    title: qsTr("Select a route for %1").arg(gameName)
    headerImage: "Connections.png"
    isSubpage: true
    // The small window scrolls always; the large one when the banner above the page takes the
    // room the region list's bottom needs.
    scrollEnabled: ratio < 1 || reservedHeaderHeight + containerRoot.height + 40 > height
    onBackButtonClicked: pagesLoader.goBack()

    function whenToUse(hint) {
        return "<font color='#EBECED'><b>" + qsTr("When to use it?") + "</b></font> " + hint
    }

    function getTabByType(type) {
        for (const entry of tabItems) {
            if (entry.type === type)
                return entry
        }
        return null
    }
    function isTabSelected(type) {
        const entry = getTabByType(type)
        return entry !== null && entry.selected
    }
    function isTabVisible(type) {
        const entry = getTabByType(type)
        return entry !== null && entry.visible
    }

    // The entries notify nobody, so the cards are built anew to show them.
    function reloadCards() {
        tabsRepeater.model = []
        tabsRepeater.model = tabItems
    }

    function setTabSelected(type, selected) {
        for (const entry of tabItems)
            entry.selected = entry.type === type ? selected : false
        // Not while the clicked card is still handling its click: it is one of those rebuilt.
        Qt.callLater(reloadCards)
        serversDropdownAuto.visible = isTabSelected("automatic")
        serversDropdown.visible = isTabSelected("manual")
        serversDropdownCommunity.visible = isTabSelected("community")
    }

    // Enabled modes first, each group in its fixed order; from here on the entries change only
    // by the user's choice.
    function sortTabItems() {
        const sorted = tabItems.slice()
        sorted.sort((a, b) => a.enabled !== b.enabled ? (a.enabled ? -1 : 1) : a.index - b.index)
        tabItems = sorted
        reloadCards()
    }

    function initTabsState() {
        const tutorial = main.isTutorialRunning
        const controller = GamePageController
        const fsSelection = controller.fsSelectionController
        // The tutorial's step teaches the automatic and the manual mode on its simulated game,
        // whatever the app last shown offers: both are available, automatic (the one it
        // recommends) is chosen and its sample regions are listed, and no community server shows.
        const autoEnabled = tutorial || controller.continentSelectionAvailable || controller.worldwideSelectionAvailable
        const autoSelected = tutorial || (controller.automaticFs && controller.communityServerId === 0 && autoEnabled)
        const manualEnabled = tutorial || (!!fsSelection && !!fsSelection.continents && fsSelection.continents.length > 0)
        const manualSelected = !tutorial && manualEnabled && !controller.automaticFs && controller.communityServerId === 0
        const communityEnabled = !tutorial && !!controller.communityServers && controller.communityServers.length > 0
        const communitySelected = !tutorial && (controller.communityServerId > 0 || (!autoSelected && !manualSelected))
        return [
            { "type": "automatic", "index": 0, "title": qsTr("Automatic server selection"),
                "auxText": qsTr("Choose the region you're going to play, and we will find our closest server."),
                "selected": autoSelected && !communitySelected, "enabled": autoEnabled, "visible": true },
            { "type": "manual", "index": 1, "title": qsTr("Manual server selection"),
                "auxText": qsTr("Select one of our servers close to the server you're going to play."),
                "selected": manualSelected && !communitySelected, "enabled": manualEnabled, "visible": true },
            { "type": "community", "index": 2, "title": qsTr("Community server selection"),
                "auxText": qsTr("Select one of those listed community servers that you want to connect."),
                "selected": communitySelected, "enabled": communityEnabled, "visible": communityEnabled }
        ]
    }

    function mapRegion(region) {
        return {
            "regionCode": region.continent,
            "id": region.id,
            "name": region.name,
            "isUpdatePingButton": region.isUpdatePingButton,
            "ping": region.ping
        }
    }
    function setFilteredFsRegions() {
        const list = []
        const source = availableFsRegions || []
        for (let i = 0; i < source.length; ++i)
            list.push(mapRegion(source[i]))
        filteredFsRegions = list
        regionsListed = true
    }

    function formatAvailableRegions() {
        if (GamePageController.regionSelectionAvailable && GamePageController.availableFsRegions
                && GamePageController.availableFsRegions.length > 0) {
            setFilteredFsRegions()
            const seen = []
            continentFiltered = filteredFsRegions.filter(entry => {
                                                             const code = entry.regionCode ?? ""
                                                             if (seen.indexOf(code) >= 0)
                                                                 return false
                                                             seen.push(code)
                                                             return true
                                                         })
            return
        }
        const table = []
        for (const row of regions) {
            const world = row.source === "world"
            if (world && !GamePageController.worldwideSelectionAvailable)
                continue
            table.push({
                           "regionCode": world ? "WD" : row.regionCode,
                           "id": world ? 0 : row.regionCode,
                           "name": ""
                       })
        }
        filteredFsRegions = table
        regionsListed = false
        continentFiltered = table.filter(entry => entry.regionCode === "WD"
                                         || (GamePageController.continentSelectionAvailable
                                             && GamePageController.isContinentAvailable(entry.regionCode)))
    }

    // At most one answer is open; asking for the open one closes it.
    function toggleDropdown(dropdownType) {
        const entries = [[automaticDropdown, RegionSelection.TypeSelectionEnum.Auto],
                         [manualDropdown, RegionSelection.TypeSelectionEnum.Manual],
                         [communityDropdown, RegionSelection.TypeSelectionEnum.Community]]
        for (const [entry, kind] of entries)
            entry.rectTextDropdown.visible = kind === dropdownType ? !entry.rectTextDropdown.visible : false
    }

    // The route choice as the controller holds it: what a pick is compared with.
    property string selectionOnOpen: ""

    function selectionState() {
        const controller = GamePageController
        return JSON.stringify([controller.automaticFs, controller.autoFsContinent, controller.autoFsRegion,
                               controller.communityServerId, controller.automaticFs ? 0 : main.finalServerId])
    }
    // A pick that leaves the choice in effect as it was when the page opened leaves nothing to
    // apply, so leaving the game page then asks nothing.
    function markRouteSettingsChanged() {
        if (!main.resetRouteSettings && selectionState() !== selectionOnOpen)
            main.resetRouteSettings = true
    }

    function commitAutomatic(serverId, stayOnCurrentView) {
        const byRegion = GamePageController.regionSelectionAvailable && regionsListed
        GamePageController.automaticFs = true
        // The fixed continents carry a code, or 0 for the world: the world is no continent.
        if (!byRegion)
            GamePageController.autoFsContinent = serverId === 0 || serverId === "WD" || serverId === undefined
                    ? "" : String(serverId)
        GamePageController.setSelectedStaticFs(-1)
        GamePageController.continentSet = true
        isServerSelectionChanged = true
        if (byRegion)
            GamePageController.autoFsRegion = serverId
        markRouteSettingsChanged()
        if (stayOnCurrentView !== true)
            tabSelectionView.goToGamePage()
    }
    function commitManual(serverId, stayOnCurrentView) {
        main.finalServerId = serverId
        isServerSelectionChanged = true
        GamePageController.automaticFs = !isTabSelected("manual")
        GamePageController.setSelectedStaticFs(serverId)
        GamePageController.autoFsContinent = ""
        markRouteSettingsChanged()
        if (stayOnCurrentView !== true)
            tabSelectionView.goToGamePage()
    }
    function commitCommunity(serverId, stayOnCurrentView) {
        main.finalServerId = serverId
        isServerSelectionChanged = true
        GamePageController.autoFsContinent = String(serverId)
        GamePageController.automaticFs = !isTabSelected("manual")
        markRouteSettingsChanged()
        if (stayOnCurrentView !== true)
            tabSelectionView.goToGamePage()
    }

    onAvailableFsRegionsChanged: {
        console.log("FS REGIONS: " + JSON.stringify(GamePageController.availableFsRegions))
        setFilteredFsRegions()
    }

    Component.onCompleted: {
        selectionOnOpen = selectionState()
        formatAvailableRegions()
        sortTabItems()
    }

    headerButtons: Rectangle {
        id: headerButton
        objectName: "headerButton"
        visible: regionSelection.ratio < 1
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 4
        width: whatsDifferenceLabel.width + 70
        height: whatsDifferenceLabel.height + 20
        radius: 4
        color: mouseArea.containsMouse ? "#191D24" : "transparent"

        Row {
            anchors.centerIn: parent
            spacing: 8

            Text {
                id: whatsDifferenceLabel
                objectName: "whatsDifferenceLabel"
                text: qsTr("What's the difference?")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("question")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 14
            }
        }

        MouseArea {
            id: mouseArea
            objectName: "whatsDifferenceArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: whatsTheDifferenceDialog.open()
        }

        ModalWhatsTheDifference {
            id: whatsTheDifferenceDialog
            objectName: "whatsTheDifferenceDialog"
            faqTexts: regionSelection.faqTexts
            onOpenedChanged: {
                main.overlay = opened
                if (!main.overlay)
                    main.isToastAutoHideVisible = false
            }
        }
    }

    content: [
        RowLayout {
            id: containerRoot
            objectName: "containerRoot"
            width: parent ? parent.width : 0
            spacing: 24

            ColumnLayout {
                id: tabSelection
                objectName: "step4"
                spacing: 24
                Layout.preferredWidth: 320 * regionSelection.ratio
                // Its cards fill it; the column itself keeps its width.
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

                Repeater {
                    id: tabsRepeater
                    objectName: "tabsRepeater"
                    model: regionSelection.tabItems

                    delegate: CardServerSelection {
                        id: cardDelegate
                        required property var modelData
                        objectName: "card_" + modelData.type
                        selected: modelData.selected
                        enabled: modelData.enabled
                        visible: modelData.visible
                        type: modelData.type
                        cardTitle: modelData.title
                        cardAuxText: modelData.auxText
                        width: tabSelection.width
                        Layout.fillWidth: true
                        onMouseAreaClicked: regionSelection.setTabSelected(modelData.type, true)
                    }
                }
            }

            ColumnLayout {
                id: tabSelectionView
                objectName: "tabSelectionView"
                readonly property real resizeAspectRatioServersDropdown: regionSelection.ratio < 1 ? 0.685 : 1
                spacing: 10
                Layout.preferredWidth: 640 * regionSelection.ratio
                Layout.preferredHeight: 591 * resizeAspectRatioServersDropdown
                Layout.fillWidth: false
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignTop

                function goToGamePage() {
                    const stack = pagesLoader.pageStack
                    if (stack.length >= 2 && stack[stack.length - 2].pageName === "GamePage") {
                        pagesLoader.goBack()
                        return
                    }
                    pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                             "appId": regionSelection.appId,
                                             "gameName": regionSelection.gameName,
                                             "gameIcon": "image://appicon/" + regionSelection.appId,
                                             "category": regionSelection.category
                                         })
                }

                ServersDropdown {
                    id: serversDropdownAuto
                    objectName: "serversDropdownAuto"
                    serverType: "auto"
                    visible: regionSelection.isTabSelected("automatic")
                    availableFsRegionsContinents: regionSelection.filteredFsRegions
                    continentFiltered: GamePageController.regionSelectionAvailable
                                       && GamePageController.availableFsRegions
                                       && GamePageController.availableFsRegions.length > 0
                                       && !GamePageController.groupRegionsByContinent
                                       ? regionSelection.filteredFsRegions : regionSelection.continentFiltered
                    Layout.fillWidth: true
                    Layout.preferredHeight: tabSelectionView.height
                    Layout.alignment: Qt.AlignTop
                    onHoverStateChanged: (isHovered, regionCode) => {
                                             regionSelection.auxTextGlobalContinental = regionCode === "WD"
                                                     ? qsTr("Global") : qsTr("Continental")
                                         }
                    onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                                                  regionSelection.commitAutomatic(serverId, stayOnCurrentView)
                                              }
                }

                ServersDropdown {
                    id: serversDropdown
                    objectName: "serversDropdown"
                    serverType: "manual"
                    visible: regionSelection.isTabSelected("manual")
                    Layout.fillWidth: true
                    Layout.preferredHeight: tabSelectionView.height - attentionBox.height - 8
                    Layout.alignment: Qt.AlignTop
                    onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                                                  regionSelection.commitManual(serverId, stayOnCurrentView)
                                              }

                    Item {
                        id: attentionBox
                        objectName: "attentionBox"
                        anchors.top: parent.bottom
                        anchors.topMargin: 8
                        width: parent.width
                        height: warningLabel.height + 27

                        Rectangle {
                            id: rectAttention
                            anchors.fill: parent
                            radius: 4
                            color: "#4083FF"
                            opacity: 0.1
                        }
                        RowLayout {
                            anchors.fill: parent
                            spacing: 0

                            Text {
                                text: Icons.glyph("exclamation")
                                color: warningLabel.color
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                Layout.topMargin: 16
                                Layout.leftMargin: 16
                                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                            }
                            Label {
                                id: warningLabel
                                objectName: "warningLabel"
                                text: "<b>" + qsTr("Attention.") + "</b> "
                                      + qsTr("To guarantee stability and reduce latency when manually selecting, you must choose the Quorvel server closest to the game server, otherwise the service may lose efficiency.")
                                color: "#4083FF"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.Normal
                                textFormat: Text.RichText
                                wrapMode: Text.WordWrap
                                lineHeight: 1.25
                                lineHeightMode: Text.ProportionalHeight
                                rightPadding: 16
                                Layout.leftMargin: 16
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }
                    }
                }

                ServersDropdown {
                    id: serversDropdownCommunity
                    objectName: "serversDropdownCommunity"
                    serverType: "community"
                    visible: regionSelection.isTabSelected("community")
                    continents: byPing(regionSelection.communityServers)
                    Layout.fillWidth: true
                    Layout.preferredHeight: 534
                    Layout.alignment: Qt.AlignTop
                    onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                                                  regionSelection.commitCommunity(serverId, stayOnCurrentView)
                                              }
                    Component.onCompleted: GamePageController.updateCommunityServersPing()

                    function byPing(list) {
                        const copy = []
                        for (let i = 0; list && i < list.length; ++i)
                            copy.push(list[i])
                        return copy.sort((a, b) => a.ping - b.ping)
                    }
                }
            }

            Rectangle {
                id: rectangleFAQ
                objectName: "rectangleFAQ"
                visible: regionSelection.ratio >= 1
                color: "#111317"
                radius: 4
                Layout.preferredWidth: 320
                Layout.preferredHeight: columnFAQ.implicitHeight + 60
                Layout.alignment: Qt.AlignTop

                ColumnLayout {
                    id: columnFAQ
                    anchors.fill: parent
                    anchors.margins: 24 * regionSelection.ratio
                    spacing: 0

                    RowLayout {
                        spacing: 10
                        Layout.preferredHeight: 20
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            text: Icons.glyph("question")
                            color: "#555C68"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                        }
                        Label {
                            id: labelWhatsDifference
                            text: qsTr("What's the difference?")
                            color: "#FFFFFF"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.Medium
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }
                    }

                    DropDownFAQ {
                        id: automaticDropdown
                        objectName: "automaticDropdown"
                        title: qsTr("Automatic")
                        primaryText: regionSelection.faqTexts.auto.primaryText
                        secondaryText: regionSelection.faqTexts.auto.secondaryText
                        Layout.topMargin: 20
                        Layout.preferredWidth: 272
                        Layout.alignment: Qt.AlignTop
                        onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto)
                    }
                    DropDownFAQ {
                        id: manualDropdown
                        objectName: "manualDropdown"
                        title: qsTr("Manual")
                        primaryText: regionSelection.faqTexts.manual.primaryText
                        secondaryText: regionSelection.faqTexts.manual.secondaryText
                        Layout.topMargin: 20
                        Layout.preferredWidth: 272
                        Layout.alignment: Qt.AlignTop
                        onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Manual)
                    }
                    DropDownFAQ {
                        id: communityDropdown
                        objectName: "communityDropdown"
                        visible: regionSelection.isTabVisible("community")
                        title: qsTr("Community")
                        primaryText: regionSelection.faqTexts.community.primaryText
                        secondaryText: regionSelection.faqTexts.community.secondaryText
                        Layout.topMargin: 20
                        Layout.preferredWidth: 272
                        Layout.alignment: Qt.AlignTop
                        onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Community)
                    }

                    Label {
                        id: labelFindOutMore
                        objectName: "labelFindOutMore"
                        text: qsTr("Find out more ") + "<font color='#EBECED'>\n<a href=\"" + AppController.knowledgeBaseUrl()
                              + "\">" + qsTr("FAQ") + "</a>.</font>"
                        color: "#555C68"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Normal
                        font.bold: true
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: columnFAQ.width
                        Layout.topMargin: 22
                        Layout.leftMargin: 2
                        Layout.alignment: Qt.AlignTop
                        onLinkActivated: link => AppController.openUrl(link)

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }
    ]
}
