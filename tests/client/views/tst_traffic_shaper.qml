import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import TrafficShaperModel
import RealTrafficShaper
import "fakes"
import "ItemSearch.js" as ItemSearch

// The traffic shaper page: which of the turn-on panel and the working content shows, the panel's
// texts and actions, the header's switches, a rule change through the filter model's order, the
// reset question, the drawer's hand-over and the visit's start and end.
TestCase {
    id: testCase
    name: "TrafficShaper"
    when: windowShown

    property var toasts: []
    property int profileSends: 0
    property var navigations: []
    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {
            testCase.toasts.push([title, severity, autohide, isSnackBar, button, aux])
        }
        function sendMixpanelProfileProperties() {
            testCase.profileSends += 1
        }
    }
    property var pagesLoader: QtObject {
        function navigate(source, name, data, popLast) {
            testCase.navigations.push([source, name, data, popLast])
        }
    }
    property Rectangle clientGreyBorder: Rectangle {
        border.width: 1
    }

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true.
        Rectangle {
            anchors.fill: parent
            z: 40
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            property alias loader: loader
            width: stage.width
            height: stage.height
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml"
            }
        }
    }

    Component {
        id: realShaperComponent
        RealTrafficShaper {}
    }

    function init() {
        AppController.reset()
        TrafficShaperController.reset()
        toasts = []
        profileSends = 0
        navigations = []
        main.resizeAspectRatio = 1
        main.overlay = false
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function holder() {
        const made = createTemporaryObject(pageComponent, stage.contentItem)
        verify(made !== null)
        tryVerify(() => made.page !== null)
        return made
    }
    function make() {
        const page = holder().page
        waitForRendering(stage.contentItem)
        return page
    }
    // A page that shows its working content.
    function working() {
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = 1700000000
        return make()
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function showsPanel(page) {
        return part(page, "initialStateLoader").visible
    }
    function showsContent(page) {
        return part(page, "contentLoader").visible
    }
    function headerShown(page) {
        return ["turnOffButton", "smartModeRow", "buttonResetToDefault"].map(name => part(page, name).visible)
    }
    function panel(page) {
        const loader = part(page, "initialStateLoader")
        tryVerify(() => loader.item !== null)
        return loader.item
    }
    function drawerOpen(page) {
        const drawer = part(page, "bandwidthDrawer")
        return drawer.active && drawer.item !== null && drawer.item.opened
    }

    // Page state

    // On Linux the shaper works under both capture methods: the packet filter on the TUN pair
    // ("winpkf") blocks nothing.
    function test_page_state_data() {
        const rows = []
        for (const ndis of [false, true])
            for (const on of [false, true])
                for (const stamp of [0, 1700000000])
                    rows.push({ "tag": (ndis ? "packet filter" : "flow filter") + ", " + (on ? "on" : "off") + ", stamp " + stamp,
                                "ndis": ndis, "on": on, "stamp": stamp, "content": on && stamp > 0 })
        return rows
    }
    function test_page_state(data) {
        AppController.divertDriver = data.ndis ? "winpkf" : "nfsdk"
        TrafficShaperController.enabled = data.on
        TrafficShaperController.limitsSetTimestamp = data.stamp
        const page = make()
        compare(page.hasSpeedtestHistory, data.stamp > 0)
        compare(showsContent(page), data.content)
        compare(showsPanel(page), !data.content)
        compare(headerShown(page), [data.content, data.content, data.content])
        verify(part(page, "helpIconText").visible)
    }

    // The flag is taken once: a stamp that arrives while the page lives moves nothing.
    function test_history_is_taken_once() {
        TrafficShaperController.enabled = true
        const page = make()
        TrafficShaperController.limitsSetTimestamp = 1700000000
        wait(0)
        verify(!page.hasSpeedtestHistory)
        verify(showsPanel(page))
    }

    function test_note_line() {
        const page = working()
        const note = part(page, "shapingNote")
        verify(!note.visible)
        TrafficShaperController.shapingNote = "Shaping has no effect on this system."
        tryVerify(() => note.visible)
        compare(note.text, "Shaping has no effect on this system.")
        TrafficShaperController.shapingNote = ""
        tryVerify(() => !note.visible)
    }

    // The panel takes the page below the header, and the page does not scroll for it.
    function test_panel_fills_the_page() {
        const page = make()
        const loader = part(page, "initialStateLoader")
        compare(loader.height, page.height - page.reservedHeaderHeight - 37)
        verify(!page.scrollEnabled)
        TrafficShaperController.shapingNote = "Shaping has no effect on this system."
        tryVerify(() => part(page, "shapingNote").visible)
        verify(!page.scrollEnabled, "the note takes its height from the panel")
        const note = part(page, "shapingNote")
        tryCompare(loader, "height", page.height - page.reservedHeaderHeight - 37 - note.height - 16)
    }

    // Initial state panel

    function test_panel_texts_data() {
        const dark = { "border": "#191D24", "top": "#191D24", "icon": "#313741" }
        return [
            { "tag": "Dr.Web and NDIS", "drweb": true, "ndis": true, "state": "drweb", "circle": dark,
                "title": "Traffic Shaper is not compatible with the “Dr.Web” software.",
                "description": "To use this feature, you need to uninstall Dr.Web from your computer.<br> After removing it, restart your PC to use the Traffic Shaper." },
            { "tag": "packet filter", "drweb": false, "ndis": true, "state": "default",
                "circle": { "border": "#3B3B3B", "top": "#2d2d2d", "icon": "#EBECED" },
                "title": "Click to turn on Traffic Shaper", "description": "Reduce congestion and improve stability." },
            { "tag": "default", "drweb": false, "ndis": false, "state": "default",
                "circle": { "border": "#3B3B3B", "top": "#2d2d2d", "icon": "#EBECED" },
                "title": "Click to turn on Traffic Shaper", "description": "Reduce congestion and improve stability." },
        ]
    }
    function test_panel_texts(data) {
        AppController.divertDriver = data.ndis ? "winpkf" : "nfsdk"
        TrafficShaperController.hasDrWebConflict = data.drweb
        // On, but never measured: the panel shows in every state.
        TrafficShaperController.enabled = true
        const page = make()
        const card = panel(page)
        compare(part(card, "initialStateTitle").text, data.title)
        compare(part(card, "initialStateDescription").text, data.description)
        const circle = part(card, "powerButton")
        compare(circle.border.color, Qt.color(data.circle.border))
        compare(circle.gradient.stops[0].color, Qt.color(data.circle.top))
        compare(part(card, "powerIcon").color, Qt.color(data.circle.icon))
        const area = part(card, "turnOnButtonMousearea")
        compare(area.enabled, data.state === "default")
        compare(area.cursorShape, data.state === "default" ? Qt.PointingHandCursor : Qt.ArrowCursor)
        compare(part(card, "descriptionHover").cursorShape, Qt.ArrowCursor)
        if (data.state !== "default") {
            mouseClick(circle)
            compare(tracks(), [], "a disabled circle does nothing")
            compare(profileSends, 0)
            verify(!part(page, "bandwidthDrawer").active)
        }
    }

    function test_conflict_flag_while_shown() {
        const page = make()
        const card = panel(page)
        const title = part(card, "initialStateTitle")
        const area = part(card, "turnOnButtonMousearea")
        verify(area.enabled)
        TrafficShaperController.hasDrWebConflict = true
        compare(title.text, "Traffic Shaper is not compatible with the “Dr.Web” software.")
        verify(!area.enabled)
        TrafficShaperController.hasDrWebConflict = false
        compare(title.text, "Click to turn on Traffic Shaper")
        verify(area.enabled)
    }

    // With the packet filter the panel names no Windows method and sends nobody to the settings.
    function test_packet_filter_names_no_windows_method() {
        AppController.divertDriver = "winpkf"
        const page = make()
        const card = panel(page)
        for (const name of ["initialStateTitle", "initialStateDescription"]) {
            const text = part(card, name).text
            verify(text.indexOf("NDIS") < 0 && text.indexOf("WFP") < 0, text)
        }
        verify(part(card, "turnOnButtonMousearea").enabled)
    }

    function test_turn_on_data() {
        return [
            { "tag": "on without limits", "on": true, "stamp": 0, "drawer": true, "content": false },
            { "tag": "off without limits", "on": false, "stamp": 0, "drawer": true, "content": false },
            { "tag": "off with limits", "on": false, "stamp": 1700000000, "drawer": false, "content": true },
        ]
    }
    function test_turn_on(data) {
        TrafficShaperController.enabled = data.on
        TrafficShaperController.limitsSetTimestamp = data.stamp
        const page = make()
        mouseClick(part(panel(page), "powerButton"))
        verify(TrafficShaperController.enabled)
        compare(tracks(), [["traffic_turn_on_button"]])
        compare(profileSends, 1)
        if (data.drawer)
            tryVerify(() => drawerOpen(page))
        else
            verify(!part(page, "bandwidthDrawer").active)
        tryCompare(part(page, "contentLoader"), "visible", data.content)
        compare(showsPanel(page), !data.content)
    }

    // Refused by the controller: the panel stays, and the event and profile went all the same.
    function test_turn_on_refused() {
        TrafficShaperController.limitsSetTimestamp = 1700000000
        const page = make()
        TrafficShaperController.refusesEnabling = true
        mouseClick(part(panel(page), "powerButton"))
        verify(!TrafficShaperController.enabled)
        verify(showsPanel(page))
        compare(tracks(), [["traffic_turn_on_button"]])
        compare(profileSends, 1)
    }

    // The real controller over an engine on the simulated flow-filter driver.
    function test_turn_on_reaches_the_engine() {
        const shaper = createTemporaryObject(realShaperComponent, testCase)
        verify(shaper !== null)
        verify(!shaper.engineEnabled())
        TrafficShaperController.backend = shaper.controller
        TrafficShaperController.limitsSetTimestamp = 1700000000
        const page = make()
        mouseClick(part(panel(page), "powerButton"))
        tryVerify(() => shaper.engineEnabled())
        verify(shaper.controller.enabled)
        tryVerify(() => showsContent(page))
        // The header lays its buttons out once they show.
        waitForRendering(stage.contentItem)
        mouseClick(part(page, "turnOffButton"))
        tryVerify(() => !shaper.engineEnabled())
        tryVerify(() => showsPanel(page))
    }

    // Page functions

    function test_safe_limit_data() {
        return [
            { "tag": "zero", "limit": 0, "result": 1000 },
            { "tag": "negative", "limit": -5, "result": 1000 },
            { "tag": "missing", "limit": undefined, "result": 1000 },
            { "tag": "not a number", "limit": NaN, "result": 1000 },
            { "tag": "one", "limit": 1, "result": 1 },
        ]
    }
    function test_safe_limit(data) {
        compare(make().safeLimit(data.limit), data.result)
    }

    function test_kbps_to_mbps() {
        const page = make()
        compare([1499, 1500, 499, 0].map(kbps => page.kbpsToMbps(kbps)), [1, 2, 0, 0])
    }

    function test_has_filtered_optimized_data() {
        return [
            { "tag": "empty list", "apps": [], "optimized": [], "search": "", "result": false },
            { "tag": "one optimized", "apps": ["steam", "chrome"], "optimized": ["chrome"], "search": "", "result": true },
            { "tag": "capitals find lower case", "apps": ["steam", "chrome"], "optimized": ["chrome"], "search": "CHR",
                "result": true },
            { "tag": "match not optimized", "apps": ["steam", "chrome"], "optimized": ["steam"], "search": "CHR",
                "result": false },
            { "tag": "none optimized", "apps": ["steam", "chrome"], "optimized": [], "search": "", "result": false },
        ]
    }
    function test_has_filtered_optimized(data) {
        TrafficShaperController.setApps(data.apps, data.optimized)
        const page = make()
        TrafficShaperController.model.search = data.search
        compare(page.hasFilteredOptimized(), data.result)
    }

    // Every visit opens on the running processes by policy, without a search, and runs the
    // process monitor until it ends, also when it never left the panel.
    function test_visit_start_and_end() {
        TrafficShaperController.model.viewMode = TrafficShaperModel.ModeMyPriorities
        TrafficShaperController.model.search = "steam"
        TrafficShaperController.newFeatureAvailable = true
        const made = holder()
        const model = TrafficShaperController.model
        compare(model.viewMode, TrafficShaperModel.ModeRunningProcesses)
        compare(model.sortRole, TrafficShaperModel.Policy)
        compare(model.sortRole, 260)
        verify(model.sortAscending)
        compare(model.search, "")
        compare(TrafficShaperController.count("startProcessMonitor"), 1)
        verify(part(made.page, "newBadge").active)
        made.loader.active = false
        compare(TrafficShaperController.count("stopProcessMonitor"), 1)
        verify(!TrafficShaperController.newFeatureAvailable)
    }

    // Priority change

    function test_priority_change_data() {
        return [
            { "tag": "custom", "policy": TrafficShaperModel.CustomLimit, "limits": [10000, 2000], "rule": [8000, 1600] },
            { "tag": "custom, 3", "policy": TrafficShaperModel.CustomLimit, "limits": [3, 3], "rule": [2, 2] },
            { "tag": "custom, 1", "policy": TrafficShaperModel.CustomLimit, "limits": [1, 1], "rule": [1, 1] },
            { "tag": "custom, no upload", "policy": TrafficShaperModel.CustomLimit, "limits": [50000, 0],
                "rule": [40000, 1000] },
            { "tag": "block", "policy": TrafficShaperModel.Block, "limits": [10000, 2000], "rule": [0, 0] },
            { "tag": "primary", "policy": TrafficShaperModel.PrimaryPrio, "limits": [10000, 2000], "rule": [0, 0] },
            { "tag": "secondary", "policy": TrafficShaperModel.SecondaryPrio, "limits": [10000, 2000], "rule": [0, 0] },
        ]
    }
    function test_priority_change(data) {
        TrafficShaperController.downloadLimit = data.limits[0]
        TrafficShaperController.uploadLimit = data.limits[1]
        const names = ["a", "b", "c", "d", "e", "f"]
        TrafficShaperController.setApps(names)
        const model = TrafficShaperController.model
        // Sorted and filtered: the fifth visible row is the application "b".
        model.visibleRows = [5, 4, 3, 2, 1, 0]
        const page = working()
        page.applyPolicyChange({ "index": 4 }, data.policy)
        compare(model.lastArgs("setRule"), [1, true, data.policy, data.rule[0], data.rule[1]])
        compare(TrafficShaperController.apps.get(1).policy, data.policy)
        compare(toasts, [["Priority changed!", "success", 4, true, "", "Your preferences have been saved."]])
    }

    function test_refused_rule() {
        TrafficShaperController.setApps(["a", "b"])
        TrafficShaperController.model.ruleAccepted = false
        const page = working()
        page.applyPolicyChange({ "index": 1 }, TrafficShaperModel.CustomLimit)
        compare(TrafficShaperController.model.lastArgs("setRule"), [1, true, TrafficShaperModel.CustomLimit, 1000, 1000])
        compare(TrafficShaperController.apps.get(1).policy, TrafficShaperModel.SecondaryPrio)
        compare(toasts, [["Set your bandwidth first", "error", 4, true, "", ""]])
    }

    // Header

    function test_turn_off() {
        const page = working()
        mouseClick(part(page, "turnOffButton"))
        verify(!TrafficShaperController.enabled)
        compare(tracks(), [["traffic_turn_off_button"]])
        compare(profileSends, 1)
        tryVerify(() => showsPanel(page))
        verify(!showsContent(page))
        compare(headerShown(page), [false, false, false])
    }

    function test_smart_mode_data() {
        return [
            { "tag": "on", "from": false, "message": "Smart mode enabled!",
                "detail": "Traffic will now dynamically adjust based on your bandwidth conditions." },
            { "tag": "off", "from": true, "message": "Smart mode disabled!",
                "detail": "Traffic will no longer dynamically adjust based on your bandwidth conditions." },
        ]
    }
    function test_smart_mode(data) {
        TrafficShaperController.throttleOnSlow = data.from
        const page = working()
        const toggle = part(page, "smartModeToggle")
        compare(toggle.checked, data.from)
        mouseClick(toggle)
        compare(TrafficShaperController.throttleOnSlow, !data.from)
        compare(tracks(), [["traffic_toggle_smartmode", { "toggle_switched": !data.from }]])
        compare(toasts, [[data.message, "success", 4, true, "", data.detail]])
        // A change made elsewhere shows at once.
        TrafficShaperController.throttleOnSlow = data.from
        compare(toggle.checked, data.from)
    }

    function test_help_tips_data() {
        return [
            { "tag": "shaper", "icon": "helpIconText", "tip": "helpToolTip", "colours": ["#313741", "#313741"],
                "title": "Limits speed for connections outside Quorvel" },
            { "tag": "smart mode", "icon": "smartModeHelp", "tip": "smartModeToolTip", "colours": ["#313741", "#555C68"],
                "title": "Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow." },
        ]
    }
    function test_help_tips(data) {
        const page = working()
        const icon = part(page, data.icon)
        const tip = part(page, data.tip)
        verify(!tip.visible)
        compare(icon.color, Qt.color(data.colours[0]))
        mouseMove(icon)
        tryVerify(() => tip.visible)
        compare(tip.title, data.title)
        compare(icon.color, Qt.color(data.colours[1]))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryVerify(() => !tip.visible)
    }

    function test_reset_button_follows_custom_rules() {
        const page = working()
        const button = part(page, "buttonResetToDefault")
        verify(!button.enabled)
        compare(part(page, "resetToDefaultText").color, Qt.color("#555C68"))
        mouseMove(button)
        wait(150)
        // Drawn on a box of its own, never straight over the header's picture.
        compare(part(page, "rectangleresetToDefault").color, Qt.color("#111317"))
        TrafficShaperController.model.customRulesEnabled = true
        verify(button.enabled)
        compare(part(page, "resetToDefaultText").color, Qt.color("#EBECED"))
    }

    function test_reset_data() {
        return [
            { "tag": "yes", "answer": "rightButton", "reset": true },
            { "tag": "cancel", "answer": "leftButton", "reset": false },
            { "tag": "escape", "answer": "", "reset": false },
        ]
    }
    function test_reset(data) {
        TrafficShaperController.setApps(["a", "b"])
        TrafficShaperController.apps.setProperty(1, "policy", TrafficShaperModel.Block)
        TrafficShaperController.model.customRulesEnabled = true
        const page = working()
        const dialog = part(page, "resetDialog")
        mouseClick(part(page, "buttonResetToDefault"))
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        compare(tracks(), [["traffic_reset_priorities"]])
        if (data.answer === "") {
            tryVerify(() => dialog.activeFocus || part(dialog, "rightButton").activeFocus)
            keyClick(Qt.Key_Escape)
        }
        else
            mouseClick(part(dialog, data.answer))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        const model = TrafficShaperController.model
        compare(model.sourceModel.count("resetRules"), data.reset ? 1 : 0)
        compare(TrafficShaperController.apps.get(1).policy,
                data.reset ? TrafficShaperModel.SecondaryPrio : TrafficShaperModel.Block)
        compare(toasts, data.reset ? [["Priorities reset to default!", "success", 4, true, "",
                                       "Your preferences have been removed."]] : [])
        compare(model.calls.filter(call => call.name === "setRule").length, 0)
    }

    // Drawer

    function test_go_to_prioritizer_then_turn_off() {
        const page = make()
        mouseClick(part(panel(page), "powerButton"))
        tryVerify(() => drawerOpen(page))
        TrafficShaperController.model.viewMode = TrafficShaperModel.ModeMyPriorities
        part(page, "bandwidthDrawer").item.goToPrioritizerClicked()
        tryVerify(() => !part(page, "bandwidthDrawer").active)
        verify(page.hasSpeedtestHistory)
        compare(TrafficShaperController.model.viewMode, TrafficShaperModel.ModeRunningProcesses)
        tryVerify(() => showsContent(page))
        verify(!showsPanel(page))
        waitForRendering(stage.contentItem)
        mouseClick(part(page, "turnOffButton"))
        tryVerify(() => showsPanel(page))
        verify(!showsContent(page), "the content goes with the shaper")
    }

    function test_drawer_closed() {
        const page = make()
        mouseClick(part(panel(page), "powerButton"))
        tryVerify(() => drawerOpen(page))
        const first = part(page, "bandwidthDrawer").item
        first.close()
        tryVerify(() => !part(page, "bandwidthDrawer").active)
        verify(showsPanel(page))
        mouseClick(part(panel(page), "powerButton"))
        tryVerify(() => drawerOpen(page))
        verify(part(page, "bandwidthDrawer").item !== first, "a fresh drawer")
    }

    // Pictures

    function test_screenshots_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            const size = ratio === 1 ? "r1" : "r075"
            rows.push({ "tag": "default " + size, "ratio": ratio, "state": "default" })
            rows.push({ "tag": "drweb " + size, "ratio": ratio, "state": "drweb" })
            rows.push({ "tag": "packet filter " + size, "ratio": ratio, "state": "packet filter" })
            rows.push({ "tag": "content " + size, "ratio": ratio, "state": "content" })
            rows.push({ "tag": "reset " + size, "ratio": ratio, "state": "reset" })
            rows.push({ "tag": "drawer " + size, "ratio": ratio, "state": "drawer" })
        }
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        AppController.divertDriver = data.state === "packet filter" ? "winpkf" : "nfsdk"
        TrafficShaperController.hasDrWebConflict = data.state === "drweb"
        TrafficShaperController.newFeatureAvailable = data.state === "default"
        const working = data.state === "content" || data.state === "reset"
        TrafficShaperController.enabled = working
        TrafficShaperController.limitsSetTimestamp = working ? 1700000000 : 0
        TrafficShaperController.model.customRulesEnabled = data.state === "reset"
        if (working)
            TrafficShaperController.shapingNote = "Shaping has no effect on this system: its flow-filter driver does not limit bandwidth."
        const page = make()
        if (data.state === "reset") {
            mouseClick(part(page, "buttonResetToDefault"))
            tryVerify(() => part(page, "resetDialog").opened)
        }
        if (data.state === "drawer") {
            mouseClick(part(panel(page), "powerButton"))
            tryVerify(() => drawerOpen(page) && part(page, "bandwidthDrawer").item.x === page.width - 640)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag.replace(/ /g, "_").replace(".", "")) !== "")
    }
}
