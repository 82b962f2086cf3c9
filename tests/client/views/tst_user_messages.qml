import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "UserMessages"
    when: windowShown

    // What the dialog and the action handler read from the window, by the names the window gives.
    property var main: FakeMain {
        property int notificationsLength: 0
        property int visibility: Window.Windowed
        property int tutorialStarts: 0
        function startTutorial() {
            ++tutorialStarts
        }
    }
    property real resizeAspectRatio: main.resizeAspectRatio
    property QtObject tray: QtObject {
        property var messages: []
        function showMessage(title, message) {
            messages.push([title, message])
        }
    }
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data])
        }
    }

    // Each picture address is new, so that no test sees another's picture from the cache.
    property int pictures: 0
    property var dialog: null

    Window {
        id: stage
        width: 1200
        height: 800
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: dialogComponent
        NotificationsComponent {}
    }

    function init() {
        AppController.reset()
        ErrorInterface.reset()
        GamePageController.reset()
        GamePageController.apps = { "7": { "gameName": "Valorant", "category": "Game" } }
        ScriptedNetwork.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.notificationsLength = 0
        main.visibility = Window.Windowed
        main.tutorialStarts = 0
        tray.messages = []
        pagesLoader.navigations = []
        dialog = createTemporaryObject(dialogComponent, stage.contentItem)
        verify(dialog !== null)
        // The wait of an update or a withdrawal, shortened.
        dialog.timerLoad.interval = 50
    }

    function picture(shape) {
        return "https://cdn.quorvel.test/messages/" + shape + ".png?n=" + (++pictures)
    }
    function answer(shape) {
        return { "status": 200, "file": Qt.resolvedUrl("fixtures/message_" + shape + ".png") }
    }
    function message(id, extra) {
        const result = { "id": id, "timestamp": 100 + id, "type": "dialog", "content_type": "image_url",
                         "content": picture("wide") }
        for (const key in extra || {})
            result[key] = extra[key]
        return result
    }
    function calls(name) {
        return ErrorInterface.calls.filter(call => call.name === name).map(call => call.args[0])
    }
    function image() {
        const loader = ViewHarness.find(dialog.background, "imageLoader")
        return loader && loader.item ? loader.item : null
    }
    function shownAndReady(id) {
        tryVerify(() => dialog.opened && dialog.currentNotification !== null && dialog.currentNotification.id === id
                  && image() !== null && image().status === Image.Ready, 5000, "message #" + id + " is shown")
    }
    function clickImage() {
        mouseClick(image())
    }
    function clickClose() {
        mouseClick(ViewHarness.find(dialog.header, "closeButton"))
    }

    function test_queue_and_tray_data() {
        return [
            { "tag": "normal window", "visibility": Window.Windowed,
              "tray": [["There is a new message for you", "1 new message"],
                       ["There is a new message for you", "2 new messages"]] },
            { "tag": "minimised window", "visibility": Window.Minimized,
              "tray": [["There is a new message for you", "1 new message"],
                       ["There is a new message for you", "2 new messages"]] },
            { "tag": "maximised window", "visibility": Window.Maximized, "tray": [] }
        ]
    }
    function test_queue_and_tray(data) {
        main.visibility = data.visibility
        ScriptedNetwork.script([answer("wide"), answer("tall")])
        ErrorInterface.userMessageAdded(1, message(1))
        ErrorInterface.userMessageAdded(2, message(2, { "content": picture("tall") }))
        compare(tray.messages, data.tray)
        compare(main.notificationsLength, 2)
        shownAndReady(1)
        compare(dialog.notifications.map(queued => queued.id), [1, 2])
        compare([main.overlay, calls("notifyUserMessageShown")], [true, [1]])

        clickClose()
        shownAndReady(2)
        compare(calls("dontShowUserMessageAnymore"), [1])
        clickClose()
        tryCompare(dialog, "opened", false)
        compare(calls("dontShowUserMessageAnymore"), [1, 2])
        compare(calls("notifyUserMessageShown"), [1, 2])
        compare([main.overlay, dialog.notifications.length, dialog.currentNotification], [false, 0, null])
        // The count of arrivals stays for the loading screen.
        compare(main.notificationsLength, 2)
    }

    function test_other_kinds_ignored_data() {
        return [
            { "tag": "banner type", "extra": { "type": "banner" } },
            { "tag": "text content", "extra": { "content_type": "text" } },
            { "tag": "no type", "extra": { "type": undefined } }
        ]
    }
    function test_other_kinds_ignored(data) {
        ErrorInterface.userMessageAdded(3, message(3, data.extra))
        compare([dialog.opened, dialog.notifications.length, main.notificationsLength, tray.messages.length],
                [false, 0, 0, 0])
        compare(ErrorInterface.calls, [])
        compare(ScriptedNetwork.requests(), [])
    }

    function test_size_data() {
        return [
            { "tag": "before the load, r 1", "scale": 1, "shape": "", "size": [820, 400] },
            { "tag": "before the load, r 0.75", "scale": 0.75, "shape": "", "size": [820, 400] },
            { "tag": "wide, r 1", "scale": 1, "shape": "wide", "size": [820, 400] },
            { "tag": "wide, r 0.75", "scale": 0.75, "shape": "wide", "size": [615, 300] },
            { "tag": "square, r 1", "scale": 1, "shape": "square", "size": [600, 600] },
            { "tag": "square, r 0.75", "scale": 0.75, "shape": "square", "size": [450, 450] },
            { "tag": "tall, r 1", "scale": 1, "shape": "tall", "size": [600, 600] },
            { "tag": "tall, r 0.75", "scale": 0.75, "shape": "tall", "size": [450, 450] }
        ]
    }
    function test_size(data) {
        main.resizeAspectRatio = data.scale
        ScriptedNetwork.script([data.shape === "" ? { "silent": true } : answer(data.shape)])
        ErrorInterface.userMessageAdded(4, message(4, { "content": picture(data.shape || "wide") }))
        if (data.shape === "") {
            tryVerify(() => ScriptedNetwork.requests().length === 1, 5000, "the picture is asked for")
            compare(ScriptedNetwork.requests()[0].url, dialog.content)
        } else {
            shownAndReady(4)
        }
        compare([dialog.width, dialog.height], data.size)
        if (data.shape === "")
            return
        // The window's other scale resizes the dialog at once.
        const other = data.scale === 1 ? 0.75 : 1
        main.resizeAspectRatio = other
        compare([dialog.width, dialog.height], data.size.map(length => length / data.scale * other))
    }

    function test_click_actions_data() {
        const gamePage = ["views/GamePage/GamePage.qml", "GamePage",
                          { "appId": 7, "gameName": "Valorant", "gameIcon": "image://appicon/7", "category": "Game" }]
        return [
            { "tag": "open_url", "action": { "type": "open_url", "url": "https://www.quorvel.com/pass",
                  "event": "message_click", "event_params": { "slot": 2 } },
              "hand": true, "tracked": [["message_click", { "slot": 2 }]], "opened": ["https://www.quorvel.com/pass"] },
            { "tag": "open_url, portal path", "action": { "type": "open_url", "authenticated_path": "account/billing",
                  "url": "https://portal.quorvel.test/account/billing?plan=pro" },
              "hand": true, "opened": ["https://portal.quorvel.test/account/billing?plan=pro"] },
            { "tag": "open_url, path with a scheme", "action": { "type": "open_url",
                  "authenticated_path": "https://elsewhere.example/", "url": "https://www.quorvel.com/" },
              "hand": true, "warning": /Refused the authenticated path/ },
            { "tag": "open_url, path out of the portal", "action": { "type": "open_url",
                  "authenticated_path": "account/%2e%2e/%2e%2e/admin", "url": "https://www.quorvel.com/" },
              "hand": true, "warning": /Refused the authenticated path/ },
            { "tag": "no_action", "action": { "type": "no_action", "event": "message_seen" },
              "hand": false, "tracked": [["message_seen", {}]] },
            { "tag": "start_tutorial", "action": { "type": "start_tutorial", "tutorial": "main" },
              "hand": true, "tutorial": 1 },
            { "tag": "switch_page, game page", "action": { "type": "switch_page", "page": "GamePage",
                  "page_params": { "appId": 7 } }, "hand": true, "navigations": [gamePage] },
            { "tag": "switch_page, library", "action": { "type": "switch_page", "page": "GamesLibrary" },
              "hand": true, "navigations": [["views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", {}]] },
            { "tag": "switch_page, unknown page", "action": { "type": "switch_page", "page": "../../../etc/Evil" },
              "hand": true, "warning": /Refused to open the page/ },
            { "tag": "switch_page, undeclared key", "action": { "type": "switch_page", "page": "HomePage",
                  "page_params": { "isErrorMode": true } }, "hand": true, "warning": /Refused to open the page HomePage/ },
            { "tag": "switch_page, unknown app", "action": { "type": "switch_page", "page": "GamePage",
                  "page_params": { "appId": 99 } }, "hand": true, "warning": /Refused to open the game page of app 99/ },
            { "tag": "unknown type", "action": { "type": "launch" }, "hand": true, "warning": /Unknown action type: launch/ }
        ]
    }
    function test_click_actions(data) {
        ScriptedNetwork.script([answer("wide")])
        ErrorInterface.userMessageAdded(5, message(5, { "content_action": data.action,
                                                        "dismiss_action": { "type": "no_action", "event": "dismissed" } }))
        shownAndReady(5)
        compare(dialog.isClickable, data.hand)
        compare(ViewHarness.find(dialog, "imageArea").cursorShape, data.hand ? Qt.PointingHandCursor : Qt.ArrowCursor)
        if (data.warning)
            ignoreWarning(data.warning)
        clickImage()
        tryCompare(dialog, "opened", false)
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args), data.tracked || [])
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]), data.opened || [])
        compare(pagesLoader.navigations, data.navigations || [])
        compare(main.tutorialStarts, data.tutorial || 0)
        compare(calls("dontShowUserMessageAnymore"), [5])
    }

    function test_dismissal() {
        ScriptedNetwork.script([answer("wide"), answer("wide")])
        const dismiss = { "type": "no_action", "event": "message_dismissed", "event_params": { "id": 6 } }
        ErrorInterface.userMessageAdded(6, message(6, { "dismiss_action": dismiss }))
        // No action on the picture: a click changes nothing, and the close still runs the dismissal.
        ErrorInterface.userMessageAdded(7, message(7, { "dismiss_action": dismiss }))
        shownAndReady(6)
        clickImage()
        verify(dialog.opened)
        clickClose()
        shownAndReady(7)
        compare(AppController.count("track"), 0)
        compare(dialog.userHasPerformedAction, false)
        clickClose()
        tryCompare(dialog, "opened", false)
        compare(AppController.lastArgs("track"), ["message_dismissed", { "id": 6 }])
        compare(AppController.count("track"), 1)
    }

    function test_update_of_shown_and_queued() {
        ScriptedNetwork.script([answer("wide"), answer("tall"), answer("square")])
        ErrorInterface.userMessageAdded(8, message(8))
        ErrorInterface.userMessageAdded(9, message(9))
        shownAndReady(8)
        const tall = picture("tall")
        ErrorInterface.userMessageUpdated(8, message(8, { "content": tall, "timestamp": 500 }))
        compare(dialog.isLoading, true)
        compare(dialog.currentNotification.timestamp, 500)
        tryCompare(dialog, "content", tall)
        tryVerify(() => image().status === Image.Ready && dialog.width === 600, 5000, "the new picture is shown")
        compare(dialog.isLoading, false)
        // A waiting message is changed in place, whatever it now says it is.
        const square = picture("square")
        ErrorInterface.userMessageUpdated(9, message(9, { "content": square }))
        ErrorInterface.userMessageUpdated(42, message(42))
        compare(dialog.notifications.map(queued => [queued.id, queued.content]), [[8, tall], [9, square]])
        clickClose()
        shownAndReady(9)
        compare(dialog.content, square)
        compare(calls("notifyUserMessageShown"), [8, 8, 9])
    }

    function test_withdrawal() {
        ScriptedNetwork.script([answer("wide"), answer("wide")])
        const dismiss = { "type": "no_action", "event": "message_dismissed" }
        ErrorInterface.userMessageAdded(10, message(10, { "dismiss_action": dismiss }))
        ErrorInterface.userMessageAdded(11, message(11))
        ErrorInterface.userMessageAdded(12, message(12))
        shownAndReady(10)
        // A waiting message just leaves the queue.
        ErrorInterface.userMessageRemoved(11)
        compare(dialog.notifications.map(queued => queued.id), [10, 12])
        // The one shown dims, then closes without its dismissal, and the next follows.
        ErrorInterface.userMessageRemoved(10)
        compare(dialog.isLoading, true)
        verify(ViewHarness.find(dialog.background, "loading").visible)
        shownAndReady(12)
        compare(AppController.count("track"), 0)
        compare(calls("dontShowUserMessageAnymore"), [10])
    }

    function test_pictures_not_shown_data() {
        return [
            { "tag": "plain http", "content": "http://cdn.quorvel.test/a.png" },
            { "tag": "local file", "content": "file:///etc/passwd" },
            { "tag": "resource", "content": "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png" },
            { "tag": "load error", "content": "https://cdn.quorvel.test/broken.png", "error": true }
        ]
    }
    function test_pictures_not_shown(data) {
        ScriptedNetwork.script(data.error ? [{ "error": true }, answer("wide")] : [answer("wide")])
        if (!data.error)
            ignoreWarning(/Not loading the picture of message #13/)
        ErrorInterface.userMessageAdded(13, message(13, { "content": data.content,
                                                          "dismiss_action": { "type": "no_action", "event": "gone" } }))
        ErrorInterface.userMessageAdded(14, message(14))
        // The message counts as closed: its dismissal runs and the next one follows.
        shownAndReady(14)
        compare(calls("dontShowUserMessageAnymore"), [13])
        compare(AppController.lastArgs("track"), ["gone", {}])
        compare(ScriptedNetwork.requests().map(request => request.url).filter(url => url.indexOf("n=") < 0),
                data.error ? [data.content] : [])
    }

    function test_escape_and_outside_click_do_nothing() {
        ScriptedNetwork.script([answer("wide")])
        ErrorInterface.userMessageAdded(15, message(15))
        shownAndReady(15)
        keyClick(Qt.Key_Escape)
        mouseClick(stage.contentItem, 5, 5)
        verify(dialog.opened)
    }

    // Pictures of a wide and a tall message in the window, at both scales.

    Component {
        id: mainComponent
        Main {}
    }

    function test_screenshots_data() {
        return [
            { "tag": "wide, r 1", "shape": "wide", "scale": 1 },
            { "tag": "wide, r 0.75", "shape": "wide", "scale": 0.75 },
            { "tag": "tall, r 1", "shape": "tall", "scale": 1 },
            { "tag": "tall, r 0.75", "shape": "tall", "scale": 0.75 }
        ]
    }
    function test_screenshots(data) {
        LoginController.reset()
        const window = createTemporaryObject(mainComponent, testCase)
        verify(window !== null)
        window.resizeAspectRatio = data.scale
        tryVerify(() => window.visible && window.width === 1440 * data.scale)
        // This test's own dialog asks for the picture too.
        ScriptedNetwork.script([answer(data.shape), answer(data.shape)])
        ErrorInterface.userMessageAdded(16, message(16, { "content": picture(data.shape) }))
        const shown = ViewHarness.find(window, "notificationsDialog")
        tryVerify(() => shown.opened && shown.width === (data.shape === "wide" ? 820 : 600) * data.scale, 5000)
        wait(300)
        waitForRendering(window.contentItem)
        verify(ViewHarness.saveScreenshot(window, data.shape + (data.scale === 1 ? "_r1" : "_r075")) !== "")
    }
}
