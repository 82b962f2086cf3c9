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
}
