import QtQuick
import QtQuick.Controls
import QtTest
import quorvel
import "placeholder_pages"

TestCase {
    id: testCase
    name: "PageStack"
    when: windowShown

    property var main: null
    property var pages: null

    // The documents as the callers name them, both relative forms and the form without the
    // suffix included.
    readonly property var documents: ({
                                          "HomePage": "views/HomePage/HomePage.qml",
                                          "GamePage": "../content/views/GamePage/GamePage.qml",
                                          "RegionSelection": "views/GamePage/RegionSelection.qml",
                                          "Diagnostics": "../content/views/ConnectionDiagnostics/Diagnostics",
                                          "GamesLibrary": "views/GamesLibrary/GamesLibrary.qml",
                                          "Profile": "views/Profile/Profile.qml",
                                          "Help": "views/Help/Help.qml",
                                          "HelpCenter": "views/Help/Help.qml"
                                      })

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        GamePageController.reset()
        LoginController.reset()
        OnBoardingController.reset()
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        pages = ViewHarness.find(main, "pagesLoader")
        verify(pages !== null)
        pages.pagesFolder = Qt.resolvedUrl("placeholder_pages/content/")
        // The start shows the module's own login page; the log covers the navigations only.
        PageLog.reset()
    }

    function game(appId) {
        return {
            "appId": appId,
            "gameName": "Game " + appId,
            "category": "Shooter"
        }
    }

    function confirmationButton(name) {
        tryVerify(() => part("dialogConfirmation").item !== null && part("dialogConfirmation").item.opened)
        const button = ViewHarness.find(part("dialogConfirmation").item, name)
        verify(button !== null, "the confirmation has " + name)
        return button
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    // Steps: ["go", page, data, popLast], ["back"], ["sidebar", page], ["unapplied"], ["unavailable"],
    // ["filter", text],
    // ["confirm"], ["cancel"], ["logout"].
    function run(steps) {
        for (const step of steps) {
            switch (step[0]) {
            case "go":
                pages.navigate(documents[step[1]], step[1], step[2], step[3])
                break
            case "back":
                pages.goBack()
                break
            case "sidebar":
                part("sidebar").iconClicked(documents[step[1]], step[1] + " event", step[1])
                break
            case "unapplied":
                main.resetRouteSettings = true
                GamePageController.continentSet = true
                break
            case "unavailable":
                main.isAnyServerUnavailable = true
                break
            case "filter":
                GamePageController.fsSelectionController.serversFilter = step[1]
                break
            case "confirm":
                mouseClick(confirmationButton("confirmationRightButton"))
                break
            case "cancel":
                mouseClick(confirmationButton("confirmationLeftButton"))
                break
            case "logout":
                LoginController.loggedOut(false, false)
                break
            default:
                fail("unknown step " + step[0])
            }
        }
    }

    function load(page, properties) {
        return {
            "page": page,
            "properties": properties === undefined ? {} : properties
        }
    }

    function test_navigation_data() {
        return [
            { "tag": "same page again does nothing",
              "steps": [["go", "HomePage"], ["filter", "dota"], ["go", "HomePage"]],
              "stack": ["Login", "HomePage"], "loads": [load("HomePage")], "appIds": [-1], "width": 810,
              "filter": "dota" },
            { "tag": "same game twice does nothing",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["go", "GamePage", game(5)]],
              "stack": ["Login", "HomePage", "GamePage"], "loads": [load("HomePage"), load("GamePage", game(5))],
              "appIds": [-1, 5], "width": 1000 },
            { "tag": "another game replaces the first, back leaves the game",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["filter", "eu"],
                        ["go", "GamePage", game(7)], ["back"]],
              "stack": ["Login", "HomePage"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("GamePage", game(7)), load("HomePage")],
              "appIds": [-1, 5, 7], "width": 1000, "filter": "" },
            { "tag": "game over diagnostics is pushed, back loads diagnostics afresh",
              "steps": [["go", "Diagnostics", { "scannerState": "running" }], ["go", "GamePage", game(5)], ["back"]],
              "stack": ["Login", "Diagnostics"],
              "loads": [load("Diagnostics", { "scannerState": "running" }), load("GamePage", game(5)),
                        load("Diagnostics")],
              "appIds": [-1, 5], "width": 1000 },
            { "tag": "unapplied settings ask before the home page",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["unapplied"], ["go", "HomePage"]],
              "stack": ["Login", "HomePage", "GamePage"], "loads": [load("HomePage"), load("GamePage", game(5))],
              "appIds": [-1, 5], "width": 1000, "asking": true, "unapplied": true },
            { "tag": "cancelling the question stays on the game page",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["unapplied"], ["go", "HomePage"],
                        ["cancel"]],
              "stack": ["Login", "HomePage", "GamePage"], "loads": [load("HomePage"), load("GamePage", game(5))],
              "appIds": [-1, 5], "width": 1000, "unapplied": true },
            { "tag": "unapplied settings do not ask before the region selection",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["unapplied"],
                        ["go", "RegionSelection", game(5)]],
              "stack": ["Login", "HomePage", "GamePage", "RegionSelection"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("RegionSelection", game(5))],
              "appIds": [-1, 5], "width": 1000, "unapplied": true },
            { "tag": "a pick on a region selection opened elsewhere returns to its game page",
              "steps": [["go", "HomePage"], ["go", "RegionSelection", game(5)], ["unapplied"], ["go", "GamePage", game(5)]],
              "stack": ["Login", "HomePage", "RegionSelection", "GamePage"],
              "loads": [load("HomePage"), load("RegionSelection", game(5)), load("GamePage", game(5))],
              "appIds": [-1, 5], "width": 1000, "unapplied": true },
            { "tag": "confirming navigates without the data",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["unapplied"],
                        ["go", "GamesLibrary", { "shouldOpenRequestPopup": true }], ["confirm"]],
              "stack": ["Login", "HomePage", "GamePage", "GamesLibrary"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("GamesLibrary")],
              "appIds": [-1, 5], "width": 720 },
            { "tag": "sidebar keeps the two bottom pages",
              "steps": [["go", "HomePage"], ["go", "GamesLibrary"], ["go", "Diagnostics"], ["go", "GamePage", game(5)],
                        ["sidebar", "Profile"]],
              "stack": ["Login", "HomePage", "Profile"],
              "loads": [load("HomePage"), load("GamesLibrary"), load("Diagnostics"), load("GamePage", game(5)),
                        load("Profile")],
              "appIds": [-1, 5], "width": 950 },
            { "tag": "leaving a non-game page clears the app",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["go", "Help"], ["go", "HelpCenter"]],
              "stack": ["Login", "HomePage", "GamePage", "Help", "HelpCenter"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("Help"), load("Help")],
              "appIds": [-1, 5, -1], "width": 720 },
            { "tag": "a reported unavailable server stacks the game pages until the region selection is left",
              "steps": [["go", "HomePage"], ["unavailable"], ["go", "GamePage", game(5)], ["go", "GamePage", game(7)],
                        ["go", "RegionSelection", game(7)], ["go", "HomePage"]],
              "stack": ["Login", "HomePage", "GamePage", "GamePage", "RegionSelection", "HomePage"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("GamePage", game(7)),
                        load("RegionSelection", game(7)), load("HomePage")],
              "appIds": [-1, 5, 7], "width": 810, "serverReported": false },
            { "tag": "logout from the game page leaves the app",
              "steps": [["go", "HomePage"], ["go", "GamePage", game(5)], ["logout"]],
              "stack": ["Login"],
              "loads": [load("HomePage"), load("GamePage", game(5)), load("Login", { "isLoading": false })],
              "appIds": [-1, 5, -1], "width": 1000 }
        ]
    }
    function test_navigation(data) {
        run(data.steps)
        compare(pages.pageStack.map(entry => entry.pageName), data.stack)
        const top = data.stack[data.stack.length - 1]
        compare(pages.currentPage, top)
        compare(PageLog.loads, data.loads)
        compare(pages.item.initialProperties, data.loads[data.loads.length - 1].properties)
        compare(GamePageController.appIdWrites, data.appIds)
        compare(main.minimumWidth, data.width)
        compare(main.resetRouteSettings, data.unapplied === true)
        if (data.serverReported !== undefined)
            compare(main.isAnyServerUnavailable, data.serverReported)
        if (data.filter !== undefined)
            compare(GamePageController.fsSelectionController.serversFilter, data.filter)
        // The question closes itself and its loader with it.
        tryCompare(part("dialogConfirmation"), "active", data.asking === true)
        compare(main.overlay, data.asking === true)
    }

    function test_confirmation_resets_route_state() {
        run([["go", "HomePage"], ["go", "GamePage", game(5)], ["unapplied"], ["go", "HomePage"]])
        compare(part("dialogConfirmation").nextPageName, "HomePage")
        compare(part("dialogConfirmation").nextPageSource, documents["HomePage"])
        run([["confirm"]])
        verify(!GamePageController.continentSet)
        verify(!main.resetRouteSettings)
        compare(pages.currentPage, "HomePage")
        // The question does not change how the stack grows: the home page is pushed.
        compare(pages.pageStack.map(entry => entry.pageName), ["Login", "HomePage", "GamePage", "HomePage"])
        compare(GamePageController.appIdWrites, [-1, 5], "the game page's app is kept until it is left for good")
        tryCompare(part("dialogConfirmation"), "active", false)
    }

    function test_logout_resets_the_window() {
        main.isLogged = true
        run([["go", "HomePage"], ["go", "GamePage", game(5)], ["logout"]])
        verify(!main.isSidebarNavbarVisible)
        verify(!main.isUiVisible)
        compare(GamePageController.appId, -1)
        compare(pages.pageStack, [{
                                      "pageSource": "views/Login/Login.qml",
                                      "pageName": "Login",
                                      "data": { "isLoading": false }
                                  }])
    }

    function test_misuse_is_survived() {
        // A name of the wrong type is reported and the page is still shown.
        pages.navigate(documents["HomePage"], 42)
        compare(pages.pageStack.length, 2)
        compare(PageLog.loads, [load("HomePage")])
        // Going back from the bottom page would empty the stack.
        pages.goBack()
        ignoreWarning(/goBack\(\) with no page to go back to/)
        pages.goBack()
        compare(pages.pageStack.map(entry => entry.pageName), ["Login"])
        // A game page without data over one with data is another app, not the same one.
        run([["go", "GamePage", game(5)], ["go", "GamePage"]])
        compare(pages.pageStack.map(entry => entry.pageName), ["Login", "GamePage"])
        compare(GamePageController.appId, -1, "a game page without an app leaves none selected")
    }

    function test_a_page_named_without_its_extension_loads() {
        pages.navigate("../content/views/ConnectionDiagnostics/Diagnostics", "Diagnostics")
        compare(PageLog.loads, [load("Diagnostics")])
        compare(pages.currentPage, "Diagnostics")
    }

    function test_no_internet_toast_pushes_the_page_down() {
        run([["go", "HomePage"]])
        const toast = part("toastMessage")
        toast.active = true
        toast.height = 64
        wait(0)
        const top = pages.y
        main.hasNoInternet = true
        tryCompare(pages, "y", top + 64)
        run([["logout"]])
        tryCompare(pages, "y", top, 1000, "the login page is not pushed down")
    }

    function test_tutorial_tooltip_data() {
        return [
            { "tag": "tutorial not completed", "page": "HomePage", "completed": false, "active": true },
            { "tag": "tutorial in progress", "page": "HomePage", "completed": true, "inProgress": true, "active": true },
            { "tag": "tutorial completed", "page": "HomePage", "completed": true, "active": false },
            { "tag": "tutorial running", "page": "HomePage", "completed": false, "running": true, "active": false },
            { "tag": "login page", "page": "Login", "completed": false, "active": false }
        ]
    }
    function test_tutorial_tooltip(data) {
        OnBoardingController.isOnboardingCompleted = data.completed
        OnBoardingController.isOnboardingInProgress = data.inProgress === true
        main.isTutorialRunning = data.running === true
        if (data.page !== "Login")
            run([["go", data.page]])
        compare(part("tooltip").active, data.active)
    }

    function screenshot(tag) {
        wait(250)
        waitForRendering(main.contentItem)
        const base = ViewHarness.saveScreenshot(main)
        verify(base !== "", "the screenshot was saved")
        const path = base.replace(/\.png$/, "_" + tag + ".png")
        let saved = false
        main.contentItem.grabToImage(result => saved = ViewHarness.savePicture(result.image, path))
        tryVerify(() => saved, 3000, "saved " + path)
    }

    // A picture of each page visited, in the logged-in layout, and of the question.
    function test_screenshots() {
        main.isLogged = true
        main.isNetworkmapFinished = true
        for (const step of [["HomePage"], ["GamePage", game(5)], ["RegionSelection", game(5)], ["Diagnostics"],
                            ["GamesLibrary"], ["Profile"], ["Help"]]) {
            run([["go", step[0], step[1]]])
            tryCompare(pages, "x", 0)
            screenshot(step[0])
        }
        run([["go", "GamePage", game(7)], ["unapplied"], ["go", "HomePage"]])
        confirmationButton("confirmationRightButton")
        screenshot("UnsavedChanges")
    }
}
