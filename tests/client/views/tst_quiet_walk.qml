import QtQuick
import QtTest
import quorvel
import "ItemSearch.js" as ItemSearch

// A user's walk through the real window at both sizes: the login form, every page, the
// connection's details, a game's page from its card, each analyzer tab, a game picked for the
// game ping, and the language switched on the settings page and on the login page, then the
// pages again in the new language. The views give no warning on the way,
// the size picker names the window's own size, and the language list keeps off the window's edge.
TestCase {
    id: testCase
    name: "QuietWalk"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    readonly property var gameData: ({ "appId": 7, "gameName": "Demo Arena", "category": "Shooter" })
    readonly property var pages: [
        { "page": "views/HomePage/HomePage.qml", "pageName": "HomePage" },
        { "page": "views/GamesLibrary/GamesLibrary.qml", "pageName": "GamesLibrary", "letters": true },
        { "page": "views/GamePage/GamePage.qml", "pageName": "GamePage", "pageData": gameData },
        { "page": "views/GamePage/RegionSelection.qml", "pageName": "RegionSelection", "pageData": gameData },
        { "page": "views/ConnectionPage/ConnectionPage.qml", "pageName": "ConnectionPage" },
        // Opened as the user opens it: the eye of the connection's row, clicked.
        { "pageName": "ConnectionDetails", "fromRow": true },
        // The game's card on the connections page, clicked: its game page.
        { "page": "views/ConnectionPage/ConnectionPage.qml", "pageName": "ConnectionPage" },
        { "pageName": "GamePage", "fromCard": 7 },
        { "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics", "tabs": 3 },
        // On the game ping tab, the last one: a game picked in its drawer leads to its regions.
        { "pageName": "ContinentSelection", "fromPicker": true },
        { "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper" },
        { "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost" },
        { "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet" },
        { "page": "views/CommunityServers/CommunityServers.qml", "pageName": "CommunityServers" },
        { "page": "views/Profile/Profile.qml", "pageName": "Profile" },
        { "page": "views/Help/Help.qml", "pageName": "Help" },
        { "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings" }
    ]

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        AppController.hasEnabledApps = true
        LoginController.reset()
        OnBoardingController.reset()
        // The analyzer's introduction is a dialog of its own tests.
        OnBoardingController.diagnosticsOnboardingShown = true
        GeneralSettingsController.reset()
        TrafficShaperController.reset()
        MultiInternetController.reset()
        GamePageController.reset()
        GamesPingController.reset()
        DiagnosticsController.reset()
        DiagnosticsController.enabled = true
        ViewHarness.setConnections([])
        ViewHarness.addConnection({ "id": 41, "app": "Demo Arena" })
        // Its category as the service names it, a key the views have no label of their own for.
        RecentAppsController.reset()
        RecentAppsController.recentApps = [{ "id": 7, "name": "Demo Arena", "category": "game", "routeSelection": "auto",
                                             "serverUnavailable": false, "icon": "image://appicon/7", "enabled": false }]
    }

    function cleanup() {
        ViewHarness.takeWarnings()
        ViewHarness.useCatalogue(testCase, "")
        AppController.applicationLanguage = "en_US"
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function settle(loader) {
        const entry = Array.prototype.slice.call(loader.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && loader.x === entry.to && loader.status === Loader.Ready, 10000,
                  "the page has arrived")
        waitForRendering(main.contentItem)
    }

    // The connections page is shown: its row's eye, pointed at and clicked.
    function clickDetails(loader) {
        const tree = part(loader.item, "treeView")
        const eye = () => {
            const cell = tree.itemAtCell(Qt.point(7, 0))
            return cell === null ? null : ViewHarness.find(cell, "detailsButton")
        }
        tryVerify(() => eye() !== null, 5000, "the row's eye")
        mouseMove(eye(), eye().width / 2, eye().height / 2)
        tryVerify(() => eye() !== null && ViewHarness.find(eye(), "detailsMouseArea").containsMouse, 5000,
                  "the pointer on the eye")
        mouseClick(eye(), eye().width / 2, eye().height / 2)
    }

    // The connections page is shown: the middle of its game's card, clicked.
    function clickCard(loader, appId) {
        const card = () => ItemSearch.search(ViewHarness, loader.item, "appCard_" + appId)
        tryVerify(() => card() !== null && card().visible, 5000, "the game's card")
        const area = part(card(), "externalMouseArea")
        mouseClick(area, area.width / 2, area.height / 2)
    }

    // The game ping tab is shown: its drawer opened and the first game in it clicked.
    function pickGame(loader) {
        mouseClick(ItemSearch.search(ViewHarness, loader.item, "openLibraryButton"))
        const host = part(loader.item, "libraryPopup")
        tryVerify(() => host.item !== null && host.item.opened, 5000, "the drawer opens")
        const grid = part(host.item.contentItem, "gamesRepeater")
        tryVerify(() => ItemSearch.all(grid.contentItem, "gameCard").length > 0, 5000, "a game in the drawer")
        waitForRendering(main.contentItem)
        mouseClick(ItemSearch.all(grid.contentItem, "gameCard")[0])
    }

    // The library's letter column ends inside the window, or shows that it scrolls on.
    function lettersInReach(page) {
        const column = part(page, "alphabeticalIndexListView")
        const last = column.mapToItem(null, 0, Math.min(column.height, column.contentHeight)).y
        verify(last <= main.height, "the letters end at " + last + " of " + main.height)
        if (column.contentHeight > column.height + 1) {
            const below = part(page, "lettersBelow")
            verify(below.visible, "the sign of letters below")
            verify(below.mapToItem(null, 0, below.height).y <= main.height, "the sign inside the window")
        }
    }

    function show(loader, entry) {
        if (entry.fromRow)
            clickDetails(loader)
        else if (entry.fromCard)
            clickCard(loader, entry.fromCard)
        else if (entry.fromPicker)
            pickGame(loader)
        else
            loader.navigate(entry.page, entry.pageName, entry.pageData)
        tryVerify(() => loader.status === Loader.Ready && loader.currentPage === entry.pageName, 10000,
                  entry.pageName + " loads")
        settle(loader)
        if (entry.letters)
            lettersInReach(loader.item)
        for (let tab = 1; tab < (entry.tabs || 0); ++tab) {
            const button = ItemSearch.search(ViewHarness, loader.item, "tabButton" + tab)
            verify(button !== null, "the tab's button")
            mouseClick(button)
            waitForRendering(main.contentItem)
        }
    }

    // As the program switches: the catalogue and the texts anew first, then the stored choice,
    // whose change the views that follow the language hear last.
    function switchLanguage(language) {
        verify(ViewHarness.useCatalogue(main, language), "a catalogue of " + language)
        AppController.applicationLanguage = language
        waitForRendering(main.contentItem)
    }

    function test_walk_data() {
        return [{ "tag": "r1", "preset": 0 }, { "tag": "r0.75", "preset": 1 }]
    }
    function test_walk(data) {
        const registered = ViewHarness.registeredRows()
        if (registered.length > 0)
            compare(registered, test_walk_data().map(row => row.tag), "the rows the build runs")
        ViewHarness.watchWarnings()
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        const loader = part(main, "pagesLoader")
        tryVerify(() => loader.status === Loader.Ready && loader.currentPage === "Login", 10000, "the login page")
        loader.item.isLoading = false
        waitForRendering(main.contentItem)
        for (const language of ["de_DE", "ar_SA", "en_US"])
            switchLanguage(language)

        main.isLogged = true
        main.isNetworkmapFinished = true
        for (const entry of pages)
            show(loader, entry)
        // The settings page, last, names the window's size as it is.
        compare(part(loader.item, "windowSizeComboBox").currentValue, main.width + " x " + main.height)
        // Its language list keeps off the window's edge, and the last language is in reach.
        const languages = part(loader.item, "languageComboBox")
        mouseClick(languages)
        tryVerify(() => languages.popup.opened && !(languages.popup.enter && languages.popup.enter.running), 5000,
                  "the list opens")
        const frame = languages.popup.contentItem.parent
        const bottom = frame.mapToItem(null, 0, frame.height).y
        verify(bottom <= main.height - 12 + 1, "the list ends at " + bottom + " of " + main.height)
        const list = languages.popup.contentItem
        verify(list.contentHeight <= list.height + 1 || list.interactive, "the list scrolls to its last entry")
        languages.popup.close()
        tryVerify(() => !languages.popup.visible, 5000, "the list closes")
        for (const language of ["de_DE", "ar_SA", "es_ES", "pt_BR", "ru_RU", "vi_VN", "zh_CN", "zh_TW", "en_US",
                                "ko_KR"])
            switchLanguage(language)
        for (const entry of pages)
            show(loader, entry)
        compare(ViewHarness.takeWarnings(), [], "no warning on the walk")
    }
}
