import QtQuick
import QtQuick.Window
import QtTest
import Qt.labs.platform as Platform
import quorvel
import BlurInterface

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    SignalSpy {
        id: screenSpy
        signalName: "visibleChanged"
    }

    // The scale when the size preset is first written: the toggle writes it right after setting
    // the new scale, with no event handled in between.
    property real scaleAtPresetWrite: -1
    Connections {
        id: presetWrites
        target: AppController
        enabled: false
        function onApplicationWindowSizeChanged() {
            if (testCase.scaleAtPresetWrite < 0)
                testCase.scaleAtPresetWrite = testCase.main.resizeAspectRatio
        }
    }

    function init() {
        AppController.reset()
        GeneralSettingsController.reset()
        LoginController.reset()
        OnBoardingController.reset()
        TrafficShaperController.reset()
        NetworkMapController.reset()
        ViewHarness.setConnections([])
        screenSpy.clear()
        screenSpy.target = null
        presetWrites.enabled = false
        scaleAtPresetWrite = -1
    }

    function openMain() {
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        return main
    }

    function activate() {
        main.requestActivate()
        tryVerify(() => main.active, 3000, "the main window has the keyboard focus")
    }

    // Presses a window shortcut and waits for its effect. The virtual screen has no window
    // manager, and a late focus change of the X server may take the focus from the new window
    // just after it was activated: such a press reaches no shortcut and is made again.
    function pressShortcut(sequence, happened) {
        for (let attempt = 0; attempt < 3; ++attempt) {
            activate()
            keySequence(sequence)
            if (happened())
                return
            wait(200)
            if (happened())
                return
        }
        fail(sequence + " had no effect")
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    // The window's first size follows the screen and is stored as the preset.
    function test_size_from_screen() {
        const expected = {
            "1600": { "width": 1080, "height": 607, "preset": 1 },
            "1920": { "width": 1440, "height": 810, "preset": 0 }
        }[String(Screen.width)]
        verify(expected !== undefined, "the wrapper provides a 1600 or 1920 pixel wide screen, not " + Screen.width)
        openMain()
        compare(main.width, expected.width)
        compare(main.height, expected.height)
        compare(AppController.applicationWindowSize, expected.preset)
        compare(AppController.windowSizeWrites, [expected.preset])
        compare(main.flags & Qt.FramelessWindowHint, Qt.FramelessWindowHint)
        compare(main.toastMessage, part("toastMessage"))
        // Every icon alias names the free icon face; text and display faces are loaded.
        for (const family of [main.fontAwesome, main.fontAwesomeBrandsRegular, main.fontAwesomeClassicRegular,
                              main.fontAwesomeCustomQuorvel])
            compare(family, "forkawesome")
        compare(main.textFont, "Inter")
        compare(main.displayFont, "League Spartan")
        // The picture shows the logged-in layout: sidebar, navbar and the page area.
        main.isLogged = true
        main.isNetworkmapFinished = true
        tryCompare(part("navbarLoader"), "status", Loader.Ready)
        wait(300)
        waitForRendering(main.contentItem)
        const path = ViewHarness.saveScreenshot(main)
        verify(path !== "", "the screenshot was saved")
    }

    function test_stored_preset_wins_over_screen_data() {
        return [
            { "tag": "large", "preset": 0, "width": 1440 },
            { "tag": "small", "preset": 1, "width": 1080 },
            { "tag": "unknown value", "preset": 7, "width": 1080 }
        ]
    }
    function test_stored_preset_wins_over_screen(data) {
        AppController.applicationWindowSize = data.preset
        AppController.windowSizeWrites = []
        openMain()
        compare(main.width, data.width)
        compare(AppController.windowSizeWrites, [], "a chosen preset is left as it is")
    }

    function test_ctrl_r_toggles_size() {
        AppController.applicationWindowSize = 1
        AppController.windowSizeWrites = []
        openMain()
        compare(main.width, 1080)
        // The scale is read inside the shortcut's handler, where a jump would already be at its
        // end. Not after the key press: simulating a key runs the event loop, where a starved
        // machine may take the whole animation in one step, so what is seen later proves nothing.
        presetWrites.enabled = true
        pressShortcut("Ctrl+R", () => AppController.windowSizeWrites.length === 1)
        presetWrites.enabled = false
        compare(AppController.applicationWindowSize, 0)
        verify(scaleAtPresetWrite >= 0 && scaleAtPresetWrite < 1,
               "the size animates rather than jumping, at " + scaleAtPresetWrite + " when the preset was written")
        tryCompare(main, "width", 1440)
        pressShortcut("Ctrl+R", () => AppController.windowSizeWrites.length === 2)
        tryCompare(main, "width", 1080)
        compare(main.resizeAspectRatio, 0.75)
        compare(AppController.windowSizeWrites, [0, 1])
    }

    function test_shortcuts_follow_the_command_line() {
        AppController.applicationWindowSize = 1
        AppController.shortcutsEnabled = false
        openMain()
        activate()
        keySequence("Ctrl+R")
        keySequence("Ctrl+L")
        wait(150)
        compare(main.width, 1080)
        compare(AppController.applicationWindowSize, 1)
        compare(AppController.applicationLanguage, "en_US")
        keySequence("Ctrl+Q")
        compare(AppController.count("mockPasswordExpired"), 0, "the test hook is for developer mode only")
    }

    function test_ctrl_l_cycles_language_data() {
        return [
            { "tag": "first entry", "from": "en_US", "to": "pt_BR" },
            { "tag": "last entry wraps", "from": "vi_VN", "to": "en_US" },
            { "tag": "outside the list", "from": "xx_XX", "to": "en_US" }
        ]
    }
    function test_ctrl_l_cycles_language(data) {
        AppController.applicationLanguage = data.from
        openMain()
        pressShortcut("Ctrl+L", () => AppController.applicationLanguage !== data.from)
        compare(AppController.applicationLanguage, data.to)
        const snackBar = part("snackBarComponent")
        verify(main.isSnackBarComponentVisible)
        compare(snackBar.message, "Language changed to " + data.to)
        compare(snackBar.severity, "success")
        compare(snackBar.autohideTimeoutSec, 4)
    }

    function test_close_hides_to_tray_and_tray_restores() {
        GeneralSettingsController.minimizeQuorvel = true
        openMain()
        main.hasTray = true
        const tray = part("tray")

        main.close()
        tryVerify(() => !main.visible)
        tray.activated(Platform.SystemTrayIcon.Trigger)
        wait(50)
        verify(!main.visible, "a single click on the tray icon does not restore")
        tray.activated(Platform.SystemTrayIcon.DoubleClick)
        tryVerify(() => main.visible)

        main.close()
        tryVerify(() => !main.visible)
        part("restoreWindowItem").triggered()
        tryVerify(() => main.visible)
        compare(LoginController.count("onCloseRequested"), 0)
    }

    // Without a tray there is nothing to hide or minimise to (a bare X server cannot even bring a
    // minimised window back): the close quits, as it does with the setting off.
    function test_close_without_tray_quits() {
        GeneralSettingsController.minimizeQuorvel = true
        openMain()
        main.hasTray = false
        main.close()
        wait(50)
        verify(main.visible)
        verify(main.visibility !== Window.Minimized, "not minimised")
        compare(LoginController.count("onCloseRequested"), 1)
    }

    function test_close_without_minimise_setting_asks_login_controller() {
        openMain()
        main.close()
        wait(50)
        verify(main.visible, "the window never closes by itself")
        compare(LoginController.count("onCloseRequested"), 1)
    }

    function test_tray_quit_shows_running_window_first() {
        AppController.proxyRunning = true
        GeneralSettingsController.minimizeQuorvel = true
        openMain()
        main.hasTray = true
        main.close()
        tryVerify(() => !main.visible)
        part("quitItem").triggered()
        verify(main.visible)
        compare(LoginController.count("onCloseRequested"), 1)
    }

    function test_start_up_data() {
        return [
            { "tag": "normal", "devMode": false, "minimized": false, "screenShown": 0 },
            { "tag": "developer mode", "devMode": true, "minimized": false, "screenShown": 1 },
            { "tag": "started minimised", "devMode": false, "minimized": true, "screenShown": 0 }
        ]
    }
    function test_start_up(data) {
        LoginController.devMode = data.devMode
        LoginController.startMinimized = data.minimized
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        compare(LoginController.count("mainScreenShown"), data.screenShown)
        compare(main.isLogged, data.devMode)
        compare(part("navbarLoader").active, data.devMode)
        if (data.minimized)
            // No tray host on the test screen: minimised rather than hidden.
            tryCompare(main, "visibility", Window.Minimized)
        else
            verify(main.visible)
    }

    function test_network_map_screen_data() {
        return [
            { "tag": "completes within 50 ms", "page": "HomePage", "completes": true, "shown": false },
            { "tag": "started on the login page", "page": "Login", "completes": false, "shown": false },
            { "tag": "rebuilt for longer", "page": "HomePage", "completes": false, "shown": true }
        ]
    }
    function test_network_map_screen(data) {
        openMain()
        main.isLogged = true
        const screen = part("networkMapScreen")
        verify(screen.active)
        part("pagesLoader").currentPage = data.page
        screenSpy.target = screen

        NetworkMapController.networkMapStarted()
        if (data.completes)
            NetworkMapController.networkMapCompleted(true)
        if (data.shown) {
            tryCompare(screen, "visible", true)
        } else {
            // Well past the 50 ms after which the screen would show.
            wait(300)
            verify(!screen.visible)
        }
        compare(screenSpy.count, data.shown ? 1 : 0, "the screen never flashed")

        NetworkMapController.networkMapCompleted(true)
        verify(!screen.visible)
    }

    function test_is_app_active() {
        openMain()
        verify(!main.isAppActive("Game A"), "an empty model has no active app")
        ViewHarness.setConnections(["Game A", "Game B"])
        verify(main.isAppActive("Game B"))
        verify(!main.isAppActive("Game"), "names match exactly")
        verify(!main.isAppActive(""))
        compare(main.modalDisconnectionWarningDialog.objectName, "modalDisconnectionWarningDialog",
                "the pages reach the warning through the window")
    }

    function test_profile_properties_data() {
        return [
            {
                "tag": "large, WFP, on", "windowSize": 0, "method": "nfsdk", "startAuto": true, "shaper": true,
                "expected": { "Client Resolution": "Maximum", "Client Language": "de_DE", "Client Driver": "WFP",
                    "Client Auto Startup": "Enabled", "Client Traffic Shaper": "Enabled" }
            },
            {
                "tag": "small, NDIS, off", "windowSize": 1, "method": "winpkf", "startAuto": false, "shaper": false,
                "expected": { "Client Resolution": "Minimum", "Client Language": "de_DE", "Client Driver": "NDIS",
                    "Client Auto Startup": "Disabled", "Client Traffic Shaper": "Disabled" }
            },
            {
                "tag": "automatic driver", "windowSize": 1, "method": "auto", "startAuto": false, "shaper": false,
                "expected": { "Client Resolution": "Minimum", "Client Language": "de_DE", "Client Driver": "Automatic",
                    "Client Auto Startup": "Disabled", "Client Traffic Shaper": "Disabled" }
            }
        ]
    }
    function test_profile_properties(data) {
        AppController.applicationWindowSize = data.windowSize
        AppController.applicationLanguage = "de_DE"
        GeneralSettingsController.packetRedirectionMethod = data.method
        GeneralSettingsController.startAutomatically = data.startAuto
        TrafficShaperController.enabled = data.shaper
        openMain()
        main.sendMixpanelProfileProperties()
        compare(AppController.count("profileSet"), 1)
        compare(AppController.lastArgs("profileSet")[0], data.expected)
    }

    function test_app_started_auto_login_data() {
        return [
            { "tag": "saved and started", "devMode": false, "saved": true, "starts": true, "enabled": true, "loginCalls": 1 },
            { "tag": "nothing saved", "devMode": false, "saved": false, "starts": true, "enabled": false, "loginCalls": 0 },
            { "tag": "start refused", "devMode": false, "saved": true, "starts": false, "enabled": false, "loginCalls": 1 },
            { "tag": "developer mode", "devMode": true, "saved": true, "starts": true, "enabled": false, "loginCalls": 0 }
        ]
    }
    function test_app_started_auto_login(data) {
        LoginController.devMode = data.devMode
        LoginController.savedCredentials = data.saved
        LoginController.autoLoginStarts = data.starts
        openMain()
        LoginController.appStarted()
        compare(main.autoLoginEnabled, data.enabled)
        compare(LoginController.count("startAutoLogin"), data.loginCalls)
    }

    function test_update_check_and_logout() {
        openMain()
        LoginController.checkUpdates(false)
        verify(main.needsUpdate)
        verify(main.autoLoginEnabled)
        LoginController.checkUpdates(true)
        verify(!main.needsUpdate)
        verify(!main.autoLoginEnabled)

        main.isToastVisible = true
        main.isToastAutoHideVisible = true
        part("pagesLoader").currentPage = "HomePage"
        LoginController.loggedOut(false, false)
        verify(!main.isToastVisible)
        verify(!main.isToastAutoHideVisible)
        compare(part("pagesLoader").currentPage, "Login")
        compare(part("pagesLoader").item.isLoading, false)
    }

    function test_dim_and_blur_layers() {
        openMain()
        main.overlay = true
        verify(part("overlayLoader").status === Loader.Ready)
        main.blur = true
        verify(part("multiEffectLoader").status === Loader.Ready)
        verify(!part("rowLayoutMain").visible, "only the blurred copy is seen")
        waitForRendering(main.contentItem)
        main.blur = false
        main.overlay = false
        verify(part("rowLayoutMain").visible)
    }

    // The close button and a termination signal both end in the window's teardown, which must
    // say nothing: a warning there is a binding that reads a part already gone. Each page with
    // what it adds to the window (the tutorial reminder beside the page, the banner above it).
    function test_closing_prints_no_warning_data() {
        return [
            { "tag": "login page" },
            { "tag": "home page with the reminder", "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
              "reminder": true },
            { "tag": "library with the banner", "page": "views/GamesLibrary/GamesLibrary.qml",
              "pageName": "GamesLibrary", "reminder": true, "banner": true },
            { "tag": "game page", "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
              "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" } },
            { "tag": "PC boost page", "page": "views/PerformanceBoost/PerformanceBoost.qml",
              "pageName": "PerformanceBoost" }
        ]
    }
    function test_closing_prints_no_warning(data) {
        OnBoardingController.isOnboardingCompleted = !data.reminder
        openMain()
        const pages = part("pagesLoader")
        if (data.page) {
            main.isLogged = true
            main.isNetworkmapFinished = true
            pages.navigate(data.page, data.pageName, data.pageData)
            tryVerify(() => pages.status === Loader.Ready && pages.currentPage === data.pageName, 10000)
        }
        if (data.reminder)
            tryVerify(() => part("tooltip").status === Loader.Ready, 5000, "the reminder shows")
        if (data.banner) {
            part("windowMessages").setInternetConnection(false)
            tryVerify(() => part("toastMessage").active, 5000, "the banner shows")
        }
        waitForRendering(main.contentItem)
        failOnWarning(/.?/)
        main.close()
        compare(LoginController.count("onCloseRequested"), 1)
        // What the program's stop does next: it says so over the window, ends the session (the
        // window goes back to the login page) and quits, whose engine takes the window away.
        BlurInterface.displayBlur("Closing Quorvel", "")
        LoginController.loggedOut(false, false)
        tryVerify(() => pages.currentPage === "Login", 5000, "the session's end shows the login page")
        waitForRendering(main.contentItem)
        const closing = main
        main = null
        closing.destroy()
        wait(100)
    }
}
