import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

TestCase {
    id: testCase
    name: "AboutQuorvel"
    when: windowShown

    readonly property var titles: ["Apps added in the Last Month", "Total apps Supported", "Total Connections This Week",
        "Number of Servers"]

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1150
        height: 330
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: blockComponent
        AboutQuorvel {}
    }

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const block = createTemporaryObject(blockComponent, stage.contentItem, Object.assign({
                                                "x": 36, "y": 30, "width": 1000, "height": 270
                                            }, properties || {}))
        verify(block !== null)
        tryVerify(() => part(block, "statsList").count === 4, 5000, "the cards are made")
        return block
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function shown(block) {
        const list = part(block, "statsList")
        const result = []
        for (let i = 0; i < 4; ++i) {
            tryVerify(() => list.itemAtIndex(i) !== null, 5000, "card " + i)
            const card = list.itemAtIndex(i)
            result.push([part(card, "statTitle").text, part(card, "statValue").text])
        }
        return result
    }
    function values(block) {
        return shown(block).map(card => card[1])
    }
    function stats(added, apps, connections, servers) {
        return JSON.stringify({ "applicationCountOfAddedInLastMonth": added, "totalNumberOfApplications": apps,
                                "connectionCountLastSevenDays": connections, "totalNumberOfServices": servers })
    }

    function test_format_large_numbers_data() {
        return [
            { "tag": "999", "input": 999, "text": "999" },
            { "tag": "1", "input": 1, "text": "1" },
            { "tag": "1000", "input": 1000, "text": "1K+" },
            { "tag": "1999", "input": 1999, "text": "1K+" },
            { "tag": "text 1500", "input": "1500", "text": "1K+" },
            { "tag": "2500000", "input": 2500000, "text": "2M+" },
            { "tag": "3000000000", "input": 3000000000, "text": "3B+" },
            { "tag": "4 trillion and more", "input": 4200000000000, "text": "4T+" },
            { "tag": "fraction", "input": 12.9, "text": "12" },
            { "tag": "below 1", "input": 0.5, "text": "0" },
            { "tag": "0", "input": 0, "text": "0" },
            { "tag": "-5", "input": -5, "text": "0" },
            { "tag": "n/a", "input": "n/a", "text": "0" },
            { "tag": "empty text", "input": "", "text": "0" },
            { "tag": "hex text", "input": "0x10", "text": "0" },
            { "tag": "true", "input": true, "text": "0" },
            { "tag": "null", "input": null, "text": "0" },
            { "tag": "missing", "input": undefined, "text": "0" },
            { "tag": "infinite", "input": Infinity, "text": "0" }
        ]
    }
    function test_format_large_numbers(data) {
        compare(Scripts.formatLargeNumbers(data.input), data.text)
    }

    function test_titles_before_the_answer() {
        const block = open()
        compare(part(block, "aboutHeading").text, "About Quorvel")
        compare(shown(block), titles.map(title => [title, ""]))
    }

    function test_answer_then_malformed_keeps_the_values() {
        const block = open()
        AppController.quorvelStatsJson = stats(90, 5678, 1234567, 1250)
        compare(values(block), ["90", "5K+", "1M+", "1K+"])
        ignoreWarning(/^\[AboutQuorvel\] Unreadable statistics/)
        AppController.quorvelStatsJson = "{\"applicationCountOfAddedInLastMonth\": "
        compare(values(block), ["90", "5K+", "1M+", "1K+"])
        // A later login's answer replaces them.
        AppController.quorvelStatsJson = stats("1500", 0, "n/a", 12)
        compare(values(block), ["1K+", "0", "0", "12"])
    }

    function test_answer_before_the_block() {
        AppController.quorvelStatsJson = JSON.stringify({ "totalNumberOfApplications": 2000 })
        compare(values(open()), ["0", "2K+", "0", "0"], "a missing member is 0")
    }

    function test_untruthy_answers_data() {
        return [{ "tag": "null", "text": "null" }, { "tag": "zero", "text": "0" }, { "tag": "false", "text": "false" },
                { "tag": "empty string", "text": "\"\"" }]
    }
    function test_untruthy_answers(data) {
        AppController.quorvelStatsJson = stats(1, 2, 3, 4)
        const block = open()
        AppController.quorvelStatsJson = data.text
        compare(values(block), ["", "", "", ""])
    }

    function test_cards_stand_still() {
        AppController.quorvelStatsJson = stats(90, 5678, 1234567, 1250)
        const block = open()
        const list = part(block, "statsList")
        verify(!list.interactive)
        mouseDrag(list.itemAtIndex(1), 100, 100, -300, 0)
        compare(list.contentX, 0)
        mouseClick(list.itemAtIndex(0))
        compare(AppController.calls, [])
    }

    function test_scale_data() {
        return [{ "tag": "r 1", "scale": 1, "gap": 14, "top": 20, "width": 239.5 },
                { "tag": "r 0.75", "scale": 0.75, "gap": 10.5, "top": 15, "width": 242.125 }]
    }
    function test_scale(data) {
        main.resizeAspectRatio = data.scale
        AppController.quorvelStatsJson = stats(90, 5678, 1234567, 1250)
        const block = open()
        const list = part(block, "statsList")
        const first = list.itemAtIndex(0)
        const second = list.itemAtIndex(1)
        compare([first.width, first.height], [data.width, 193])
        compare(second.x - (first.x + first.width), data.gap)
        tryVerify(() => list.itemAtIndex(3) !== null)
        const last = list.itemAtIndex(3)
        compare(last.x + last.width, block.width, "the last card ends with the block")
        compare(list.y, data.top)
        const value = part(first, "statValue")
        verify(value.mapToItem(first, 0, value.height).y <= first.height, "the count stays inside its card")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.scale) !== "")
    }

    function test_error_mode() {
        const block = open({ "isErrorMode": true })
        compare(part(block, "cardsRow").visible, false)
        const error = part(block, "aboutError")
        tryVerify(() => error.visible && error.width === block.width)
        verify(error.height > 150)
        verify(part(block, "aboutHeading").visible)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "error") !== "")
    }
}
