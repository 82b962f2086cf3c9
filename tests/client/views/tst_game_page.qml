import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "GamePage"
    when: windowShown

    // One ordered log of what the page did, across the fakes, the window and the page's own
    // state: fake calls by name, property writes as "name=value".
    property var journal: []

    property var main: FakeMain {
        property bool blur: false
        property bool isToastAutoHideVisible: false
        property bool resetRouteSettings: false
        property int finalServerId: 0
        property var toasts: []
        property var activeApps: []
        property string sidebarState: "close"
        property int tutorialStarts: 0

        function startTutorial() {
            ++tutorialStarts
            testCase.journal.push("startTutorial")
        }
        // Records what it was handed; the test answers in its place.
        readonly property QtObject modalDisconnectionWarningDialog: QtObject {
            property bool active: false
            readonly property QtObject item: QtObject {
                property string appName: ""
                property var acceptCb: null
            }
        }

        function isAppActive(name) {
            return activeApps.indexOf(name) !== -1
        }

        function showToast() {
            toasts.push(Array.prototype.slice.call(arguments))
            testCase.journal.push("showToast")
        }
        onResetRouteSettingsChanged: testCase.journal.push("resetRouteSettings=" + resetRouteSettings)
    }
    property var pagesLoader: QtObject {
        property var navigations: []
        property int backs: 0

        property var navigationData: []

        function navigate(pageSource, pageName, data) {
            navigations.push([pageSource, pageName])
            navigationData.push(data)
            testCase.journal.push("navigate")
        }
        function goBack() {
            ++backs
            testCase.journal.push("goBack")
        }
    }

    // As the controller does: handed an app it does not hold, it loads the app's final servers.
    property bool loadsOnAppChange: false
    Connections {
        target: GamePageController
        function onAppIdChanged() {
            if (testCase.loadsOnAppChange && GamePageController.appId > 0)
                GamePageController.fsInfoLoaded()
        }
        function onCommunityServerIdChanged() {
            testCase.journal.push("communityServerId=" + GamePageController.communityServerId)
        }
        function onContinentSetChanged() {
            testCase.journal.push("continentSet=" + GamePageController.continentSet)
        }
        function onOverlayEnabledChanged() {
            testCase.journal.push("overlayEnabled=" + GamePageController.overlayEnabled)
        }
    }

    Window {
        id: stage
        width: 1440
        height: 810
        visible: true
        color: "#0B0C0F"

        Item {
            id: pageArea
            anchors.fill: parent
        }
        // The window's dim cover, up while main.overlay says so.
        Rectangle {
            anchors.fill: parent
            color: "#000000"
            opacity: 0.6
            visible: main.overlay
        }
    }

    Component {
        id: pageComponent
        GamePage {}
    }

    function init() {
        journal = []
        AppController.reset()
        GamePageController.reset()
        FpsBoostController.reset()
        SysMonController.reset()
        AppIconsController.reset()
        AppController.journal = journal
        GamePageController.journal = journal
        FpsBoostController.journal = journal
        main.resizeAspectRatio = 1
        main.overlay = false
        main.blur = false
        main.isToastAutoHideVisible = false
        main.resetRouteSettings = false
        main.isTutorialRunning = false
        main.finalServerId = 0
        main.toasts = []
        pagesLoader.navigations = []
        pagesLoader.navigationData = []
        pagesLoader.backs = 0
        main.activeApps = []
        main.tutorialStarts = 0
        main.resizeAspectRatioDiagram = 1
        NetworkMapController.reset()
        MultiInternetController.reset()
        loadsOnAppChange = false
        main.modalDisconnectionWarningDialog.active = false
        main.modalDisconnectionWarningDialog.item.appName = ""
        main.modalDisconnectionWarningDialog.item.acceptCb = null
        stage.width = 1440
        stage.height = 810
        journal.length = 0
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(properties) {
        const page = createTemporaryObject(pageComponent, pageArea, Object.assign({
                                                                                      "appId": 42,
                                                                                      "gameName": "Demo Arena"
                                                                                  }, properties || {}))
        verify(page !== null)
        waitForRendering(stage.contentItem)
        journal.length = 0
        GamePageController.calls = []
        return page
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function applyButton(page) {
        return part(page, "step7")
    }
    function clickApply(page) {
        const button = applyButton(page)
        tryVerify(() => button.width > 0)
        mouseClick(button)
    }
    function tracked() {
        return AppController.calls.filter(call => call.name === "trackApp").map(call => call.args)
    }
    function proxyDialog(page) {
        const loader = part(page, "modalProxyDisabled")
        tryVerify(() => loader.item !== null && loader.item.opened)
        return loader.item
    }
    function overlayDialog(page) {
        const loader = part(page, "modalOverlayConfirm")
        loader.active = true
        tryVerify(() => loader.item !== null && loader.item.opened)
        return loader.item
    }
    function dialogButton(dialog, name) {
        const button = part(dialog.footer, name)
        tryVerify(() => button.width > 0 && button.visible)
        return button
    }

    function test_start_and_tutorial_defaults() {
        const page = createTemporaryObject(pageComponent, pageArea, { "appId": 42 })
        compare(GamePageController.count("recheckIPv6Availability"), 1)
        compare(page.routeText, "Choose a region or server")
        GamePageController.routeText = "Europe"
        compare(page.routeText, "Europe")
        compare([page.isConnected, page.enableApplyButton, page.diagramVisible], [false, true, false])

        main.isTutorialRunning = true
        GamePageController.enableApplyRoutes = false
        const tutorial = createTemporaryObject(pageComponent, pageArea)
        compare(tutorial.title, "Tutorial Game")
        verify(tutorial.gameIcon.endsWith("default-game-icon.png"))
        compare([tutorial.isConnected, tutorial.enableApplyButton, tutorial.diagramVisible], [true, true, true])
        compare(tutorial.routeText, "Choose a region or server", "the tutorial shows no route of its own")
    }

    function test_apply_data() {
        return [
            { "tag": "tutorial", "tutorial": true, "running": true, "journal": [] },
            { "tag": "proxy off", "running": false, "journal": [], "proxyDialog": true },
            { "tag": "automatic, continent", "running": true, "continent": "EU",
                "event": ["gamepage_autoroutes_applied", 42, { "continent": "EU" }] },
            { "tag": "automatic, no continent", "running": true, "continent": "",
                "event": ["gamepage_autoroutes_applied", 42, { "continent": "World" }] },
            { "tag": "manual", "running": true, "manual": true,
                "event": ["gamepage_manualroutes_applied", 42, { "fs_id": 77, "fs_name": "Amsterdam 1" }] },
            { "tag": "controller refuses", "running": true, "refused": true,
                "journal": ["resetRouteSettings=false", "continentSet=false", "applyRoutes", "resetRouteSettings=true",
                    "showToast"] },
        ]
    }
    function test_apply(data) {
        AppController.proxyRunning = data.running
        GamePageController.continentSet = true
        GamePageController.automaticFs = !data.manual
        GamePageController.autoFsContinent = data.continent || ""
        GamePageController.fsName = "Amsterdam 1"
        GamePageController.applySucceeds = !data.refused
        main.finalServerId = 77
        main.isTutorialRunning = data.tutorial === true
        main.resetRouteSettings = true
        const page = make()
        clickApply(page)

        const applied = data.event !== undefined
        if (data.proxyDialog)
            proxyDialog(page)
        else
            compare(part(page, "modalProxyDisabled").active, false)
        compare(journal, data.journal || ["resetRouteSettings=false", "continentSet=false", "applyRoutes", "navigate",
                                          "showToast", "trackApp"])
        compare(main.resetRouteSettings, !applied, "pending until applied")
        compare(GamePageController.continentSet, data.journal !== undefined && !data.refused)
        compare(pagesLoader.navigations, applied ? [["views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"]] : [])
        compare(tracked(), applied ? [data.event] : [])
        if (applied)
            compare(main.toasts, [["Routes applied successfully!", "success", 5, true, "",
                                   "Start the game and enjoy a stable connection."]])
        else if (data.refused)
            compare(main.toasts, [["Routes could not be applied.", "error", 5, true]])
        else
            compare(main.toasts, [])
    }

    function test_proxy_dialog_data() {
        return [
            { "tag": "escape", "answer": "escape", "calls": [] },
            { "tag": "cancel", "answer": "leftButton", "calls": [] },
            { "tag": "start succeeds", "answer": "rightButton", "calls": ["startProxy", "applyRoutes"],
                "journal": ["startProxy", "resetRouteSettings=false", "applyRoutes", "navigate", "showToast"] },
            { "tag": "start fails", "answer": "rightButton", "startFails": true, "calls": ["startProxy"],
                "journal": ["startProxy"] },
        ]
    }
    function test_proxy_dialog(data) {
        AppController.proxyRunning = false
        AppController.startSucceeds = !data.startFails
        GamePageController.continentSet = true
        main.resetRouteSettings = true
        const page = make()
        clickApply(page)
        const dialog = proxyDialog(page)
        compare(main.overlay, true, "the window dims behind the dialog")
        tryVerify(() => dialogButton(dialog, "rightButton").activeFocus, 5000, "the right button holds the focus")

        if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(dialogButton(dialog, data.answer))
        const loader = part(page, "modalProxyDisabled")
        tryCompare(loader, "active", false)
        compare(main.overlay, false)

        const started = data.answer === "rightButton" && !data.startFails
        const calls = AppController.calls.concat(GamePageController.calls).map(call => call.name)
        compare(calls.filter(name => name === "startProxy" || name === "applyRoutes"), data.calls)
        compare(journal, data.journal || [])
        compare(main.resetRouteSettings, !started, "the flag only goes with an apply")
        compare(GamePageController.continentSet, true, "the dialog leaves the continent choice alone")
        compare(main.toasts.length, started ? 1 : 0)
        compare(tracked(), [], "the dialog sends no event")
        compare(part(page, "dialogConfirmation").opened, false)

        // Every opening is a new dialog.
        AppController.proxyRunning = false
        clickApply(page)
        const again = proxyDialog(page)
        verify(again !== dialog)
        keyClick(Qt.Key_Escape)
        tryCompare(loader, "active", false)
    }

    function test_proxy_dialog_ignores_outside_press() {
        const page = make()
        clickApply(page)
        const dialog = proxyDialog(page)
        mouseClick(stage.contentItem, 10, stage.height - 10)
        wait(0)
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(part(page, "modalProxyDisabled"), "active", false)
    }

    function test_reset() {
        GamePageController.appEnabled = true
        GamePageController.continentSet = true
        GamePageController.overlayEnabled = true
        main.resetRouteSettings = true
        const page = make()
        const toggle = part(page, "overlayToggleSwitch")
        toggle.checked = true
        // The user's own count, which the reset must replace by the controller's.
        const stepper = part(page, "udpRoutesForUdp")
        stepper.countRoutes = 3
        const confirmation = part(page, "modalConfirmation")
        const observers = [
                  [page.preventCsPreselectionChanged, () => journal.push("preventCsPreselection=" + page.preventCsPreselection)],
                  [page.showDisableButtonChanged, () => journal.push("showDisableButton=" + page.showDisableButton)],
                  [stepper.countRoutesChanged, () => journal.push("resetComboBoxValues")],
                  [toggle.checkedChanged, () => journal.push("overlayChecked=" + toggle.checked)],
                  [confirmation.openedChanged, () => journal.push(confirmation.opened ? "opened" : "closed")]
              ]
        for (const [signal, handler] of observers)
            signal.connect(handler)
        journal.length = 0

        mouseClick(part(page, "buttonResetConfigs"))
        tryVerify(() => confirmation.opened)
        compare(main.overlay, true)
        mouseClick(dialogButton(confirmation, "rightButton"))
        compare(journal, ["opened", "closed", "preventCsPreselection=true", "resetSettings", "continentSet=false",
                          "resetRouteSettings=false", "showDisableButton=true", "toggleApp", "showDisableButton=false",
                          "resetComboBoxValues", "showToast", "trackApp", "overlayEnabled=false", "overlayChecked=false"])
        compare(GamePageController.lastArgs("toggleApp"), [false])
        compare(main.toasts, [["Settings reset successfully.", "success", 5, true]])
        compare(tracked(), [["gamepage_resetconfig_click", 42]])
        compare(main.overlay, false)
        compare(stepper.countRoutes, 2)

        // Forced off for this visit: routing on again neither shows the disable button nor stops the rim.
        GamePageController.appEnabled = false
        GamePageController.appEnabled = true
        compare(page.showDisableButton, false)
        compare(page.movingGradientAnimation, true)
        for (const [signal, handler] of observers)
            signal.disconnect(handler)
    }

    function test_reset_cancelled_data() {
        return [{ "tag": "cancel", "key": false }, { "tag": "escape", "key": true }]
    }
    function test_reset_cancelled(data) {
        main.resetRouteSettings = true
        const page = make()
        const confirmation = part(page, "modalConfirmation")
        mouseClick(part(page, "buttonResetConfigs"))
        tryVerify(() => confirmation.opened)
        if (data.key)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(dialogButton(confirmation, "leftButton"))
        tryVerify(() => !confirmation.opened)
        compare(GamePageController.calls.map(call => call.name), [])
        compare([main.resetRouteSettings, main.overlay, page.preventCsPreselection], [true, false, false])
    }

    function test_back_data() {
        return [
            { "tag": "nothing pending", "pending": false, "backs": 1, "journal": ["goBack"] },
            { "tag": "pending, cancel", "pending": true, "answer": "confirmationLeftButton", "backs": 0, "journal": [] },
            { "tag": "pending, escape", "pending": true, "answer": "escape", "backs": 0, "journal": [] },
            { "tag": "pending, leave", "pending": true, "answer": "confirmationRightButton", "backs": 1,
                "journal": ["continentSet=false", "resetRouteSettings=false", "goBack"] },
        ]
    }
    function test_back(data) {
        GamePageController.continentSet = true
        main.resetRouteSettings = data.pending
        const page = make()
        const confirmation = part(page, "dialogConfirmation")
        mouseClick(part(page, "backArrowArea"))
        if (data.pending) {
            tryVerify(() => confirmation.opened)
            compare(main.overlay, true)
            compare(pagesLoader.backs, 0, "no step back before the answer")
            if (data.answer === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(dialogButton(confirmation, data.answer))
            tryVerify(() => !confirmation.opened)
            compare(main.overlay, false)
        } else {
            compare(confirmation.opened, false)
        }
        compare(pagesLoader.backs, data.backs)
        compare(journal, data.journal)
        compare(main.resetRouteSettings, data.pending && data.backs === 0)
        compare(GamePageController.calls.map(call => call.name), [], "nothing applied")
    }

    function test_overlay_dialog_data() {
        return [
            { "tag": "restart", "counters": true, "button": "Restart PC to apply changes", "restarts": 1, "toasts": [] },
            { "tag": "apply", "counters": false, "button": "Apply changes", "restarts": 0,
                "toasts": [["Overlay enabled!", "success", 4, true, "", "Open the game and view the data."]] },
        ]
    }
    function test_overlay_dialog(data) {
        SysMonController.enabled = false
        FpsBoostController.disableWinPerfCounters = data.counters
        const page = make()
        const dialog = overlayDialog(page)
        compare(main.overlay, true)
        compare(dialog.buttonRightText, data.button)
        // A press outside does not close it.
        mouseClick(stage.contentItem, 10, stage.height - 10)
        wait(0)
        verify(dialog.opened)

        mouseClick(dialogButton(dialog, "rightButton"))
        const loader = part(page, "modalOverlayConfirm")
        tryCompare(loader, "active", false)
        compare(SysMonController.enabled, true)
        compare(FpsBoostController.disableWinPerfCounters, false)
        compare(FpsBoostController.count("restartComputer"), data.restarts)
        compare(main.toasts, data.toasts)
        compare(GamePageController.overlayEnabled, true)
        compare(part(page, "overlayToggleSwitch").checked, true)
        compare(main.overlay, false)
    }

    function test_overlay_dialog_cancel_data() {
        // Escape answers as Cancel.
        return [{ "tag": "cancel" }, { "tag": "escape" }]
    }
    function test_overlay_dialog_cancel(data) {
        SysMonController.enabled = false
        const page = make()
        const dialog = overlayDialog(page)
        compare(dialog.buttonRightText, "Apply changes")
        FpsBoostController.disableWinPerfCounters = true
        compare(dialog.buttonRightText, "Restart PC to apply changes", "the caption follows the setting")
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(dialogButton(dialog, "leftButton"))
        tryCompare(part(page, "modalOverlayConfirm"), "active", false)
        compare([SysMonController.enabled, GamePageController.overlayEnabled, main.overlay], [false, false, false])
        compare(part(page, "overlayToggleSwitch").checked, false)
        compare(main.toasts, [])
    }

    function test_rim_data() {
        return [
            { "tag": "off, nothing pending", "connected": false, "pending": false, "moving": true },
            { "tag": "off, pending", "connected": false, "pending": true, "moving": true },
            { "tag": "on, nothing pending", "connected": true, "pending": false, "moving": false },
            { "tag": "on, pending", "connected": true, "pending": true, "moving": true },
            { "tag": "on, forced off", "connected": true, "pending": false, "forced": true, "moving": true },
        ]
    }
    function test_rim(data) {
        GamePageController.appEnabled = data.connected
        main.resetRouteSettings = data.pending
        const page = make()
        if (data.forced)
            page.showDisableButton = false
        compare(page.movingGradientAnimation, data.moving)
        const button = applyButton(page)
        const face = part(page, "innerRectGradient")
        compare([face.width, face.height], data.moving ? [button.width - 4, button.height - 4]
                                                       : [button.width, button.height])
        const stop = part(page, "gradientBorder").gradient.stops[1]
        const before = stop.position
        if (data.moving)
            tryVerify(() => stop.position !== before, 5000, "the light band moves")
        else
            compare(before, 0.5, "a resting rim keeps its stops")
    }

    function test_disabled_tool_tip_data() {
        return [{ "tag": "disabled", "enabled": false }, { "tag": "enabled", "enabled": true }]
    }
    function test_disabled_tool_tip(data) {
        GamePageController.enableApplyRoutes = data.enabled
        const page = make()
        const button = applyButton(page)
        compare(button.enabled, data.enabled)
        mouseMove(button, button.width / 2, button.height / 2)
        const tip = part(page, "applyRoutesToolTip")
        if (data.enabled) {
            // The hover face shows the pointer is over the button, and still no tool tip.
            tryVerify(() => Qt.colorEqual(part(page, "innerRectGradient").color, "#EC4046"), 5000, "hover face")
            compare(tip.visible, false)
        } else {
            tryVerify(() => tip.visible)
            verify(Qt.colorEqual(part(page, "innerRectGradient").color, "#242933"))
            compare(part(page, "applyRouteToolButtonText").color.a, 0.4)
        }
    }

    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function hover(item) {
        mouseMove(item, item.width / 2, item.height / 2)
    }
    function shown(page, name) {
        return part(page, name).visible
    }

    function test_overlay_switch_data() {
        return [
            { "tag": "not supported", "supported": false },
            { "tag": "on, monitoring on", "supported": true, "monitoring": true, "before": false,
                "overlay": true, "dialog": false, "checked": true },
            { "tag": "on, monitoring off", "supported": true, "monitoring": false, "before": false,
                "overlay": false, "dialog": true, "checked": false },
            { "tag": "off, monitoring off", "supported": true, "monitoring": false, "before": true,
                "overlay": false, "dialog": false, "checked": false },
        ]
    }
    function test_overlay_switch(data) {
        GamePageController.supportsOverlay = data.supported
        GamePageController.overlayEnabled = data.before === true
        SysMonController.enabled = data.monitoring === true
        // Unavailable monitoring clears the first binding; the deferred start-up still shows the app's choice.
        SysMonController.available = false
        const page = make()
        for (const name of ["overlayToggleSwitch", "overlayText", "betaBadge", "overlayInfo"])
            compare(shown(page, name), data.supported, name)
        if (!data.supported)
            return
        const toggle = part(page, "overlayToggleSwitch")
        tryCompare(toggle, "checked", data.before)

        mouseClick(toggle)
        compare(tracks(), [["TL_overlay_click", { "enabled": !data.before }]])
        compare(GamePageController.overlayEnabled, data.overlay)
        compare(part(page, "modalOverlayConfirm").active, data.dialog)
        compare(toggle.checked, data.checked)
        if (data.dialog) {
            const loader = part(page, "modalOverlayConfirm")
            tryVerify(() => loader.item !== null && loader.item.opened)
            mouseClick(dialogButton(loader.item, "leftButton"))
            tryCompare(loader, "active", false)
        }
    }

    function test_timer_data() {
        return [
            { "tag": "tutorial", "tutorial": true, "session": "00:05", "text": "12:00", "dot": "#22EBA3" },
            { "tag": "server unavailable", "unavailable": true, "session": "", "text": "Paused", "dot": "#EB8322" },
            { "tag": "session", "session": "01:02:03", "text": "01:02:03", "dot": "#22EBA3" },
            { "tag": "a day on", "session": "1 d 02:00:00", "text": "1 d 02:00:00", "dot": "#22EBA3" },
            { "tag": "no session", "session": "", "text": "" },
        ]
    }
    function test_timer(data) {
        main.isTutorialRunning = data.tutorial === true
        GamePageController.serverUnavailable = data.unavailable === true
        GamePageController.appSessionTime = data.session
        GamePageController.appEnabled = true
        const page = make()
        const timer = part(page, "timerButton")
        compare(timer.visible, data.text !== "")
        const disable = part(page, "step8")
        verify(disable.visible)
        if (data.text === "") {
            // Alone, the disable button has all four corners round: no square patch on its left.
            compare(disable.children[0].visible, false)
            return
        }
        compare(part(page, "textTimer").text, data.text)
        verify(Qt.colorEqual(part(page, "indicatorDot").color, data.dot))
        compare(disable.children[0].visible, true, "timer and button form one block")
        compare(disable.x - (timer.x + timer.width), 1, "a 1-pixel gap")
    }

    function test_disable_data() {
        return [
            { "tag": "tutorial", "tutorial": true, "calls": [], "toasts": [], "kept": true },
            { "tag": "server unavailable", "unavailable": true, "calls": [], "toasts": [], "kept": true },
            { "tag": "live, confirmed", "live": true, "answer": true, "calls": ["toggleApp"],
                "toasts": [["Routes disabled successfully.", "success", 5, true]], "kept": false },
            { "tag": "live, cancelled", "live": true, "answer": false, "calls": [], "toasts": [], "kept": true },
            { "tag": "no connections", "calls": ["toggleApp"],
                "toasts": [["Routes disabled successfully.", "success", 5, true]], "kept": false },
            { "tag": "controller refuses", "refuses": true, "calls": ["toggleApp"],
                "toasts": [["Routes could not be disabled.", "error", 5, true]], "kept": true },
        ]
    }
    function test_disable(data) {
        main.isTutorialRunning = data.tutorial === true
        GamePageController.serverUnavailable = data.unavailable === true
        GamePageController.appEnabled = true
        GamePageController.toggleSucceeds = !data.refuses
        if (data.live)
            main.activeApps = ["Demo Arena"]
        const page = make()
        const button = part(page, "step8")
        verify(button.visible)
        mouseClick(button)
        const warning = main.modalDisconnectionWarningDialog
        compare(warning.active, data.live === true)
        if (data.live) {
            compare(warning.item.appName, "Demo Arena")
            compare(GamePageController.calls.length, 0, "nothing before the answer")
            if (data.answer)
                warning.item.acceptCb()
        }
        compare(GamePageController.calls.map(call => call.name), data.calls)
        if (data.calls.length > 0)
            compare(GamePageController.lastArgs("toggleApp"), [false])
        compare(main.toasts, data.toasts)
        compare(page.showDisableButton, data.kept || data.tutorial === true)
        compare(button.visible, data.kept)
    }

    function test_disable_button_face_data() {
        return [{ "tag": "available", "unavailable": false, "face": "#191D24", "hovered": "#212630", "icon": "#EBECED",
                    "tip": "Disables the optimization setting. May cause disconnection." },
                { "tag": "unavailable", "unavailable": true, "face": "#242933", "hovered": "#242933", "icon": "#555C68",
                    "tip": "Server unavailable" }]
    }
    function test_disable_button_face(data) {
        GamePageController.serverUnavailable = data.unavailable
        GamePageController.appEnabled = true
        const page = make()
        const button = part(page, "step8")
        verify(Qt.colorEqual(button.color, data.face))
        verify(Qt.colorEqual(part(page, "disableButton").color, data.icon))
        hover(button)
        const tip = part(page, "disableToolTip")
        tryVerify(() => tip.visible, 5000, "the tool tip shows over a grey button too")
        compare(tip.title, data.tip)
        verify(Qt.colorEqual(button.color, data.hovered))
    }

    function test_route_button_data() {
        return [
            { "tag": "unavailable, fits", "unavailable": true, "text": "Europe", "tip": "Choose another server" },
            { "tag": "available, fits", "unavailable": false, "text": "Europe", "tip": "" },
            { "tag": "available, elided", "unavailable": false, "compact": true, "long": true,
                "text": "Frankfurt am Main, Hessen, Germany, Europe: server 17", "tip": "Frankfurt am Main, Hessen, Germany, Europe: server 17" },
            { "tag": "unavailable, elided", "unavailable": true, "compact": true, "long": true,
                "text": "Frankfurt am Main, Hessen, Germany, Europe: server 17", "tip": "Choose another server" },
        ]
    }
    function test_route_button(data) {
        main.resizeAspectRatio = data.compact ? 0.75 : 1
        GamePageController.serverUnavailable = data.unavailable
        GamePageController.routeText = data.text
        const page = make()
        const label = part(page, "routesConfigLabelText")
        if (data.long)
            part(page, "step5").implicitWidth = 600
        tryCompare(label, "truncated", data.long === true)
        compare(shown(page, "serverUnavailableImage"), data.unavailable)
        if (data.unavailable)
            compare(part(page, "serverUnavailableImage").width, 20)
        const button = part(page, "step3")
        hover(button)
        const tip = part(page, "routeToolTip")
        if (data.tip === "") {
            tryVerify(() => Qt.colorEqual(button.background.color, "#212630"), 5000, "hover face")
            compare(tip.visible, false)
        } else {
            tryVerify(() => tip.visible)
            compare(tip.title, data.tip)
        }
    }

    function test_route_label_limit_data() {
        return [
            { "tag": "compact, tag", "ratio": 0.75, "wide": true, "tag_": true, "limit": 77 },
            { "tag": "compact, no tag", "ratio": 0.75, "wide": true, "tag_": false, "limit": 150 },
            { "tag": "compact, narrow bar", "ratio": 0.75, "wide": false, "tag_": true, "limit": Infinity },
            { "tag": "full size", "ratio": 1, "wide": true, "tag_": true, "limit": Infinity },
        ]
    }
    function test_route_label_limit(data) {
        main.resizeAspectRatio = data.ratio
        GamePageController.diagramVisible = true
        GamePageController.automaticFs = data.tag_
        GamePageController.routeText = "Frankfurt am Main, Hessen, Germany, Europe: server 17"
        const page = make()
        const label = part(page, "routesConfigLabelText")
        if (data.wide)
            part(page, "step5").implicitWidth = 600
        tryVerify(() => (label.secondLineElemSum > 530) === data.wide, 5000, "the other items' widths")
        compare(label.widthLimit, data.limit)
        if (data.limit !== Infinity)
            tryCompare(label, "width", data.limit)
        else
            tryCompare(label, "truncated", false)
        const button = part(page, "step3")
        const tag = part(page, "automaticRectangleLabel")
        tryCompare(button, "width", part(page, "routeSelectionIcon").width + label.width
                   + (tag.visible ? tag.width : 0) + 48)
    }

    function test_route_tag_data() {
        return [
            { "tag": "automatic", "automatic": true, "community": 0, "diagram": true, "text": "Automatic" },
            { "tag": "community", "automatic": false, "community": 9, "diagram": true, "text": "Community" },
            { "tag": "community and automatic", "automatic": true, "community": 9, "diagram": true, "text": "Community" },
            { "tag": "manual", "automatic": false, "community": 0, "diagram": true, "text": "" },
            { "tag": "no diagram", "automatic": true, "community": 0, "diagram": false, "text": "" },
            { "tag": "tutorial", "automatic": true, "community": 0, "diagram": true, "tutorial": true, "text": "" },
        ]
    }
    function test_route_tag(data) {
        GamePageController.automaticFs = data.automatic
        GamePageController.communityServerId = data.community
        GamePageController.diagramVisible = data.diagram
        main.isTutorialRunning = data.tutorial === true
        const page = make()
        const tag = part(page, "automaticRectangleLabel")
        compare(tag.visible, data.text !== "")
        if (data.text !== "")
            compare(part(page, "automaticLabel").text, data.text)
    }

    function test_route_navigation() {
        const page = make({ "category": "Shooter" })
        mouseClick(part(page, "step3"))
        compare(pagesLoader.navigations, [["views/GamePage/RegionSelection.qml", "RegionSelection"]])
        compare(pagesLoader.navigationData, [{ "appId": 42, "gameName": "Demo Arena", "category": "Shooter" }])
    }

    function test_launcher_switch() {
        const writes = []
        const record = () => writes.push(GamePageController.proxifyLauncher)
        GamePageController.proxifyLauncherChanged.connect(record)
        let page = make()
        for (const name of ["toggleButton", "redirectLoginText", "redirectLoginSeparator"])
            compare(shown(page, name), false, name)
        const optimize = part(page, "step6")
        const route = part(page, "step3")

        GamePageController.proxifyLauncherAvailable = true
        const toggle = part(page, "toggleButton")
        tryVerify(() => toggle.visible && toggle.width > 0)
        mouseClick(toggle)
        compare(writes, [true])
        compare(toggle.checked, true)
        // Another app's value: the switch follows, and its write-back of that value is no change.
        GamePageController.proxifyLauncher = false
        compare(toggle.checked, false)
        compare(writes, [true, false])
        mouseClick(toggle)
        compare(writes, [true, false, true])
        GamePageController.proxifyLauncherChanged.disconnect(record)
    }

    function test_launcher_switch_takes_no_room() {
        const page = make()
        const gap = part(page, "step6").x - (part(page, "step3").x + part(page, "step3").width)
        GamePageController.proxifyLauncherAvailable = true
        waitForRendering(stage.contentItem)
        const separator = part(page, "redirectLoginSeparator")
        tryCompare(separator, "width", 1)
        compare(part(page, "step6").x - (separator.x + separator.width), 16)
        GamePageController.proxifyLauncherAvailable = false
        tryCompare(part(page, "step6"), "x", part(page, "step3").x + part(page, "step3").width + gap)
    }

    function test_reoptimise_enabled_data() {
        return [
            { "tag": "no diagram", "diagram": false, "unavailable": false, "enabled": false },
            { "tag": "server unavailable", "diagram": true, "unavailable": true, "enabled": false },
            { "tag": "tutorial, no diagram", "diagram": false, "unavailable": false, "tutorial": true, "enabled": true },
            { "tag": "diagram", "diagram": true, "unavailable": false, "enabled": true },
        ]
    }
    function test_reoptimise_enabled(data) {
        GamePageController.diagramVisible = data.diagram
        GamePageController.serverUnavailable = data.unavailable
        main.isTutorialRunning = data.tutorial === true
        const page = make()
        const button = part(page, "step6")
        compare(button.enabled, data.enabled)
        compare(button.opacity, data.enabled ? 1 : 0.5)
        compare(part(page, "toolButtonOptimize").opacity, data.enabled ? 1 : 0.4)
        verify(Qt.colorEqual(part(page, "optimizeText").color, data.enabled ? "#EBECED" : "#313741"))
        hover(button)
        mouseClick(button)
        const dialog = part(page, "dialogOptimize")
        if (data.enabled) {
            tryVerify(() => dialog.opened)
            dialog.close()
            tryVerify(() => !dialog.opened)
        } else {
            wait(0)
            compare(dialog.opened, false)
            verify(Qt.colorEqual(part(page, "optimizeBackground").color, "transparent"), "no hover face")
        }
    }

    function test_reoptimise_dialog_data() {
        return [
            { "tag": "confirm", "answer": "rightButton", "blur": false,
                "journal": ["isOptimizeRoutesNetworkMap=true", "optimizeRoutes"] },
            { "tag": "cancel", "answer": "leftButton", "blur": false, "journal": [] },
            { "tag": "escape", "answer": "escape", "blur": false, "journal": [] },
            { "tag": "cancel, blurred", "answer": "leftButton", "blur": true, "journal": [] },
        ]
    }
    function test_reoptimise_dialog(data) {
        GamePageController.diagramVisible = true
        main.blur = data.blur
        const page = make()
        page.isOptimizeRoutesNetworkMapChanged.connect(() => journal.push("isOptimizeRoutesNetworkMap="
                                                                           + page.isOptimizeRoutesNetworkMap))
        const dialog = part(page, "dialogOptimize")
        main.isToastAutoHideVisible = true
        mouseClick(part(page, "step6"))
        tryVerify(() => dialog.opened)
        compare(dialog.headerText, "Re-optimize all routes")
        compare(main.overlay, true)
        compare(main.isToastAutoHideVisible, data.blur, "cleared on opening unless blurred")
        main.isToastAutoHideVisible = true
        if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(dialogButton(dialog, data.answer))
        tryVerify(() => !dialog.opened)
        compare(journal, data.journal)
        compare(page.isOptimizeRoutesNetworkMap, data.journal.length > 0)
        compare(main.overlay, false)
        compare(main.isToastAutoHideVisible, data.blur, "cleared on closing unless blurred")
    }

    function test_reoptimise_dialog_outside_press() {
        GamePageController.diagramVisible = true
        const page = make()
        const dialog = part(page, "dialogOptimize")
        mouseClick(part(page, "step6"))
        tryVerify(() => dialog.opened)
        mouseClick(stage.contentItem, 10, stage.height - 10)
        wait(0)
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.opened)
        compare(GamePageController.count("optimizeRoutes"), 0)
    }

    function test_advanced_settings_placement_data() {
        return [{ "tag": "r1", "ratio": 1, "width": 1440, "gap": 5 }, { "tag": "r0.75", "ratio": 0.75, "width": 1080, "gap": 3.75 }]
    }
    function test_advanced_settings_placement(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        // The screen resizes the window later than the width is set: a page made before that is
        // laid out at the old width, and the click below would land where its button was.
        tryCompare(stage.contentItem, "width", data.width)
        const page = make()
        const button = part(page, "step5")
        const popup = part(page, "popupAdvConfigs")
        mouseClick(button)
        tryVerify(() => popup.opened)
        compare(popup.width, 360 * data.ratio)
        compare(popup.x + popup.width, button.x + button.width)
        compare(popup.y, button.y + button.height + data.gap)
        verify(popup.activeFocus, "the pop-up takes the keyboard")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
    }

    function test_advanced_settings_guard() {
        const page = make()
        const button = part(page, "step5")
        const area = part(page, "mouseAreaAdvConfig")
        const popup = part(page, "popupAdvConfigs")
        // The guard is read when the pop-up reports its close: the 50 ms it lasts may be over
        // before a starved machine runs the test's next line.
        let closes = []
        const recordGuard = () => closes.push(!area.enabled)
        popup.closed.connect(recordGuard)
        mouseClick(button)
        tryVerify(() => popup.opened)

        // The press that closes the pop-up lands on its button: that click must not reopen it.
        mouseClick(button)
        tryVerify(() => !popup.visible)
        tryCompare(area, "enabled", true)
        compare(popup.visible, false, "it stayed closed")

        mouseClick(button)
        tryVerify(() => popup.opened, 5000, "a later click opens it again")
        // Escape right after opening closes it.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        tryCompare(area, "enabled", true)
        popup.closed.disconnect(recordGuard)
        compare(closes, [true, true], "every close guards")
    }

    function test_advanced_settings_in_tutorial() {
        main.isTutorialRunning = true
        const page = make()
        mouseClick(part(page, "step5"))
        wait(0)
        compare(part(page, "popupAdvConfigs").visible, false)
    }

    function test_screenshots_data() {
        return [{ "tag": "r1", "ratio": 1, "width": 1440, "height": 810 },
                { "tag": "r0.75", "ratio": 0.75, "width": 1080, "height": 608 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        AppController.proxyRunning = false
        SysMonController.enabled = false
        const shot = label => verify(ViewHarness.saveScreenshot(stage, label + "_" + data.tag) !== "", label)

        main.resetRouteSettings = true
        let page = make()
        shot("rim_moving")

        main.resetRouteSettings = false
        GamePageController.appEnabled = true
        waitForRendering(stage.contentItem)
        shot("applied")

        GamePageController.enableApplyRoutes = false
        const button = applyButton(page)
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => part(page, "applyRoutesToolTip").visible)
        tryVerify(() => Qt.colorEqual(part(page, "innerRectGradient").color, "#242933"))
        waitForRendering(stage.contentItem)
        shot("disabled_tool_tip")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        GamePageController.enableApplyRoutes = true

        const confirmation = part(page, "modalConfirmation")
        confirmation.open()
        tryVerify(() => confirmation.opened)
        waitForRendering(stage.contentItem)
        shot("reset_dialog")
        confirmation.close()

        const leave = part(page, "dialogConfirmation")
        leave.open()
        tryVerify(() => leave.opened)
        waitForRendering(stage.contentItem)
        shot("unsaved_dialog")
        leave.close()

        const overlay = overlayDialog(page)
        waitForRendering(stage.contentItem)
        shot("overlay_dialog")
        mouseClick(dialogButton(overlay, "leftButton"))
        tryCompare(part(page, "modalOverlayConfirm"), "active", false)

        clickApply(page)
        proxyDialog(page)
        waitForRendering(stage.contentItem)
        shot("proxy_dialog")
        keyClick(Qt.Key_Escape)
        tryCompare(part(page, "modalProxyDisabled"), "active", false)
    }

    function test_header_screenshots_data() {
        return test_screenshots_data()
    }
    function test_header_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        const shot = label => verify(ViewHarness.saveScreenshot(stage, label + "_" + data.tag) !== "", label)
        GamePageController.supportsOverlay = true
        GamePageController.overlayEnabled = true
        GamePageController.proxifyLauncherAvailable = true
        GamePageController.proxifyLauncher = true
        GamePageController.appEnabled = true
        GamePageController.diagramVisible = true
        GamePageController.routeText = "Europe"
        GamePageController.appSessionTime = "00:42:17"
        const page = make()
        tryCompare(part(page, "overlayToggleSwitch"), "checked", true)
        waitForRendering(stage.contentItem)
        shot("header_connected")

        GamePageController.serverUnavailable = true
        GamePageController.routeText = "Amsterdam 1"
        GamePageController.automaticFs = false
        hover(part(page, "step3"))
        tryVerify(() => part(page, "routeToolTip").visible)
        waitForRendering(stage.contentItem)
        shot("header_server_unavailable")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        GamePageController.serverUnavailable = false
        GamePageController.automaticFs = true

        GamePageController.ipv6RoutesAvailable = true
        GamePageController.downloadFromQuorvelCDNisAvailable = true
        GamePageController.gameServers = ["Frankfurt game server", "Paris game server"]
        GamePageController.loadCounts(1, 0, 0, 2)
        const popup = part(page, "popupAdvConfigs")
        mouseClick(part(page, "step5"))
        tryVerify(() => popup.opened)
        tryVerify(() => part(page, "rectangleWarningOneTCPRoute").visible)
        waitForRendering(stage.contentItem)
        shot("advanced_settings_warning")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)

        page.visible = false
        main.isTutorialRunning = true
        const tutorial = make()
        tryCompare(part(tutorial, "textTimer"), "text", "12:00")
        waitForRendering(stage.contentItem)
        shot("header_tutorial")
    }

    // The body: D the page's diagram flag (the controller's or the tutorial), S the unavailable
    // server, N no route (routing off or a change pending), E the controller's empty state.
    function test_body_data() {
        const rows = [
            { "tag": "diagram, no route", "diagram": true, "shown": "diagram" },
            { "tag": "diagram, routed", "diagram": true, "enabled": true, "empty": true, "shown": "diagram" },
            { "tag": "tutorial", "tutorial": true, "shown": "diagram" },
            { "tag": "unavailable, route to draw", "diagram": true, "unavailable": true, "enabled": true,
                "shown": "unavailable", "diagramHeight": true },
            { "tag": "unavailable, no route", "unavailable": true, "empty": true, "shown": "unavailable" },
            { "tag": "unavailable in the tutorial", "tutorial": true, "unavailable": true, "shown": "unavailable",
                "diagramHeight": true },
            { "tag": "routing off", "shown": "noRoute" },
            { "tag": "change pending", "enabled": true, "pending": true, "empty": true, "shown": "noRoute" },
            { "tag": "empty state only", "enabled": true, "empty": true, "shown": "card" },
            { "tag": "nothing", "enabled": true, "shown": "nothing" },
        ]
        const data = []
        for (const ratio of [1, 0.75])
            for (const row of rows)
                data.push(Object.assign({}, row, { "tag": row.tag + ", r" + ratio, "ratio": ratio }))
        return data
    }
    function test_body(data) {
        main.resizeAspectRatio = data.ratio
        main.isTutorialRunning = data.tutorial === true
        const page = make()
        // Set after the page is made: the body follows every change.
        GamePageController.diagramVisible = data.diagram === true
        GamePageController.serverUnavailable = data.unavailable === true
        GamePageController.appEnabled = data.enabled === true
        GamePageController.showEmptyState = data.empty === true
        main.resetRouteSettings = data.pending === true

        const diagram = part(page, "diagram")
        const card = part(page, "emptyRectangle")
        const unavailable = part(page, "emptyStateServerUnavailable")
        const noRoute = part(page, "emptyStateNoRouteSelected")
        tryCompare(diagram, "visible", data.shown === "diagram")
        const cardShown = ["unavailable", "noRoute", "card"].indexOf(data.shown) >= 0
        compare(card.visible, cardShown)
        compare(unavailable.visible, data.shown === "unavailable")
        compare(noRoute.visible, data.shown === "noRoute")

        const body = part(page, "mainlyRect")
        const cardHeight = 402 * (data.ratio < 1 ? 0.535 : 1)
        compare(card.height, cardHeight)
        if (data.shown === "diagram" || data.diagramHeight) {
            verify(diagram.height > 0)
            tryCompare(body, "height", diagram.height)
        } else {
            tryCompare(body, "height", cardHeight)
        }
        compare(body.width, part(page, "containerRoot").width)
        if (cardShown)
            compare([unavailable.width, noRoute.width], [card.width, card.width])
    }

    function test_body_texts() {
        GamePageController.serverUnavailable = true
        const page = make()
        const unavailable = part(page, "emptyStateServerUnavailable")
        compare([unavailable.noResultText, unavailable.textNotFound],
                ["Server unavailable", "Looks like this selected server is taking a break."])
        verify(unavailable.imageSource.toString().endsWith("serverUnavailableIcon.png"))
        const picture = part(unavailable, "image")
        tryCompare(picture, "status", Image.Ready)
        compare([picture.sourceSize.width, picture.sourceSize.height, picture.width, picture.height], [81, 80, 40, 40])
        compare(part(unavailable, "iconRing").visible, false)

        GamePageController.serverUnavailable = false
        const noRoute = part(page, "emptyStateNoRouteSelected")
        tryCompare(noRoute, "visible", true)
        compare([noRoute.noResultText, noRoute.textNotFound],
                ["No game route yet", "Select route to improve gameplay. Diagram will appear."])
        compare(part(noRoute, "iconGlyph").glyph, "\uf0ac")
        compare(part(noRoute, "image").visible, false)
    }

    // Clicks the link of a message's last line where the text draws it.
    function clickLink(message) {
        const text = part(message, "auxText")
        tryVerify(() => text.width > 0 && text.visible)
        const y = text.contentHeight / 2
        for (let x = 0; x < text.width; x += 2) {
            if (text.linkAt(x, y) !== "") {
                compare(text.linkAt(x, y), "#")
                mouseClick(text, x + 4, y)
                return
            }
        }
        fail("no link in " + text.text)
    }

    function test_body_links_data() {
        return [{ "tag": "change server", "unavailable": true, "message": "emptyStateServerUnavailable",
                    "journal": ["navigate"] },
                { "tag": "tutorial", "unavailable": false, "message": "emptyStateNoRouteSelected",
                    "journal": ["startTutorial"] }]
    }
    function test_body_links(data) {
        GamePageController.serverUnavailable = data.unavailable
        // A pending change holds nothing back.
        main.resetRouteSettings = true
        const page = make({ "category": "Shooter" })
        clickLink(part(page, data.message))
        compare(journal, data.journal)
        compare(main.tutorialStarts, data.unavailable ? 0 : 1)
        if (data.unavailable) {
            compare(pagesLoader.navigations, [["views/GamePage/RegionSelection.qml", "RegionSelection"]])
            compare(pagesLoader.navigationData, [{ "appId": 42, "gameName": "Demo Arena", "category": "Shooter" }])
        } else {
            compare(pagesLoader.navigations, [])
        }
        compare(part(page, "dialogConfirmation").opened, false, "no leave confirmation")
    }

    function test_network_map_completed_data() {
        return [
            { "tag": "asked, success", "asked": true, "success": true, "toast": true },
            { "tag": "asked, failure", "asked": true, "success": false, "toast": false },
            { "tag": "not asked, success", "asked": false, "success": true, "toast": false },
            { "tag": "not asked, failure", "asked": false, "success": false, "toast": false },
        ]
    }
    function test_network_map_completed(data) {
        const page = make()
        page.isOptimizeRoutesNetworkMap = data.asked
        NetworkMapController.networkMapCompleted(data.success)
        compare(main.toasts, data.toast ? [["Successfully optimized routes.", "success", 5, true]] : [])
        compare(page.isOptimizeRoutesNetworkMap, false)
    }

    function test_network_map_completed_twice() {
        GamePageController.diagramVisible = true
        const page = make()
        const dialog = part(page, "dialogOptimize")
        mouseClick(part(page, "step6"))
        tryVerify(() => dialog.opened)
        mouseClick(dialogButton(dialog, "rightButton"))
        tryVerify(() => !dialog.opened)
        compare(page.isOptimizeRoutesNetworkMap, true)
        NetworkMapController.networkMapCompleted(true)
        NetworkMapController.networkMapCompleted(true)
        compare(main.toasts, [["Successfully optimized routes.", "success", 5, true]])
    }

    function test_preselection_data() {
        return [
            { "tag": "no community server", "page": 0, "held": 5, "prevent": true, "journal": [], "selected": 5,
                "enabled": true },
            { "tag": "already chosen", "page": 9, "held": 9, "journal": [], "selected": 9, "enabled": false },
            { "tag": "another chosen", "page": 9, "held": 5, "journal": ["communityServerId=9", "resetRouteSettings=true"],
                "selected": 9, "enabled": false },
            { "tag": "unknown to the controller", "page": 9, "held": 5, "unknown": true, "journal": [],
                "selected": 5, "enabled": false },
        ]
    }
    function test_preselection(data) {
        GamePageController.communityServerId = data.held
        if (data.unknown)
            GamePageController.unknownCommunityServers = [data.page]
        const page = make({ "communityServerId": data.page })
        page.preventCsPreselection = data.prevent === true
        journal.length = 0
        GamePageController.fsInfoLoaded()
        // The refused write is put back at once; what matters is that nothing counts as pending.
        compare(data.unknown ? journal.filter(entry => !entry.startsWith("communityServerId=")) : journal,
                data.journal)
        compare(GamePageController.communityServerId, data.selected)
        compare(main.resetRouteSettings, data.journal.indexOf("resetRouteSettings=true") >= 0)
        compare(page.preventCsPreselection, false)
        const connection = ViewHarness.find(page, "preSelectCommunityServer")
        compare(connection.enabled, data.enabled)

        // At most once a page: a later load leaves the user's next choice alone.
        GamePageController.communityServerId = 3
        main.resetRouteSettings = false
        journal.length = 0
        GamePageController.fsInfoLoaded()
        compare(GamePageController.communityServerId, data.page === 0 ? 3 : data.enabled ? 9 : 3)
        compare(main.resetRouteSettings, data.page !== 0 && data.enabled)
    }

    function test_preselection_after_reset() {
        GamePageController.appEnabled = true
        const page = make({ "communityServerId": 9 })
        mouseClick(part(page, "buttonResetConfigs"))
        const confirmation = part(page, "modalConfirmation")
        tryVerify(() => confirmation.opened)
        mouseClick(dialogButton(confirmation, "rightButton"))
        tryVerify(() => !confirmation.opened)
        compare(page.preventCsPreselection, true)

        // The reload the reset causes.
        journal.length = 0
        GamePageController.fsInfoLoaded()
        compare(journal, [])
        compare([page.preventCsPreselection, main.resetRouteSettings, GamePageController.communityServerId],
                [false, false, 0])
        compare(ViewHarness.find(page, "preSelectCommunityServer").enabled, true)

        GamePageController.fsInfoLoaded()
        compare(journal, ["communityServerId=9", "resetRouteSettings=true"])
        compare(ViewHarness.find(page, "preSelectCommunityServer").enabled, false)
    }

    function test_preselection_on_navigation_data() {
        return [{ "tag": "another app", "held": 7, "journal": ["communityServerId=9", "resetRouteSettings=true"] },
                { "tag": "the app already held", "held": 42, "journal": [] }]
    }
    function test_preselection_on_navigation(data) {
        GamePageController.appId = data.held
        loadsOnAppChange = true
        const page = make({ "communityServerId": 9 })
        // What the page loader does once the page is shown.
        GamePageController.appId = page.appId
        compare(journal, data.journal)
        compare(ViewHarness.find(page, "preSelectCommunityServer").enabled, data.journal.length === 0)
    }

    function test_body_screenshots_data() {
        return test_screenshots_data()
    }
    function test_body_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        main.resizeAspectRatioDiagram = data.ratio < 1 ? 0.85 : 1
        stage.width = data.width
        stage.height = data.height
        const shot = label => verify(ViewHarness.saveScreenshot(stage, label + "_" + data.tag) !== "", label)
        GamePageController.appEnabled = true
        GamePageController.diagramVisible = true
        GamePageController.automaticFs = false
        GamePageController.routeText = "Amsterdam 1"
        GamePageController.fsName = "Amsterdam 1"
        GamePageController.fsContinent = "EU"
        GamePageController.userLocation = "NL - Utrecht"
        GamePageController.lastEstimatedPing = 31
        GamePageController.routes = [{ "bsName": "Loopback A", "bsRegion": "EU", "bsRoute": "IPv4 route",
                                         "bsPing": "12", "fsPing": "31" }]
        const page = make()
        const flick = page.flickable
        const body = part(page, "mainlyRect")
        // The body in view, as the user scrolls to it.
        const scrollToBody = () => {
            waitForRendering(stage.contentItem)
            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                                  body.mapToItem(flick.contentItem, 0, 0).y + body.height
                                                  - flick.height + 40))
            waitForRendering(stage.contentItem)
        }
        tryVerify(() => part(page, "diagram").visible)
        scrollToBody()
        shot("body_diagram")

        GamePageController.serverUnavailable = true
        tryVerify(() => part(page, "emptyStateServerUnavailable").visible)
        tryCompare(part(part(page, "emptyStateServerUnavailable"), "image"), "status", Image.Ready)
        scrollToBody()
        shot("body_server_unavailable")

        GamePageController.serverUnavailable = false
        GamePageController.diagramVisible = false
        GamePageController.appEnabled = false
        tryVerify(() => part(page, "emptyStateNoRouteSelected").visible)
        scrollToBody()
        shot("body_no_route")

        GamePageController.appEnabled = true
        GamePageController.showEmptyState = true
        tryVerify(() => part(page, "emptyRectangle").visible && !part(page, "emptyStateNoRouteSelected").visible)
        scrollToBody()
        shot("body_empty_card")
    }

    // Where the page is taller than the window, the wheel scrolls it, and at its end the diagram's
    // last line keeps clear of the window's edge.
    function test_wheel_reaches_the_end_of_the_diagram_data() {
        return test_screenshots_data()
    }
    function test_wheel_reaches_the_end_of_the_diagram(data) {
        main.resizeAspectRatio = data.ratio
        main.resizeAspectRatioDiagram = data.ratio < 1 ? 0.85 : 1
        stage.width = data.width
        stage.height = data.height
        GamePageController.appEnabled = true
        GamePageController.diagramVisible = true
        GamePageController.automaticFs = false
        GamePageController.fsName = "Amsterdam 1"
        GamePageController.fsContinent = "EU"
        const route = { "bsName": "Loopback A", "bsRegion": "EU", "bsRoute": "IPv4 route", "bsPing": "12", "fsPing": "31" }
        GamePageController.routes = [route, route, route, route]
        const page = make()
        const flick = page.flickable
        const root = part(page, "containerRoot")
        tryVerify(() => part(page, "diagram").visible)
        waitForRendering(stage.contentItem)
        const end = root.mapToItem(flick.contentItem, 0, root.height).y
        if (end + 24 <= flick.height) {
            verify(!page.scrollEnabled, "everything shows: nothing to scroll")
            return
        }
        verify(page.scrollEnabled, "the page ends at " + end + " in a view of " + flick.height)
        mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120 * 40)
        tryVerify(() => flick.contentY > 0, 5000, "the wheel scrolls the page")
        tryVerify(() => !flick.moving)
        flick.contentY = flick.contentHeight - flick.height
        waitForRendering(stage.contentItem)
        const bottom = root.mapToItem(flick, 0, root.height).y
        verify(flick.height - bottom >= 24, "the last line ends " + (flick.height - bottom) + " px above the edge")
    }
}
