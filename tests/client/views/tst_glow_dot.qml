import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "GlowDotComponent"
    when: windowShown

    Window {
        id: stage
        width: 160
        height: 80
        visible: true
        color: "#111317"
    }

    Component {
        id: dotComponent
        GlowDotComponent {}
    }

    function open(properties) {
        const dot = createTemporaryObject(dotComponent, stage.contentItem, properties || {})
        verify(dot !== null)
        return dot
    }
    function discs(dot) {
        return Array.prototype.filter.call(dot.children, child => child.radius !== undefined)
    }

    function childIndex(dot, child) {
        return Array.prototype.indexOf.call(dot.children, child)
    }

    function test_discs_data() {
        return [
            { "tag": "defaults", "properties": {}, "widths": [22, 18, 14, 10], "opacities": [0.12, 0.2, 0.3, 1] },
            // The opaque centre has no area: only the halo shows.
            { "tag": "12 wide", "properties": { "width": 12 }, "widths": [12, 8, 4, 0], "opacities": [0.12, 0.2, 0.3, 1] },
            { "tag": "10 wide", "properties": { "width": 10 }, "widths": [10, 6, 2, 0], "opacities": [0.12, 0.2, 0.3, 1] },
            // The height leaves the sizes alone; the discs stay centred.
            { "tag": "taller box", "properties": { "height": 40 }, "widths": [22, 18, 14, 10], "opacities": [0.12, 0.2, 0.3, 1] },
            { "tag": "five entries", "properties": { "width": 30, "modelOpacity": [0.1, 0.2, 0.3, 0.5, 1] },
              "widths": [30, 26, 22, 18, 14], "opacities": [0.1, 0.2, 0.3, 0.5, 1] }
        ]
    }
    function test_discs(data) {
        const dot = open(data.properties)
        const found = discs(dot)
        compare(found.length, data.widths.length)
        for (let i = 0; i < found.length; ++i) {
            const disc = found[i]
            compare(disc.width, data.widths[i], "disc " + i)
            compare(disc.height, data.widths[i], "disc " + i)
            compare(disc.radius, data.widths[i] / 2)
            fuzzyCompare(disc.opacity, data.opacities[i], 0.001)
            compare(disc.x + disc.width / 2, dot.width / 2)
            compare(disc.y + disc.height / 2, dot.height / 2)
            verify(Qt.colorEqual(disc.color, "#EB8322"))
        }
        // Drawn outermost first, so the opaque centre lies on top.
        for (let i = 1; i < found.length; ++i)
            verify(found[i].z >= found[i - 1].z && childIndex(dot, found[i]) > childIndex(dot, found[i - 1]))
    }

    function test_colour_change_recolours_every_disc() {
        const dot = open()
        dot.dotColor = "#22EBA3"
        for (const disc of discs(dot))
            verify(Qt.colorEqual(disc.color, "#22EBA3"))
    }

    function test_screenshot() {
        const red = open({ "x": 40, "y": 29, "dotColor": "#F52929" })
        const green = open({ "x": 98, "y": 29, "dotColor": "#22EBA3" })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "red_green") !== "")
    }
}
