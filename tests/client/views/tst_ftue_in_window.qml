import QtQuick
import QtTest
import quorvel

// The tutorial in the real window over the real pages: every step finds its item visible on its
// page, and a run left for later comes back as the reminder at the edge of the page area.
TestCase {
    id: testCase
    name: "FTUEInWindow"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        RecentAppsController.reset()
        GamePageController.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function openWindow(preset) {
        AppController.applicationWindowSize = preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "ConnectionPage", 10000)
        return pages
    }

    function settle(pages) {
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && pages.status === Loader.Ready, 10000, "the page has arrived")
    }

    function test_walks_every_step_data() {
        return [
            { "tag": "r1", "preset": 0, "scale": 1 },
            { "tag": "r0.75", "preset": 1, "scale": 0.75 }
        ]
    }
    function test_walks_every_step(data) {
        const pages = openWindow(data.preset)
        compare(main.resizeAspectRatio, data.scale)
        const tooltip = part(pages, "tooltip")
        tryVerify(() => tooltip.status === Loader.Ready, 5000, "the invitation waits at the edge")
        main.startTutorial()
        const ftue = pages.ftueInstance
        verify(ftue !== null, "the tutorial overlay is made")
        verify(main.isTutorialRunning)
        tryVerify(() => !tooltip.active, 5000, "the invitation goes while the tutorial runs")
        for (let step = 0; step < 8; ++step) {
            const name = "step" + (step + 1)
            tryVerify(() => ftue.currentObject !== null && ftue.currentObject.objectName === name
                      && ftue.currentObject.visible, 10000, name + " is found and shown")
            settle(pages)
            compare(ViewHarness.find(pages.item, name), ftue.currentObject, name + " is the page's own item")
            const frame = ftue.mark
            tryVerify(() => frame.width === ftue.currentObject.width + 10, 5000, name + " is framed " + [frame.x, frame.y, frame.width, frame.height] + " " + ftue.currentObject.width)
            const dialog = part(ftue, "messageDialog")
            // The card glides beside the frame; the picture waits for it to arrive.
            const side = ftue.items[step].position
            const wantedX = () => Math.max(0, side === "right" ? frame.x + frame.width + 10
                                                                : side === "left" ? frame.x - 336 : frame.x)
            const wantedY = () => side === "bottom" ? frame.y + frame.height + 10 : frame.y
            tryVerify(() => dialog.opened && dialog.x === wantedX() && dialog.y === wantedY(), 5000,
                      name + ": the dialog at " + dialog.x + "," + dialog.y + " stands beside the frame at "
                      + [frame.x, frame.y, frame.width, frame.height])
            waitForRendering(main.contentItem)
            verify(ViewHarness.saveScreenshot(main, data.tag + "_" + name) !== "")
            if (step < 7)
                ftue.incrementIndex()
        }
        // Left for later on the last step: the reminder comes back with the step reached.
        ftue.finishLater()
        tryVerify(() => !main.isTutorialRunning && pages.ftueInstance === null, 5000)
        tryVerify(() => pages.currentPage === "ConnectionsPage" && tooltip.status === Loader.Ready, 10000)
        verify(part(tooltip.item, "reminderFace").visible)
        compare(OnBoardingController.step, 7)
        settle(pages)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, data.tag + "_reminder") !== "")
    }

    // Started from the home page's offer and ended there with Conclude or Skip: the offer and the
    // step card both go, nothing dims the window afterwards and a click reaches the page again.
    function test_ending_a_run_started_at_home_gives_the_window_back_data() {
        return [
            { "tag": "conclude r1", "preset": 0, "way": "conclude" },
            { "tag": "skip r1", "preset": 0, "way": "skip" },
            { "tag": "conclude r0.75", "preset": 1, "way": "conclude" },
            { "tag": "skip r0.75", "preset": 1, "way": "skip" }
        ]
    }
    function test_ending_a_run_started_at_home_gives_the_window_back(data) {
        const pages = openWindow(data.preset)
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "HomePage", 10000)
        settle(pages)
        pages.item.showInitialTutorialModal()
        const offer = part(pages.item, "ftueStartModal")
        tryVerify(() => offer.item && offer.item.opened, 5000, "the offer opens")
        mouseClick(part(offer.item, "ftueStart"))
        tryVerify(() => pages.ftueInstance !== null && main.isTutorialRunning, 5000)
        const ftue = pages.ftueInstance
        const dialog = part(ftue, "messageDialog")
        tryVerify(() => dialog.opened, 5000)
        if (data.way === "conclude") {
            for (let step = 0; step < 7; ++step)
                ftue.incrementIndex()
            const conclude = part(dialog, "concludeContainer")
            tryVerify(() => conclude.visible, 5000)
            settle(pages)
            mouseClick(conclude)
        } else {
            mouseClick(part(dialog, "labelSkip"))
        }
        tryVerify(() => pages.ftueInstance === null && !main.isTutorialRunning, 5000, "the run ends")
        tryVerify(() => pages.currentPage === "ConnectionsPage", 10000)
        settle(pages)
        tryVerify(() => !main.overlay, 5000, "nothing dims the window")
        tryVerify(() => !part(main, "overlayLoader").active, 5000)
        // A click on the page lands on the page.
        const probe = part(pages.item, "step1")
        let reached = false
        const area = Qt.createQmlObject("import QtQuick; MouseArea { anchors.fill: parent }", probe)
        area.clicked.connect(() => reached = true)
        mouseClick(area)
        area.destroy()
        verify(reached, "the click reaches the page")
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, data.tag.replace(" ", "_") + "_ended") !== "")
    }
}
