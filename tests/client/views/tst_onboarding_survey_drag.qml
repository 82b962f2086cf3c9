import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The survey on a stand-in window, which counts the window moves it is asked for.
TestCase {
    id: testCase
    name: "OnboardingSurveyDrag"
    when: windowShown

    property var main: LoginMainStandIn {}
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
    }

    Window {
        id: stage
        width: main.width
        height: main.height
        visible: true
        color: "#0B0C0F"

        Loader {
            id: modalGeneralOnboarding
            anchors.fill: parent
            active: false
            sourceComponent: ModalGeneralOnboarding {}
        }
    }

    function init() {
        AppController.reset()
        main.reset()
        modalGeneralOnboarding.active = true
        tryCompare(modalGeneralOnboarding, "status", Loader.Ready)
        waitForRendering(stage.contentItem)
    }

    function cleanup() {
        modalGeneralOnboarding.active = false
    }

    function drag(x, y) {
        mousePress(stage.contentItem, x, y)
        for (let step = 1; step <= 6; ++step)
            mouseMove(stage.contentItem, x + step * 10, y + step * 4)
        mouseRelease(stage.contentItem, x + 60, y + 24)
    }

    function test_top_strip_moves_the_window_data() {
        return [
            { "tag": "bare top strip", "x": 700, "y": 20, "moves": 1 },
            { "tag": "bottom of the strip", "x": 700, "y": 66, "moves": 1 },
            { "tag": "below the strip", "x": 700, "y": 120, "moves": 0 }
        ]
    }
    function test_top_strip_moves_the_window(data) {
        drag(data.x, data.y)
        compare(main.systemMoves, data.moves)
        compare(AppController.generalOnboardingSurvey, "", "a drag stores nothing")
    }

    // The language box reaches into the strip; a click there still opens it.
    function test_language_box_takes_clicks_in_the_strip() {
        const box = ViewHarness.find(modalGeneralOnboarding.item, "languageComboBox")
        verify(box !== null)
        mouseClick(stage.contentItem, 200, 65)
        tryVerify(() => box.popup.opened, 3000, "the language list opened")
        box.popup.close()
        tryVerify(() => !box.popup.visible)
        compare(main.systemMoves, 0)
    }
}
