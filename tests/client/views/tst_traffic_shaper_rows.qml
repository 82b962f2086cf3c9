import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import TrafficShaperModel
import RealTrafficShaper
import "fakes"
import "ItemSearch.js" as ItemSearch

// The traffic shaper page's working content: the bandwidth and health cards, the process list's
// tabs, search, sort and empty states, its rows, their policy selector and their bars and limit
// sliders. Runs with the time zone UTC.
TestCase {
    id: testCase
    name: "TrafficShaperRows"
    when: windowShown

    property var toasts: []
    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {
            testCase.toasts.push([title, severity, autohide, isSnackBar, button, aux])
        }
    }
    property var pagesLoader: QtObject {
        function navigate(source, name, data, popLast) {}
    }
    property Rectangle clientGreyBorder: Rectangle {
        border.width: 1
    }

    Window {
        id: stage
        width: 1360
        height: 980
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        Loader {
            width: stage.width
            height: stage.height
            source: "qrc:/qt/qml/quorvel/content/views/TrafficShaper/TrafficShaper.qml"
        }
    }

    Component {
        id: realRowsComponent
        RealShaperRows {}
    }

    // 14/11/23 - 22:13:20 UTC.
    readonly property int stamp: 1700000000
    readonly property int secondary: TrafficShaperModel.SecondaryPrio
    readonly property int primary: TrafficShaperModel.PrimaryPrio
    readonly property int custom: TrafficShaperModel.CustomLimit
    readonly property int block: TrafficShaperModel.Block

    function init() {
        AppController.reset()
        TrafficShaperController.reset()
        toasts = []
        main.resizeAspectRatio = 1
        stage.width = 1360
        stage.height = 980
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = stamp
        TrafficShaperController.downloadLimit = 10000
        TrafficShaperController.uploadLimit = 5000
        TrafficShaperController.downloadBandwidth = 20000
        TrafficShaperController.uploadBandwidth = 10000
    }

    // Before the test's objects go: a real model swapped in must not outlive its stand-in.
    function cleanup() {
        TrafficShaperController.model = TrafficShaperController.fakeFilter
        ViewHarness.useCatalogue(stage.contentItem, "")
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function make(rows) {
        if (rows)
            TrafficShaperController.showApps(rows)
        const loader = createTemporaryObject(pageComponent, stage.contentItem)
        tryVerify(() => loader.item !== null)
        const page = loader.item
        tryVerify(() => ItemSearch.search(ViewHarness, page, "processList") !== null)
        waitForRendering(stage.contentItem)
        return page
    }
    function row(page, name) {
        const list = part(page, "processList")
        let found = null
        tryVerify(() => (found = ItemSearch.search(ViewHarness, list.contentItem, "processRow_" + name)) !== null,
                  5000, name)
        return found
    }
    function tracks(name) {
        return AppController.calls.filter(call => call.name === "track" && call.args[0] === name)
    }
    function setRules() {
        return TrafficShaperController.model.calls.filter(call => call.name === "setRule").map(call => call.args)
    }
    function setDatas() {
        return TrafficShaperController.model.calls.filter(call => call.name === "setData").map(call => call.args)
    }
    function openOptions(selector) {
        mouseClick(selector)
        tryVerify(() => selector.popup.opened)
    }
    function option(selector, index) {
        let entry = null
        tryVerify(() => (entry = ItemSearch.search(ViewHarness, selector.popup.contentItem,
                                                   "priorityOption" + index)) !== null)
        return entry
    }

    // Cards

    function test_card_figures_data() {
        return [
            { "tag": "0", "kbps": 0, "text": "0 Mbps" },
            { "tag": "1499", "kbps": 1499, "text": "1 Mbps" },
            { "tag": "1500", "kbps": 1500, "text": "2 Mbps" },
            { "tag": "2500", "kbps": 2500, "text": "3 Mbps" }
        ]
    }
    function test_card_figures(data) {
        TrafficShaperController.model.totDownloadSpeed = data.kbps
        TrafficShaperController.model.totUploadSpeed = data.kbps
        TrafficShaperController.downloadBandwidth = data.kbps
        const page = make([])
        compare(part(part(page, "downloadUsage"), "currentText").text, data.text)
        compare(part(part(page, "uploadUsage"), "currentText").text, data.text)
        compare(part(part(page, "downloadUsage"), "bandwidthText").text, data.text)
    }

    function test_limit_origin_data() {
        return [
            { "tag": "speed test", "speedtest": true, "stamp": stamp, "shown": true,
                "text": "Based on speed test on 14/11/23 - 22:13" },
            { "tag": "by hand", "speedtest": false, "stamp": stamp, "shown": true,
                "text": "Manually set on 14/11/23 - 22:13" },
            { "tag": "never", "speedtest": true, "stamp": 0, "shown": false, "text": "" }
        ]
    }
    function test_limit_origin(data) {
        TrafficShaperController.limitsFromSpeedtest = data.speedtest
        const page = make([])
        // The page takes the content only with a stamp; one that goes later leaves the label.
        TrafficShaperController.limitsSetTimestamp = data.stamp
        const label = part(page, "textBasedOn")
        compare(label.visible, data.shown)
        verify(part(page, "limitOriginDivider").visible, "the divider stays")
        verify(!part(page, "limitOriginHelp").visible)
        if (data.shown)
            compare(label.text, data.text)
    }

    // The default window's size shows where the limits came from as the large one does.
    function test_limit_origin_compact() {
        main.resizeAspectRatio = 0.75
        const page = make([])
        const label = part(page, "textBasedOn")
        verify(label.visible)
        verify(part(page, "limitOriginDivider").visible)
        compare(label.text, "Manually set on 14/11/23 - 22:13")
        verify(!label.truncated, label.width + " of " + label.implicitWidth)
        verify(!part(page, "limitOriginHelp").visible)
    }

    function test_usage_fill_data() {
        return [
            { "tag": "half", "usage": 10000, "share": 0.5 },
            { "tag": "above the line", "usage": 50000, "share": 1 },
            { "tag": "no line known", "usage": 5000, "bandwidth": 0, "share": 0 }
        ]
    }
    function test_usage_fill(data) {
        TrafficShaperController.downloadBandwidth = data.bandwidth ?? 20000
        const page = make([])
        TrafficShaperController.model.totDownloadSpeed = data.usage
        const usage = part(page, "downloadUsage")
        const track = part(usage, "usageTrack")
        const fill = part(usage, "usageFill")
        verify(track.width > 100)
        tryVerify(() => Math.abs(fill.width - track.width * data.share) < 0.5, 5000, String(fill.width))
    }

    function test_health_data() {
        return [
            { "tag": "stable", "spikes": false, "text": "Stable", "pill": "#151e2e", "ink": "#4083ff" },
            { "tag": "unstable", "spikes": true, "text": "Unstable", "pill": "#272716", "ink": "#eed80e" }
        ]
    }
    function test_health(data) {
        TrafficShaperController.hasPingSpikes = data.spikes
        const page = make([])
        const card = part(page, "healtMonitoring")
        compare(part(card, "healthText").text, data.text)
        compare(String(part(card, "healthText").color), data.ink)
        compare(String(part(card, "healthIcon").color), data.ink)
        compare(String(part(card, "healthPill").color), data.pill)
    }

    function test_speed_test_button() {
        const page = make([])
        const button = part(page, "buttonRunSpeedTest")
        verify(button.visible)
        mouseClick(button)
        verify(part(page, "bandwidthDrawer").active)
    }

    // Tabs, search and sort

    function test_tab_captions_data() {
        return [
            { "tag": "none", "blocked": 0, "text": "My priorities" },
            { "tag": "one", "blocked": 1, "text": "My priorities (1 blocked app)" },
            { "tag": "three", "blocked": 3, "text": "My priorities (3 blocked apps)" }
        ]
    }
    function test_tab_captions(data) {
        TrafficShaperController.model.numBlockedRules = data.blocked
        const page = make([])
        compare(part(part(page, "btnPriorities"), "caption").text, data.text)
        compare(part(part(page, "btnRunning"), "caption").text, "Running processes")
    }

    function test_tab_click_empties_search() {
        const page = make([{ "name": "Chrome" }])
        const field = part(page, "textFieldSearchProcess")
        const model = TrafficShaperController.model
        for (const [button, tab, mode] of [["btnPriorities", 1, TrafficShaperModel.ModeMyPriorities],
                                            ["btnPriorities", 1, TrafficShaperModel.ModeMyPriorities],
                                            ["btnRunning", 0, TrafficShaperModel.ModeRunningProcesses]]) {
            field.text = "chr"
            compare(model.search, "chr")
            mouseClick(part(page, button))
            compare(page.currentTab, tab)
            compare(model.viewMode, mode)
            compare(field.text, "", button)
            compare(model.search, "")
        }
    }

    function test_search_per_keystroke() {
        const page = make([{ "name": "Chrome" }, { "name": "Steam" }])
        const field = part(page, "textFieldSearchProcess")
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        compare(tracks("traffic_searchbar").length, 1)
        TrafficShaperController.model.calls = []
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_T)
        const searches = TrafficShaperController.model.calls.filter(call => call.name === "search")
        compare(searches.map(call => call.args[0]), ["s", "st"])
        verify(part(page, "closeIconButton").visible)
        // Rows still match: leaving keeps the text.
        field.focus = false
        compare(field.text, "st")
        // No row matches: leaving clears it.
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        TrafficShaperController.model.visibleRows = []
        tryCompare(part(page, "tabRow"), "listCount", 0)
        field.focus = false
        compare(field.text, "")
        compare(TrafficShaperController.model.search, "")
        verify(!part(page, "closeIconButton").visible)
    }

    function test_sort_popup() {
        const page = make([{ "name": "Chrome" }])
        const button = part(page, "sortButton")
        const popup = part(page, "popupFilters")
        mouseClick(button)
        tryVerify(() => popup.opened)
        // A press on the button closes it and the click does not reopen it.
        mouseClick(button)
        tryVerify(() => !popup.visible)
        wait(0)
        verify(!popup.visible)
        mouseClick(button)
        tryVerify(() => popup.opened)
        const options = part(page, "sortOptions")
        let chosen = null
        tryVerify(() => (chosen = ItemSearch.search(ViewHarness, options, "sortOption3")) !== null)
        verify(part(part(options, "sortOption0"), "checkIcon").visible)
        mouseClick(chosen)
        tryVerify(() => !popup.visible)
        compare(TrafficShaperController.model.sortRole, TrafficShaperModel.DownloadSpeed)
        compare(TrafficShaperController.model.sortAscending, false)
        mouseClick(button)
        tryVerify(() => popup.opened)
        tryVerify(() => part(chosen, "checkIcon").visible)
        verify(!part(part(options, "sortOption0"), "checkIcon").visible)
        const sent = tracks("traffic_order_by")
        compare(sent.length, 1)
        compare(sent[0].args[1].selected_option, "Download (High - Low)")
    }

    // Empty states

    function test_empty_states_data() {
        return [
            { "tag": "running, no search", "tab": 0, "search": "", "rows": 2, "optimized": 0,
                "shown": ["optimizedEmptyState", "processList"] },
            { "tag": "running, search without match", "tab": 0, "search": "zz", "rows": 0, "optimized": 0,
                "shown": ["emptyStateSearchLoader"] },
            { "tag": "running, with optimized", "tab": 0, "search": "", "rows": 2, "optimized": 1,
                "shown": ["processList"] },
            { "tag": "priorities, none", "tab": 1, "search": "", "rows": 0, "optimized": 0,
                "shown": ["emptyStateLoader", "processList"] },
            { "tag": "priorities, search without match", "tab": 1, "search": "zz", "rows": 0, "optimized": 0,
                "shown": ["emptyStateLoader", "processList"] },
            { "tag": "priorities, some", "tab": 1, "search": "", "rows": 2, "optimized": 0,
                "shown": ["processList"] }
        ]
    }
    function test_empty_states(data) {
        TrafficShaperController.model.numOptimized = data.optimized
        const page = make([{ "name": "Chrome" }, { "name": "Steam" }])
        mouseClick(part(page, data.tab === 0 ? "btnRunning" : "btnPriorities"))
        part(page, "textFieldSearchProcess").text = data.search
        TrafficShaperController.model.visibleRows = data.rows === 0 ? [] : [0, 1]
        tryCompare(part(page, "tabRow"), "listCount", data.rows)
        for (const name of ["optimizedEmptyState", "emptyStateSearchLoader", "emptyStateLoader", "processList"])
            compare(part(page, name).visible, data.shown.indexOf(name) >= 0, name)
        if (data.shown.indexOf("emptyStateLoader") >= 0)
            tryVerify(() => part(page, "emptyStateLoader").item !== null)
    }

    function test_card_minimum_height_data() {
        return [{ "tag": "normal", "ratio": 1, "height": 400 }, { "tag": "compact", "ratio": 0.75, "height": 212 }]
    }
    function test_card_minimum_height(data) {
        main.resizeAspectRatio = data.ratio
        const page = make([])
        compare(part(page, "processListCard").implicitHeight, data.height)
        TrafficShaperController.showApps([{ "name": "Chrome" }])
        compare(part(page, "processListCard").implicitHeight, data.height)
        const many = []
        for (let n = 0; n < 9; ++n)
            many.push({ "name": "App" + n })
        TrafficShaperController.showApps(many)
        tryVerify(() => part(page, "processListCard").implicitHeight > data.height, 5000, "grows with the list")
    }

    function test_other_apps_divider_data() {
        return [
            { "tag": "running", "tab": 0, "search": "", "divided": true },
            { "tag": "priorities", "tab": 1, "search": "", "divided": false },
            { "tag": "search matching an optimized app", "tab": 0, "search": "game", "divided": true },
            { "tag": "search matching no optimized app", "tab": 0, "search": "chr", "divided": false }
        ]
    }
    function test_other_apps_divider(data) {
        TrafficShaperController.model.numOptimized = 1
        const page = make([{ "name": "Game", "optimized": true }, { "name": "Chrome" }])
        mouseClick(part(page, data.tab === 0 ? "btnRunning" : "btnPriorities"))
        part(page, "textFieldSearchProcess").text = data.search
        const list = part(page, "processList")
        const header = part(list.contentItem, "section_false")
        compare(header.height > 0, data.divided)
        compare(part(header, "otherAppsRow").visible, data.divided)
        const optimizedHeader = ItemSearch.search(ViewHarness, list.contentItem, "section_true")
        verify(optimizedHeader === null || optimizedHeader.height === 0, "no heading above the optimized")
    }

    // Rows

    function test_optimized_row() {
        TrafficShaperController.model.numOptimized = 1
        const page = make([{ "name": "Game", "optimized": true, "policy": custom, "downloadLimit": 4000 }])
        const game = row(page, "Game")
        verify(part(game, "optimizedMarker").visible)
        verify(!part(game, "priorityBox").visible)
        verify(part(game, "optimizedBgImage").visible)
        // Bars, not sliders, though its rule is a custom limit.
        verify(part(game, "bgTotal") !== null)
        verify(ItemSearch.search(ViewHarness, game, "dlSlider") === null)
    }

    function test_row_tags_and_rates() {
        const page = make([
                              { "name": "Idle", "policy": primary, "numProcesses": 0 },
                              { "name": "Plain", "policy": secondary, "numProcesses": 0 },
                              { "name": "Busy", "policy": primary, "downloadSpeed": 1499, "uploadSpeed": 1500 },
                              { "name": "Banned", "policy": block },
                              { "id": "@winapp", "name": "Windows", "numProcesses": 12 }
                          ])
        verify(part(row(page, "Idle"), "inactiveTag").visible)
        verify(!part(row(page, "Plain"), "inactiveTag").visible)
        const busy = row(page, "Busy")
        compare(part(busy, "downloadValueText").text, "1 Mbps")
        compare(part(busy, "uploadValueText").text, "2 Mbps")
        verify(!part(busy, "processBadge").visible)
        const banned = row(page, "Banned")
        verify(!part(banned, "downloadGroup").visible && !part(banned, "uploadGroup").visible)
        verify(part(banned, "bgTotal") !== null, "the bars still load")
        const windows = row(page, "Windows")
        verify(part(windows, "processBadge").visible)
        compare(part(windows, "processNumber").text, "12")
        // The system's processes are no program of any vendor: a gear, no logo.
        compare(String(part(windows, "appIcon").source), "")
        verify(part(windows, "systemGlyph").visible)
        verify(String(part(busy, "appIcon").source).endsWith("default-game-icon.png"))
    }

    function test_selector_options_data() {
        // The list's order, not the policies' numbers.
        return [
            { "tag": "Primary", "index": 0, "policy": TrafficShaperModel.PrimaryPrio, "download": 0, "upload": 0 },
            { "tag": "Custom", "index": 2, "policy": TrafficShaperModel.CustomLimit, "download": 8000, "upload": 4000 },
            { "tag": "Blocked", "index": 3, "policy": TrafficShaperModel.Block, "download": 0, "upload": 0 }
        ]
    }
    function test_selector_options(data) {
        const page = make([{ "name": "Chrome" }])
        const selector = part(row(page, "Chrome"), "priorityBox")
        compare(selector.displayText, "Secondary")
        compare(setRules().length, 0, "creating the row picks nothing")
        openOptions(selector)
        verify(part(option(selector, 1), "checkMark").visible)
        mouseClick(option(selector, data.index))
        tryVerify(() => !selector.popup.visible)
        compare(setRules(), [[0, true, data.policy, data.download, data.upload]])
        compare(toasts.length, 1)
        compare(toasts[0][0], "Priority changed!")
        tryCompare(part(row(page, "Chrome"), "priorityBox"), "displayText", data.tag)
    }

    // The longest German entry ("Benutzerdefiniert") keeps clear of the chevron at both sizes.
    function test_selector_text_clear_of_its_chevron_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_selector_text_clear_of_its_chevron(data) {
        verify(ViewHarness.useCatalogue(stage.contentItem, "de_DE"))
        main.resizeAspectRatio = data.ratio
        const page = make([{ "name": "Chrome", "policy": custom, "download": 8000, "upload": 4000 }])
        const selector = part(row(page, "Chrome"), "priorityBox")
        const text = part(selector, "contentText")
        tryCompare(selector, "displayText", "Benutzerdefiniert")
        waitForRendering(stage.contentItem)
        const textEnd = text.mapToItem(selector, text.implicitWidth, 0).x
        const chevron = part(selector, "chevron").mapToItem(selector, 0, 0).x
        verify(textEnd + 4 <= chevron, "the text ends at " + textEnd + ", the chevron starts at " + chevron)
    }

    function test_selector_same_entry_changes_nothing() {
        const page = make([{ "name": "Chrome", "policy": block }])
        const selector = part(row(page, "Chrome"), "priorityBox")
        compare(selector.displayText, "Blocked")
        openOptions(selector)
        mouseClick(option(selector, 3))
        tryVerify(() => !selector.popup.visible)
        compare(setRules().length, 0)
        compare(toasts.length, 0)
        // A reset in the model moves the box without a pick.
        TrafficShaperController.model.sourceModel.resetRules()
        tryCompare(selector, "displayText", "Secondary")
        compare(setRules().length, 0)
    }

    function test_custom_waits_for_the_line_data() {
        return [{ "tag": "no download limit", "download": 0, "upload": 5000 },
                { "tag": "no upload limit", "download": 10000, "upload": 0 }]
    }
    function test_custom_waits_for_the_line(data) {
        TrafficShaperController.downloadLimit = data.download
        TrafficShaperController.uploadLimit = data.upload
        const page = make([{ "name": "Chrome" }])
        const selector = part(row(page, "Chrome"), "priorityBox")
        openOptions(selector)
        const entry = option(selector, 2)
        mouseMove(entry, entry.width / 2, entry.height / 2)
        const hint = part(entry, "customHint")
        tryVerify(() => hint.visible)
        compare(hint.title, "Set your bandwidth first")
        mouseClick(entry)
        compare(setRules().length, 0, "no rule the engine would refuse")
        compare(toasts.length, 0)
    }

    function test_close_icon_sends_default_rule() {
        const page = make([{ "name": "Chrome", "policy": custom, "downloadLimit": 9000, "uploadLimit": 4000 }])
        verify(!part(row(page, "Chrome"), "closeIcon").visible, "not in the running tab")
        mouseClick(part(page, "btnPriorities"))
        const close = part(row(page, "Chrome"), "closeIcon")
        tryVerify(() => close.visible)
        mouseClick(close)
        compare(setRules(), [[0, true, TrafficShaperModel.SecondaryPrio, 0, 0]])
        compare(tracks("traffic_remove_rule").length, 1)
        compare(toasts.length, 0)
    }

    // A compact row names its program as a large one does, and the system's own processes carry
    // no program's logo.
    function test_compact_row() {
        main.resizeAspectRatio = 0.75
        const page = make([{ "name": "Chrome", "showProcessName": false },
                           { "id": "@winapp", "name": "System processes", "numProcesses": 137, "showProcessName": false }])
        const chrome = row(page, "Chrome")
        compare(chrome.height, 48)
        const name = part(chrome, "appText")
        verify(name.visible)
        compare(name.text, "Chrome")
        verify(!name.truncated)
        const icon = part(chrome, "appIcon")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        wait(0)
        verify(!part(chrome, "appTip").visible, "the whole name is on the row")
        const system = row(page, "System processes")
        verify(part(system, "appText").visible)
        compare(String(part(system, "appIcon").source), "")
        verify(part(system, "systemGlyph").visible)
        verify(!part(chrome, "systemGlyph").visible)
    }

    // The tags beside the icon never push a row's rates out of the columns the other rows use.
    function test_rate_columns_line_up_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r075", "ratio": 0.75 }]
    }
    function test_rate_columns_line_up(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        const page = make([
                              { "name": "Plain", "policy": secondary },
                              { "name": "Idle", "policy": primary, "numProcesses": 0 },
                              { "id": "@winapp", "name": "Windows", "numProcesses": 137, "showProcessName": false }
                          ])
        verify(part(row(page, "Idle"), "inactiveTag").visible)
        verify(part(row(page, "Windows"), "processBadge").visible)
        const columns = name => ["downloadGroup", "uploadGroup"].map(group => {
                                                                         const item = part(row(page, name), group)
                                                                         return item.mapToItem(row(page, name), 0, 0).x
                                                                     })
        tryVerify(() => JSON.stringify(columns("Idle")) === JSON.stringify(columns("Plain"))
                  && JSON.stringify(columns("Windows")) === JSON.stringify(columns("Plain")), 5000,
                  JSON.stringify([columns("Plain"), columns("Idle"), columns("Windows")]))
        // The tag stays beside the icon, clear of the rates.
        const idle = row(page, "Idle")
        const tag = part(idle, "inactiveTag").mapToItem(idle, 0, 0).x
        const icon = part(idle, "appIcon")
        verify(tag > icon.mapToItem(idle, 0, 0).x + icon.width, "tag at " + tag)
        verify(tag + part(idle, "inactiveTag").width < columns("Idle")[0], "tag at " + tag)
    }

    function test_normal_row_name() {
        const page = make([{ "name": "Chrome", "showProcessName": true }, { "name": "Steam", "showProcessName": false }])
        const chrome = row(page, "Chrome")
        verify(part(chrome, "appText").visible)
        verify(part(chrome, "appProcessSuffix").visible)
        compare(part(chrome, "appProcessSuffix").text, " (Chrome.exe)")
        verify(!part(row(page, "Steam"), "appProcessSuffix").visible)
        const icon = part(chrome, "appIcon")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        wait(0)
        verify(!part(chrome, "appTip").visible)
    }

    // Bars and sliders

    function test_row_bar_fill_data() {
        return [
            { "tag": "half", "speed": 10000, "share": 0.5 },
            { "tag": "above the line", "speed": 90000, "share": 1 },
            { "tag": "no line known", "speed": 5000, "bandwidth": 0, "share": 0 }
        ]
    }
    function test_row_bar_fill(data) {
        TrafficShaperController.downloadBandwidth = data.bandwidth ?? 20000
        const page = make([{ "name": "Chrome", "downloadSpeed": data.speed }])
        const bar = part(part(row(page, "Chrome"), "downloadLoader"), "bgTotal")
        const fill = part(bar, "usedBandwidth")
        tryVerify(() => Math.abs(fill.width - bar.width * data.share) < 0.5, 5000, String(fill.width))
    }

    function test_slider_position_and_tip() {
        const page = make([{ "name": "Chrome", "policy": custom, "downloadLimit": 8000, "downloadSpeed": 9000 }])
        const slider = part(row(page, "Chrome"), "dlSlider")
        fuzzyCompare(slider.visualPosition, 7 / 9, 1e-6)
        const rateFill = part(slider, "rateFill")
        tryVerify(() => Math.abs(rateFill.width - slider.width * 0.8) < 0.5, 5000, "capped at the own limit")
        mouseMove(slider, 2, slider.height / 2)
        const tip = part(row(page, "Chrome"), "limitToolTip")
        tryVerify(() => tip.visible)
        compare(tip.title, "Limited to 8 Mbps")
        // No own limit: the handle at the left end and 1 Mbit/s.
        const upload = part(row(page, "Chrome"), "ulSlider")
        compare(upload.value, 1000)
        compare(upload.visualPosition, 0)
    }

    function test_slider_stores_on_release_only() {
        const page = make([{ "name": "Chrome", "policy": custom, "downloadLimit": 8000 }])
        const slider = part(row(page, "Chrome"), "dlSlider")
        const handleX = slider.visualPosition * (slider.width - 12) + 6
        mousePress(slider, handleX, slider.height / 2)
        for (let step = 1; step <= 8; ++step)
            mouseMove(slider, handleX - step * 8, slider.height / 2)
        tryVerify(() => slider.value < 8000)
        compare(setDatas().length, 0, "dragging stores nothing")
        const dragged = slider.value
        mouseRelease(slider, handleX - 64, slider.height / 2)
        compare(setDatas(), [[0, "downloadLimit", dragged]])
        compare(dragged % 1000, 0, "snapped to a step")
        tryCompare(part(row(page, "Chrome"), "dlSlider"), "value", dragged)
    }

    function test_slider_waits_for_the_line() {
        TrafficShaperController.downloadLimit = 800
        const page = make([{ "name": "Chrome", "policy": custom }])
        const slider = part(row(page, "Chrome"), "dlSlider")
        verify(!slider.enabled)
        mouseClick(slider, slider.width / 2, slider.height / 2)
        compare(setDatas().length, 0)
        mouseMove(slider, slider.width / 2, slider.height / 2)
        const tip = part(row(page, "Chrome"), "limitToolTip")
        tryVerify(() => tip.visible)
        compare(tip.title, "Set your bandwidth first")
        verify(part(row(page, "Chrome"), "ulSlider").enabled, "the other direction has its line")
    }

    function test_custom_pick_turns_bars_into_sliders() {
        const page = make([{ "name": "Chrome" }])
        verify(part(row(page, "Chrome"), "bgTotal") !== null)
        const selector = part(row(page, "Chrome"), "priorityBox")
        openOptions(selector)
        mouseClick(option(selector, 2))
        tryVerify(() => ItemSearch.search(ViewHarness, row(page, "Chrome"), "dlSlider") !== null)
        compare(part(row(page, "Chrome"), "dlSlider").value, 8000)
        compare(part(row(page, "Chrome"), "ulSlider").value, 4000)
    }

    // The real controller's filter and rule model over the engine's counted traffic: the rows show
    // the rates, and a choice reaches the engine's rules.
    function test_real_rows_show_rates_and_take_a_block() {
        const real = createTemporaryObject(realRowsComponent, testCase)
        real.addProcess(20, "/opt/game/game")
        real.addProcess(30, "/opt/browser/browser")
        real.openFlow(1, 20)
        real.openFlow(2, 30)
        TrafficShaperController.model = real.controller.model
        const page = make()
        // The first two refreshes of a class give its baseline; the third the rate of a second.
        for (const [game, browser] of [[50000, 0], [125000, 0], [250000, 2000]]) {
            real.traffic(1, game, game / 10)
            real.traffic(2, browser, 0)
            real.refresh()
        }
        const game = row(page, "game")
        tryCompare(part(game, "downloadValueText"), "text", "2 Mbps")
        compare(part(row(page, "browser"), "downloadValueText").text, "0 Mbps")
        compare(part(part(page, "downloadUsage"), "currentText").text, "2 Mbps")
        compare(real.policyOf("/opt/game/game"), -1)
        const selector = part(game, "priorityBox")
        openOptions(selector)
        mouseClick(option(selector, 3))
        tryCompare(part(row(page, "game"), "priorityBox"), "displayText", "Blocked")
        compare(real.policyOf("/opt/game/game"), TrafficShaperModel.Block)
        compare(toasts.length, 1)
    }

    // At the small window size too, each row of another program shows its name and a picture:
    // the program's own icon where the desktop has one, else the default one, never nothing.
    function test_real_rows_show_names_and_icons_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_real_rows_show_names_and_icons(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        const real = createTemporaryObject(realRowsComponent, testCase)
        // A script of the system's and a program the test makes, whose file no desktop knows.
        real.addProcess(20, "/bin/sh")
        real.addProcess(30, real.programFile("relay-tool"))
        real.addProcess(40, "/opt/missing/gone")
        for (const [endpoint, pid] of [[1, 20], [2, 30], [3, 40]])
            real.openFlow(endpoint, pid)
        TrafficShaperController.model = real.controller.model
        const page = make()
        real.refresh()
        for (const name of ["sh", "relay-tool", "gone"]) {
            const shown = row(page, name)
            const text = part(shown, "appText")
            verify(text.visible && text.width > 10 && text.text === name, name + " shows its name: " + text.width)
            const icon = part(shown, "appIcon")
            tryCompare(icon, "status", Image.Ready)
            verify(icon.paintedWidth > 0 && icon.implicitWidth > 0, name + " has a picture")
        }
        const path = ViewHarness.saveScreenshot(stage, "real_rows_" + data.tag)
        verify(path !== "")
        // The picture's middle differs from the row beneath it.
        const icon = part(row(page, "relay-tool"), "appIcon")
        const centre = icon.mapToItem(stage.contentItem, icon.width / 2, icon.height / 2)
        const beside = icon.mapToItem(stage.contentItem, -4, icon.height / 2)
        verify(!Qt.colorEqual(ViewHarness.pixelAt(path, centre.x, centre.y), ViewHarness.pixelAt(path, beside.x, beside.y)),
               "the icon draws something")
    }

    // Pictures

    function test_screenshots_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            const size = ratio === 1 ? "r1" : "r075"
            for (const state of ["rows", "sort", "selector", "slider", "search_empty", "priorities_empty", "unstable",
                                 "no_line"])
                rows.push({ "tag": state + " " + size, "ratio": ratio, "state": state })
        }
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 980 * data.ratio
        TrafficShaperController.hasPingSpikes = data.state === "unstable"
        TrafficShaperController.limitsFromSpeedtest = true
        TrafficShaperController.model.totDownloadSpeed = 12400
        TrafficShaperController.model.totUploadSpeed = 2100
        TrafficShaperController.model.numOptimized = 1
        TrafficShaperController.model.numBlockedRules = 1
        const page = make([
                              { "name": "Valorant", "optimized": true, "downloadSpeed": 3200, "uploadSpeed": 900 },
                              { "name": "Discord", "policy": primary, "downloadSpeed": 420, "uploadSpeed": 350 },
                              { "name": "Google Chrome", "downloadSpeed": 7400, "uploadSpeed": 600 },
                              { "name": "Steam", "policy": custom, "downloadLimit": 8000, "uploadLimit": 2000,
                                  "downloadSpeed": 6100, "uploadSpeed": 300 },
                              { "name": "OneDrive", "policy": block },
                              { "name": "Spotify", "policy": primary, "numProcesses": 0 },
                              { "id": "@winapp", "name": "Windows processes", "numProcesses": 37,
                                  "downloadSpeed": 1200, "uploadSpeed": 200, "showProcessName": false }
                          ])
        if (data.state === "sort") {
            mouseClick(part(page, "sortButton"))
            tryVerify(() => part(page, "popupFilters").opened)
        } else if (data.state === "selector") {
            openOptions(part(row(page, "Google Chrome"), "priorityBox"))
        } else if (data.state === "slider") {
            const slider = part(row(page, "Steam"), "dlSlider")
            mousePress(slider, slider.visualPosition * (slider.width - 12) + 6, slider.height / 2)
            tryVerify(() => part(row(page, "Steam"), "limitToolTip").visible)
        } else if (data.state === "no_line") {
            // The line is not set: "Custom" and the sliders wait for it.
            TrafficShaperController.downloadLimit = 0
            const selector = part(row(page, "Google Chrome"), "priorityBox")
            openOptions(selector)
            const entry = option(selector, 2)
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryVerify(() => part(entry, "customHint").visible)
        } else if (data.state === "search_empty") {
            part(page, "textFieldSearchProcess").text = "zzz"
            TrafficShaperController.model.visibleRows = []
        } else if (data.state === "priorities_empty") {
            mouseClick(part(page, "btnPriorities"))
            TrafficShaperController.model.visibleRows = []
            TrafficShaperController.model.numOptimized = 0
        }
        // The usage bars glide to their widths first.
        const usage = part(page, "downloadUsage")
        tryVerify(() => Math.abs(part(usage, "usageFill").width - part(usage, "usageTrack").width * 0.62) < 0.5)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag.replace(/ /g, "_")) !== "")
        if (data.state === "slider") {
            const slider = part(row(page, "Steam"), "dlSlider")
            mouseRelease(slider, slider.visualPosition * (slider.width - 12) + 6, slider.height / 2)
        }
    }
}
