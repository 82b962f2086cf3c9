import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The game ping tab: the newest stored result grouped by continent or region, its search and
// sort, the silent servers, and the way to the game picker before any result.
TestCase {
    id: testCase
    name: "PingMonitoring"
    when: windowShown

    property var main: FakeMain {}
    // The analyzer page's loader of the game picker.
    property var libraryPopup: QtObject {
        property bool active: false
    }

    Window {
        id: stage
        width: 1364
        height: 900
        visible: true
        color: "#0B0C0F"

        Flickable {
            id: area
            anchors.fill: parent
            anchors.margins: 36
            contentHeight: host.childrenRect.height
            Item {
                id: host
                width: area.width
            }
        }
    }

    Component {
        id: tabComponent
        PingMonitoring {
            width: host.width
        }
    }

    function server(city, country, avgPing, maxPing, region) {
        return {
            "dcId": city.length,
            "country": country,
            "region": region ?? "",
            "city": city,
            "alias": city.toLowerCase().slice(0, 3) + "-1",
            "minPing": avgPing > 0 ? avgPing - 3 : 0,
            "maxPing": maxPing === undefined ? avgPing + 4 : maxPing,
            "avgPing": avgPing
        }
    }
    function result(appId, name, servers) {
        return {
            "timestamp": new Date(2024, 2, 5, 9, 7).getTime() / 1000,
            "appId": appId,
            "appName": name,
            "isp": "Loopback Cable",
            "duration": 5300,
            "servers": servers
        }
    }
    // A continent test: Europe, South America, North America, and a silent Asian group.
    readonly property var continentResult: result(11, "Arcane Arena", [server("Frankfurt", "DE", 45),
                                                                     server("São Paulo", "BR", 120),
                                                                     server("Paris", "FR", 12),
                                                                     server("Miami", "US", 180),
                                                                     server("Tokyo", "JP", 0, 0),
                                                                     server("Busan", "KR", 0, 0),
                                                                     server("Madrid", "ES", 0, 0)])

    function init() {
        AppController.reset()
        GamesPingController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        libraryPopup.active = false
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(history) {
        GamesPingController.history = history
        const tab = createTemporaryObject(tabComponent, host)
        verify(tab !== null)
        waitForRendering(stage.contentItem)
        return tab
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function all(root, name) {
        return ItemSearch.all(root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function sections(tab) {
        return all(tab, "continentSection").filter(section => section.visible)
    }
    function sectionTitles(tab) {
        return sections(tab).map(section => section.continent).join(",")
    }
    function cities(tab) {
        return tab.servers.map(record => record.city).join(",")
    }
    function shownRows(section) {
        return all(section, "serverRow").filter(row => row.visible)
    }
    function field(tab) {
        return part(tab, "textFieldSearchLibrary")
    }
    function chooseSort(tab, index) {
        mouseClick(part(tab, "filterMouseArea"))
        const popup = part(tab, "popupFilters")
        tryVerify(() => popup.opened)
        mouseClick(part(popup.contentItem, "sortOption" + index))
        tryVerify(() => !popup.visible)
    }

    function test_no_result_offers_the_game_picker_both_ways_data() {
        return [{
                    "tag": "the top bar's button",
                    "way": "openLibraryButton",
                    "event": "pfg_choosegame_click"
                }, {
                    "tag": "the empty state's link",
                    "way": "link",
                    "event": "pfg_choosegame_table_click"
                }]
    }
    function test_no_result_offers_the_game_picker_both_ways(data) {
        const tab = make([])
        verify(tab.isEmptyState)
        verify(part(tab, "emptyState").visible)
        verify(!part(tab, "resultRow").visible)
        compare(part(tab, "emptyState").height, 431)
        if (data.way === "link")
            part(tab, "emptyStatePingMonitoring").linkActivatedAction()
        else
            mouseClick(part(tab, "openLibraryButton"))
        compare(libraryPopup.active, true)
        compare(main.overlay, true)
        compare(AppController.count("track"), 1)
        compare(AppController.lastArgs("track")[0], data.event)
        verify(ViewHarness.saveScreenshot(stage, "empty_r1") !== "")
    }

    function test_the_empty_state_is_lower_in_the_small_window() {
        main.resizeAspectRatio = 0.75
        const tab = make([])
        fuzzyCompare(part(tab, "emptyState").height, 284.46, 0.01)
        verify(ViewHarness.saveScreenshot(stage, "empty_r0.75") !== "")
    }

    function test_the_newest_result_grouped_by_continent() {
        const older = result(22, "Battle Harbor", [server("Lima", "PE", 30)])
        const tab = make([older, continentResult])
        verify(!tab.isEmptyState)
        compare(tab.gameName, "Arcane Arena")
        compare(tab.appId, 11)
        // Ascending average ping, the silent servers first.
        compare(cities(tab), "Tokyo,Busan,Madrid,Paris,Frankfurt,São Paulo,Miami")
        compare(tab.originalServers.map(record => record.city).join(), cities(tab))
        compare(sectionTitles(tab), "Asia,Europe,South America,North America")
        compare(part(tab, "providerName").text, "3/5/24 - 9:07 AM (Loopback Cable)")
        compare(part(tab, "gameNameText").visible, true)
        const name = part(tab, "gameNameText")
        verify(name.width > 0)
        verify(part(tab, "providerName").x >= name.x + name.width, "the date stands after the name")
        const europe = sections(tab)[1]
        compare(part(europe, "countBadge").text, "3")
        // Madrid never answered: the two others are listed.
        compare(shownRows(europe).map(row => part(row, "cityText").text).join(), "Paris,Frankfurt")
        verify(ViewHarness.saveScreenshot(stage, "continents_r1") !== "")
    }

    function test_a_silent_group_shows_one_unresponsive_row() {
        const tab = make([continentResult])
        const asia = sections(tab)[0]
        compare(asia.continent, "Asia")
        compare(part(asia, "countBadge").text, "2")
        const rows = shownRows(asia)
        compare(rows.length, 1)
        verify(rows[0].isUnresponsive)
        const loader = part(rows[0], "unresponsiveRow")
        tryVerify(() => loader.item !== null)
        compare(part(loader.item, "unresponsiveTitle").text, "Server unresponsive")
    }

    function test_quality_colours_data() {
        return [[60, "#22EBA3"], [61, "#EED80E"], [160, "#EED80E"], [161, "#EB8322"]].map(row => ({
                                                                                                   "tag": String(row[0]),
                                                                                                   "ping": row[0],
                                                                                                   "colour": row[1]
                                                                                               }))
    }
    function test_quality_colours(data) {
        const tab = make([result(1, "Game", [server("Oslo", "NO", data.ping)])])
        const row = shownRows(sections(tab)[0])[0]
        compare(part(row, "textPing").text, data.ping + " ms")
        compare(part(row, "textPing").color, Qt.color(data.colour))
        compare(part(row, "pingDot").color, Qt.color(data.colour))
    }

    // (option) → the order of the servers and of the sections.
    function test_the_four_orders_data() {
        return [{
                    "tag": "worst",
                    "option": 1,
                    "cities": "Miami,São Paulo,Frankfurt,Paris,Tokyo,Busan,Madrid",
                    "sections": "North America,South America,Europe,Asia"
                }, {
                    "tag": "A-Z",
                    "option": 2,
                    "cities": "Busan,Frankfurt,Madrid,Miami,Paris,São Paulo,Tokyo",
                    "sections": "Asia,Europe,North America,South America"
                }, {
                    "tag": "Z-A",
                    "option": 3,
                    "cities": "Tokyo,São Paulo,Paris,Miami,Madrid,Frankfurt,Busan",
                    "sections": "Asia,South America,Europe,North America"
                }, {
                    "tag": "best",
                    "option": 0,
                    "cities": "Tokyo,Busan,Madrid,Paris,Frankfurt,São Paulo,Miami",
                    "sections": "Asia,Europe,South America,North America"
                }]
    }
    function test_the_four_orders(data) {
        const tab = make([continentResult])
        if (data.option === 0)
            chooseSort(tab, 1)
        chooseSort(tab, data.option)
        // Ties (the three silent servers) keep the order they had.
        compare(cities(tab), data.cities)
        compare(sectionTitles(tab), data.sections)
        compare(part(tab, "popupFilters").contentItem.currentIndex, data.option)
        if (data.option === 1) {
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, "worst_first") !== "")
        }
        // A new search text filters the loaded order again; the check mark stays.
        mouseClick(field(tab))
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Backspace)
        compare(cities(tab), "Tokyo,Busan,Madrid,Paris,Frankfurt,São Paulo,Miami")
        compare(part(tab, "popupFilters").contentItem.currentIndex, data.option)
    }

    function test_the_search_matches_cities_only_in_any_case_data() {
        return [{
                    "tag": "lower case",
                    "text": "par",
                    "cities": "Paris"
                }, {
                    "tag": "upper case",
                    "text": "PAR",
                    "cities": "Paris"
                }, {
                    "tag": "several groups",
                    "text": "o",
                    "cities": "Tokyo,São Paulo"
                }, {
                    "tag": "an alias only",
                    "text": "fra-1",
                    "cities": ""
                }, {
                    "tag": "a country only",
                    "text": "DE",
                    "cities": ""
                }]
    }
    function test_the_search_matches_cities_only_in_any_case(data) {
        const tab = make([continentResult])
        field(tab).text = data.text
        compare(cities(tab), data.cities)
        if (data.cities === "") {
            compare(sections(tab).length, 0)
            verify(part(tab, "customHeader").visible)
            verify(!tab.isEmptyState)
        }
        field(tab).text = ""
        compare(cities(tab), "Tokyo,Busan,Madrid,Paris,Frankfurt,São Paulo,Miami")
    }

    function test_a_long_paste_is_cut_to_fifty_characters() {
        const tab = make([continentResult])
        mouseClick(field(tab))
        field(tab).insert(0, "p".repeat(60))
        compare(field(tab).text.length, 50)
        compare(cities(tab), "")
    }

    function test_a_custom_region_test_is_grouped_by_region() {
        const tab = make([result(5, "Kite Harbor", [server("Dallas", "US", 70, undefined, "US Central"),
                                                    server("Chicago", "US", 40, undefined, "US East"),
                                                    server("Denver", "US", 55, undefined, "US Central")])])
        compare(sectionTitles(tab), "US East,US Central")
        compare(part(sections(tab)[1], "countBadge").text, "2")
    }

    function test_a_section_folds_and_unfolds() {
        const tab = make([continentResult])
        const europe = sections(tab)[1]
        const header = part(europe, "sectionHeaderArea")
        mouseClick(header)
        compare(europe.expanded, false)
        verify(!part(europe, "serverList").visible)
        compare(part(europe, "chevron").name, "chevronDown")
        compare(part(europe, "countBadge").text, "3")
        mouseClick(header)
        verify(part(europe, "serverList").visible)
        compare(shownRows(europe).map(row => part(row, "cityText").text).join(), "Paris,Frankfurt")
    }

    function test_the_small_window_hides_the_game_name_behind_the_icon() {
        main.resizeAspectRatio = 0.75
        stage.width = 1022
        const tab = make([continentResult])
        compare(part(tab, "gameNameText").visible, false)
        const icon = part(tab, "gameImage")
        mouseMove(icon, 5, 5)
        tryCompare(part(tab, "gameNameToolTip"), "visible", true)
        compare(part(tab, "gameNameToolTip").title, "Arcane Arena")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "continents_r0.75") !== "")
        stage.width = 1364
    }

    function test_the_help_icon_explains_the_test() {
        const tab = make([])
        mouseMove(part(tab, "helpToolTipButton"), 5, 5)
        tryCompare(part(tab, "helpToolTip"), "visible", true)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(part(tab, "helpToolTip"), "visible", false)
    }
}
