import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "ConnectionBar"
    when: windowShown

    // The window members the bar and its cards read: the live-connection check over a list the
    // test sets, and a disconnection warning that only records what it was handed.
    property var main: FakeMain {
        property var activeApps: []
        readonly property FakeDisconnectionWarning modalDisconnectionWarningDialog: FakeDisconnectionWarning {}

        function isAppActive(name) {
            return activeApps.indexOf(name) >= 0
        }
    }
    property QtObject pagesLoader: QtObject {
        property string currentPage: "ConnectionPage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data, popLast === true])
        }
    }

    Window {
        id: stage
        width: 1400
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: barComponent
        ConnectionBar {
            property var toggles: []
            property var routeClicks: []
            x: 24
            y: 24
            width: stage.width - 48
            onAppToggled: (appId, enabled) => toggles.push([appId, enabled])
            onConfigureRoutesClicked: appId => routeClicks.push(appId)
        }
    }

    readonly property string gamePage: "../content/views/GamePage/GamePage.qml"

    function init() {
        AppController.reset()
        RecentAppsController.reset()
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        main.activeApps = []
        main.modalDisconnectionWarningDialog.reset()
        pagesLoader.navigations = []
        stage.width = 1400
        stage.height = 420
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function entry(id, overrides) {
        return Object.assign({
                                 "id": id,
                                 "name": "Game " + id,
                                 "category": "Game",
                                 "routeSelection": "auto",
                                 "serverUnavailable": false,
                                 "icon": "image://appicon/" + id,
                                 "enabled": false
                             }, overrides || {})
    }
    function entries(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push(entry(100 + i, { "enabled": i <= 2 }))
        return list
    }
    function open(properties) {
        const bar = createTemporaryObject(barComponent, stage.contentItem, properties || {})
        verify(bar !== null)
        tryVerify(() => !isPolishScheduled(bar), 5000, "the bar is laid out")
        return bar
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    // The shown cards, in order; replaced ones have left the strip already.
    function cards(bar) {
        return Array.prototype.slice.call(part(bar, "flowList").children).filter(
                    child => child.objectName.startsWith("appCard_") && child.visible)
    }
    function card(bar, appId) {
        let found = null
        tryVerify(() => {
                      found = cards(bar).find(child => child.objectName === "appCard_" + appId && child.current)
                      return found !== undefined
                  }, 5000, "the card of " + appId)
        return found
    }
    function tracked() {
        return AppController.calls.filter(call => call.name === "trackApp").map(call => call.args)
    }
    function controllerCalls() {
        return RecentAppsController.calls.map(call => [call.name].concat(call.args))
    }
    function listed(appId) {
        return RecentAppsController.recentApps.find(item => item.id === appId)
    }
    function clickSwitch(bar, appId) {
        mouseClick(part(card(bar, appId), "toggleSwitchSetting"))
    }

    // What a card shows of its entry and of the proxy's state.
    function test_card_states_data() {
        return [
            { "tag": "proxy off, auto", "running": false, "unavailable": false, "route": "auto", "text": "Automatic" },
            { "tag": "proxy on, manual", "running": true, "unavailable": false, "route": "manual", "text": "Manual" },
            { "tag": "unavailable", "running": true, "unavailable": true, "route": "manual", "text": "Manual" },
            { "tag": "community server", "running": true, "unavailable": false, "route": "community_server",
              "text": "Community Server" },
            { "tag": "no choice", "running": true, "unavailable": false, "route": "", "text": "" },
            { "tag": "unknown key", "running": false, "unavailable": false, "route": "region", "text": "" }
        ]
    }
    function test_card_states(data) {
        AppController.proxyRunning = data.running
        RecentAppsController.recentApps = [entry(7, { "routeSelection": data.route, "serverUnavailable": data.unavailable,
                                                      "enabled": true })]
        const bar = open()
        const item = card(bar, 7)
        compare([item.width, item.height], [301, 90])
        const toggle = part(item, "toggleSwitchSetting")
        compare(toggle.enabled, data.running)
        compare(toggle.checked, true, "the switch shows the entry's state either way")
        compare(part(item, "routeTypeText").text, data.text)
        const badge = part(item, "unavailableBadge")
        compare(badge.visible, data.unavailable)
        if (data.unavailable) {
            compare([badge.width, badge.height], [20, 20])
            // Centred on the icon's top-right corner.
            const icon = part(item, "cardIcon")
            const corner = icon.mapToItem(item, 0.95 * icon.width, 0.1 * icon.height)
            const centre = badge.mapToItem(item, badge.width / 2, badge.height / 2)
            fuzzyCompare(centre.x, corner.x, 0.5)
            fuzzyCompare(centre.y, corner.y, 0.5)
        }
        const tip = part(item, "unavailableToolTip")
        compare(tip.visible, false)
        mouseMove(part(item, "nameText"), 2, 2)
        tryCompare(part(item, "externalMouseArea"), "containsMouse", true)
        compare(tip.visible, data.unavailable)
        compare(tip.title, "Choose another server")
        compare(item.color, Qt.color("#191D24"), "the hovered card lights up")
        // Nothing was asked of anyone by showing the card.
        compare(controllerCalls(), [])
        compare(tracked(), [])
    }

    function test_long_name_is_cut_to_two_lines() {
        const name = "The Extraordinarily Long Named Adventure Of Many Words Beyond Two Lines"
        RecentAppsController.recentApps = [entry(8, { "name": name })]
        const item = card(open(), 8)
        const text = part(item, "nameText")
        tryVerify(() => text.truncated)
        compare(text.lineCount, 2)
        const tip = part(item, "nameToolTip")
        compare(tip.visible, false)
        mouseMove(part(item, "appIconMouseArea"))
        tryCompare(tip, "visible", true)
        compare(tip.title, name)
    }

    function test_card_and_icon_open_the_game_page_data() {
        return [{ "tag": "card", "target": "nameText" }, { "tag": "icon", "target": "appIconMouseArea" }]
    }
    function test_card_and_icon_open_the_game_page(data) {
        RecentAppsController.recentApps = [entry(9, { "category": "Voice", "name": "Talk" })]
        const bar = open()
        mouseClick(part(card(bar, 9), data.target))
        compare(bar.routeClicks, [9])
        compare(pagesLoader.navigations, [[gamePage, "GamePage", { "appId": 9, "gameName": "Talk",
                                                "gameIcon": "image://appicon/9", "category": "Voice" }, false]])
        compare(controllerCalls(), [])
    }

    function test_switch_on_without_server_choice() {
        AppController.proxyRunning = true
        RecentAppsController.cannotEnable = [11]
        RecentAppsController.recentApps = [entry(11, { "category": "Launcher" })]
        const bar = open()
        const item = card(bar, 11)
        clickSwitch(bar, 11)
        compare(bar.toggles, [[11, true]])
        compare(tracked(), [["app_enabled", 11, { "enabled": true, "page": "connections" }]])
        compare(controllerCalls(), [["setAppEnabled", 11, true]])
        compare(part(item, "toggleSwitchSetting").checked, false, "the switch goes back off")
        compare(pagesLoader.navigations, [[gamePage, "GamePage", { "appId": 11, "gameName": "Game 11",
                                                "gameIcon": "image://appicon/11", "category": "Launcher" }, false]])
    }

    function test_switch_on_and_off_without_connection_data() {
        return [
            { "tag": "on", "enabled": false, "rebuild": false },
            { "tag": "off", "enabled": true, "rebuild": false },
            { "tag": "on, another change mid-call", "enabled": false, "rebuild": true },
            { "tag": "off, another change mid-call", "enabled": true, "rebuild": true }
        ]
    }
    // Another entry renamed inside the controller's call: the bar makes its cards anew once more.
    function renameDuringCalls(appId) {
        RecentAppsController.duringCall = () => {
            RecentAppsController.recentApps = RecentAppsController.recentApps.map(
                        item => item.id === appId ? Object.assign({}, item, { "name": item.name + "!" }) : item)
        }
    }
    // The switch of a replaced card bounces back to its default after the toggle: that must not
    // switch the app back.
    function test_switch_on_and_off_without_connection(data) {
        AppController.proxyRunning = true
        if (data.rebuild)
            renameDuringCalls(13)
        RecentAppsController.recentApps = [entry(12, { "enabled": data.enabled }), entry(13)]
        const bar = open()
        clickSwitch(bar, 12)
        compare(bar.toggles, [[12, !data.enabled]])
        compare(controllerCalls(), [["setAppEnabled", 12, !data.enabled]])
        compare(listed(12).enabled, !data.enabled)
        compare(part(card(bar, 12), "toggleSwitchSetting").checked, !data.enabled, "the new card shows the change")
        compare(pagesLoader.navigations, [])
        compare(tracked().length, 1)
    }

    function test_switch_off_with_active_connection_data() {
        return [{ "tag": "confirmed", "accept": true }, { "tag": "cancelled", "accept": false }]
    }
    function test_switch_off_with_active_connection(data) {
        AppController.proxyRunning = true
        main.activeApps = ["Game 14"]
        RecentAppsController.recentApps = [entry(14, { "enabled": true })]
        const bar = open()
        const item = card(bar, 14)
        clickSwitch(bar, 14)
        compare(bar.toggles, [[14, false]])
        compare(tracked(), [["app_enabled", 14, { "enabled": false, "page": "connections" }]])
        const dialog = main.modalDisconnectionWarningDialog
        compare(dialog.active, true)
        compare(dialog.item.appName, "Game 14")
        compare(controllerCalls(), [], "nothing is changed before the answer")
        compare(listed(14).enabled, true)
        if (data.accept) {
            dialog.item.acceptCb()
            compare(listed(14).enabled, false)
            compare(part(card(bar, 14), "toggleSwitchSetting").checked, false)
        } else {
            dialog.item.rejectCb()
            compare(part(item, "toggleSwitchSetting").checked, true, "the switch is on again")
            compare(listed(14).enabled, true)
        }
        compare(tracked().length, 1, "the answer sends nothing further")
    }

    function test_close_data() {
        return [
            { "tag": "disabled, no connection", "enabled": false, "active": false, "animated": true },
            { "tag": "enabled, no connection", "enabled": true, "active": false, "animated": false },
            { "tag": "disabled, connection", "enabled": false, "active": true, "animated": true },
            { "tag": "enabled, connection", "enabled": true, "active": true, "animated": false },
            { "tag": "enabled, another change mid-call", "enabled": true, "active": false, "animated": false,
              "rebuild": true },
            // The card that would fade has been replaced: its app goes at once.
            { "tag": "disabled, another change mid-call", "enabled": false, "active": false, "animated": false,
              "rebuild": true }
        ]
    }
    function test_close(data) {
        AppController.proxyRunning = true
        if (data.rebuild === true)
            renameDuringCalls(16)
        main.activeApps = data.active ? ["Game 15"] : []
        RecentAppsController.recentApps = [entry(15, { "enabled": data.enabled }), entry(16)]
        const bar = open()
        const item = card(bar, 15)
        mouseClick(part(item, "closeMouseArea"))
        const dialog = main.modalDisconnectionWarningDialog
        if (data.active) {
            compare(dialog.active, true)
            compare(dialog.item.appName, "Game 15")
            compare(dialog.item.rejectCb, null, "cancelling only closes the dialog")
            compare(controllerCalls(), [], "nothing happens before the answer")
            compare(tracked(), [])
            dialog.item.acceptCb()
        } else {
            compare(dialog.active, false)
        }
        const deleteEvent = ["home_recentapp_deleteapp", 15]
        compare(tracked(), [deleteEvent], "the event goes when the card starts to leave")
        compare(bar.toggles, [], "closing is no switch change")
        const exit = part(item, "exitAnim")
        if (data.animated) {
            compare(exit.running, true)
            compare(controllerCalls(), [["setAppEnabled", 15, false]])
            verify(listed(15) !== undefined, "the entry stays while the card fades")
            tryVerify(() => item.opacity < 1)
            // The entry goes when the animation ends, and the card with it.
            tryVerify(() => RecentAppsController.count("removeApp") === 1, 5000)
        } else {
            compare(exit.running, false)
        }
        compare(controllerCalls(), [["setAppEnabled", 15, false], ["removeApp", 15]])
        compare(listed(15), undefined)
        tryVerify(() => cards(bar).map(child => child.objectName).join() === "appCard_16")
        RecentAppsController.duringCall = null
        compare(tracked(), [deleteEvent])
    }

    function test_cancelled_close_leaves_the_card() {
        main.activeApps = ["Game 17"]
        RecentAppsController.recentApps = [entry(17, { "enabled": true })]
        const bar = open()
        const item = card(bar, 17)
        mouseClick(part(item, "closeMouseArea"))
        compare(main.modalDisconnectionWarningDialog.active, true)
        // The real dialog calls a missing rejectCb not at all and only closes.
        compare(controllerCalls(), [])
        compare([item.visible, item.opacity, part(item, "toggleSwitchSetting").checked], [true, 1, true])
    }

    // A dialog answered after the cards were made anew (here a change of the window size) still
    // acts on its own app and leaves the new cards alone.
    function test_answers_after_the_cards_were_replaced_data() {
        return [
            { "tag": "switch off, confirmed", "close": false, "accept": true },
            { "tag": "switch off, cancelled", "close": false, "accept": false },
            { "tag": "close, confirmed", "close": true, "accept": true }
        ]
    }
    function test_answers_after_the_cards_were_replaced(data) {
        AppController.proxyRunning = true
        main.activeApps = ["Game 18"]
        // Six apps: the small window shows one card fewer, so every card is made anew.
        RecentAppsController.recentApps = [entry(18, { "enabled": true })].concat(entries(5))
        const bar = open()
        const old = card(bar, 18)
        mouseClick(part(old, data.close ? "closeMouseArea" : "toggleSwitchSetting"))
        main.resizeAspectRatio = 0.75
        tryVerify(() => cards(bar).indexOf(old) < 0, 5000, "the old card is gone")
        const dialog = main.modalDisconnectionWarningDialog.item
        if (data.accept)
            dialog.acceptCb()
        else
            dialog.rejectCb()
        const expected = data.accept ? [["setAppEnabled", 18, false]] : []
        if (data.close)
            expected.push(["removeApp", 18])
        compare(controllerCalls(), expected)
        compare(listed(18) === undefined, data.close)
        if (!data.close)
            compare(part(card(bar, 18), "toggleSwitchSetting").checked, !data.accept)
    }

    function test_bar_contents_data() {
        return [
            { "tag": "none at r 1", "scale": 1, "count": 0, "shown": 0 },
            { "tag": "none at r 0.75", "scale": 0.75, "count": 0, "shown": 0 },
            { "tag": "one at r 1", "scale": 1, "count": 1, "shown": 1 },
            { "tag": "one at r 0.75", "scale": 0.75, "count": 1, "shown": 1 },
            { "tag": "ten at r 1", "scale": 1, "count": 10, "shown": 7 },
            { "tag": "ten at r 0.75", "scale": 0.75, "count": 10, "shown": 5 }
        ]
    }
    function test_bar_contents(data) {
        main.resizeAspectRatio = data.scale
        RecentAppsController.recentApps = entries(data.count)
        const bar = open()
        const empty = data.count === 0
        compare(part(bar, "optmizeButton").visible, empty)
        compare(part(bar, "flowList").visible, !empty)
        compare(part(bar, "headerRow").visible, false, "no header row on the connections page")
        if (empty) {
            compare(part(bar, "optmizeButton").height, 80)
            compare(part(bar, "optmizeButton").width, bar.width)
            compare(bar.height, 80)
            return
        }
        compare(cards(bar).map(child => child.objectName),
                entries(data.shown).map(app => "appCard_" + app.id))
        const tiles = Array.prototype.slice.call(part(bar, "flowList").children).filter(child => child.visible)
        compare(tiles[tiles.length - 1], part(bar, "addTile"), "the add tile comes last")
        mouseClick(part(bar, "addTile"))
        compare(pagesLoader.navigations, [["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, false]])
        compare(tracked(), [])
        compare(AppController.calls.filter(call => call.name === "track"), [])
    }

    function test_call_to_action_data() {
        return [{ "tag": "connections page", "tutorial": false }, { "tag": "during the tutorial", "tutorial": true }]
    }
    function test_call_to_action(data) {
        main.isTutorialRunning = data.tutorial
        const bar = open()
        let clicks = 0
        bar.optimizeClicked.connect(() => clicks++)
        mouseClick(part(bar, "optmizeButton"))
        compare(clicks, data.tutorial ? 0 : 1)
        compare(pagesLoader.navigations.length, data.tutorial ? 0 : 1)
    }

    function test_scale_change_makes_the_cards_anew() {
        RecentAppsController.recentApps = entries(8)
        const bar = open()
        const before = cards(bar)
        compare(before.length, 7)
        main.resizeAspectRatio = 0.75
        tryCompare(cards(bar), "length", 5)
        const after = cards(bar)
        compare(after.map(child => child.objectName), entries(5).map(app => "appCard_" + app.id))
        verify(after.every(child => before.indexOf(child) < 0), "every card is new")
    }

    function test_home_page_header_row_data() {
        return [{ "tag": "r 1", "scale": 1, "chevron": 16 }, { "tag": "r 0.75", "scale": 0.75, "chevron": 12 }]
    }
    function test_home_page_header_row(data) {
        main.resizeAspectRatio = data.scale
        RecentAppsController.recentApps = entries(2)
        const bar = open({ "isHomePage": true })
        const header = part(bar, "headerRow")
        compare(header.visible, true)
        compare(part(bar, "flowList").y, header.height + 24)
        const button = part(bar, "goToConnectionsButton")
        compare(button.height, 44)
        mouseClick(button)
        compare(pagesLoader.navigations, [["views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true]])
    }

    function test_screenshots_data() {
        return [
            { "tag": "cards_r1", "scale": 1, "width": 1400, "apps": 4 },
            { "tag": "cards_r075", "scale": 0.75, "width": 1040, "apps": 4 },
            { "tag": "empty_r1", "scale": 1, "width": 1400, "apps": 0 },
            { "tag": "empty_r075", "scale": 0.75, "width": 1040, "apps": 0 },
            { "tag": "home_r1", "scale": 1, "width": 1400, "apps": 9, "home": true },
            { "tag": "home_r075", "scale": 0.75, "width": 1040, "apps": 9, "home": true }
        ]
    }
    function test_screenshots(data) {
        AppController.proxyRunning = true
        main.resizeAspectRatio = data.scale
        stage.width = data.width
        const list = entries(data.apps)
        if (data.apps > 0) {
            list[1] = entry(102, { "name": "Counter Strike Global Offensive Extended", "routeSelection": "manual",
                                   "serverUnavailable": true, "enabled": true })
            list[2].routeSelection = "community_server"
        }
        RecentAppsController.recentApps = list
        const bar = open({ "isHomePage": data.home === true })
        if (data.apps > 0)
            mouseMove(part(card(bar, 102), "nameText"), 2, 2)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
