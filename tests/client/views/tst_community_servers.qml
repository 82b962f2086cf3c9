import QtQuick
import QtQuick.Window
import QtTest
import CommunityServersModel
import quorvel
import "fakes"
import "fakes/CommunityServersStore.js" as Store

TestCase {
    id: testCase
    name: "CommunityServers"
    when: windowShown

    property var main: FakeMain {}
    property var pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push(Array.prototype.slice.call(arguments))
        }
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/CommunityServers/CommunityServers.qml"
            }
        }
    }

    readonly property string picture: Qt.resolvedUrl("fixtures/banner_blue.png")
    readonly property string otherPicture: Qt.resolvedUrl("fixtures/banner_orange.png")
    readonly property string missingPicture: Qt.resolvedUrl("fixtures/no_such_picture.png")
    readonly property string defaultPicture: "qrc:/qt/qml/quorvel/content/assets/images/communityServers/default_server.png"
    readonly property string productLogo: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"

    // Four servers, newest first by creation time: Delta (40), Bravo (30), Alpha (20), Charlie (10).
    function catalogue() {
        return [
            { "id": 1, "name": "Alpha Arena", "gameName": "Street Racer", "createdAt": 20, "region": "EU",
              "genres": ["Racing"], "online": true, "appId": 11, "appName": "Street Racer",
              "appIcon": "image://appicon/11", "appCategory": "game", "website": "https://alpha.example",
              "image": picture },
            { "id": 2, "name": "Bravo Base", "gameName": "Iron Front", "createdAt": 30, "region": "US",
              "genres": ["FPS", "Shooter"], "online": false, "appId": 12, "appName": "Iron Front",
              "appCategory": "game" },
            { "id": 3, "name": "Charlie Camp", "gameName": "Kite Quest", "createdAt": 10, "region": "EU",
              "genres": ["BattleRoyale"], "online": true, "optimized": true, "appId": 13,
              "appName": "Kite Quest", "appCategory": "game", "image": otherPicture },
            { "id": 4, "name": "Delta Den", "gameName": "Street Racer", "createdAt": 40, "region": "eu",
              "genres": ["racing"], "online": true, "appId": 11, "appName": "Street Racer" }
        ]
    }

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        pagesLoader.navigations = []
        Store.servers = catalogue()
        stage.width = 1364
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        const page = holder.page
        // The regions are collected once the page has been made.
        tryVerify(() => page.serverRegions.length > 0 || Store.servers.length === 0)
        waitForRendering(stage.contentItem)
        return page
    }
    // An object by name among the children of root, delegates and popup contents included.
    function lookUp(root, name) {
        const found = ViewHarness.find(root, name)
        if (found !== null)
            return found
        const pending = [root]
        while (pending.length > 0) {
            const item = pending.shift()
            if (item.objectName === name)
                return item
            if (item.background && item.background.parent && item.background.parent !== item)
                pending.push(item.background.parent)
            for (let i = 0; item.children && i < item.children.length; ++i)
                pending.push(item.children[i])
            for (let i = 0; item.resources && i < item.resources.length; ++i)
                pending.push(item.resources[i])
        }
        return null
    }
    function part(root, name) {
        const item = lookUp(root, name)
        verify(item !== null, name)
        return item
    }
    function list(page) {
        return part(page, "communityServersModel")
    }
    function card(page, id) {
        return part(page, "serverCard_" + id)
    }
    // The cards as shown, line by line from the left.
    function shownNames(page) {
        const grid = part(page, "cardContainer")
        if (!grid.visible)
            return []
        const cards = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName.startsWith("serverCard_"))
                cards.push(grid.children[i])
        }
        cards.sort((a, b) => a.y - b.y || a.x - b.x)
        return cards.map(item => part(item, "titleText").text)
    }
    function expectNames(page, names) {
        tryVerify(() => JSON.stringify(shownNames(page)) === JSON.stringify(names), 5000,
                  JSON.stringify(names) + ", not " + JSON.stringify(shownNames(page)))
    }
    function expectEmpty(page, empty) {
        tryCompare(page, "isEmptyState", empty)
        compare(part(page, "emptyState").visible, empty)
        compare(part(page, "cardContainer").visible, !empty)
    }
    function typeSearch(page, text) {
        const field = part(page, "textFieldSearch")
        if (!field.activeFocus) {
            mouseClick(field)
            tryVerify(() => field.activeFocus)
        }
        for (const character of text)
            keyClick(character)
    }
    function openPopup(page, name) {
        const popup = part(page, name)
        popup.open()
        tryVerify(() => popup.opened)
        return popup
    }
    function shot(suffix) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, suffix) !== "", suffix)
    }

    // Starts newest first, with the chips of the regions in that order and every server shown.
    function test_initial_state() {
        const page = make()
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
        compare(list(page).sortRole, CommunityServersModel.CreatedAt)
        compare(list(page).sortAscending, false)
        compare(page.isEmptyState, false)
        compare(part(page, "sortButtonText").text, "Newest")
        verify(part(page, "genreChip_All").isSelected)
        verify(!part(page, "arrowText").visible)
        verify(part(page, "arrowTextright").visible)
        compare(part(page, "titleText").text, "Community Servers")
        // The search field was never edited: nothing was written to the list's search.
        compare(list(page).written("search"), [])
        shot("grid")
        main.resizeAspectRatio = 0.75
        stage.width = 1022
        stage.height = 560
        shot("grid_small")
    }

    function test_empty_state_data() {
        return [
            { "tag": "no servers", "servers": [] },
            { "tag": "search", "search": "zzz" },
            { "tag": "genre", "genre": "Horror" },
            { "tag": "regions", "regions": ["Mars"] }
        ]
    }
    function test_empty_state(data) {
        if (data.servers)
            Store.servers = data.servers
        const page = make()
        const servers = list(page)
        if (data.search)
            typeSearch(page, data.search)
        if (data.genre)
            mouseClick(part(page, "genreChip_" + data.genre))
        if (data.regions)
            servers.regions = data.regions
        expectEmpty(page, true)
        compare(part(page, "emptyStateComponent").visible, true)
        compare(part(page, "explanationText").text, "Nothing matched your search or filters.")
        if (data.servers) {
            compare(page.serverRegions, [])
            shot("empty")
            main.resizeAspectRatio = 0.75
            stage.width = 1022
            stage.height = 560
            shot("empty_small")
            return
        }
        // Lifting the filter brings the grid back.
        if (data.search)
            servers.search = ""
        if (data.genre)
            mouseClick(part(page, "genreChip_All"))
        if (data.regions)
            servers.regions = []
        expectEmpty(page, false)
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
    }

    // A new order moves rows and never touches the empty state, shown or not.
    function test_order_keeps_empty_state() {
        const page = make()
        const servers = list(page)
        const changes = createTemporaryObject(spyComponent, testCase, { "target": page, "signalName": "isEmptyStateChanged" })
        for (const role of [CommunityServersModel.Name, CommunityServersModel.Favorite, CommunityServersModel.CreatedAt]) {
            servers.sortRole = role
            servers.sort(0, Qt.AscendingOrder)
        }
        compare(changes.count, 0)
        servers.search = "zzz"
        expectEmpty(page, true)
        servers.sortRole = CommunityServersModel.Name
        servers.sort(0, Qt.DescendingOrder)
        compare(changes.count, 1)
        compare(page.isEmptyState, true)
    }

    // Its height, its least width (in a column narrower than that) and the height of its text.
    function test_empty_state_size_data() {
        return [
            { "tag": "large", "ratio": 1, "height": 402, "minimumWidth": 1200, "inner": 165 },
            { "tag": "small", "ratio": 0.75, "height": 215.07, "minimumWidth": 642, "inner": 123.75 }
        ]
    }
    function test_empty_state_size(data) {
        Store.servers = []
        main.resizeAspectRatio = data.ratio
        stage.width = 600
        const page = make()
        const block = part(page, "emptyState")
        tryVerify(() => Math.abs(block.height - data.height) < 0.01, 5000, "height " + block.height)
        fuzzyCompare(block.width, data.minimumWidth, 0.01)
        fuzzyCompare(part(page, "emptyStateComponent").height, data.inner, 0.01)
        stage.width = 1364
        tryVerify(() => Math.abs(block.width - (1364 - 72)) < 0.01, 5000, "width " + block.width)
        fuzzyCompare(block.height, data.height, 0.01)
    }

    function test_empty_state_link() {
        Store.servers = []
        const page = make()
        part(page, "auxText").linkActivated("#")
        compare(pagesLoader.navigations, [["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, true]])
        compare(AppController.count("track"), 0)
    }

    // One entry per region text, case counted, at the place of its newest server; servers that
    // come later count from the next showing on.
    function test_server_regions() {
        const page = make()
        compare(page.serverRegions, ["eu", "US", "EU"])
        list(page).addServer({ "id": 9, "name": "Echo", "createdAt": 50, "region": "ASIA" })
        expectNames(page, ["Echo", "Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
        compare(page.serverRegions, ["eu", "US", "EU"])
        Store.servers = Store.servers.concat([{ "id": 9, "name": "Echo", "createdAt": 50, "region": "ASIA" }])
        const again = make()
        compare(again.serverRegions, ["ASIA", "eu", "US", "EU"])
    }

    function test_search_writes_every_edit() {
        const page = make()
        typeSearch(page, "ab")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(list(page).written("search"), ["a", "ab", "a", ""])
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
        typeSearch(page, " camp ")
        compare(list(page).search, " camp ")
        expectEmpty(page, true)
        keyClick(Qt.Key_Backspace)
        compare(list(page).search, " camp")
        expectNames(page, ["Charlie Camp"])
    }

    function test_search_event_once_per_focus() {
        const page = make()
        const field = part(page, "textFieldSearch")
        const look = part(page, "textFieldSearchRectangle")
        verify(Qt.colorEqual(look.border.color, "#191D24"), String(look.border.color))
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        // Focus shows in the border, the pointer in the fill, each whatever the other does.
        verify(Qt.colorEqual(look.border.color, "#555C68"), String(look.border.color))
        mouseMove(field, 30, 20)
        tryVerify(() => Qt.colorEqual(look.color, "#242933"), 5000, String(look.color))
        keyClick("x")
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args), [["click_cs_search"]])
        part(page, "sortButton").forceActiveFocus()
        verify(!field.focus)
        compare(AppController.count("track"), 1)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryVerify(() => Qt.colorEqual(look.color, "#191D24"))
        verify(Qt.colorEqual(look.border.color, "#191D24"), String(look.border.color))
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        compare(AppController.count("track"), 2)
    }

    function test_region_popup() {
        const page = make()
        const servers = list(page)
        // The button is hidden on the page; shown here to judge its badge.
        const button = part(page, "filterButton")
        const badge = part(page, "filterBadge")
        button.visible = true
        verify(!badge.visible)
        const regionWrites = servers.written("regions").length
        let popup = openPopup(page, "filterPopup")
        shot("region_popup")
        mouseClick(part(page, "regionChip_US"))
        mouseClick(part(page, "regionChip_EU"))
        verify(part(page, "regionChip_EU").isSelected)
        verify(!part(page, "regionChip_US").isSelected)
        mouseClick(part(page, "regionChip_EU"))
        verify(part(page, "regionChip_EU").isSelected)
        compare(servers.written("regions").length, regionWrites)
        mouseClick(part(page, "doneButton"))
        tryVerify(() => !popup.visible)
        compare(servers.regions, ["EU"])
        verify(badge.visible)
        compare(part(page, "filterBadgeText").text, "1")
        expectNames(page, ["Alpha Arena", "Charlie Camp"])

        // A press outside closes the popup and changes nothing; the chip stays chosen.
        popup = openPopup(page, "filterPopup")
        mouseClick(part(page, "regionChip_US"))
        mouseClick(stage.contentItem, 5, stage.height - 5)
        tryVerify(() => !popup.visible)
        compare(servers.regions, ["EU"])
        popup = openPopup(page, "filterPopup")
        verify(part(page, "regionChip_US").isSelected)

        mouseClick(part(page, "clearButton"))
        tryVerify(() => !popup.visible)
        compare(servers.regions, [])
        verify(!badge.visible)
        compare(part(page, "filterBadgeText").text, "")
        verify(!part(page, "regionChip_US").isSelected)

        // Done with no chip chosen applies no filter.
        popup = openPopup(page, "filterPopup")
        mouseClick(part(page, "doneButton"))
        tryVerify(() => !popup.visible)
        compare(JSON.stringify(servers.written("regions").slice(regionWrites)), JSON.stringify([["EU"], [], []]))
        verify(!badge.visible)
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
    }

    function test_region_filter_hidden() {
        const page = make()
        verify(!part(page, "filterButton").visible)
        const separator = part(page, "separator")
        const sort = part(page, "sortButton")
        compare(sort.x, separator.x + separator.width + 16)
    }

    function test_sort_data() {
        return [
            { "tag": "Newest", "option": "newest", "role": CommunityServersModel.CreatedAt, "ascending": false,
              "names": ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"] },
            { "tag": "Recent", "option": "recent", "role": CommunityServersModel.CreatedAt, "ascending": true,
              "names": ["Charlie Camp", "Alpha Arena", "Bravo Base", "Delta Den"] },
            { "tag": "Favorites", "option": "favorites", "role": CommunityServersModel.Favorite, "ascending": false,
              "favorite": 2, "first": "Bravo Base" },
            { "tag": "A-Z", "option": "a-z", "role": CommunityServersModel.Name, "ascending": true,
              "names": ["Alpha Arena", "Bravo Base", "Charlie Camp", "Delta Den"] },
            { "tag": "Z-A", "option": "z-a", "role": CommunityServersModel.Name, "ascending": false,
              "names": ["Delta Den", "Charlie Camp", "Bravo Base", "Alpha Arena"] }
        ]
    }
    function test_sort(data) {
        if (data.favorite)
            Store.servers.find(server => server.id === data.favorite).favorite = true
        const page = make()
        const servers = list(page)
        const button = part(page, "sortButton")
        // The order starts from another one, so that each option shows its own.
        if (data.option === "newest")
            servers.sortRole = CommunityServersModel.Name
        mouseClick(button)
        const popup = part(page, "sortFilterPopup")
        tryVerify(() => popup.opened)
        compare(popup.width, button.width)
        if (data.option === "favorites")
            shot("sort_menu")
        mouseClick(part(page, "sortOption_" + data.option))
        tryVerify(() => !popup.visible)
        compare(servers.sortRole, data.role)
        compare(servers.sortAscending, data.ascending)
        compare(servers.lastSort(), [0, data.ascending ? Qt.AscendingOrder : Qt.DescendingOrder])
        compare(part(page, "sortButtonText").text, data.tag)
        if (data.names)
            expectNames(page, data.names)
        else
            tryVerify(() => shownNames(page)[0] === data.first, 5000, JSON.stringify(shownNames(page)))
        mouseClick(button)
        tryVerify(() => popup.opened)
        for (const option of ["newest", "recent", "favorites", "a-z", "z-a"])
            compare(part(part(page, "sortOption_" + option), "checkmarkIcon").visible, option === data.option, option)
        compare(popup.width, button.width)
        popup.close()
    }

    // The strip cuts a chip clear of its arrow, fading it out, at both sizes; a card's name cut by
    // its room shows whole on hover, however short.
    function test_nothing_is_cut_under_the_arrow_data() {
        return [{ "tag": "large", "ratio": 1, "width": 1364 }, { "tag": "small", "ratio": 0.75, "width": 1022 }]
    }
    function test_nothing_is_cut_under_the_arrow(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        const page = make()
        const carousel = part(page, "carousel")
        const arrow = part(page, "arrowTextright")
        verify(arrow.visible)
        waitForRendering(stage.contentItem)
        const stripEnd = carousel.mapToItem(stage.contentItem, carousel.width, 0).x
        verify(arrow.mapToItem(stage.contentItem, 0, 0).x >= stripEnd + 8, "a gap before the arrow")
        verify(part(page, "fadeRight").visible)
        verify(!part(page, "fadeLeft").visible)
        const title = part(card(page, 1), "titleText")
        title.text = "Delta Den Deluxe Edition"
        tryVerify(() => title.truncated)
        verify(title.text.length <= 25)
        mouseMove(title, 5, title.height / 2)
        tryVerify(() => ViewHarness.find(title, "titleToolTip").visible)
        shot("strip_" + data.tag)
    }

    function test_sort_menu_small_window() {
        main.resizeAspectRatio = 0.75
        stage.width = 1022
        stage.height = 560
        const page = make()
        mouseClick(part(page, "sortButton"))
        tryVerify(() => part(page, "sortFilterPopup").opened)
        shot("sort_menu_small")
    }

    // Choosing the option already chosen keeps the order and only closes the menu; the button
    // narrows and widens with its label.
    function test_sort_same_option_and_width() {
        const page = make()
        const button = part(page, "sortButton")
        const popup = part(page, "sortFilterPopup")
        mouseClick(button)
        tryVerify(() => popup.opened)
        mouseClick(part(page, "sortOption_newest"))
        tryVerify(() => !popup.visible)
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
        compare(list(page).written("sortRole"), [])
        const widths = {}
        for (const option of ["a-z", "favorites"]) {
            mouseClick(button)
            tryVerify(() => popup.opened)
            mouseClick(part(page, "sortOption_" + option))
            tryVerify(() => !popup.visible)
            const label = part(page, "sortButtonText")
            tryVerify(() => button.width === label.contentWidth + 70, 5000, "width " + button.width)
            widths[option] = button.width
        }
        verify(widths["a-z"] < widths["favorites"], JSON.stringify(widths))
    }

    function test_genre_chips() {
        const page = make()
        const servers = list(page)
        mouseClick(part(page, "genreChip_BattleRoyale"))
        compare(servers.genre, "BattleRoyale")
        verify(part(page, "genreChip_BattleRoyale").isSelected)
        verify(!part(page, "genreChip_All").isSelected)
        expectNames(page, ["Charlie Camp"])
        compare(AppController.lastArgs("track"), ["click_cs_genre_filter", { "genre": "BattleRoyale" }])
        mouseClick(part(page, "genreChip_All"))
        compare(servers.genre, "")
        compare(AppController.lastArgs("track"), ["click_cs_genre_filter", { "genre": "All" }])
        mouseClick(part(page, "genreChip_All"))
        compare(AppController.count("track"), 3)
        verify(part(page, "genreChip_All").isSelected)
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
    }

    // Whether the genre row has laid itself out for the arrows it shows: the carousel has the room
    // they leave. The row does so on its next polish, not when an arrow turns on or off.
    function carouselHasItsRoom(row) {
        let room = row.width
        for (const name of ["arrowText", "arrowTextright"]) {
            const arrow = part(row, name)
            if (arrow.visible)
                room -= arrow.width + row.spacing
        }
        return Math.abs(row.carousel.width - room) < 0.5
    }

    function test_smooth_scroll() {
        const page = make()
        const row = part(page, "genderFilter")
        const carousel = row.carousel
        const end = carousel.contentWidth - carousel.width
        verify(end > 900, "the strip is wider than the carousel: " + end)
        carousel.contentX = 100
        page.smoothScroll(-450)
        compare(row.scrollAnimation.to, 0)
        tryCompare(carousel, "contentX", 0)
        verify(!part(page, "arrowText").visible)

        carousel.contentX = end - 300
        // The left arrow now takes its room from the carousel: the end the click aims at follows
        // the width the carousel has once the row has laid itself out again.
        tryVerify(() => part(page, "arrowText").visible && carouselHasItsRoom(row), 5000,
                  "carousel " + carousel.width + " in " + row.width)
        const shownEnd = carousel.contentWidth - carousel.width
        page.smoothScroll(450)
        compare(row.scrollAnimation.to, shownEnd)
        tryVerify(() => !row.scrollAnimation.running)
        // The right arrow gives its room back, and the strip keeps its end at the carousel's edge.
        tryVerify(() => carousel.contentX === carousel.contentWidth - carousel.width, 5000,
                  carousel.contentX + " of " + carousel.contentWidth + " in " + carousel.width)
        verify(!part(page, "arrowTextright").visible)
        verify(part(page, "arrowText").visible)

        // A second click while the strip slides does not carry it further.
        carousel.contentX = 0
        mouseClick(part(page, "arrowRightArea"))
        verify(row.scrollAnimation.running)
        mouseClick(part(page, "arrowRightArea"))
        tryVerify(() => !row.scrollAnimation.running)
        compare(carousel.contentX, 450)
    }

    function test_arrow_size_follows_scale() {
        main.resizeAspectRatio = 0.75
        const page = make()
        compare(part(page, "arrowTextright").pixelSize, 15)
    }

    function test_cards_per_line() {
        stage.width = 1000 + 72
        const page = make()
        compare(part(page, "containerRoot").width, 1000)
        expectNames(page, ["Delta Den", "Bravo Base", "Alpha Arena", "Charlie Camp"])
        const positions = [4, 2, 1, 3].map(id => [card(page, id).x, card(page, id).y])
        compare(positions, [[0, 0], [324, 0], [648, 0], [0, 398]])
        compare([card(page, 4).width, card(page, 4).height], [300, 374])
    }

    function test_card_state_data() {
        return [
            { "tag": "optimized", "id": 3, "status": "Optimized", "glow": true, "button": "configureRoutesButton" },
            { "tag": "optimized offline", "id": 3, "offline": true, "status": "Optimized", "glow": true,
              "button": "configureRoutesButton" },
            { "tag": "available", "id": 1, "status": "Available", "glow": false, "button": "optimizeRoutesButton",
              "color": "#f52929", "enabled": true },
            { "tag": "unavailable", "id": 2, "status": "Unavailable", "glow": false, "button": "optimizeRoutesButton",
              "color": "#242933", "enabled": false }
        ]
    }
    function test_card_state(data) {
        if (data.offline)
            Store.servers.find(server => server.id === data.id).online = false
        const page = make()
        const item = card(page, data.id)
        compare(part(part(item, "statusTag"), "textItem").text, data.status)
        compare(part(item, "blurredBorder").visible, data.glow)
        compare(part(item, "blurredBorder").width, data.glow ? 301 : 0)
        compare(part(item, "blurBorderEffect").visible, data.glow)
        compare(part(item, "cardContent").border.width, data.glow ? 1 : 0)
        const other = data.button === "optimizeRoutesButton" ? "configureRoutesButton" : "optimizeRoutesButton"
        verify(part(item, data.button).visible)
        verify(!part(item, other).visible)
        if (data.color === undefined)
            return
        const button = part(item, data.button)
        compare(button.enabled, data.enabled)
        const background = part(item, "optimizeButtonBackground")
        verify(Qt.colorEqual(background.color, data.color), String(background.color))
        compare(background.opacity, 1)
        mouseClick(button)
        if (!data.enabled) {
            compare(AppController.count("trackApp"), 0)
            compare(pagesLoader.navigations, [])
            return
        }
        mouseMove(button)
        tryVerify(() => Qt.colorEqual(background.color, "#EC4046"))
        mousePress(button)
        tryCompare(background, "opacity", 0.6)
        mouseRelease(button)
    }

    function test_title_tool_tip_data() {
        return [
            { "tag": "a name that fits", "name": "Kilo", "long": false },
            // Cut by the card's width, not by a count of characters.
            { "tag": "25 characters, cut", "name": "A".repeat(25), "long": true },
            { "tag": "26 characters", "name": "A".repeat(26), "long": true }
        ]
    }
    function test_title_tool_tip(data) {
        Store.servers = [{ "id": 7, "name": data.name, "createdAt": 1, "online": true }]
        const page = make()
        const item = card(page, 7)
        const area = part(item, "titleTextMouseArea")
        compare(area.cursorShape, data.long ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(area, 5, 5)
        tryVerify(() => area.containsMouse)
        tryCompare(part(item, "titleToolTip"), "visible", data.long)
        compare(part(item, "titleToolTip").title, data.name)
    }

    function test_favorite_heart() {
        const page = make()
        const item = card(page, 1)
        const heart = part(item, "favoritesIcon")
        compare(heart.name, "heartOutline")
        verify(Qt.colorEqual(heart.color, "#878D97"), String(heart.color))
        mouseClick(part(item, "favoritesIconMouseArea"))
        compare(list(page).written("setData"), [[2, true, CommunityServersModel.Favorite]])
        tryCompare(heart, "name", "heart")
        verify(Qt.colorEqual(heart.color, "#F52929"), String(heart.color))
        mouseClick(part(item, "favoritesIconMouseArea"))
        compare(list(page).written("setData")[1], [2, false, CommunityServersModel.Favorite])
        tryCompare(heart, "name", "heartOutline")
        compare(AppController.calls, [])
    }

    // A picture that fails gives way to the default one for its own server only; a new address
    // is tried again.
    function test_pictures() {
        Store.servers.find(server => server.id === 2).image = missingPicture
        Store.servers.find(server => server.id === 2).providerImage = missingPicture
        Store.servers.find(server => server.id === 1).providerImage = otherPicture
        ignoreWarning(/Cannot open: .*no_such_picture.png/)
        ignoreWarning(/Cannot open: .*no_such_picture.png/)
        const page = make()
        const pictureOf = id => part(card(page, id), "imgCard")
        tryCompare(pictureOf(2), "source", defaultPicture)
        tryCompare(pictureOf(2), "status", Image.Ready)
        tryCompare(part(card(page, 2), "providerLogo"), "source", productLogo)
        compare(part(card(page, 1), "providerLogo").source, otherPicture)
        compare(pictureOf(1).source, picture)
        compare(pictureOf(4).source, defaultPicture)
        compare([pictureOf(1).sourceSize.width, pictureOf(1).sourceSize.height], [277, 144])

        const servers = list(page)
        servers.sortRole = CommunityServersModel.Name
        servers.sort(0, Qt.AscendingOrder)
        expectNames(page, ["Alpha Arena", "Bravo Base", "Charlie Camp", "Delta Den"])
        compare(pictureOf(1).source, picture)
        compare(pictureOf(3).source, otherPicture)
        compare(pictureOf(2).source, defaultPicture)

        servers.setRole(2, "image", otherPicture)
        tryCompare(pictureOf(2), "source", otherPicture)
        tryCompare(pictureOf(2), "status", Image.Ready)
    }

    function test_website_data() {
        return [
            { "tag": "an address", "id": 1, "opened": [["https://alpha.example"]] },
            { "tag": "none", "id": 2, "opened": [] }
        ]
    }
    function test_website(data) {
        const page = make()
        const button = part(card(page, data.id), "websiteButton")
        const text = part(card(page, data.id), "websiteButtonText")
        verify(Qt.colorEqual(text.color, "#878D97"), String(text.color))
        mouseMove(button)
        tryVerify(() => Qt.colorEqual(text.color, "#EBECED"))
        mouseClick(button)
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args), data.opened)
    }

    function test_game_page_data() {
        return [
            { "tag": "optimize", "id": 1, "button": "optimizeRoutesButton", "status": "optimize",
              "app": [11, "Alpha Arena", "Street Racer", "image://appicon/11", "game"] },
            { "tag": "configure", "id": 3, "button": "configureRoutesButton", "status": "configure",
              "app": [13, "Charlie Camp", "Kite Quest", "", "game"] }
        ]
    }
    function test_game_page(data) {
        const page = make()
        mouseClick(part(card(page, data.id), data.button))
        compare(AppController.calls.map(call => call.name), ["trackApp"])
        const args = AppController.lastArgs("trackApp")
        compare(args[0], "click_cs_optimize_game")
        compare(args[1], data.app[0])
        compare(JSON.stringify(args[2]), JSON.stringify({ "server_name": data.app[1], "server_id": data.id,
                                                          "button_status": data.status }))
        compare(pagesLoader.navigations.length, 1)
        const [source, name, initial] = pagesLoader.navigations[0]
        compare([source, name], ["../content/views/GamePage/GamePage.qml", "GamePage"])
        compare(JSON.stringify(initial), JSON.stringify({ "appId": data.app[0], "gameName": data.app[2],
                                                          "gameIcon": data.app[3], "category": data.app[4],
                                                          "communityServerId": data.id }))
        compare(pagesLoader.navigations[0].length, 3)
    }

    function test_header_button() {
        const page = make()
        const button = part(page, "wantYourServerHereButton")
        mouseClick(button)
        mouseClick(button)
        compare(AppController.calls.map(call => [call.name].concat(call.args)), [
                    ["track", "click_cs_cta"],
                    ["openUrl", "https://business.quorvel-service.test/community-network"],
                    ["track", "click_cs_cta"],
                    ["openUrl", "https://business.quorvel-service.test/community-network"]
                ])
    }

    // The page scrolls whenever the whole of it, header included, is taller than its area.
    function test_scroll_follows_the_whole_page() {
        const page = make()
        const column = part(page, "containerRoot")
        stage.height = column.height + 60
        tryCompare(page, "scrollEnabled", true)
        stage.height = page.flickable.contentHeight
        tryCompare(page, "scrollEnabled", false)
        stage.height = page.flickable.contentHeight - 1
        tryCompare(page, "scrollEnabled", true)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
