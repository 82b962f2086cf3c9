import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "qrc:/qt/qml/quorvel/content/LocationHelper.js" as LocationHelper

TestCase {
    id: testCase
    name: "ServersDropdown"
    when: windowShown

    property var main: FakeMain {}
    property var pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName) {
            navigations.push([pageSource, pageName])
        }
    }

    Window {
        id: stage
        width: 700
        height: 660
        visible: true
        color: "#0B0C0F"

        Item {
            id: area
            LayoutMirroring.enabled: testCase.mirrored
            LayoutMirroring.childrenInherit: true
            x: 24
            y: 24
            width: 640 * (main.resizeAspectRatio < 1 ? 0.75 : 1)
            height: 591 * (main.resizeAspectRatio < 1 ? 0.685 : 1)
        }
    }

    Component {
        id: dropdownComponent
        ServersDropdown {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: selectionSpy
        signalName: "serverSelectionChanged"
    }
    SignalSpy {
        id: hoverSpy
        signalName: "hoverStateChanged"
    }

    readonly property var regions: [
        { "id": 11, "name": "Frankfurt", "continent": "EU", "ping": 31, "isUpdatePingButton": false },
        { "id": 12, "name": "Amsterdam", "continent": "EU", "ping": 35, "isUpdatePingButton": false },
        { "id": 21, "name": "Virginia", "continent": "NA", "ping": 90, "isUpdatePingButton": false },
        { "id": 31, "name": "Tokyo", "continent": "AS", "ping": 0, "isUpdatePingButton": true }
    ]
    readonly property var communityServers: [
        { "id": 7, "name": "Arena Alpha", "providerImage": "image://appicon/7", "ping": 40 },
        { "id": 8, "name": "Kilo", "providerImage": "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png", "ping": 20 },
        { "id": 9, "name": "Bravo Base", "providerImage": "file:///etc/hosts", "ping": 0 },
        { "id": 10, "name": "Echo", "providerImage": "http://cdn.quorvel.test/p.png", "ping": 65 }
    ]
    readonly property var servers: [
        { "display": "Frankfurt 1", "id": 101, "rawPing": 31, "countryCode": "DE", "continent": "EU" },
        { "display": "Amsterdam 1", "id": 102, "rawPing": 35, "countryCode": "NL", "continent": "EU" },
        { "display": "Paris 2", "id": 103, "rawPing": 0, "countryCode": "FR", "continent": "EU" },
        { "display": "Warsaw 4", "id": 104, "rawPing": -1, "countryCode": "PL", "continent": "EU" },
        { "display": "Madrid 2", "id": 105, "rawPing": 48, "countryCode": "ES", "continent": "EU" },
        { "display": "Milan 3", "id": 106, "rawPing": 52, "countryCode": "IT", "continent": "EU" },
        { "display": "Ashburn 1", "id": 201, "rawPing": 90, "countryCode": "US", "continent": "NA" },
        { "display": "Tokyo 3", "id": 301, "rawPing": 120, "countryCode": "JP", "continent": "AS" }
    ]

    // The page's lists as it hands them over: regions mapped, and the fixed continents.
    function mapped(list) {
        return list.map(region => ({
                                       "regionCode": region.continent,
                                       "id": region.id,
                                       "name": region.name,
                                       "isUpdatePingButton": region.isUpdatePingButton,
                                       "ping": region.ping
                                   }))
    }
    function firstOfEachContinent(list) {
        const seen = []
        return list.filter(entry => {
                               if (seen.indexOf(entry.regionCode) >= 0)
                                   return false
                               seen.push(entry.regionCode)
                               return true
                           })
    }
    readonly property var fixedContinents: ["WD", "AF", "AS", "NA", "SA", "EU", "OC"].map(code => ({
                                                                                                  "regionCode": code,
                                                                                                  "id": code === "WD" ? 0 : code,
                                                                                                  "name": ""
                                                                                              }))

    // A right-to-left language lays the panel out from the right.
    property bool mirrored: false

    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
    }

    function init() {
        mirrored = false
        AppController.reset()
        GamePageController.reset()
        GamePageController.communityServers = communityServers
        GamePageController.fsSelectionController.continents = [{ "regionCode": "NA" }, { "regionCode": "EU" },
                                                                { "regionCode": "AS" }]
        GamePageController.fsSelectionController.allServers = servers
        GamePageController.fsSelectionController.filterWrites = []
        GamePageController.fsSelectionController.continentWrites = []
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        pagesLoader.navigations = []
        selectionSpy.clear()
        hoverSpy.clear()
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    // Mode "auto": "fixed" continents, regions "grouped" or "custom" (not grouped).
    function make(type, autoCase) {
        const properties = { "serverType": type }
        if (type === "auto") {
            if (autoCase === "fixed") {
                properties.availableFsRegionsContinents = fixedContinents
                properties.continentFiltered = fixedContinents
            } else {
                GamePageController.regionSelectionAvailable = true
                GamePageController.groupRegionsByContinent = autoCase === "grouped"
                GamePageController.availableFsRegions = regions
                properties.availableFsRegionsContinents = mapped(regions)
                properties.continentFiltered = autoCase === "grouped" ? firstOfEachContinent(mapped(regions))
                                                                      : mapped(regions)
            }
        }
        const dropdown = createTemporaryObject(dropdownComponent, area, properties)
        verify(dropdown !== null)
        if (type === "community")
            dropdown.continents = communityServers.slice().sort((a, b) => a.ping - b.ping)
        selectionSpy.target = dropdown
        hoverSpy.target = dropdown
        waitForRendering(stage.contentItem)
        GamePageController.fsSelectionController.filterWrites = []
        GamePageController.fsSelectionController.continentWrites = []
        return dropdown
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function list(dropdown) {
        const page = dropdown.currentPage
        if (page === 1)
            return part(dropdown, "serversListView")
        if (page === 2)
            return part(dropdown, "availableFsRegionsContinentsListView")
        return dropdown.showCustomRegions ? part(dropdown, "customRegionsRootListView")
                                          : part(dropdown, "continentsListView")
    }
    function rows(dropdown) {
        const view = list(dropdown)
        // The list takes in a model change at its next polish.
        waitForItemPolished(view)
        const result = []
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            if (row)
                result.push(row)
        }
        return result
    }
    // The name each shown row reads.
    function names(dropdown) {
        const labelName = { 0: dropdown.showCustomRegions ? "labelCustomRegion" : "labelContinent", 1: "labelServers",
            2: "labelRegion" }[dropdown.currentPage]
        tryVerify(() => list(dropdown).count === rows(dropdown).length)
        return rows(dropdown).map(row => part(row, labelName).text)
    }
    function field(dropdown) {
        return part(dropdown, "textFieldSearchRoutes")
    }
    function type(dropdown, text) {
        const input = field(dropdown)
        mouseClick(input)
        tryVerify(() => input.activeFocus)
        // Keys for letters, digits and blanks; other characters as a paste puts them.
        for (const character of text) {
            if (/[A-Za-z0-9 ]/.test(character))
                keyClick(character)
            else
                input.insert(input.cursorPosition, character)
        }
    }
    function rowNamed(dropdown, name) {
        const labelName = { 0: dropdown.showCustomRegions ? "labelCustomRegion" : "labelContinent", 1: "labelServers",
            2: "labelRegion" }[dropdown.currentPage]
        const found = rows(dropdown).filter(row => part(row, labelName).text === name)
        verify(found.length === 1, name)
        return found[0]
    }
    function screenshot(label) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, label) !== "")
    }

    function test_search_data() {
        return [
            { "tag": "auto continents, eu", "type": "auto", "case": "fixed", "text": "eu", "names": ["Europe"], "page": 0 },
            { "tag": "auto continents, EU", "type": "auto", "case": "fixed", "text": "EU", "names": ["Europe"], "page": 0 },
            { "tag": "auto continents, leading blank", "type": "auto", "case": "fixed", "text": " eu", "names": [],
                "page": 0, "empty": true },
            { "tag": "community, a in controller order", "type": "community", "text": "a",
                "names": ["Arena Alpha", "Bravo Base"], "page": 0 },
            { "tag": "manual from the continents", "type": "manual", "text": "1",
                "names": ["Frankfurt 1", "Amsterdam 1", "Ashburn 1"], "page": 1 },
            { "tag": "manual inside Europe", "type": "manual", "continent": "Europe", "text": "1",
                "names": ["Frankfurt 1", "Amsterdam 1"], "page": 1 },
            { "tag": "manual, nothing", "type": "manual", "text": "zq<b>", "names": [], "page": 1, "empty": true },
            { "tag": "auto custom regions", "type": "auto", "case": "custom", "text": "FUR", "names": ["Frankfurt"], "page": 0 },
            { "tag": "auto custom regions, nothing", "type": "auto", "case": "custom", "text": "x", "names": [], "page": 0,
                "empty": true },
            { "tag": "auto grouped, all continents", "type": "auto", "case": "grouped", "continent": "Europe", "text": "a",
                "names": ["Frankfurt", "Amsterdam", "Virginia"], "page": 2 },
            { "tag": "auto grouped, nothing", "type": "auto", "case": "grouped", "text": "zz", "names": [], "page": 2,
                "empty": true }
        ]
    }
    function test_search(data) {
        const dropdown = make(data.type, data.case)
        if (data.continent) {
            mouseClick(rowNamed(dropdown, data.continent))
            tryVerify(() => dropdown.currentPage > 0)
        }
        type(dropdown, data.text)
        compare(dropdown.currentPage, data.page)
        compare(names(dropdown), data.names)
        compare(dropdown.isSearchingMode, true)
        compare(part(dropdown, "resultsLabel").visible, true)
        compare(part(dropdown, "titleLabel").visible, false)
        const emptyState = part(dropdown, "emptyState")
        tryCompare(emptyState, "visible", data.empty === true)
        if (data.empty) {
            // The typed text stands in the sentence as typed, never as markup.
            const sentence = part(emptyState, "explanationText")
            verify(sentence.text.indexOf("We could not find") >= 0)
            verify(sentence.text.indexOf(data.text.replace("<", "&lt;").replace(">", "&gt;")) >= 0, sentence.text)
            compare(part(emptyState, "titleText").text, "No results")
            screenshot("empty_" + data.type + (data.case ? "_" + data.case : ""))
        }
        const writes = GamePageController.fsSelectionController.filterWrites
        if (data.type === "manual")
            compare(writes[writes.length - 1], data.text, "the filter is the text as typed")
        else
            compare(writes, [], "only the manual search filters the final servers")
    }

    function test_length_cut_data() {
        return [
            { "tag": "51st character typed at the end", "before": "b".repeat(49) + "1", "insert": "x", "at": 50,
                "after": "b".repeat(49) + "1" },
            { "tag": "a character inserted in a full field", "before": "b".repeat(49) + "1", "insert": "x", "at": 10,
                "after": "b".repeat(10) + "x" + "b".repeat(39) },
            { "tag": "two characters past 49", "before": "b".repeat(49), "insert": "xy", "at": 49,
                "after": "b".repeat(49) + "x" },
            { "tag": "80 characters pasted", "before": "", "insert": "c".repeat(30) + "d".repeat(50), "at": 0,
                "after": "c".repeat(30) + "d".repeat(20) }
        ]
    }
    function test_length_cut(data) {
        const dropdown = make("manual")
        const input = field(dropdown)
        input.text = data.before
        const filter = GamePageController.fsSelectionController
        filter.filterWrites = []
        input.insert(data.at, data.insert)
        compare(input.text, data.after)
        compare(input.length, data.after.length)
        // One search, on the cut text: the filter never holds more than 50 characters.
        const expected = data.after === data.before ? [] : [data.after]
        compare(filter.filterWrites, expected)
        compare(filter.serversFilter, data.after)
    }

    function test_navigation_data() {
        return [
            { "tag": "header click while searching", "action": "header" },
            { "tag": "emptying the field", "action": "empty" },
            { "tag": "hidden and shown", "action": "hide" }
        ]
    }
    function test_navigation(data) {
        const dropdown = make("manual")
        mouseClick(rowNamed(dropdown, "Europe"))
        compare(dropdown.currentPage, 1)
        compare(part(dropdown, "titleLabel").text, "Europe")
        compare(part(dropdown, "chevronTextIcon").visible, true)
        type(dropdown, "zz")
        tryCompare(part(dropdown, "emptyState"), "visible", true)
        const filter = GamePageController.fsSelectionController
        if (data.action === "header") {
            mouseClick(part(dropdown, "header"))
            compare(dropdown.searchText, "zz", "the text stays")
            compare(dropdown.isSearchingMode, true)
            compare(part(dropdown, "resultsLabel").visible, true)
            compare(part(dropdown, "emptyState").visible, true)
        } else if (data.action === "empty") {
            field(dropdown).text = ""
            compare(dropdown.isSearchingMode, false)
            compare(filter.serversFilter, "")
            compare(part(dropdown, "emptyState").visible, false)
        } else {
            dropdown.visible = false
            dropdown.visible = true
            compare(dropdown.searchText, "zz", "the text survives the reset")
            compare(dropdown.isSearchingMode, false)
            compare(filter.serversFilter, "")
            compare(part(dropdown, "titleLabel").visible, true)
            compare(part(dropdown, "titleLabel").text, "SERVERS")
        }
        compare(dropdown.currentPage, 0)
        compare(filter.selectedContinent, "")
        compare(part(dropdown, "chevronTextIcon").visible, false)
        compare(selectionSpy.count, 0)
    }

    function test_hide_show_keeps_filtered_first_level() {
        // Community and continent lists keep what the search showed; the custom regions show all.
        const community = make("community")
        type(community, "kilo")
        compare(names(community), ["Kilo"])
        community.visible = false
        community.visible = true
        compare(names(community), ["Kilo"])
        compare(community.isSearchingMode, false)

        const custom = make("auto", "custom")
        type(custom, "tok")
        compare(names(custom), ["Tokyo"])
        custom.visible = false
        custom.visible = true
        compare(names(custom), ["Frankfurt", "Amsterdam", "Virginia", "Tokyo"])
        compare(part(custom, "titleLabel").text, "CUSTOM REGIONS")
    }

    function test_emptied_search_restores_the_controllers_lists() {
        const community = make("community")
        compare(names(community), ["Bravo Base", "Kilo", "Arena Alpha", "Echo"], "by ping, as the page sorts them")
        type(community, "o")
        field(community).text = ""
        compare(names(community), ["Arena Alpha", "Kilo", "Bravo Base", "Echo"], "the controller's order")

        const grouped = make("auto", "grouped")
        type(grouped, "a")
        compare(grouped.currentPage, 2)
        field(grouped).text = ""
        compare(grouped.currentPage, 0)
        compare(names(grouped), ["Europe", "North America", "Asia"])
    }

    function test_click_data() {
        return [
            { "tag": "manual continent", "type": "manual", "row": "Europe", "signals": [], "page": 1, "continent": "EU",
                "community": 0 },
            { "tag": "community server", "type": "community", "row": "Kilo", "signals": [["Kilo", 8, false]], "page": 0,
                "continent": "", "community": 8 },
            { "tag": "whole world", "type": "auto", "case": "fixed", "row": "All Regions", "signals": [["", 0, false]],
                "page": 2, "continent": "", "community": 0 },
            { "tag": "nameless continent, no grouping", "type": "auto", "case": "fixed", "row": "Asia",
                "signals": [["", "AS", false]], "page": 2, "continent": "AS", "community": 0 },
            { "tag": "grouped continent", "type": "auto", "case": "grouped", "row": "Europe", "signals": [], "page": 2,
                "continent": "EU", "community": 0, "regions": ["Frankfurt", "Amsterdam"] },
            { "tag": "custom region", "type": "auto", "case": "custom", "row": "Virginia", "signals": [["Virginia", 21, false]],
                "page": 0, "continent": "", "community": 0 },
            { "tag": "custom region without ping", "type": "auto", "case": "custom", "row": "Tokyo",
                "signals": [["Tokyo", 31, true]], "page": 0, "continent": "", "community": 0 }
        ]
    }
    function test_click(data) {
        GamePageController.communityServerId = 3
        const dropdown = make(data.type, data.case)
        mouseClick(rowNamed(dropdown, data.row))
        compare(selectionSpy.signalArguments.map(args => [args[0], args[1], args[2]]), data.signals)
        compare(dropdown.currentPage, data.page)
        compare(GamePageController.fsSelectionController.selectedContinent, data.continent)
        compare(GamePageController.communityServerId, data.community)
        if (data.regions)
            compare(names(dropdown), data.regions)
        if (data.page > 0) {
            compare(part(dropdown, "chevronTextIcon").visible, true)
            mouseClick(part(dropdown, "chevronTextIcon"))
            compare(dropdown.currentPage, 0)
            compare(GamePageController.fsSelectionController.selectedContinent, "")
        }
    }

    function test_server_rows() {
        AppController.applicationLanguage = "ru_RU"
        const dropdown = make("manual")
        for (const row of rows(dropdown))
            verify(part(row, "chevronContinent").item !== null, "manual continents lead on")
        mouseClick(rowNamed(dropdown, "Europe"))
        compare(names(dropdown), ["Frankfurt 1", "Amsterdam 1", "Paris 2", "Warsaw 4", "Madrid 2", "Milan 3"])
        compare(part(dropdown, "verticalScrollBar").policy, ScrollBar.AlwaysOn, "six rows")

        const measured = part(rowNamed(dropdown, "Frankfurt 1"), "labelPing")
        compare([measured.text, measured.font.underline, measured.width], ["31 ms", false, 50])
        const negative = part(rowNamed(dropdown, "Warsaw 4"), "labelPing")
        compare([negative.text, negative.font.underline], ["-", false])
        const unmeasured = part(rowNamed(dropdown, "Paris 2"), "labelPing")
        compare([unmeasured.text, unmeasured.font.underline, unmeasured.width, unmeasured.trailingMargin],
                ["Update ping", true, 85, 30])
        AppController.applicationLanguage = "en_US"
        compare(unmeasured.trailingMargin, 0)
        verify(String(part(rowNamed(dropdown, "Paris 2"), "flagImage").source).endsWith("/flags/FR.png"))

        mouseClick(rowNamed(dropdown, "Paris 2"))
        compare(selectionSpy.count, 1)
        compare([selectionSpy.signalArguments[0][0], selectionSpy.signalArguments[0][1], selectionSpy.signalArguments[0][2]],
                ["Paris 2", 103, true])
        compare(dropdown.currentCountryCode, "FR")
        compare(GamePageController.communityServerId, 0, "a final server leaves the community choice alone")

        type(dropdown, "r")
        compare(names(dropdown).length, 5)
        compare(part(dropdown, "verticalScrollBar").policy, ScrollBar.AsNeeded, "five rows")
    }

    function test_community_rows() {
        const dropdown = make("community")
        const pictures = {}
        for (const row of rows(dropdown)) {
            const label = part(row, "labelContinent").text
            pictures[label] = String(part(row, "providerImageLoader").item.source)
            compare(part(row, "continentPingLoader").item.text,
                    communityServers.filter(server => server.name === label)[0].ping + " ms")
            compare(part(row, "chevronContinent").item, null)
        }
        compare(pictures, {
                    "Arena Alpha": "image://appicon/7",
                    "Kilo": "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png",
                    "Bravo Base": "",
                    "Echo": ""
                }, "no local file and no plain http picture")
    }

    // The world's "(Recommended)" follows its name in the reading order, inside the row, in both
    // directions of writing.
    function test_world_row_mark_data() {
        return [{ "tag": "left to right", "mirrored": false }, { "tag": "right to left", "mirrored": true }]
    }
    function test_world_row_mark(data) {
        mirrored = data.mirrored
        const dropdown = make("auto", "fixed")
        const world = rowNamed(dropdown, "All Regions")
        const label = part(world, "labelContinent")
        const mark = part(world, "labelRecommended")
        verify(mark.item !== null)
        compare(mark.item.text, "(Recommended)")
        waitForRendering(stage.contentItem)
        const name = label.mapToItem(world, 0, 0).x
        const nameEnd = name + label.implicitWidth
        const at = mark.item.mapToItem(world, 0, 0).x
        const end = at + mark.item.implicitWidth
        verify(at >= 0 && end <= world.width, "the mark lies inside its row: " + [at, end] + " in " + world.width)
        if (data.mirrored)
            verify(end <= label.mapToItem(world, label.width - label.implicitWidth, 0).x,
                   "the mark stands left of the name: " + [at, end] + " and " + [name, name + label.width])
        else
            verify(at >= nameEnd, "the mark stands right of the name: " + [at, end] + " and " + [name, nameEnd])
        compare(part(rowNamed(dropdown, "Europe"), "labelRecommended").item, null)
    }

    function test_world_row_and_hover() {
        const dropdown = make("auto", "fixed")
        const world = rowNamed(dropdown, "All Regions")

        mouseMove(world)
        tryCompare(hoverSpy, "count", 1)
        compare([hoverSpy.signalArguments[0][0], hoverSpy.signalArguments[0][1]], [true, "WD"])

        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        const custom = make("auto", "custom")
        hoverSpy.clear()
        mouseMove(rowNamed(custom, "Virginia"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(hoverSpy, "count", 2)
        compare(hoverSpy.signalArguments.map(args => [args[0], args[1]]), [[true, ""], [false, ""]])
    }

    function test_region_list_changes_while_filtered() {
        const dropdown = make("auto", "custom")
        type(dropdown, "am")
        compare(names(dropdown), ["Amsterdam"])
        GamePageController.availableFsRegions = regions.concat([{ "id": 13, "name": "Amman", "continent": "AS",
                                                                  "ping": 70, "isUpdatePingButton": false }])
        compare(names(dropdown), ["Amsterdam", "Amman"])

        // Grouped: a new list shows the selected continent's regions, whatever the text.
        const grouped = make("auto", "grouped")
        mouseClick(rowNamed(grouped, "North America"))
        grouped.availableFsRegionsContinents = mapped(regions.concat([{ "id": 22, "name": "Dallas", "continent": "NA",
                                                                          "ping": 95, "isUpdatePingButton": false }]))
        compare(names(grouped), ["Virginia", "Dallas"])
    }

    function test_texts() {
        const custom = make("auto", "custom")
        compare(field(custom).placeholderText, "Search for a custom region")
        compare(part(custom, "titleLabel").text, "CUSTOM REGIONS")
        const fixed = make("auto", "fixed")
        GamePageController.regionSelectionAvailable = false
        compare(field(fixed).placeholderText, "Search for a region")
        compare(part(fixed, "titleLabel").text, "REGIONS")
        const manual = make("manual")
        compare(field(manual).placeholderText, "Search for a server")
        compare(part(manual, "titleLabel").text, "SERVERS")

        type(manual, "nothing")
        const emptyState = part(manual, "emptyState")
        tryCompare(emptyState, "visible", true)
        const aux = part(emptyState, "auxText")
        emptyState.linkActivatedAction()
        compare(pagesLoader.navigations, [["views/Help/Help.qml", "Help"]])
        verify(aux.text.indexOf("Help Center") >= 0)
    }

    // The placeholder and what the user types start clear of the magnifier, which stands where the
    // reading starts.
    function test_search_text_clear_of_the_magnifier_data() {
        return [{ "tag": "left to right", "mirrored": false }, { "tag": "right to left", "mirrored": true }]
    }
    function test_search_text_clear_of_the_magnifier(data) {
        mirrored = data.mirrored
        if (data.mirrored)
            verify(ViewHarness.useCatalogue(testCase, "ar_SA"))
        const dropdown = make("auto", "fixed")
        const input = field(dropdown)
        const icon = part(dropdown, "searchIconButton")
        const alignedRight = icon.effectiveHorizontalAlignment === Text.AlignRight
        const glyphLeft = icon.mapToItem(input, alignedRight ? icon.width - icon.contentWidth : 0, 0).x
        const glyphRight = glyphLeft + icon.contentWidth
        verify(data.mirrored ? glyphLeft > input.width / 2 : glyphRight < input.width / 2,
               "the magnifier where the reading starts: " + glyphLeft)
        const textLeft = input.leftPadding
        const textRight = input.width - input.rightPadding
        // As far from the text as in a left-to-right field.
        verify(glyphRight + 8 <= textLeft || glyphLeft >= textRight + 8,
               "magnifier " + glyphLeft + "-" + glyphRight + ", text " + textLeft + "-" + textRight)
        screenshot("search_" + data.tag.replace(/ /g, "_"))
    }

    function test_continent_names() {
        const names = { "WD": "All Regions", "NA": "North America", "SA": "South America", "EU": "Europe", "AS": "Asia",
            "AF": "Africa", "OC": "Oceania", "AN": "Antarctica", "eu": "Unknown", "": "Unknown", "XX": "Unknown" }
        for (const code in names)
            compare(LocationHelper.codeToContinentName(code), names[code], code)
        compare(LocationHelper.codeToContinentName(undefined), "Unknown")
    }

    function test_tutorial_samples() {
        main.isTutorialRunning = true
        const dropdown = make("auto", "fixed")
        compare(names(dropdown), ["North America", "Europe", "Asia", "South America", "Africa", "Oceania"])
        for (const row of rows(dropdown))
            compare(part(row, "chevronContinent").item, null)
        compare(dropdown.currentCountryCode, "US")
        compare(dropdown.selectedContinent, "")
        main.isTutorialRunning = false
        compare(names(dropdown), ["All Regions", "Africa", "Asia", "North America", "South America", "Europe", "Oceania"],
                "the live list once the tutorial ends")
    }

    // Each mode and page, as the user sees them, at both window sizes.
    function test_screenshots_data() {
        return [{ "tag": "full", "ratio": 1 }, { "tag": "compact", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const suffix = data.tag
        const fixed = make("auto", "fixed")
        mouseMove(rowNamed(fixed, "Europe"))
        screenshot("auto_continents_" + suffix)
        fixed.destroy()

        const custom = make("auto", "custom")
        screenshot("auto_custom_regions_" + suffix)
        custom.destroy()

        const grouped = make("auto", "grouped")
        screenshot("auto_grouped_" + suffix)
        mouseClick(rowNamed(grouped, "Europe"))
        screenshot("auto_grouped_europe_" + suffix)
        type(grouped, "a")
        screenshot("auto_grouped_results_" + suffix)
        grouped.destroy()

        const manual = make("manual")
        screenshot("manual_continents_" + suffix)
        mouseClick(rowNamed(manual, "Europe"))
        mouseMove(rowNamed(manual, "Amsterdam 1"))
        screenshot("manual_europe_" + suffix)
        type(manual, "nomatch")
        tryCompare(part(manual, "emptyState"), "visible", true)
        screenshot("manual_empty_" + suffix)
        manual.destroy()

        const community = make("community")
        screenshot("community_" + suffix)
    }
}
