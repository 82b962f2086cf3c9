import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

TestCase {
    id: testCase
    name: "Navbar"
    when: windowShown

    // The window members the bar reads and calls, with a log of the window calls.
    property var main: FakeMain {
        property bool isUiVisible: true
        property bool blur: false
        property bool isToastAutoHideVisible: false
        property bool resetRouteSettings: false
        property var windowCalls: []

        function startSystemMove() {
            windowCalls.push("startSystemMove")
            return true
        }
        function showMinimized() {
            windowCalls.push("showMinimized")
        }
        function close() {
            windowCalls.push("close")
        }
    }
    property var sidebar: QtObject {
        property string state: "close"
    }
    // The page stack: every navigation and step back, and the library page's request form.
    property var pagesLoader: QtObject {
        property string currentPage: "HomePage"
        property var navigations: []
        property int backs: 0
        property var item: QtObject {
            property QtObject requestGamePopup: QtObject {
                property bool active: false
            }
        }

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
        function goBack() {
            ++backs
        }
    }

    Window {
        id: stage
        width: 1100
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: navbarComponent
        Navbar {
            x: 10
            width: stage.width - 20
            height: 70 * main.resizeAspectRatio
        }
    }

    // Reads rich text as it is drawn.
    TextEdit {
        id: richReader
        visible: false
        textFormat: TextEdit.RichText
    }

    Component {
        id: layoutCopy
        TextEdit {
            visible: false
            readOnly: true
            textFormat: TextEdit.RichText
        }
    }

    readonly property string gamePage: "../content/views/GamePage/GamePage.qml"

    function init() {
        AppController.reset()
        GamePageController.reset()
        LoginController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.blur = false
        main.isToastAutoHideVisible = false
        main.resetRouteSettings = false
        main.isTutorialStarted = false
        main.isTutorialRunning = false
        main.isUiVisible = true
        main.windowCalls = []
        sidebar.state = "close"
        pagesLoader.currentPage = "HomePage"
        pagesLoader.navigations = []
        pagesLoader.backs = 0
        pagesLoader.item.requestGamePopup.active = false
        // Keys go to the active window; the pointer starts away from where any case presses.
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const bar = createTemporaryObject(navbarComponent, stage.contentItem)
        verify(bar !== null)
        waitForRendering(stage.contentItem)
        return bar
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function toggle(bar) {
        mouseClick(part(bar, "optimisationSwitch"))
    }
    function switchState(bar) {
        const control = part(bar, "optimisationSwitch")
        return [control.checked, control.message]
    }
    // Result rows are the list's visual children only, laid out when the list is next polished.
    function findRow(bar, appId) {
        const rows = part(bar, "searchResults").contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].objectName === "searchResult_" + appId && rows[i].visible)
                return rows[i]
        }
        return null
    }
    function resultRow(bar, appId) {
        tryVerify(() => findRow(bar, appId) !== null, 5000, "a result row for " + appId)
        return findRow(bar, appId)
    }
    function field(bar) {
        return part(bar, "textFieldSearchNavbar")
    }
    function popup(bar) {
        return part(bar, "popupSearchGame")
    }
    function results(bar) {
        const list = part(bar, "searchResults")
        const names = []
        for (let i = 0; i < list.count; ++i)
            names.push(list.itemAtIndex(i) ? part(list.itemAtIndex(i), "resultName").text : "?")
        return names
    }
    function search(bar, text) {
        mouseClick(field(bar))
        tryVerify(() => field(bar).activeFocus)
        field(bar).insert(field(bar).cursorPosition, text)
    }
    // A point of the bar that no control covers: between the switch and the search.
    function barePoint(bar) {
        const control = part(bar, "optimisationSwitch")
        const column = part(bar, "columnPopupSearch")
        const left = control.mapToItem(bar, control.width, 0).x
        const right = column.mapToItem(bar, 0, 0).x
        verify(right - left > 100)
        return Qt.point((left + right) / 2, bar.height / 2)
    }
    function tracked(name) {
        return AppController.calls.filter(call => call.name === "track" && call.args[0] === name).length
    }

    function test_switch_data() {
        return [
            { "tag": "off, start succeeds", "running": false, "steps": [], "calls": ["startProxy"], "on": true },
            { "tag": "off, start fails", "running": false, "startFails": true, "steps": [], "calls": ["startProxy"],
                "on": false },
            { "tag": "on, stop reported", "running": true, "steps": ["reported"], "calls": ["stopProxy"],
                "on": false },
            { "tag": "on, question cancelled", "running": true, "asks": true, "steps": ["cancel"],
                "calls": ["stopProxy"], "on": true },
            { "tag": "on, question accepted", "running": true, "asks": true, "steps": ["accept", "reported"],
                "calls": ["stopProxy"], "on": false },
            { "tag": "on region selection, cancelled", "running": true, "asks": true, "page": "RegionSelection",
                "steps": ["cancel"], "calls": ["stopProxy"], "on": true, "backs": 1 },
            { "tag": "on region selection, stopped", "running": true, "page": "RegionSelection",
                "steps": ["reported"], "calls": ["stopProxy"], "on": false, "backs": 1 },
            { "tag": "toggled again during the stop", "running": true, "steps": ["toggle", "reported"],
                "calls": ["stopProxy", "stopProxy"], "on": false },
        ]
    }
    function test_switch(data) {
        AppController.proxyRunning = data.running
        AppController.startSucceeds = !data.startFails
        AppController.stopAsks = data.asks === true
        pagesLoader.currentPage = data.page || "HomePage"
        const bar = make()
        compare(switchState(bar), data.running ? [true, "Quorvel ON"] : [false, "Quorvel OFF"])
        toggle(bar)
        // The knob never follows the click: only the controller's state moves it.
        if (data.running)
            compare(switchState(bar), [true, "Quorvel ON"], "on until the stop is reported")
        compare(pagesLoader.backs, data.backs || 0, "back at once, before any answer")
        for (const step of data.steps) {
            if (step === "cancel")
                AppController.answerStopQuestion(false)
            else if (step === "accept")
                AppController.answerStopQuestion(true)
            else if (step === "reported")
                AppController.reportStopped()
            else if (step === "toggle")
                toggle(bar)
        }
        compare(AppController.calls.filter(call => call.name === "startProxy" || call.name === "stopProxy")
                .map(call => call.name), data.calls)
        compare(switchState(bar), data.on ? [true, "Quorvel ON"] : [false, "Quorvel OFF"])
        compare(pagesLoader.backs, data.backs || 0)
    }

    function test_window_drag_data() {
        return [
            { "tag": "bare bar", "where": "bare", "moves": 1 },
            { "tag": "switch", "where": "optimisationSwitch", "moves": 0 },
            { "tag": "search field", "where": "textFieldSearchNavbar", "moves": 0 },
            { "tag": "window buttons", "where": "minimizeIcon", "moves": 0 },
        ]
    }
    function test_window_drag(data) {
        const bar = make()
        let target = bar
        let point = barePoint(bar)
        if (data.where !== "bare") {
            target = part(bar, data.where)
            point = Qt.point(target.width / 2, target.height / 2)
        }
        mousePress(target, point.x, point.y)
        for (let step = 1; step <= 8; ++step)
            mouseMove(target, point.x + 10 * step, point.y + 2 * step, -1, Qt.LeftButton)
        mouseRelease(target, point.x + 80, point.y + 16)
        compare(main.windowCalls.filter(call => call === "startSystemMove").length, data.moves)
    }

    function test_bare_click_ends_the_search() {
        const bar = make()
        search(bar, "iron")
        verify(popup(bar).opened)
        const point = barePoint(bar)
        mouseClick(bar, point.x, point.y)
        tryVerify(() => !field(bar).activeFocus)
        compare(field(bar).text, "")
        tryVerify(() => !popup(bar).visible)
        verify(!part(bar, "closeIconButton").visible)
    }

    function test_tutorial_cover_swallows_every_button() {
        main.isTutorialStarted = true
        main.isTutorialRunning = true
        const bar = make()
        verify(part(bar, "navbarTutorialCover").visible)
        for (const button of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton]) {
            for (const name of ["optimisationSwitch", "textFieldSearchNavbar", "minimizeIcon", "closeIcon"])
                mouseClick(part(bar, name), 5, 5, button)
            const point = barePoint(bar)
            mousePress(bar, point.x, point.y, button)
            for (let step = 1; step <= 8; ++step)
                mouseMove(bar, point.x + 10 * step, point.y, -1, button)
            mouseRelease(bar, point.x + 80, point.y, button)
        }
        compare(AppController.calls.filter(call => call.name !== "isShortcutsEnabled").map(call => call.name), [])
        compare(main.windowCalls, [])
        verify(!field(bar).activeFocus)
        // Both flags are needed.
        main.isTutorialRunning = false
        verify(!part(bar, "navbarTutorialCover").visible)
        toggle(bar)
        compare(AppController.count("startProxy"), 1)
    }

    function test_right_margin_data() {
        return [
            { "tag": "large, sidebar closed", "ratio": 1, "state": "close", "language": "ru_RU", "margin": 30,
                "trailing": false },
            { "tag": "large, sidebar open", "ratio": 1, "state": "open", "language": "ru_RU", "margin": 10,
                "trailing": false },
            { "tag": "small, sidebar closed", "ratio": 0.75, "state": "close", "language": "ru_RU", "margin": 5,
                "trailing": false },
            { "tag": "small, sidebar open, Russian", "ratio": 0.75, "state": "open", "language": "ru_RU", "margin": 5,
                "trailing": true },
            { "tag": "small, sidebar open, English", "ratio": 0.75, "state": "open", "language": "en_US",
                "margin": 5, "trailing": false },
        ]
    }
    function test_right_margin(data) {
        main.resizeAspectRatio = data.ratio
        sidebar.state = data.state
        AppController.applicationLanguage = data.language
        const bar = make()
        const row = part(bar, "barRow")
        const column = part(bar, "columnPopupSearch")
        const trailing = part(bar, "trailingSpacer")
        compare(trailing.visible, data.trailing)
        compare(row.width - column.x - column.width - (trailing.visible ? trailing.width : 0), data.margin)
        if (data.trailing)
            compare(trailing.width, 30)
    }

    function test_hidden_without_ui() {
        main.isUiVisible = false
        const bar = make()
        verify(!bar.visible)
        compare(bar.color, Qt.color("transparent"))
    }

    function test_search_data() {
        const fifty = "abcdefghij".repeat(5)
        return [
            { "tag": "51 typed", "typed": fifty + "k", "text": fifty, "open": true, "notFound": true },
            { "tag": "60 pasted", "pasted": fifty + "klmnopqrst", "text": fifty, "open": true, "notFound": true },
            { "tag": "spaces only", "pasted": "   ", "text": "   ", "open": false, "notFound": true },
            { "tag": "capitals", "typed": "IRON", "text": "IRON", "open": true, "names": ["Iron Siege"] },
            { "tag": "two names, sorted", "typed": "harbor", "text": "harbor", "open": true,
                "names": ["Battle Harbor", "Kite Harbor"] },
            { "tag": "tag only", "typed": "tactical", "text": "tactical", "open": true, "names": ["Iron Siege"] },
            { "tag": "leading space", "pasted": " harbor", "text": " harbor", "open": true,
                "names": ["Battle Harbor", "Kite Harbor"] },
            { "tag": "leading space inside no word", "pasted": " siege", "text": " siege", "open": true,
                "names": ["Iron Siege"] },
            { "tag": "leading space before a name's start", "pasted": " iron", "text": " iron", "open": true,
                "notFound": true },
        ]
    }
    function test_search(data) {
        const bar = make()
        mouseClick(field(bar))
        tryVerify(() => field(bar).activeFocus)
        if (data.typed !== undefined) {
            for (const character of data.typed)
                keyClick(character)
        } else {
            field(bar).insert(0, data.pasted)
        }
        compare(field(bar).text, data.text)
        compare(bar.searchedText, data.text)
        compare(bar.gameIsNotFound, data.notFound === true)
        compare(popup(bar).visible, data.open)
        compare(part(bar, "closeIconButton").visible, data.open)
        if (data.names !== undefined) {
            // The list re-fills after the last key; a loaded machine may still show an earlier
            // filter's rows.
            const expected = JSON.stringify(data.names)
            tryVerify(() => JSON.stringify(results(bar)) === expected, 5000,
                      "the rows " + expected + ", not " + JSON.stringify(results(bar)))
        }
    }

    function test_results_list() {
        const bar = make()
        search(bar, "a")
        const list = part(bar, "searchResults")
        tryVerify(() => list.count > 4)
        tryCompare(part(bar, "searchScrollBar"), "policy", ScrollBar.AlwaysOn)
        list.positionViewAtEnd()
        tryVerify(() => list.contentY > 0)
        // Every change in the number of results shows the first row again.
        const before = list.count
        field(bar).text = "e"
        verify(list.count !== before && list.count > 4)
        tryCompare(list, "contentY", list.originY)
        field(bar).text = ""
        search(bar, "iron")
        tryCompare(part(bar, "searchScrollBar"), "policy", ScrollBar.AlwaysOff)
    }

    function test_not_found_shows_the_typed_text() {
        const bar = make()
        search(bar, "<b>zz</b> & co")
        verify(bar.gameIsNotFound)
        const block = part(bar, "notFoundBlock")
        tryVerify(() => block.visible)
        richReader.text = part(bar, "notFoundText").text
        compare(richReader.getText(0, richReader.length), "We could not find \"<b>zz</b> & co\".")
        compare(part(bar, "searchResults").count, 0)
    }

    // The not-found line breaks between words; a typed word longer than the line still stays
    // inside it.
    function test_not_found_breaks_between_words() {
        const bar = make()
        search(bar, "Counter Strike Global Offensive Arena Legends Tournament Edition Remastered")
        const text = part(bar, "notFoundText")
        tryVerify(() => text.visible && text.lineCount > 1)
        // The same text laid out as the line lays it out, where each line's first character is found.
        const copy = createTemporaryObject(layoutCopy, testCase, {
                                               "width": text.width, "wrapMode": text.wrapMode, "font": text.font,
                                               "horizontalAlignment": text.horizontalAlignment, "text": text.text
                                           })
        compare(copy.lineCount, text.lineCount)
        const plain = copy.getText(0, copy.length)
        const lineHeight = copy.contentHeight / copy.lineCount
        for (let line = 1; line < copy.lineCount; ++line) {
            const start = copy.positionAt(0, (line + 0.5) * lineHeight)
            verify(start > 0 && plain[start - 1] === " ",
                   "line " + line + " starts inside a word: " + plain.slice(0, start) + "|" + plain.slice(start))
        }
        field(bar).text = ""
        search(bar, "z".repeat(90))
        tryVerify(() => text.lineCount > 1)
        verify(text.contentWidth <= text.width + 1, "the long word stays inside: " + [text.contentWidth, text.width])
    }

    function test_row_opens_the_game_page() {
        const bar = make()
        search(bar, "iron")
        const row = resultRow(bar, 107)
        mouseClick(row)
        compare(pagesLoader.navigations, [[gamePage, "GamePage", {
                                                "appId": 107,
                                                "gameName": "Iron Siege",
                                                "gameIcon": "image://appicon/107",
                                                "category": "Game"
                                            }]])
        tryVerify(() => !popup(bar).visible)
        compare(field(bar).text, "iron", "the text stays")
    }

    function test_confirmation_data() {
        return [
            { "tag": "cancel", "answer": "confirmationLeftButton", "navigations": 0, "flag": true },
            { "tag": "yes", "answer": "confirmationRightButton", "navigations": 1, "flag": false },
            { "tag": "escape", "answer": "escape", "navigations": 0, "flag": true },
            { "tag": "cancel while blurred", "answer": "confirmationLeftButton", "blur": true, "navigations": 0,
                "flag": true },
        ]
    }
    function test_confirmation(data) {
        main.resetRouteSettings = true
        main.blur = data.blur === true
        GamePageController.continentSet = true
        const bar = make()
        search(bar, "jade")
        mouseClick(resultRow(bar, 108))
        const dialog = part(bar, "searchConfirmation")
        tryVerify(() => dialog.opened)
        tryVerify(() => !popup(bar).visible, 5000, "the results close; the question stays")
        compare(pagesLoader.navigations, [])
        verify(main.overlay)
        main.isToastAutoHideVisible = true
        if (data.answer === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            const button = part(dialog, data.answer)
            mouseClick(button)
        }
        tryVerify(() => !dialog.visible)
        compare(pagesLoader.navigations.length, data.navigations)
        if (data.navigations > 0)
            compare(pagesLoader.navigations[0], [gamePage, "GamePage", {
                                                     "appId": 108,
                                                     "gameName": "Jade Launcher",
                                                     "gameIcon": "image://appicon/108",
                                                     "category": "Launcher"
                                                 }])
        compare(main.resetRouteSettings, data.flag)
        compare(GamePageController.continentSet, data.flag)
        verify(!main.overlay)
        compare(main.isToastAutoHideVisible, data.blur === true, "the toast hides unless the window is blurred")
    }

    function test_request_application_data() {
        return [
            { "tag": "on the library", "page": "GamesLibrary", "navigations": [], "popup": true },
            { "tag": "elsewhere", "page": "HomePage", "navigations": [["../content/views/GamesLibrary/GamesLibrary.qml",
                        "GamesLibrary", { "shouldOpenRequestPopup": true }]], "popup": false },
        ]
    }
    function test_request_application(data) {
        pagesLoader.currentPage = data.page
        const bar = make()
        search(bar, "nothing like it")
        const button = part(bar, "requestGameButton")
        tryVerify(() => button.visible)
        waitForRendering(stage.contentItem)
        mouseClick(button)
        compare(pagesLoader.navigations, data.navigations)
        compare(pagesLoader.item.requestGamePopup.active, data.popup)
        tryVerify(() => !popup(bar).visible)
        compare(tracked("topbar_search_client"), 1, "no event of its own")
    }

    function test_focus_events_and_close_icon() {
        const bar = make()
        const close = part(bar, "closeIconButton")
        mouseClick(field(bar))
        tryVerify(() => field(bar).activeFocus)
        verify(close.visible, "the first press shows the close icon")
        compare(tracked("topbar_search_client"), 1)
        keyClick("e")
        tryVerify(() => popup(bar).opened)
        mouseClick(close)
        compare(field(bar).text, "")
        tryVerify(() => !popup(bar).visible)
        verify(!close.visible)
        verify(!field(bar).activeFocus)
        // Once a handler has decided, a press into the empty field leaves the icon hidden.
        mouseClick(field(bar))
        tryVerify(() => field(bar).activeFocus)
        verify(!close.visible)
        compare(tracked("topbar_search_client"), 2, "one event per focus gain")
        // The search icon shows it again.
        mouseClick(part(bar, "searchIconButton"))
        verify(close.visible)
        compare(tracked("topbar_search_client"), 2)
    }

    function test_scripts_data() {
        return [
            { "tag": "library", "page": "GamesLibrary", "key": "library", "category": "Game", "label": "Game" },
            { "tag": "region selection", "page": "RegionSelection", "key": "region_selection", "category": "Emulator",
                "label": "Emulator" },
            { "tag": "community servers", "page": "CommunityServers", "key": "CommunityServers",
                "category": "Streaming", "label": "Streaming" },
            { "tag": "unknown page and category", "page": "Login", "key": undefined, "category": "game",
                "label": undefined },
            { "tag": "inherited names are no keys", "page": "toString", "key": undefined, "category": "constructor",
                "label": undefined },
        ]
    }
    function test_scripts(data) {
        pagesLoader.currentPage = data.page
        compare(Scripts.getCurrentPage(), data.key)
        compare(Scripts.getCategories(data.category), data.label)
    }

    function test_screenshots_data() {
        return [{ "tag": "large", "ratio": 1 }, { "tag": "small", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const bar = make()
        const suffix = "_r" + data.ratio
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "off" + suffix) !== "")
        AppController.proxyRunning = true
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "on" + suffix) !== "")
        search(bar, "ha")
        tryVerify(() => popup(bar).opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "results" + suffix) !== "")
        field(bar).insert(field(bar).cursorPosition, "<i>zz</i>")
        tryVerify(() => part(bar, "notFoundBlock").visible)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "not_found" + suffix) !== "")
        field(bar).text = ""
        main.resetRouteSettings = true
        search(bar, "iron")
        mouseClick(resultRow(bar, 107))
        tryVerify(() => part(bar, "searchConfirmation").opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "confirmation" + suffix) !== "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !main.overlay)
    }
}
