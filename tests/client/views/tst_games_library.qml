import QtQuick
import QtQuick.Window
import QtTest
import AppsModel
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "GamesLibrary"
    when: windowShown

    // The window members the page reads: the flags, the live-connection check over the harness's
    // connections model and a disconnection warning that only records what it was handed.
    property var main: FakeMain {
        readonly property QtObject modalDisconnectionWarningDialog: QtObject {
            property bool active: false
            readonly property QtObject item: QtObject {
                property string appName: ""
                property var acceptCb: null
            }
        }

        function isAppActive(name) {
            for (let row = 0; row < connectionsModel.rowCount(); ++row) {
                if (connectionsModel.data(connectionsModel.index(row, 0)) === name)
                    return true
            }
            return false
        }
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        property string currentPage: "GamesLibrary"
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            property var initial: ({})
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/qt/qml/quorvel/content/views/GamesLibrary/GamesLibrary.qml",
                                                 parent.initial)
            }
        }
    }

    readonly property string gamePage: "../content/views/GamePage/GamePage.qml"
    // The fixture's apps in the grid's order: the two switched on first, then by name.
    readonly property var allNames: ["Dune Raiders", "Marble Quest", "Arcane Arena", "Battle Harbor", "Iron Siege",
        "Jade Launcher", "Kite Harbor", "Mosaic Kart", "Nimbus Browser", "Orbit Racers", "Ripple Voice",
        "Stellar Drift"]

    function init() {
        AppController.reset()
        GameRequestController.reset()
        ViewHarness.setConnections([])
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isTutorialStarted = false
        main.isTutorialRunning = false
        main.modalDisconnectionWarningDialog.active = false
        main.modalDisconnectionWarningDialog.item.appName = ""
        main.modalDisconnectionWarningDialog.item.acceptCb = null
        pagesLoader.navigations = []
        stage.width = 1364
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(initial) {
        const holder = createTemporaryObject(pageComponent, stage.contentItem, {
                                                 "initial": initial || {}
                                             })
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        tryVerify(() => holder.page.isTutorialActive || grid(holder.page).count === list(holder.page).rowCount())
        waitForRendering(stage.contentItem)
        return holder.page
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function grid(page) {
        return part(page, "gamesRepeater")
    }
    // The page's own apps list, as the grid holds it.
    function list(page) {
        return part(page, "gamesRepeater").model
    }
    function field(page) {
        return part(page, "textFieldSearchLibrary")
    }
    function letters(page) {
        return part(page, "alphabeticalIndexListView")
    }
    function shownNames(page) {
        const view = grid(page)
        const names = []
        for (let i = 0; i < view.count; ++i) {
            const tile = view.itemAtIndex(i)
            names.push(tile ? part(tile, "modelNameText").text : "?")
        }
        return names
    }
    // The names in the order of the page's list, tiles in view or not.
    function modelNames(page) {
        const apps = list(page)
        const names = []
        for (let row = 0; row < apps.rowCount(); ++row)
            names.push(apps.data(apps.index(row, 0), AppsModel.Name))
        return names
    }
    function expectNames(page, names) {
        const expected = JSON.stringify(names)
        tryVerify(() => JSON.stringify(shownNames(page)) === expected, 5000,
                  "the tiles " + expected + ", not " + JSON.stringify(shownNames(page)))
    }
    function tile(page, appId) {
        const view = grid(page)
        let found = null
        tryVerify(() => {
                      for (let i = 0; i < view.count; ++i) {
                          const item = view.itemAtIndex(i)
                          if (item && item.objectName === "gameTile_" + appId) {
                              found = item
                              return true
                          }
                      }
                      return false
                  }, 5000, "a tile for " + appId)
        return found
    }
    function isEnabled(page, appId) {
        const apps = list(page)
        for (let row = 0; row < apps.rowCount(); ++row) {
            const index = apps.index(row, 0)
            if (apps.data(index, AppsModel.Id) === appId)
                return apps.data(index, AppsModel.Enabled)
        }
        return undefined
    }
    function setEnabled(page, appId, on) {
        const apps = list(page)
        for (let row = 0; row < apps.rowCount(); ++row) {
            const index = apps.index(row, 0)
            if (apps.data(index, AppsModel.Id) === appId)
                return apps.setData(index, on, AppsModel.Enabled)
        }
        return false
    }
    function type(page, text) {
        mouseClick(field(page))
        tryVerify(() => field(page).activeFocus)
        for (const character of text)
            keyClick(character)
    }
    function openMenu(page, appId) {
        const item = tile(page, appId)
        mouseClick(part(item, "threeDotsArea"))
        const menu = part(item, "tileMenu")
        tryVerify(() => menu.opened)
        verify(item.menuOpened)
        compare(item.color, Qt.color("#111317"))
        return item
    }
    readonly property var categoryKeys: ["all", "game", "browser", "voice", "launcher", "streaming", "emulator"]
    function entry(page, key) {
        const menu = part(page, "sideMenu")
        const item = menu.itemAtIndex(categoryKeys.indexOf(key))
        verify(item !== null && item.objectName === "categoryEntry_" + key, key)
        return item
    }
    function letter(page, text) {
        const view = letters(page)
        const item = view.itemAtIndex(text === "#" ? 0 : text.charCodeAt(0) - 64)
        verify(item !== null && item.text === text, text)
        return item
    }

    function test_search_data() {
        const fifty = "abcdefghij".repeat(5)
        return [
            { "tag": "middle of a name, any case", "typed": "HARB", "text": "HARB",
                "names": ["Battle Harbor", "Kite Harbor"] },
            { "tag": "tag only", "typed": "survival", "text": "survival", "names": ["Dune Raiders"] },
            { "tag": "60 pasted", "pasted": fifty + "klmnopqrst", "text": fifty, "notFound": true },
            { "tag": "no match", "typed": "zz<b>", "text": "zz<b>", "notFound": true },
        ]
    }
    function test_search(data) {
        const page = make()
        if (data.typed !== undefined)
            type(page, data.typed)
        else
            field(page).insert(0, data.pasted)
        compare(field(page).text, data.text)
        compare(list(page).filter, data.text)
        compare(page.searchNotFound, data.notFound === true)
        compare(part(page, "noResultsPanel").visible, data.notFound === true)
        compare(letters(page).visible, data.notFound !== true)
        if (data.notFound) {
            tryCompare(grid(page), "count", 0)
            compare(part(page, "explanationText").text, "We could not find \"" + data.text.replace("<", "&lt;")
                    .replace(">", "&gt;") + "\".")
        } else {
            expectNames(page, data.names)
        }
        // Emptying the field brings every app back and hides the panel.
        field(page).text = ""
        verify(!page.searchNotFound)
        expectNames(page, allNames)
    }

    function test_category_data() {
        return [
            { "tag": "a category keeps the text", "clicks": ["game"], "text": "ar", "category": "game",
                "events": ["game"], "names": ["Arcane Arena", "Battle Harbor", "Mosaic Kart"] },
            { "tag": "re-click returns to all", "clicks": ["game", "game"], "text": "", "category": "",
                "events": ["game"], "names": allNames },
            { "tag": "all after a category", "clicks": ["browser", "all"], "text": "", "category": "",
                "events": ["browser", "all"], "names": allNames },
            { "tag": "all while all", "clicks": ["all"], "text": "", "category": "", "events": [],
                "names": allNames },
        ]
    }
    function test_category(data) {
        const page = make()
        type(page, "ar")
        for (const key of data.clicks)
            mouseClick(entry(page, key))
        compare(field(page).text, data.text)
        compare(list(page).filter, data.text)
        compare(list(page).category, data.category)
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args),
                data.events.map(key => ["category_clicked", { "app_category": key }]))
        expectNames(page, data.names)
        const chosen = data.category === "" ? "all" : data.category
        for (const key of categoryKeys)
            compare(part(entry(page, key), "optionText").color, Qt.color(key === chosen ? "#EC4046" : "#555C68"), key)
    }

    function test_tile_click_data() {
        return [
            { "tag": "known category", "id": 107, "name": "Iron Siege", "category": "Game" },
            { "tag": "unknown category reads as its key", "id": 112, "name": "Marble Quest",
                "category": "PuzzleArcade" },
        ]
    }
    function test_tile_click(data) {
        const page = make()
        mouseClick(part(tile(page, data.id), "appMouseArea"))
        compare(pagesLoader.navigations, [[gamePage, "GamePage", {
                                                "appId": data.id,
                                                "gameName": data.name,
                                                "gameIcon": "image://appicon/" + data.id,
                                                "category": data.category
                                            }]])
    }

    function test_tutorial_shows_only_its_tile() {
        main.isTutorialStarted = true
        main.isTutorialRunning = true
        const page = make()
        compare(grid(page).count, 0)
        const placeholder = part(page, "step2")
        verify(placeholder.visible)
        compare(part(placeholder, "modelNameTextTutorial").text, "Tutorial Game")
        verify(!field(page).enabled)
        verify(letters(page).visible)
        mouseClick(placeholder)
        compare(pagesLoader.navigations, [])
        // The tutorial's end brings the apps back.
        main.isTutorialRunning = false
        expectNames(page, allNames)
        verify(!placeholder.visible)
    }

    function test_menu_of_an_enabled_app() {
        const page = make()
        const item = openMenu(page, 104)
        const disable = part(item, "disableItem")
        const configure = part(item, "configureItem")
        compare(part(item, "disableText").text, "Disable Game")
        compare(disable.height, 48)
        verify(disable.y < configure.y)
        verify(part(item, "enabledDot").visible)
        mouseClick(configure)
        tryVerify(() => !part(item, "tileMenu").opened)
        verify(!item.menuOpened)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0][2].appId, 104)
    }

    function test_menu_of_a_switched_off_app() {
        const page = make()
        const item = openMenu(page, 101)
        compare(part(item, "disableItem").height, 0)
        verify(!part(item, "enabledDot").visible)
        // A tile press while its menu flag is set opens nothing and clears the flag.
        part(item, "tileMenu").close()
        item.menuOpened = true
        mouseClick(part(item, "appMouseArea"))
        compare(pagesLoader.navigations, [])
        verify(!item.menuOpened)
    }

    function test_menu_width_data() {
        return [
            { "tag": "12 characters", "id": 104, "text": "Disable Game", "width": 170 },
            { "tag": "15 characters", "id": 110, "text": "Disable Browser", "width": 135 },
            { "tag": "17 characters", "id": 106, "text": "Disable Streaming", "width": 153 },
            { "tag": "20 characters", "id": 112, "text": "Disable PuzzleArcade", "width": 180 },
        ]
    }
    function test_menu_width(data) {
        const page = make()
        const item = tile(page, data.id)
        const menu = part(item, "tileMenu")
        compare(part(item, "disableText").text, data.text)
        compare(menu.background.implicitWidth, data.width)
    }

    function test_disable_data() {
        return [
            { "tag": "no live connection", "connections": [], "dialog": false },
            { "tag": "live connection, confirmed", "connections": ["Dune Raiders"], "dialog": true, "accept": true },
            { "tag": "live connection, cancelled", "connections": ["Dune Raiders"], "dialog": true, "accept": false },
        ]
    }
    function test_disable(data) {
        ViewHarness.setConnections(data.connections)
        const page = make()
        const item = openMenu(page, 104)
        mouseClick(part(item, "disableItem"))
        tryVerify(() => !item.menuOpened)
        const dialog = main.modalDisconnectionWarningDialog
        compare(dialog.active, data.dialog)
        if (data.dialog) {
            compare(dialog.item.appName, "Dune Raiders")
            compare(isEnabled(page, 104), true)
            if (data.accept)
                dialog.item.acceptCb()
        }
        const off = !data.dialog || data.accept
        compare(isEnabled(page, 104), !off)
        expectNames(page, off ? ["Marble Quest", "Arcane Arena", "Battle Harbor", "Dune Raiders"].concat(allNames.slice(4))
                              : allNames)
        compare(isEnabled(page, 112), true, "no other app is switched off")
    }

    function test_confirm_after_the_app_left_the_list() {
        ViewHarness.setConnections(["Dune Raiders"])
        const page = make()
        mouseClick(part(openMenu(page, 104), "disableItem"))
        const dialog = main.modalDisconnectionWarningDialog
        verify(dialog.active)
        type(page, "iron")
        expectNames(page, ["Iron Siege"])
        ignoreWarning(/App 104 left the list/)
        dialog.item.acceptCb()
        compare(isEnabled(page, 107), false)
        field(page).text = ""
        compare(isEnabled(page, 104), true)
        compare(isEnabled(page, 112), true)
    }

    function test_letter_data() {
        return [
            { "tag": "M: the first switched-off M tile", "letter": "M", "top": "Mosaic Kart" },
            { "tag": "K", "letter": "K", "top": "Kite Harbor" },
            { "tag": "a letter without an app", "letter": "Z", "top": null },
            { "tag": "#", "letter": "#", "top": null },
            { "tag": "an enabled app moves its tile first", "letter": "K", "enable": 103, "top": "Kite Harbor",
                "first": ["Dune Raiders", "Marble Quest", "Orbit Racers"] },
        ]
    }
    function test_letter(data) {
        // One column of tiles, so that every row can come to the top.
        stage.width = 480
        const page = make()
        const view = grid(page)
        compare(Math.floor(view.width / view.cellWidth), 1)
        if (data.enable !== undefined) {
            verify(setEnabled(page, data.enable, true))
            compare(modelNames(page), data.first.concat(allNames.slice(2).filter(name => data.first.indexOf(name) < 0)))
        }
        // Away from the top first, so that "to the top" is seen.
        view.positionViewAtIndex(4, GridView.Beginning)
        mouseClick(letter(page, data.letter))
        compare(letters(page).currentIndex, data.letter === "#" ? 0 : data.letter.charCodeAt(0) - 64)
        if (data.top === null) {
            compare(view.contentY, view.originY)
        } else {
            const index = modelNames(page).indexOf(data.top)
            verify(view.itemAtIndex(index) !== null)
            compare(view.itemAtIndex(index).y - view.contentY, 0, data.top + " at the top")
        }
    }

    // A flick marks the initial of a switched-off app whose tile crossed the last full row; a
    // positioning without a flick leaves the mark.
    function test_flick_marks_letters() {
        stage.width = 480
        const page = make()
        const view = grid(page)
        const column = letters(page)
        view.positionViewAtIndex(3, GridView.Beginning)
        compare(column.currentIndex, 0)
        compare(view.lastLoadedLetter, "")
        view.flick(0, -2500)
        tryVerify(() => view.flicking)
        tryVerify(() => !view.moving, 10000)
        verify(view.lastLoadedLetter !== "")
        compare(column.currentIndex, column.model.indexOf(view.lastLoadedLetter))
        // The initials of the switched-off apps; "D" belongs only to a switched-on one.
        verify("ABIJKMNORS".indexOf(view.lastLoadedLetter) >= 0, view.lastLoadedLetter)
    }

    function test_request_popup() {
        const page = make()
        mouseClick(part(page, "buttonRequest"))
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args),
                [["game_request_initiated"]])
        const loader = page.requestGamePopup
        verify(loader.active)
        verify(main.overlay)
        // The form's own start and the page's, which the controller ignores; likewise the stops.
        tryVerify(() => GameRequestController.count("startMonitor") === 2)
        loader.item.close()
        tryVerify(() => !loader.active)
        verify(!main.overlay)
        compare(GameRequestController.count("stopMonitor"), 3)
        compare(GameRequestController.count("clear"), 1)
    }

    function test_no_results_link_opens_the_popup() {
        const page = make()
        type(page, "zz")
        part(page, "noResults").linkActivatedAction()
        verify(page.requestGamePopup.active)
        compare(AppController.count("track"), 0)
    }

    function test_opened_to_request() {
        const page = make({ "shouldOpenRequestPopup": true })
        verify(!page.shouldOpenRequestPopup)
        verify(page.requestGamePopup.active)
        tryVerify(() => page.requestGamePopup.item.opened)
    }

    // The small window, with the banner above the page or without: every letter is drawn whole
    // in its row in a type still read with ease, and the column scrolls to "Z" where it is short,
    // with a sign at the end it scrolls towards.
    function test_letters_read_whole_in_a_short_window_data() {
        return [{ "tag": "no banner", "height": 555 }, { "tag": "banner", "height": 505 },
                { "tag": "shorter", "height": 440 }]
    }
    function test_letters_read_whole_in_a_short_window(data) {
        main.resizeAspectRatio = 0.75
        stage.width = 1023
        stage.height = data.height
        const page = make()
        const column = letters(page)
        waitForRendering(stage.contentItem)
        const cut = []
        const read = name => {
            const text = letter(page, name)
            if (text.contentHeight > text.height + 0.5 || text.font.pixelSize < 10)
                cut.push(name + " " + [text.contentHeight, text.height, text.font.pixelSize])
            return text
        }
        for (const name of ["#", "A", "M"])
            read(name)
        verify(column.contentHeight <= column.height + 1 || column.interactive, "the column scrolls to Z")
        // A column that scrolls shows so: a chevron below it, inside the window, that pages on.
        const below = part(page, "lettersBelow")
        const above = part(page, "lettersAbove")
        compare(below.visible, column.interactive, "the sign of letters below")
        compare(above.visible, false, "no sign of letters above at the top")
        if (column.interactive) {
            const end = below.mapToItem(null, 0, below.height).y
            verify(end <= stage.height, "the sign ends at " + end + " of " + stage.height)
            mouseClick(below)
            tryVerify(() => column.contentY > column.originY, 5000, "the sign pages on")
            verify(above.visible, "the sign of letters above")
        }
        column.positionViewAtEnd()
        waitForRendering(stage.contentItem)
        if (column.interactive) {
            verify(!below.visible, "no sign below at the end")
            verify(above.visible, "the sign of letters above at the end")
        }
        const z = read("Z")
        compare(cut, [], "letters cut or too small")
        const bottom = z.mapToItem(column, 0, z.height).y
        verify(bottom <= column.height + 1, "Z is in sight: " + bottom + " of " + column.height)
        verify(ViewHarness.saveScreenshot(stage, "letters_" + data.tag.replace(" ", "_")) !== "")
    }

    function test_screenshots_data() {
        return [{ "tag": "1", "ratio": 1, "width": 1364, "height": 740 },
            { "tag": "0.75", "ratio": 0.75, "width": 1023, "height": 555 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        const page = make()
        const suffix = data.tag === "1" ? "r1" : "r075"
        mouseClick(letter(page, "A"))
        const column = letters(page)
        tryVerify(() => column.highlightItem.y === column.currentItem.y, 5000, "the mark glides to its letter")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "library_" + suffix) !== "")
        openMenu(page, 104)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "menu_" + suffix) !== "")
        part(tile(page, 104), "tileMenu").close()
        mouseClick(entry(page, "game"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        expectNames(page, ["Dune Raiders", "Arcane Arena", "Battle Harbor", "Iron Siege", "Mosaic Kart",
                           "Orbit Racers"])
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "category_" + suffix) !== "")
        type(page, "zz<b>")
        tryVerify(() => part(page, "noResultsPanel").visible)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "noresults_" + suffix) !== "")
    }
}
