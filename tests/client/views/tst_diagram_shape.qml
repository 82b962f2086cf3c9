import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The route diagram shape in a host of its own, 300 high: rows, bends and the path built from the
// route list, the row that shows the ends and the trunk, the two-relay geometry and its flags,
// and the path's elements across rebuilds.
TestCase {
    id: testCase
    name: "DiagramShape"
    when: windowShown

    property var main: FakeMain {
        property string sidebarState: "close"
    }

    function route(name, ping, fsPing) {
        return { "bsName": name, "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": ping, "fsPing": fsPing }
    }
    function twoRelayRoute(name) {
        return Object.assign(route(name, "136", "88"), { "bs2Name": "oregon02", "bs2Region": "NA",
                                 "bs2Route": "IPv4 route", "bs2Ping": "36" })
    }
    function routes(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(route("relay " + i, String(20 + i), String(80 + i)))
        return list
    }

    Window {
        id: stage
        width: 1400
        height: 620
        visible: true
        color: "#111317"

        Item {
            id: host
            x: 190
            y: 40
            width: 700
            height: 300
        }
    }

    Component {
        id: shapeComponent
        DiagramShape {}
    }

    function init() {
        GamePageController.reset()
        GamePageController.automaticFs = false
        GamePageController.fsName = "frankfurt 1"
        GamePageController.fsContinent = "EU"
        GamePageController.userLocation = "DE - Berlin"
        main.resizeAspectRatio = 1
        main.sidebarState = "close"
        host.width = 700
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function make(list, ratio) {
        main.resizeAspectRatio = ratio === undefined ? 1 : ratio
        const shape = createTemporaryObject(shapeComponent, host, { "model": list, "gameIcon": "image://appicon/3" })
        verify(shape !== null)
        waitForRendering(stage.contentItem)
        return shape
    }
    function row(shape, i) {
        const item = part(shape, "rowsRepeater").itemAt(i)
        verify(item !== null, "row " + i)
        return item
    }
    function path(shape) {
        return part(shape, "shapePath")
    }
    // The sign of each row's end bend, from the path's own elements.
    function bends(shape) {
        const elements = path(shape).pathElements
        const signs = []
        for (let k = 1; k < elements.length; k += 5)
            signs.push(Math.sign(elements[k].relativeY))
        return signs
    }

    function test_rows_data() {
        return [
                    { "tag": "0 routes", "count": 0, "even": true, "half": 0, "bends": [], "middle": -1 },
                    { "tag": "1 route", "count": 1, "even": false, "half": 0.5, "bends": [0], "middle": 0 },
                    { "tag": "2 routes", "count": 2, "even": true, "half": 1, "bends": [1, -1], "middle": 1 },
                    { "tag": "3 routes", "count": 3, "even": false, "half": 1.5, "bends": [1, 0, -1], "middle": 1 },
                    { "tag": "5 routes", "count": 5, "even": false, "half": 2.5, "bends": [1, 1, 0, -1, -1], "middle": 2 }
                ]
    }

    function test_rows(data) {
        const shape = make(routes(data.count))
        const shapePath = path(shape)
        compare(shapePath.isEven, data.even)
        compare(shapePath.half, data.half)
        compare(shapePath.pathElements.length, 5 * data.count)
        compare(bends(shape), data.bends)
        const c = 0.02 * host.width
        for (let i = 0; i < data.count; ++i) {
            const item = row(shape, i)
            const shows = i === data.middle
            compare(part(item, "rectDestiny").visible, shows, "destination in row " + i)
            compare(part(item, "rectImage").visible, shows, "origin in row " + i)
            compare(part(item, "rectMiddleLine").visible, shows, "trunk in row " + i)
            compare(part(item, "leftBottomCurveLine").visible, shows, "left run in row " + i)
            compare(part(item, "rigthTopCurveLine").visible, shows, "right run in row " + i)
            // Every row carries its relay box on its own line level.
            const relays = part(item, "invisibleRect")
            fuzzyCompare(relays.y + relays.height / 2, shapePath.startY + shapePath.ySpacing * i, 0.001)
            compare(item.positionSideBoxes, data.even ? 1.3 : 0.6)
            // Upper rows of an even count have the narrower right control.
            const right = shapePath.pathElements[5 * i + 1]
            const expectedControl = data.bends[i] === 0 ? 0 : (data.even ? 0.64 : 0.8) * c
            fuzzyCompare(right.relativeControlX, expectedControl, 0.0001)
        }
        // The middle line is seen only for an odd count, on the middle row's route line.
        if (data.middle >= 0)
            compare(part(row(shape, data.middle), "rectMiddleLine").color.a, data.even ? 0 : 1)
    }

    function test_path_geometry() {
        const shape = make(routes(3))
        const shapePath = path(shape)
        fuzzyCompare(shapePath.startY, 77.5, 0.0001)
        fuzzyCompare(shapePath.startX, 0.105 * host.width, 0.0001)
        fuzzyCompare(shapePath.ySpacing, 110, 0.0001)
        fuzzyCompare(shape.implicitWidth, 1.6 * host.width, 0.0001)
        compare(shape.implicitHeight, 275)
        // Each row's last move ends where the next row starts: on the next line level.
        const elements = shapePath.pathElements
        for (let i = 0; i < 3; ++i) {
            const moves = elements[5 * i + 1].relativeY + elements[5 * i + 2].relativeY + elements[5 * i + 3].relativeY
                        + elements[5 * i + 4].relativeY
            fuzzyCompare(moves, 110, 0.0001)
        }
        // A new width reshapes through the bindings, without a rebuild.
        const first = elements[0]
        host.width = 800
        fuzzyCompare(first.relativeX, 1.78 * 0.35 * 800, 0.0001)
        verify(shapePath.pathElements[0] === first)
        // At 0.75 the lines are 82.5 apart.
        main.resizeAspectRatio = 0.75
        fuzzyCompare(shapePath.ySpacing, 82.5, 0.0001)
    }

    function test_multi_bridge_flags() {
        const list = routes(2).concat([twoRelayRoute("dallas95")])
        const shape = make(list)
        const shapePath = path(shape)
        verify(shapePath.isMultiBridge)
        verify(shape.isMultiBridge)
        const x = shapePath.startXPosition
        fuzzyCompare(shapePath.pathElements[0].relativeX, 2.85 * x, 0.0001)
        fuzzyCompare(shapePath.pathElements[10].relativeX, 2.85 * x, 0.0001)
        for (let i = 0; i < 3; ++i) {
            const last = i === 2
            compare(part(row(shape, i), "bridgeRec").visible, last, "bridge box in row " + i)
            compare(part(row(shape, i), "pingMiddleBridge").visible, last, "middle label in row " + i)
            // The shared width follows the diagram-wide flag, the fill only the row's own.
            fuzzyCompare(part(row(shape, i), "invisibleRect").width, 2 * x, 0.0001)
            compare(part(row(shape, i), "invisibleRect").color.a, last ? 1 : 0)
        }
        compare(part(row(shape, 2), "middlePingText").text, "36")
        compare(part(row(shape, 2), "relayNameText").text, "dallas95")

        // A later list without two-relay routes narrows everything again.
        shape.model = routes(2)
        waitForRendering(stage.contentItem)
        verify(!shapePath.isMultiBridge)
        verify(!shape.isMultiBridge)
        fuzzyCompare(shapePath.pathElements[0].relativeX, 1.78 * x, 0.0001)
        fuzzyCompare(part(row(shape, 0), "invisibleRect").width, 0.9 * x, 0.0001)
    }

    function test_side_labels_data() {
        return [
                    { "tag": "5 characters at 1", "ratio": 1, "ping": "12345", "width": 62.5, "font": 13 },
                    { "tag": "5 characters at 0.75", "ratio": 0.75, "ping": "12345", "width": 46.875, "font": 12 },
                    { "tag": "no ping", "ratio": 1, "ping": undefined, "width": 50, "font": 13, "shown": "" }
                ]
    }

    function test_side_labels(data) {
        const record = route("relay", data.ping, data.ping)
        if (data.ping === undefined) {
            delete record.bsPing
            delete record.fsPing
        }
        const shape = make([record], data.ratio)
        const item = row(shape, 0)
        for (const name of ["pingLeftSide", "pingRightSide"]) {
            const label = part(item, name)
            fuzzyCompare(label.width, data.width, 0.0001)
            const text = part(label, "sidePingText")
            compare(text.text, data.shown === undefined ? data.ping : data.shown)
            compare(text.font.pixelSize, data.font)
            verify(!part(label, "sidePingDot").visible, "no dot on a one-relay row")
        }
    }

    function test_relay_tool_tip() {
        const shape = make([twoRelayRoute("dallas95")])
        const item = row(shape, 0)
        for (const name of ["mainlyRec", "bridgeRec"]) {
            const badge = part(part(item, name), "logoBadge")
            const tip = part(badge, "logoToolTip")
            mouseMove(badge, badge.width / 2, badge.height / 2)
            tryVerify(() => tip.visible, 2000, name + " tip")
            compare(tip.title, "Quorvel Server")
            mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
            tryVerify(() => !tip.visible, 2000, name + " tip hides")
        }
    }

    function test_rebuilds_drop_old_elements() {
        const shape = make(routes(1))
        const shapePath = path(shape)
        const firstBuild = shapePath.pathElements[0]
        for (let k = 0; k < 50; ++k)
            shape.model = routes(k % 2 === 0 ? 5 : 1)
        compare(shapePath.pathElements.length, 5)
        // The elements of earlier builds are gone, not just unlisted.
        tryVerify(() => firstBuild.relativeX === undefined, 2000, "an early element is destroyed")
        shape.model = routes(5)
        compare(shapePath.pathElements.length, 25)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r075", "ratio": 0.75 }]
    }

    function test_screenshot(data) {
        for (let count = 1; count <= 4; ++count) {
            const list = routes(count)
            if (count === 3)
                list[2] = twoRelayRoute("dallas95")
            host.width = 700 * (data.ratio === 1 ? 1 : 0.8)
            const shape = make(list, data.ratio)
            verify(ViewHarness.saveScreenshot(stage, count + "_routes_" + data.tag) !== "", String(count))
            shape.destroy()
        }
    }
}
