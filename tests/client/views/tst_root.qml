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
    }

    function test_creates_main_window_data() {
        return [
            { "tag": "shown at start", "minimized": false },
            { "tag": "started minimised", "minimized": true }
        ]
    }
    function test_creates_main_window(data) {
        LoginController.startMinimized = data.minimized
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        const main = ViewHarness.find(root, "main")
        verify(main !== null, "the start-up finds the window by the name \"main\"")
        compare(LoginController.count("shouldStartMinimized"), 2, "asked by the window and by the root item")
        if (data.minimized) {
            // The test screen has no tray: the window minimises itself instead of hiding, and
            // the root item leaves it so.
            tryCompare(main, "visibility", Window.Minimized)
            return
        }
        tryVerify(() => main.visible)
        verify(main.visibility !== Window.Minimized)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main) !== "")
    }
}
