import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "Root"
    when: windowShown

    Component {
        id: rootComponent
        Root {}
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        GeneralSettingsController.reset()
        SysMonController.reset()
    }

    // Outside any window, as the start-up makes it: windows under it get no window to follow.
    QtObject {
        id: holder
    }

    function openRoot() {
        const root = createTemporaryObject(rootComponent, holder)
        verify(root !== null)
        return root
    }

    // The start-up finds the two windows by these names.
    function window(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, "the start-up finds the window by the name \"" + name + "\"")
        return found
    }

    function test_start_data() {
        return [
            { "tag": "shown, no log", "minimized": false, "banners": false },
            { "tag": "shown, with log", "minimized": false, "banners": true },
            { "tag": "minimised, no log", "minimized": true, "banners": false },
            { "tag": "minimised, with log", "minimized": true, "banners": true }
        ]
    }
    // The main window shows unless starting minimised, the overlay always starts hidden, and the
    // log window exists, shown, exactly in debug mode, whether or not the main window shows.
    function test_start(data) {
        LoginController.startMinimized = data.minimized
        AppController.debugBannersOn = data.banners
        const root = openRoot()
        const main = window(root, "main")
        const hud = window(root, "hud")
        compare(LoginController.count("shouldStartMinimized"), 2, "asked by the window and by the root item")
        compare(AppController.count("debugBanners"), 1, "asked once, at creation")
        if (data.minimized) {
            // The test screen has no tray: the window minimises itself instead of hiding, and
            // the root item leaves it so.
            tryCompare(main, "visibility", Window.Minimized)
        } else {
            tryVerify(() => main.visible)
            verify(main.visibility !== Window.Minimized)
        }
        compare(hud.visible, false)
        compare(SysMonController.count("start"), 0, "nothing to measure for a hidden overlay")
        const log = ViewHarness.find(root, "console")
        if (data.banners) {
            verify(log !== null, "the log window exists")
            tryVerify(() => log.visible, 3000, "the log window shows")
        } else {
            compare(log, null, "no log window")
        }
    }

    // The system monitor's signals show and hide the overlay, which starts and stops the monitor.
    function test_overlay_follows_the_system_monitor() {
        const root = openRoot()
        const hud = window(root, "hud")
        // The overlay's first frame may be drawn before a wait for rendering starts, which would
        // then wait out its whole time for a frame that never comes while the main window draws.
        let drawn = false
        hud.frameSwapped.connect(() => drawn = true)
        SysMonController.showOverlay()
        tryVerify(() => hud.visible)
        compare(hud.x, Math.trunc(SysMonController.overlayScreenX + hud.screenWidth / 2 - hud.width / 2))
        compare(hud.y, SysMonController.overlayScreenY + 5)
        compare(hud.height, 35)
        tryVerify(() => SysMonController.count("start") === 1, 3000, "the monitor starts")
        tryVerify(() => drawn, 5000, "the overlay was drawn")
        verify(ViewHarness.saveScreenshot(hud, "hud") !== "")
        SysMonController.showOverlay()
        SysMonController.hideOverlay()
        tryVerify(() => !hud.visible)
        tryVerify(() => SysMonController.count("stop") === 1, 3000, "the monitor stops")
        compare(SysMonController.count("start"), 1, "an overlay already shown starts nothing again")
        compare(window(root, "main").visible, true, "the main window is not touched")
    }

    function test_main_window_after_start_data() {
        return [{ "tag": "r 1", "preset": 0, "ratio": 1 }, { "tag": "r 0.75", "preset": 1, "ratio": 0.75 }]
    }
    function test_main_window_after_start(data) {
        AppController.applicationWindowSize = data.preset
        const main = window(openRoot(), "main")
        tryVerify(() => main.visible)
        compare(main.resizeAspectRatio, data.ratio)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, "r" + data.ratio) !== "")
    }
}
