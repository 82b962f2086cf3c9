import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "QuorvelToolTip"
    when: windowShown

    // The window members the component reads.
    property var main: FakeMain {}

    Window {
        id: stage
        width: 640
        height: 360
        visible: true
        color: "#0B0C0F"
    }

    // The item the tool tip explains, at the bottom of the window, so the tip shows above it.
    Component {
        id: hostComponent
        Rectangle {
            property alias tip: tip
            property alias title: tip.title
            property alias description: tip.description
            property alias isNewFeature: tip.isNewFeature
            property alias extraInfo: tip.extraInfo
            property alias titleSuffix: tip.titleSuffix
            x: (parent.width - width) / 2
            y: parent.height - height - 20
            width: 120
            height: 32
            radius: 8
            color: "#191D24"

            QuorvelToolTip {
                id: tip
                title: ""
                visible: true
            }
        }
    }

    function part(tip, name) {
        const item = ViewHarness.find(tip.contentItem, name)
        verify(item !== null, name)
        return item
    }

    function open(properties, ratio) {
        main.resizeAspectRatio = ratio
        const host = createTemporaryObject(hostComponent, stage.contentItem, properties)
        verify(host !== null)
        const tip = host.tip
        tryCompare(tip, "opened", true)
        waitForRendering(stage.contentItem)
        return tip
    }

    readonly property string longDescription: "Routes the game's traffic through the relay with the lowest latency measured in the last minute, and keeps it there while the route stays good."
    readonly property string wideTitle: "Multi-internet sends every packet over two connections at once for stability"

    function test_size_data() {
        const cases = [
            { "tag": "title only", "title": "Ping", "description": "", "isNewFeature": false, "suffix": "" },
            { "tag": "title and description", "title": "Route", "description": longDescription, "isNewFeature": false, "suffix": "" },
            { "tag": "title wider than 320", "title": wideTitle, "description": longDescription, "isNewFeature": false, "suffix": "" },
            { "tag": "new feature", "title": "Overlay", "description": "", "isNewFeature": true, "suffix": "(game.exe)" },
            { "tag": "empty title", "title": "", "description": "", "isNewFeature": true, "suffix": "" }
        ]
        const rows = []
        for (const ratio of [1, 0.75])
            for (const c of cases)
                rows.push(Object.assign({}, c, { "tag": c.tag + ", r " + ratio, "ratio": ratio }))
        return rows
    }
    function test_size(data) {
        const tip = open({ "title": data.title, "description": data.description,
                           "isNewFeature": data.isNewFeature, "titleSuffix": data.suffix }, data.ratio)
        const titleText = part(tip, "titleText")
        const suffixText = part(tip, "suffixText")
        const badge = part(tip, "rectIsNewFeature")
        const description = part(tip, "descriptionText")
        const row = part(tip, "rowTitle")
        const margin = 6 * data.ratio

        compare(titleText.visible, data.title !== "")
        compare(badge.visible, data.isNewFeature)
        compare(description.visible, data.description !== "")
        const titleRowWidth = (data.title !== "" ? titleText.paintedWidth : 0) + suffixText.paintedWidth
                            + (data.isNewFeature ? 48 : 0)
        // The popup's size is in whole pixels.
        fuzzyCompare(tip.width, Math.max(data.description !== "" ? 320 : 0, titleRowWidth) + 24, 1)
        compare(titleText.lineCount, 1)
        // The row's first item starts at the side margin.
        compare(row.x, margin)

        if (data.description === "") {
            compare(tip.height, row.height + 16 * data.ratio)
            return
        }
        verify(tip.width >= 344)
        verify(description.lineCount > 1, "the description wraps")
        compare(description.x, margin)
        // It wraps within the tool tip, however wide the title made it.
        fuzzyCompare(description.width, tip.availableWidth - 2 * margin, 0.5)
        // The height's share beyond the padding spreads over the rows' gaps.
        verify(description.y >= row.y + row.height + 5 + margin - 0.01, description.y)
        fuzzyCompare(tip.height, row.height + 5 + description.height + 2 * margin + 16 * data.ratio, 0.01)
    }

    function test_badge_reads_new() {
        const tip = open({ "title": "Overlay", "isNewFeature": true }, 1)
        const badge = part(tip, "rectIsNewFeature").item
        verify(badge !== null)
        compare(badge.width, 48)
        compare(badge.height, 18)
        verify(Qt.colorEqual(badge.color, "#243c3e"))
        compare(badge.children[0].text, "New")
        verify(Qt.colorEqual(badge.children[0].color, "#22EBA3"))
    }

    function test_extra_info_is_rich_text_data() {
        return [
            { "tag": "r 1", "ratio": 1 },
            { "tag": "r 0.75", "ratio": 0.75 }
        ]
    }
    function test_extra_info_is_rich_text(data) {
        const tip = open({
                             "title": "Cloudflare",
                             "titleSuffix": "(1.1.1.1)",
                             "isNewFeature": true,
                             "description": "The fastest resolver measured from this computer in the last test.",
                             "extraInfo": "<b>Primary</b><br>1.1.1.1<br><b>Latency</b><br><font color='#22EBA3'>12 ms</font>"
                         }, data.ratio)
        const description = part(tip, "descriptionText")
        const extra = part(tip, "extraInfoText")
        verify(extra.visible)
        // Markup, not its source: four short lines, where the source would take two at most.
        verify(extra.contentHeight > 3 * 15, "line breaks: " + extra.contentHeight)
        verify(extra.y >= description.y + description.height + 6 * data.ratio + 10 * data.ratio - 0.01)
        compare(extra.x, 6 * data.ratio)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
