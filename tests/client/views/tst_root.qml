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

    function test_creates_main_window() {
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        const main = ViewHarness.find(root, "main")
        verify(main !== null, "the start-up finds the window by the name \"main\"")
        tryVerify(() => main.visible)
        compare(LoginController.count("shouldStartMinimized"), 2, "asked by the window and by the root item")
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main) !== "")
    }
}
