import QtQuick
import QtQuick.Window
import QtTest
import AppsModel
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The game picker of the game ping test in its sliding panel: search, category, empty states and
// the choice of a game from the analyzer page or from the region page.
TestCase {
    id: testCase
    name: "PingGamePicker"
    when: windowShown

    property var main: FakeMain {
        height: stage.height
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        property string currentPage: "Diagnostics"
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }
    // The region page, when it is the host.
    property var continentSelection: QtObject {
        property int appId: 0
        property string gameName: ""
        property string gameIcon: ""
        property string category: ""
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        Text {
            anchors.centerIn: parent
            text: "the analyzer page"
            color: "#878D97"
            font.pixelSize: 24
        }
        Rectangle {
            anchors.fill: parent
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }

        // The host page's loader, as the analyzer page keeps it.
        Loader {
            id: libraryPopup
            width: stage.width
            height: stage.height
            active: false
            visible: active
            source: "qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/PingMonitoringTab/LibraryPopup.qml"
            onLoaded: {
                const popup = item
                item.closed.connect(() => {
                                        main.overlay = false
                                        Qt.callLater(() => {
                                                         if (libraryPopup.item === popup)
                                                             libraryPopup.active = false
                                                     })
                                    })
                main.overlay = true
                item.open()
            }
        }
    }

    function init() {
        AppController.reset()
        ViewHarness.withholdGamePing(false)
        libraryPopup.active = false
        tryVerify(() => libraryPopup.item === null)
        main.overlay = false
        main.resizeAspectRatio = 1
        pagesLoader.currentPage = "Diagnostics"
        pagesLoader.navigations = []
        stage.width = 1364
        stage.height = 740
        tryVerify(() => libraryPopup.width === 1364 && main.height === 740)
        continentSelection.appId = 0
        continentSelection.gameName = ""
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, 5, 5)
    }

    function open() {
        libraryPopup.active = true
        tryVerify(() => libraryPopup.item !== null && libraryPopup.item.opened)
        const popup = libraryPopup.item
        // The slide in is over.
        tryVerify(() => !popup.enter.running)
        compare(popup.x, libraryPopup.width - popup.width)
        return popup
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function names(popup) {
        const model = part(popup.contentItem, "appsModelGames")
        const list = []
        for (let row = 0; row < model.rowCount(); ++row)
            list.push(model.data(model.index(row, 0), AppsModel.Name))
        return list.join(",")
    }
    function chooseCategory(popup, index) {
        const filters = part(popup.contentItem, "popupFilters")
        if (!filters.opened) {
            mouseClick(part(popup.contentItem, "filterMouseArea"))
            tryVerify(() => filters.opened)
        }
        mouseClick(part(filters.contentItem, "categoryOption" + index))
    }
    function checkedOptions(popup) {
        const filters = part(popup.contentItem, "popupFilters")
        if (!filters.opened) {
            mouseClick(part(popup.contentItem, "filterMouseArea"))
            tryVerify(() => filters.opened)
        }
        const marks = []
        for (let index = 0; index < 7; ++index) {
            if (part(part(filters.contentItem, "categoryOption" + index), "checkIcon").visible)
                marks.push(index)
        }
        return marks
    }

    // (search text, category option) → the games listed, the count and which empty state shows;
    // a choice closes the category list.
    function test_search_and_category_data() {
        const all = "Dune Raiders,Arcane Arena,Battle Harbor,Iron Siege,Kite Harbor,Mosaic Kart,Orbit Racers,Ripple Voice"
        return [{
                    "tag": "everything, switched-on first",
                    "text": "",
                    "category": 0,
                    "names": all,
                    "count": "8 results"
                }, {
                    "tag": "middle of a name in capitals",
                    "text": "HARB",
                    "category": 0,
                    "names": "Battle Harbor,Kite Harbor",
                    "count": "2 results"
                }, {
                    "tag": "a tag only",
                    "text": "tactical",
                    "category": 0,
                    "names": "Iron Siege",
                    "count": "1 result"
                }, {
                    "tag": "a category keeps the text",
                    "text": "harb",
                    "category": 1,
                    "names": "Battle Harbor",
                    "count": "1 result",
                    "kept": "harb"
                }, {
                    "tag": "voice apps",
                    "text": "",
                    "category": 3,
                    "names": "Ripple Voice",
                    "count": "1 result"
                }, {
                    "tag": "a category with no pingable app",
                    "text": "",
                    "category": 2,
                    "names": "",
                    "count": "0 results",
                    "emptyCategory": "No program of the category \"Browser\" can have its ping measured yet. Choose another category."
                }, {
                    "tag": "no match",
                    "text": "zzz",
                    "category": 0,
                    "names": "",
                    "count": "",
                    "notFound": true
                }, {
                    "tag": "all programs empties the search",
                    "text": "harb",
                    "category": 0,
                    "names": all,
                    "count": "8 results",
                    "kept": ""
                }]
    }
    function test_search_and_category(data) {
        const popup = open()
        const field = part(popup.contentItem, "textFieldSearchLibrary")
        field.text = data.text
        if (data.category !== 0 || data.kept !== undefined) {
            chooseCategory(popup, data.category)
            const filters = part(popup.contentItem, "popupFilters")
            tryVerify(() => !filters.visible, 5000, "the list closes on the choice")
        }
        compare(names(popup), data.names)
        const emptyCategory = part(popup.contentItem, "emptyCategoryState")
        compare(emptyCategory.visible, data.emptyCategory !== undefined)
        if (data.emptyCategory !== undefined) {
            compare(emptyCategory.noResultText, "Nothing in this category")
            compare(emptyCategory.textNotFound, data.emptyCategory)
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, "empty_category") !== "")
        }
        const count = part(popup.contentItem, "titlesNumber")
        compare(count.visible, data.notFound !== true)
        if (data.count !== "")
            compare(count.text, data.count)
        if (data.kept !== undefined)
            compare(field.text, data.kept)
        const noResults = part(popup.contentItem, "noResultsState")
        compare(noResults.visible, data.notFound === true)
        compare(part(popup.contentItem, "unavailableState").visible, false)
        if (data.notFound) {
            compare(noResults.textNotFound,
                    "We could not find \"zzz\". The game may not be available for ping measurement right now.")
            field.text = "zzzq"
            verify(noResults.textNotFound.indexOf("\"zzzq\"") > 0)
        }
    }

    function test_a_long_paste_is_cut_to_fifty() {
        const popup = open()
        const field = part(popup.contentItem, "textFieldSearchLibrary")
        field.text = "a".repeat(60)
        compare(field.text.length, 50)
        compare(part(popup.contentItem, "appsModelGames").filter.length, 50)
        verify(part(popup.contentItem, "noResultsState").visible)
    }

    function test_no_pingable_game_disables_the_search() {
        ViewHarness.withholdGamePing(true)
        const popup = open()
        verify(part(popup.contentItem, "unavailableState").visible)
        verify(!part(popup.contentItem, "noResultsState").visible)
        verify(!part(popup.contentItem, "textFieldSearchLibrary").enabled)
        verify(!part(popup.contentItem, "filterMouseArea").enabled)
        compare(part(popup.contentItem, "titlesNumber").text, "0 results")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "unavailable") !== "")
    }

    function test_the_check_mark_starts_on_all_programs_at_every_opening() {
        let popup = open()
        compare(checkedOptions(popup), [0])
        chooseCategory(popup, 3)
        compare(checkedOptions(popup), [3])
        const filters = part(popup.contentItem, "popupFilters")
        compare(filters.background.height, 336)
        compare(filters.x + filters.background.width, part(popup.contentItem, "sortButton").x
                + part(popup.contentItem, "sortButton").width)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "categories") !== "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !filters.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => libraryPopup.item === null)
        popup = open()
        compare(checkedOptions(popup), [0])
    }

    function test_escape_slides_out_and_the_cross_removes_at_once() {
        let popup = open()
        compare(main.overlay, true)
        keyClick(Qt.Key_Escape)
        // Still shown while it slides out.
        verify(popup.visible && popup.exit.running)
        tryVerify(() => libraryPopup.item === null)
        compare(main.overlay, false)
        popup = open()
        mouseClick(part(popup.contentItem, "closeIconButton"))
        compare(main.overlay, false)
        tryCompare(libraryPopup, "active", false)
        // No slide: it went with its loader.
        verify(!popup || !popup.exit || !popup.exit.running)
    }

    // Where the picker was opened → what a chosen game does.
    function test_choosing_a_game_data() {
        return [{
                    "tag": "from the analyzer page",
                    "page": "Diagnostics"
                }, {
                    "tag": "from the region page",
                    "page": "ContinentSelection"
                }]
    }
    function test_choosing_a_game(data) {
        pagesLoader.currentPage = data.page
        const popup = open()
        const grid = part(popup.contentItem, "gamesRepeater")
        const card = ItemSearch.all(grid.contentItem, "gameCard").find(item => item.gameName === "Battle Harbor")
        verify(card !== undefined)
        mouseMove(card, card.width / 2, card.height / 2)
        tryCompare(card, "color", Qt.color("#212630"))
        mouseClick(card)
        compare(AppController.lastArgs("trackApp"), ["pfg_selectedgame_click", 102])
        tryCompare(libraryPopup, "active", false)
        compare(main.overlay, false)
        const chosen = {
            "appId": 102,
            "gameName": "Battle Harbor",
            "gameIcon": "image://appicon/102",
            "category": "Game"
        }
        if (data.page === "Diagnostics") {
            compare(pagesLoader.navigations, [["../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection",
                                               "ContinentSelection", chosen]])
        } else {
            compare(pagesLoader.navigations.length, 0)
            compare([continentSelection.appId, continentSelection.gameName, continentSelection.gameIcon,
                     continentSelection.category], [chosen.appId, chosen.gameName, chosen.gameIcon, chosen.category])
        }
    }

    function test_screenshots_data() {
        return [{
                    "tag": "full size",
                    "ratio": 1,
                    "width": 1364,
                    "height": 900
                }, {
                    "tag": "compact",
                    "ratio": 0.75,
                    "width": 1100,
                    "height": 700
                }]
    }
    function test_screenshots(data) {
        stage.width = data.width
        stage.height = data.height
        main.resizeAspectRatio = data.ratio
        tryVerify(() => libraryPopup.width === data.width && main.height === data.height)
        const popup = open()
        compare(popup.background.radius, 20 * data.ratio)
        compare(popup.height, data.height)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.ratio === 1 ? "picker" : "picker_compact") !== "")
        part(popup.contentItem, "textFieldSearchLibrary").text = "nothing like it"
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.ratio === 1 ? "no_results" : "no_results_compact") !== "")
    }
}
