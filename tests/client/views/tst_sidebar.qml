import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import BuildInfo 1.0
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "Sidebar"
    when: windowShown

    // The window members the sidebar reads, and the page being shown.
    property var main: FakeMain {}
    property var pagesLoader: QtObject {
        property string currentPage: "HomePage"
    }

    // The page area beside the sidebar, as dark as the window behind it.
    Window {
        id: stage
        width: 560
        height: 820
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: sidebarComponent
        Sidebar {
            width: (state === "close" ? 76 : 220) * main.resizeAspectRatio
            height: 810 * main.resizeAspectRatio
        }
    }

    // Every click that reaches the window, with how many events were sent before it.
    property var navigations: []

    readonly property var labels: ["Home", "Connections", "Library", "Community servers", "Network Analyzer",
        "PC Boost", "Multi internet", "Traffic Shaper", "General Settings", "Help Center"]
    readonly property var events: ["sidebar_home_client", "sidebar_connections_client", "sidebar_library_client",
        "sidebar_cs_click", "sidebar_network_analyzer_client", "sidebar_fps_boost_client",
        "sidebar_multi_internet_client", "sidebar_traffic_prioritizer", "sidebar_config_client",
        "sidebar_help_center_client"]
    readonly property var documents: ["views/HomePage/HomePage.qml", "views/ConnectionPage/ConnectionPage.qml",
        "views/GamesLibrary/GamesLibrary.qml", "views/CommunityServers/CommunityServers.qml",
        "views/ConnectionDiagnostics/Diagnostics.qml", "views/PerformanceBoost/PerformanceBoost.qml",
        "views/MultiInternet/MultiInternet.qml", "views/TrafficShaper/TrafficShaper.qml",
        "views/GeneralSettings/GeneralSettings.qml", "views/Help/Help.qml"]
    readonly property var eventNames: ["home", "connections", "library", "community_servers", "diagnostics",
        "performance_boost", "multi_internet", "traffic_shaper", "settings", "help"]
    readonly property var stackPages: ["HomePage", "ConnectionPage", "GamesLibrary", "CommunityServers", "Diagnostics",
        "PerformanceBoost", "MultiInternet", "TrafficShaper", "GeneralSettings", "Help"]

    function init() {
        AppController.reset()
        FpsBoostController.reset()
        TrafficShaperController.reset()
        GeneralSettingsController.reset()
        MultiInternetController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isTutorialStarted = false
        main.isTutorialRunning = false
        main.hasOneInterfaceEnabled = false
        pagesLoader.currentPage = "HomePage"
        navigations = []
    }

    function open(properties) {
        const sidebar = createTemporaryObject(sidebarComponent, stage.contentItem, properties || {})
        verify(sidebar !== null)
        sidebar.iconClicked.connect((qmlDocument, nameInEvent, stackPage) => {
                                        navigations.push({
                                                             "args": [qmlDocument, nameInEvent, stackPage],
                                                             "tracks": AppController.count("track")
                                                         })
                                    })
        waitForRendering(stage.contentItem)
        return sidebar
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function entries(sidebar) {
        const repeater = part(sidebar, "columnItems")
        const list = []
        for (let i = 0; i < repeater.count; ++i)
            list.push(repeater.itemAt(i))
        return list
    }
    function shown(sidebar) {
        return entries(sidebar).filter(entry => entry.visible)
    }
    function trackedEvents() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function currentOnes(sidebar) {
        return entries(sidebar).concat([part(sidebar, "profile"), part(sidebar, "logo")])
        .filter(entry => entry.isCurrent).map(entry => entry.text)
    }

    function test_entries_data() {
        return [
            { "tag": "no community servers", "servers": 0, "labels": labels.filter(l => l !== "Community servers") },
            { "tag": "three community servers", "servers": 3, "labels": labels }
        ]
    }
    function test_entries(data) {
        AppController.numCommunityServers = data.servers
        const sidebar = open()
        compare(entries(sidebar).length, 10)
        compare(shown(sidebar).map(entry => entry.text), data.labels)
        // The shown entries stand one below the other, 3 apart, wherever one is missing.
        const visible = shown(sidebar)
        for (let i = 1; i < visible.length; ++i)
            compare(visible[i].y, visible[i - 1].y + visible[i - 1].height + 3, visible[i].text)
        for (const entry of visible) {
            compare(entry.width, 50, entry.text)
            compare(entry.x, 13, entry.text)
        }

        // A change of the count, or of a new-feature flag, makes all ten entries anew, placed as
        // before; the column goes on working.
        const before = entries(sidebar)
        AppController.numCommunityServers = data.servers === 0 ? 1 : 0
        compare(entries(sidebar).length, 10)
        verify(entries(sidebar).every((entry, index) => entry !== before[index]), "fresh entries")
        const counted = entries(sidebar)
        FpsBoostController.newFeatureAvailable = true
        verify(entries(sidebar).every((entry, index) => entry !== counted[index]), "fresh entries again")
        compare(shown(sidebar).length, data.servers === 0 ? 10 : 9)
        verify(part(entries(sidebar)[5], "newFeatureMarker").visible)
        waitForRendering(stage.contentItem)
        const again = shown(sidebar)
        for (let i = 1; i < again.length; ++i)
            compare(again[i].y, again[i - 1].y + again[i - 1].height + 3, again[i].text)
        for (const entry of again)
            compare(entry.x, 13, entry.text)
    }

    function test_current_entry_data() {
        const rows = stackPages.map((page, index) => ({ "tag": page, "page": page, "current": [labels[index]] }))
        return rows.concat([
            { "tag": "game page", "page": "GamePage", "current": ["Connections"] },
            { "tag": "region selection", "page": "RegionSelection", "current": ["Connections"] },
            { "tag": "connection details", "page": "ConnectionDetails", "current": ["Connections"] },
            { "tag": "profile", "page": "Profile", "current": ["Profile"] },
            { "tag": "login", "page": "Login", "current": [] },
            { "tag": "no page", "page": "", "current": [] }
        ])
    }
    function test_current_entry(data) {
        AppController.numCommunityServers = 2
        pagesLoader.currentPage = data.page
        const sidebar = open()
        compare(currentOnes(sidebar), data.current)
        for (const entry of entries(sidebar).concat([part(sidebar, "profile")])) {
            const current = data.current.indexOf(entry.text) !== -1
            compare(part(entry, "currentPageBar").color, current ? Qt.color("#ec4046") : Qt.color("transparent"))
            compare(part(entry, "textIcon").color, current ? Qt.color("#ec4046") : Qt.color("#ffffff"))
        }
    }

    function test_clicks_data() {
        const rows = labels.map((label, index) => ({
                                                       "tag": label, "index": index, "event": events[index],
                                                       "navigation": [documents[index], eventNames[index], stackPages[index]]
                                                   }))
        return rows.concat([
            { "tag": "the current page's entry", "index": 0, "event": "sidebar_home_client", "current": "HomePage",
              "navigation": [documents[0], "home", "HomePage"] },
            { "tag": "profile", "name": "profile", "event": "sidebar_profile_client",
              "navigation": ["views/Profile/Profile.qml", "profile", "Profile"] },
            { "tag": "logo", "name": "logo" }
        ])
    }
    function test_clicks(data) {
        AppController.numCommunityServers = 1
        pagesLoader.currentPage = data.current || "GamesLibrary"
        const sidebar = open()
        const entry = data.name ? part(sidebar, data.name) : entries(sidebar)[data.index]
        mouseClick(entry)
        if (!data.event) {
            compare(trackedEvents().length, 0)
            compare(navigations.length, 0)
            return
        }
        compare(trackedEvents(), [[data.event]])
        compare(navigations.length, 1)
        compare(navigations[0].args, data.navigation)
        compare(navigations[0].tracks, 1, "the event goes first")
    }

    function test_tutorial_cover_data() {
        return [
            { "tag": "left", "button": Qt.LeftButton },
            { "tag": "right", "button": Qt.RightButton },
            { "tag": "middle", "button": Qt.MiddleButton }
        ]
    }
    function test_tutorial_cover(data) {
        main.isTutorialStarted = true
        const sidebar = open()
        const cover = part(sidebar, "sidebarBackground")
        verify(!cover.visible, "only while the tutorial runs")
        main.isTutorialRunning = true
        verify(cover.visible)
        for (const entry of entries(sidebar).concat([part(sidebar, "profile")]))
            mouseClick(entry, entry.width / 2, entry.height / 2, data.button)
        compare(trackedEvents().length, 0)
        compare(navigations.length, 0)
        const entry = entries(sidebar)[1]
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryVerify(() => part(sidebar, "sidebarBackgroundArea").containsMouse)
        verify(!part(entry, "toolTip").visible, "no tool tip under the veil")
        // A hover tint from before the veil fades out over 200 ms.
        tryVerify(() => entry.color.a === 0, 2000, "no hover tint under the veil")

        main.isTutorialRunning = false
        mouseClick(entries(sidebar)[0])
        compare(navigations.length, 1)
    }

    function test_tool_tip_data() {
        return [
            { "tag": "shown", "hidden": false },
            { "tag": "overlay", "overlay": true, "hidden": true },
            { "tag": "network map running", "networkMap": true, "hidden": true }
        ]
    }
    function test_tool_tip(data) {
        const sidebar = open()
        const entry = entries(sidebar)[1]
        const tip = part(entry, "toolTip")
        main.overlay = data.overlay === true
        if (data.networkMap)
            NetworkMapController.networkMapStarted()
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryCompare(entry, "color", Qt.color("#1C2026"))
        compare(tip.visible, !data.hidden)
        compare(tip.title, "Connections")
        if (data.networkMap) {
            NetworkMapController.networkMapCompleted(false)
            verify(tip.visible, "back once the run is over, whatever its outcome")
        }
        mouseMove(stage.contentItem, stage.width - 10, stage.height - 10)
        tryVerify(() => entry.color.a === 0)
        verify(!tip.visible)
    }

    function test_logo_has_no_hover_look() {
        const sidebar = open()
        const logo = part(sidebar, "logo")
        mouseMove(logo, logo.width / 2, logo.height / 2)
        mousePress(logo)
        verify(!part(logo, "toolTip").visible)
        compare(logo.color.a, 0)
        verify(!part(logo, "textIcon").visible)
        compare(part(logo, "logoPicture").width, 28)
        mouseRelease(logo)
    }

    function test_markers_data() {
        return [
            { "tag": "nothing new", "flags": [false, false, false], "multi": true, "interface": false,
              "markers": [], "dot": false },
            { "tag": "all new, multi-internet on", "flags": [true, true, true], "multi": true, "interface": true,
              "markers": ["PC Boost", "Traffic Shaper", "General Settings"], "dot": true },
            { "tag": "PC boost new", "flags": [true, false, false], "multi": false, "interface": true,
              "markers": ["PC Boost"], "dot": false },
            { "tag": "settings new", "flags": [false, false, true], "multi": true, "interface": false,
              "markers": ["General Settings"], "dot": false },
            { "tag": "no controllers", "flags": [true, true, true], "multi": true, "interface": true,
              "noControllers": true, "markers": ["General Settings"], "dot": false }
        ]
    }
    function test_markers(data) {
        FpsBoostController.newFeatureAvailable = data.flags[0]
        TrafficShaperController.newFeatureAvailable = data.flags[1]
        GeneralSettingsController.newFeatureAvailable = data.flags[2]
        MultiInternetController.enableMultiInternet = data.multi
        main.hasOneInterfaceEnabled = data.interface
        AppController.numCommunityServers = 1
        const sidebar = open()
        if (data.noControllers) {
            sidebar.fpsBoostController = null
            sidebar.trafficShaperController = null
            entries(sidebar)[6].multiInternetController = null
        }
        const all = entries(sidebar).concat([part(sidebar, "profile"), part(sidebar, "logo")])
        compare(all.filter(entry => part(entry, "newFeatureMarker").visible).map(entry => entry.text), data.markers)
        compare(all.filter(entry => part(entry, "multiInternetDot").visible).map(entry => entry.text),
                data.dot ? ["Multi internet"] : [])
        for (const entry of all)
            verify(!(part(entry, "newFeatureMarker").visible && part(entry, "multiInternetDot").visible), entry.text)
        // The tool tip tells of the new feature too.
        for (const entry of entries(sidebar))
            compare(part(entry, "toolTip").isNewFeature, data.markers.indexOf(entry.text) !== -1, entry.text)
    }

    function test_version() {
        const sidebar = open()
        const version = part(sidebar, "title").text
        compare(version, "v" + BuildInfo.getQuorvelVersion())
        verify(/^v\d+\.\d+\.\d+$/.test(version), version)
    }

    function test_scale_data() {
        return [
            { "tag": "r 1", "ratio": 1, "glyph": 16, "bar": 5, "barMargin": 9, "bottomMargin": 20, "x": 13 },
            { "tag": "r 0.75", "ratio": 0.75, "glyph": 13, "bar": 3.75, "barMargin": 0.25, "bottomMargin": 0, "x": 4 }
        ]
    }
    function test_scale(data) {
        main.resizeAspectRatio = data.ratio
        const sidebar = open()
        const profile = part(sidebar, "profile")
        compare(profile.Layout.bottomMargin, data.bottomMargin)
        for (const entry of shown(sidebar).concat([profile])) {
            compare(part(entry, "textIcon").pixelSize, data.glyph, entry.text)
            const bar = part(entry, "currentPageBar")
            compare(bar.width, data.bar, entry.text)
            compare(bar.anchors.rightMargin, data.barMargin, entry.text)
            compare(entry.x, data.x, entry.text)
            compare(entry.height, 50 * data.ratio, entry.text)
        }
        // The version's line ends 40 above the bottom; the profile entry sits on it.
        const version = part(sidebar, "title")
        fuzzyCompare(version.y + version.height, sidebar.height - 40, 1)
        fuzzyCompare(profile.y + profile.height + data.bottomMargin, version.y, 1)
    }

    // Fresh entries follow the sidebar at once; once the steps have set the first eight, those
    // follow one after another and the last two still at once.
    function test_state_cascade() {
        AppController.numCommunityServers = 1
        const sidebar = open()
        const list = entries(sidebar)
        sidebar.state = "open"
        for (const entry of list)
            compare(entry.state, "left", entry.text)
        tryCompare(part(sidebar, "timerSidebar"), "running", false)
        compare(part(sidebar, "timerSidebar").index, 8)
        waitForRendering(stage.contentItem)
        for (const entry of list) {
            compare(entry.state, "left", entry.text)
            compare(entry.x, 10, entry.text)
            compare(entry.width, sidebar.width * 0.91, entry.text)
        }
        compare(part(sidebar, "profile").state, "middle")
        compare(part(sidebar, "logo").state, "middle")
        compare(part(sidebar, "currentPageBar").anchors.rightMargin, 6)

        sidebar.state = "close"
        compare(list[8].state, "middle")
        compare(list[9].state, "middle")
        compare(list[0].state, "left", "set by the next step")
        tryCompare(list[7], "state", "middle")
        tryCompare(part(sidebar, "timerSidebar"), "running", false)
        for (const entry of list)
            compare(entry.state, "middle", entry.text)

        // A change of the count makes fresh entries, which follow the sidebar by binding again,
        // and opening again steps them out once more.
        AppController.numCommunityServers = 0
        const fresh = entries(sidebar)
        verify(fresh.every((entry, index) => entry !== list[index]), "fresh entries")
        for (const entry of fresh)
            compare(entry.state, "middle", entry.text)
        sidebar.state = "open"
        for (const entry of fresh)
            compare(entry.state, "left", entry.text)
        tryCompare(part(sidebar, "timerSidebar"), "running", false)
        for (const entry of fresh)
            compare(entry.state, "left", entry.text)
    }

    function test_screenshots_data() {
        return [
            { "tag": "r 1", "ratio": 1, "suffix": "r1" },
            { "tag": "r 0.75", "ratio": 0.75, "suffix": "r075" }
        ]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        AppController.numCommunityServers = 2
        FpsBoostController.newFeatureAvailable = true
        MultiInternetController.enableMultiInternet = true
        main.hasOneInterfaceEnabled = true
        const sidebar = open()
        verify(ViewHarness.saveScreenshot(stage, "closed_home_" + data.suffix) !== "")

        const entry = entries(sidebar)[5]
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryCompare(part(entry, "toolTip"), "opened", true)
        tryCompare(entry, "color", Qt.color("#1C2026"))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "hover_" + data.suffix) !== "")
        mouseMove(stage.contentItem, stage.width - 10, stage.height - 10)
        tryCompare(part(entry, "toolTip"), "visible", false)

        pagesLoader.currentPage = "GamePage"
        sidebar.state = "open"
        tryCompare(part(sidebar, "timerSidebar"), "running", false)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "open_" + data.suffix) !== "")

        sidebar.state = "close"
        tryCompare(part(sidebar, "timerSidebar"), "running", false)
        main.isTutorialStarted = true
        main.isTutorialRunning = true
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "tutorial_" + data.suffix) !== "")
    }
}
