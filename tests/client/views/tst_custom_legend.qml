import QtQuick
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "CustomLegend"

    stage.width: 600
    stage.height: 120

    Component {
        id: legendComponent
        CustomLegend {
            x: 50
            y: 40
            width: 500
            height: 40
            seriesColors: ["#22EBA3", "#EBECED", "#6A8DFF"]
        }
    }

    function init() {
        // Away from every entry, so that none starts hovered.
        mouseMove(stage.contentItem, 5, 5)
    }

    function make(names) {
        const legend = createTemporaryObject(legendComponent, stage.contentItem)
        verify(legend !== null)
        for (const name of names || [])
            legend.addSeries(name)
        // The row places its entries when it is polished, before the next frame.
        waitForItemPolished(part(legend, "legendRow"))
        return legend
    }

    function entry(legend, index) {
        const item = part(legend, "legendRepeater").itemAt(index)
        verify(item !== null, "entry " + index)
        return item
    }

    function test_entries() {
        const legend = make(["Actual ping", "Average ping", "route 1", "route 2"])
        compare(legend.seriesCount, 4)
        const checked = [true, false, false, false]
        const colours = ["#22EBA3", "#EBECED", "#6A8DFF", "#000000"]
        for (let i = 0; i < 4; ++i) {
            const item = entry(legend, i)
            compare(item.checked, checked[i], "checked " + i)
            verify(Qt.colorEqual(part(item, "marker").color, colours[i]), "dot of " + i)
            compare(part(item, "label").text, legend.seriesNames[i])
        }
    }

    function test_click_toggles_data() {
        return [
            { "tag": "unchecked entry", "index": 2, "first": true },
            { "tag": "the actual ping", "index": 0, "first": false }
        ]
    }
    function test_click_toggles(data) {
        const legend = make(["Actual ping", "Average ping", "route 1"])
        const toggles = spy(legend, "toggled")
        mouseClick(entry(legend, data.index))
        compare(toggles.count, 1)
        compare(toggles.signalArguments[0][0], data.index)
        compare(toggles.signalArguments[0][1], legend.seriesNames[data.index])
        compare(toggles.signalArguments[0][2], data.first)
        compare(entry(legend, data.index).checked, data.first)
        compare(legend.seriesStates[data.index], data.first)
        mouseClick(entry(legend, data.index))
        compare(toggles.count, 2)
        compare(toggles.signalArguments[1][2], !data.first)
        compare(entry(legend, data.index).checked, !data.first)
    }

    // Clicks live on in the states, which the entries rebuilt by a later addition show.
    function test_toggles_survive_addition() {
        const legend = make(["Actual ping", "Average ping", "route 1"])
        mouseClick(entry(legend, 2))
        mouseClick(entry(legend, 0))
        legend.addSeries("route 2")
        waitForItemPolished(part(legend, "legendRow"))
        compare(entry(legend, 0).checked, false)
        compare(entry(legend, 2).checked, true)
        compare(entry(legend, 3).checked, false)
    }

    function test_remove_all_starts_over() {
        const legend = make(["Actual ping", "route 1", "route 2"])
        mouseClick(entry(legend, 1))
        legend.removeAllSeries()
        compare(legend.seriesCount, 0)
        compare(part(legend, "legendRepeater").count, 0)
        legend.addSeries("route 9")
        waitForItemPolished(part(legend, "legendRow"))
        compare(entry(legend, 0).checked, false)
        verify(Qt.colorEqual(part(entry(legend, 0), "marker").color, "#22EBA3"), "colours from the start")
        compare(legend.seriesColors.length, 3)
    }

    function test_entry_colours_data() {
        return [
            { "tag": "checked", "name": "Actual ping", "hover": false,
              "fill": "#191D24", "border": "#191D24", "text": "#EBECED" },
            { "tag": "checked, hovered", "name": "Actual ping", "hover": true,
              "fill": "#191D24", "border": "#191D24", "text": "#EBECED" },
            { "tag": "unchecked, hovered", "name": "route 1", "hover": true,
              "fill": "#101215", "border": "#3A3F46", "text": "#878D97" },
            { "tag": "unchecked", "name": "route 1", "hover": false,
              "fill": "transparent", "border": "transparent", "text": "#878D97" }
        ]
    }
    function test_entry_colours(data) {
        const legend = make([data.name])
        const item = entry(legend, 0)
        if (data.hover) {
            mouseMove(item, 10, 10)
            tryVerify(() => part(item, "rectMousearea").containsMouse)
        }
        verify(Qt.colorEqual(item.color, data.fill), "fill " + item.color)
        verify(Qt.colorEqual(item.border.color, data.border), "border " + item.border.color)
        verify(Qt.colorEqual(part(item, "label").color, data.text), "text")
    }

    function test_layout_data() {
        return [
            { "tag": "fits", "count": 2, "scrolls": false },
            { "tag": "wider than the legend", "count": 12, "scrolls": true }
        ]
    }
    // Entries that fit sit in the middle with no scroll bar; more scroll, with the bar shown.
    function test_layout(data) {
        const names = []
        for (let i = 0; i < data.count; ++i)
            names.push("route " + (i + 1))
        const legend = make(names)
        const flick = part(legend, "horizontalScroll")
        const row = part(legend, "legendRow")
        compare(flick.needsHorizontalScroll, data.scrolls)
        compare(part(legend, "scrollBar").visible, data.scrolls)
        if (data.scrolls) {
            compare(flick.contentWidth, row.implicitWidth)
            flick.contentX = flick.contentWidth - flick.width
            const last = entry(legend, data.count - 1)
            const lastRight = last.mapToItem(legend, last.width, 0).x
            verify(lastRight <= legend.width + 0.5, "the last entry can be scrolled into view")
        } else {
            compare(flick.contentWidth, legend.width)
            const left = row.mapToItem(legend, 0, 0).x
            fuzzyCompare(left, legend.width - (left + row.width), 1, "centred")
        }
    }

    function test_screenshots_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const legend = make(["Actual ping", "Average ping", "route 1", "route 2"])
        mouseMove(entry(legend, 2), 10, 10)
        tryVerify(() => part(entry(legend, 2), "rectMousearea").containsMouse)
        waitForRendering(legend)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
