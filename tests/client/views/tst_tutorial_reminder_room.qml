import QtQuick
import QtQuick.Templates as T
import QtTest
import quorvel

// The tutorial reminder's closed strip, at the page area's top right on every page until the
// tutorial is taken, covers none of the page's controls, at both window sizes.
TestCase {
    id: testCase
    name: "TutorialReminderRoom"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        RecentAppsController.reset()
        GamePageController.reset()
        SysMonController.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    // The part of an item the window shows: its rectangle cut by every clipping item above it.
    function shownRect(item) {
        const p = item.mapToItem(null, 0, 0)
        let r = { "x": p.x, "y": p.y, "right": p.x + item.width, "bottom": p.y + item.height }
        for (let above = item.parent; above !== null; above = above.parent) {
            if (!above.clip)
                continue
            const q = above.mapToItem(null, 0, 0)
            r = { "x": Math.max(r.x, q.x), "y": Math.max(r.y, q.y), "right": Math.min(r.right, q.x + above.width),
                  "bottom": Math.min(r.bottom, q.y + above.height) }
        }
        return r
    }
    function seen(item) {
        for (let at = item; at !== null; at = at.parent) {
            if (!at.visible || at.opacity === 0)
                return false
        }
        return true
    }
    function interactive(item) {
        if (!item.enabled)
            return false
        if (item instanceof MouseArea || item instanceof T.AbstractButton || item instanceof T.ScrollBar
                || item instanceof T.ComboBox || item instanceof T.Slider || item instanceof T.SpinBox
                || item instanceof TextInput || item instanceof TextEdit)
            return true
        const data = item.data
        for (let i = 0; data && i < data.length; ++i) {
            if (data[i] instanceof TapHandler && data[i].enabled)
                return true
        }
        return false
    }
    function describe(item, r) {
        let name = String(item).split("(")[0] + " " + item.objectName
        if (item.text !== undefined && item.text !== "")
            name += " \"" + item.text + "\""
        return name + " at " + [r.x, r.y, r.right - r.x, r.bottom - r.y].map(Math.round)
    }
    // The shown controls below root whose rectangle meets `tab`.
    function controlsUnder(root, tab, found) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (!seen(child))
                continue
            if (interactive(child)) {
                const r = shownRect(child)
                if (r.x < tab.right && tab.x < r.right && r.y < tab.bottom && tab.y < r.bottom)
                    found.push(describe(child, r))
            }
            controlsUnder(child, tab, found)
        }
        return found
    }

    function test_covers_no_control_data() {
        const pages = [
            ["HomePage", "views/HomePage/HomePage.qml"],
            ["ConnectionPage", "views/ConnectionPage/ConnectionPage.qml"],
            ["GamesLibrary", "views/GamesLibrary/GamesLibrary.qml"],
            ["CommunityServers", "views/CommunityServers/CommunityServers.qml"],
            ["Diagnostics", "views/ConnectionDiagnostics/Diagnostics.qml"],
            ["PerformanceBoost", "views/PerformanceBoost/PerformanceBoost.qml"],
            ["MultiInternet", "views/MultiInternet/MultiInternet.qml"],
            ["TrafficShaper", "views/TrafficShaper/TrafficShaper.qml"],
            ["GeneralSettings", "views/GeneralSettings/GeneralSettings.qml"],
            ["Help", "views/Help/Help.qml"],
            ["Profile", "views/Profile/Profile.qml"],
            ["GamePage", "../content/views/GamePage/GamePage.qml",
             { "appId": 201, "gameName": "App 1", "category": "Game" }],
            ["RegionSelection", "views/GamePage/RegionSelection.qml",
             { "appId": 201, "gameName": "App 1", "category": "Game" }],
            ["ConnectionDetails", "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
             { "connectionId": 0, "gameName": "App 1", "gameIcon": "" }]
        ]
        const rows = []
        for (const size of [{ "tag": "1440", "preset": 0 }, { "tag": "1080", "preset": 1 }])
            for (const page of pages)
                // The long pages also scrolled to their end, where other cards pass beside the strip.
                for (const scrolled of ["ConnectionDetails", "GeneralSettings", "GamePage"].includes(page[0])
                                       ? [false, true] : [false])
                    rows.push({ "tag": page[0] + " " + size.tag + (scrolled ? " scrolled" : ""), "preset": size.preset,
                                "name": page[0], "document": page[1], "pageData": page[2] ?? null, "scrolled": scrolled })
        return rows
    }
    function test_covers_no_control(data) {
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate(data.document, data.name, data.pageData)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === data.name, 10000, data.name + " loads")
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && !isPolishScheduled(pages.item), 10000, "the page has arrived")
        if (data.scrolled) {
            const flickable = pages.item.flickable
            if (flickable)
                flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        }
        const reminder = part(pages, "tooltip")
        tryVerify(() => reminder.status === Loader.Ready && reminder.item.width > 0, 5000, "the reminder shows")
        const strip = part(reminder.item, "rectangleWarning")
        waitForRendering(main.contentItem)
        const tab = shownRect(strip)
        verify(tab.right - tab.x >= strip.width - 1 && tab.bottom - tab.y === strip.height,
               "the whole strip shows: " + [tab.x, tab.y, tab.right - tab.x, tab.bottom - tab.y])
        compare(controlsUnder(pages.item, tab, []), [], "controls under the reminder's strip")
        if (["HomePage", "GeneralSettings", "GamePage", "ConnectionDetails"].includes(data.name))
            verify(ViewHarness.saveScreenshot(main, data.tag.replace(/ /g, "_")) !== "")
    }

    // Opened, the drawer lies over the page whole: its texts inside the window, none cut.
    function test_opens_over_the_page_data() {
        return [{ "tag": "1440", "preset": 0 }, { "tag": "1080", "preset": 1 }]
    }
    function test_opens_over_the_page(data) {
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "GeneralSettings", 10000)
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0, 10000, "the page has arrived")
        const reminder = part(pages, "tooltip")
        tryVerify(() => reminder.status === Loader.Ready && reminder.item.width > 0, 5000, "the reminder shows")
        const strip = part(reminder.item, "rectangleWarning")
        mouseClick(strip, 12, strip.height / 2)
        tryCompare(strip, "width", 324, 5000)
        const frame = shownRect(strip)
        compare([frame.right - frame.x, frame.bottom - frame.y], [324, strip.height], "the open drawer shows whole")
        verify(frame.right <= main.width, "inside the window")
        const link = part(reminder.item, "startStepByStep")
        const shown = shownRect(link)
        compare([shown.right - shown.x, shown.bottom - shown.y].map(Math.round),
                [link.width, link.height].map(Math.round), "the link shows whole")
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, "open_" + data.tag) !== "")
    }
}
