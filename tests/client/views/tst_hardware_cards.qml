import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "HardwareCards"
    when: windowShown

    // What the cards read from the home page and the main window.
    property MainStandIn main: MainStandIn {}
    property Item flickableHardwareInfo: Item {
        width: 1148
    }

    // The home page's hardware strip, as wide as at the full-size window.
    property Window stage: Window {
        width: 1200
        height: 240
        visible: true
        color: "#0B0C0F"
    }

    // Bound as the home page binds them.
    Component {
        id: cpuCard
        HardwareInfoCard {
            width: 0.34 * flickableHardwareInfo.width
            height: 200
            hardwareName: SysMonController.cpuName
            hardwareFrequency: SysMonController.cpuFreq
            hardwareUsage: SysMonController.cpuUsage
            hardwareType: "CPU"
        }
    }
    Component {
        id: gpuCard
        HardwareInfoCard {
            width: 0.34 * flickableHardwareInfo.width
            height: 200
            hardwareName: SysMonController.gpuName
            hardwareFrequency: SysMonController.gpuFreq
            hardwareUsage: SysMonController.gpuUsage
            hardwareType: "GPU"
        }
    }
    Component {
        id: ramCard
        RAMInfoCard {
            width: 0.34 * flickableHardwareInfo.width
            height: 200
            hardwareName: SysMonController.ramName
            hardwareUsage: SysMonController.ramUsage
            hardwareTotal: SysMonController.ramTotal
            hardwareUsed: SysMonController.ramUsed
            hardwareType: "RAM"
            hideFrequency: true
        }
    }

    function init() {
        SysMonController.reset()
        flickableHardwareInfo.width = 1148
    }

    function open(component, properties) {
        const card = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(card !== null)
        return card
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function textOf(item, name) {
        return part(item, name).text
    }
    function sameColour(colour, red, green, blue) {
        const tolerance = 24
        return Math.abs(colour.r * 255 - red) <= tolerance && Math.abs(colour.g * 255 - green) <= tolerance
                && Math.abs(colour.b * 255 - blue) <= tolerance
    }
    // The colour at the top of the ring, where the gradient barely dims it.
    function ringTop(card) {
        const gauge = part(card, "gauge")
        const point = gauge.mapToItem(card, gauge.width / 2, 5)
        return grabImage(card).pixel(Math.round(point.x), Math.round(point.y))
    }

    function test_gauge_data() {
        return [
            { "tag": "0", "usage": 0, "colour": "#22EBA3" },
            { "tag": "40", "usage": 40, "colour": "#22EBA3" },
            { "tag": "41", "usage": 41, "colour": "#FF800B" },
            { "tag": "70", "usage": 70, "colour": "#FF800B" },
            { "tag": "71", "usage": 71, "colour": "#EC4046" },
            { "tag": "100", "usage": 100, "colour": "#EC4046" },
            // Not clamped: the arc laps past the gap.
            { "tag": "130", "usage": 130, "colour": "#EC4046" }
        ]
    }
    function test_gauge(data) {
        for (const component of [cpuCard, gpuCard]) {
            const card = open(component)
            SysMonController.cpuUsage = data.usage
            SysMonController.gpuUsage = data.usage
            verify(Qt.colorEqual(card.getColorBasedOnUsageAndType(card.hardwareUsage, card.hardwareType), data.colour),
                   card.hardwareType)
            fuzzyCompare(card.arcStartAngle, 0.75 * Math.PI, 1e-9)
            fuzzyCompare(card.arcEndAngle - card.arcStartAngle, data.usage / 100 * 1.5 * Math.PI, 1e-9)
            compare(textOf(card, "percentage"), data.usage + "%")
        }
    }

    function test_first_measurement() {
        const cpu = open(cpuCard)
        const gpu = open(gpuCard, { "x": 400 })
        for (const [card, type] of [[cpu, "CPU"], [gpu, "GPU"]]) {
            compare(textOf(card, "frequencyText"), "0 MHz")
            compare(textOf(card, "percentage"), "0%")
            compare(textOf(card, "usageLabel"), "Use")
            compare(textOf(card, "nameText"), type, "the type stands in for the missing name")
            waitForRendering(card)
            verify(sameColour(ringTop(card), 0x19, 0x1D, 0x24), "no arc: " + ringTop(card))
        }
    }

    // Every change of the usage repaints, and the track covers the arc the last paint left.
    function test_arc_follows_the_usage() {
        const card = open(cpuCard)
        SysMonController.cpuUsage = 100
        tryVerify(() => sameColour(ringTop(card), 0xEC, 0x40, 0x46), 3000, "red over the top")
        SysMonController.cpuUsage = 95
        tryVerify(() => sameColour(ringTop(card), 0xEC, 0x40, 0x46), 3000, "still over the top")
        SysMonController.cpuUsage = 20
        tryVerify(() => sameColour(ringTop(card), 0x19, 0x1D, 0x24), 3000, "the top is track again")
    }

    function test_values_and_hidden_frequency() {
        SysMonController.cpuName = "AMD Ryzen 7 5800X 8-Core Processor"
        SysMonController.cpuFreq = 3600
        SysMonController.cpuUsage = 42
        const card = open(cpuCard)
        compare(textOf(card, "frequencyText"), "3600 MHz")
        compare(textOf(card, "percentage"), "42%")
        compare(textOf(card, "nameText"), "AMD Ryzen 7 5800X 8-Core Processor")
        const gauge = part(card, "gauge")
        const name = part(card, "nameText")
        const gaugeY = gauge.mapToItem(card, 0, 0).y
        const nameY = name.mapToItem(card, 0, 0).y
        compare(gaugeY, 45)
        compare(nameY, 161)
        card.hideFrequency = true
        compare(part(card, "frequencyText").visible, false)
        compare(gauge.mapToItem(card, 0, 0).y, gaugeY, "the gauge keeps its place")
        compare(name.mapToItem(card, 0, 0).y, nameY, "the name keeps its place")
    }

    // The cards follow the strip's width; the gauge keeps its size in the middle.
    function test_width_follows_the_strip() {
        const card = open(cpuCard)
        const ram = open(ramCard)
        SysMonController.ramTotal = 16310
        SysMonController.ramUsage = 47
        for (const width of [1148, 843, 1500]) {
            flickableHardwareInfo.width = width
            const frame = card.children[0]
            fuzzyCompare(frame.width, 0.318 * width, 1e-6)
            fuzzyCompare(ram.children[0].width, 0.315 * width, 1e-6)
            const gauge = part(card, "gauge")
            compare(gauge.width, 110)
            fuzzyCompare(gauge.mapToItem(frame, 0, 0).x + 55, frame.width / 2, 0.5)
            const bar = part(ram, "progressBar")
            tryVerify(() => Math.abs(part(ram, "progressFill").width - bar.width * 0.47) < 0.01, 3000,
                      "the fill keeps its share at " + width)
        }
    }

    function test_ram_data() {
        return [
            { "tag": "first measurement", "total": 0, "usage": 0, "used": 0,
              "texts": ["0.0 GB", "0%", "0.0 GB", "100%", "0 GB"] },
            { "tag": "16310 MiB at 47%", "total": 16310, "usage": 47, "used": 7666,
              "texts": ["7.5 GB", "47%", "8.5 GB", "53%", "16 GB"] },
            { "tag": "full", "total": 16310, "usage": 100, "used": 16310,
              "texts": ["16.0 GB", "100%", "0.0 GB", "0%", "16 GB"] },
            // Halves of a gigabyte round up.
            { "tag": "half up", "total": 1536, "usage": 50, "used": 768,
              "texts": ["1.0 GB", "50%", "1.0 GB", "50%", "2 GB"] }
        ]
    }
    function test_ram(data) {
        const card = open(ramCard)
        SysMonController.ramTotal = data.total
        SysMonController.ramUsed = data.used
        SysMonController.ramUsage = data.usage
        const names = ["usedGBText", "inUseDisplay", "availableGBText", "availableDisplay", "totalDisplay"]
        for (let i = 0; i < names.length; ++i)
            compare(textOf(card, names[i]), data.texts[i], names[i])
        compare(textOf(card, "blankspace"), "")
        const bar = part(card, "progressBar")
        compare(bar.value, data.usage / 100)
        tryVerify(() => Math.abs(part(card, "progressFill").width - bar.width * data.usage / 100) < 0.01)
        verify(bar.width > 0)
    }

    function test_ram_used_alone_changes_nothing() {
        SysMonController.ramTotal = 16310
        SysMonController.ramUsage = 47
        const card = open(ramCard)
        const names = ["usedGBText", "inUseDisplay", "availableGBText", "availableDisplay", "totalDisplay"]
        const before = names.map(name => textOf(card, name))
        SysMonController.ramUsed = 12000
        compare(names.map(name => textOf(card, name)), before)
    }

    function test_ram_name_as_received() {
        const card = open(ramCard)
        compare(textOf(card, "nameText"), "", "no stand-in for an empty description")
        SysMonController.ramName = "Kingston KF3200C16D4/16GX"
        compare(textOf(card, "nameText"), "Kingston KF3200C16D4/16GX")
    }

    // The strip of the home page at each window scale: the width of the strip at the full-size
    // and the compact window.
    function test_screenshots_data() {
        const levels = [20, 55, 90]
        const rows = []
        for (const [scale, strip] of [[1, 1148], [0.75, 843]])
            for (const usage of levels)
                rows.push({ "tag": "r " + scale + " at " + usage + "%", "scale": scale, "strip": strip, "usage": usage })
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        flickableHardwareInfo.width = data.strip
        stage.width = data.strip + 40
        SysMonController.cpuName = "AMD Ryzen 7 5800X 8-Core Processor"
        SysMonController.cpuFreq = 3800
        SysMonController.gpuName = "NVIDIA GeForce RTX 3070"
        SysMonController.gpuFreq = 1725
        SysMonController.ramName = "Kingston KF3200C16D4/16GX"
        SysMonController.ramTotal = 16310
        SysMonController.cpuUsage = data.usage
        SysMonController.gpuUsage = Math.min(data.usage + 10, 100)
        SysMonController.ramUsage = data.usage
        SysMonController.ramUsed = 16310 * data.usage / 100
        const cell = 0.34 * data.strip + 2
        open(cpuCard, { "x": 20, "y": 20 })
        open(gpuCard, { "x": 20 + cell, "y": 20 })
        open(ramCard, { "x": 20 + 2 * cell, "y": 20 })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.scale + "_" + data.usage) !== "")
        main.resizeAspectRatio = 1
    }
}
