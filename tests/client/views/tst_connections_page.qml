import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "ConnectionsPage"
    when: windowShown

    property var main: FakeMain {
        property int tutorialStarts: 0
        readonly property FakeDisconnectionWarning modalDisconnectionWarningDialog: FakeDisconnectionWarning {}
        function startTutorial() {
            tutorialStarts++
        }
        function isAppActive(name) {
            return false
        }
    }
    property QtObject pagesLoader: QtObject {
        property string currentPage: "ConnectionPage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data])
        }
    }

    // The page area of the window beside the open sidebar.
    Window {
        id: stage
        width: 1340
        height: 900
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        ConnectionPage {}
    }
    // The view switcher over a model that records the sample-data call.
    Component {
        id: switcherComponent
        Connection {
            property int mockedLoads: 0
            model: QtObject {
                function loadMockedData() {
                    mockedLoads++
                }
            }
            width: 1200
            height: 480
        }
    }

    function init() {
        AppController.reset()
        RecentAppsController.reset()
        LoginController.reset()
        ViewHarness.setConnections([])
        main.resizeAspectRatio = 1
        main.tutorialStarts = 0
        main.modalDisconnectionWarningDialog.reset()
        pagesLoader.navigations = []
        stage.width = 1340
        stage.height = 900
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open() {
        const page = createTemporaryObject(pageComponent, stage.contentItem)
        verify(page !== null)
        tryVerify(() => !isPolishScheduled(part(page, "containerRoot")), 5000, "the page is laid out")
        return page
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    // Which of the three views the page shows; exactly one is active and visible.
    function shownView(page) {
        const names = ["connectionsEmptyState", "connectionsWaitingConnection", "connectionsClosed"]
        const active = names.filter(name => part(page, name).active)
        compare(active.length, 1, "one view at a time: " + active)
        compare(part(page, active[0]).visible, true)
        verify(part(page, active[0]).item !== null)
        return active[0]
    }
    function entries(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ "id": 200 + i, "name": "App " + i, "category": "Game", "routeSelection": "auto",
                        "serverUnavailable": false, "icon": "image://appicon/" + (200 + i), "enabled": i === 1 })
        return list
    }

    function test_view_choice_data() {
        return [
            { "tag": "nothing enabled", "enabled": false, "dev": false, "rows": 0, "view": "connectionsEmptyState" },
            { "tag": "nothing enabled, connections left", "enabled": false, "dev": false, "rows": 1,
              "view": "connectionsEmptyState" },
            { "tag": "enabled, no connection", "enabled": true, "dev": false, "rows": 0,
              "view": "connectionsWaitingConnection" },
            { "tag": "enabled, connections", "enabled": true, "dev": false, "rows": 2, "view": "connectionsClosed" },
            { "tag": "developer, nothing enabled", "enabled": false, "dev": true, "rows": 0,
              "view": "connectionsWaitingConnection" },
            { "tag": "developer, connections", "enabled": false, "dev": true, "rows": 1, "view": "connectionsClosed" }
        ]
    }
    function test_view_choice(data) {
        AppController.hasEnabledApps = data.enabled
        LoginController.devMode = data.dev
        for (let i = 0; i < data.rows; ++i)
            ViewHarness.addConnection({ "app": "Game " + i })
        const page = open()
        compare(shownView(page), data.view)
        compare(part(page, "step1").isHomePage, false)
        compare(part(page, "headerRow").visible, false)
    }

    function test_view_follows_apps_and_connections() {
        const page = open()
        compare(shownView(page), "connectionsEmptyState")
        AppController.hasEnabledApps = true
        compare(shownView(page), "connectionsWaitingConnection")
        const first = ViewHarness.addConnection({ "app": "Arena" })
        compare(shownView(page), "connectionsClosed")
        const table = part(page, "connectionsClosed").item
        ViewHarness.closeConnection(first)
        compare(shownView(page), "connectionsWaitingConnection")
        ViewHarness.addConnection({ "app": "Arena" })
        compare(shownView(page), "connectionsClosed")
        verify(part(page, "connectionsClosed").item !== table, "the table starts anew")
        AppController.hasEnabledApps = false
        compare(shownView(page), "connectionsEmptyState")
    }

    function test_state_heights_data() {
        return [
            { "tag": "no recent app", "apps": 0, "height": 487 },
            { "tag": "one", "apps": 1, "height": 477 },
            { "tag": "three", "apps": 3, "height": 477 },
            { "tag": "four", "apps": 4, "height": 363 },
            { "tag": "twelve", "apps": 12, "height": 363 }
        ]
    }
    function test_state_heights(data) {
        RecentAppsController.recentApps = entries(data.apps)
        const page = open()
        compare(part(page, "connectionsEmptyState").height, data.height)
        compare(part(page, "connectionsEmptyState").item.height, data.height)
        AppController.hasEnabledApps = true
        tryCompare(part(page, "connectionsWaitingConnection"), "height", data.height)
        // The view stands 24 below the bar.
        const bar = part(page, "step1")
        compare(part(page, "connectionsWaitingConnection").y, bar.y + bar.height + 24)
    }

    // Scrolling only while the column and 100 more do not fit the page area.
    function test_scroll_rule_data() {
        return [
            { "tag": "50 short", "room": 50, "scroll": true },
            { "tag": "exactly 100", "room": 100, "scroll": false },
            { "tag": "110 to spare", "room": 110, "scroll": false }
        ]
    }
    function test_scroll_rule(data) {
        const page = open()
        const column = part(page, "containerRoot")
        stage.height = column.height + data.room
        tryCompare(page, "scrollEnabled", data.scroll)
    }

    function test_tutorial_link_data() {
        return [{ "tag": "empty", "enabled": false, "state": "emptyState" },
                { "tag": "waiting", "enabled": true, "state": "waitingState" }]
    }
    function test_tutorial_link(data) {
        AppController.hasEnabledApps = data.enabled
        const page = open()
        const state = part(page, data.state)
        compare(state.noResultText, "No active connections")
        compare(state.textNotFound, "Optimize for better performance. Data will appear.")
        compare(state.iconSource, data.enabled ? "arrowUpArrowDown" : "signalStream")
        // Only the empty state's text block has a height of its own.
        compare(state.height, data.enabled ? state.implicitHeight : 100)
        state.linkActivatedAction()
        compare(main.tutorialStarts, 1)
    }

    function test_switcher_data() {
        return [
            { "tag": "off", "dev": false, "enabled": false, "rows": 0, "index": 0, "loads": 0 },
            { "tag": "waiting", "dev": false, "enabled": true, "rows": 0, "index": 1, "loads": 0 },
            { "tag": "table", "dev": false, "enabled": true, "rows": 1, "index": 2, "loads": 0 },
            { "tag": "developer", "dev": true, "enabled": false, "rows": 0, "index": 1, "loads": 1 }
        ]
    }
    function test_switcher(data) {
        LoginController.devMode = data.dev
        AppController.hasEnabledApps = data.enabled
        for (let i = 0; i < data.rows; ++i)
            ViewHarness.addConnection({ "app": "Game " + i })
        const switcher = createTemporaryObject(switcherComponent, stage.contentItem)
        verify(switcher !== null)
        compare(switcher.currentIndex, data.index)
        compare(switcher.count, 3, "all three views are made at once")
        compare(switcher.mockedLoads, data.loads)
    }

    function test_screenshots_data() {
        return [
            // The page area beside the closed sidebar, below the navigation bar.
            { "tag": "empty_r1", "scale": 1, "width": 1364, "height": 740 },
            { "tag": "empty_r075", "scale": 0.75, "width": 1023, "height": 555 },
            { "tag": "waiting_r1", "scale": 1, "width": 1364, "height": 740, "enabled": true, "apps": 2 },
            { "tag": "waiting_r075", "scale": 0.75, "width": 1023, "height": 555, "enabled": true, "apps": 2 },
            { "tag": "table_r1", "scale": 1, "width": 1364, "height": 740, "enabled": true, "apps": 2, "table": true },
            { "tag": "table_r075", "scale": 0.75, "width": 1023, "height": 555, "enabled": true, "apps": 2,
              "table": true }
        ]
    }
    function test_screenshots(data) {
        AppController.proxyRunning = true
        AppController.hasEnabledApps = data.enabled === true
        main.resizeAspectRatio = data.scale
        stage.width = data.width
        stage.height = data.height
        RecentAppsController.recentApps = entries(data.apps || 0)
        if (data.table) {
            ViewHarness.addConnection({ "app": "App 1", "finalServer": 3, "tcp": true, "ping": 38, "sent": 48213,
                                        "received": 1893344 })
            for (let i = 0; i < 4; ++i)
                ViewHarness.addConnection({ "app": "App 1", "finalServer": 4 + (i % 2), "port": 27015 + i,
                                            "remote": "185.25.182." + (10 + i), "sent": 1024 * (i + 1) })
            ViewHarness.addConnection({ "app": "App 2", "finalServer": 5, "remote": "2a0c:77:0:0:0:0:0:30",
                                        "ping": 112, "sent": 0, "received": 0 })
        }
        const page = open()
        if (data.table) {
            const table = part(page, "connectionsClosed").item
            const tree = part(table, "treeView")
            tryCompare(tree, "rows", 2)
            tree.toggleExpanded(0)
            tryCompare(tree, "rows", 6)
            const loader = part(page, "connectionsClosed")
            page.flickable.contentY = Math.min(loader.mapToItem(page.flickable.contentItem, 0, 0).y - 150,
                                               page.flickable.contentHeight - page.flickable.height)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
