import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The route diagram page: the refresh and its snack bars, the estimated-ping box, the Multi
// Internet interface selector, the tutorial's demo routes and the page's height.
TestCase {
    id: testCase
    name: "DiagramPage"
    when: windowShown

    // One ordered log of what the page did: fake calls by name and the window's flag writes.
    property var journal: []

    property var main: FakeMain {
        property bool isToastAutoHideVisible: false
        property var toasts: []

        function showToast() {
            toasts.push(Array.prototype.slice.call(arguments))
            testCase.journal.push("showToast")
        }
        onIsToastAutoHideVisibleChanged: testCase.journal.push("autoHide=" + isToastAutoHideVisible)
    }

    readonly property var manualRoutes: [{ "bsName": "loopback a", "bsRegion": "EU", "bsRoute": "IPv4 route",
                                             "bsPing": "12", "fsPing": "31" }]

    Window {
        id: stage
        width: 1290
        height: 560
        visible: true
        color: "#0B0C0F"

        Item {
            id: area
            anchors.fill: parent
            anchors.margins: 0
        }
    }

    Component {
        id: pageComponent
        DiagramPage {}
    }

    function init() {
        GamePageController.reset()
        MultiInternetController.reset()
        GamePageController.automaticFs = false
        GamePageController.fsName = "amsterdam 1"
        GamePageController.fsContinent = "EU"
        GamePageController.userLocation = "NL - Utrecht"
        main.resizeAspectRatio = 1
        main.resizeAspectRatioDiagram = 1
        main.isTutorialRunning = false
        main.hasOneInterfaceEnabled = false
        main.isToastAutoHideVisible = false
        main.toasts = []
        journal = []
        GamePageController.journal = journal
        stage.width = 1290
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function make(properties) {
        const page = createTemporaryObject(pageComponent, area, Object.assign({ "width": stage.width, "appId": 7,
                                                                                "gameName": "Demo Arena",
                                                                                "gameIcon": "image://appicon/7" },
                                                                              properties || {}))
        verify(page !== null)
        page.height = Qt.binding(() => page.implicitHeight)
        waitForRendering(stage.contentItem)
        journal.length = 0
        GamePageController.calls = []
        return page
    }
    function interfaces(names) {
        MultiInternetController.enableMultiInternet = true
        MultiInternetController.gamePageNetworkInterfacesModel.names = ["All"].concat(names)
    }
    function combo(page) {
        return part(page, "comboBoxNetworkInterface")
    }

    function test_refresh_data() {
        return [
                    { "tag": "accepted", "result": true, "text": "Diagram updated successfully.", "severity": "success" },
                    { "tag": "refused", "result": false, "text": "Diagram update failed. Try again", "severity": "error" }
                ]
    }

    function test_refresh(data) {
        GamePageController.updateRoutesPingResult = data.result
        const page = make()
        main.isToastAutoHideVisible = true
        journal.length = 0
        mouseClick(part(page, "updateDiagramButton"))
        compare(journal, ["autoHide=false", "updateRoutesPing", "showToast"])
        compare(main.toasts, [[data.text, data.severity, 5, true]])
        // The throttle is the controller's: a second click asks again and reports again.
        mouseClick(part(page, "updateDiagramButton"))
        compare(GamePageController.count("updateRoutesPing"), 2)
        compare(main.toasts.length, 2)
        compare(main.toasts[1], [data.text, data.severity, 5, true])
    }

    // A long place name keeps to two lines inside the page's card, at both scales.
    function test_a_long_location_stays_in_the_card_data() {
        return [{ "tag": "r 1", "ratio": 1, "width": 1290 }, { "tag": "r 0.75", "ratio": 0.75, "width": 1022 }]
    }
    function test_a_long_location_stays_in_the_card(data) {
        main.resizeAspectRatio = data.ratio
        main.resizeAspectRatioDiagram = data.ratio
        stage.width = data.width
        GamePageController.routes = manualRoutes
        GamePageController.userLocation = "Frankfurt am Main - DE"
        const page = make()
        const label = part(page, "userLocationLabel")
        verify(label.lineCount <= 2, label.lineCount)
        const bottom = label.mapToItem(page, 0, label.height).y
        verify(bottom <= page.height, bottom + " > " + page.height)
        // Left of the diagram, not over it, and not past the page's left edge.
        verify(label.mapToItem(page, 0, 0).x >= 0)
        const diagram = part(page, "diagramRect")
        verify(label.mapToItem(diagram, label.width, 0).x <= 0)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "long_location_r" + data.ratio) !== "")
    }

    function test_refresh_button_hover() {
        const page = make()
        const button = part(page, "updateDiagramButton")
        const background = part(page, "updateDiagramButtonBackground")
        const tip = part(page, "updateDiagramToolTip")
        compare(background.color.a, 0)
        verify(!tip.visible)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(background, "color", Qt.color("#191D24"), 2000)
        tryVerify(() => tip.visible)
        compare(tip.title, "Refresh diagram")
        compare(String(part(page, "updateDiagramButtonIcon").color), "#ebeced")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryVerify(() => background.color.a === 0 && !tip.visible, 2000)
    }

    function test_estimated_ping_data() {
        return [
                    { "tag": "automatic hides any value", "automatic": true, "ping": 87, "shown": false },
                    { "tag": "manual without estimate", "automatic": false, "ping": 0, "shown": false },
                    { "tag": "manual", "automatic": false, "ping": 87, "shown": true, "title": "Estimated ping", "value": "87 ms" },
                    { "tag": "one interface", "automatic": false, "ping": 87, "names": ["Ethernet"], "shown": true,
                        "title": "Estimated ping (Ethernet)", "value": "87 ms", "comboEnabled": false },
                    { "tag": "two interfaces, All current", "automatic": false, "ping": 64, "names": ["eth0", "wlan0"],
                        "shown": true, "title": "Estimated ping (All)", "value": "64 ms", "comboEnabled": true },
                    { "tag": "Multi Internet off", "automatic": false, "ping": 64, "names": ["eth0", "wlan0"], "off": true,
                        "shown": true, "title": "Estimated ping", "value": "64 ms" }
                ]
    }

    function test_estimated_ping(data) {
        GamePageController.automaticFs = data.automatic
        GamePageController.lastEstimatedPing = data.ping
        if (data.names)
            interfaces(data.names)
        if (data.off)
            MultiInternetController.enableMultiInternet = false
        const page = make()
        const box = part(page, "estimatedPingBox")
        compare(box.visible, data.shown)
        if (!data.shown)
            return
        compare(part(page, "estimatedPingLabel").text, data.title)
        compare(part(page, "estimatedPingValue").text, data.value)
        if (data.comboEnabled !== undefined)
            compare(combo(page).enabled, data.comboEnabled)
        // A new estimate shows at once; 0 hides the box again.
        GamePageController.lastEstimatedPing = 120
        compare(part(page, "estimatedPingValue").text, "120 ms")
        GamePageController.lastEstimatedPing = 0
        verify(!box.visible)
    }

    function test_estimated_title_elides_data() {
        return [
                    { "tag": "fits", "name": "eth0", "elided": false },
                    { "tag": "too long", "name": "Realtek PCIe 2.5GbE Family Controller #2", "elided": true }
                ]
    }

    function test_estimated_title_elides(data) {
        GamePageController.lastEstimatedPing = 40
        interfaces([data.name])
        const page = make()
        const label = part(page, "estimatedPingLabel")
        const tip = part(page, "estimatedPingToolTip")
        compare(label.truncated, data.elided)
        mouseMove(label, label.width / 2, label.height / 2)
        if (data.elided) {
            tryVerify(() => tip.visible)
            compare(tip.title, "Estimated ping (" + data.name + ")")
        } else {
            // Given the time a tip would take to show.
            waitForRendering(stage.contentItem)
            verify(!tip.visible)
        }
    }

    function test_tutorial_and_height() {
        GamePageController.routes = manualRoutes.concat(manualRoutes, manualRoutes)
        main.isTutorialRunning = true
        const page = make()
        const diagram = part(page, "diagramRect")
        compare(diagram.model.length, 2)
        compare(diagram.height, 290)
        const repeater = part(diagram, "repeaterRoutes")
        verify(repeater.itemAt(0).isMultiBridge)
        verify(!repeater.itemAt(1).isMultiBridge)
        compare(part(repeater.itemAt(0), "bsNameText").text, "Dallas95")
        // The demo's pings read once with their unit.
        compare(part(part(repeater.itemAt(0), "pingLeftSide"), "pingLabel").text, "136 ms")

        main.isTutorialRunning = false
        compare(diagram.model.length, 3)
        GamePageController.routes = []
        compare(diagram.height, 150)
        const header = part(page, "rowLayoutDiagramHeader")
        compare(header.height, 44)
        compare(page.implicitHeight, 44 + 150)
        fuzzyCompare(diagram.x, 150, 0.001)
        fuzzyCompare(diagram.width, 0.6 * page.width, 0.001)

        // The interface row adds its 44 and the column's spacing of 16.
        interfaces(["eth0", "wlan0"])
        tryCompare(header, "height", 104)
        compare(page.implicitHeight, 104 + 150)
    }

    function test_left_margin_at_085() {
        main.resizeAspectRatioDiagram = 0.85
        const page = make()
        fuzzyCompare(part(page, "diagramRect").x, 127.5, 0.001)
    }

    function test_selector_visibility_data() {
        return [
                    { "tag": "shown", "on": true, "automatic": false, "names": ["eth0"], "shown": true },
                    { "tag": "automatic", "on": true, "automatic": true, "names": ["eth0", "wlan0"], "shown": false },
                    { "tag": "Multi Internet off", "on": false, "automatic": false, "names": ["eth0", "wlan0"], "shown": false },
                    { "tag": "no interface", "on": true, "automatic": false, "names": [], "shown": false }
                ]
    }

    function test_selector_visibility(data) {
        GamePageController.automaticFs = data.automatic
        interfaces(data.names)
        MultiInternetController.enableMultiInternet = data.on
        const page = make()
        compare(part(page, "networkInterfaceRow").visible, data.shown)
    }

    function test_selector_disabled_with_one_interface() {
        main.hasOneInterfaceEnabled = true
        interfaces(["Ethernet"])
        const page = make()
        const box = combo(page)
        verify(!box.enabled)
        compare(String(box.background.color), "#242933")
        const shown = part(box, "shownText")
        compare(shown.text, "Ethernet")
        compare(shown.opacity, 0.4)
        const icon = part(page, "multiInternetStatusIcon")
        verify(String(icon.source).endsWith("solid-globe-circle-inactive.svg"))
        mouseMove(icon, 16, 16)
        const tip = part(page, "multiInternetStatusToolTip")
        tryVerify(() => tip.visible)
        compare(tip.title, "Multi internet inactive")
        // A disabled combo does not open.
        mouseClick(box)
        verify(!box.popup.opened)
    }

    function test_selector_width_data() {
        return [
                    { "tag": "All", "names": ["eth0", "wlan0"], "index": 0, "width": 154, "elided": false },
                    { "tag": "very long name", "names": ["eth0", "Realtek PCIe 2.5GbE Family Controller #2 (virtual switch)"],
                        "index": 2, "width": 284, "elided": true }
                ]
    }

    function test_selector_width(data) {
        GamePageController.networkInterfaceListIndex = data.index
        interfaces(data.names)
        const page = make()
        const box = combo(page)
        compare(box.currentIndex, data.index)
        tryCompare(box, "width", data.width, 2000)
        compare(part(box, "shownText").truncated, data.elided)
    }

    function test_selector_entries_and_pick() {
        main.resizeAspectRatioDiagram = 0.85
        GamePageController.networkInterfaceListIndex = 1
        interfaces(["eth0", "wlan0"])
        const page = make()
        const box = combo(page)
        compare(box.currentIndex, 1)
        verify(box.enabled)
        const icon = part(page, "multiInternetStatusIcon")
        verify(String(icon.source).endsWith("solid-globe-circle-active.svg"))
        mouseMove(icon, 16, 16)
        const tip = part(page, "multiInternetStatusToolTip")
        tryVerify(() => tip.visible)
        compare(tip.title, "Multi internet enabled")
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        fuzzyCompare(box.popup.height, 122.4, 0.001)
        const list = part(box, "list")
        tryVerify(() => list.count === 3 && list.itemAtIndex(2) !== null)
        for (let i = 0; i < 3; ++i) {
            const entry = list.itemAtIndex(i)
            fuzzyCompare(entry.height, 40.8, 0.001)
            compare(part(entry, "checkmark").visible, i === 1, "check mark on entry " + i)
            compare(String(entry.background.color), i === 1 ? "#242933" : "#191d24")
        }
        // The controller has moved on meanwhile; a pick of the entry already current writes again.
        GamePageController.networkInterfaceListIndex = 0
        mouseClick(list.itemAtIndex(1))
        tryVerify(() => !box.popup.visible)
        compare(GamePageController.networkInterfaceListIndex, 1)
        // The combo took the controller's value once; it does not follow later changes.
        GamePageController.networkInterfaceListIndex = 2
        compare(box.currentIndex, 1)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1, "diagram": 1, "width": 1290 },
                { "tag": "r075", "ratio": 0.75, "diagram": 0.85, "width": 950 }]
    }

    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        main.resizeAspectRatioDiagram = data.diagram
        stage.width = data.width
        const twoBridges = { "bsName": "loopback a", "bsRegion": "EU", "bsRoute": "IPv4 route", "bsPing": "12",
            "bs2Name": "loopback b", "bs2Region": "EU", "bs2Route": "IPv4 route", "bs2Ping": "4", "fsPing": "31" }
        const shot = label => verify(ViewHarness.saveScreenshot(stage, label + "_" + data.tag) !== "", label)

        GamePageController.routes = [twoBridges].concat(manualRoutes)
        GamePageController.lastEstimatedPing = 47
        interfaces(["Ethernet", "Wi-Fi"])
        let page = make()
        shot("manual")
        mouseClick(combo(page))
        tryVerify(() => combo(page).popup.opened)
        waitForRendering(stage.contentItem)
        shot("manual_selector_open")
        page.destroy()

        MultiInternetController.enableMultiInternet = false
        GamePageController.automaticFs = true
        GamePageController.routes = [{ "bsName": "Auto", "bsRegion": "EU", "bsRoute": "Auto", "bsPing": "Auto", "fsPing": "Auto" },
                                     { "bsName": "Auto", "bsRegion": "EU", "bsRoute": "Auto", "bsPing": "Auto", "fsPing": "Auto" }]
        page = make()
        shot("automatic")
        page.destroy()

        GamePageController.automaticFs = false
        main.isTutorialRunning = true
        page = make()
        shot("tutorial")
        page.destroy()
    }
}
