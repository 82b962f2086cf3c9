import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The game ping history: past results newest first, and a test of a game again.
TestCase {
    id: testCase
    name: "GamePingHistory"
    when: windowShown

    property var main: FakeMain {
        height: 740
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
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

        Rectangle {
            anchors.fill: parent
            color: "#15181F"
            Text {
                anchors.centerIn: parent
                text: "the analyzer page"
                color: "#878D97"
                font.pixelSize: 24
            }
        }
        Item {
            id: host
            anchors.fill: parent
        }
    }

    Component {
        id: popupComponent
        HistoryPopup {}
    }

    // 2024-03-05 09:07 and two later days, in local time.
    readonly property int firstTime: new Date(2024, 2, 5, 9, 7).getTime() / 1000
    readonly property var threeResults: [{
            "appId": 11,
            "appName": "Arcane Arena",
            "timestamp": firstTime,
            "isp": "Fibre Home Networks"
        }, {
            "appId": 22,
            "appName": "Battle Harbor",
            "timestamp": firstTime + 86400,
            "isp": ""
        }, {
            "appId": 33,
            "appName": "Orbit Racers",
            "timestamp": firstTime + 2 * 86400,
            "isp": "A provider whose name is far too long to be shown whole in the narrow column of this row"
        }]

    function init() {
        AppController.reset()
        GamesPingController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        pagesLoader.navigations = []
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, 1, stage.height - 1)
    }

    function open(history) {
        GamesPingController.history = history
        const popup = createTemporaryObject(popupComponent, host)
        verify(popup !== null)
        main.overlay = true
        popup.open()
        tryVerify(() => popup.opened)
        tryCompare(popup, "x", host.width - 609)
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
    function row(popup, index) {
        const list = part(popup.contentItem, "historyListView")
        tryVerify(() => list.itemAtIndex(index) !== null)
        return list.itemAtIndex(index)
    }

    function test_rows_newest_first_and_the_history_read_once() {
        const popup = open(threeResults)
        const list = part(popup.contentItem, "historyListView")
        compare(list.count, 3)
        compare(["Orbit Racers", "Battle Harbor", "Arcane Arena"].join(),
                [0, 1, 2].map(index => part(row(popup, index), "gameNameText").text).join())
        compare(part(row(popup, 0), "gameImage").iconSource, "image://appicon/33")
        // The controller's own list stays in its order.
        compare(GamesPingController.history[0].appId, 11)
        compare(GamesPingController.count("getHistory"), 1)
        GamesPingController.history = threeResults.slice(0, 1)
        wait(0)
        compare(list.count, 3)
        // The list is as tall as its rows while they fit.
        compare(list.height, list.contentHeight)
        verify(ViewHarness.saveScreenshot(stage, "r1") !== "")
    }

    function test_an_empty_history_shows_the_empty_area() {
        const popup = open([])
        const list = part(popup.contentItem, "historyListView")
        compare(list.count, 0)
        compare(list.height, 0)
        verify(part(popup.contentItem, "historyArea").height > 100)
    }

    function test_many_rows_scroll_inside_the_area() {
        const many = []
        for (let index = 0; index < 30; ++index)
            many.push({
                          "appId": index + 1,
                          "appName": "Game " + index,
                          "timestamp": firstTime + index * 60,
                          "isp": "Provider"
                      })
        const popup = open(many)
        const list = part(popup.contentItem, "historyListView")
        const area = part(popup.contentItem, "historyArea")
        tryCompare(list, "height", area.height - 48)
        verify(list.contentHeight > list.height)
    }

    function test_the_provider_column_data() {
        return [{
                    "tag": "empty",
                    "row": 1,
                    "text": "",
                    "elided": false
                }, {
                    "tag": "fits",
                    "row": 2,
                    "text": "Fibre Home Networks",
                    "elided": false
                }, {
                    "tag": "too long",
                    "row": 0,
                    "text": threeResults[2].isp,
                    "elided": true
                }]
    }
    function test_the_provider_column(data) {
        const popup = open(threeResults)
        const delegate = row(popup, data.row)
        const isp = part(delegate, "ispText")
        compare(isp.text, data.text)
        compare(isp.truncated, data.elided)
        verify(part(delegate, "ispSeparator").visible)
        compare(part(delegate, "ispSeparator").height, 22)
        mouseMove(isp, 5, isp.height / 2)
        tryCompare(part(delegate, "ispHoverHandler"), "hovered", true)
        const tip = part(delegate, "ispToolTip")
        tryCompare(tip, "visible", data.elided)
        if (data.elided) {
            compare(tip.title, data.text)
            verify(ViewHarness.saveScreenshot(stage, "tooltip") !== "")
        }
    }

    function test_a_rerun_opens_the_region_choice_of_the_game() {
        GamesPingController.continents = {
            "22": [{
                    "continent": "SA",
                    "cities": ["São Paulo"]
                }]
        }
        const popup = open(threeResults)
        mouseClick(part(row(popup, 1), "mouseAreaIcon"))
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation[0], "../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection")
        compare(navigation[1], "ContinentSelection")
        compare(navigation[2].appId, 22)
        compare(navigation[2].gameName, "Battle Harbor")
        compare(navigation[2].gameIcon, "image://appicon/22")
        compare(navigation[2].availableContinents[0].continent, "SA")
        compare(GamesPingController.lastArgs("getContinents")[0], 22)
        compare(main.overlay, false)
        verify(popup.opened, "the page's replacement ends the popup")
    }

    function test_escape_and_the_close_button_close_and_clear_the_cover_data() {
        return [{
                    "tag": "escape"
                }, {
                    "tag": "close button"
                }, {
                    "tag": "press outside"
                }]
    }
    function test_escape_and_the_close_button_close_and_clear_the_cover(data) {
        const popup = open(threeResults)
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.tag === "close button")
            mouseClick(part(popup.contentItem, "closeArea"))
        else
            mouseClick(stage.contentItem, 50, 50)
        tryVerify(() => !popup.visible)
        compare(main.overlay, false)
    }

    function test_dates_follow_the_language_data() {
        return [{
                    "tag": "en_US",
                    "language": "en_US",
                    "text": "Last result 3/5/24 - 9:07 AM"
                }, {
                    "tag": "pt_BR",
                    "language": "pt_BR",
                    "text": "Last result 05/03/2024 - 09:07"
                }, {
                    "tag": "ru_RU",
                    "language": "ru_RU",
                    "text": "Last result 05.03.2024 - 09:07"
                }]
    }
    function test_dates_follow_the_language(data) {
        const popup = open(threeResults)
        const date = part(row(popup, 2), "dateText")
        AppController.applicationLanguage = data.language
        compare(date.text, data.text)
    }

    function test_the_timestamp_formats_data() {
        return [{
                    "tag": "es_ES",
                    "language": "es_ES",
                    "text": "05/03/2024 - 09:07"
                }, {
                    "tag": "zh_CN",
                    "language": "zh_CN",
                    "text": "2024 年 3 月 5 日 - 09:07"
                }, {
                    "tag": "zh_TW",
                    "language": "zh_TW",
                    "text": "2024年3月5日 - 09:07"
                }, {
                    "tag": "vi_VN",
                    "language": "vi_VN",
                    "text": "09:07, ngày 05 tháng 03 năm 2024 "
                }, {
                    "tag": "an unknown code as en_US",
                    "language": "de_DE",
                    "text": "3/5/24 - 9:07 AM"
                }]
    }
    function test_the_timestamp_formats(data) {
        compare(Scripts.formatTimestampWithLocale(firstTime, data.language), data.text)
    }

    function test_small_window() {
        main.resizeAspectRatio = 0.75
        const popup = open(threeResults)
        compare(popup.width, 609)
        compare(part(popup.contentItem, "historyListView").spacing, 15)
        verify(ViewHarness.saveScreenshot(stage, "r0.75") !== "")
    }
}
