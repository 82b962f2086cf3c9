import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "placeholder_pages"

// The loading screen of a login inside the real window and page stack, with placeholder pages.
TestCase {
    id: testCase
    name: "LoadingScreenHandOver"
    when: windowShown

    property var main: null
    property var pages: null

    readonly property string screenSource: "qrc:/qt/qml/quorvel/content/views/LoadingScreen/LoadingScreen.qml"

    Component {
        id: mainComponent
        Main {}
    }

    // Stands in for the notification-area icon, which the test screen has not got.
    QtObject {
        id: fakeTray
        property var messages: []

        function showMessage(title, message) {
            messages = messages.concat([[title, message]])
        }
    }

    function init() {
        AppController.reset()
        GamePageController.reset()
        GeneralSettingsController.reset()
        LoginController.reset()
        NetworkMapController.reset()
        OnBoardingController.reset()
        fakeTray.messages = []
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        pages = part("pagesLoader")
        pages.pagesFolder = Qt.resolvedUrl("placeholder_pages/content/")
        PageLog.reset()
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    function homePageLoads() {
        return PageLog.loads.filter(load => load.page === "HomePage").length
    }

    // Opens the screen as the login form does and brings the window into the given state.
    function openScreen(isLogin, windowState) {
        pages.navigate(screenSource, "LoadingScreen", { "isLogin": isLogin })
        compare(pages.currentPage, "LoadingScreen")
        verify(pages.item !== null && pages.item.isLogin === isLogin)
        if (windowState === "minimised") {
            main.showMinimized()
            tryCompare(main, "visibility", Window.Minimized)
        } else if (windowState === "hidden") {
            main.hide()
            tryVerify(() => !main.visible)
        }
        return pages.item
    }

    function test_completion_data() {
        const rows = []
        for (const isLogin of [true, false]) {
            for (const activate of [true, false]) {
                for (const windowState of ["minimised", "normal", "hidden"]) {
                    rows.push({
                                  "tag": (isLogin ? "login" : "cover") + ", " + (activate ? "activate" : "no activate")
                                         + ", " + windowState,
                                  "isLogin": isLogin,
                                  "activate": activate,
                                  "windowState": windowState,
                                  // Either result hands over.
                                  "success": windowState !== "normal"
                              })
                }
            }
        }
        return rows
    }
    function test_completion(data) {
        GeneralSettingsController.activateWhenStart = data.activate
        // Started off, as after a logout.
        main.isSidebarNavbarVisible = false
        const screen = openScreen(data.isLogin, data.windowState)
        NetworkMapController.networkMapCompleted(data.success)

        const handsOver = data.isLogin
        compare(AppController.count("startProxy"), handsOver && data.activate ? 1 : 0)
        compare(homePageLoads(), handsOver ? 1 : 0)
        compare(pages.currentPage, handsOver ? "HomePage" : "LoadingScreen")
        compare(LoginController.count("mainScreenShown"), handsOver ? 1 : 0)
        compare(main.isLogged, handsOver)
        compare(main.isNetworkmapFinished, handsOver)
        compare(main.isSidebarNavbarVisible, handsOver)
        compare(OnBoardingController.firstOnboardingCarouselUsage, !handsOver)
        compare(part("timerSystemTrayNotification").running, handsOver && data.windowState === "minimised")

        // A second completion finds nothing to hand over.
        NetworkMapController.networkMapCompleted(true)
        compare(AppController.count("startProxy"), handsOver && data.activate ? 1 : 0)
        compare(homePageLoads(), handsOver ? 1 : 0)
        compare(LoginController.count("mainScreenShown"), handsOver ? 1 : 0)
    }

    function test_navigation_comes_after_the_flags_and_before_the_report() {
        const screen = openScreen(true, "normal")
        let seen = null
        const watch = () => {
            if (pages.currentPage === "HomePage" && seen === null)
                seen = {
                    "logged": main.isLogged,
                    "finished": main.isNetworkmapFinished,
                    "reported": LoginController.count("mainScreenShown")
                }
        }
        pages.currentPageChanged.connect(watch)
        NetworkMapController.networkMapCompleted(true)
        pages.currentPageChanged.disconnect(watch)
        compare(seen, { "logged": true, "finished": true, "reported": 0 })
    }

    function test_tray_message_after_the_page_is_gone_data() {
        return [
            { "tag": "three", "waiting": 3, "messages": [["There is a new message for you", "3 new messages"]] },
            { "tag": "one", "waiting": 1, "messages": [["There is a new message for you", "1 new message"]] },
            { "tag": "none", "waiting": 0, "messages": [] }
        ]
    }
    function test_tray_message_after_the_page_is_gone(data) {
        openScreen(true, "minimised")
        const timer = part("timerSystemTrayNotification")
        timer.trayIcon = fakeTray
        NetworkMapController.networkMapCompleted(true)
        verify(timer.running)
        compare(timer.interval, 5000)
        verify(!timer.repeat)
        tryVerify(() => pages.item !== null && pages.item.pageName === "HomePage", 3000, "the screen is replaced")
        // The count that matters is the one when the timer fires.
        main.notificationsLength = data.waiting
        tryVerify(() => !timer.running, 10000, "the timer fired")
        compare(fakeTray.messages, data.messages)
    }
}
