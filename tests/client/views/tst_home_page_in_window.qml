import QtQuick
import QtTest
import quorvel
import "placeholder_pages"

// The home page as the window shows it after login, at both window sizes: a user who has not
// optimised anything yet sees the call-to-action, whose click opens the games library.
TestCase {
    id: testCase
    name: "HomePageInWindow"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        OnBoardingController.reset()
        RecentAppsController.reset()
        SysMonController.reset()
        PageLog.reset()
        FpsBoostController.newFeatureAvailable = false
        TrafficShaperController.newFeatureAvailable = false
        GeneralSettingsController.newFeatureAvailable = false
        AppController.homepageNewsblogJson = ""
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function test_lands_and_opens_the_library_data() {
        return [
            { "tag": "full", "preset": 0, "scale": 1 },
            { "tag": "compact", "preset": 1, "scale": 0.75 }
        ]
    }
    function test_lands_and_opens_the_library(data) {
        AppController.applicationWindowSize = data.preset
        SysMonController.cpuName = "Ryzen 5 5600"
        SysMonController.cpuFreq = 3900
        SysMonController.cpuUsage = 21
        SysMonController.gpuName = "Radeon RX 6700 XT"
        SysMonController.gpuFreq = 2581
        SysMonController.gpuUsage = 8
        SysMonController.ramName = "DDR4"
        SysMonController.ramTotal = 16310
        SysMonController.ramUsed = 6200
        SysMonController.ramUsage = 38
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        compare(main.resizeAspectRatio, data.scale)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "HomePage", 10000, "the home page loads")
        const page = pages.item
        // The page slides in; the picture and the click wait for it to stand still.
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        verify(entry !== undefined)
        tryVerify(() => !entry.running && pages.x === 0 && !isPolishScheduled(part(page, "containerRoot")), 5000,
                  "the page has arrived")
        compare(SysMonController.count("start"), 1, "the page holds the monitor")
        const card = part(page, "optmizeButton")
        verify(card.visible)
        tryVerify(() => part(card, "backgroundImageElement").status === Image.Ready)
        tryCompare(part(main, "navbarLoader"), "status", Loader.Ready)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, data.tag) !== "")

        // The library is a placeholder here; the click finds it where the test keeps its pages.
        pages.pagesFolder = Qt.resolvedUrl("placeholder_pages/content/")
        mouseClick(card)
        tryVerify(() => pages.currentPage === "GamesLibrary", 10000, "the library opens")
        compare(PageLog.loads.map(load => load.page), ["GamesLibrary"])
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args[0]),
                ["home_recentapp_optimize"])
        tryVerify(() => SysMonController.count("stop") === 1, 5000, "leaving the page lets the monitor go")
    }

    // In the window, the pointer resting on the banner's button holds the banner: the click meant
    // for "Start tutorial" starts the tutorial, whatever the banners' period.
    function test_the_banner_under_the_pointer_stays_data() {
        const rows = []
        for (const size of [{ "tag": "full", "preset": 0 }, { "tag": "compact", "preset": 1 }]) {
            for (const spot of [{ "tag": "button", "part": "buttonAction", "x": 0.5, "y": 0.5 },
                                { "tag": "bar beside the counter", "part": "bar", "x": 0.45, "y": 0.5 },
                                { "tag": "bar's lower edge", "part": "bar", "x": 0.45, "y": 0.95 },
                                { "tag": "picture", "part": "swipeView", "x": 0.5, "y": 0.2 }])
                rows.push({ "tag": size.tag + " " + spot.tag, "preset": size.preset, "part": spot.part,
                            "x": spot.x, "y": spot.y })
        }
        return rows
    }
    function test_the_banner_under_the_pointer_stays(data) {
        AppController.applicationWindowSize = data.preset
        // A new user, whose banners begin with the tutorial's.
        OnBoardingController.isOnboardingCompleted = false
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "HomePage", 10000, "the home page loads")
        const page = pages.item
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && !isPolishScheduled(part(page, "containerRoot")), 5000,
                  "the page has arrived")
        const carousel = part(page, "bannerCarousel")
        const timer = part(carousel, "autoSwipeTimer")
        tryCompare(timer, "running", true)
        tryCompare(part(carousel, "buttonActionText"), "text", "Start tutorial")
        const spot = part(carousel, data.part)
        const swipe = part(carousel, "swipeView")
        mouseMove(spot, spot.width * data.x, spot.height * data.y)
        tryCompare(timer, "running", false)
        // On a loaded machine the period can end between the look above and the pointer's arrival:
        // the banner the pointer came to rest on is the one that must stay.
        const held = swipe.currentIndex
        wait(timer.interval + 500)
        compare(swipe.currentIndex, held, "the banner under the pointer stays")
        if (held === 0)
            compare(part(carousel, "buttonActionText").text, "Start tutorial", "the banner under the pointer stays")
        mouseMove(main.contentItem, 2, main.height - 2)
        tryCompare(timer, "running", true)
    }

    function overlaps(a, b) {
        const pa = a.mapToItem(null, 0, 0)
        const pb = b.mapToItem(null, 0, 0)
        return pa.x < pb.x + b.width && pb.x < pa.x + a.width && pa.y < pb.y + b.height && pb.y < pa.y + a.height
    }
    function rect(item) {
        const p = item.mapToItem(null, 0, 0)
        return [Math.round(p.x), Math.round(p.y), Math.round(item.width), Math.round(item.height)]
    }

    // What stands at the page's edges keeps clear of what it borders: the tutorial reminder of the
    // page's scroll bar, the new-feature badges of the sidebar's icons; and a post's title takes the
    // two lines its card has room for.
    function test_edges_and_posts_data() {
        return [
            { "tag": "full", "preset": 0 },
            { "tag": "compact", "preset": 1 }
        ]
    }
    function test_edges_and_posts(data) {
        AppController.applicationWindowSize = data.preset
        OnBoardingController.isOnboardingCompleted = false
        FpsBoostController.newFeatureAvailable = true
        TrafficShaperController.newFeatureAvailable = true
        GeneralSettingsController.newFeatureAvailable = true
        AppController.homepageNewsblogJson = JSON.stringify([
            { "title": "Season 4 patch notes: every route", "excerpt": "New regions in Oceania.", "linkTo": "/blog/s4" },
            { "title": "How the route finder picks", "excerpt": "", "linkTo": "/blog/finder" }
        ])
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "HomePage", 10000, "the home page loads")
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0, 5000, "the page has arrived")
        const page = pages.item
        const reminder = part(pages, "tooltip")
        tryVerify(() => reminder.status === Loader.Ready && reminder.item.width > 0, 5000)
        const scroll = part(page, "flickableScroll")
        verify(scroll.visible, "the home page scrolls")
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, "edges_" + data.tag) !== "")
        verify(!overlaps(reminder.item, scroll), "the reminder " + rect(reminder.item) + " leaves the scroll bar "
               + rect(scroll) + " free")

        const entries = part(main, "columnItems")
        for (const name of ["sidebarEntry_performance_boost", "sidebarEntry_traffic_shaper", "sidebarEntry_settings"]) {
            let button = null
            for (let i = 0; i < entries.count; ++i) {
                if (entries.itemAt(i).objectName === name)
                    button = entries.itemAt(i)
            }
            verify(button !== null, name)
            const marker = part(button, "newFeatureMarker")
            verify(marker.visible, name)
            verify(!overlaps(marker.item, part(button, "textIcon")), name + ": the badge " + rect(marker.item)
                   + " leaves the icon " + rect(part(button, "textIcon")) + " free")
            const column = part(main, "sidebar")
            const inside = marker.item.mapToItem(column, 0, 0)
            verify(inside.x >= 0 && inside.x + marker.item.width <= column.width, name + ": the badge stays in the sidebar")
        }

        const carousel = part(page, "carousel")
        tryVerify(() => carousel.count === 2 && carousel.itemAtIndex(0) !== null, 5000, "the posts are shown")
        const news = carousel.itemAtIndex(0)
        const title = part(news, "postTitle")
        const flick = page.flickable
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, news.mapToItem(flick.contentItem, 0, 0).y - 40))
        waitForRendering(main.contentItem)
        verify(!title.truncated, "the title is shown whole: " + title.text + " in " + rect(title))
        verify(ViewHarness.saveScreenshot(main, "posts_" + data.tag) !== "")
    }
}
