import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "EmptyStateComponent"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 640
        height: 360
        visible: true
        color: "#0B0C0F"
    }

    // Placed as the pages place it: centred in a container of its own.
    Component {
        id: blockComponent
        Item {
            property alias block: block
            anchors.fill: parent

            EmptyStateComponent {
                id: block
                anchors.centerIn: parent
                width: 420
                noResultText: "No results"
                textNotFound: "No game matches your search."
                auxTextNotFound: ""
                iconSource: ""
            }
        }
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivatedAction"
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const host = createTemporaryObject(blockComponent, stage.contentItem)
        verify(host !== null)
        for (const key in properties)
            host.block[key] = properties[key]
        linkSpy.clear()
        linkSpy.target = host.block
        tryVerify(() => !isPolishScheduled(host.block), 5000, "the column is laid out")
        return host.block
    }

    function part(block, name) {
        const item = ViewHarness.find(block, name)
        verify(item !== null, name)
        return item
    }

    // The middle of the first stretch of the text that is the link to target.
    function linkPoint(text, target) {
        for (let y = 1; y < text.height; y += 2) {
            let first = -1
            let last = -1
            for (let x = 0; x < text.width; ++x) {
                if (text.linkAt(x, y) === target) {
                    if (first < 0)
                        first = x
                    last = x
                } else if (first >= 0) {
                    break
                }
            }
            if (first >= 0)
                return Qt.point((first + last) / 2, y + 3)
        }
        fail("no link to " + target + " in " + text.objectName)
    }

    function test_cells_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            rows.push({ "tag": "text only, r " + ratio, "ratio": ratio, "icon": "", "image": "" })
            rows.push({ "tag": "icon ring, r " + ratio, "ratio": ratio, "icon": "search", "image": "" })
            rows.push({ "tag": "image, r " + ratio, "ratio": ratio, "icon": "",
                        "image": "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png" })
            rows.push({ "tag": "ring and image, r " + ratio, "ratio": ratio, "icon": "search",
                        "image": "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png" })
        }
        return rows
    }
    function test_cells(data) {
        main.resizeAspectRatio = data.ratio
        const block = open({ "iconSource": data.icon, "imageSource": data.image })
        const ring = part(block, "iconRing")
        const image = part(block, "image")
        const title = part(block, "titleText")
        const row = part(block, "explanationRow")
        const explanation = part(block, "explanationText")
        const aux = part(block, "auxText")

        compare(ring.visible, data.icon !== "")
        compare(image.visible, data.image !== "")
        let top = 0
        if (ring.visible) {
            fuzzyCompare(ring.y, 15 * data.ratio, 1)
            compare(ring.width, 40)
            compare(ring.height, 40)
            compare(ring.x, (block.width - 40) / 2)
            verify(Qt.colorEqual(ring.border.color, "#313741"))
            compare(part(block, "iconGlyph").pixelSize, 13 * data.ratio)
            top = ring.y + 40
        }
        if (image.visible) {
            fuzzyCompare(image.y, top + 15 * data.ratio, 1)
            compare(image.width, 40)
            compare(image.x, (block.width - 40) / 2)
            top = image.y + 40
        }
        fuzzyCompare(title.y, top + 10, 1)
        compare(title.height, 16)
        compare(title.font.pixelSize, data.ratio === 1 ? 16 : 14)
        compare(explanation.font.pixelSize, data.ratio === 1 ? 14 : 12)
        compare(aux.font.pixelSize, data.ratio === 1 ? 12 : 11)
        fuzzyCompare(row.y, title.y + 16 + 5, 0.01)
        compare(row.width, block.width)
        compare(explanation.width, block.width - 10)
        // The empty auxiliary line keeps its room: 9 above, 26 of its own, 3 below.
        fuzzyCompare(aux.y, row.y + row.height + 9, 0.01)
        compare(aux.height, 26)
        fuzzyCompare(block.height, aux.y + 26 + 3, 0.01)
    }

    function test_long_texts() {
        const words = "Every server of the region was measured and none answered within the time the game allows."
        const block = open({ "textNotFound": words + " " + words, "auxTextNotFound": words + " " + words })
        const explanation = part(block, "explanationText")
        const aux = part(block, "auxText")
        verify(explanation.lineCount > 1, "the explanation wraps")
        compare(part(block, "explanationRow").height, explanation.height)
        compare(aux.lineCount, 1, "the auxiliary line stays one line")
        compare(aux.height, 26)
    }

    function test_link_clicks_data() {
        return [
            { "tag": "explanation", "part": "explanationText", "targets": ["#"],
              "text": "Nothing matches. <a href='#'>Request the game</a> and we add it." },
            { "tag": "auxiliary line", "part": "auxText", "targets": ["#"],
              "text": "Or <a href='#'>open the help page</a>" },
            { "tag": "two links", "part": "explanationText", "targets": ["#first", "#second"],
              "text": "Try <a href='#first'>the library</a> or <a href='#second'>the help page</a>." }
        ]
    }
    function test_link_clicks(data) {
        const property = data.part === "auxText" ? "auxTextNotFound" : "textNotFound"
        const properties = {}
        properties[property] = data.text
        const block = open(properties)
        const text = part(block, data.part)
        let expected = 0
        for (const target of data.targets) {
            const point = linkPoint(text, target)
            mouseClick(text, point.x, point.y)
            compare(linkSpy.count, ++expected, "one signal for the link to " + target)
        }
        // Beside the links and on the title: nothing.
        mouseClick(text, 1, 3)
        mouseClick(part(block, "titleText"))
        compare(linkSpy.count, expected)
    }

    function test_plain_text_has_no_link() {
        const block = open({ "textNotFound": "No game matches \"<b\" or #." })
        const text = part(block, "explanationText")
        compare(text.text, "No game matches \"<b\" or #.")
        mouseClick(text)
        compare(linkSpy.count, 0)
    }

    function test_hover_tints_every_link_and_shows_the_hand() {
        const block = open({ "auxTextNotFound": "<a href='#'>Start the tutorial</a> or <a href='#'>skip it</a>" })
        const text = part(block, "auxText")
        const area = text.children[0]
        verify(Qt.colorEqual(text.linkColor, "#ffffff"))
        compare(area.cursorShape, Qt.ArrowCursor)
        const point = linkPoint(text, "#")
        mouseMove(text, point.x, point.y)
        tryVerify(() => text.hoveredLink === "#")
        verify(Qt.colorEqual(text.linkColor, "#EC4046"))
        compare(area.cursorShape, Qt.PointingHandCursor)
        // Between the two links.
        let gapX = point.x
        while (gapX < text.width && text.linkAt(gapX, point.y) !== "")
            ++gapX
        const gap = Qt.point(gapX + 3, point.y)
        compare(text.linkAt(gap.x, gap.y), "")
        mouseMove(text, gap.x, gap.y)
        tryCompare(text, "hoveredLink", "")
        verify(Qt.colorEqual(text.linkColor, "#ffffff"))
        compare(area.cursorShape, Qt.ArrowCursor)
        compare(linkSpy.count, 0, "hovering activates nothing")
    }

    function test_icon_set_data() {
        return [
            { "tag": "font glyph", "icon": "gamepad", "custom": false, "drawn": "gamepad" },
            { "tag": "own picture", "icon": "rocket", "custom": true, "drawn": "rocket" },
            { "tag": "picture name in the font set", "icon": "rocket", "custom": false, "drawn": "" },
            { "tag": "glyph name in the picture set", "icon": "gamepad", "custom": true, "drawn": "" },
            { "tag": "no icon, custom set", "icon": "", "custom": true, "drawn": "" }
        ]
    }
    function test_icon_set(data) {
        if (data.icon !== "" && data.drawn === "")
            ignoreWarning(new RegExp("\\[EmptyState\\] No icon " + data.icon))
        const block = open({ "isCustomFont": data.custom, "iconSource": data.icon })
        compare(part(block, "iconRing").visible, data.icon !== "")
        compare(part(block, "iconGlyph").name, data.drawn)
    }

    function test_title_and_text_are_required() {
        let block = null
        try {
            block = createTemporaryQmlObject(
                        "import quorvel; EmptyStateComponent { noResultText: 'No results' }", stage.contentItem)
        } catch (failure) {
            verify(/Required property textNotFound was not initialized/.test(failure.message), failure.message)
        }
        compare(block, null)
    }

    function test_screenshot_data() {
        return [
            { "tag": "r1", "ratio": 1 },
            { "tag": "r0.75", "ratio": 0.75 }
        ]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        const block = open({ "iconSource": "search", "noResultText": "No results",
                             "textNotFound": "No game matches \"battle\". Check the spelling or <a href='#'>request the game</a>.",
                             "auxTextNotFound": "Or <a href='#'>open the help page</a>" })
        // The auxiliary link under the pointer, red, beside the explanation's white one.
        const aux = part(block, "auxText")
        const point = linkPoint(aux, "#")
        mouseMove(aux, point.x, point.y)
        tryVerify(() => aux.hoveredLink !== "")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
