import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "LoadingScreen"
    when: windowShown

    property var main: LoginMainStandIn {}
    property var screen: null

    readonly property var continentBits: [1, 2, 4, 8, 16, 32]

    Window {
        id: stage
        width: main.width
        height: main.height
        visible: true
        color: "transparent"

        // A page under the screen: whatever reaches it got past the blocker.
        MouseArea {
            id: pageUnder
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    SignalSpy {
        id: pagePresses
        target: pageUnder
        signalName: "pressed"
    }
    SignalSpy {
        id: pageWheels
        target: pageUnder
        signalName: "wheel"
    }
    SignalSpy {
        id: stripPresses
        signalName: "pressed"
    }

    Component {
        id: screenComponent
        LoadingScreen {}
    }

    function initTestCase() {
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function init() {
        AppController.reset()
        GeneralSettingsController.reset()
        MultiInternetController.reset()
        NetworkMapController.reset()
        main.reset()
        pagePresses.clear()
        pageWheels.clear()
        stripPresses.clear()
        stripPresses.target = null
        mouseMove(stage.contentItem, 1, 1)
    }

    function open(scale, properties) {
        main.resizeAspectRatio = scale === undefined ? 1 : scale
        screen = createTemporaryObject(screenComponent, stage.contentItem, properties === undefined ? {} : properties)
        verify(screen !== null)
        waitForRendering(stage.contentItem)
        return screen
    }

    function part(name) {
        const found = ViewHarness.find(screen, name)
        verify(found !== null, name)
        return found
    }

    // Repeater delegates hang in the item tree only, where the object search does not look.
    function delegate(root, name) {
        for (let index = 0; index < root.children.length; ++index) {
            const child = root.children[index]
            if (child.objectName === name)
                return child
            const inner = delegate(child, name)
            if (inner !== null)
                return inner
        }
        return null
    }

    // Shows the screen anew, as the window does for each later measurement.
    function showAgain() {
        screen.visible = false
        screen.visible = true
    }

    // The continents shown as active, by bit, judged by both the label and the dot.
    function activeContinents() {
        const active = []
        for (const bit of continentBits) {
            const label = delegate(part("continentsRow"), "continent" + bit)
            verify(label !== null, "continent " + bit)
            const dot = label.children[0]
            const labelActive = Qt.colorEqual(label.color, "#EBECED")
            verify(labelActive || Qt.colorEqual(label.color, "#878D97"), "label colour of " + bit)
            compare(Qt.colorEqual(dot.color, labelActive ? "#EC4046" : "#313741"), true, "dot colour of " + bit)
            if (labelActive)
                active.push(bit)
        }
        return active
    }

    // The adapter names shown, and how many separators are visible.
    function adapters() {
        const loader = part("loaderMultiInternetAdapters")
        if (!loader.visible || loader.item === null)
            return { "names": [], "separators": 0 }
        const names = []
        let separators = 0
        for (let index = 0; delegate(loader.item, "adapterLabel" + index) !== null; ++index) {
            const label = delegate(loader.item, "adapterLabel" + index)
            names.push(label.text)
            if (label.children[0].visible)
                separators++
        }
        return { "names": names, "separators": separators }
    }

    function test_progress_data() {
        return [
            { "tag": "start", "progress": 0, "label": "0%", "position": 0.01 },
            { "tag": "half", "progress": 50, "label": "50%", "position": 0.51 },
            { "tag": "one short", "progress": 99, "label": "99%", "position": 1 },
            { "tag": "done", "progress": 100, "label": "100%", "position": 1 }
        ]
    }
    function test_progress(data) {
        open()
        NetworkMapController.progress = data.progress
        NetworkMapController.status = "2 / 3  (Routes:  7 / 40)"
        compare(part("percentageLabel").text, data.label)
        compare(part("statusLabel").text, "2 / 3  (Routes:  7 / 40)")
        const bar = part("progressBar")
        tryVerify(() => Math.abs(bar.position - data.position) < 1e-6, 3000, "the bar runs one point ahead")
        tryVerify(() => Math.abs(part("progressFill").width - data.position * bar.width) < 0.5)
    }

    // The window's cover instance lives through the session, hidden between measurements: its
    // pictures go while it is hidden and come back, laid out as before, when it shows again.
    function test_hidden_screen_releases_its_pictures() {
        open()
        const names = ["bgLoadingImage", "quorvelLogo", "loadingLogo"]
        const shown = names.map(name => [String(part(name).source), part(name).width, part(name).height])
        for (const name of names)
            compare(part(name).status, Image.Ready, name)
        screen.visible = false
        for (const name of names)
            compare(part(name).status, Image.Null, name + " is released")
        screen.visible = true
        for (const name of names)
            tryCompare(part(name), "status", Image.Ready, 5000, name)
        compare(names.map(name => [String(part(name).source), part(name).width, part(name).height]), shown)
    }

    function test_first_appearance_shows_the_controller_values() {
        NetworkMapController.status = "Initialization"
        open()
        compare(part("percentageLabel").text, "0%")
        compare(part("statusLabel").text, "Initialization")
        compare(part("titleLabel").text, "Analyzing routes")
        verify(part("rotationAnimation").running, "the ring turns while the screen is shown")
        screen.visible = false
        verify(!part("rotationAnimation").running, "the ring rests while hidden")
    }

    function test_compact_margins_data() {
        return [
            { "tag": "large", "scale": 1, "bottom": 127, "title": 120, "buttonsTop": 26 },
            { "tag": "compact", "scale": 0.75, "bottom": 35, "title": 21, "buttonsTop": 19.5 }
        ]
    }
    function test_compact_margins(data) {
        open(data.scale)
        const column = part("contentColumn")
        const separator = part("headerSeparator")
        const title = part("titleLabel")
        const row = part("continentsRow")
        compare(screen.height - (column.y + column.height), data.bottom)
        fuzzyCompare(row.y + row.height, column.height, 1, "the continents close the column")
        compare(title.y - (separator.y + separator.height), data.title)
        const buttons = part("actionButtons")
        compare(buttons.y, data.buttonsTop)
        compare(screen.width - (buttons.x + buttons.width), 15)
    }

    function test_continents_data() {
        return [
            { "tag": "fresh screen", "runs": [], "active": [1, 2, 4, 8, 16, 32] },
            { "tag": "America and Europe", "runs": [[true, 5]], "active": [1, 4] },
            { "tag": "none", "runs": [[true, 0]], "active": [] },
            { "tag": "all", "runs": [[true, 63]], "active": [1, 2, 4, 8, 16, 32] },
            { "tag": "unknown bit only", "runs": [[true, 64]], "active": [] },
            { "tag": "setting off, fresh", "runs": [[false, 5]], "active": [1, 2, 4, 8, 16, 32] },
            { "tag": "setting off keeps greyed", "runs": [[true, 5], [false, 63]], "active": [1, 4] },
            { "tag": "next run replaces all", "runs": [[true, 5], [true, 40]], "active": [8, 32] }
        ]
    }
    function test_continents(data) {
        open()
        for (const run of data.runs) {
            GeneralSettingsController.smartOptimization = run[0]
            NetworkMapController.continentDefined(run[1])
        }
        compare(activeContinents(), data.active)
    }

    function test_adapters_data() {
        return [
            { "tag": "one", "names": ["Ethernet"], "separators": 0 },
            { "tag": "three", "names": ["Ethernet", "Wi-Fi", "USB tethering"], "separators": 2 },
            { "tag": "none enabled", "names": [], "separators": 0 }
        ]
    }
    function test_adapters(data) {
        MultiInternetController.enableMultiInternet = true
        MultiInternetController.enabledInterfaces = data.names
        open()
        compare(adapters(), { "names": data.names, "separators": data.separators })
    }

    function test_long_adapter_name_is_cut() {
        MultiInternetController.enableMultiInternet = true
        MultiInternetController.enabledInterfaces = ["Realtek PCIe 2.5GbE Family Controller #2 (virtual switch)"]
        open()
        const label = delegate(part("loaderMultiInternetAdapters").item, "adapterLabel0")
        tryVerify(() => label.truncated)
        verify(label.width <= 200)
    }

    function test_adapters_follow_the_switch() {
        MultiInternetController.enableMultiInternet = true
        MultiInternetController.enabledInterfaces = ["eth0", "wlan0"]
        open()
        const loader = part("loaderMultiInternetAdapters")
        verify(loader.visible)

        // Changes while shown do not reach the list, only the switch does, at once.
        MultiInternetController.enabledInterfaces = ["eth0"]
        MultiInternetController.enableMultiInternet = false
        verify(!loader.visible, "switched off: hidden at once")
        MultiInternetController.enableMultiInternet = true
        compare(adapters().names, ["eth0", "wlan0"], "on again: the same names")

        // Read as off when shown: switching on later shows nothing until the next showing.
        MultiInternetController.enableMultiInternet = false
        showAgain()
        MultiInternetController.enableMultiInternet = true
        verify(!loader.visible)
        showAgain()
        compare(adapters().names, ["eth0"])
    }

    function test_no_multi_internet_controller_shows_no_row() {
        MultiInternetController.enableMultiInternet = true
        MultiInternetController.enabledInterfaces = ["eth0"]
        open()
        const loader = part("loaderMultiInternetAdapters")
        loader.controller = null
        verify(!loader.visible)
        showAgain()
        verify(!loader.visible)
        compare(loader.multiInternetInterfaces, [])
    }

    function test_blocker_swallows_every_button_and_the_wheel() {
        open()
        stripPresses.target = part("dragStrip")
        for (const button of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton]) {
            mouseClick(screen, screen.width / 2, screen.height / 2, button)
            mouseClick(screen, screen.width / 2, 30, button)
        }
        mouseWheel(screen, screen.width / 2, screen.height / 2, 0, 120)
        compare(pagePresses.count, 0, "no press reached the page")
        compare(pageWheels.count, 0, "no wheel turn reached the page")
        compare(stripPresses.count, 0, "the header's own area lies beneath the blocker too")

        // Hidden, the screen lets everything through.
        screen.visible = false
        mouseClick(stage.contentItem, stage.width / 2, stage.height / 2)
        compare(pagePresses.count, 1)
    }

    // The blocker takes the header's presses too; without it a drag of the header moves the window.
    function test_header_drag_moves_the_window() {
        open()
        part("blockerMouseArea").visible = false
        mouseDrag(part("dragStrip"), 200, 30, 120, 0)
        tryVerify(() => main.systemMoves === 1, 3000, "the drag handed the move to the window system")
    }

    function test_window_buttons_work_above_the_blocker() {
        open()
        mouseClick(part("minimizeIcon"))
        mouseClick(part("closeIcon"))
        compare(AppController.calls.filter(call => call.name === "track").map(call => call.args[0]),
                ["topbar_minimize_client", "topbar_close_client"])
        compare(pagePresses.count, 0)
    }

    function test_screenshots_data() {
        const rows = []
        for (const scale of [1, 0.75]) {
            rows.push({ "tag": "start_r" + scale, "scale": scale, "progress": 0, "status": "Initialization",
                        "continents": -1, "adapters": [] })
            rows.push({ "tag": "two_continents_r" + scale, "scale": scale, "progress": 40,
                        "status": "1 / 2  (Routes:  16 / 20)", "continents": 12, "adapters": [] })
            rows.push({ "tag": "three_adapters_r" + scale, "scale": scale, "progress": 100,
                        "status": "2 / 2  (Routes:  20 / 20)", "continents": 63,
                        "adapters": ["Ethernet", "Wi-Fi", "Realtek USB GbE Family Controller #2"] })
        }
        return rows
    }
    function test_screenshots(data) {
        MultiInternetController.enableMultiInternet = data.adapters.length > 0
        MultiInternetController.enabledInterfaces = data.adapters
        NetworkMapController.progress = data.progress
        NetworkMapController.status = data.status
        open(data.scale)
        if (data.continents >= 0)
            NetworkMapController.continentDefined(data.continents)
        const bar = part("progressBar")
        tryVerify(() => Math.abs(bar.position - Math.min(data.progress + 1, 100) / 100) < 1e-6)
        // A still ring: the picture shows the layout, not a moment of the turn.
        part("rotationAnimation").running = false
        ViewHarness.find(screen, "loadingLogo").rotation = 0
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
