import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The tutorial overlay over a page loader of stand-in pages, each holding its steps' items at
// known places: the steps, the moves between them, the target search and the frame, the dimming
// and the step dialog.
TestCase {
    id: testCase
    name: "FTUE"
    when: windowShown

    property var main: FakeMain {
        property int onboardingStep: 0
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts++
        }
    }

    readonly property var connectionsPage: "../content/views/ConnectionPage/ConnectionPage"
    readonly property var gamePage: "../content/views/GamePage/GamePage"
    readonly property var regionPage: "../content/views/GamePage/RegionSelection"
    readonly property var libraryPage: "../content/views/GamesLibrary/GamesLibrary"
    // The items each stand-in page holds: name, place in the page, size.
    property var pageTargets: ({
                                   [connectionsPage]: [["step1", 40, 60, 300, 90]],
                                   [libraryPage]: [["step2", 40, 120, 130, 130]],
                                   [gamePage]: [["step3", 40, 100, 180, 30], ["step5", 600, 100, 120, 30],
                                                ["step6", 460, 100, 120, 30], ["step7", 560, 20, 150, 36],
                                                ["step8", 680, 40, 40, 44]],
                                   [regionPage]: [["step4", 40, 80, 400, 260]]
                               })
    // Targets a case places elsewhere, by page; none until a case sets them.
    property var movedTargets: ({})

    Window {
        id: stage
        width: 900
        height: 640
        visible: true
        color: "#0B0C0F"

        Item {
            id: pagesLoader
            anchors.fill: parent
            property Item item: null
            property var navigations: []
            function navigate(pageSource, pageName, data, popLast) {
                navigations.push([pageSource, pageName])
                if (item)
                    item.destroy()
                item = pageComponent.createObject(pagesLoader, {
                                                      "targets": testCase.movedTargets[pageSource]
                                                                 || testCase.pageTargets[pageSource] || []
                                                  })
            }
        }
    }

    Component {
        id: pageComponent
        Rectangle {
            property var targets: []
            anchors.fill: parent
            color: "#191D24"
            // The targets sit in a container of their own, so their places need mapping.
            Item {
                x: 30
                y: 40
                Repeater {
                    model: targets
                    Rectangle {
                        objectName: modelData[0]
                        x: modelData[1] - 30
                        y: modelData[2] - 40
                        width: modelData[3]
                        height: modelData[4]
                        color: "#2B303A"
                        border.color: "#555C68"
                        Text {
                            anchors.centerIn: parent
                            text: parent.objectName
                            color: "#EBECED"
                        }
                    }
                }
            }
        }
    }
    Component {
        id: ftueComponent
        FTUE {}
    }
    Component {
        id: looseItem
        Rectangle {
            width: 100
            height: 30
        }
    }

    // The values written to the stored step, in order.
    property var stepWrites: []
    Connections {
        target: OnBoardingController
        function onStepChanged() {
            testCase.stepWrites.push(OnBoardingController.step)
        }
    }

    property var ftue: null

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        main.onboardingStep = 0
        if (pagesLoader.item)
            pagesLoader.item.destroy()
        pagesLoader.item = null
        pagesLoader.navigations = []
        stepWrites = []
        movedTargets = {}
        ftue = null
    }
    function cleanup() {
        if (ftue)
            ftue.destroy()
        ftue = null
        tryVerify(() => !dialogOpen(), 5000, "no dialog is left behind")
    }

    function dialogOpen() {
        return ViewHarness.find(stage.contentItem, "stepTitle") !== null
    }
    function start(step, properties) {
        OnBoardingController.step = step
        stepWrites = []
        ftue = createTemporaryObject(ftueComponent, pagesLoader, properties || {})
        verify(ftue !== null)
        return ftue
    }
    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }
    function dialog() {
        return part(ftue, "messageDialog")
    }
    function control(name) {
        return part(dialog().contentItem, name)
    }
    function frameOf(item) {
        return [item.x, item.y, item.width, item.height]
    }
    function waitForFrame(expected) {
        const mark = ftue.mark
        tryVerify(() => JSON.stringify(frameOf(mark)) === JSON.stringify(expected), 5000,
                  "frame " + JSON.stringify(frameOf(mark)) + " becomes " + JSON.stringify(expected))
    }
    function targetFrame(name) {
        const target = pageTargets[Object.keys(pageTargets).find(key => pageTargets[key].some(t => t[0] === name))]
                .find(t => t[0] === name)
        return [target[1] - 5, target[2] - 5, target[3] + 10, target[4] + 10]
    }

    Component {
        id: effectStage
        Item {
            width: 400
            height: 300
            property alias effect: effect
            property alias target: target
            property alias page: page
            // The page under the effect: it counts what reaches it.
            MouseArea {
                id: page
                property int presses: 0
                property int wheels: 0
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: presses++
                onWheel: wheels++
            }
            Item {
                id: target
            }
            FTUEEffect {
                id: effect
                targetItem: target
            }
        }
    }

    function test_effect_areas_data() {
        // Each area: [x, y, width, height]; an area of no or negative size draws nothing.
        return [
            { "tag": "no target", "target": null,
              "top": [0, 0, 400, 0], "bottom": [0, 0, 400, 300], "left": [0, 0, 0, 0], "right": [0, 0, 400, 0] },
            { "tag": "at the origin", "target": [0, 0, 100, 50],
              "top": [0, 0, 400, 0], "bottom": [0, 50, 400, 250], "left": [0, 0, 0, 50], "right": [100, 0, 300, 50] },
            { "tag": "full size", "target": [0, 0, 400, 300],
              "top": [0, 0, 400, 0], "bottom": [0, 300, 400, 0], "left": [0, 0, 0, 300], "right": [400, 0, 0, 300] },
            { "tag": "no size", "target": [120, 80, 0, 0],
              "top": [0, 0, 400, 80], "bottom": [0, 80, 400, 220], "left": [0, 80, 120, 0], "right": [120, 80, 280, 0] },
            { "tag": "past the right and bottom", "target": [350, 250, 100, 100],
              "top": [0, 0, 400, 250], "bottom": [0, 350, 400, -50], "left": [0, 250, 350, 100], "right": [450, 250, -50, 100] },
            { "tag": "past the left and top", "target": [-20, -10, 100, 60],
              "top": [0, 0, 400, -10], "bottom": [0, 50, 400, 250], "left": [0, -10, -20, 60], "right": [80, -10, 320, 60] }
        ]
    }
    function test_effect_areas(data) {
        const holder = createTemporaryObject(effectStage, stage.contentItem)
        if (data.target === null)
            holder.effect.targetItem = null
        else
            [holder.target.x, holder.target.y, holder.target.width, holder.target.height] = data.target
        for (const name of ["top", "bottom", "left", "right"]) {
            const area = part(holder.effect, name + "Blur")
            compare(frameOf(area), data[name], name)
            compare(area.visible, data[name][2] > 0 && data[name][3] > 0, name + " drawn")
            compare(area.opacity, 0.85)
        }
    }

    function test_effect_swallows_input() {
        const holder = createTemporaryObject(effectStage, stage.contentItem)
        ;[holder.target.x, holder.target.y, holder.target.width, holder.target.height] = [100, 100, 120, 60]
        for (const point of [[150, 120], [10, 10]]) {
            mouseClick(holder, point[0], point[1])
            mouseClick(holder, point[0], point[1], Qt.RightButton)
            mouseWheel(holder, point[0], point[1], 0, 120)
        }
        compare([holder.page.presses, holder.page.wheels], [0, 0], "nothing reaches the page, inside the clear rectangle neither")
        holder.effect.visible = false
        mouseClick(holder, 150, 120)
        mouseWheel(holder, 150, 120, 0, 120)
        compare([holder.page.presses, holder.page.wheels], [1, 1], "a hidden effect lets the page be used")
    }

    function test_step_table() {
        const table = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/quorvel/content/views/Shared/FTUESteps.qml"), testCase)
        const steps = table.ftueStepsElements
        compare(steps.length, 8)
        compare(steps.map(step => step.object), ["step1", "step2", "step3", "step4", "step5", "step6", "step7", "step8"])
        compare(steps.map(step => step.screenUrl),
                [connectionsPage, libraryPage, gamePage, regionPage, gamePage, gamePage, gamePage, gamePage])
        compare(steps.map(step => step.position), ["bottom", "right", "bottom", "right", "left", "bottom", "left", "left"])
        compare(steps.map(step => step.gameName), ["Tutorial Game", undefined, undefined, "Tutorial Game",
                                                   "Tutorial Game", "Tutorial Game", "Tutorial Game", "Tutorial Game"])
        verify(!("gameName" in steps[1]) && !("gameName" in steps[2]), "steps 2 and 3 carry no game")
        compare(steps[0].text, "Manage your optimized connections")
        verify(steps[3].auxText.includes("and we'll find the best server"))
        compare(steps[6].auxText, "After selecting the application and route, click \"Apply Routes\" to optimize your connection. Now, just start your game and enjoy!")
        verify(steps[7].auxText.endsWith("internet provider\u2019s default settings."))
        compare(steps[7].text, "If you want to stop optimization")
    }

    function test_saved_step_data() {
        return [
            { "tag": "past the end", "saved": 8, "index": 7, "writes": [7], "screen": gamePage },
            { "tag": "far past the end", "saved": 40, "index": 7, "writes": [7], "screen": gamePage },
            { "tag": "before the start", "saved": -1, "index": 0, "writes": [0], "screen": connectionsPage },
            { "tag": "inside", "saved": 3, "index": 3, "writes": [], "screen": regionPage }
        ]
    }
    function test_saved_step(data) {
        start(data.saved)
        compare(ftue.currentIndex, data.index)
        compare(stepWrites, data.writes)
        compare(OnBoardingController.step, data.index)
        compare(pagesLoader.navigations, [[data.screen, data.screen]])
        verify(main.isTutorialRunning)
        verify(OnBoardingController.isOnboardingInProgress)
        compare(main.onboardingStep, 0, "the start leaves the window's step alone")
        compare(AppController.count("startProxy"), 1, "capture starts when it is off")
        tryVerify(() => dialog().opened)
        waitForFrame(targetFrame("step" + (data.index + 1)))
    }

    function test_start_leaves_running_capture_alone() {
        AppController.proxyRunning = true
        start(0)
        compare(AppController.count("startProxy"), 0)
    }

    function test_empty_table_does_nothing() {
        start(2, { "items": [] })
        compare(pagesLoader.navigations, [])
        verify(!main.isTutorialRunning)
        verify(!OnBoardingController.isOnboardingInProgress)
        compare(stepWrites, [])
        compare(AppController.count("startProxy"), 0)
        verify(!dialog().opened)
        verify(!part(ftue, "ftueEffect").visible)
    }

    function test_moves_data() {
        return [
            { "tag": "next on the game page", "from": 4, "move": "incrementIndex", "to": 5, "navigates": [] },
            { "tag": "back to the region selection", "from": 4, "move": "decrementIndex", "to": 3,
              "navigates": [[regionPage, regionPage]] },
            { "tag": "next to the library", "from": 0, "move": "incrementIndex", "to": 1,
              "navigates": [[libraryPage, libraryPage]] },
            { "tag": "back from the first", "from": 0, "move": "decrementIndex", "to": 0, "navigates": [] }
        ]
    }
    function test_moves(data) {
        start(data.from)
        const screens = pagesLoader.navigations.length
        ftue[data.move]()
        compare(ftue.currentIndex, data.to)
        compare(pagesLoader.navigations.slice(screens), data.navigates)
        compare(OnBoardingController.step, data.to)
        compare(stepWrites, data.from === data.to ? [] : [data.to], "the move writes the step")
        compare(main.onboardingStep, data.to)
        compare(ftue.currentObject.objectName, "step" + (data.to + 1))
        waitForFrame(targetFrame("step" + (data.to + 1)))
    }

    // The start searches twice before its page has the target: one retry, for the step current
    // when it fires.
    function test_one_retry_for_misses() {
        pageTargets[connectionsPage] = []
        const timer = () => part(ftue, "retryTimer")
        start(0, { "retryDelay": 50 })
        verify(timer().running, "a miss starts the retry")
        compare(ftue.currentObject, null)
        const late = looseItem.createObject(pagesLoader.item, { "objectName": "step1", "x": 40, "y": 60 })
        tryVerify(() => ftue.currentObject === late, 5000, "the retry finds the late item")
        verify(!timer().running)
        waitForFrame([35, 55, 110, 40])
        pageTargets[connectionsPage] = [["step1", 40, 60, 300, 90]]
    }
    function test_failed_retry_keeps_the_frame() {
        pageTargets[libraryPage] = []
        start(0, { "retryDelay": 50 })
        waitForFrame(targetFrame("step1"))
        ftue.incrementIndex()
        const timer = part(ftue, "retryTimer")
        verify(timer.running)
        tryVerify(() => !timer.running, 5000, "the retry runs once")
        compare(ftue.currentObject, null)
        compare(frameOf(ftue.mark), targetFrame("step1"), "the frame stays where the last target was")
        // Found too late: nothing looks again until the next step.
        looseItem.createObject(pagesLoader.item, { "objectName": "step2" })
        ftue.incrementIndex()
        verify(ftue.currentObject !== null)
        pageTargets[libraryPage] = [["step2", 40, 120, 130, 130]]
    }

    function test_frame_data() {
        return [
            { "tag": "inside", "x": 40, "y": 60, "frame": [35, 55, 110, 40] },
            { "tag": "above and left", "x": 3, "y": -20, "frame": [0, 0, 110, 40] }
        ]
    }
    function test_frame(data) {
        start(0)
        const target = looseItem.createObject(pagesLoader.item, { "x": data.x, "y": data.y })
        ftue.currentObject = target
        waitForFrame(data.frame)
    }
    // The page lays itself out after the target is found: the frame follows it.
    function test_frame_follows_the_target() {
        start(0)
        waitForFrame(targetFrame("step1"))
        const target = ftue.currentObject
        target.width = 250
        target.y += 30
        waitForFrame([35, 85, 260, 100])
        target.parent.x += 20
        waitForFrame([55, 85, 260, 100])
    }
    function test_parentless_target_keeps_the_frame() {
        start(0)
        waitForFrame(targetFrame("step1"))
        const loose = createTemporaryObject(looseItem, null)
        ftue.currentObject = loose
        let turned = false
        Qt.callLater(() => turned = true)
        tryVerify(() => turned)
        compare(frameOf(ftue.mark), targetFrame("step1"))
    }

    function test_chinese_flag_data() {
        return [
            { "tag": "zh_CN, step 7, 0.75", "language": "zh_CN", "step": 6, "scale": 0.75, "flag": true },
            { "tag": "zh_TW", "language": "zh_TW", "step": 6, "scale": 0.75, "flag": false },
            { "tag": "step 6", "language": "zh_CN", "step": 5, "scale": 0.75, "flag": false },
            { "tag": "step 8", "language": "zh_CN", "step": 7, "scale": 0.75, "flag": false },
            { "tag": "scale 1", "language": "zh_CN", "step": 6, "scale": 1, "flag": false }
        ]
    }
    function test_chinese_flag(data) {
        AppController.applicationLanguage = data.language
        main.resizeAspectRatio = data.scale
        start(data.step)
        compare(ftue.isChineseLanguageAtStepSevenWithLowResolution, data.flag)
        tryVerify(() => dialog().opened)
        compare(control("stepBody").width, data.flag ? 240 : 290)
        compare(control("stepButtons").spacing, data.flag ? 5 : 15)
    }

    function test_dialog_controls_data() {
        return [
            { "tag": "first", "step": 0, "back": false, "next": true, "conclude": false, "links": true,
              "progress": 0.125, "fill": "#f52929", "spacing": 5 },
            { "tag": "middle", "step": 3, "back": true, "next": true, "conclude": false, "links": true,
              "progress": 0.5, "fill": "#f52929", "spacing": 15 },
            { "tag": "last", "step": 7, "back": true, "next": false, "conclude": true, "links": false,
              "progress": 1, "fill": "#22eba3", "spacing": 15 }
        ]
    }
    function test_dialog_controls(data) {
        start(data.step)
        tryVerify(() => dialog().opened)
        compare([control("previousContainer").visible, control("nextContainer").visible,
                 control("concludeContainer").visible, control("stepLinks").visible],
                [data.back, data.next, data.conclude, data.links])
        compare(control("progressStep").value, data.progress)
        compare(String(control("progressFill").color), data.fill)
        compare(control("stepButtons").spacing, data.spacing)
        compare(control("stepTitle").text, ftue.items[data.step].text)
        compare(dialog().width, 326)
    }

    function test_dialog_follows_the_frame_data() {
        return [
            { "tag": "bottom", "step": 0, "x": 35, "y": 55 + 100 + 10 },
            { "tag": "right", "step": 1, "x": 35 + 140 + 10, "y": 115 },
            // Less than 336 from the left edge: the window's popup layer keeps the card at its edge.
            { "tag": "left near the edge", "step": 2, "setPosition": "left", "x": 0, "y": 95 },
            { "tag": "other", "step": 3, "setPosition": "middle", "x": 35, "y": 75 }
        ]
    }
    function test_dialog_follows_the_frame(data) {
        let items = undefined
        if (data.setPosition) {
            const table = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/quorvel/content/views/Shared/FTUESteps.qml"), testCase)
            items = table.ftueStepsElements.map(step => Object.assign({}, step))
            items[data.step].position = data.setPosition
        }
        start(data.step, items ? { "items": items } : {})
        tryVerify(() => dialog().opened)
        tryCompare(dialog(), "x", data.x, 5000)
        tryCompare(dialog(), "y", data.y, 5000)
    }

    // No step of the table stands above its frame: a target low on the page, with its step turned
    // to "top", shows the card's bottom edge 10 px above the frame and its left edge on the frame's.
    function test_dialog_above_the_frame_data() {
        return [{ "tag": "r1", "scale": 1 }, { "tag": "r0.75", "scale": 0.75 }]
    }
    function test_dialog_above_the_frame(data) {
        main.resizeAspectRatio = data.scale
        movedTargets = { [connectionsPage]: [["step1", 40, 440, 300, 90]] }
        const table = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/quorvel/content/views/Shared/FTUESteps.qml"), testCase)
        const items = table.ftueStepsElements.map(step => Object.assign({}, step))
        items[0].position = "top"
        start(0, { "items": items })
        tryVerify(() => dialog().opened)
        waitForFrame([35, 435, 310, 100])
        tryVerify(() => dialog().x === 35 && dialog().y + dialog().height + 10 === 435, 5000,
                  "card at " + dialog().x + "," + dialog().y + " of height " + dialog().height)
        verify(dialog().y > 0, "the whole card stands in the window")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "top_" + data.tag) !== "")
    }

    function test_escape_and_outside_press_keep_the_dialog() {
        start(1)
        tryVerify(() => dialog().opened)
        keyClick(Qt.Key_Escape)
        mouseClick(stage.contentItem, stage.width - 5, stage.height - 5)
        verify(dialog().opened)
        verify(main.isTutorialRunning)
    }

    function test_next_and_back_buttons() {
        start(2)
        tryVerify(() => dialog().opened)
        mouseClick(control("nextContainer"))
        compare(ftue.currentIndex, 3)
        tryVerify(() => control("previousContainer").visible)
        mouseClick(control("previousContainer"))
        compare(ftue.currentIndex, 2)
    }

    function test_continue_later() {
        start(3)
        tryVerify(() => dialog().opened)
        mouseClick(control("labelFinishLater"))
        verify(!main.isTutorialRunning)
        compare(OnBoardingController.step, 3)
        verify(OnBoardingController.isOnboardingInProgress)
        verify(!OnBoardingController.isOnboardingCompleted)
        compare(pagesLoader.navigations[pagesLoader.navigations.length - 1], [connectionsPage, "ConnectionsPage"])
        tryVerify(() => ftue === null, 5000, "the overlay ends with its dialog")
    }

    function test_finish_data() {
        return [
            { "tag": "skip at step 2", "step": 1, "control": "labelSkip" },
            { "tag": "conclude", "step": 7, "control": "concludeContainer" }
        ]
    }
    function test_finish(data) {
        AppController.proxyRunning = true
        start(data.step)
        tryVerify(() => dialog().opened)
        mouseClick(control(data.control))
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        verify(!main.isTutorialRunning)
        compare(OnBoardingController.step, data.step, "the step reached stays saved")
        compare(pagesLoader.navigations[pagesLoader.navigations.length - 1], [connectionsPage, "ConnectionsPage"])
        compare(AppController.count("startProxy"), 0)
        tryVerify(() => ftue === null, 5000, "the overlay ends")
    }

    function test_screenshots_data() {
        const rows = []
        for (const scale of [1, 0.75])
            for (let step = 0; step < 8; ++step)
                rows.push({ "tag": "r" + scale + "_step" + (step + 1), "scale": scale, "step": step })
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        start(data.step)
        tryVerify(() => dialog().opened)
        const frame = targetFrame("step" + (data.step + 1))
        waitForFrame(frame)
        const side = ftue.items[data.step].position
        const x = Math.max(0, side === "right" ? frame[0] + frame[2] + 10 : side === "left" ? frame[0] - 336 : frame[0])
        const y = side === "bottom" ? frame[1] + frame[3] + 10 : frame[1]
        tryVerify(() => dialog().x === x && dialog().y === y, 5000, "the dialog has arrived")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
