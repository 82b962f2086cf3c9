import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "ResizableFrame"
    when: windowShown

    // Stands in for the main window, whose id the frame reads. The controller is a fake, so the
    // window keeps its size unless a test applies the calls.
    Window {
        id: main
        property bool isTutorialRunning: false
        width: 400
        height: 300
        minimumWidth: 200
        minimumHeight: 150
        color: "#0B0C0F"
        visible: true
    }

    Component {
        id: frameComponent
        ResizibleComponent {}
    }

    property var frame: null

    function init() {
        AppController.reset()
        main.isTutorialRunning = false
        main.width = 400
        main.height = 300
        frame = createTemporaryObject(frameComponent, main.contentItem)
        verify(frame !== null)
        waitForRendering(main.contentItem)
    }

    function handle(name) {
        for (let index = 0; index < frame.children.length; ++index) {
            if (frame.children[index].objectName === name)
                return frame.children[index]
        }
        fail("no handle " + name)
    }

    function resizes() {
        return AppController.calls.filter(call => call.name === "resizeWindow").map(call => call.args)
    }

    // Presses a handle at its centre with the cursor at the given screen position. The press
    // moves the handle's pointer too, which makes a step without movement: the first real step
    // must come after the throttle's interval.
    function press(area, x, y) {
        AppController.cursorPos = Qt.point(x, y)
        mousePress(area, area.width / 2, area.height / 2)
        wait(20)
    }

    // Moves the pointer over the pressed handle as far as the cursor moves on the screen.
    function moveTo(area, from, x, y) {
        AppController.cursorPos = Qt.point(x, y)
        mouseMove(area, area.width / 2 + x - from.x, area.height / 2 + y - from.y, -1, Qt.LeftButton)
    }

    // Every handle grows the window by an outward drag of 10 pixels, moving the edge it holds.
    function test_handles_data() {
        return [
            { "tag": "top", "handle": "resizeTop", "shape": Qt.SizeVerCursor, "dx": 0, "dy": -10, "call": [0, -10, false, true] },
            { "tag": "bottom", "handle": "resizeBottom", "shape": Qt.SizeVerCursor, "dx": 0, "dy": 10, "call": [0, -10, false, false] },
            { "tag": "right", "handle": "resizeRight", "shape": Qt.SizeHorCursor, "dx": 10, "dy": 0, "call": [-10, 0, false, false] },
            { "tag": "left", "handle": "resizeLeft", "shape": Qt.SizeHorCursor, "dx": -10, "dy": 0, "call": [-10, 0, true, false] },
            { "tag": "top left", "handle": "resizeTopLeft", "shape": Qt.SizeFDiagCursor, "dx": -10, "dy": -10, "call": [-10, -10, true, true] },
            { "tag": "top right", "handle": "resizeTopRight", "shape": Qt.SizeBDiagCursor, "dx": 10, "dy": -10, "call": [-10, -10, false, true] },
            { "tag": "bottom left", "handle": "resizeBottomLeft", "shape": Qt.SizeBDiagCursor, "dx": -10, "dy": 10, "call": [-10, -10, true, false] },
            { "tag": "bottom right", "handle": "resizeBottomRight", "shape": Qt.SizeFDiagCursor, "dx": 10, "dy": 10, "call": [-10, -10, false, false] }
        ]
    }
    function test_handles(data) {
        const area = handle(data.handle)
        press(area, 500, 500)
        compare(AppController.lastArgs("setOverrideCursor"), [data.shape])
        moveTo(area, Qt.point(500, 500), 500 + data.dx, 500 + data.dy)
        // A corner hears both change signals of one movement: the second one is dropped.
        compare(resizes(), [data.call])
        mouseRelease(area)
        compare(AppController.count("restoreOverrideCursor"), 1)
    }

    // Steps within 16 ms of the last handled one are dropped; the next handled step carries the
    // whole movement since then.
    function test_throttled_steps_carry_their_movement() {
        const area = handle("resizeRight")
        press(area, 100, 100)
        moveTo(area, Qt.point(100, 100), 110, 100)
        moveTo(area, Qt.point(100, 100), 115, 100)
        compare(resizes(), [[-10, 0, false, false]])
        wait(20)
        moveTo(area, Qt.point(100, 100), 122, 100)
        compare(resizes(), [[-10, 0, false, false], [-12, 0, false, false]])
        mouseRelease(area)
    }

    // The right edge dragged towards the minimum: a step that would reach it leaves the width
    // alone, so the window never gets as narrow as its minimum.
    function test_minimum_width_is_never_reached() {
        main.width = 232
        const area = handle("resizeRight")
        press(area, 300, 100)
        let x = 300
        const widths = []
        for (let step = 0; step < 5; ++step) {
            x -= 8
            const before = resizes().length
            moveTo(area, Qt.point(300, 100), x, 100)
            const made = resizes()
            if (made.length > before)
                main.width -= made[made.length - 1][0]
            widths.push(main.width)
            wait(20)
        }
        mouseRelease(area)
        // 232 -> 224 -> 216 -> 208; the next step would land on the minimum and the one after
        // it below: both leave the width alone.
        compare(widths, [224, 216, 208, 208, 208])
        verify(resizes().every(call => call[1] === 0))
    }

    // A diagonal drag whose height is at its limit still changes the width.
    function test_corner_with_height_at_its_limit() {
        main.height = 155
        const area = handle("resizeTopLeft")
        press(area, 200, 200)
        moveTo(area, Qt.point(200, 200), 210, 210)
        compare(resizes(), [[10, 0, true, true]])
        mouseRelease(area)
    }

    function test_no_movement_no_call() {
        const area = handle("resizeBottomRight")
        press(area, 50, 50)
        // The pointer moves inside the handle, but the screen cursor reports the same place.
        mouseMove(area, area.width / 2 + 1, area.height / 2 + 1, -1, Qt.LeftButton)
        wait(20)
        frame.handleMouseDrag(-1, -1, false, false)
        compare(resizes(), [])
        mouseRelease(area)
    }

    function test_tutorial_blocks_all_but_the_release() {
        main.isTutorialRunning = true
        const area = handle("resizeLeft")
        press(area, 100, 100)
        moveTo(area, Qt.point(100, 100), 80, 100)
        wait(20)
        frame.handleMouseDrag(1, 0, true, false)
        mouseRelease(area)
        compare(AppController.count("setOverrideCursor"), 0)
        compare(AppController.count("getAbsCursorPos"), 0)
        compare(resizes(), [])
        compare(AppController.count("restoreOverrideCursor"), 1)
    }

    // Edges red, corners purple when shown; otherwise nothing of the frame is drawn.
    function test_show_handles_data() {
        return [
            { "tag": "shown", "show": true, "edge": "red", "corner": "purple" },
            { "tag": "hidden", "show": false, "edge": "#0B0C0F", "corner": "#0B0C0F" }
        ]
    }
    function test_show_handles(data) {
        frame.showHandles = data.show
        waitForRendering(main.contentItem)
        const picture = grabImage(main.contentItem)
        const points = {
            "edge": [[200, 2], [200, 297], [2, 150], [397, 150]],
            "corner": [[2, 2], [397, 2], [2, 297], [397, 297], [8, 8], [391, 291]]
        }
        for (const kind of ["edge", "corner"]) {
            for (const point of points[kind])
                verify(Qt.colorEqual(picture.pixel(point[0], point[1]), data[kind]),
                       kind + " at " + point + " is " + picture.pixel(point[0], point[1]))
        }
        verify(Qt.colorEqual(picture.pixel(200, 150), "#0B0C0F"), "the inside is not covered")
        verify(ViewHarness.saveScreenshot(main, data.tag) !== "")
    }
}
