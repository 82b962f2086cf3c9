import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "OptimizeButton"
    when: windowShown

    property var main: FakeMain {}
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data, popLast === true])
        }
    }

    Window {
        id: stage
        width: 1000
        height: 160
        visible: true
        color: "#0B0C0F"
    }

    // As the bar places it: the width of the bar, 80 high, with the bar's signal in scope.
    Component {
        id: hostComponent
        ColumnLayout {
            property alias card: card
            property int clicks: 0
            property bool moving: true
            signal optimizeClicked
            x: 20
            y: 20
            width: 960
            onOptimizeClicked: clicks++

            OptimizeButtonComponent {
                id: card
                movingGradientAnimation: moving
                Layout.fillWidth: true
                Layout.preferredHeight: 80
            }
        }
    }
    // The connections page's bar, whose signal nobody handles.
    Component {
        id: connectionsBarComponent
        ConnectionBar {
            x: 20
            y: 20
            width: 960
        }
    }

    function init() {
        AppController.reset()
        RecentAppsController.reset()
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        pagesLoader.navigations = []
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(properties) {
        // The frame's setting is the card's from creation on, as no host changes it.
        const initial = {}
        if (properties && properties.movingGradientAnimation !== undefined)
            initial.moving = properties.movingGradientAnimation
        const host = createTemporaryObject(hostComponent, stage.contentItem, initial)
        verify(host !== null)
        for (const key in properties || {})
            if (key !== "movingGradientAnimation")
                host.card[key] = properties[key]
        tryVerify(() => !isPolishScheduled(host) && host.card.width > 0, 5000, "the card is laid out")
        return host
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function hover(card) {
        mouseMove(card, card.width / 2, card.height / 2)
        tryVerify(() => card.hovered, 5000, "the card reports the pointer")
    }

    function test_artwork_data() {
        const folder = "qrc:/qt/qml/quorvel/content/assets/images/communityServers/"
        return [
            { "tag": "home, hovered", "home": true, "hovered": true, "scale": 0.75, "file": folder + "home_hover.png" },
            { "tag": "home, at rest", "home": true, "hovered": false, "scale": 0.75, "file": folder + "home.png" },
            { "tag": "home, at rest, r 1", "home": true, "hovered": false, "scale": 1, "file": folder + "home.png" },
            { "tag": "connections, hovered, compact", "home": false, "hovered": true, "scale": 0.75,
              "file": folder + "connections_hover_min.png" },
            { "tag": "connections, hovered, r 1", "home": false, "hovered": true, "scale": 1,
              "file": folder + "connections_hover.png" },
            { "tag": "connections, compact", "home": false, "hovered": false, "scale": 0.75,
              "file": folder + "connections_min.png" },
            { "tag": "connections, r 1", "home": false, "hovered": false, "scale": 1, "file": folder + "connections.png" }
        ]
    }
    function test_artwork(data) {
        main.resizeAspectRatio = data.scale
        const card = open({ "isHomePage": data.home }).card
        if (data.hovered)
            hover(card)
        compare(String(card.backgroundImage), data.file)
        const image = part(card, "backgroundImageElement")
        tryVerify(() => image.status === Image.Ready, 5000, "the artwork is in the resources")
    }

    function test_hover_and_press_looks() {
        const card = open({ "isHomePage": true }).card
        const panel = part(card, "buttonBackground")
        const image = part(card, "backgroundImageElement")
        const add = part(card, "addButton")
        compare([String(panel.color), String(panel.border.color), image.opacity], ["#242933", "#242933", 1])
        hover(card)
        compare([String(panel.color), String(panel.border.color), image.opacity], ["#111317", "#111317", 0.9])
        compare(add.opacity, 1)
        // Pressed on the panel's text, far from the label: the label dims all the same.
        mousePress(card, 120, card.height / 2)
        tryVerify(() => card.pressed)
        compare(add.opacity, 0.6)
        mouseRelease(card, 120, card.height / 2)
        compare(add.opacity, 1)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryVerify(() => !card.hovered)
        compare([String(panel.color), String(panel.border.color), image.opacity], ["#242933", "#242933", 1])
    }

    function test_frame_data() {
        return [
            { "tag": "moving", "moving": true, "inset": 4 },
            { "tag": "still", "moving": false, "inset": 0 }
        ]
    }
    function test_frame(data) {
        const card = open({ "movingGradientAnimation": data.moving }).card
        const panel = part(card, "buttonBackground")
        compare([panel.width, panel.height], [card.width - data.inset, card.height - data.inset])
        compare([panel.x, panel.y], [data.inset / 2, data.inset / 2])
        const sweep = part(card, "frameSweep")
        compare(sweep.running, data.moving)
        compare([sweep.period, sweep.rounds], [3000, 2])
        const stops = Array.prototype.slice.call(part(card, "gradientBorder").gradient.stops)
        compare(stops.map(stop => String(stop.color)), ["#00000000", "#f52929", "#00000000"])
        // At rest the glow stands in the middle of the frame, the same before and after its rounds.
        const resting = [0.25, 0.5, 1]
        if (data.moving) {
            tryVerify(() => stops[1].position !== resting[1], 5000, "the glow moves")
            tryVerify(() => !sweep.running, 3 * 3000 + 5000, "the glow rests after its rounds")
        }
        compare(stops.map(stop => stop.position), resting, "the stops rest")
    }

    function test_texts() {
        const card = open().card
        compare(part(card, "titleText").text, "Ready to optimize?")
        compare(part(card, "descriptionText").text, "Add a game or app and ensure the best connection route.")
        compare(part(card, "addButtonText").text, "Add")
        compare(part(card, "rocketIcon").name, "rocket")
        const add = part(card, "addButton")
        compare(add.width, part(card, "addButtonText").contentWidth + part(card, "addButtonIcon").width + 40)
        // The label's right edge keeps the card's right margin.
        const right = add.mapToItem(card, add.width, 0).x
        fuzzyCompare(right, card.width - 2 - 24, 1)
    }

    function test_click_data() {
        return [
            { "tag": "no tutorial", "tutorial": false, "clicks": 1, "navigations": 1 },
            { "tag": "during the tutorial", "tutorial": true, "clicks": 0, "navigations": 0 }
        ]
    }
    function test_click(data) {
        main.isTutorialRunning = data.tutorial
        const host = open()
        mouseClick(host.card)
        compare(host.clicks, data.clicks)
        compare(pagesLoader.navigations.length, data.navigations)
        if (data.navigations)
            compare(pagesLoader.navigations[0], ["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, false])
        // Once the tutorial has ended the same click works.
        main.isTutorialRunning = false
        mouseClick(host.card)
        compare(host.clicks, data.clicks + 1)
    }

    function test_connections_page_tracks_nothing() {
        const bar = createTemporaryObject(connectionsBarComponent, stage.contentItem)
        verify(bar !== null)
        const card = part(bar, "optmizeButton")
        tryVerify(() => card.width > 0)
        compare(card.isHomePage, false)
        compare(part(bar, "headerRow").visible, false)
        mouseClick(card)
        compare(AppController.calls, [])
        compare(pagesLoader.navigations, [["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, false]])
    }

    function test_screenshots_data() {
        return [
            { "tag": "home", "home": true, "hovered": false },
            { "tag": "home_hovered", "home": true, "hovered": true },
            { "tag": "connections", "home": false, "hovered": false }
        ]
    }
    function test_screenshots(data) {
        const card = open({ "isHomePage": data.home }).card
        if (data.hovered)
            hover(card)
        tryVerify(() => part(card, "backgroundImageElement").status === Image.Ready)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
