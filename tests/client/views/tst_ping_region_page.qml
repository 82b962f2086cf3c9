import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The region page of the game ping test: its table of continents or custom regions, the
// selection, the start of the test and the change of game through the picker.
TestCase {
    id: testCase
    name: "PingRegionPage"
    when: windowShown

    property var main: FakeMain {
        height: stage.height
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        property string currentPage: "ContinentSelection"
        property var navigations: []
        property int backs: 0

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
        function goBack() {
            backs += 1
        }
    }

    Window {
        id: stage
        width: 1364
        height: 900
        visible: true
        color: "#0B0C0F"

        Item {
            id: pageArea
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }
    }

    Component {
        id: pageComponent
        ContinentSelection {}
    }

    // A game of its own regions: out of name order, one without an identifier and one without
    // cities.
    readonly property var customRegions: [{
            "id": 15,
            "name": "Zeta Coast",
            "continent": "NA",
            "cities": ["Seattle", "Portland"]
        }, {
            "id": 0,
            "name": "Beta Isles",
            "continent": "",
            "cities": ["Nowhere"]
        }, {
            "id": 12,
            "name": "Alpha Ridge",
            "continent": "EU",
            "cities": []
        }]

    function init() {
        AppController.reset()
        GamesPingController.reset()
        ViewHarness.withholdGamePing(false)
        main.overlay = false
        main.resizeAspectRatio = 1
        pagesLoader.currentPage = "ContinentSelection"
        pagesLoader.navigations = []
        pagesLoader.backs = 0
        stage.width = 1364
        stage.height = 900
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(appId, extra) {
        const properties = Object.assign({
                                             "appId": appId,
                                             "gameName": "Arcane Arena",
                                             "gameIcon": "image://appicon/" + appId
                                         }, extra ?? {})
        const page = createTemporaryObject(pageComponent, pageArea, properties)
        verify(page !== null)
        waitForRendering(stage.contentItem)
        return page
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function rows(page) {
        const list = part(page, "listView")
        // Rows of an earlier build may wait for their deletion.
        return ItemSearch.all(list.contentItem, "regionRow").filter(row => row.index >= 0 && row.visible).sort(
                    (a, b) => a.index - b.index)
    }
    function rowTexts(page) {
        return rows(page).map(row => row.region + " | " + row.locations).join(" / ")
    }
    function ticks(page) {
        return rows(page).map(row => part(row, "continentCheckbox").checked ? "x" : "-").join("")
    }
    function continueButton(page) {
        return part(page, "buttonContinue")
    }

    function test_rows_by_displayed_name_data() {
        return [{
                    "tag": "continents",
                    "appId": 11,
                    "rows": "Europe | Frankfurt, Paris, Madrid / North America | Ashburn, Miami",
                    "ids": "EU,NA"
                }, {
                    "tag": "custom regions",
                    "appId": 22,
                    "rows": "Alpha Ridge |  / Beta Isles | Nowhere / Zeta Coast | Seattle, Portland",
                    "ids": "12,0,15"
                }, {
                    "tag": "an unknown continent code",
                    "appId": 44,
                    "rows": "Europe | Paris / Unknown | Atlantis",
                    "ids": "EU,XX"
                }]
    }
    function test_rows_by_displayed_name(data) {
        GamesPingController.customRegions = {
            "22": customRegions
        }
        GamesPingController.continents = {
            "44": [{
                    "continent": "XX",
                    "cities": ["Atlantis"]
                }, {
                    "continent": "EU",
                    "cities": ["Paris"]
                }]
        }
        const page = make(data.appId)
        compare(rowTexts(page), data.rows)
        const model = part(page, "regionsModel")
        const ids = []
        for (let index = 0; index < model.count; ++index)
            ids.push(model.get(index).regionId)
        compare(ids.join(","), data.ids)
        compare(ticks(page), "-".repeat(model.count))
        compare(continueButton(page).enabled, false)
        compare(part(page, "regionCountText").text, model.count + " available server regions")
    }

    // Table heights by the number of rows, and the cap with many.
    function test_table_height_data() {
        const cities = count => Array.from({
                                               "length": count
                                           }, (_, index) => ({
                                                                 "id": index + 1,
                                                                 "name": "Region " + String(index + 1).padStart(2, "0"),
                                                                 "continent": "EU",
                                                                 "cities": ["City " + index]
                                                             }))
        return [{
                    "tag": "one row",
                    "regions": cities(1),
                    "height": 99
                }, {
                    "tag": "two rows",
                    "regions": cities(2),
                    "height": 143
                }, {
                    "tag": "three rows",
                    "regions": cities(3),
                    "height": 172
                }, {
                    "tag": "many rows scroll",
                    "regions": cities(20),
                    "height": -1
                }]
    }
    function test_table_height(data) {
        GamesPingController.customRegions = {
            "22": data.regions
        }
        const page = make(22)
        const table = part(page, "regionsRect")
        const list = part(page, "listView")
        if (data.height > 0) {
            compare(table.height, data.height)
            compare(part(page, "regionsScrollBar").policy, Qt.ScrollBarAlwaysOff)
        } else {
            compare(table.height, page.height - 92 - part(page, "headerButtonsRowLayout").height - 120)
            tryCompare(part(page, "regionsScrollBar"), "policy", Qt.ScrollBarAlwaysOn)
        }
    }

    function test_select_all_and_single_ticks() {
        GamesPingController.customRegions = {
            "22": customRegions
        }
        const page = make(22)
        const header = part(page, "selectAllCheckbox")
        const list = rows(page)
        mouseClick(part(list[0], "continentCheckbox"))
        compare(ticks(page), "x--")
        compare(continueButton(page).enabled, true)
        // The region's name ticks like its box.
        mouseClick(part(list[2], "regionNameText"))
        compare(ticks(page), "x-x")
        compare(header.checked, false)
        mouseClick(part(list[1], "continentCheckbox"))
        compare(ticks(page), "xxx")
        compare(header.checked, true)
        mouseClick(header)
        compare(ticks(page), "---")
        compare(continueButton(page).enabled, false)
        // The header's label is the header's box.
        mouseClick(part(page, "selectAllLabel"))
        compare(ticks(page), "xxx")
        compare(header.checked, true)
        mouseClick(part(list[1], "continentCheckbox"))
        compare(header.checked, false)
        mouseClick(header)
        compare(ticks(page), "xxx")
    }

    // The ticked rows → the start request, the analytics event and the dialog's state.
    function test_continue_starts_the_test_data() {
        return [{
                    "tag": "continents",
                    "appId": 11,
                    "tick": [0, 1],
                    "call": "pingContinents",
                    "regions": ["EU", "NA"],
                    "event": "EU,NA",
                    "failed": false
                }, {
                    "tag": "custom regions in table order",
                    "appId": 22,
                    "tick": [0, 2],
                    "call": "pingCustomRegions",
                    "regions": ["12", "15"],
                    "event": "12,15",
                    "failed": false
                }, {
                    "tag": "a region without an identifier alone is refused",
                    "appId": 22,
                    "tick": [1],
                    "call": "pingCustomRegions",
                    "regions": ["0"],
                    "event": "0",
                    "failed": true
                }]
    }
    function test_continue_starts_the_test(data) {
        GamesPingController.customRegions = {
            "22": customRegions
        }
        const page = make(data.appId)
        const list = rows(page)
        for (const index of data.tick)
            mouseClick(part(list[index], "continentCheckbox"))
        mouseClick(continueButton(page))
        compare(GamesPingController.lastArgs(data.call), [data.appId, data.regions])
        compare(AppController.lastArgs("track"), ["pfg_continue_click", {
                                                      "region_name": data.event
                                                  }])
        const loader = part(page, "pingGameModal")
        tryVerify(() => loader.item !== null && loader.item.opened)
        const dialog = loader.item
        compare(main.overlay, true)
        compare(dialog.hasError, data.failed)
        compare(dialog.gameName, "Arcane Arena")
        compare(page.hasSucessfullyPing, !data.failed)
        if (!data.failed) {
            GamesPingController.progressChanged(50)
            compare(dialog.progress, 0.5)
            return
        }
        // Retry asks for this page again, which the loader ignores: the dialog closes, the ticks stay.
        mouseClick(part(dialog.footer, "retryButton"))
        compare(pagesLoader.navigations[0][1], "ContinentSelection")
        tryVerify(() => loader.item === null)
        compare(main.overlay, false)
        compare(ticks(page), "-x-")
    }

    function test_change_game_clears_the_ticks() {
        const page = make(101)
        mouseClick(part(rows(page)[0], "continentCheckbox"))
        mouseClick(part(page, "buttonChangeGameMouseArea"))
        compare(AppController.lastArgs("track"), ["pfg_changegame_click"])
        const loader = part(page, "libraryPopup")
        tryVerify(() => loader.item !== null && loader.item.opened)
        compare(main.overlay, true)
        const grid = part(loader.item.contentItem, "gamesRepeater")
        // The same game again changes nothing.
        tryVerify(() => ItemSearch.all(grid.contentItem, "gameCard").length > 0)
        mouseClick(ItemSearch.all(grid.contentItem, "gameCard").find(card => card.appId === 101))
        tryCompare(loader, "active", false)
        compare(ticks(page), "x-")
        mouseClick(part(page, "buttonChangeGameMouseArea"))
        tryVerify(() => loader.item !== null && loader.item.opened)
        GamesPingController.customRegions = {
            "102": customRegions
        }
        const next = ItemSearch.all(part(loader.item.contentItem, "gamesRepeater").contentItem, "gameCard").find(
                  card => card.appId === 102)
        mouseClick(next)
        compare(pagesLoader.navigations.length, 0)
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
        compare([page.appId, page.gameName, page.gameIcon], [102, "Battle Harbor", "image://appicon/102"])
        // The list makes the new game's rows when it lays itself out.
        tryVerify(() => rows(page).length === 3)
        compare(rowTexts(page).split(" / ").map(row => row.split(" | ")[0]), ["Alpha Ridge", "Beta Isles", "Zeta Coast"])
        compare(ticks(page), "---")
        compare(continueButton(page).enabled, false)
    }

    function test_a_game_without_regions_shows_the_empty_state() {
        GamesPingController.continents = {
            "33": []
        }
        const page = make(33)
        verify(part(page, "emptyStateBox").visible)
        verify(!part(page, "regionsRect").visible)
        compare(part(page, "regionCountText").text, "0 available server regions")
        compare(continueButton(page).enabled, false)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "empty") !== "")
    }

    function test_back_arrow_goes_back() {
        const page = make(11)
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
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
        GamesPingController.customRegions = {
            "22": customRegions.concat([{
                                            "id": 30,
                                            "name": "Gamma Plains",
                                            "continent": "SA",
                                            "cities": ["São Paulo", "Buenos Aires", "Santiago", "Lima", "Bogotá",
                                                "Montevideo", "Asunción", "La Paz", "Quito", "Caracas", "Fortaleza"]
                                        }])
        }
        const page = make(22)
        mouseClick(part(rows(page)[0], "continentCheckbox"))
        const cities = part(rows(page)[2], "locationText")
        mouseMove(cities, 20, cities.height / 2)
        const tip = part(rows(page)[2], "locationToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, cities.text)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.ratio === 1 ? "regions" : "regions_compact") !== "")
    }
}
