import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "DynamicCarousel"
    when: windowShown

    property var main: FakeMain {}
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        // How many analytics calls had been made at each navigation.
        property var trackedBefore: []
        function navigate(pageSource, pageName, data, popLast) {
            trackedBefore.push(AppController.calls.length)
            navigations.push([pageSource, pageName, data, popLast])
        }
    }

    Window {
        id: stage
        width: 1150
        height: 260
        visible: true
        color: "#0B0C0F"
    }

    // The app list's roles, as many rows as asked; the second app has a name too long for a card.
    ListModel {
        id: apps
    }
    function fill(count) {
        apps.clear()
        for (let i = 1; i <= count; ++i)
            apps.append({ "id": 200 + i, "name": i === 2 ? "Legends of the Very Long Named Kingdom Online" : "Game " + i,
                          "icon": "image://appicon/" + (200 + i), "category": i % 2 ? "Game" : "Launcher" })
    }

    Component {
        id: carouselComponent
        DynamicCarousel {}
    }

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        pagesLoader.navigations = []
        pagesLoader.trackedBefore = []
        fill(6)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(properties) {
        const carousel = createTemporaryObject(carouselComponent, stage.contentItem, Object.assign({
                                                   "x": 36, "y": 20, "width": 1078, "height": 190,
                                                   "listViewModel": apps, "carouselTitle": "Latest added apps",
                                                   "carouselType": "latestAdded", "itemDelegateWidth": 285,
                                                   "itemDelegateHeight": 95
                                               }, properties || {}))
        verify(carousel !== null)
        const view = part(carousel, "carousel")
        tryVerify(() => view.count === view.model.count || view.count === (view.model.length ?? 0), 5000,
                  "the cards are made")
        tryVerify(() => !isPolishScheduled(view) && (carousel.isErrorMode || view.width > 0), 5000, "the row is laid out")
        return carousel
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    // The cards belong to the list's content, not to the block's object tree.
    function card(carousel, index) {
        const view = part(carousel, "carousel")
        // Those beyond the view are made in the background.
        tryVerify(() => view.itemAtIndex(index) !== null, 5000, "card " + index)
        return view.itemAtIndex(index)
    }

    // What a card shows and what a click on it sends, by kind of carousel.
    function test_card_kinds_data() {
        return [
            { "tag": "latestAdded", "type": "latestAdded", "content": true, "play": false, "category": true,
              "events": [["home_latestaddedapp_click", 203]] },
            { "tag": "mostPlayed", "type": "mostPlayed", "content": true, "play": true, "category": false, "events": [] },
            { "tag": "gameplays", "type": "gameplays", "content": false, "play": false, "category": false, "events": [] },
            { "tag": "other", "type": "recent", "content": true, "play": false, "category": false, "events": [] },
            { "tag": "empty", "type": "", "content": true, "play": false, "category": false, "events": [] }
        ]
    }
    function test_card_kinds(data) {
        const carousel = open({ "carouselType": data.type })
        const third = card(carousel, 2)
        compare(part(third, "gameImage").visible, data.content)
        compare(part(third, "gameName").visible, data.content)
        compare(part(third, "buttonPlay").visible, data.play)
        compare(part(third, "gameCategory").visible, data.category)
        if (data.content) {
            compare(part(third, "gameName").text, "Game 3")
            compare(part(third, "gameImage").iconSource, "image://appicon/203")
            compare(part(third, "gameCategory").text, "Game")
        }
        // The name takes the press to the card, as the margins do.
        mouseClick(data.content ? part(third, "gameName") : third)
        compare(AppController.calls.map(call => [call.name].concat(call.args)),
                data.events.map(event => ["trackApp"].concat(event)))
        compare(pagesLoader.navigations, [["../content/views/GamePage/GamePage.qml", "GamePage",
                                           { "appId": 203, "gameName": "Game 3", "gameIcon": "image://appicon/203",
                                             "category": "Game" }, undefined]])
        compare(pagesLoader.trackedBefore, [data.events.length], "the event goes before the page opens")
        compare(part(carousel, "carousel").currentIndex, 2)
    }

    function test_play_opens_the_page_without_an_event() {
        const carousel = open({ "carouselType": "mostPlayed" })
        const second = card(carousel, 1)
        compare(part(second, "playChevron").pixelSize, 14)
        mouseClick(part(second, "buttonPlay"))
        compare(AppController.calls, [])
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0][2].appId, 202)
        compare(pagesLoader.navigations[0][2].category, "Launcher")
        compare(part(carousel, "carousel").currentIndex, 0, "the current card stays")
    }

    function test_paging() {
        const carousel = open()
        const view = part(carousel, "carousel")
        const left = part(carousel, "leftArrow")
        const right = part(carousel, "rightArrow")
        const end = view.contentWidth - view.width
        compare(end, 6 * 285 + 5 * 19 - 1078)
        compare([left.enabled, right.enabled], [false, true])
        compare(left.color, Qt.color("#242933"))
        compare(right.color, Qt.color("#EBECED"))
        const positions = []
        for (let i = 0; i < 4; ++i) {
            mouseClick(right)
            positions.push(view.contentX)
        }
        compare(positions, [285, 570, end, end], "one card a step, stopping at the end")
        compare([left.enabled, right.enabled], [true, false])
        for (let i = 0; i < 4; ++i) {
            mouseClick(left)
            positions.push(view.contentX)
        }
        compare(positions.slice(4), [end - 285, end - 570, 0, 0])
        compare([left.enabled, right.enabled], [false, true])
        // The arrows follow the row whatever moves it.
        view.contentX = 100
        compare([left.enabled, right.enabled], [true, true])
    }

    function test_arrows_at_rest_data() {
        return [
            { "tag": "all cards fit", "count": 3 },
            { "tag": "no cards", "count": 0 },
            { "tag": "default model", "count": -1 }
        ]
    }
    function test_arrows_at_rest(data) {
        fill(Math.max(data.count, 0))
        const carousel = open(data.count < 0 ? { "listViewModel": [] } : {})
        const left = part(carousel, "leftArrow")
        const right = part(carousel, "rightArrow")
        compare([left.enabled, right.enabled], [false, false])
        compare(right.color, Qt.color("#242933"))
        mouseClick(right)
        compare(part(carousel, "carousel").contentX, 0)
        compare(part(carousel, "carouselHeading").text, "Latest added apps")
    }

    function test_scale_data() {
        return [
            { "tag": "r 1", "scale": 1, "icon": [70, 60], "name": 18, "nameWidth": 171, "category": 14, "arrow": 16 },
            // Text sizes are whole pixels: 13.5 and 10.5 round up.
            { "tag": "r 0.75", "scale": 0.75, "icon": [52.5, 45], "name": 14, "nameWidth": 128.25, "category": 11,
              "arrow": 14 }
        ]
    }
    function test_scale(data) {
        main.resizeAspectRatio = data.scale
        const carousel = open()
        const longCard = card(carousel, 1)
        tryVerify(() => !isPolishScheduled(part(longCard, "gameName").parent))
        const name = part(longCard, "gameName")
        compare([part(longCard, "gameImage").width, part(longCard, "gameImage").height], data.icon)
        compare(name.font.pixelSize, data.name)
        compare(name.width, data.nameWidth)
        verify(name.truncated, "a long name ends in an ellipsis")
        verify(!part(card(carousel, 0), "gameName").truncated)
        compare(part(longCard, "gameCategory").font.pixelSize, data.category)
        compare(part(carousel, "leftArrow").pixelSize, data.arrow)
        compare([longCard.width, longCard.height], [285, 95])
        verify(ViewHarness.saveScreenshot(stage, "r" + data.scale) !== "")
    }

    function test_error_mode() {
        const carousel = open({ "isErrorMode": true })
        tryVerify(() => !isPolishScheduled(part(carousel, "carouselArrows")))
        compare(part(carousel, "carouselRow").visible, false)
        const error = part(carousel, "carouselError")
        verify(error.visible)
        compare(error.width, carousel.width)
        verify(error.height >= 95, "the block takes the row's place")
        verify(part(carousel, "carouselHeading").visible)
        verify(part(carousel, "leftArrow").visible && part(carousel, "rightArrow").visible)
        verify(ViewHarness.saveScreenshot(stage, "error") !== "")
        carousel.isErrorMode = false
        verify(part(carousel, "carouselRow").visible)
        verify(!error.visible)
    }
}
