import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts
import "qrc:/qt/qml/quorvel/content/LocationHelper.js" as LocationHelper

// The game ping tab: the newest stored result, its servers grouped by continent or by the game's
// own regions, with a city search and four orders; or, before any test, the way to the game
// picker. The history is read once, when the tab is made: the page is made anew after a test.
ColumnLayout {
    id: pingMonitoring
    objectName: "pingMonitoring"

    property bool isEmptyState: true
    property var servers: []
    property var originalServers: []
    readonly property var groupedServers: groupServersByContinentRegion(servers)
    property int appId: 0
    property string gameName: ""
    property int timestamp: 0
    property string isp: ""
    readonly property string localeName: AppController.applicationLanguage
    // The controller's history has no change signal, so this is read once, as the tab is made.
    property var historyData: {
        const history = GamesPingController.getHistory()
        return Array.isArray(history) ? history.slice().reverse() : []
    }

    readonly property real ratio: main.resizeAspectRatio
    readonly property int searchLimit: 50

    signal viewHistoryClicked

    // Groups in the order their first server stands in the list, each group's servers in list
    // order: a custom region by its name, any other server by its country's continent.
    function groupServersByContinentRegion(list) {
        const groups = {}
        for (const server of list ?? []) {
            const key = server.region ? server.region : LocationHelper.getContinent(server.country)
            if (!Object.prototype.hasOwnProperty.call(groups, key))
                groups[key] = []
            groups[key].push(server)
        }
        return groups
    }

    // The script engine's sort is not stable: ties keep the order they had in the list.
    function stableSorted(list, compare) {
        return list.map((record, index) => ({
                                                "record": record,
                                                "index": index
                                            })).sort((a, b) => compare(a.record, b.record) || a.index - b.index).map(
                    entry => entry.record)
    }

    function applyNewest() {
        const newest = historyData.length > 0 ? historyData[0] : null
        if (newest === null) {
            servers = []
            isEmptyState = true
            return
        }
        const list = stableSorted(Array.isArray(newest.servers) ? newest.servers : [], (a, b) => a.avgPing - b.avgPing)
        originalServers = list.slice()
        servers = list
        appId = newest.appId ?? 0
        gameName = newest.appName ?? ""
        timestamp = newest.timestamp ?? 0
        isp = newest.isp ?? ""
        isEmptyState = servers.length === 0
    }

    function openLibrary(fromEmptyState) {
        if (!fromEmptyState)
            AppController.track("pfg_choosegame_click")
        main.overlay = true
        libraryPopup.active = true
        if (fromEmptyState)
            AppController.track("pfg_choosegame_table_click")
    }

    // The servers whose city holds the text, in any letter case, always from the loaded order.
    function search(text) {
        const needle = text.toLowerCase()
        servers = originalServers.filter(server => String(server.city ?? "").toLowerCase().includes(needle))
    }

    function sortBy(key) {
        const compare = {
            "best": (a, b) => a.avgPing - b.avgPing,
            "worst": (a, b) => b.avgPing - a.avgPing,
            "asc": (a, b) => String(a.city).localeCompare(String(b.city)),
            "desc": (a, b) => String(b.city).localeCompare(String(a.city))
        }[key]
        servers = compare ? stableSorted(servers, compare) : servers.slice()
    }

    function qualityColor(avgPing) {
        return avgPing <= 60 ? "#22EBA3" : avgPing <= 160 ? "#EED80E" : "#EB8322"
    }

    spacing: 24

    onHistoryDataChanged: applyNewest()
    // The first value of a binding reports no change.
    Component.onCompleted: applyNewest()

    TapHandler {
        onTapped: searchField.focus = false
    }

    Rectangle {
        objectName: "topBar"
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: pingMonitoringText
                objectName: "pingMonitoringText"
                text: qsTr("Check the game's ping")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
                Layout.leftMargin: 24

                IconGlyph {
                    objectName: "helpToolTipButton"
                    name: "question"
                    pixelSize: 18
                    color: "#313741"
                    x: parent.implicitWidth + 12
                    anchors.verticalCenter: parent.verticalCenter

                    MouseArea {
                        id: helpToolTipButtonArea
                        objectName: "helpToolTipButtonArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvelToolTip {
                        objectName: "helpToolTip"
                        title: qsTr("See the ping for multiple game servers based on the region you select.")
                        visible: helpToolTipButtonArea.containsMouse
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: openLibraryButton
                objectName: "openLibraryButton"
                Layout.rightMargin: 24
                Layout.preferredHeight: 44
                Layout.preferredWidth: openLibraryButtonText.contentWidth + 28
                onClicked: pingMonitoring.openLibrary(false)

                contentItem: Item {}
                background: Rectangle {
                    radius: 4
                    color: !openLibraryButton.enabled ? "#242933" : openLibraryHover.hovered ? "#EC4046" : "#F52929"
                    opacity: openLibraryButton.pressed ? 0.6 : 1

                    Text {
                        id: openLibraryButtonText
                        objectName: "openLibraryButtonText"
                        anchors.centerIn: parent
                        text: qsTr("Choose a game to ping")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: openLibraryButton.enabled ? "#EBECED" : "#313741"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                }
                HoverHandler {
                    id: openLibraryHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    RowLayout {
        objectName: "resultRow"
        visible: !pingMonitoring.isEmptyState
        spacing: 24
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            id: lastResultTreeView
            objectName: "lastResultTreeView"
            color: "#111317"
            radius: 8
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: resultColumn.implicitHeight + 24

            ColumnLayout {
                id: resultColumn
                width: parent.width
                spacing: 0

                RowLayout {
                    objectName: "resultHeader"
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 15

                    Text {
                        text: qsTr("Last result")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        color: "#242933"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                    }
                    AppIcon {
                        objectName: "gameImage"
                        iconSource: "image://appicon/" + pingMonitoring.appId
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24

                        HoverHandler {
                            id: gameImageHoverHandler
                            cursorShape: gameNameText.visible ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }
                        QuorvelToolTip {
                            objectName: "gameNameToolTip"
                            title: gameNameText.text
                            textFormat: Text.PlainText
                            visible: !gameNameText.visible && gameImageHoverHandler.hovered
                        }
                    }
                    Text {
                        id: gameNameText
                        objectName: "gameNameText"
                        visible: pingMonitoring.ratio === 1
                        text: pingMonitoring.gameName
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                    }
                    Text {
                        id: providerName
                        objectName: "providerName"
                        text: Scripts.formatTimestampWithLocale(pingMonitoring.timestamp, pingMonitoring.localeName)
                              + " (" + pingMonitoring.isp + ")"
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        // Beside the game whichever way the window reads (set, it mirrors).
                        horizontalAlignment: Text.AlignLeft
                        // All the room up to the search: the date and the provider are cut only
                        // where the row has none left.
                        Layout.fillWidth: true

                        HoverHandler {
                            id: providerHoverHandler
                            cursorShape: providerName.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        QuorvelToolTip {
                            objectName: "providerToolTip"
                            title: providerName.text
                            textFormat: Text.PlainText
                            visible: providerName.truncated && providerHoverHandler.hovered
                        }
                    }
                    RowLayout {
                        spacing: 16
                        Layout.leftMargin: 16

                        TextField {
                            id: searchField
                            objectName: "textFieldSearchLibrary"
                            placeholderText: qsTr("Search")
                            placeholderTextColor: "#555C68"
                            color: "#ffffff"
                            font.family: main.textFont
                            font.pixelSize: 14
                            verticalAlignment: TextInput.AlignVCenter
                            // The icon is on the side the reading starts from, mirrored with the window.
                            leftPadding: LayoutMirroring.enabled ? 10 : searchIconText.width * 1.5
                            rightPadding: LayoutMirroring.enabled ? searchIconText.width * 1.5 : 10
                            Layout.preferredWidth: 296
                            Layout.preferredHeight: 44
                            // A longer text is cut, which changes the text again and searches then.
                            onTextChanged: {
                                if (text.length > pingMonitoring.searchLimit)
                                    text = text.substring(0, pingMonitoring.searchLimit)
                                else
                                    pingMonitoring.search(text)
                            }

                            background: Rectangle {
                                objectName: "textFieldSearchLibraryRectangle"
                                radius: 6
                                color: searchField.hovered ? "#242933" : "#191D24"
                                border.width: 1
                                border.color: searchField.activeFocus ? "#555C68" : "#191D24"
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
                            id: sortButton
                            objectName: "sortButton"
                            radius: 4
                            color: popupFilters.visible ? "#191D24" : filterMouseArea.containsMouse ? "#313741" : "transparent"
                            border.color: popupFilters.visible ? "#191D24" : "#313741"
                            Layout.preferredWidth: 52
                            Layout.preferredHeight: 44

                            IconGlyph {
                                anchors.centerIn: parent
                                name: "arrowDownShortWide"
                                pixelSize: 14
                                color: "#EBECED"
                            }
                            MouseArea {
                                id: filterMouseArea
                                objectName: "filterMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    searchField.focus = false
                                    popupFilters.open()
                                }
                            }

                            Popup {
                                id: popupFilters
                                objectName: "popupFilters"
                                // Moved up as far as needed to stay inside a short window; takes
                                // the keys for Escape.
                                margins: 8
                                focus: true

                                property real finalWidth: 0

                                x: sortButton.width - width
                                y: sortButton.height + 8
                                padding: 0
                                width: finalWidth + 30
                                height: 192
                                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

                                background: Rectangle {
                                    objectName: "popupFiltersRectangle"
                                    color: "#191D24"
                                    radius: 6
                                }

                                contentItem: ListView {
                                    id: listView
                                    objectName: "sortOptions"
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    currentIndex: 0
                                    ScrollBar.vertical: CustomScrollBar {
                                        policy: ScrollBar.AsNeeded
                                    }
                                    model: [{
                                            "option": qsTr("Best servers"),
                                            "key": "best"
                                        }, {
                                            "option": qsTr("Worst servers"),
                                            "key": "worst"
                                        }, {
                                            "option": qsTr("Server region (A-Z)"),
                                            "key": "asc"
                                        }, {
                                            "option": qsTr("Server region (Z-A)"),
                                            "key": "desc"
                                        }]

                                    delegate: Rectangle {
                                        id: optionRow
                                        objectName: "sortOption" + index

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
                                                pingMonitoring.sortBy(optionRow.modelData.key)
                                                listView.currentIndex = optionRow.index
                                                popupFilters.close()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    id: customHeader
                    objectName: "customHeader"
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.topMargin: 10
                    Layout.leftMargin: 34
                    Layout.rightMargin: 34

                    Repeater {
                        model: [qsTr("Servers"), qsTr("Higher ping"), qsTr("Lower ping"), qsTr("Average ping")]

                        Rectangle {
                            required property int index
                            required property string modelData

                            color: "transparent"
                            implicitHeight: 48
                            Layout.fillWidth: true

                            Text {
                                text: parent.modelData
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.index === 0 ? parent.left : undefined
                                anchors.right: parent.index === 0 ? undefined : parent.right
                            }
                        }
                    }
                }

                Repeater {
                    id: pingListView
                    objectName: "pingListView"
                    model: Object.keys(pingMonitoring.groupedServers)

                    ContinentSection {
                        required property string modelData

                        continent: modelData
                        group: pingMonitoring.groupedServers[modelData] ?? []
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    Rectangle {
        id: emptyState
        objectName: "emptyState"
        color: "#111317"
        radius: 8
        visible: pingMonitoring.isEmptyState
        Layout.fillWidth: true
        Layout.preferredHeight: pingMonitoring.ratio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStatePingMonitoring
            objectName: "emptyStatePingMonitoring"
            anchors.centerIn: parent
            width: parent.width
            iconSource: "router"
            isCustomFont: true
            noResultText: qsTr("No ping checked yet")
            textNotFound: qsTr("Verify the game's latency without Quorvel. Data will appear here.")
            auxTextNotFound: qsTr("Want to test performance? <a href=\"#\">Choose a game to ping</a>")
            onLinkActivatedAction: pingMonitoring.openLibrary(true)
        }
    }
}
