import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel
import quorvel

// The community servers: a filter bar, a row of genres and a card per server of the page's own
// list `communityServersModel`, which every section reads and narrows; an empty state when no
// server passes. Each showing is a new page with a new list, so filters and order start afresh.
Quorvel_Page {
    id: communityServers
    objectName: "communityServers"

    // Whether the list has no row; followed at the list's completion and as rows come and go,
    // never on a new order.
    property bool isEmptyState: false
    // The distinct regions of the servers in the list's first order, collected once per page.
    property var serverRegions: []
    readonly property var gameGenres: [
        { "key": "All", "text": qsTr("All") },
        { "key": "Adventure", "text": qsTr("Adventure") },
        { "key": "Arcade", "text": qsTr("Arcade") },
        { "key": "ARPG", "text": qsTr("ARPG") },
        { "key": "BattleRoyale", "text": qsTr("Battle Royale") },
        { "key": "Card", "text": qsTr("Card") },
        { "key": "CoOp", "text": qsTr("Co-Op") },
        { "key": "FPS", "text": qsTr("FPS") },
        { "key": "Fight", "text": qsTr("Fight") },
        { "key": "HackAndSlash", "text": qsTr("Hack and Slash") },
        { "key": "Horror", "text": qsTr("Horror") },
        { "key": "MMORPG", "text": qsTr("MMORPG") },
        { "key": "Moba", "text": qsTr("Moba") },
        { "key": "Racing", "text": qsTr("Racing") },
        { "key": "RPG", "text": qsTr("RPG") },
        { "key": "RTS", "text": qsTr("RTS") },
        { "key": "Sandbox", "text": qsTr("Sandbox") },
        { "key": "Shooter", "text": qsTr("Shooter") },
        { "key": "Simulation", "text": qsTr("Simulation") },
        { "key": "Soulslike", "text": qsTr("Soulslike") },
        { "key": "Sport", "text": qsTr("Sport") },
        { "key": "Strategy", "text": qsTr("Strategy") },
        { "key": "Survivor", "text": qsTr("Survivor") },
        { "key": "TowerDefense", "text": qsTr("Tower Defense") },
        { "key": "TCG", "text": qsTr("TCG") },
        { "key": "TPS", "text": qsTr("TPS") },
        { "key": "Turn", "text": qsTr("Turn") },
        { "key": "VR", "text": qsTr("VR") }
    ]

    // Slides the genre strip by delta pixels, never past its ends. A click while it slides is
    // ignored, so the strip stops where the first click aimed.
    function smoothScroll(delta) {
        const carousel = genderFilter.carousel
        const animation = genderFilter.scrollAnimation
        if (animation.running)
            return
        animation.to = Math.min(Math.max(carousel.contentX + delta, 0), carousel.contentWidth - carousel.width)
        animation.start()
    }

    function collectRegions() {
        const regions = []
        for (let row = 0; row < communityServersModel.rowCount(); ++row) {
            const region = communityServersModel.data(communityServersModel.index(row, 0),
                                                      CommunityServersModel.Region)
            if (regions.indexOf(region) < 0)
                regions.push(region)
        }
        serverRegions = regions
    }

    title: qsTr("Community Servers")
    headerImage: "CommunityServers.png"
    color: "#0B0C0F"
    radius: main.radiusWindow
    clip: true
    isSubpage: false
    // The whole scrolled area, header included, decides: a column that fits the page only without
    // the header still needs the scroll to reach its last cards.
    scrollEnabled: flickable.contentHeight > height
    headerButtons: wantYourServerHereButton

    Button {
        id: wantYourServerHereButton
        objectName: "wantYourServerHereButton"

        width: contentItem.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined

        background: Rectangle {
            objectName: "wantYourServerHereButtonBackground"
            radius: 4
            border.width: 1
            border.color: "#313741"
            color: wantYourServerHereButtonHoverHandler.hovered ? "#191D24" : "transparent"
        }

        HoverHandler {
            id: wantYourServerHereButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: RowLayout {
            spacing: 0

            Text {
                text: qsTr("Want your server here?")
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.DemiBold
                font.pixelSize: 16
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
            IconGlyph {
                name: "externalLink"
                color: "#EBECED"
                pixelSize: 16
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
        }

        onClicked: {
            AppController.track("click_cs_cta")
            AppController.openUrl(AppController.getBusinessSiteUrl() + "/community-network")
        }
    }

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"

        width: parent ? parent.width : 0
        spacing: 24

        CommunityServersFilterBar {
            id: filterBar
            objectName: "filterBar"
            servers: communityServersModel
            regions: communityServers.serverRegions
            Layout.fillWidth: true
        }

        GenreCarousel {
            id: genderFilter
            objectName: "genderFilter"
            servers: communityServersModel
            genres: communityServers.gameGenres
            Layout.fillWidth: true
            onScrollRequested: delta => communityServers.smoothScroll(delta)
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"

            readonly property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1

            radius: 8
            color: "#111317"
            clip: true
            visible: communityServers.isEmptyState
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumWidth: 1200 * resizeAspectRatioEmptyState

            EmptyStateComponent {
                objectName: "emptyStateComponent"
                anchors.centerIn: parent
                width: parent.width
                height: 165 * main.resizeAspectRatio
                visible: emptyState.visible
                iconSource: "search"
                noResultText: qsTr("No results")
                textNotFound: qsTr("Nothing matched your search or filters.")
                auxTextNotFound: qsTr("Explore other options. <a href=\"#\">View all games</a>")
                onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                            "GamesLibrary", null, true)
            }
        }

        Flow {
            id: cardContainer
            objectName: "cardContainer"

            spacing: 24
            layoutDirection: Qt.LeftToRight
            visible: !communityServers.isEmptyState
            Layout.fillWidth: true

            Repeater {
                objectName: "cardRepeater"
                model: communityServersModel

                delegate: CommunityServerCard {
                    servers: communityServersModel
                }
            }
        }
    }

    CommunityServersModel {
        id: communityServersModel
        objectName: "communityServersModel"

        function updateEmptyState() {
            communityServers.isEmptyState = rowCount() === 0
        }

        onRowsInserted: updateEmptyState()
        onRowsRemoved: updateEmptyState()

        // Newest first.
        Component.onCompleted: {
            updateEmptyState()
            sortRole = CommunityServersModel.CreatedAt
            sortAscending = false
        }
    }

    // After every completion handler, so the regions come in the newest-first order.
    Component.onCompleted: Qt.callLater(collectRegions)
}
