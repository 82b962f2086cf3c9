import QtQuick
import QtTest
import quorvel

// A window left open on a page where nothing changes draws no frame once it has settled, in every
// state a user meets: what calls for the eye (the tutorial reminder's dot, the invitation to add a
// first game, the apply button's rim) plays a few rounds and rests, and comes back when the pointer
// moves over the window.
TestCase {
    id: testCase
    name: "IdleWindow"
    when: windowShown

    property var main: null
    property int frames: 0
    property real lastFrameAt: 0

    Component {
        id: mainComponent
        Main {}
    }

    Connections {
        target: testCase.main

        function onFrameSwapped() {
            testCase.frames++
            testCase.lastFrameAt = Date.now()
        }
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        RecentAppsController.reset()
        GamePageController.reset()
        SysMonController.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function prepare(data) {
        OnBoardingController.isOnboardingCompleted = !data.newUser
        if (data.games) {
            const apps = []
            for (let i = 1; i <= 2; ++i)
                apps.push({ id: 200 + i, name: "App " + i, category: "Game", routeSelection: "auto",
                            serverUnavailable: false, icon: "image://appicon/" + (200 + i), enabled: i === 1 })
            RecentAppsController.recentApps = apps
        }
        GamePageController.appEnabled = data.optimised === true
    }

    function openPage(data) {
        prepare(data)
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate(data.page, data.name, data.pageData ?? null)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === data.name, 10000, data.name + " loads")
        return pages
    }

    // Settled: nothing animates, no timer repeats (the banners' turn is over), and the frame of the
    // last change has been drawn.
    function settle(what) {
        let running = ViewHarness.runningBelow(main, true)
        for (const until = Date.now() + 30000; running.length > 0 && Date.now() < until; running = ViewHarness.runningBelow(main, true))
            wait(50)
        compare(running, [], what + " comes to rest")
        // The last change's frames come after it: a second without one from then on.
        const restingSince = Date.now()
        tryVerify(() => Date.now() - Math.max(lastFrameAt, restingSince) >= 1000, 30000, what + " stops drawing")
    }

    function framesOver(milliseconds) {
        const before = frames
        wait(milliseconds)
        return frames - before
    }

    function test_draws_nothing_once_settled_data() {
        const home = { "page": "views/HomePage/HomePage.qml", "name": "HomePage" }
        const game = { "page": "../content/views/GamePage/GamePage.qml", "name": "GamePage",
                       "pageData": { "appId": 201, "gameName": "App 1", "category": "Game" } }
        const connections = { "page": "views/ConnectionPage/ConnectionPage.qml", "name": "ConnectionPage" }
        const settings = { "page": "views/GeneralSettings/GeneralSettings.qml", "name": "GeneralSettings" }
        const rows = [
            [home, "home, tutorial not taken, no game", { "newUser": true }, ["blinkAnimation", "frameSweep"]],
            [home, "home, tutorial not taken", { "newUser": true, "games": true }, ["blinkAnimation"]],
            [home, "home, no game added", {}, ["frameSweep"]],
            [game, "game page, game not optimised", { "games": true }, ["rimSweep"]],
            [connections, "connections page, no game", {}, ["frameSweep"]],
            [settings, "settings, tutorial not taken", { "newUser": true, "games": true }, ["blinkAnimation"]],
            [home, "home, prepared", { "games": true, "optimised": true }, []],
            [game, "game page, optimised", { "games": true, "optimised": true }, []],
            [connections, "connections page, prepared", { "games": true, "optimised": true }, []]
        ]
        // The other pages a new user opens, with the reminder beside them. The PC boost page is not
        // among them: its figures follow the system once a second.
        for (const other of [["GamesLibrary", "views/GamesLibrary/GamesLibrary.qml"],
                             ["CommunityServers", "views/CommunityServers/CommunityServers.qml"],
                             ["Diagnostics", "views/ConnectionDiagnostics/Diagnostics.qml"],
                             ["MultiInternet", "views/MultiInternet/MultiInternet.qml"],
                             ["TrafficShaper", "views/TrafficShaper/TrafficShaper.qml"],
                             ["Help", "views/Help/Help.qml"], ["Profile", "views/Profile/Profile.qml"],
                             ["RegionSelection", "views/GamePage/RegionSelection.qml"]])
            rows.push([{ "page": other[1], "name": other[0], "pageData": other[0] === "RegionSelection" ? game.pageData : null },
                       other[0] + ", tutorial not taken",
                       { "newUser": true, "games": true, "noPicture": true }, ["blinkAnimation"]])
        return rows.map(row => Object.assign({ "tag": row[1], "calls": row[3] }, row[0], row[2]))
    }
    function test_draws_nothing_once_settled(data) {
        const pages = openPage(data)
        // What calls for the eye shows and plays when the page appears.
        for (const name of data.calls)
            tryVerify(() => ViewHarness.find(pages, name) !== null && ViewHarness.find(pages, name).running, 10000,
                      name + " plays as the page appears")
        settle(data.tag)
        compare(framesOver(3000), 0, data.tag + ": frames drawn after it settled")
        if (!data.noPicture)
            verify(ViewHarness.saveScreenshot(main, data.tag.replace(/[ ,]+/g, "_")) !== "")
    }

    // The pointer moving over the window plays the rounds again; resting there, it lets them end.
    function test_the_pointer_calls_again() {
        const pages = openPage({ "page": "views/HomePage/HomePage.qml", "name": "HomePage", "newUser": true })
        const blink = part(pages, "blinkAnimation")
        const sweep = part(pages, "frameSweep")
        settle("the new user's home")
        verify(!blink.running && !sweep.running)
        compare(part(pages, "blinkRect").opacity, 1, "the dot rests lit")
        mouseMove(main.contentItem, main.width / 2, main.height / 2)
        tryVerify(() => blink.running && sweep.running, 5000, "a move over the window plays them again")
        tryVerify(() => framesOver(200) > 0, 10000, "and the window draws them")
        settle("the home under a resting pointer")
        compare(framesOver(3000), 0, "frames drawn under a resting pointer")
    }
}
