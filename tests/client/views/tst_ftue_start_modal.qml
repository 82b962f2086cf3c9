import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The offer of the first-run tutorial as the home page hosts it: its loader and banner carousel by
// their names, its three ways out and its sizes at both window sizes.
TestCase {
    id: testCase
    name: "FTUEStartModal"
    when: windowShown

    property var main: FakeMain {
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts++
        }
    }

    Window {
        id: stage
        width: 1150
        height: 760
        visible: true
        color: "#0B0C0F"

        // The page behind the modal: it counts the presses that reach it.
        MouseArea {
            id: behind
            property int presses: 0
            anchors.fill: parent
            onPressed: presses++
        }

        Loader {
            id: ftueStartModal
            active: false
            sourceComponent: FTUEStartModal {}
        }
    }

    QtObject {
        id: bannerCarousel
        property int refreshes: 0
        function updateModel() {
            refreshes++
        }
    }

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        main.resizeAspectRatio = 1
        main.isTutorialRunning = true
        main.overlay = false
        main.tutorialStarts = 0
        bannerCarousel.refreshes = 0
        behind.presses = 0
        ftueStartModal.active = false
    }
    function cleanup() {
        ftueStartModal.active = false
    }

    function open() {
        ftueStartModal.active = true
        tryVerify(() => ftueStartModal.item !== null && ftueStartModal.item.opened, 5000, "the modal opens itself")
        return ftueStartModal.item
    }
    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }

    function test_controls_data() {
        return [
            { "tag": "close", "control": "ftueClose", "proxy": false, "completed": false, "running": true,
              "starts": 0, "proxyStarts": 0, "refreshes": 0, "step": 0 },
            { "tag": "skip, capture off", "control": "ftueSkip", "proxy": false, "completed": true, "running": false,
              "starts": 0, "proxyStarts": 1, "refreshes": 1, "step": 5 },
            { "tag": "skip, capture on", "control": "ftueSkip", "proxy": true, "completed": true, "running": false,
              "starts": 0, "proxyStarts": 0, "refreshes": 1, "step": 5 },
            { "tag": "start", "control": "ftueStart", "proxy": false, "completed": false, "running": true,
              "starts": 1, "proxyStarts": 0, "refreshes": 0, "step": 5 }
        ]
    }
    function test_controls(data) {
        AppController.proxyRunning = data.proxy
        OnBoardingController.step = 5
        OnBoardingController.isOnboardingInProgress = true
        const modal = open()
        verify(main.overlay)
        mouseClick(part(modal.contentItem, data.control))
        tryVerify(() => !ftueStartModal.active, 5000, "every way out hands the loader back")
        verify(!main.overlay)
        if (data.control !== "ftueClose")
            compare(OnBoardingController.isOnboardingCompleted, data.completed)
        compare(OnBoardingController.isOnboardingInProgress, data.control === "ftueStart")
        compare(OnBoardingController.step, data.step)
        compare(main.isTutorialRunning, data.running)
        compare(main.tutorialStarts, data.starts)
        compare(AppController.count("startProxy"), data.proxyStarts)
        compare(bannerCarousel.refreshes, data.refreshes)
    }

    function test_new_modal_after_each_close() {
        const first = open()
        mouseClick(part(first.contentItem, "ftueClose"))
        tryVerify(() => !ftueStartModal.active)
        const second = open()
        verify(second !== first)
    }

    function test_escape_and_outside_presses_keep_it() {
        const modal = open()
        keyClick(Qt.Key_Escape)
        mousePress(stage.contentItem, 5, 5)
        mouseRelease(stage.contentItem, 5, 5)
        verify(modal.opened)
        compare(behind.presses, 0, "presses reach nothing behind the modal")
    }

    function test_hover_looks() {
        const modal = open()
        const close = part(modal.contentItem, "ftueClose")
        const start = part(modal.contentItem, "ftueStartBackground")
        compare([String(close.color), String(start.color)], ["#ebeced", "#c42121"])
        mouseMove(close, close.width / 2, close.height / 2)
        tryCompare(close, "color", Qt.color("#EC4046"))
        mouseMove(start, start.width / 2, start.height / 2)
        tryCompare(start, "color", Qt.color("#EC4046"))
        compare(String(close.color), "#ebeced")
    }

    function test_sizes_data() {
        return [
            { "tag": "r1", "scale": 1, "width": 615, "header": 215, "warning": 70, "button": 36, "close": 22, "title": 30,
              "titleWidth": 230, "label": 14 },
            { "tag": "r0.75", "scale": 0.75, "width": 461.25, "header": 161.25, "warning": 52.5, "button": 27, "close": 18,
              "title": 28, "titleWidth": 172.5, "label": 12 }
        ]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.scale
        const modal = open()
        const content = modal.contentItem
        compare(modal.width, data.width)
        tryCompare(part(content, "ftueHeader"), "height", data.header)
        compare(part(content, "ftueHeader").status, Image.Ready)
        compare(part(content, "ftueWarning").height, data.warning)
        compare([part(content, "ftueSkip").height, part(content, "ftueStart").height], [data.button, data.button])
        compare(part(content, "ftueClose").font.pixelSize, data.close)
        compare(part(content, "ftueTitle").font.pixelSize, data.title)
        compare(part(content, "ftueTitle").width, data.titleWidth)
        const start = part(content, "ftueStart")
        verify(start.x + start.width <= content.width, "the Start button stays inside the modal")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
