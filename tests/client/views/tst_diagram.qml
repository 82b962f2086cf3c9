import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The route diagram: one link per route entry, the box behind two or more, the line colours, and
// the final server's card read from the game page's controller.
TestCase {
    id: testCase
    name: "Diagram"
    when: windowShown

    property var main: FakeMain {}

    readonly property var oneBridge: ({ "bsName": "ashburn98", "bsRegion": "NA", "bsRoute": "IPv4 route",
                                          "bsPing": "118", "fsPing": "143" })
    readonly property var twoBridges: ({ "bsName": "dallas95", "bsRegion": "NA", "bsRoute": "IPv4 route",
                                           "bsPing": "136", "bs2Name": "oregon02", "bs2Region": "NA",
                                           "bs2Route": "IPv4 route", "bs2Ping": "36", "fsPing": "88" })

    Window {
        id: stage
        width: 1300
        height: 560
        visible: true
        color: "#111317"

        Item {
            id: area
            anchors.fill: parent
        }
    }

    Component {
        id: diagramComponent
        Diagram {}
    }

    function init() {
        GamePageController.reset()
        GamePageController.automaticFs = false
        GamePageController.fsName = "frankfurt 1"
        GamePageController.fsContinent = "EU"
        GamePageController.userLocation = "DE - Berlin"
        main.resizeAspectRatioDiagram = 1
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function make(routes, ratio) {
        main.resizeAspectRatioDiagram = ratio === undefined ? 1 : ratio
        const s = main.resizeAspectRatioDiagram
        const diagram = createTemporaryObject(diagramComponent, area, {
                                                  "x": 150 * s, "y": 20, "width": 0.6 * 1290 * s,
                                                  "height": 150 + 70 * routes.length, "model": routes,
                                                  "gameIcon": "image://appicon/7"
                                              })
        verify(diagram !== null)
        waitForRendering(stage.contentItem)
        return diagram
    }
    function links(diagram) {
        const repeater = part(diagram, "repeaterRoutes")
        const found = []
        for (let i = 0; i < repeater.count; ++i)
            found.push(repeater.itemAt(i))
        return found
    }

    function test_rows_data() {
        return [
                    { "tag": "none", "routes": [], "box": false, "colours": [] },
                    { "tag": "one", "routes": [oneBridge], "box": false, "colours": ["transparent"] },
                    { "tag": "two", "routes": [twoBridges, oneBridge], "box": true, "boxHeight": 118.8,
                        "colours": ["transparent", "transparent"] },
                    { "tag": "three", "routes": [oneBridge, twoBridges, oneBridge], "box": true, "boxHeight": 214.5,
                        "colours": ["transparent", "#313741", "transparent"] },
                    { "tag": "four", "routes": [oneBridge, oneBridge, oneBridge, oneBridge], "box": true,
                        "boxHeight": 334.4, "colours": ["transparent", "#313741", "#313741", "transparent"] }
                ]
    }

    function test_rows(data) {
        const diagram = make(data.routes)
        const rows = links(diagram)
        compare(rows.length, data.routes.length)
        compare(rows.map(row => row.color.a === 0 ? "transparent" : String(row.color)), data.colours)
        const column = part(diagram, "routesColumnLayout")
        fuzzyCompare(column.height, 110 * data.routes.length, 0.001)
        const box = part(diagram, "borderRect")
        compare(box.visible, data.box)
        if (data.box)
            fuzzyCompare(box.height, data.boxHeight, 0.01)
        // Each row's line lies in the middle of its 110-high band.
        rows.forEach((row, i) => fuzzyCompare(row.mapToItem(column, 0, 0).y, (i + 0.5) * 110, 1))
        rows.forEach((row, i) => compare(row.isMultiBridge, data.routes[i].bs2Name !== undefined, "row " + i))
        // Whatever the count: the middle line, its dot, the user and the final server.
        verify(part(diagram, "middleLineRect").visible)
        fuzzyCompare(part(diagram, "middleLineRect").y, 0.501 * diagram.height, 0.001)
        verify(part(diagram, "rectServerCircle").visible)
        verify(part(diagram, "userColumn").visible)
        verify(part(diagram, "finalServerCard").visible)
        verify(part(diagram, "gameIcon").visible)
    }

    function test_entry_fields() {
        const diagram = make([{ "bsName": "a", "bsRoute": "IPv4 route", "bsPing": "5", "fsPing": "6",
                                  "bs2Name": "", "bs2Ping": "99", "bs2Region": "SA" },
                              { "bsName": "b", "bs2Name": "c" }])
        const rows = links(diagram)
        // An empty second name makes a one-bridge row, whatever else is there.
        verify(!rows[0].isMultiBridge)
        compare(part(rows[0], "serverBridgeLoader").item, null)
        // Missing fields reach the link as empty texts, not "undefined".
        verify(rows[1].isMultiBridge)
        compare(rows[1].bs2Ping, "")
        compare(rows[1].bsPing, "")
        compare(rows[1].bsRegion, "")
        compare(part(part(rows[1], "pingMiddleBridgeLoader").item, "pingLabel").text, " ms")
    }

    function test_final_server_data() {
        const regions = [{ "id": 3, "name": "frankfurt region", "continent": "EU" },
                         { "id": 5, "name": "virginia", "continent": "NA" }]
        return [
                    { "tag": "manual", "automatic": false, "available": false, "region": 0, "name": "frankfurt 1", "continent": "EU" },
                    { "tag": "automatic by continent", "automatic": true, "available": false, "region": 0, "name": "Auto", "continent": "" },
                    { "tag": "automatic region", "automatic": true, "available": true, "region": 5, "regions": regions,
                        "name": "virginia", "continent": "NA" },
                    { "tag": "region wins over manual", "automatic": false, "available": true, "region": 3, "regions": regions,
                        "name": "frankfurt region", "continent": "EU" },
                    { "tag": "unknown region", "automatic": true, "available": true, "region": 9, "regions": regions,
                        "name": "", "continent": "" },
                    { "tag": "regions not offered", "automatic": true, "available": false, "region": 5, "regions": regions,
                        "name": "Auto", "continent": "" }
                ]
    }

    function test_final_server(data) {
        GamePageController.automaticFs = data.automatic
        GamePageController.regionSelectionAvailable = data.available
        GamePageController.availableFsRegions = data.regions || []
        GamePageController.autoFsRegion = data.region
        const diagram = make([oneBridge])
        const card = part(diagram, "finalServerCard")
        compare(card.bsName, data.name)
        compare(card.bsRegion, data.continent)
        compare(card.bsRoute, "Destination")
        compare(card.icon, Icons.glyph("server"))
        compare(String(card.border.color), "#191d24")
        compare(part(card, "glyphLoader").active, true)
    }

    function test_final_server_follows_controller() {
        const diagram = make([oneBridge])
        const card = part(diagram, "finalServerCard")
        compare(card.bsName, "frankfurt 1")
        GamePageController.automaticFs = true
        compare(card.bsName, "Auto")
        GamePageController.regionSelectionAvailable = true
        GamePageController.availableFsRegions = [{ "id": 4, "name": "tokyo", "continent": "AS" }]
        GamePageController.autoFsRegion = 4
        compare(card.bsName, "tokyo")
        compare(card.bsRegion, "AS")
    }

    function test_markup_stays_text() {
        GamePageController.fsName = "<b>bold</b> server"
        GamePageController.userLocation = "<i>x</i> - y"
        const diagram = make([Object.assign({}, oneBridge, { "bsName": "<b>relay</b>" })])
        const name = part(part(diagram, "finalServerCard"), "bsNameText")
        compare(name.text, "<b>bold</b> server")
        compare(name.textFormat, Text.PlainText)
        const relay = part(links(diagram)[0], "bsNameText")
        compare(relay.text, "<b>relay</b>")
        compare(relay.textFormat, Text.PlainText)
        compare(part(diagram, "userLocationLabel").textFormat, Text.PlainText)
    }

    function test_location_floor_at_085() {
        const diagram = make([oneBridge], 0.85)
        compare(part(diagram, "userLocationLabel").font.pixelSize, 12)
        fuzzyCompare(part(diagram, "userLocationLabel").width, 130 * 0.85, 0.001)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r085", "ratio": 0.85 }]
    }

    function test_screenshot(data) {
        const shapes = [
                  { "label": "0_routes", "routes": [], "automatic": false },
                  { "label": "1_route_auto", "routes": [{ "bsName": "Auto", "bsRegion": "EU", "bsRoute": "Auto",
                                                            "bsPing": "Auto", "fsPing": "Auto" }], "automatic": true },
                  { "label": "2_routes", "routes": [twoBridges, oneBridge], "automatic": false },
                  { "label": "4_routes", "routes": [oneBridge, twoBridges, oneBridge, Object.assign({}, oneBridge, { "fsPing": "timeout" })],
                      "automatic": false }
              ]
        shapes.forEach(shape => {
                           GamePageController.automaticFs = shape.automatic
                           const diagram = make(shape.routes, data.ratio)
                           verify(ViewHarness.saveScreenshot(stage, shape.label + "_" + data.tag) !== "", shape.label)
                           diagram.destroy()
                       })
    }
}
