import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The drawer at the page area's edge that invites to the tutorial or reminds of the one left
// unfinished: its faces, progress, strip and links, and the question before route settings that
// were not applied are dropped.
TestCase {
    id: testCase
    name: "FTUETooltip"
    when: windowShown

    property var main: FakeMain {
        property bool blur: false
        property bool resetRouteSettings: false
        property bool isToastAutoHideVisible: false
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts++
        }
    }

    Window {
        id: stage
        width: 700
        height: 300
        visible: true
        color: "#0B0C0F"

        // The page area, clipped at its right edge as the window's is.
        Item {
            id: pageArea
            anchors.fill: parent
            clip: true
        }
    }

    Component {
        id: tooltipComponent
        Loader {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 40
            source: "qrc:/qt/qml/quorvel/content/views/Shared/FTUETooltip.qml"
        }
    }

    function init() {
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        GamePageController.continentSet = true
        main.resizeAspectRatio = 1
        main.isTutorialStarted = false
        main.blur = false
        main.resetRouteSettings = false
        main.overlay = false
        main.tutorialStarts = 0
        mouseMove(stage.contentItem, 5, stage.height - 5)
    }

    function open() {
        const loader = createTemporaryObject(tooltipComponent, pageArea)
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }
    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }
    function toggle(tooltip) {
        const strip = part(tooltip, "rectangleWarning")
        mouseClick(strip, 12, 42)
    }
    function openDrawer(tooltip) {
        toggle(tooltip)
        tryCompare(part(tooltip, "rectangleWarning"), "width", 324, 5000)
    }

    function test_faces_data() {
        return [
            { "tag": "no run yet", "started": false, "completed": false, "invitation": true, "reminder": false },
            { "tag": "run left for later", "started": true, "completed": false, "invitation": false, "reminder": true },
            { "tag": "run again after completion", "started": true, "completed": true, "invitation": false, "reminder": true }
        ]
    }
    function test_faces(data) {
        main.isTutorialStarted = data.started
        OnBoardingController.isOnboardingInProgress = data.started
        OnBoardingController.isOnboardingCompleted = data.completed
        const tooltip = open()
        compare([part(tooltip, "invitationFace").visible, part(tooltip, "blinkRect").visible],
                [data.invitation, data.invitation])
        compare([part(tooltip, "reminderFace").visible, part(tooltip, "statusDot").visible],
                [data.reminder, data.reminder])
        compare(part(tooltip, "blinkAnimation").running, data.invitation, "only the invitation blinks")
    }

    function test_progress_data() {
        return [
            { "tag": "0", "step": 0, "value": 1 / 9 },
            { "tag": "1", "step": 1, "value": 1 / 9 },
            { "tag": "4", "step": 4, "value": 4 / 9 },
            { "tag": "9", "step": 9, "value": 1 },
            { "tag": "12", "step": 12, "value": 1 }
        ]
    }
    function test_progress(data) {
        main.isTutorialStarted = true
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.step
        const tooltip = open()
        fuzzyCompare(part(tooltip, "tooltipProgress").value, data.value, 1e-9)
    }

    function test_chevron_data() {
        return [{ "tag": "r 1", "scale": 1, "size": 20 }, { "tag": "r 0.75", "scale": 0.75, "size": 16 }]
    }
    function test_chevron(data) {
        main.resizeAspectRatio = data.scale
        const tooltip = open()
        const chevron = part(tooltip, "rectangleWarningIconButton")
        compare(chevron.font.pixelSize, data.size)
        compare(chevron.rotation, 180, "closed, it points left")
    }

    function test_strip_toggles_and_the_panel_does_not() {
        const tooltip = open()
        const drawer = part(tooltip, "rectangleWarning")
        compare(drawer.width, 28)
        openDrawer(tooltip)
        compare(part(tooltip, "rectangleWarningIconButton").rotation, 0)
        mouseMove(drawer, 12, 42)
        tryCompare(drawer, "color", Qt.color("#555C68"))
        mouseMove(part(tooltip, "tooltipPanel"), 200, 70)
        tryCompare(drawer, "color", Qt.color("#212630"), 5000, "the panel takes the strip's hover away")
        mouseClick(part(tooltip, "tooltipPanel"), 200, 70)
        compare(drawer.isClicked, true, "a click on the panel keeps it open")
        toggle(tooltip)
        tryCompare(drawer, "width", 28, 5000)
    }

    function test_link_starts_at_once_data() {
        return [
            { "tag": "start step by step", "started": false, "link": "startStepByStep" },
            { "tag": "continue tutorial", "started": true, "link": "continueTutorial" }
        ]
    }
    function test_link_starts_at_once(data) {
        main.isTutorialStarted = data.started
        OnBoardingController.isOnboardingInProgress = data.started
        const tooltip = open()
        openDrawer(tooltip)
        mouseClick(part(tooltip, data.link))
        compare(main.tutorialStarts, 1)
        compare(part(tooltip, "dialogConfirmation").active, false, "no question without pending changes")
        tryCompare(part(tooltip, "rectangleWarning"), "width", 28, 5000, "starting closes the drawer")
    }

    function test_pending_route_changes_ask_first() {
        main.resetRouteSettings = true
        const tooltip = open()
        openDrawer(tooltip)
        const loader = part(tooltip, "dialogConfirmation")
        mouseClick(part(tooltip, "startStepByStep"))
        tryVerify(() => loader.item !== null && loader.item.opened, 5000, "the question opens")
        compare(main.tutorialStarts, 0)
        const first = loader.item
        mouseClick(part(first.footer, "confirmationLeftButton"))
        tryVerify(() => !loader.active, 5000, "cancel unloads the question")
        compare([main.resetRouteSettings, GamePageController.continentSet, main.tutorialStarts], [true, true, 0])
        compare(part(tooltip, "rectangleWarning").isClicked, true, "the drawer stays open")

        mouseClick(part(tooltip, "startStepByStep"))
        tryVerify(() => loader.item !== null && loader.item.opened, 5000, "a new question opens")
        verify(loader.item !== first)
        mouseClick(part(loader.item.footer, "confirmationRightButton"))
        tryVerify(() => !loader.active)
        compare([main.resetRouteSettings, GamePageController.continentSet, main.tutorialStarts], [false, false, 1])
    }

    function test_blinking_stops_under_blur() {
        const tooltip = open()
        const blink = part(tooltip, "blinkAnimation")
        verify(blink.running)
        main.blur = true
        verify(!blink.running)
        const opacity = part(tooltip, "blinkRect").opacity
        main.blur = false
        verify(blink.running)
        verify(opacity <= 1)
    }

    function test_screenshots_data() {
        const rows = []
        for (const scale of [1, 0.75])
            for (const face of ["invitation", "reminder"])
                for (const state of ["closed", "open"])
                    rows.push({ "tag": "r" + scale + "_" + face + "_" + state, "scale": scale, "face": face, "open": state === "open" })
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        main.isTutorialStarted = data.face === "reminder"
        OnBoardingController.isOnboardingInProgress = main.isTutorialStarted
        OnBoardingController.step = 4
        main.blur = true // a steady dot for the picture
        const tooltip = open()
        if (data.open)
            openDrawer(tooltip)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
