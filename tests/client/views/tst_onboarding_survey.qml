import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "OnboardingSurvey"
    when: windowShown

    property var main: null
    // The survey's writes to the controller, in the order they came.
    property var writes: []

    readonly property var tileNames: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton",
        "highPingButton", "lowestLatencyButton", "unstableConnectionButton"]
    readonly property string registerUrl: "https://www.quorvel.com/register?utm_source=Quorvel_Client"
                                          + "&utm_medium=Login&utm_campaign=onboarding_register&utm_content=alwayson"

    Component {
        id: mainComponent
        Main {}
    }

    Connections {
        target: AppController
        function onGeneralOnboardingSurveyChanged() {
            testCase.writes.push("survey")
        }
        function onGeneralOnboardingStateChanged() {
            testCase.writes.push("state")
        }
        function onGeneralOnboardingCreateAccountClickedChanged() {
            testCase.writes.push("createAccount")
        }
        function onApplicationLanguageChanged() {
            testCase.writes.push("language")
        }
    }

    function init() {
        AppController.reset()
        GeneralSettingsController.reset()
        LoginController.reset()
        OnBoardingController.reset()
        NetworkMapController.reset()
        AppController.generalOnboardingState = Main.OnboardingState.NotShown
        writes = []
    }

    // A start of the program with the survey not yet completed; scale 1 or 0.75.
    function start(scale) {
        AppController.applicationWindowSize = scale === 0.75 ? 1 : 0
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        tryCompare(part("modalGeneralOnboarding"), "status", Loader.Ready)
        tryCompare(main, "resizeAspectRatio", scale === 0.75 ? 0.75 : 1)
        waitForRendering(main.contentItem)
        writes = []
        return part("modalGeneralOnboarding").item
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    function page() {
        return part("onboardingStackLayout").currentIndex
    }

    function click(name) {
        const item = part(name)
        tryVerify(() => item.visible && item.width > 0, 3000, name + " is shown")
        mouseClick(item)
    }

    function answers() {
        return JSON.parse(AppController.generalOnboardingSurvey)
    }

    function test_completion_data() {
        const none = "{\"lowFPS\":false,\"optimizeServerRoutes\":false,\"slowPerformance\":false,"
                     + "\"highPing\":false,\"lowestLatency\":false,\"unstableConnection\":false}"
        return [
            { "tag": "nothing checked, by Next", "checks": [], "jump": false, "revisit": false, "stored": none },
            { "tag": "tiles 1 and 5", "checks": [0, 4], "jump": false, "revisit": false,
              "stored": "{\"lowFPS\":true,\"optimizeServerRoutes\":false,\"slowPerformance\":false,"
                        + "\"highPing\":false,\"lowestLatency\":true,\"unstableConnection\":false}" },
            { "tag": "page 1 to 3 by the indicator", "checks": [], "jump": true, "revisit": false, "stored": none },
            { "tag": "checks survive pages 1 and 2", "checks": [2, 5], "jump": true, "revisit": true,
              "stored": "{\"lowFPS\":false,\"optimizeServerRoutes\":false,\"slowPerformance\":true,"
                        + "\"highPing\":false,\"lowestLatency\":false,\"unstableConnection\":true}" }
        ]
    }
    function test_completion(data) {
        start()
        compare(page(), 0, "a start shows page 1")
        compare(part("nextPageButtonText").text, "Next")
        verify(!part("pagesLoader").active, "no page exists while the survey is shown")
        compare(part("pagesLoader").item, null)
        if (data.jump) {
            click("pageBar2")
        } else {
            click("nextPageButton")
            compare(page(), 1)
            click("nextPageButton")
        }
        compare(page(), 2)
        compare(part("nextPageButtonText").text, "Login")
        for (const index of data.checks)
            click(tileNames[index])
        if (data.revisit) {
            click("pageBar0")
            compare(page(), 0)
            click("pageBar1")
            compare(page(), 1)
            click("pageBar2")
        }
        compare(writes, [], "nothing is stored before the way out")
        click("nextPageButton")
        compare(AppController.generalOnboardingSurvey, data.stored)
        compare(AppController.generalOnboardingState, Main.OnboardingState.SurveyDone)
        compare(writes, ["survey", "state"], "the answers are stored before the state says so")
        compare(AppController.generalOnboardingCreateAccountClicked, false)
        compare(AppController.count("openUrl"), 0)
        const loader = part("modalGeneralOnboarding")
        tryCompare(loader, "item", null)
        verify(!loader.visible)
        tryVerify(() => part("pagesLoader").active && part("pagesLoader").item !== null, 5000,
                  "the login page follows the survey")
        compare(part("pagesLoader").currentPage, "Login")
    }

    function test_create_account() {
        start()
        click("nextPageButton")
        verify(!part("createAccountButton").visible, "Create account waits for page 3")
        click("nextPageButton")
        click("highPingButton")
        click("createAccountButton")
        compare(AppController.count("openUrl"), 1)
        compare(AppController.lastArgs("openUrl"), [registerUrl])
        compare(AppController.generalOnboardingCreateAccountClicked, true)
        compare(answers().highPing, true)
        compare(Object.keys(answers()), ["lowFPS", "optimizeServerRoutes", "slowPerformance", "highPing",
                                         "lowestLatency", "unstableConnection"])
        compare(AppController.generalOnboardingState, Main.OnboardingState.NotShown, "shown again next time")
        verify(writes.indexOf("state") < 0)
        tryCompare(part("modalGeneralOnboarding"), "item", null)
        tryVerify(() => part("pagesLoader").item !== null, 5000, "the login page is shown for this run")

        // The next start begins again (a second window: the first one's survey is gone for good): page 1, nothing checked, earlier answers not restored.
        start()
        compare(page(), 0)
        for (const name of tileNames)
            compare(part(name).checked, false, name)
        compare(AppController.generalOnboardingCreateAccountClicked, true, "the flag stays")
    }

    function surveyEvents() {
        return AppController.calls.filter(call => call.name === "track"
                                          && String(call.args[0]).startsWith("general_onboarding"))
            .map(call => call.args)
    }

    // The login page that follows the survey, and the login controller's word that the network map
    // is to be built, as after a successful login.
    function logIn() {
        tryVerify(() => part("pagesLoader").item !== null, 5000, "the login page follows the survey")
        tryVerify(() => ViewHarness.find(main, "loginFormRect") !== null, 5000, "the login form is there")
        LoginController.startNetworkMapAfterLogin()
        tryCompare(part("pagesLoader"), "currentPage", "LoadingScreen")
    }

    // Three starts on the same stored values: "Create account" reports nothing at its run's login,
    // a completion reports both events once at the next, and the survey is not shown at the third.
    function test_reported_after_next_login() {
        start()
        click("pageBar2")
        click("lowFPSButton")
        click("createAccountButton")
        logIn()
        compare(surveyEvents(), [], "the state is not SurveyDone: nothing to report")

        start()
        click("pageBar2")
        click("optimizeServerRoutesButton")
        click("unstableConnectionButton")
        click("nextPageButton")
        logIn()
        compare(surveyEvents(), [["general_onboarding_create_account"],
                                 ["general_onboarding_answer", { "lowFPS": false, "optimizeServerRoutes": true,
                                      "slowPerformance": false, "highPing": false, "lowestLatency": false,
                                      "unstableConnection": true }]])
        compare(AppController.generalOnboardingSurvey, "")
        compare(AppController.generalOnboardingState, Main.OnboardingState.SurveySent)
        LoginController.startNetworkMapAfterLogin()
        compare(surveyEvents().length, 2, "reported once")

        main = createTemporaryObject(mainComponent, testCase)
        tryVerify(() => main.visible)
        verify(!part("modalGeneralOnboarding").active, "a sent survey is not shown again")
        tryVerify(() => part("pagesLoader").item !== null, 5000, "the login page comes at once")
    }

    // The window buttons close or minimise; they store nothing of the survey.
    function test_window_buttons_store_nothing() {
        start()
        click("pageBar2")
        click("lowFPSButton")
        mouseClick(part("minimizeIcon"))
        compare(AppController.generalOnboardingSurvey, "")
        compare(AppController.generalOnboardingState, Main.OnboardingState.NotShown)
        compare(writes, [])
        compare(AppController.lastArgs("track"), ["topbar_minimize_client"])
    }

    // The user's pick in the box: its row made current and activated, as a click on the row does.
    function pickLanguage(acronym) {
        const box = part("languageComboBox")
        const index = box.indexOfValue(acronym)
        verify(index >= 0, acronym)
        box.currentIndex = index
        box.activated(index)
    }

    function test_language_choice_data() {
        return [
            { "tag": "the active language", "pick": "en_US", "snackBefore": false, "written": false },
            { "tag": "another language", "pick": "pt_BR", "snackBefore": false, "written": true },
            { "tag": "another while a snack bar shows", "pick": "ru_RU", "snackBefore": true, "written": true }
        ]
    }
    function test_language_choice(data) {
        start()
        verify(!main.isSnackBarComponentVisible, "the survey's creation shows no message")
        compare(part("languageComboBox").currentValue, "en_US")
        if (data.snackBefore) {
            main.showToast("Route applied", "info", 10, true)
            tryCompare(part("snackBarComponent"), "message", "Route applied")
        }
        pickLanguage(data.pick)
        compare(AppController.applicationLanguage, data.written ? data.pick : "en_US")
        compare(writes, data.written ? ["language"] : [])
        const bar = part("snackBarComponent")
        if (!data.written) {
            verify(!main.isSnackBarComponentVisible)
            return
        }
        verify(main.isSnackBarComponentVisible)
        compare(bar.message, "Language changed")
        compare(bar.severity, "success")
        compare(bar.autohideTimeoutSec, 4)
        tryVerify(() => bar.item !== null && bar.item.visible, 3000, "the snack bar is up")
    }

    // Applied in order: each language hides or shows the words of the one before.
    function test_language_words() {
        start()
        const steps = [
            { "language": "ru_RU", "headline": false, "level": true, "optimized": 70 },
            { "language": "zh_CN", "headline": false, "level": false, "optimized": 120 },
            { "language": "en_US", "headline": true, "level": true, "optimized": 120 },
            { "language": "zh_TW", "headline": false, "level": false, "optimized": 120 },
            { "language": "pt_BR", "headline": true, "level": true, "optimized": 120 }
        ]
        for (const step of steps) {
            AppController.applicationLanguage = step.language
            click("pageBar0")
            compare(part("gameplayText").visible, step.headline, step.language + " GAMEPLAY")
            compare(part("experienceText").visible, step.headline, step.language + " EXPERIENCE")
            verify(part("yourText").visible)
            compare(part("optimizedText").font.pixelSize, step.optimized, step.language)
            click("pageBar1")
            compare(part("nextLevelText").visible, step.level, step.language + " NEXT LEVEL!")
        }
    }

    function test_tile_toggles_and_colours() {
        start()
        click("pageBar2")
        const tile = part("slowPerformanceButton")
        const other = part("highPingButton")
        const background = ViewHarness.find(tile, "tileBackground")
        const label = ViewHarness.find(tile, "tileLabel")
        mouseMove(part("thirdPageTitle"))
        tryVerify(() => !tile.hovered)
        compare(background.border.color, "#242933")
        compare(label.color, "#ebeced")
        compare(background.color, "#111317")

        mouseMove(tile)
        tryVerify(() => tile.hovered)
        compare(background.border.color, "#ec4046")
        compare(label.color, "#ec4046")
        verify(Qt.colorEqual(background.color, Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1)))

        mouseClick(tile)
        verify(tile.checked)
        compare(other.checked, false, "tiles are independent")
        mouseMove(part("thirdPageTitle"))
        tryVerify(() => !tile.hovered)
        compare(background.color, "#111317", "a check shows no tint")
        compare(background.border.color, "#ec4046")
        compare(label.color, "#ec4046")

        mouseClick(other)
        mouseClick(tile)
        verify(!tile.checked, "a second click unchecks")
        verify(other.checked)
    }

    function test_tile_at_small_scale() {
        start(0.75)
        click("pageBar2")
        const tile = part("lowFPSButton")
        const background = ViewHarness.find(tile, "tileBackground")
        const label = ViewHarness.find(tile, "tileLabel")
        compare(background.radius, 6)
        compare(label.font.pixelSize, 12)
        compare(label.leftPadding, 15)
        compare(label.rightPadding, 15)
        compare(label.horizontalAlignment, Text.AlignHCenter)
        // The six tiles share the grid's width evenly, whatever their labels.
        for (const name of tileNames)
            compare(part(name).width, tile.width, name)
        compare(tile.width, (1024 - 64) * 0.75 / 3)
        tile.buttonText = "A label far longer than one line of the tile can hold, so that it wraps"
        tryVerify(() => label.lineCount > 1, 3000, "a long label wraps")
    }

    function test_screenshots_data() {
        return [
            { "tag": "large", "scale": 1 },
            { "tag": "small", "scale": 0.75 }
        ]
    }
    function test_screenshots(data) {
        start(data.scale)
        mouseMove(main.contentItem, 1, main.height - 1)
        const suffix = data.scale === 1 ? "large" : "small"
        for (let index = 0; index < 3; ++index) {
            click("pageBar" + index)
            if (index === 2) {
                click("lowFPSButton")
                click("lowestLatencyButton")
                mouseMove(main.contentItem, 1, main.height - 1)
            }
            const pageRoot = part(["firstPageRoot", "secondPageRoot", "thirdPageRoot"][index])
            tryCompare(pageRoot, "status", Image.Ready)
            tryVerify(() => pageRoot.visible)
            waitForRendering(main.contentItem)
            verify(ViewHarness.saveScreenshot(main, suffix + "-page" + (index + 1)) !== "")
        }
    }
}
