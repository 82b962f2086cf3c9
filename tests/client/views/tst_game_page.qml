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

        function showToast() {
            toasts.push(Array.prototype.slice.call(arguments))
            testCase.journal.push("showToast")
        }
        onResetRouteSettingsChanged: testCase.journal.push("resetRouteSettings=" + resetRouteSettings)
    }
    property var pagesLoader: QtObject {
        property var navigations: []
        property int backs: 0

        function navigate(pageSource, pageName, data) {
            navigations.push([pageSource, pageName])
            testCase.journal.push("navigate")
        }
        function goBack() {
            ++backs
            testCase.journal.push("goBack")
        }
    }

    Connections {
        target: GamePageController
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
        pagesLoader.backs = 0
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
        const confirmation = part(page, "modalConfirmation")
        const observers = [
                  [page.preventCsPreselectionChanged, () => journal.push("preventCsPreselection=" + page.preventCsPreselection)],
                  [page.showDisableButtonChanged, () => journal.push("showDisableButton=" + page.showDisableButton)],
                  [part(page, "popupAdvConfigs").comboBoxValuesReset, () => journal.push("resetComboBoxValues")],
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
        // Neither Escape nor a press outside closes it.
        keyClick(Qt.Key_Escape)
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

    function test_overlay_dialog_cancel() {
        SysMonController.enabled = false
        const page = make()
        const dialog = overlayDialog(page)
        compare(dialog.buttonRightText, "Apply changes")
        FpsBoostController.disableWinPerfCounters = true
        compare(dialog.buttonRightText, "Restart PC to apply changes", "the caption follows the setting")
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
}
