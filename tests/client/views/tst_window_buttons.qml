import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "WindowButtons"
    when: windowShown

    // The main window the buttons act on, reached by the name the views use.
    property var main: null
    property var buttonsRow: null

    Component {
        id: mainComponent
        Main {}
    }

    // A window of its own, which renders and can be grabbed like the program's windows: a strip
    // like the top bar, with the buttons at its right end as the bar places them.
    Window {
        id: stage
        width: 360
        height: 70
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: buttonsComponent
        WindowButtons {
            anchors.right: parent.right
            anchors.rightMargin: 15
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    function init() {
        AppController.reset()
        GeneralSettingsController.reset()
        LoginController.reset()
        OnBoardingController.reset()
        ViewHarness.setConnections([])
    }

    // The buttons go before the window they read, as in the program, where the window holds them.
    function cleanup() {
        if (buttonsRow)
            buttonsRow.destroy()
        buttonsRow = null
    }

    // The main window at the window-size preset (0 large, 1 small) and the buttons beside it.
    function open(preset) {
        AppController.applicationWindowSize = preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible && main.visibility !== Window.Minimized)
        buttonsRow = buttonsComponent.createObject(stage.contentItem)
        verify(buttonsRow !== null)
        waitForRendering(stage.contentItem)
        return buttonsRow
    }

    function glyph(buttons, name) {
        const item = ViewHarness.find(buttons, name)
        verify(item !== null, name)
        return item
    }

    function test_click_data() {
        return [
            { "tag": "minimise, minimise on close", "button": "minimizeIcon", "minimizeOnClose": true,
              "event": "topbar_minimize_client", "closeRequests": 0, "minimised": true },
            { "tag": "minimise, quit on close", "button": "minimizeIcon", "minimizeOnClose": false,
              "event": "topbar_minimize_client", "closeRequests": 0, "minimised": true },
            // The test screen has no tray: with nothing to minimise to, the close quits.
            { "tag": "close, minimise on close", "button": "closeIcon", "minimizeOnClose": true,
              "event": "topbar_close_client", "closeRequests": 1, "minimised": false },
            { "tag": "close, quit on close", "button": "closeIcon", "minimizeOnClose": false,
              "event": "topbar_close_client", "closeRequests": 1, "minimised": false }
        ]
    }
    // Each click does its window's work and counts exactly one event, whatever the work led to.
    function test_click(data) {
        GeneralSettingsController.minimizeQuorvel = data.minimizeOnClose
        const buttons = open(0)
        mouseClick(glyph(buttons, data.button))
        compare(AppController.count("track"), 1)
        compare(AppController.lastArgs("track")[0], data.event)
        compare(AppController.lastArgs("track")[1], undefined, "no properties")
        compare(LoginController.count("onCloseRequested"), data.closeRequests)
        if (data.minimised)
            tryCompare(main, "visibility", Window.Minimized)
        else
            verify(main.visible && main.visibility !== Window.Minimized, "the window stays while the client decides")
    }

    function test_glyph_sizes_data() {
        return [
            { "tag": "r 1", "preset": 0, "ratio": 1, "minimize": 20, "close": 30 },
            // Held at the floors, not 15 and 22.5.
            { "tag": "r 0.75", "preset": 1, "ratio": 0.75, "minimize": 16, "close": 24 }
        ]
    }
    function test_glyph_sizes(data) {
        const buttons = open(data.preset)
        compare(main.resizeAspectRatio, data.ratio)
        const minimize = glyph(buttons, "minimizeIcon")
        const close = glyph(buttons, "closeIcon")
        compare(minimize.font.pixelSize, data.minimize)
        compare(close.font.pixelSize, data.close)
        compare(minimize.text, Icons.glyph("minimize"))
        compare(close.text, Icons.glyph("close"))
        compare(buttons.spacing, 25)
        compare(buttons.width, minimize.width + close.width + 25)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
