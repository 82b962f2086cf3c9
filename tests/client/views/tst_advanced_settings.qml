import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The game page's advanced settings pop-up on its own: its option rows, the route-count steppers
// with their partner clamping, and the single-route banner.
TestCase {
    id: testCase
    name: "AdvancedSettings"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 800
        height: 900
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: popupComponent
        AdvancedConfigurationPopUp {
            x: 20
            y: 20
        }
    }
    Component {
        id: stepperComponent
        ComboboxRoutes {
            x: 20
            y: 20
            routeTypeName: "TCP Routes"
            minRoutes: 0
            maxRoutes: 4
        }
    }
    Component {
        id: bannerComponent
        WarningRoute {
            x: 20
            y: 20
        }
    }

    function init() {
        GamePageController.reset()
        main.resizeAspectRatio = 1
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function openPopup() {
        const popup = createTemporaryObject(popupComponent, stage.contentItem)
        verify(popup !== null)
        popup.open()
        tryVerify(() => popup.opened)
        waitForRendering(stage.contentItem)
        GamePageController.countWrites = []
        return popup
    }
    function click(root, name) {
        const item = part(root, name)
        tryVerify(() => item.width > 0 && item.visible)
        mouseClick(item)
    }
    function stepper(popup, name) {
        return part(popup, name)
    }

    function test_stepper_data() {
        return [
            { "tag": "up within", "count": 1, "min": 0, "max": 3, "arrow": "upArrowArea", "after": 2 },
            { "tag": "up at max", "count": 3, "min": 0, "max": 3, "arrow": "upArrowArea", "after": 3 },
            { "tag": "down within", "count": 2, "min": 1, "max": 4, "arrow": "downArrowArea", "after": 1 },
            { "tag": "down at min", "count": 1, "min": 1, "max": 4, "arrow": "downArrowArea", "after": 1 },
            { "tag": "down to a limit of 0", "count": 1, "min": 0, "max": 3, "arrow": "downArrowArea", "after": 0 },
            { "tag": "above max, up", "count": 6, "min": 0, "max": 3, "arrow": "upArrowArea", "after": 6 },
            { "tag": "above max, down", "count": 6, "min": 0, "max": 3, "arrow": "downArrowArea", "after": 5 },
            { "tag": "below min, up", "count": 0, "min": 1, "max": 4, "arrow": "upArrowArea", "after": 1 },
            { "tag": "below min, down", "count": 0, "min": 1, "max": 4, "arrow": "downArrowArea", "after": 0 },
        ]
    }
    function test_stepper(data) {
        const routes = createTemporaryObject(stepperComponent, stage.contentItem, {
                                                 "countRoutes": data.count,
                                                 "minRoutes": data.min,
                                                 "maxRoutes": data.max
                                             })
        waitForRendering(stage.contentItem)
        click(routes, data.arrow)
        compare(routes.countRoutes, data.after)
        compare(part(routes, "valueText").text, String(data.after))
    }

    function test_stepper_tool_tip_data() {
        return [{ "tag": "TCP", "tcp": true, "title": "TCP Protocol" }, { "tag": "UDP", "tcp": false, "title": "UDP Protocol" }]
    }
    function test_stepper_tool_tip(data) {
        const routes = createTemporaryObject(stepperComponent, stage.contentItem, { "isTCP": data.tcp })
        waitForRendering(stage.contentItem)
        const tip = part(routes, "protocolToolTip")
        const box = part(routes, "numberBox")
        mouseMove(box, box.width / 2, box.height / 2)
        const label = part(routes, "routesLabel")
        mouseMove(label, 2, label.height / 2)
        wait(0)
        compare(tip.visible, false, "not over the caption or the box")
        const icon = part(routes, "helpIconTextButton")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => tip.visible)
        compare(tip.title, data.title)
    }

    function test_stepper_border_data() {
        return [{ "tag": "transparent", "color": "transparent", "alpha": 0 }, { "tag": "warning", "color": "#946B18", "alpha": 1 }]
    }
    function test_stepper_border(data) {
        const routes = createTemporaryObject(stepperComponent, stage.contentItem, { "borderColor": data.color })
        compare(part(routes, "numberBox").border.color.a, data.alpha)
    }

    // Counts are [tcpForTcp, udpForTcp, tcpForUdp, udpForUdp].
    function test_clamping_data() {
        return [
            { "tag": "UDP conns 2/2, TCP up", "counts": [2, 0, 2, 2], "stepper": "tcpRoutesForUdp", "arrow": "upArrowArea",
                "writes": ["numUdpRoutesForUdp=1", "numTcpRoutesForUdp=3"], "shown": [3, 1], "single": "" },
            { "tag": "UDP conns 1/3, UDP up to 4", "counts": [2, 0, 1, 3], "stepper": "udpRoutesForUdp", "arrow": "upArrowArea",
                "writes": ["numTcpRoutesForUdp=0", "numUdpRoutesForUdp=4"], "shown": [0, 4], "single": "" },
            { "tag": "TCP conns 1/1, UDP down", "counts": [1, 1, 0, 2], "stepper": "udpRoutesForTcp", "arrow": "downArrowArea",
                "writes": ["numUdpRoutesForTcp=0"], "shown": [1, 0], "single": "TCP" },
            { "tag": "TCP conns 2/2, TCP down", "counts": [2, 2, 0, 2], "stepper": "tcpRoutesForTcp", "arrow": "downArrowArea",
                "writes": ["numTcpRoutesForTcp=1"], "shown": [1, 2], "single": "" },
            { "tag": "UDP conns 0/2, UDP down", "counts": [2, 0, 0, 2], "stepper": "udpRoutesForUdp", "arrow": "downArrowArea",
                "writes": ["numUdpRoutesForUdp=1"], "shown": [0, 1], "single": "UDP" },
        ]
    }
    function test_clamping(data) {
        GamePageController.loadCounts(data.counts[0], data.counts[1], data.counts[2], data.counts[3])
        const popup = openPopup()
        click(stepper(popup, data.stepper), data.arrow)
        compare(GamePageController.countWrites, data.writes, "the lowered partner is written first")
        compare(GamePageController.refusals, [])
        const kind = data.stepper.endsWith("Udp") ? "Udp" : "Tcp"
        const pair = [stepper(popup, "tcpRoutesFor" + kind), stepper(popup, "udpRoutesFor" + kind)]
        compare(pair.map(routes => routes.countRoutes), data.shown)
        const other = kind === "Udp" ? "Tcp" : "Udp"
        for (const [name, single] of [[kind, data.single === kind.toUpperCase()], [other, false]]) {
            for (const routes of [stepper(popup, "tcpRoutesFor" + name), stepper(popup, "udpRoutesFor" + name)])
                verify(Qt.colorEqual(routes.borderColor, single ? "#946B18" : "transparent"), routes.objectName)
            compare(part(popup, "rectangleWarningOne" + name.toUpperCase() + "Route").visible, single, name)
        }
        if (data.single !== "") {
            // Stepping back up ends the single route and its warning.
            click(pair[data.shown[0] === 0 ? 0 : 1], "upArrowArea")
            const banner = part(popup, "rectangleWarningOne" + data.single + "Route")
            tryCompare(banner, "visible", false)
            verify(Qt.colorEqual(pair[0].borderColor, "transparent"))
        }
    }

    function test_refused_pair() {
        // A controller whose limits let a pair through that it then refuses.
        GamePageController.minTcpRoutesForTcp = 0
        GamePageController.loadCounts(1, 0, 0, 2)
        const popup = openPopup()
        const routes = stepper(popup, "tcpRoutesForTcp")
        click(routes, "downArrowArea")
        compare(GamePageController.refusals, [["Routes configuration", "Bad TCP-connection routes number"]])
        compare(GamePageController.numTcpRoutesForTcp, 1, "the controller keeps its pair")
        compare(routes.countRoutes, 0, "the stepper keeps what the user chose")
        compare(part(popup, "rectangleWarningOneTCPRoute").visible, true, "nothing of the pop-up's own changes")
    }

    function test_reset_combo_box_values() {
        const popup = openPopup()
        click(stepper(popup, "udpRoutesForUdp"), "upArrowArea")
        click(stepper(popup, "tcpRoutesForTcp"), "upArrowArea")
        compare(GamePageController.countWrites, ["numUdpRoutesForUdp=3", "numTcpRoutesForTcp=3"])
        GamePageController.loadCounts(1, 1, 1, 1)
        compare(stepper(popup, "udpRoutesForUdp").countRoutes, 3, "a stepped count no longer follows")
        compare(stepper(popup, "tcpRoutesForTcp").countRoutes, 3)
        popup.resetComboBoxValues()
        compare(["tcpRoutesForTcp", "udpRoutesForTcp", "tcpRoutesForUdp", "udpRoutesForUdp"].map(
                    name => stepper(popup, name).countRoutes), [1, 1, 1, 1])
        compare(GamePageController.refusals, [])
    }

    function test_visibility_data() {
        return [
            { "tag": "plain app", "shown": ["sectionRow_preferLocalRoutes", "udpRoutesHeading", "comboboxesUDP", "tcpRoutesHeading",
                    "comboboxesTCP"],
                "hidden": ["sectionRow_preferIPv6Routes", "cdnRow", "specificServerRow", "comboboxSpecificServer"] },
            { "tag": "every option", "ipv6": true, "cdn": true, "servers": ["Frankfurt 3"],
                "shown": ["sectionRow_preferIPv6Routes", "cdnRow", "specificServerRow", "comboboxSpecificServer"], "hidden": [] },
            { "tag": "routes not configurable", "configurable": false, "shown": ["sectionRow_preferLocalRoutes"],
                "hidden": ["udpRoutesHeading", "comboboxesUDP", "rectangleWarningOneUDPRoute", "tcpRoutesHeading", "comboboxesTCP",
                    "rectangleWarningOneTCPRoute"], "single": true },
            { "tag": "UDP only", "tcp": false, "shown": ["udpRoutesHeading", "comboboxesUDP"],
                "hidden": ["tcpRoutesHeading", "comboboxesTCP", "rectangleWarningOneTCPRoute"], "single": true },
            { "tag": "TCP only", "udp": false, "shown": ["tcpRoutesHeading", "comboboxesTCP"],
                "hidden": ["udpRoutesHeading", "comboboxesUDP", "rectangleWarningOneUDPRoute"], "single": true },
        ]
    }
    function test_visibility(data) {
        GamePageController.routesConfigurable = data.configurable !== false
        GamePageController.supportsTcp = data.tcp !== false
        GamePageController.supportsUdp = data.udp !== false
        GamePageController.ipv6RoutesAvailable = data.ipv6 === true
        GamePageController.downloadFromQuorvelCDNisAvailable = data.cdn === true
        GamePageController.gameServers = data.servers || []
        if (data.single)
            GamePageController.loadCounts(1, 0, 0, 1)
        const popup = openPopup()
        for (const name of data.shown)
            compare(part(popup, name).visible, true, name)
        for (const name of data.hidden)
            compare(part(popup, name).visible, false, name)
    }

    function test_grows_with_an_option() {
        const popup = openPopup()
        const before = popup.height
        GamePageController.ipv6RoutesAvailable = true
        const row = part(popup, "sectionRow_preferIPv6Routes")
        tryVerify(() => row.visible)
        tryVerify(() => popup.height >= before + row.height, 5000, "the pop-up grows by the row")
        compare(popup.height, part(popup, "contentLayout").height + 30)
    }

    function test_option_switches_data() {
        return [
            { "tag": "local routes", "switch": "sectionCheckBox_preferLocalRoutes", "property": "preferLocalRoutes" },
            { "tag": "IPv6", "switch": "sectionCheckBox_preferIPv6Routes", "property": "preferIPv6Routes" },
            { "tag": "CDN", "switch": "toggleCheckBoxDNS", "property": "downloadFromQuorvelCDN" },
            { "tag": "game server", "switch": "specificServerToggle", "property": "useSpecificGameServer" },
        ]
    }
    function test_option_switches(data) {
        GamePageController.ipv6RoutesAvailable = true
        GamePageController.downloadFromQuorvelCDNisAvailable = true
        GamePageController.gameServers = ["Frankfurt 3", "Paris 1"]
        const popup = openPopup()
        const toggle = part(popup, data.switch)
        click(popup, data.switch)
        compare(GamePageController[data.property], true, "written at once")
        compare(toggle.checked, true)
        GamePageController[data.property] = false
        compare(toggle.checked, false, "the switch shows the controller's value")
        click(popup, data.switch)
        compare(GamePageController[data.property], true)
    }

    function test_game_server_list() {
        GamePageController.gameServers = ["Frankfurt 3", "Paris 1"]
        const popup = openPopup()
        const list = part(popup, "comboboxSpecificServer")
        compare(list.enabled, false, "shown but disabled while the switch is off")
        GamePageController.useSpecificGameServer = true
        compare(list.enabled, true)
        list.incrementCurrentIndex()
        compare(GamePageController.selectedGameServerIndex, 1)
        GamePageController.selectedGameServerIndex = 0
        compare(list.currentIndex, 0)
    }

    // The descriptions say whole what each switch does, on as many lines as they need, and the
    // next option starts below them.
    function test_descriptions_are_whole_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_descriptions_are_whole(data) {
        main.resizeAspectRatio = data.ratio
        GamePageController.ipv6RoutesAvailable = true
        const popup = openPopup()
        const first = part(popup, "sectionRow_preferLocalRoutes")
        const second = part(popup, "sectionRow_preferIPv6Routes")
        for (const key of ["preferLocalRoutes", "preferIPv6Routes"]) {
            const description = part(popup, "auxOpt_" + key)
            verify(!description.truncated, key)
            compare(description.contentWidth <= description.width, true, key)
            const row = part(popup, "sectionRow_" + key)
            verify(description.mapToItem(row, 0, description.height).y <= row.height + 0.5, key)
        }
        verify(first.mapToItem(popup.contentItem, 0, first.height).y <= second.mapToItem(popup.contentItem, 0, 0).y + 0.5)
        compare(part(popup, "auxOpt_preferLocalRoutes").text, "Quorvel will give preference to routes from your location")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "descriptions_r" + data.ratio) !== "")
    }

    function test_banner_sizes_data() {
        return [
            { "tag": "r1", "ratio": 1, "icon": 18, "text": 12 },
            { "tag": "r0.75", "ratio": 0.75, "icon": 14, "text": 11 },
            { "tag": "r0.7", "ratio": 0.7, "icon": 14, "text": 11 },
            { "tag": "r0.8", "ratio": 0.8, "icon": 14.4, "text": 11 },
        ]
    }
    function test_banner_sizes(data) {
        main.resizeAspectRatio = data.ratio
        const banner = createTemporaryObject(bannerComponent, stage.contentItem, { "width": 330 })
        const icon = part(banner, "iconWarning")
        const label = part(banner, "labelWarningText")
        compare(icon.font.pixelSize, Math.round(data.icon), "icon")
        compare(label.font.pixelSize, data.text, "text")
        compare(label.x - (icon.x + icon.width), 5 * data.ratio)
        compare(banner.width - (label.x + label.width), 8 * data.ratio)
        compare(banner.implicitHeight, label.paintedHeight + 10)
        verify(label.text.indexOf("<b>") !== -1 && label.textFormat === Text.AutoText, "the markup is drawn")
    }

    function test_banner_grows_by_lines() {
        const banner = createTemporaryObject(bannerComponent, stage.contentItem, { "width": 600 })
        const label = part(banner, "labelWarningText")
        tryVerify(() => label.lineCount > 0)
        const lines = label.lineCount
        const lineHeight = label.paintedHeight / lines
        banner.width = 250
        tryVerify(() => label.lineCount > lines)
        compare(banner.implicitHeight, label.paintedHeight + 10)
        fuzzyCompare(label.paintedHeight, lineHeight * label.lineCount, 1, "whole lines")
        banner.width = 600
        tryCompare(label, "lineCount", lines)
    }
}
