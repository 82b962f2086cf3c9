import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import quorvel
import "ItemSearch.js" as ItemSearch

// Every main page in the real window at both window sizes, with the "No internet connection
// detected." banner taking its room above the page: whatever the user can act on is in sight, or
// in a list that scrolls to it. A column or list that grows past the window without scrolling
// (the library's letters at the small size) leaves its last entries out of reach.
TestCase {
    id: testCase
    name: "ListsInWindow"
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
        GeneralSettingsController.reset()
        TrafficShaperController.reset()
        MultiInternetController.reset()
        GamePageController.reset()
        GamesPingController.reset()
        DiagnosticsController.reset()
        ViewHarness.setConnections([])
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    // The rectangle of the item in the window, [left, top, right, bottom].
    function box(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        return [topLeft.x, topLeft.y, topLeft.x + item.width, topLeft.y + item.height]
    }
    function meet(a, b) {
        return [Math.max(a[0], b[0]), Math.max(a[1], b[1]), Math.min(a[2], b[2]), Math.min(a[3], b[3])]
    }
    // Inside, rounded outwards by a pixel for the anti-aliased edges.
    function within(inner, outer) {
        return inner[0] >= outer[0] - 1 && inner[1] >= outer[1] - 1 && inner[2] <= outer[2] + 1
                && inner[3] <= outer[3] + 1
    }
    // The item by its name, or by its type below the nearest named part that holds it.
    function describe(item) {
        let named = item
        while (named && named.objectName === "")
            named = named.parent
        const name = named === item ? item.objectName
                                    : (named ? named.objectName + "/" : "") + String(item).replace(/\(.*$/, "")
        return name + " " + box(item).map(Math.round)
    }

    // What the user can act on and cannot see: every shown button, field, combo box and mouse area
    // outside the part of the window its clipping parents leave in sight. A list that scrolls
    // stands for what it holds, which the user scrolls to, and must itself be in sight.
    function outOfReach(root) {
        const found = []
        const pending = [{ "item": root, "sight": [0, 0, main.width, main.height] }]
        while (pending.length > 0) {
            const next = pending.shift()
            const item = next.item
            if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
                continue
            const control = item instanceof T.AbstractButton || item instanceof T.TextField
                    || item instanceof T.ComboBox || item instanceof T.TextArea
                    || (item instanceof MouseArea && item.enabled)
            const scrolls = item instanceof Flickable && item.interactive
            if ((control || scrolls) && !within(box(item), next.sight))
                found.push(describe(item))
            if (scrolls)
                continue
            const sight = item.clip ? meet(next.sight, box(item)) : next.sight
            for (let i = 0; i < item.children.length; ++i)
                pending.push({ "item": item.children[i], "sight": sight })
        }
        return found
    }

    readonly property var gameData: ({ "appId": 7, "gameName": "Demo Arena", "category": "Shooter" })
    readonly property var pages: [
        { "page": "views/HomePage/HomePage.qml", "pageName": "HomePage" },
        { "page": "views/GamesLibrary/GamesLibrary.qml", "pageName": "GamesLibrary" },
        { "page": "views/GamePage/GamePage.qml", "pageName": "GamePage", "pageData": gameData },
        { "page": "views/GamePage/RegionSelection.qml", "pageName": "RegionSelection", "pageData": gameData },
        { "page": "views/ConnectionPage/ConnectionPage.qml", "pageName": "ConnectionPage" },
        { "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics" },
        { "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings" },
        { "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet" },
        { "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper" },
        { "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost" },
        { "page": "views/Profile/Profile.qml", "pageName": "Profile" },
        { "page": "views/Help/Help.qml", "pageName": "Help" },
        { "page": "views/CommunityServers/CommunityServers.qml", "pageName": "CommunityServers" },
        { "page": "views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml", "pageName": "ScannerSelection" },
        { "page": "views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
          "pageName": "ContinentSelection",
          "pageData": { "appId": 7, "gameName": "Demo Arena", "gameIcon": "", "availableContinents": [] } },
        { "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics", "tab": 1, "name": "real-time",
          "prepare": () => DiagnosticsController.enabled = true },
        { "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics", "tab": 2, "name": "ping monitoring" },
        // Lists longer than the window: a dozen games' connections, six interfaces.
        { "page": "views/ConnectionPage/ConnectionPage.qml", "pageName": "ConnectionPage", "name": "twelve games",
          "prepare": () => ViewHarness.setConnections(Array.from({ "length": 12 }, (unused, i) => "Game " + (i + 1))) },
        { "page": "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
          "pageName": "ConnectionDetails", "pageData": { "connectionId": 41, "gameName": "Demo Arena", "gameIcon": "" },
          "prepare": () => {
              ViewHarness.setConnections([])
              ViewHarness.addConnection({ "id": 41, "app": "Demo Arena" })
          } },
        { "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet", "name": "six interfaces",
          "prepare": () => MultiInternetController.publish(Array.from({ "length": 6 }, (unused, i) => ({
              "index": i + 3, "name": "Ethernet " + (i + 1), "device": "Adapter model " + (i + 1),
              "macAddress": "02:00:00:00:00:0" + i, "enabled": true, "isp": "Provider " + (i + 1),
              "publicIPv4": "203.0.113." + (10 + i), "hasInternet": true, "metric": 10 + i,
              "priority": i + 1, "ipv4": "192.168.0." + (10 + i)
          }))) }
    ]

    function test_every_control_is_in_reach_data() {
        const rows = []
        for (const entry of pages) {
            for (const preset of [0, 1]) {
                const row = Object.assign({ "preset": preset }, entry)
                row.tag = entry.pageName + (entry.name ? " " + entry.name : "") + (preset === 0 ? " r1" : " r0.75")
                rows.push(row)
            }
        }
        // Several processes share the rows out (see the tests' CMakeLists.txt): this one's part.
        return rows.filter((row, index) => ViewHarness.inShare(index))
    }
    function test_every_control_is_in_reach(data) {
        if (data.prepare)
            data.prepare()
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        const pagesLoader = part(main, "pagesLoader")
        main.isLogged = true
        main.isNetworkmapFinished = true
        pagesLoader.navigate(data.page, data.pageName, data.pageData)
        tryVerify(() => pagesLoader.status === Loader.Ready && pagesLoader.currentPage === data.pageName, 10000)
        part(main, "windowMessages").setInternetConnection(false)
        tryVerify(() => part(main, "toastMessage").active && pagesLoader.Layout.topMargin > 0, 5000,
                  "the banner is shown")
        const entry = Array.prototype.slice.call(pagesLoader.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pagesLoader.x === 0, 10000, "the page has arrived")
        if (data.tab !== undefined) {
            const tabButton = ItemSearch.search(ViewHarness, pagesLoader.item, "tabButton" + data.tab)
            verify(tabButton !== null, "the tab's button")
            mouseClick(tabButton)
            const tabName = ["scannerTab", "realTimeTab", "pingMonitoringTab"][data.tab]
            tryVerify(() => {
                const tab = ItemSearch.search(ViewHarness, pagesLoader.item, tabName)
                return tab !== null && tab.status === Loader.Ready
            }, 5000, "the tab loads")
        }
        wait(300)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, data.tag.replace(/[ .-]+/g, "_")) !== "")
        compare(outOfReach(pagesLoader.item), [], "out of reach in " + [main.width, main.height])
    }
}
