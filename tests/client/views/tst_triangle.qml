import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "Triangle"
    when: windowShown

    Window {
        id: stage
        width: 360
        height: 160
        visible: true
        color: "#111317"
    }

    // 100 × 100 around a 60 × 60 triangle: apex at (20, 50), base from (80, 20) to (80, 80).
    Component {
        id: triangleComponent
        Triangle {
            x: 20
            y: 30
            width: 100
            height: 100
            fillStyle: "#F52929"
            strokeStyle: "#22EBA3"
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    // What the grab shows where the canvas draws nothing: the window behind it.
    readonly property color background: stage.color
    readonly property point inside: Qt.point(60, 50)
    readonly property point onTheBase: Qt.point(80, 50)

    function open(properties) {
        const triangle = createTemporaryObject(triangleComponent, stage.contentItem, properties || {})
        verify(triangle !== null)
        clickSpy.clear()
        clickSpy.target = triangle
        waitForRendering(triangle)
        return triangle
    }
    function pixelAt(triangle, point) {
        return grabImage(triangle).pixel(point.x, point.y)
    }
    function near(colour, expected) {
        const want = Qt.color(expected)
        return Math.abs(colour.r - want.r) < 0.05 && Math.abs(colour.g - want.g) < 0.05
                && Math.abs(colour.b - want.b) < 0.05 && Math.abs(colour.a - want.a) < 0.05
    }
    function waitForPixel(triangle, point, expected, what) {
        tryVerify(() => near(pixelAt(triangle, point), expected), 3000, what + " " + pixelAt(triangle, point))
    }

    // The fill and the outline as they are set, and the fill of a press whatever is set.
    function test_press_fills_release_restores_data() {
        return [
            { "tag": "filled and outlined", "fill": true, "stroke": true, "inside": "#F52929", "base": "#22EBA3" },
            { "tag": "outline only", "fill": false, "stroke": true, "inside": background, "base": "#22EBA3" },
            { "tag": "nothing", "fill": false, "stroke": false, "inside": background, "base": background }
        ]
    }
    function test_press_fills_release_restores(data) {
        const triangle = open({ "fill": data.fill, "stroke": data.stroke })
        waitForPixel(triangle, inside, data.inside, "inside at rest")
        waitForPixel(triangle, onTheBase, data.base, "base at rest")
        mousePress(triangle, inside.x, inside.y)
        compare(triangle.state, "pressed")
        compare(triangle.fill, true)
        waitForPixel(triangle, inside, "#F52929", "inside while pressed")
        mouseRelease(triangle, inside.x, inside.y)
        compare(triangle.state, "")
        compare(triangle.fill, data.fill)
        waitForPixel(triangle, inside, data.inside, "inside after the release")
        compare(clickSpy.count, 1)
    }

    // The outline straddles the path, so a canvas no larger than the triangle loses its outer
    // half: the base's outer edge is cut off at the canvas's right edge.
    function test_outline_is_centred_on_the_path() {
        const triangle = open({ "width": 60, "height": 60, "lineWidth": 6, "fill": false })
        waitForPixel(triangle, Qt.point(58, 30), "#22EBA3", "inner half of the base")
        waitForPixel(triangle, Qt.point(50, 30), background, "inside, clear of the outline")
    }

    // The whole canvas takes the click, also where nothing is drawn; the right button does not.
    function test_click_anywhere_on_the_canvas_data() {
        return [
            { "tag": "inside the triangle", "x": 60, "y": 50, "button": Qt.LeftButton, "clicks": 1 },
            { "tag": "top left corner", "x": 3, "y": 3, "button": Qt.LeftButton, "clicks": 1 },
            { "tag": "left of the apex", "x": 10, "y": 50, "button": Qt.LeftButton, "clicks": 1 },
            { "tag": "beyond the base", "x": 95, "y": 95, "button": Qt.LeftButton, "clicks": 1 },
            { "tag": "right button", "x": 60, "y": 50, "button": Qt.RightButton, "clicks": 0 }
        ]
    }
    function test_click_anywhere_on_the_canvas(data) {
        const triangle = open()
        mouseClick(triangle, data.x, data.y, data.button)
        compare(clickSpy.count, data.clicks)
    }

    function test_screenshot() {
        open({ "x": 20 })
        open({ "x": 130, "fill": false })
        mousePress(open({ "x": 240, "fill": false, "fillStyle": "#4083FF" }), 60, 50)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "filled_outline_pressed") !== "")
        mouseRelease(stage.contentItem, 300, 80)
    }
}
