import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "OverlayHud"
    when: windowShown

    property MainStandIn main: MainStandIn {}

    Component {
        id: hudComponent
        OverlayHud {}
    }

    // Outside any window, as the root item makes it.
    QtObject {
        id: holder
    }

    function init() {
        SysMonController.reset()
    }

    function open() {
        const hud = createTemporaryObject(hudComponent, holder)
        verify(hud !== null)
        compare(SysMonController.calls.length, 0, "creating the HUD asks the monitor for nothing")
        return hud
    }
    function showHud(hud) {
        SysMonController.showOverlay()
        tryVerify(() => hud.visible)
        waitForRendering(hud.contentItem)
    }
    function label(hud, name) {
        const found = ViewHarness.find(hud, name)
        verify(found !== null, name)
        return found.children[0]
    }
    function texts(hud) {
        return ["fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"].map(name => label(hud, name).text)
    }
    function textWidths(hud) {
        return ["fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"].reduce(
                    (sum, name) => sum + label(hud, name).implicitWidth, 0)
    }

    function test_first_labels() {
        const hud = open()
        compare(hud.visible, false)
        showHud(hud)
        compare(texts(hud), ["0 FPS", "\u2014\u2014 ms", "GPU 0%", "CPU 0%"])
        compare(hud.height, 35)
        compare(hud.width, Math.trunc(189 + textWidths(hud)))
        for (const name of ["fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"]) {
            const capsule = ViewHarness.find(hud, name)
            compare(capsule.height, 19)
            compare(capsule.y, 8, name + " is centred in the window")
            compare(capsule.width, label(hud, name).implicitWidth + 24)
            compare(label(hud, name).font.family, main.textFont)
            compare(label(hud, name).font.pixelSize, 12)
            compare(label(hud, name).font.weight, Font.Bold)
        }
        const logo = ViewHarness.find(hud, "quorvelHudLogo")
        compare([logo.width, logo.height, logo.y], [61, 15, 10])
        compare(logo.status, Image.Ready)
    }

    function test_texts_data() {
        return [
            { "tag": "ping 1", "values": { "overlayPing": 1 }, "texts": ["0 FPS", "1 ms", "GPU 0%", "CPU 0%"] },
            { "tag": "ping 0", "values": { "overlayPing": 0 }, "texts": ["0 FPS", "\u2014\u2014 ms", "GPU 0%", "CPU 0%"] },
            { "tag": "ping below 0", "values": { "overlayPing": -3 }, "texts": ["0 FPS", "\u2014\u2014 ms", "GPU 0%", "CPU 0%"] },
            { "tag": "measured", "values": { "fps": 60, "overlayPing": 23, "gpuUsage": 7, "cpuUsage": 100 },
              "texts": ["60 FPS", "23 ms", "GPU 7%", "CPU 100%"] },
            { "tag": "no grouping", "values": { "fps": 1200, "overlayPing": 1500 }, "texts": ["1200 FPS", "1500 ms", "GPU 0%", "CPU 0%"] }
        ]
    }
    function test_texts(data) {
        const hud = open()
        for (const key in data.values)
            SysMonController[key] = data.values[key]
        compare(texts(hud), data.texts)
    }

    // Centred on a screen of the given width at the monitor's origin, truncated toward zero.
    function test_position_data() {
        return [
            { "tag": "primary, 300 wide", "originX": 0, "originY": 0, "width": 300, "x": 810, "y": 5 },
            { "tag": "left of primary, 300 wide", "originX": -1920, "originY": 0, "width": 300, "x": -1110, "y": 5 },
            { "tag": "primary, 301 wide", "originX": 0, "originY": 0, "width": 301, "x": 809, "y": 5 },
            { "tag": "left of primary, 301 wide", "originX": -1920, "originY": 0, "width": 301, "x": -1110, "y": 5 },
            { "tag": "below", "originX": 1920, "originY": 1080, "width": 300, "x": 2730, "y": 1085 }
        ]
    }
    function test_position(data) {
        const hud = open()
        hud.screenWidth = 1920
        hud.width = data.width
        SysMonController.overlayScreenX = data.originX
        SysMonController.overlayScreenY = data.originY
        compare(hud.x, data.x)
        compare(hud.y, data.y)
    }

    // A longer text widens the HUD to both sides.
    function test_wider_text_stays_centred() {
        const hud = open()
        SysMonController.overlayScreenX = 0
        SysMonController.fps = 60
        showHud(hud)
        const text = label(hud, "fpsInfoRect")
        const before = { "width": hud.width, "text": text.implicitWidth }
        SysMonController.fps = 144
        verify(text.implicitWidth > before.text)
        verify(Math.abs(hud.width - before.width - (text.implicitWidth - before.text)) <= 1,
               "widened by the difference of the texts")
        // A shown window takes its new width when the platform confirms it; the centring follows.
        tryVerify(() => hud.x === Math.trunc(hud.screenWidth / 2 - hud.width / 2), 3000, "still centred")
        compare(hud.width, Math.trunc(189 + textWidths(hud)))
    }

    function test_show_and_hide_start_and_stop_once() {
        const hud = open()
        SysMonController.hideOverlay()
        compare(SysMonController.count("stop"), 0, "hiding a hidden HUD stops nothing")
        SysMonController.showOverlay()
        SysMonController.showOverlay()
        // The window reports its new visibility once the platform has mapped it.
        tryVerify(() => hud.visible && SysMonController.count("start") === 1)
        waitForRendering(hud.contentItem)
        SysMonController.hideOverlay()
        SysMonController.hideOverlay()
        tryVerify(() => !hud.visible && SysMonController.count("stop") === 1)
        SysMonController.showOverlay()
        tryVerify(() => hud.visible && SysMonController.count("start") === 2, 3000, "each showing starts once")
        waitForRendering(hud.contentItem)
        compare(SysMonController.count("start"), 2)
        compare(SysMonController.count("stop"), 1)
    }

    // A drag ends the position bindings for good; the pressed point stays under the pointer.
    function test_drag_keeps_the_position() {
        const hud = open()
        SysMonController.overlayScreenX = 0
        SysMonController.overlayScreenY = 0
        showHud(hud)
        const start = { "x": hud.x, "y": hud.y }
        mousePress(hud.contentItem, 10, 10)
        mouseMove(hud.contentItem, 30, 25, -1, Qt.LeftButton)
        mouseRelease(hud.contentItem, 30, 25)
        tryCompare(hud, "x", start.x + 20)
        tryCompare(hud, "y", start.y + 15)
        SysMonController.hideOverlay()
        tryVerify(() => !hud.visible)
        SysMonController.overlayScreenX = 200
        SysMonController.overlayScreenY = 100
        SysMonController.fps = 144
        showHud(hud)
        compare(hud.x, start.x + 20, "shown again where it was dragged to")
        compare(hud.y, start.y + 15)
    }

    function test_press_without_move_keeps_the_bindings() {
        const hud = open()
        showHud(hud)
        mousePress(hud.contentItem, 10, 10)
        mouseRelease(hud.contentItem, 10, 10)
        compare(hud.visible, true, "pressing does not hide the HUD")
        SysMonController.overlayScreenX = 300
        SysMonController.overlayScreenY = 50
        compare(hud.x, Math.trunc(300 + hud.screenWidth / 2 - hud.width / 2))
        compare(hud.y, 55)
    }

    function test_screenshot() {
        const hud = open()
        SysMonController.fps = 144
        SysMonController.overlayPing = 23
        SysMonController.gpuUsage = 87
        SysMonController.cpuUsage = 42
        showHud(hud)
        verify(ViewHarness.saveScreenshot(hud, "sample") !== "")
        SysMonController.overlayPing = 0
        SysMonController.fps = 0
        waitForRendering(hud.contentItem)
        verify(ViewHarness.saveScreenshot(hud, "no_ping") !== "")
    }
}
