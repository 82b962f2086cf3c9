import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import AppsModel
import "fakes"

TestCase {
    id: testCase
    name: "HomePage"
    when: windowShown

    // The members of the main window the page and its sections read and call.
    property var main: FakeMain {
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts++
        }
        function openPopOverCSAT() {}
    }
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        // How many analytics calls had been made at each navigation.
        property var trackedBefore: []
        function navigate(pageSource, pageName, data, popLast) {
            trackedBefore.push(AppController.calls.length)
            navigations.push([pageSource, pageName, data === undefined ? null : data, popLast === true])
        }
    }
    property QtObject popOverCSAT: QtObject {
        property bool answered: false
        property int chosenRating: 0
    }
    property QtObject sidebar: QtObject {
        property string state: "open"
    }
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
    }

    // The page area of the window beside the open sidebar, at either window size.
    Window {
        id: stage
        width: 1150
        height: 900
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        HomePage {}
    }

    function init() {
        AppController.reset()
        SysMonController.reset()
        RecentAppsController.reset()
        OnBoardingController.reset()
        main.resizeAspectRatio = 1
        main.isTutorialStarted = false
        main.isTutorialRunning = false
        main.overlay = false
        main.tutorialStarts = 0
        pagesLoader.navigations = []
        pagesLoader.trackedBefore = []
        stage.width = 1150
        stage.height = 900
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(properties) {
        const page = createTemporaryObject(pageComponent, stage.contentItem, properties || {})
        verify(page !== null)
        tryVerify(() => !isPolishScheduled(part(page, "containerRoot")), 5000, "the page is laid out")
        return page
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function tracked() {
        return AppController.calls.filter(call => call.name === "track" || call.name === "trackApp")
                .map(call => call.args)
    }
    function apps(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ "id": 100 + i, "name": "Game " + i, "category": "Game", "icon": "image://appicon/" + (100 + i),
                        "enabled": i % 2 === 0, "routeSelection": "auto", "serverUnavailable": false })
        return list
    }
    function cards(page) {
        const flow = part(page, "flowList")
        return Array.prototype.slice.call(flow.children).filter(child => child.objectName.startsWith("appCard_")).map(child => child.objectName)
    }

    function test_sizes_data() {
        return [
            { "tag": "r 1", "scale": 1, "row": 350, "rowTop": 0, "rowBottom": 34, "news": 420, "chevron": 16 },
            { "tag": "r 0.75", "scale": 0.75, "row": 290, "rowTop": 24, "rowBottom": 0, "news": 330, "chevron": 12 }
        ]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.scale
        const page = open()
        const row = part(page, "bannerRow")
        const strip = part(page, "step1")
        compare([row.height, row.y - (strip.y + strip.height)], [data.row, data.rowTop])
        // The hardware section follows the row's bottom margin.
        compare(part(page, "yourComputer").y - (row.y + row.height), data.rowBottom)
        compare(part(page, "news").height, data.news)
        compare(part(page, "settingsChevron").font.pixelSize, data.chevron)
        compare(strip.y, 36, "the strip stands below the column's top margin")
        compare(strip.width, part(page, "containerRoot").width)
        // The built-in banners share the row with the last session.
        compare(part(page, "bannerCarousel").visible, true)
        compare(part(page, "lastSessionData").width, (row.width - 24) / 2)
        compare(part(page, "lastSessionData").height, 250)
        // Each hardware cell is 0.34 of the view, so the row runs past it by the RAM card's margin.
        const view = part(page, "flickableHardwareInfo")
        fuzzyCompare(part(page, "cpuInfoCard").width, 0.34 * view.width, 1e-6)
        // The layout rounds each cell to whole pixels.
        fuzzyCompare(view.contentWidth, 3 * 0.34 * view.width + 2 * 2 + 5, 2)
        compare(part(page, "hardwareError").visible, false)
    }

    // Whether the section shows, and what the page asks of the monitor while it lives.
    function test_monitor_data() {
        return [
            { "tag": "enabled and available", "enabled": true, "available": true, "shown": true, "starts": 1 },
            { "tag": "not enabled", "enabled": false, "available": true, "shown": false, "starts": 0 },
            { "tag": "not available", "enabled": true, "available": false, "shown": false, "starts": 1 },
            { "tag": "no controller", "none": true, "shown": false, "starts": 0 }
        ]
    }
    function test_monitor(data) {
        if (!data.none) {
            SysMonController.enabled = data.enabled
            SysMonController.available = data.available
        }
        const page = open(data.none ? { "sysMon": null } : {})
        compare(part(page, "yourComputer").visible, data.shown)
        compare(SysMonController.calls.map(call => call.name), data.starts ? ["start"] : [])
        if (data.shown) {
            // The news follows the hardware section.
            const section = part(page, "yourComputer")
            compare(part(page, "news").y, section.y + section.height + 40)
        } else {
            const row = part(page, "bannerRow")
            compare(part(page, "news").y, row.y + row.height + 34)
        }
        page.destroy()
        tryVerify(() => SysMonController.count("stop") === (data.none ? 0 : 1), 5000, "stopped on destruction")
        compare(SysMonController.count("start"), data.starts)
    }

    function test_section_follows_the_monitor_live() {
        const page = open()
        const section = part(page, "yourComputer")
        verify(section.visible)
        SysMonController.available = false
        verify(!section.visible)
        SysMonController.available = true
        SysMonController.enabled = false
        verify(!section.visible)
        compare(SysMonController.count("start"), 1, "a later switch starts nothing")
    }

    function test_cards_follow_the_monitor() {
        SysMonController.cpuName = "Ryzen 7 7800X3D"
        SysMonController.cpuFreq = 4200
        SysMonController.cpuUsage = 37
        SysMonController.gpuName = "RTX 4070"
        SysMonController.gpuFreq = 2475
        SysMonController.ramName = "DDR5"
        SysMonController.ramTotal = 32
        SysMonController.ramUsed = 12
        SysMonController.ramUsage = 38
        const page = open()
        const cpu = part(page, "cpuInfoCard")
        compare([cpu.hardwareName, cpu.hardwareFrequency, cpu.hardwareUsage, cpu.hardwareType],
                ["Ryzen 7 7800X3D", "4200", 37, "CPU"])
        compare(part(page, "gpuInfoCard").hardwareFrequency, "2475")
        const ram = part(page, "ramInfoCard")
        compare([ram.hardwareTotal, ram.hardwareUsed, ram.hardwareUsage, ram.hideFrequency], [32, 12, 38, true])
        SysMonController.cpuUsage = 81
        compare(cpu.hardwareUsage, 81)
    }

    function test_settings_link_data() {
        return [{ "tag": "link text", "name": "settingsLink" }, { "tag": "chevron", "name": "settingsChevron" }]
    }
    function test_settings_link(data) {
        const page = open()
        mouseClick(part(page, data.name))
        compare(tracked(), [["home_hwinfo_gotogeneralsettings"]])
        compare(pagesLoader.navigations, [["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true]])
    }

    function test_tutorial_offer() {
        const page = open()
        const loader = part(page, "ftueStartModal")
        compare(loader.active, false)
        page.showInitialTutorialModal()
        tryVerify(() => loader.item !== null && loader.item.opened, 5000, "the offer opens itself")
        verify(main.overlay)
        const first = loader.item
        mouseClick(part(first.contentItem, "ftueClose"))
        tryVerify(() => !loader.active, 5000, "closing hands the loader back")
        verify(!main.overlay)
        page.showInitialTutorialModal()
        tryVerify(() => loader.item !== null && loader.item.opened, 5000, "a new offer opens")
        verify(loader.item !== first)
        mouseClick(part(loader.item.contentItem, "ftueStart"))
        tryVerify(() => !loader.active)
        compare(main.tutorialStarts, 1)
    }

    function test_tutorial_skipped() {
        OnBoardingController.isOnboardingCompleted = false
        main.isTutorialRunning = true
        const page = open()
        const loader = part(page, "ftueStartModal")
        page.showInitialTutorialModal()
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(part(loader.item.contentItem, "ftueSkip"))
        tryVerify(() => !loader.active, 5000, "skipping closes the offer")
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!main.isTutorialRunning)
        compare(AppController.count("startProxy"), 1, "a proxy that was off is started")
        compare(main.tutorialStarts, 0)
    }

    function test_tutorial_in_progress_resumes() {
        main.isTutorialStarted = true
        const page = open()
        page.showInitialTutorialModal()
        compare(main.tutorialStarts, 1)
        compare(part(page, "ftueStartModal").active, false)
    }

    function test_no_apps_shows_the_optimize_card() {
        const page = open()
        const card = part(page, "optmizeButton")
        verify(card.visible)
        compare(card.isHomePage, true)
        compare(part(page, "flowList").visible, false)
        compare([card.width, card.height], [part(page, "step1").width, 80])
        compare(part(page, "headerRow").visible, true)
        mouseClick(card)
        compare(tracked(), [["home_recentapp_optimize"]])
        compare(pagesLoader.navigations, [["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, false]])
        compare(pagesLoader.trackedBefore, [1], "the event goes before the library opens")
    }

    function test_no_apps_during_the_tutorial_does_nothing() {
        main.isTutorialRunning = true
        const page = open()
        mouseClick(part(page, "optmizeButton"))
        compare(tracked(), [])
        compare(pagesLoader.navigations, [])
    }

    function test_recent_apps_data() {
        return [
            { "tag": "8 apps at r 1", "scale": 1, "count": 8, "shown": 7 },
            { "tag": "8 apps at r 0.75", "scale": 0.75, "count": 8, "shown": 5 },
            { "tag": "1 app", "scale": 1, "count": 1, "shown": 1 }
        ]
    }
    function test_recent_apps(data) {
        main.resizeAspectRatio = data.scale
        RecentAppsController.recentApps = apps(data.count)
        const page = open()
        compare(part(page, "optmizeButton").visible, false)
        const expected = apps(data.shown).map(app => "appCard_" + app.id)
        compare(cards(page), expected)
        const tile = part(page, "addTile")
        const tiles = Array.prototype.slice.call(part(page, "flowList").children)
        compare(tiles.indexOf(tile), tiles.length - 1, "the tile follows the cards")
        compare([tile.width, tile.height], [301, 90])
        mouseClick(tile)
        compare(tracked(), [], "the tile sends no event")
        compare(pagesLoader.navigations[0].slice(0, 2), ["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary"])
    }

    function test_card_click_tracks_then_opens_the_game() {
        RecentAppsController.recentApps = apps(3)
        const page = open()
        const card = Array.prototype.slice.call(part(page, "flowList").children).find(
                  child => child.objectName === "appCard_102")
        verify(card !== undefined)
        mouseClick(part(card, "cardIcon"))
        compare(tracked(), [["home_recentapp_routeconfig", 102]])
        compare(pagesLoader.navigations, [["../content/views/GamePage/GamePage.qml", "GamePage",
                                           { "appId": 102, "gameName": "Game 2", "gameIcon": "image://appicon/102",
                                             "category": "Game" }, false]])
        compare(pagesLoader.trackedBefore, [1], "the event goes before the page opens")
    }

    // The picture addresses carry the case's tag: the engine keeps what it fetched for earlier cases.
    function newsPosts(tag) {
        const titles = ["Season 4 patch notes", "How a route is picked", "The community cup is back",
                        "Lower ping in five steps"]
        return titles.map((title, index) => ({ "title": title, "excerpt": index === 1 ? "" : "What changed and why.",
                                               "linkTo": "/blog/post-" + index,
                                               "imageUrl": "https://cdn.quorvel.test/news/" + tag + "-" + index + ".svg" }))
    }

    // The newest apps first, in cards of the page's size.
    function test_latest_apps() {
        const page = open()
        const carousel = part(page, "latestApps")
        compare([carousel.carouselType, carousel.carouselTitle, carousel.itemDelegateWidth, carousel.itemDelegateHeight,
                 carousel.isErrorMode], ["latestAdded", "Latest added apps", 285, 95, false])
        compare(carousel.height, 190)
        const view = part(carousel, "carousel")
        tryVerify(() => view.count > 0 && view.itemAtIndex(0) !== null)
        const model = page.games
        let newest = -1
        for (let row = 0; row < model.rowCount(); ++row)
            newest = Math.max(newest, model.data(model.index(row, 0), AppsModel.CreatedAt))
        compare(model.data(model.index(0, 0), AppsModel.CreatedAt), newest)
        compare(ViewHarness.find(view.itemAtIndex(0), "gameName").text, model.data(model.index(0, 0), AppsModel.Name))
    }

    function test_screenshots_data() {
        return [
            { "tag": "full", "scale": 1, "width": 1150, "apps": 0 },
            { "tag": "compact", "scale": 0.75, "width": 860, "apps": 0 },
            { "tag": "full_apps", "scale": 1, "width": 1150, "apps": 8 },
            { "tag": "compact_apps", "scale": 0.75, "width": 860, "apps": 8 }
        ]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        stage.width = data.width
        stage.height = data.scale < 1 ? 700 : 900
        RecentAppsController.recentApps = apps(data.apps)
        SysMonController.cpuName = "Ryzen 7 7800X3D"
        SysMonController.cpuFreq = 4200
        SysMonController.cpuUsage = 37
        SysMonController.gpuName = "RTX 4070"
        SysMonController.gpuFreq = 2475
        SysMonController.gpuUsage = 54
        SysMonController.ramName = "DDR5"
        SysMonController.ramTotal = 16310
        SysMonController.ramUsed = 6200
        SysMonController.ramUsage = 38
        AppController.homepageNewsblogJson = JSON.stringify(newsPosts(data.tag))
        AppController.quorvelStatsJson = JSON.stringify({ "applicationCountOfAddedInLastMonth": 12,
                                                          "totalNumberOfApplications": 1520,
                                                          "connectionCountLastSevenDays": 2450000,
                                                          "totalNumberOfServices": 86 })
        ScriptedNetwork.reset()
        ScriptedNetwork.script(["news_patch.svg", "news_routes.svg", "news_cup.svg", "news_patch.svg"].map(
                                   file => ({ "status": 200, "file": Qt.resolvedUrl("fixtures/" + file) })))
        const page = open()
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_top") !== "")
        page.flickable.contentY = part(page, "yourComputer").y
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_hardware") !== "")
        const news = part(page, "news")
        page.flickable.contentY = Math.min(news.mapToItem(page.flickable.contentItem, 0, 0).y - 20,
                                           page.flickable.contentHeight - page.flickable.height)
        tryVerify(() => ScriptedNetwork.requests().length === 4, 5000, "the news pictures are asked for")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_news") !== "")
        page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_end") !== "")
    }
}
