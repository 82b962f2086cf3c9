import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "RegionSelection"
    when: windowShown

    // One ordered log of what the page wrote and called, across the controller, the window and
    // the page loader: writes as "name=value", calls by name.
    property var journal: []

    property var main: FakeMain {
        property bool isToastAutoHideVisible: false
        property bool resetRouteSettings: false
        property int finalServerId: 0
        onResetRouteSettingsChanged: testCase.journal.push("resetRouteSettings=" + resetRouteSettings)
        onFinalServerIdChanged: testCase.journal.push("finalServerId=" + finalServerId)
    }
    property var pagesLoader: QtObject {
        property var pageStack: []
        property var navigations: []
        function navigate(pageSource, pageName, data) {
            navigations.push([pageSource, pageName, data])
            testCase.journal.push("navigate")
        }
        function goBack() {
            testCase.journal.push("goBack")
        }
    }

    Connections {
        target: GamePageController
        function onAutomaticFsChanged() {
            testCase.journal.push("automaticFs=" + GamePageController.automaticFs)
        }
        function onAutoFsContinentChanged() {
            testCase.journal.push("autoFsContinent=" + GamePageController.autoFsContinent)
        }
        function onAutoFsRegionChanged() {
            testCase.journal.push("autoFsRegion=" + GamePageController.autoFsRegion)
        }
        function onContinentSetChanged() {
            testCase.journal.push("continentSet=" + GamePageController.continentSet)
        }
        function onCommunityServerIdChanged() {
            testCase.journal.push("communityServerId=" + GamePageController.communityServerId)
        }
    }

    Window {
        id: stage
        width: 1440
        height: 900
        visible: true
        color: "#0B0C0F"

        Item {
            id: pageArea
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            color: "#0B0C0F"
            opacity: 0.7
            visible: main.overlay
        }
    }

    Component {
        id: pageComponent
        RegionSelection {}
    }

    readonly property var regions: [
        { "id": 11, "name": "Frankfurt", "continent": "EU", "ping": 31, "isUpdatePingButton": false },
        { "id": 12, "name": "Amsterdam", "continent": "EU", "ping": 35, "isUpdatePingButton": false },
        { "id": 21, "name": "Virginia", "continent": "NA", "ping": 90, "isUpdatePingButton": false },
        { "id": 31, "name": "Tokyo", "continent": "AS", "ping": 0, "isUpdatePingButton": true },
        { "id": 41, "name": "Nowhere", "continent": "", "ping": 0, "isUpdatePingButton": true },
        { "id": 42, "name": "Elsewhere", "continent": "", "ping": 0, "isUpdatePingButton": true }
    ]
    readonly property var communityServers: [
        { "id": 7, "name": "Arena Alpha", "providerImage": "", "ping": 80 },
        { "id": 8, "name": "Kilo", "providerImage": "", "ping": 20 },
        { "id": 9, "name": "Bravo Base", "providerImage": "", "ping": 50 }
    ]
    readonly property var servers: [
        { "display": "Frankfurt 1", "id": 101, "rawPing": 31, "countryCode": "DE", "continent": "EU" },
        { "display": "Amsterdam 1", "id": 102, "rawPing": 0, "countryCode": "NL", "continent": "EU" },
        { "display": "Ashburn 1", "id": 201, "rawPing": 90, "countryCode": "US", "continent": "NA" }
    ]

    function init() {
        journal = []
        AppController.reset()
        GamePageController.reset()
        GamePageController.journal = journal
        GamePageController.fsSelectionController.continents = [{ "regionCode": "NA" }, { "regionCode": "EU" }]
        GamePageController.fsSelectionController.allServers = servers
        GamePageController.communityServers = communityServers
        GamePageController.automaticFs = true
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isToastAutoHideVisible = true
        main.resetRouteSettings = false
        main.isTutorialRunning = false
        main.finalServerId = 0
        pagesLoader.pageStack = [{ "pageName": "HomePage" }, { "pageName": "GamePage" }, { "pageName": "RegionSelection" }]
        pagesLoader.navigations = []
        stage.width = 1440
        stage.height = 900
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const page = createTemporaryObject(pageComponent, pageArea, { "appId": 42, "gameName": "Demo Arena",
                                               "category": "Shooter" })
        verify(page !== null)
        waitForRendering(stage.contentItem)
        journal.length = 0
        return page
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function card(page, type) {
        const found = cards(page).filter(item => item.type === type)
        verify(found.length === 1, type)
        return found[0]
    }
    function cardsNow(column) {
        const found = []
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if (String(child.objectName).startsWith("card_"))
                found.push(child)
        }
        return found
    }
    function cards(page) {
        const column = part(page, "step4")
        // The cards are made anew after every change and placed at the column's next polish,
        // one below the other.
        wait(0)
        tryVerify(() => cardsNow(column).filter(card => card.visible).every((card, index, shown) => index === 0
                                                                              || card.y > shown[index - 1].y))
        return cardsNow(column)
    }
    function cardOrder(page) {
        return cards(page).filter(card => card.visible).map(card => card.type)
    }
    function selectedType(page) {
        return page.tabItems.filter(entry => entry.selected).map(entry => entry.type)
    }
    function shownDropdown(page) {
        return ["serversDropdownAuto", "serversDropdown", "serversDropdownCommunity"].filter(name => part(page, name).visible)
    }
    function rowNamed(dropdown, labelName, name) {
        // A list just shown takes its size at its column's next polish.
        wait(0)
        waitForItemPolished(dropdown.parent)
        tryVerify(() => dropdown.height > 0)
        const lists = ["continentsListView", "customRegionsRootListView", "serversListView",
                       "availableFsRegionsContinentsListView"].map(listName => part(dropdown, listName)).filter(view => view.visible)
        for (const view of lists) {
            waitForItemPolished(view)
            for (let i = 0; i < view.count; ++i) {
                const row = view.itemAtIndex(i)
                const label = row ? ViewHarness.find(row, labelName) : null
                if (label && label.text === name)
                    return row
            }
        }
        fail("no row " + name)
    }
    function screenshot(label) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, label) !== "")
    }

    function test_tabs_state_data() {
        return [
            { "tag": "automatic", "selected": "automatic", "order": ["automatic", "manual", "community"] },
            { "tag": "manual", "automaticFs": false, "selected": "manual", "order": ["automatic", "manual", "community"] },
            { "tag": "community server chosen", "communityServerId": 8, "automaticFs": false, "selected": "community",
                "order": ["automatic", "manual", "community"] },
            { "tag": "tutorial", "tutorial": true, "worldwide": false, "continents": false, "noServers": true,
                "selected": "automatic", "enabled": [true, true, false], "order": ["automatic", "manual"],
                "communityHidden": true },
            { "tag": "automatic disabled", "worldwide": false, "continents": false, "selected": "community",
                "order": ["manual", "community", "automatic"] },
            { "tag": "automatic and manual disabled", "worldwide": false, "continents": false, "noServers": true,
                "automaticFs": false, "selected": "community", "order": ["community", "automatic", "manual"] },
            { "tag": "no community servers, none qualifies", "worldwide": false, "continents": false, "noCommunity": true,
                "selected": "community", "order": ["manual", "automatic"], "communityHidden": true }
        ]
    }
    function test_tabs_state(data) {
        main.isTutorialRunning = data.tutorial === true
        GamePageController.worldwideSelectionAvailable = data.worldwide !== false
        GamePageController.continentSelectionAvailable = data.continents !== false
        GamePageController.automaticFs = data.automaticFs !== false
        GamePageController.communityServerId = data.communityServerId || 0
        if (data.noServers)
            GamePageController.fsSelectionController.continents = []
        if (data.noCommunity)
            GamePageController.communityServers = []
        const page = make()
        compare(selectedType(page), [data.selected], "exactly one mode")
        compare(cardOrder(page), data.order)
        compare(shownDropdown(page), [{ "automatic": "serversDropdownAuto", "manual": "serversDropdown",
                                          "community": "serversDropdownCommunity" }[data.selected]])
        if (data.enabled)
            compare(page.tabItems.map(entry => entry.enabled), data.enabled)
        if (data.communityHidden)
            compare(part(page, "communityDropdown").visible, false)
        compare(page.title, "Select a route for Demo Arena")
    }

    // The tutorial opens the page without data: it names its simulated game, offers both modes
    // its step explains, and lists its sample regions by name, without pings it has none of.
    function test_tutorial_page_data() {
        return [
            { "tag": "r1", "ratio": 1 },
            { "tag": "r0.75", "ratio": 0.75 }
        ]
    }
    function test_tutorial_page(data) {
        main.resizeAspectRatio = data.ratio
        main.isTutorialRunning = true
        GamePageController.worldwideSelectionAvailable = false
        GamePageController.continentSelectionAvailable = false
        GamePageController.fsSelectionController.continents = []
        GamePageController.communityServerId = 8
        const page = createTemporaryObject(pageComponent, pageArea)
        verify(page !== null)
        waitForRendering(stage.contentItem)
        compare(page.title, "Select a route for Tutorial Game")
        compare(cardOrder(page), ["automatic", "manual"])
        compare(selectedType(page), ["automatic"])
        for (const type of ["automatic", "manual"]) {
            verify(card(page, type).enabled, type + " is available")
            verify(!part(card(page, type), "badge").visible
                   || part(card(page, type), "recTextAuto").text !== "Not Available", type)
        }
        compare(shownDropdown(page), ["serversDropdownAuto"])
        const dropdown = part(page, "serversDropdownAuto")
        for (const name of ["North America", "Europe", "Asia", "South America", "Africa", "Oceania"])
            verify(rowNamed(dropdown, "labelContinent", name) !== null, name)
        const list = part(dropdown, "continentsListView")
        compare(list.count, 6)
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            const ping = ViewHarness.find(row, "continentPing")
            verify(ping === null || !ping.visible || ping.text.indexOf("undefined") < 0, "row " + i)
        }
        screenshot("tutorial_" + data.tag)
    }

    function test_card_click_switches_the_list() {
        const page = make()
        mouseClick(card(page, "manual"))
        compare(selectedType(page), ["manual"])
        compare(shownDropdown(page), ["serversDropdown"])
        compare(journal, [], "a mode alone writes nothing")
        // The selected card again: still selected, the cards rebuilt.
        mouseClick(card(page, "manual"))
        compare(selectedType(page), ["manual"])
        compare(card(page, "manual").selected, true)
        // A disabled card does nothing.
        GamePageController.worldwideSelectionAvailable = false
        GamePageController.continentSelectionAvailable = false
        const limited = make()
        mouseClick(card(limited, "automatic"))
        compare(selectedType(limited), ["community"])
    }

    function test_commit_data() {
        return [
            { "tag": "automatic, continent", "tab": "automatic", "row": "Europe",
                "journal": ["automaticFs=true", "autoFsContinent=EU", "setSelectedStaticFs", "continentSet=true", "resetRouteSettings=true", "goBack"], "staticFs": -1 },
            { "tag": "automatic, world", "tab": "automatic", "row": "All Regions", "continent": "NA",
                "journal": ["automaticFs=true", "autoFsContinent=", "setSelectedStaticFs", "continentSet=true", "resetRouteSettings=true", "goBack"], "staticFs": -1 },
            { "tag": "automatic, region", "tab": "automatic", "regions": true, "row": "Virginia",
                "journal": ["automaticFs=true", "setSelectedStaticFs", "continentSet=true", "autoFsRegion=21", "resetRouteSettings=true", "goBack"], "staticFs": -1 },
            { "tag": "automatic, region without ping stays", "tab": "automatic", "regions": true, "row": "Tokyo",
                "journal": ["automaticFs=true", "setSelectedStaticFs", "continentSet=true", "autoFsRegion=31", "resetRouteSettings=true"], "staticFs": -1 },
            { "tag": "regions offered but none listed", "tab": "automatic", "regionsOffered": true, "row": "Asia",
                "journal": ["automaticFs=true", "autoFsContinent=AS", "setSelectedStaticFs", "continentSet=true", "resetRouteSettings=true", "goBack"], "staticFs": -1 },
            { "tag": "manual", "tab": "manual", "continentRow": "Europe", "row": "Frankfurt 1", "automaticFs": true,
                "continent": "EU", "journal": ["finalServerId=101", "automaticFs=false", "setSelectedStaticFs", "autoFsContinent=", "resetRouteSettings=true", "goBack"], "staticFs": 101 },
            { "tag": "manual, changes pending already", "tab": "manual", "continentRow": "Europe", "row": "Frankfurt 1",
                "pending": true, "journal": ["finalServerId=101", "automaticFs=false", "setSelectedStaticFs", "autoFsContinent=", "goBack"],
                "staticFs": 101 },
            { "tag": "manual, without ping stays", "tab": "manual", "continentRow": "Europe", "row": "Amsterdam 1",
                "journal": ["finalServerId=102", "automaticFs=false", "setSelectedStaticFs", "autoFsContinent=", "resetRouteSettings=true"],
                "staticFs": 102 },
            { "tag": "community", "tab": "community", "row": "Kilo", "automaticFs": false,
                "journal": ["communityServerId=8", "finalServerId=8", "autoFsContinent=8", "automaticFs=true", "resetRouteSettings=true", "goBack"] },
            { "tag": "the choice in effect picked again", "tab": "automatic", "row": "Europe", "automaticFs": true,
                "continent": "EU", "marks": false,
                "journal": ["setSelectedStaticFs", "continentSet=true", "goBack"], "staticFs": -1 },
            { "tag": "manual, opened from elsewhere", "tab": "manual", "continentRow": "Europe", "row": "Frankfurt 1",
                "fromElsewhere": true, "journal": ["finalServerId=101", "automaticFs=false", "setSelectedStaticFs", "autoFsContinent=", "resetRouteSettings=true", "navigate"], "staticFs": 101 }
        ]
    }
    function test_commit(data) {
        if (data.regions) {
            GamePageController.regionSelectionAvailable = true
            GamePageController.availableFsRegions = regions
        }
        if (data.regionsOffered)
            GamePageController.regionSelectionAvailable = true
        if (data.fromElsewhere)
            pagesLoader.pageStack = [{ "pageName": "HomePage" }, { "pageName": "RegionSelection" }]
        main.resetRouteSettings = data.pending === true
        const page = make()
        if (data.tab !== "automatic")
            mouseClick(card(page, data.tab))
        GamePageController.automaticFs = data.automaticFs ?? (data.tab !== "manual" ? false : true)
        GamePageController.autoFsContinent = data.continent ?? "XX"
        GamePageController.continentSet = false
        // That is the choice in effect, as if the page had opened on it.
        page.selectionOnOpen = page.selectionState()
        const dropdown = part(page, { "automatic": "serversDropdownAuto", "manual": "serversDropdown",
                                      "community": "serversDropdownCommunity" }[data.tab])
        const label = { "automatic": data.regions ? "labelCustomRegion" : "labelContinent", "manual": "labelServers",
            "community": "labelContinent" }[data.tab]
        if (data.continentRow)
            mouseClick(rowNamed(dropdown, "labelContinent", data.continentRow))
        journal.length = 0
        GamePageController.calls = []
        mouseClick(rowNamed(dropdown, label, data.row))
        compare(journal, data.journal)
        if (data.staticFs !== undefined)
            compare(GamePageController.lastArgs("setSelectedStaticFs"), [data.staticFs])
        else
            compare(GamePageController.count("setSelectedStaticFs"), 0)
        compare(main.resetRouteSettings, data.marks ?? true)
        compare(page.isServerSelectionChanged, true)
        if (data.fromElsewhere)
            compare(pagesLoader.navigations, [["../content/views/GamePage/GamePage.qml", "GamePage",
                                               { "appId": 42, "gameName": "Demo Arena", "gameIcon": "image://appicon/42",
                                                   "category": "Shooter" }]])
    }

    function test_region_lists_data() {
        return [
            { "tag": "regions", "regions": true, "filtered": [11, 12, 21, 31, 41, 42], "continents": [11, 21, 31, 41] },
            { "tag": "fixed continents", "filtered": [0, "AF", "AS", "NA", "SA", "EU", "OC"],
                "available": ["EU", "NA"], "continents": [0, "NA", "EU"] },
            { "tag": "no world-wide choice", "worldwide": false, "filtered": ["AF", "AS", "NA", "SA", "EU", "OC"],
                "continents": ["AF", "AS", "NA", "SA", "EU", "OC"] },
            { "tag": "no continent choice", "continentChoice": false, "filtered": [0, "AF", "AS", "NA", "SA", "EU", "OC"],
                "continents": [0] },
            { "tag": "neither", "worldwide": false, "continentChoice": false,
                "filtered": ["AF", "AS", "NA", "SA", "EU", "OC"], "continents": [] }
        ]
    }
    function test_region_lists(data) {
        if (data.regions) {
            GamePageController.regionSelectionAvailable = true
            GamePageController.groupRegionsByContinent = true
            GamePageController.availableFsRegions = regions
        }
        GamePageController.worldwideSelectionAvailable = data.worldwide !== false
        GamePageController.continentSelectionAvailable = data.continentChoice !== false
        if (data.available)
            GamePageController.availableContinents = data.available
        const page = make()
        compare(page.filteredFsRegions.map(entry => entry.id), data.filtered)
        compare(page.continentFiltered.map(entry => entry.id), data.continents)
        // One row per continent code.
        const codes = page.continentFiltered.map(entry => entry.regionCode)
        compare(codes.filter((code, index) => codes.indexOf(code) !== index), [])
        if (data.regions) {
            // A later region list replaces the automatic list; the continents stay as computed.
            GamePageController.availableFsRegions = regions.slice(0, 2)
            compare(page.filteredFsRegions.map(entry => entry.id), [11, 12])
            compare(page.continentFiltered.map(entry => entry.id), data.continents)
        }
    }

    function test_hover_names_the_kind_of_region() {
        const page = make()
        const dropdown = part(page, "serversDropdownAuto")
        dropdown.hoverStateChanged(true, "WD")
        compare(page.auxTextGlobalContinental, "Global")
        dropdown.hoverStateChanged(true, "EU")
        compare(page.auxTextGlobalContinental, "Continental")
    }

    function test_community_list_by_ping() {
        const page = make()
        compare(part(page, "serversDropdownCommunity").continents.map(server => server.ping), [20, 50, 80])
        GamePageController.communityServers = communityServers.concat([{ "id": 10, "name": "Echo", "ping": 5 }])
        compare(part(page, "serversDropdownCommunity").continents.map(server => server.ping), [5, 20, 50, 80])
        compare(GamePageController.count("updateCommunityServersPing"), 1, "asked once, when the list was made")
    }

    function test_faq_panel() {
        const page = make()
        compare(part(page, "rectangleFAQ").visible, true)
        compare(part(page, "headerButton").visible, false)
        const entries = ["automaticDropdown", "manualDropdown", "communityDropdown"].map(name => part(page, name))
        const open = () => entries.map(entry => entry.rectTextDropdown.visible)
        mouseClick(part(entries[0], "headerBar"))
        compare(open(), [true, false, false])
        mouseClick(part(entries[2], "headerBar"))
        compare(open(), [false, false, true])
        mouseClick(part(entries[2], "headerBar"))
        compare(open(), [false, false, false])

        const link = part(page, "labelFindOutMore")
        verify(link.text.indexOf("href=\"https://quorvel.test/knowledgebase\"") >= 0)
        link.linkActivated("https://quorvel.test/knowledgebase")
        compare(AppController.lastArgs("openUrl"), ["https://quorvel.test/knowledgebase"])
    }

    function test_sizes_data() {
        return [{ "tag": "full", "ratio": 1, "tabs": 320, "list": [640, 591] },
                { "tag": "compact", "ratio": 0.75, "tabs": 240, "list": [480, 404.835] }]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.ratio
        const page = make()
        compare(part(page, "step4").width, data.tabs)
        const list = part(page, "tabSelectionView")
        compare(list.width, data.list[0])
        fuzzyCompare(list.height, data.list[1], 0.01)
        compare(part(page, "rectangleFAQ").visible, data.ratio === 1)
        compare(part(page, "headerButton").visible, data.ratio < 1)
        mouseClick(card(page, "manual"))
        const manual = part(page, "serversDropdown")
        tryVerify(() => manual.height > 0)
        fuzzyCompare(manual.height, list.height - part(page, "warningLabel").height - 35, 0.01)
    }

    function test_dialog_from_the_header() {
        main.resizeAspectRatio = 0.75
        stage.width = 1080
        stage.height = 720
        const page = make()
        const button = part(page, "headerButton")
        tryVerify(() => button.visible && button.width > 0)
        mouseClick(button)
        const dialog = part(page, "whatsTheDifferenceDialog")
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        compare(part(dialog.contentItem, "titleLabel").text, "Automatic server selection")
        screenshot("dialog_compact")
        mouseClick(stage.contentItem, 5, stage.height - 5)
        tryCompare(dialog, "visible", false)
        compare(main.overlay, false)
        compare(main.isToastAutoHideVisible, false)
    }

    function test_screenshots_data() {
        return [{ "tag": "full", "ratio": 1, "size": [1440, 900] }, { "tag": "compact", "ratio": 0.75, "size": [1080, 720] }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.size[0]
        stage.height = data.size[1]
        GamePageController.worldwideSelectionAvailable = true
        const page = make()
        if (data.ratio === 1)
            mouseClick(part(part(page, "manualDropdown"), "headerBar"))
        screenshot("automatic_" + data.tag)
        mouseClick(card(page, "manual"))
        mouseClick(rowNamed(part(page, "serversDropdown"), "labelContinent", "Europe"))
        screenshot("manual_" + data.tag)
        mouseClick(card(page, "community"))
        screenshot("community_" + data.tag)

        // Disabled automatic and manual cards beside the community one.
        GamePageController.worldwideSelectionAvailable = false
        GamePageController.continentSelectionAvailable = false
        GamePageController.fsSelectionController.continents = []
        page.destroy()
        make()
        screenshot("disabled_cards_" + data.tag)
    }
}
