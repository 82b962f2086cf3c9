import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The network analyzer's four-step introduction: its steps, its ways out and what they store.
TestCase {
    id: testCase
    name: "AnalyzerOnboarding"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: dialogComponent
        ModalOnboarding {}
    }

    readonly property var steps: [{
            "counter": "1/4",
            "button": "Next",
            "icon": "arrowRight",
            "link": true,
            "box": false
        }, {
            "counter": "2/4",
            "button": "Next",
            "icon": "arrowRight",
            "link": false,
            "box": false
        }, {
            "counter": "3/4",
            "button": "Next",
            "icon": "arrowRight",
            "link": false,
            "box": false
        }, {
            "counter": "4/4",
            "button": "Got it!",
            "icon": "faceLaughWink",
            "link": false,
            "box": true
        }]

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function open() {
        const dialog = createTemporaryObject(dialogComponent, stage.contentItem)
        verify(dialog !== null)
        dialog.open()
        tryVerify(() => dialog.opened)
        waitForRendering(stage.contentItem)
        return dialog
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function panel(dialog) {
        return part(dialog.contentItem, "descriptionLeftOnboarding")
    }
    function expectStep(dialog, index) {
        const step = steps[index]
        compare(dialog.step, index)
        compare(panel(dialog).stackIndex, index)
        compare(part(dialog.contentItem, "stepCounter").text, step.counter)
        compare(part(dialog.contentItem, "nextButtonText").text, step.button)
        compare(part(dialog.contentItem, "nextIconButton").name, step.icon)
        compare(part(dialog.contentItem, "laterLink").visible, step.link, "the link on step " + index)
        compare(part(panel(dialog), "checkboxComponent").visible, step.box, "the box on step " + index)
        for (let title = 0; title < 4; ++title)
            compare(part(panel(dialog), "stepTitle" + title).color, title === index ? Qt.color("#EBECED")
                                                                                   : Qt.color("#878D97"))
    }
    function clickNext(dialog) {
        mouseClick(part(dialog.contentItem, "nextButton"))
    }
    function clickTitle(dialog, index) {
        mouseClick(part(panel(dialog), "stepTitle" + index))
    }

    function test_next_walks_the_four_steps_and_the_window_is_covered_while_open() {
        const dialog = open()
        compare(main.overlay, true)
        for (let index = 0; index < 4; ++index) {
            expectStep(dialog, index)
            if (index < 3)
                clickNext(dialog)
        }
        compare(part(panel(dialog), "checkboxComponent").checked, true, "ticked at first")
        clickNext(dialog)
        tryVerify(() => !dialog.opened)
        compare(main.overlay, false)
    }

    function test_a_title_jumps_either_way_and_the_button_goes_on_from_there() {
        const dialog = open()
        clickTitle(dialog, 3)
        expectStep(dialog, 3)
        // The box keeps its state while hidden and shows it again.
        mouseClick(part(panel(dialog), "dontShowAgainLabel"))
        compare(part(panel(dialog), "checkboxComponent").checked, false)
        clickTitle(dialog, 0)
        expectStep(dialog, 0)
        clickTitle(dialog, 0)
        expectStep(dialog, 0)
        clickTitle(dialog, 2)
        clickNext(dialog)
        expectStep(dialog, 3)
        compare(part(panel(dialog), "checkboxComponent").checked, false)
        mouseClick(part(panel(dialog), "checkboxComponent"))
        compare(part(panel(dialog), "checkboxComponent").checked, true)
    }

    function test_outside_presses_change_nothing() {
        const dialog = open()
        clickNext(dialog)
        mouseClick(stage.contentItem, 5, 5)
        mouseClick(stage.contentItem, stage.width - 5, stage.height - 5)
        wait(0)
        verify(dialog.opened)
        expectStep(dialog, 1)
        compare(OnBoardingController.skipWrites.length, 0)
    }

    // (the stored flag before, the box when leaving, the way out) → the writes.
    function test_the_ways_out_write_the_flag_only_when_it_changes_data() {
        return [{
                    "tag": "got it, ticked, flag false",
                    "stored": false,
                    "untick": false,
                    "way": "gotIt",
                    "writes": [true]
                }, {
                    "tag": "got it, ticked, flag true",
                    "stored": true,
                    "untick": false,
                    "way": "gotIt",
                    "writes": []
                }, {
                    "tag": "got it, unticked, flag true",
                    "stored": true,
                    "untick": true,
                    "way": "gotIt",
                    "writes": [false]
                }, {
                    "tag": "got it, unticked, flag false",
                    "stored": false,
                    "untick": true,
                    "way": "gotIt",
                    "writes": []
                }, {
                    "tag": "later, flag true",
                    "stored": true,
                    "way": "later",
                    "writes": [false]
                }, {
                    "tag": "later, flag false",
                    "stored": false,
                    "way": "later",
                    "writes": []
                }, {
                    // Escape sends it away for good.
                    "tag": "escape, flag true",
                    "stored": true,
                    "way": "escape",
                    "writes": []
                }, {
                    "tag": "escape, flag false",
                    "stored": false,
                    "way": "escape",
                    "writes": [true]
                }]
    }
    function test_the_ways_out_write_the_flag_only_when_it_changes(data) {
        OnBoardingController.skipShowOnboardingCarousel = data.stored
        OnBoardingController.skipWrites = []
        const dialog = open()
        if (data.way === "later") {
            mouseClick(part(dialog.contentItem, "laterLink"))
        } else if (data.way === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            clickTitle(dialog, 3)
            if (data.untick)
                mouseClick(part(panel(dialog), "checkboxComponent"))
            clickNext(dialog)
        }
        tryVerify(() => !dialog.opened)
        compare(JSON.stringify(OnBoardingController.skipWrites), JSON.stringify(data.writes))
        compare(OnBoardingController.firstOnboardingCarouselUsage, true)
    }

    function test_got_it_asks_for_the_hint_only_on_the_first_carousel_use_data() {
        return [{
                    "tag": "first use",
                    "first": true,
                    "hints": 1
                }, {
                    "tag": "later use",
                    "first": false,
                    "hints": 0
                }]
    }
    function test_got_it_asks_for_the_hint_only_on_the_first_carousel_use(data) {
        OnBoardingController.firstOnboardingCarouselUsage = data.first
        const dialog = open()
        let hints = 0
        dialog.changeHintIconVisibility.connect(value => {
                                                    verify(value)
                                                    ++hints
                                                })
        clickTitle(dialog, 3)
        clickNext(dialog)
        tryVerify(() => !dialog.opened)
        compare(hints, data.hints)
    }

    function test_small_window_sizes_and_texts_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "width": 720,
                    "height": 480
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "width": 540,
                    "height": 360
                }]
    }
    function test_small_window_sizes_and_texts(data) {
        main.resizeAspectRatio = data.ratio
        const dialog = open()
        compare(dialog.width, data.width)
        compare(dialog.height, data.height)
        compare(part(panel(dialog), "onboardingTitle").font.pixelSize, 24 * data.ratio)
        for (const name of ["stepCounter", "laterLink", "nextButtonText"])
            verify(part(dialog.contentItem, name).font.pixelSize >= 12, name)
        verify(part(panel(dialog), "stepTitle0").font.pixelSize >= 12)
        const stack = part(dialog.contentItem, "stackRightOnboarding")
        for (let index = 0; index < 4; ++index) {
            const image = part(part(stack, "onboardingPage" + index), "onboardingImage")
            tryCompare(image, "status", Image.Ready)
            verify(image.paintedHeight <= 237 * data.ratio)
            if (index > 0)
                clickNext(dialog)
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio + "_step" + index) !== "")
        }
        clickTitle(dialog, 3)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio + "_step3") !== "")
    }

    // Languages of the program without pictures of their own leave the picture's room empty.
    function test_the_pictures_follow_the_language_data() {
        return [{
                    "tag": "pt_BR",
                    "language": "pt_BR",
                    "status": Image.Ready
                }, {
                    "tag": "zh_TW",
                    "language": "zh_TW",
                    "status": Image.Ready
                }, {
                    "tag": "ko_KR",
                    "language": "ko_KR",
                    "status": Image.Error
                }, {
                    "tag": "de_DE",
                    "language": "de_DE",
                    "status": Image.Error
                }]
    }
    function test_the_pictures_follow_the_language(data) {
        const dialog = open()
        const page = part(part(dialog.contentItem, "stackRightOnboarding"), "onboardingPage0")
        const image = part(page, "onboardingImage")
        if (data.status === Image.Error)
            ignoreWarning(new RegExp("get_to_know_" + data.language + "\\.png"))
        AppController.applicationLanguage = data.language
        verify(String(image.source).endsWith("get_to_know_" + data.language + ".png"))
        tryCompare(image, "status", data.status)
        compare(image.height, 237)
        verify(part(page, "onboardingText").visible)
        if (data.language === "ko_KR") {
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, "no_picture") !== "")
        }
    }
}
