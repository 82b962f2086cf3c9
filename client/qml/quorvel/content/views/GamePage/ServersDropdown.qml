import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../LocationHelper.js" as LocationHelper
import "../../Markup.js" as Markup

// Where the game's traffic leaves the relay network, as one searchable panel: a continent or the
// whole world, one of the game's regions, one final server or a community server, by `serverType`
// ("auto", "manual" or "community"). The panel only reports the pick; the page that embeds it
// decides what the pick means. The three instances of a page share one final-server selection,
// so a reset in one clears the continent and the filter of all.
Item {
    id: root

    property var controller: GamePageController.fsSelectionController
    property string serverType: ""
    property var continents: availableFsRegionsContinents !== undefined && availableFsRegionsContinents !== null
                             ? (continentFiltered || [])
                             : (controller && controller.continents ? controller.continents : [])
    property var availableFsRegionsContinents
    property var continentFiltered
    property var modelFilterRegions
    readonly property bool showCustomRegions: serverType === "auto" && GamePageController.regionSelectionAvailable
                                              && regionCount(GamePageController.availableFsRegions) > 0
                                              && !GamePageController.groupRegionsByContinent
    property var customRegions: GamePageController.availableFsRegions ? GamePageController.availableFsRegions : []
    property var customRegionsFiltered: customRegions
    property var mockedContinentsModel: [
        { "label": qsTr("North America"), "regionCode": "NA" },
        { "label": qsTr("Europe"), "regionCode": "EU" },
        { "label": qsTr("Asia"), "regionCode": "AS" },
        { "label": qsTr("South America"), "regionCode": "SA" },
        { "label": qsTr("Africa"), "regionCode": "AF" },
        { "label": qsTr("Oceania"), "regionCode": "OC" }
    ]
    property bool isSearchingMode: false
    property bool isEmptyState: false
    readonly property string selectedContinent: main.isTutorialRunning || !controller || !controller.selectedContinent
                                                ? "" : controller.selectedContinent
    property string currentCountryCode: main.isTutorialRunning ? "US" : ""

    // Read by the tests and the page: what the field holds and which page is shown.
    readonly property alias searchText: textFieldSearchRoutes.text
    readonly property alias currentPage: stack.currentIndex

    signal serverSelectionChanged(var serverName, var serverId, var stayOnCurrentView)
    signal hoverStateChanged(bool isHovered, string regionCode)

    readonly property real ratio: main.resizeAspectRatio
    // Keeps the pings and chevrons at the right clear of the scroll bar.
    readonly property int trailingRoom: 24
    readonly property string flagsFolder: "qrc:/qt/qml/quorvel/content/assets/images/flags/"

    implicitWidth: childrenRect.width

    function regionCount(list) {
        return list && list.length !== undefined ? list.length : 0
    }
    function hasController() {
        return controller !== null && controller !== undefined
    }

    function goToContinents() {
        if (!hasController())
            return
        controller.selectedContinent = ""
        stack.currentIndex = 0
    }

    function getRegionName(name, regionCode) {
        const result = !name || GamePageController.groupRegionsByContinent
                ? LocationHelper.codeToContinentName(regionCode) : name
        return result ? String(result) : ""
    }

    function getRegionText() {
        if (serverType === "auto" && GamePageController.regionSelectionAvailable
                && regionCount(GamePageController.availableFsRegions) > 0)
            return qsTr("CUSTOM REGIONS")
        return serverType === "auto" ? qsTr("REGIONS") : qsTr("SERVERS")
    }

    function resetSearchForAServer() {
        if (hasController()) {
            controller.serversFilter = ""
        }
        stack.currentIndex = 0
        if (hasController())
            controller.selectedContinent = ""
        isSearchingMode = false
        isEmptyState = false
        customRegionsFiltered = customRegions
    }

    // An entry matches when its lower-cased text holds the lower-cased input anywhere.
    function matches(candidate, input) {
        return String(candidate === undefined || candidate === null ? "" : candidate).toLowerCase().indexOf(input) >= 0
    }
    function toArray(list) {
        if (!list)
            return []
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    // A provider's picture comes from the service's data: only a secure web address or one of the
    // program's own images is loaded, never a local file or plain http.
    function safeImageSource(location) {
        const text = location === undefined || location === null ? "" : String(location)
        return /^(https|image|qrc):/i.test(text) ? text : ""
    }
    function flagSource(countryCode) {
        return countryCode ? flagsFolder + String(countryCode).toUpperCase() + ".png" : ""
    }
    function pingText(isUpdatePingButton, ping) {
        if (isUpdatePingButton === true)
            return qsTr("Update ping")
        if (ping === undefined || ping === null || ping === "-" || ping === 0 || ping === "")
            return "-"
        if (typeof ping === "number" && ping < 0)
            return "-"
        return qsTr("%1 ms").arg(ping)
    }
    function pingLabelRightMargin(isUpdatePingButton) {
        return isUpdatePingButton === true && AppController.applicationLanguage === "ru_RU" ? 30 : 0
    }

    function clickContinent(entry) {
        if (serverType === "community") {
            GamePageController.communityServerId = entry.id
            serverSelectionChanged(entry.name, entry.id, false)
            return
        }
        GamePageController.communityServerId = 0
        const selectionId = entry.id === "WD" ? "" : entry.id
        const continentCode = entry.regionCode === "WD" ? "" : (entry.regionCode ?? "")
        const isAuto = serverType === "auto"
        const regionsGiven = availableFsRegionsContinents !== undefined && availableFsRegionsContinents !== null
        const nameless = !entry.name
        // A nameless continent of the ungrouped list would meet both reports; it is reported once,
        // as a continent, so the page leaves once and applies what it was told.
        if (!GamePageController.groupRegionsByContinent && regionsGiven && isAuto && !nameless)
            serverSelectionChanged(entry.name, selectionId, entry.isUpdatePingButton === true)
        if (nameless && isAuto)
            serverSelectionChanged("", selectionId, false)
        if (!hasController())
            return
        if (regionsGiven && isAuto) {
            controller.selectedContinent = continentCode
            const code = entry.regionCode ?? ""
            modelFilterRegions = toArray(availableFsRegionsContinents).filter(region => String(region.regionCode ?? "").indexOf(code) >= 0)
            stack.currentIndex = 2
        } else {
            controller.selectedContinent = continentCode
            stack.currentIndex = 1
        }
    }

    onVisibleChanged: resetSearchForAServer()

    // Page 2 follows the region list handed over: the selected continent's regions, all of them
    // while none is selected; the search text is not applied here.
    function refreshRegionsOfContinent() {
        if (availableFsRegionsContinents === undefined || availableFsRegionsContinents === null || serverType !== "auto")
            return
        const continent = hasController() && controller.selectedContinent ? controller.selectedContinent : ""
        modelFilterRegions = toArray(availableFsRegionsContinents).filter(region => String(region.regionCode ?? "").indexOf(continent) >= 0)
    }
    onAvailableFsRegionsContinentsChanged: refreshRegionsOfContinent()

    Connections {
        target: GamePageController
        function onAvailableFsRegionsChanged() {
            if (!root.showCustomRegions)
                return
            const input = textFieldSearchRoutes.text.toLowerCase()
            root.customRegionsFiltered = root.toArray(GamePageController.availableFsRegions)
                    .filter(region => root.matches(region.name, input))
        }
    }

    // The tutorial's sample continents come from the continent list's own binding, which an
    // assignment here would cut off from the tutorial's end.
    Component.onCompleted: refreshRegionsOfContinent()

    Rectangle {
        id: serversRectangleRoot
        objectName: "serversRectangleRoot"
        width: root.width
        height: root.height
        color: "#111317"
        radius: 6

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TextField {
                id: textFieldSearchRoutes
                objectName: "textFieldSearchRoutes"
                implicitHeight: 44
                // The magnifier stands where the reading starts: the text keeps clear of it.
                leftPadding: LayoutMirroring.enabled ? 12 : searchIconButton.width
                rightPadding: LayoutMirroring.enabled ? searchIconButton.width + 24 * root.ratio : 12
                color: "#ffffff"
                placeholderTextColor: "#555C68"
                placeholderText: {
                    if (root.serverType !== "auto")
                        return qsTr("Search for a server")
                    return GamePageController.regionSelectionAvailable && root.regionCount(GamePageController.availableFsRegions) > 0
                            ? qsTr("Search for a custom region") : qsTr("Search for a region")
                }
                verticalAlignment: TextInput.AlignVCenter
                font.family: main.textFont
                font.pixelSize: 14
                selectByMouse: true
                Layout.fillWidth: true
                Layout.margins: 12

                Behavior on implicitWidth {
                    NumberAnimation {
                        duration: 130
                        easing.type: Easing.InOutQuad
                    }
                }

                background: Rectangle {
                    id: textFieldSearchRoutesRectangle
                    color: "#191D24"
                    radius: 6
                    border.color: "#191D24"
                }

                Text {
                    id: searchIconButton
                    objectName: "searchIconButton"
                    width: 40
                    height: 40
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * root.ratio
                    anchors.top: parent.top
                    anchors.topMargin: 12
                    text: Icons.glyph("search")
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                }

                onTextChanged: {
                    const input = text.toLowerCase()

                    function resetToDefault() {
                        if (root.serverType === "community") {
                            root.continents = GamePageController.communityServers
                            root.resetSearchForAServer()
                        } else if (root.serverType === "auto" && root.showCustomRegions) {
                            root.customRegionsFiltered = root.customRegions
                            root.isEmptyState = false
                            root.isSearchingMode = false
                            stack.currentIndex = 0
                            if (root.hasController())
                                root.controller.selectedContinent = ""
                        } else if (root.serverType === "auto") {
                            root.continents = root.continentFiltered
                            root.resetSearchForAServer()
                        } else {
                            root.resetSearchForAServer()
                        }
                    }

                    function handleSearch() {
                        root.isSearchingMode = true
                        if (root.serverType === "community") {
                            const found = root.toArray(GamePageController.communityServers)
                                    .filter(server => root.matches(server.name, input))
                            root.continents = found
                            root.isEmptyState = found.length === 0
                        } else if (root.serverType === "auto" && root.showCustomRegions) {
                            const found = root.toArray(root.customRegions).filter(region => root.matches(region.name, input))
                            root.customRegionsFiltered = found
                            root.isEmptyState = found.length === 0
                        } else if (root.serverType === "auto" && GamePageController.groupRegionsByContinent) {
                            root.modelFilterRegions = root.toArray(root.availableFsRegionsContinents)
                                    .filter(region => root.matches(region.name, input))
                            stack.currentIndex = 2
                        } else if (root.serverType === "auto") {
                            const found = root.toArray(root.continentFiltered)
                                    .filter(entry => root.matches(root.getRegionName("", entry.regionCode), input))
                            root.continents = found
                            root.isEmptyState = found.length === 0
                        } else if (root.serverType === "manual") {
                            if (root.hasController())
                                root.controller.serversFilter = text
                            stack.currentIndex = 1
                            root.modelFilterRegions = []
                            root.isEmptyState = serversListView.count === 0
                        }
                    }

                    // Longer texts are cut; the cut is itself a change and searches then.
                    if (text.length > 50) {
                        text = text.substring(0, 50)
                        return
                    }
                    if (text === "")
                        resetToDefault()
                    else
                        handleSearch()
                }
            }

            Item {
                id: header
                objectName: "header"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Layout.bottomMargin: -10

                RowLayout {
                    id: headerRow
                    anchors.fill: parent
                    spacing: 0

                    Text {
                        id: chevronTextIcon
                        objectName: "chevronTextIcon"
                        visible: stack.currentIndex > 0 && !root.isSearchingMode
                        text: Icons.glyph("chevronLeft")
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(18 * root.ratio, 14)
                        Layout.leftMargin: 20
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        id: titleLabel
                        objectName: "titleLabel"
                        visible: !root.isSearchingMode
                        text: stack.currentIndex > 0
                              ? LocationHelper.codeToContinentName(root.hasController() ? root.controller.selectedContinent : undefined)
                              : root.getRegionText()
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        Layout.leftMargin: 16
                        Layout.bottomMargin: 5
                        Layout.preferredWidth: headerRow.width - (chevronTextIcon.width + 10)
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        id: resultsLabel
                        objectName: "resultsLabel"
                        visible: root.isSearchingMode
                        text: qsTr("RESULTS")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: 20
                        Layout.bottomMargin: 5
                        Layout.preferredWidth: headerRow.width - (chevronTextIcon.width + 10)
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                MouseArea {
                    objectName: "headerMouseArea"
                    anchors.fill: parent
                    onClicked: root.goToContinents()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            EmptyStateComponent {
                id: emptyState
                objectName: "emptyState"
                visible: root.isEmptyState && root.isSearchingMode
                iconSource: "search"
                noResultText: qsTr("No results")
                // The typed text is shown as typed, never read as markup.
                textNotFound: "<span>" + qsTr("We could not find \"%1\".").arg(Markup.escapeMarkup(textFieldSearchRoutes.text))
                              + "</span>"
                auxTextNotFound: qsTr("Not what you hoped for?") + " <a href=\"#\"> " + qsTr("Help Center") + " </a>"
                Layout.alignment: Qt.AlignCenter
                Layout.preferredWidth: serversRectangleRoot.width
                Layout.preferredHeight: 125
                onLinkActivatedAction: pagesLoader.navigate("views/Help/Help.qml", "Help")
            }

            StackLayout {
                id: stack
                objectName: "stack"
                currentIndex: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: regionsRootContainer
                    objectName: "regionsRootContainer"
                    clip: true

                    ListView {
                        id: continentsListView
                        objectName: "continentsListView"
                        anchors.fill: parent
                        clip: true
                        visible: !root.showCustomRegions
                        boundsBehavior: Flickable.StopAtBounds
                        model: main.isTutorialRunning ? root.mockedContinentsModel : root.continents
                        delegate: continentRow

                        ScrollBar.vertical: CustomScrollBar {
                            policy: continentsListView.contentHeight > continentsListView.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        }
                    }

                    ListView {
                        id: customRegionsRootListView
                        objectName: "customRegionsRootListView"
                        anchors.fill: parent
                        clip: true
                        visible: root.showCustomRegions
                        boundsBehavior: Flickable.StopAtBounds
                        model: root.customRegionsFiltered
                        delegate: customRegionRow

                        ScrollBar.vertical: CustomScrollBar {
                            policy: customRegionsRootListView.contentHeight > customRegionsRootListView.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        }
                    }
                }

                ListView {
                    id: serversListView
                    objectName: "serversListView"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.hasController() && root.controller.servers ? root.controller.servers : []
                    delegate: serverRow

                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0

                    ScrollBar.vertical: CustomScrollBar {
                        id: verticalScrollBar
                        objectName: "verticalScrollBar"
                        policy: serversListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                }

                ListView {
                    id: availableFsRegionsContinentsListView
                    objectName: "availableFsRegionsContinentsListView"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.modelFilterRegions ? root.modelFilterRegions : []
                    delegate: regionRow

                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0

                    ScrollBar.vertical: CustomScrollBar {
                        policy: availableFsRegionsContinentsListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                }
            }
        }
    }

    // A first-level row: a continent, the whole world, a grouped continent of regions, or a
    // community server with its provider's picture and ping.
    Component {
        id: continentRow

        Rectangle {
            id: rectContinent
            objectName: "rectContinent"
            required property var modelData
            readonly property var entry: modelData
            readonly property bool isCommunity: root.serverType === "community"
            readonly property bool isWorld: entry.regionCode === "WD"

            width: serversRectangleRoot.width
            height: 45
            color: mouseareaContinent.containsMouse ? "#212630" : "transparent"

            RowLayout {
                id: continentLayout
                anchors.fill: parent
                anchors.leftMargin: rectContinent.isCommunity ? 16 : 0
                anchors.rightMargin: root.trailingRoom - 16
                spacing: 0

                Text {
                    id: labelContinent
                    objectName: "labelContinent"
                    text: rectContinent.isCommunity ? String(rectContinent.entry.name ?? "")
                                                    : root.getRegionName(rectContinent.entry.name, rectContinent.entry.regionCode)
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    elide: rectContinent.isWorld ? Text.ElideNone : Text.ElideRight
                    Layout.bottomMargin: 2
                    Layout.leftMargin: rectContinent.isCommunity ? 8 + 30 : 16
                    Layout.preferredWidth: rectContinent.isWorld ? labelContinent.implicitWidth + 10
                                                                 : continentLayout.width * (root.ratio < 1 ? 0.22 : 0.17)
                    Layout.fillWidth: !rectContinent.isWorld
                    Layout.alignment: Qt.AlignVCenter

                    Loader {
                        id: providerImageLoader
                        objectName: "providerImageLoader"
                        active: rectContinent.isCommunity
                        visible: active
                        width: 30
                        height: 30
                        anchors.right: parent.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Image {
                            objectName: "providerImage"
                            source: root.safeImageSource(rectContinent.entry.providerImage)
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(60, 60)
                        }
                    }
                }

                // A part of the row, so that it follows the name in either direction of writing.
                Loader {
                    id: labelRecommended
                    objectName: "labelRecommended"
                    active: rectContinent.isWorld
                    visible: active
                    Layout.bottomMargin: 2
                    Layout.alignment: Qt.AlignVCenter
                    sourceComponent: Text {
                        text: qsTr("(Recommended)")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Normal
                    }
                }

                Item {
                    Layout.fillWidth: rectContinent.isWorld
                }

                Loader {
                    objectName: "continentPingLoader"
                    active: rectContinent.isCommunity
                    visible: active
                    Layout.rightMargin: 16
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    sourceComponent: Text {
                        objectName: "continentPing"
                        text: rectContinent.entry.ping + " ms"
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 12
                        font.weight: Font.Normal
                    }
                }

                Loader {
                    id: chevronContinent
                    objectName: "chevronContinent"
                    active: (!!rectContinent.entry.name && GamePageController.groupRegionsByContinent && !rectContinent.isCommunity)
                            || root.serverType === "manual"
                    visible: active
                    Layout.rightMargin: 16
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    sourceComponent: Text {
                        text: Icons.glyph("chevronRight")
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(18 * root.ratio, 14)
                    }
                }
            }

            MouseArea {
                id: mouseareaContinent
                objectName: "mouseareaContinent"
                anchors.fill: parent
                anchors.bottomMargin: 2
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onContainsMouseChanged: root.hoverStateChanged(containsMouse, String(rectContinent.entry.regionCode ?? ""))
                onClicked: root.clickContinent(rectContinent.entry)
            }
        }
    }

    // One of the game's regions, not grouped by continent.
    Component {
        id: customRegionRow

        Rectangle {
            id: rectCustomRegion
            objectName: "rectCustomRegion"
            required property var modelData
            readonly property var entry: modelData

            width: serversRectangleRoot.width
            height: 48
            color: mouseareaCustom.containsMouse ? "#212630" : "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: root.trailingRoom
                spacing: 8

                Loader {
                    id: flagLoader
                    objectName: "flagLoader"
                    active: rectCustomRegion.entry.countryCode !== undefined
                    visible: active
                    Layout.leftMargin: 20
                    Layout.preferredWidth: 17
                    Layout.preferredHeight: 17
                    sourceComponent: flagPicture
                    onLoaded: item.countryCode = Qt.binding(() => rectCustomRegion.entry.countryCode)
                }
                Text {
                    objectName: "labelCustomRegion"
                    text: String(rectCustomRegion.entry.name ?? "")
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.leftMargin: flagLoader.active ? 0 : 20
                }
                PingLabel {
                    objectName: "labelCustomPing"
                    isUpdatePingButton: rectCustomRegion.entry.isUpdatePingButton === true
                    ping: rectCustomRegion.entry.ping
                    plainWidth: 60
                }
            }

            MouseArea {
                id: mouseareaCustom
                objectName: "mouseareaCustom"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onContainsMouseChanged: root.hoverStateChanged(containsMouse, String(rectCustomRegion.entry.regionCode ?? ""))
                onClicked: {
                    GamePageController.communityServerId = 0
                    root.serverSelectionChanged(rectCustomRegion.entry.name, rectCustomRegion.entry.id,
                                                rectCustomRegion.entry.isUpdatePingButton === true)
                }
            }
        }
    }

    // One final server of the selected continent or of the search.
    Component {
        id: serverRow

        Rectangle {
            id: rectServer
            objectName: "rectServer"
            required property var model
            readonly property string display: model.display ?? ""
            readonly property var serverId: model.id
            readonly property var ping: model.ping
            readonly property string countryCode: model.countryCode ?? ""
            readonly property bool isUpdatePingButton: model.isUpdatePingButton === true

            width: serversRectangleRoot.width
            height: 48
            color: "transparent"

            RowLayout {
                width: serversListView.width - root.trailingRoom
                height: 48
                spacing: 8

                Loader {
                    Layout.leftMargin: 20
                    Layout.preferredWidth: 17
                    Layout.preferredHeight: 17
                    sourceComponent: flagPicture
                    onLoaded: item.countryCode = Qt.binding(() => rectServer.countryCode)
                }
                Text {
                    objectName: "labelServers"
                    text: rectServer.display
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                PingLabel {
                    objectName: "labelPing"
                    isUpdatePingButton: rectServer.isUpdatePingButton
                    ping: rectServer.ping
                    plainWidth: 50
                    Layout.leftMargin: 5
                }
            }

            MouseArea {
                objectName: "mouseAreaServers"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onEntered: rectServer.color = "#212630"
                onExited: rectServer.color = "transparent"
                onClicked: {
                    root.currentCountryCode = rectServer.countryCode
                    root.serverSelectionChanged(rectServer.display, rectServer.serverId, rectServer.isUpdatePingButton)
                }
            }
        }
    }

    // One region of the selected continent or of the search.
    Component {
        id: regionRow

        Rectangle {
            id: rectRegion
            objectName: "rectRegion"
            required property var modelData
            readonly property var entry: modelData

            width: serversRectangleRoot.width
            height: 48
            color: "transparent"

            RowLayout {
                width: availableFsRegionsContinentsListView.width - root.trailingRoom
                height: 48
                spacing: 8

                Text {
                    objectName: "labelRegion"
                    text: String(rectRegion.entry.name ?? "")
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                }
                PingLabel {
                    objectName: "labelRegionPing"
                    isUpdatePingButton: rectRegion.entry.isUpdatePingButton === true
                    ping: rectRegion.entry.ping
                    plainWidth: 60
                }
            }

            MouseArea {
                objectName: "mouseAreaRegion"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onEntered: rectRegion.color = "#212630"
                onExited: rectRegion.color = "transparent"
                onClicked: root.serverSelectionChanged(rectRegion.entry.name, rectRegion.entry.id,
                                                       rectRegion.entry.isUpdatePingButton === true)
            }
        }
    }

    Component {
        id: flagPicture

        Rectangle {
            property var countryCode
            color: "transparent"
            radius: 50

            Image {
                objectName: "flagImage"
                anchors.fill: parent
                source: root.flagSource(parent.countryCode)
                visible: status !== Image.Error
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(34, 34)
            }
        }
    }

    // The ping of a region or server row, or the offer to measure it.
    component PingLabel: Text {
        property bool isUpdatePingButton: false
        property var ping
        property int plainWidth: 60
        readonly property real trailingMargin: root.pingLabelRightMargin(isUpdatePingButton)

        text: root.pingText(isUpdatePingButton, ping)
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 12
        font.weight: Font.Normal
        font.underline: isUpdatePingButton
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: isUpdatePingButton ? 85 : plainWidth
        Layout.rightMargin: trailingMargin
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    }
}
